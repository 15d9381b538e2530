// Whole-string case changes, in place.
#include "tnlangJP.h"

#include <cctype>
#include <cwchar>

#include "strings/char_class.hpp"
#include "strings/plain_forms.hpp"
#include "strings/unit_case.hpp"
#if TNLANG_VECTOR_PATHS
#include "strings/x86_64/case.hpp"
#endif

namespace tnlang::strings::plain {

namespace {

template <class Unit, class Map> void map_units(Unit* s, Map map)
{
    for (; *s != Unit(0); ++s)
        *s = map(*s);
}

} // namespace

// Only bytes 0x01 to 0x7F go to the locale; the bytes of multibyte
// sequences stay as they are, whatever the locale thinks of them.
char* strupper(char* s)
{
    map_units(s, [](char c) { return ascii::is_nonzero_ascii(c) ? static_cast<char>(std::toupper(c)) : c; });
    return s;
}

char* strlower(char* s)
{
    map_units(s, [](char c) { return ascii::is_nonzero_ascii(c) ? static_cast<char>(std::tolower(c)) : c; });
    return s;
}

// Upper-casing is deliberately ASCII-only, unlike wstrlower, so it needs
// no locale.
wchar_t* wstrupper(wchar_t* s)
{
    map_units(s, [](wchar_t c) { return ascii::is_lower(code_of(c)) ? static_cast<wchar_t>(c - 0x20) : c; });
    return s;
}

wchar_t* wstrlower(wchar_t* s)
{
    map_units(s, wide_lower);
    return s;
}

// Bytes above 0x7F are no letters here, so only ASCII letters swap, each
// by the locale's mapping to the other case.
void flipcase(char* s)
{
    map_units(s, [](char c) {
        if (ascii::is_upper(code_of(c)))
            return static_cast<char>(std::tolower(c));
        if (ascii::is_lower(code_of(c)))
            return static_cast<char>(std::toupper(c));
        return c;
    });
}

void wflipcase(wchar_t* s)
{
    map_units(s, flip_wide);
}

} // namespace tnlang::strings::plain

namespace chosen = tnlang::strings::chosen;

extern "C" char* st_strupper(char* s) TNLANG_NOEXCEPT
{
    return chosen::strupper(s);
}

extern "C" char* st_strlower(char* s) TNLANG_NOEXCEPT
{
    return chosen::strlower(s);
}

extern "C" wchar_t* st_wstrupper(wchar_t* s) TNLANG_NOEXCEPT
{
    return chosen::wstrupper(s);
}

extern "C" wchar_t* st_wstrlower(wchar_t* s) TNLANG_NOEXCEPT
{
    return chosen::wstrlower(s);
}

extern "C" void st_flipcase(char* s) TNLANG_NOEXCEPT
{
    chosen::flipcase(s);
}

extern "C" void st_wflipcase(wchar_t* s) TNLANG_NOEXCEPT
{
    chosen::wflipcase(s);
}
