// Replacement of every occurrence of one unit by another, in place.
#include "tnlangJP.h"

#include <string>

namespace {

// A NUL replacement ends the string at the first match and leaves the tail
// behind it as it was.  A NUL from has no match before the terminator, so
// nothing is written, not even over the terminator.
template <class Unit> Unit* replace_units(Unit* s, Unit from, Unit to)
{
    if (from == to || from == Unit(0))
        return s;
    // The C library's memchr()/wmemchr() jumps from one match to the next.
    using traits = std::char_traits<Unit>;
    Unit* const end = s + traits::length(s);
    for (Unit* match = const_cast<Unit*>(traits::find(s, static_cast<std::size_t>(end - s), from)); match != nullptr;
         match = const_cast<Unit*>(traits::find(match + 1, static_cast<std::size_t>(end - (match + 1)), from))) {
        *match = to;
        if (to == Unit(0))
            break;
    }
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
