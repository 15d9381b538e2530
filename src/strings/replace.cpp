// Replacement of every occurrence of one unit by another, in place.
#include "tnlangJP.h"

#include <algorithm>
#include <string>

namespace {

// A NUL replacement ends the string at the first match and leaves the tail
// behind it as it was.  A NUL from has no match before the terminator, so
// nothing is written, not even over the terminator.
template <class Unit> Unit* replace_units(Unit* s, Unit from, Unit to)
{
    if (from == to || from == Unit(0))
        return s;
    Unit* const end = s + std::char_traits<Unit>::length(s);
    if (to == Unit(0)) {
        Unit* const first = std::find(s, end, from);
        if (first != end)
            *first = to;
        return s;
    }
    std::replace(s, end, from, to);
    return s;
}

} // namespace

// The narrow entry compares the low 8 bits of from and to only.
extern "C" char* st_replace_char(char* s, int from, int to) TNLANG_NOEXCEPT
{
    return replace_units(s, static_cast<char>(from), static_cast<char>(to));
}

extern "C" wchar_t* st_wreplace_char(wchar_t* s, int from, int to) TNLANG_NOEXCEPT
{
    return replace_units(s, static_cast<wchar_t>(from), static_cast<wchar_t>(to));
}
