// Yes-or-no tests on whole strings: letters, digits, numbers, white space,
// control and printable characters.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>
#include <cwctype>

#include "strings/ascii_blocks.hpp"
#include "strings/bounded_length.hpp"
#include "strings/char_class.hpp"

namespace ts = tnlang::strings;
namespace ascii = tnlang::strings::ascii;
namespace blocks = tnlang::strings::blocks;
using ts::all_units_pass;
using ts::code_of;
using ts::in_wide_class;
using ts::no_limit;

namespace {

// Digits and numbers ignore the locale for narrow and wide units alike.
template <class Unit> unsigned short only_digits(const Unit* s)
{
    return all_units_pass(s, no_limit, [](Unit c) { return ascii::is_digit(code_of(c)); });
}

template <class Unit> unsigned short only_number_units(const Unit* s)
{
    return all_units_pass(s, no_limit,
                          [](Unit c) { return ascii::is_digit(code_of(c)) || c == Unit('-'); });
}

bool wide_letter(wchar_t c)
{
    return in_wide_class(c, ascii::is_letter, [](std::wint_t u) { return std::iswalpha(u); });
}

bool wide_letter_or_digit(wchar_t c)
{
    return in_wide_class(c, [](std::uint32_t u) { return ascii::is_letter(u) || ascii::is_digit(u); },
                         [](std::wint_t u) { return std::iswalnum(u); });
}

bool wide_space(wchar_t c)
{
    return in_wide_class(c, ascii::is_space, [](std::wint_t u) { return std::iswspace(u); });
}

bool wide_control(wchar_t c)
{
    return in_wide_class(c, ascii::is_control, [](std::wint_t u) { return std::iswcntrl(u); });
}

} // namespace

extern "C" unsigned short st_isalpha(const char* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](char c) { return ascii::is_letter(code_of(c)); });
}

extern "C" unsigned short st_wisalpha(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, wide_letter);
}

extern "C" unsigned short st_isalnum(const char* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](char c) {
        return ascii::is_letter(code_of(c)) || ascii::is_digit(code_of(c));
    });
}

extern "C" unsigned short st_wisalnum(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, wide_letter_or_digit);
}

// The C library's strspn() tests a set this small many bytes at a time.
extern "C" unsigned short st_isdigit(const char* s) TNLANG_NOEXCEPT
{
    return s != nullptr && s[std::strspn(s, "0123456789")] == '\0';
}

// Measured a stretch at a time with wcsnlen, whose wide vectors outrun a
// test a unit, and each stretch tested four units a block.  The stretches
// double from 64 units on: a string that fails at unit k is measured no
// further than about 2k + 64 units, and a long one takes few calls.
extern "C" unsigned short st_wisdigit(const wchar_t* s) TNLANG_NOEXCEPT
{
    if (s == nullptr)
        return 0;
    for (std::size_t stretch = 64;; stretch *= 2) {
        const std::size_t length = ts::bounded_length(s, stretch);
        if (length < blocks::wide_per_block)
            return only_digits(s);
        if (!blocks::all_units_in_set(s, length, [](__m128i v) { return blocks::units_within<'0', '9'>(v); }))
            return 0;
        if (length < stretch)
            return 1;
        s += stretch;
    }
}

// Measured first, then tested 64 bytes a step within that length, where
// strspn tests its set of eleven bytes 16 at a time.  A text shorter than a
// block is copied into one filled with digits and tested in one step.
extern "C" unsigned short st_isnumber(const char* s) TNLANG_NOEXCEPT
{
    if (s == nullptr)
        return 0;
    const auto number_bytes = [](__m128i v) {
        return _mm_or_si128(blocks::bytes_within<'0', '9'>(v), _mm_cmpeq_epi8(v, _mm_set1_epi8('-')));
    };
    const std::size_t length = std::strlen(s);
    if (length >= blocks::bytes_per_block)
        return blocks::all_bytes_in_set(s, length, number_bytes);
    char block[blocks::bytes_per_block];
    blocks::store(block, _mm_set1_epi8('0'));
    blocks::copy_below_block(block, s, length);
    return _mm_movemask_epi8(number_bytes(blocks::load(block))) == 0xFFFF;
}

extern "C" unsigned short st_wisnumber(const wchar_t* s) TNLANG_NOEXCEPT
{
    return only_number_units(s);
}

extern "C" unsigned short st_isspace(const char* s, unsigned int n) TNLANG_NOEXCEPT
{
    return all_units_pass(s, n, [](char c) { return ascii::is_space(code_of(c)); });
}

extern "C" unsigned short st_wisspace(const wchar_t* s, unsigned int n) TNLANG_NOEXCEPT
{
    return all_units_pass(s, n, wide_space);
}

// Passes when no control character occurs; bytes from 0x80 are none.
extern "C" unsigned short st_iscntrl(const char* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](char c) { return !ascii::is_control(code_of(c)); });
}

extern "C" unsigned short st_wiscntrl(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](wchar_t c) { return !wide_control(c); });
}

extern "C" unsigned short st_isprint(const char* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](char c) { return ascii::is_print(code_of(c)); });
}
