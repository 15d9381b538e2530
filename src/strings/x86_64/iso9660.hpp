// The vector forms of the narrow ISO 9660 string tests (iso9660.cpp holds
// the plain ones): the first bytes one at a time, so that short names pay
// for no set-up; then the string is measured and its ASCII run tested a
// block at a time; from the first byte the blocks do not accept (one that
// fails, or one from 0x80 for the locale to judge) it goes on byte by byte.
#ifndef TNLANG_STRINGS_X86_64_ISO9660_HPP
#define TNLANG_STRINGS_X86_64_ISO9660_HPP

#include <cstddef>
#include <cstring>

#include "strings/char_class.hpp"
#include "strings/iso9660_chars.hpp"
#include "strings/x86_64/byte_set_blocks.hpp"

namespace tnlang::strings::vector {

namespace iso9660_detail {

constexpr std::size_t bytes_one_at_a_time = 16;

template <iso9660::Kind kind, class BlockSet> unsigned short narrow_string_passes(const char* s, BlockSet in_set)
{
    if (s == nullptr)
        return 0;
    const auto passes = [](char c) { return iso9660::is_narrow_unit<kind>(c); };
    std::size_t i = 0;
    for (; i < bytes_one_at_a_time; ++i) {
        if (s[i] == '\0')
            return 1;
        if (!passes(s[i]))
            return 0;
    }
    const char* rest = s + i;
    rest += blocks::first_byte_outside(rest, std::strlen(rest), in_set);
    return all_units_pass(rest, no_limit, passes);
}

} // namespace iso9660_detail

inline unsigned short isdstring(const char* s)
{
    return iso9660_detail::narrow_string_passes<iso9660::d_character>(s, blocks::sets::d_character_bytes);
}

inline unsigned short isastring(const char* s)
{
    return iso9660_detail::narrow_string_passes<iso9660::a_character>(s, blocks::sets::a_character_bytes);
}

} // namespace tnlang::strings::vector

#endif
