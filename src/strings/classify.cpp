// Yes-or-no tests on whole strings: letters, digits, numbers, white space,
// control and printable characters.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>
#include <cwctype>

#include "strings/char_class.hpp"
#include "strings/plain_forms.hpp"
#if TNLANG_VECTOR_PATHS
#include "strings/x86_64/classify.hpp"
#endif

namespace ts = tnlang::strings;
namespace ascii = tnlang::strings::ascii;
namespace chosen = tnlang::strings::chosen;
using ts::all_units_pass;
using ts::code_of;
using ts::in_wide_class;
using ts::no_limit;

// Digits and numbers ignore the locale for narrow and wide units alike.
namespace tnlang::strings::plain {

unsigned short wisdigit(const wchar_t* s)
{
    return all_units_pass(s, no_limit, [](wchar_t c) { return ascii::is_digit(code_of(c)); });
}

unsigned short isnumber(const char* s)
{
    return all_units_pass(s, no_limit, [](char c) { return ascii::is_digit(code_of(c)) || c == '-'; });
}

} // namespace tnlang::strings::plain

namespace {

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

// The C library's strspn() finds the first byte outside the set.
extern "C" unsigned short st_isdigit(const char* s) TNLANG_NOEXCEPT
{
    return s != nullptr && s[std::strspn(s, "0123456789")] == '\0';
}

extern "C" unsigned short st_wisdigit(const wchar_t* s) TNLANG_NOEXCEPT
{
    return chosen::wisdigit(s);
}

extern "C" unsigned short st_isnumber(const char* s) TNLANG_NOEXCEPT
{
    return chosen::isnumber(s);
}

extern "C" unsigned short st_wisnumber(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, [](wchar_t c) { return ascii::is_digit(code_of(c)) || c == L'-'; });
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
