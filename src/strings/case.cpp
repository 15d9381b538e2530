// Whole-string case changes, in place.
#include "tnlangJP.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cwctype>
#include <string>

#include "strings/char_class.hpp"

namespace {

using tnlang::strings::code_of;
namespace ascii = tnlang::strings::ascii;

// Stores map(unit) over every unit before the terminator.
template <class Unit, class Map> Unit* map_units(Unit* s, Map map)
{
    std::transform(s, s + std::char_traits<Unit>::length(s), s, map);
    return s;
}

// Only bytes 0x01 to 0x7F reach the C library; the bytes of multibyte
// sequences stay as they are, whatever the locale thinks of them.
bool is_ascii_byte(char c)
{
    return code_of(c) <= 0x7F;
}

char narrow_upper(char c)
{
    return is_ascii_byte(c) ? static_cast<char>(std::toupper(c)) : c;
}

char narrow_lower(char c)
{
    return is_ascii_byte(c) ? static_cast<char>(std::tolower(c)) : c;
}

wchar_t wide_lower(wchar_t c)
{
    return static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
}

wchar_t wide_upper(wchar_t c)
{
    return static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
}

// Bytes above 0x7F are no letters here, so only ASCII letters swap.
char flip_narrow(char c)
{
    if (ascii::is_upper(code_of(c)))
        return static_cast<char>(std::tolower(c));
    if (ascii::is_lower(code_of(c)))
        return static_cast<char>(std::toupper(c));
    return c;
}

// ASCII units use the fixed classes; above 0x7F the locale's classes
// decide, and a negative unit is neither upper nor lower case.
wchar_t flip_wide(wchar_t c)
{
    using tnlang::strings::in_wide_class;
    if (in_wide_class(c, ascii::is_upper, [](std::wint_t u) { return std::iswupper(u); }))
        return wide_lower(c);
    if (in_wide_class(c, ascii::is_lower, [](std::wint_t u) { return std::iswlower(u); }))
        return wide_upper(c);
    return c;
}

} // namespace

extern "C" char* st_strupper(char* s) TNLANG_NOEXCEPT
{
    return map_units(s, narrow_upper);
}

extern "C" char* st_strlower(char* s) TNLANG_NOEXCEPT
{
    return map_units(s, narrow_lower);
}

// Upper-casing is deliberately ASCII-only, unlike st_wstrlower.
extern "C" wchar_t* st_wstrupper(wchar_t* s) TNLANG_NOEXCEPT
{
    return map_units(s, [](wchar_t c) { return ascii::is_lower(code_of(c)) ? wchar_t(c - 0x20) : c; });
}

extern "C" wchar_t* st_wstrlower(wchar_t* s) TNLANG_NOEXCEPT
{
    return map_units(s, wide_lower);
}

extern "C" void st_flipcase(char* s) TNLANG_NOEXCEPT
{
    map_units(s, flip_narrow);
}

extern "C" void st_wflipcase(wchar_t* s) TNLANG_NOEXCEPT
{
    map_units(s, flip_wide);
}
