// Runs of literal format text: where one ends, and the plain form of their
// copy.
#ifndef TNLANG_FORMAT_LITERAL_RUN_HPP
#define TNLANG_FORMAT_LITERAL_RUN_HPP

#include <cstdint>
#include <cwchar>

namespace tnlang::format {

// '%' and the terminator are the only units at or below '%' that end a
// run; one unsigned compare lets all others through (text beyond ASCII,
// letters, digits and most punctuation).  That compare is marked as rarely
// true, so a unit of text falls through to the next store instead of
// taking a branch.
inline bool ends_literal_rarely(wchar_t unit)
{
    return __builtin_expect(static_cast<std::uint32_t>(unit) <= std::uint32_t{L'%'}, 0) &&
           (unit == L'%' || unit == L'\0');
}

namespace plain {

// Copies a run of literal format text from p, whose first unit is text, to
// at, up to the next '%' or the terminator and no further than last (at is
// below last); returns where the run stopped and leaves at behind the
// copy.  Each unit is read only once the one before it has been stored as
// text and room is left for it, so the format is read exactly as far as the
// engine's text gets: a scan followed by one bulk copy could not read
// several units at a time without reading behind the run's end.  Four units
// go to a room check while more than four units of room are left.
inline const wchar_t* copy_literal(wchar_t*& at, wchar_t* const last, const wchar_t* p)
{
    wchar_t unit = *p;
    while (last - at > 4) {
        at[0] = unit;
        if (ends_literal_rarely(unit = p[1]))
            return at += 1, p + 1;
        at[1] = unit;
        if (ends_literal_rarely(unit = p[2]))
            return at += 2, p + 2;
        at[2] = unit;
        if (ends_literal_rarely(unit = p[3]))
            return at += 3, p + 3;
        at[3] = unit;
        at += 4;
        p += 4;
        if (ends_literal_rarely(unit = *p))
            return p;
    }
    for (;;) {
        *at++ = unit;
        ++p;
        if (at == last)
            return p;
        unit = *p;
        if (ends_literal_rarely(unit))
            return p;
    }
}

} // namespace plain

} // namespace tnlang::format

#endif
