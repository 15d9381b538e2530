// The vector forms of the digit and number tests (classify.cpp holds the
// plain ones): the string measured first, then tested a block at a time.
#ifndef TNLANG_STRINGS_X86_64_CLASSIFY_HPP
#define TNLANG_STRINGS_X86_64_CLASSIFY_HPP

#include <cstddef>
#include <cstring>

#include "strings/bounded_length.hpp"
#include "strings/plain_forms.hpp"
#include "strings/x86_64/byte_set_blocks.hpp"

namespace tnlang::strings::vector {

// Measured a stretch at a time and each stretch tested four units a
// block.  The stretches double from 64 units on: a string that fails at
// unit k is measured no further than about 2k + 64 units, and a long one
// takes few calls.
inline unsigned short wisdigit(const wchar_t* s)
{
    if (s == nullptr)
        return 0;
    for (std::size_t stretch = 64;; stretch *= 2) {
        const std::size_t length = bounded_length(s, stretch);
        if (length < blocks::lanes::wide_per_block)
            return plain::wisdigit(s);
        if (!blocks::all_units_in_set(s, length, blocks::sets::digit_units))
            return 0;
        if (length < stretch)
            return 1;
        s += stretch;
    }
}

// Measured first, then tested four blocks a step; a text shorter than a
// block is tested in one block filled out with digits.
inline unsigned short isnumber(const char* s)
{
    if (s == nullptr)
        return 0;
    const std::size_t length = std::strlen(s);
    if (length < blocks::lanes::bytes_per_block)
        return blocks::short_run_in_set<'0'>(s, length, blocks::sets::number_bytes);
    return blocks::all_bytes_in_set(s, length, blocks::sets::number_bytes);
}

} // namespace tnlang::strings::vector

#endif
