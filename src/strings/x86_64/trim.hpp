// The vector form of st_chomp (trim.cpp holds the plain one): the text is
// measured, its first line break found, and only the bytes from there on
// are looked at again.
#ifndef TNLANG_STRINGS_X86_64_TRIM_HPP
#define TNLANG_STRINGS_X86_64_TRIM_HPP

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "strings/x86_64/byte_set_blocks.hpp"

namespace tnlang::strings::vector {

namespace trim_detail {

// The index of the first CR or LF among the length bytes of s, or length.
// A short text is searched a block at a time; a long one with memchr, for
// LF and then for CR before it, since the C library's search takes wider
// vectors than a block where the processor has them.
inline std::size_t first_line_break(const char* s, std::size_t length)
{
    constexpr std::size_t long_text = 256;
    if (length < blocks::lanes::bytes_per_block) {
        std::size_t i = 0;
        while (i < length && s[i] != '\r' && s[i] != '\n')
            ++i;
        return i;
    }
    if (length < long_text)
        return blocks::first_byte_outside(s, length, blocks::sets::line_bytes);
    const void* const lf = std::memchr(s, '\n', length);
    const std::size_t before_lf = lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - s) : length;
    const void* const cr = std::memchr(s, '\r', before_lf);
    return cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - s) : before_lf;
}

} // namespace trim_detail

inline char* chomp(char* s)
{
    const std::size_t length = std::strlen(s);
    std::replace_if(s + trim_detail::first_line_break(s, length), s + length,
                    [](char c) { return c == '\r' || c == '\n'; }, '\0');
    return s;
}

} // namespace tnlang::strings::vector

#endif
