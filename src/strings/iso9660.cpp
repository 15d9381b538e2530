// ISO 9660 identifier characters: d-characters (upper-case letters, digits
// and '_') and a-characters (d-characters and 20 punctuation characters).
#include "tnlangJP.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <iterator>

#include "strings/char_class.hpp"

namespace ts = tnlang::strings;
namespace ascii = tnlang::strings::ascii;
using ts::all_units_pass;
using ts::code_of;
using ts::no_limit;

namespace {

template <class Unit>
constexpr Unit kAPunctuation[] = {' ', '!', '"', '%', '&', '\'', '(', ')', '*', '+',
                                  ',', '-', '.', '/', ':', ';', '<', '=', '>', '?'};

// Bytes from 0x80 are upper case when the locale's narrow test says so.
bool is_d_character(unsigned char b)
{
    const bool upper = b < 0x80 ? ascii::is_upper(b) : std::isupper(b) != 0;
    return upper || b == '_' || ascii::is_digit(b);
}

// Wide units compare in full: only the units '0'..'9' themselves are digits.
bool is_d_character(wchar_t c)
{
    const bool upper = ts::in_wide_class(c, ascii::is_upper, [](std::wint_t u) { return std::iswupper(u); });
    return upper || c == L'_' || ascii::is_digit(code_of(c));
}

template <class Unit> bool is_a_character(Unit c)
{
    return is_d_character(c) ||
           std::find(std::begin(kAPunctuation<Unit>), std::end(kAPunctuation<Unit>), c) !=
               std::end(kAPunctuation<Unit>);
}

unsigned char low_byte(int c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

extern "C" unsigned short st_isdchar(int c) TNLANG_NOEXCEPT
{
    return is_d_character(low_byte(c));
}

extern "C" unsigned short st_wisdchar(wchar_t c) TNLANG_NOEXCEPT
{
    return is_d_character(c);
}

extern "C" unsigned short st_isachar(int c) TNLANG_NOEXCEPT
{
    return is_a_character(low_byte(c));
}

extern "C" unsigned short st_wisachar(wchar_t c) TNLANG_NOEXCEPT
{
    return is_a_character(c);
}

extern "C" unsigned short st_isdstring(const char* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](char c) { return is_d_character(low_byte(c)); });
}

extern "C" unsigned short st_wisdstring(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](wchar_t c) { return is_d_character(c); });
}

extern "C" unsigned short st_isastring(const char* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](char c) { return is_a_character(low_byte(c)); });
}

extern "C" unsigned short st_wisastring(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](wchar_t c) { return is_a_character(c); });
}
