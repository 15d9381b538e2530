// The vector forms of the whole-string case changes (case.cpp holds the
// plain ones): the first units one at a time, so that short strings pay
// for no set-up, then the rest measured and mapped a block at a time where
// the locale cases ASCII plainly, or through the locale's table.  The wide
// changes that ask the locale keep its answers in a memo for the call.
#ifndef TNLANG_STRINGS_X86_64_CASE_HPP
#define TNLANG_STRINGS_X86_64_CASE_HPP

#include <cstddef>
#include <cstring>
#include <cwchar>

#include "strings/char_class.hpp"
#include "strings/narrow_case_table.hpp"
#include "strings/unit_case.hpp"
#include "strings/x86_64/ascii_case_blocks.hpp"
#include "strings/x86_64/ascii_memo.hpp"

namespace tnlang::strings::vector {

namespace case_detail {

constexpr std::size_t units_one_at_a_time = 16;

// Maps s[i] for each i from `from` up to the terminator, at most limit
// units; returns where it stopped: at the terminator, or at `from` + limit.
template <class Unit, class Map>
std::size_t map_while_unterminated(Unit* s, std::size_t from, std::size_t limit, Map map)
{
    std::size_t i = from;
    for (; i < from + limit && s[i] != Unit(0); ++i)
        s[i] = map(s[i]);
    return i;
}

// Only bytes 0x01 to 0x7F are mapped by the locale.
inline char* map_narrow_case(char* s, CaseMapping mapping)
{
    const NarrowCaseTable table(mapping);
    const auto map = [&table](char c) { return ascii::is_nonzero_ascii(c) ? static_cast<char>(table.map(c)) : c; };
    const std::size_t head = map_while_unterminated(s, 0, units_one_at_a_time, map);
    if (s[head] == '\0')
        return s;
    char* const rest = s + head;
    const std::size_t length = std::strlen(rest);
    if (!locale_cases_ascii_plainly())
        map_while_unterminated(rest, 0, length, map);
    else if (mapping == CaseMapping::to_upper)
        blocks::upper_ascii_bytes(rest, length);
    else
        blocks::lower_ascii_bytes(rest, length);
    return s;
}

// The units of s past the first ones, which asked map for asked[i] each
// and hold its answers: those answers go into a memo, and the units after
// them ask only where the memo holds no answer.
template <class Map> [[gnu::noinline]] wchar_t* map_memoised_after(wchar_t* s, const wchar_t* asked, Map map)
{
    AsciiMemo<Map> memo(map);
    for (std::size_t i = 0; i < units_one_at_a_time; ++i)
        memo.keep(asked[i], s[i]);
    wchar_t* p = s + units_one_at_a_time;
    for (;;) {
        // The ASCII units whose answer is held, the most of a long text, in
        // a loop of their own.
        while (const wchar_t held = memo.held(*p))
            *p++ = held;
        if (*p == L'\0')
            return s;
        *p = memo(*p);
        ++p;
    }
}

// Every unit goes through map.  The first units ask it each (a short
// string has few repeats to save) and only note what they asked; the memo
// is built apart, for the strings that go on.
template <class Map> wchar_t* map_wide_memoised(wchar_t* s, Map map)
{
    wchar_t asked[units_one_at_a_time];
    for (std::size_t i = 0; i < units_one_at_a_time; ++i) {
        if (s[i] == L'\0')
            return s;
        asked[i] = s[i];
        s[i] = map(s[i]);
    }
    return map_memoised_after(s, asked, map);
}

// The units of s from `from` on, measured and upper-cased a block at a
// time; apart from the entry, whose own loop is all that a short string
// runs.
[[gnu::noinline]] inline wchar_t* upper_ascii_wide_from(wchar_t* s, std::size_t from)
{
    blocks::upper_ascii_units(s + from, std::wcslen(s + from));
    return s;
}

} // namespace case_detail

inline char* strupper(char* s)
{
    return case_detail::map_narrow_case(s, CaseMapping::to_upper);
}

inline char* strlower(char* s)
{
    return case_detail::map_narrow_case(s, CaseMapping::to_lower);
}

// The first units store only what changes.
inline wchar_t* wstrupper(wchar_t* s)
{
    using case_detail::units_one_at_a_time;
    for (std::size_t i = 0; i < units_one_at_a_time; ++i) {
        if (s[i] == L'\0')
            return s;
        if (ascii::is_lower(code_of(s[i])))
            s[i] = static_cast<wchar_t>(s[i] - 0x20);
    }
    return case_detail::upper_ascii_wide_from(s, units_one_at_a_time);
}

inline wchar_t* wstrlower(wchar_t* s)
{
    return case_detail::map_wide_memoised(s, [](wchar_t c) { return wide_lower(c); });
}

// Where the locale cases ASCII plainly, 'a'..'z' and 'A'..'Z' swap by their
// case bit; the first bytes one at a time, so that a text edited just
// before is not read back a block at a time.  Elsewhere each ASCII letter
// goes through the locale's mapping to the other case.
inline void flipcase(char* s)
{
    using case_detail::units_one_at_a_time;
    if (locale_cases_ascii_plainly()) {
        for (std::size_t i = 0; i < units_one_at_a_time; ++i) {
            if (s[i] == '\0')
                return;
            s[i] = ascii::flip_byte(s[i]);
        }
        char* const rest = s + units_one_at_a_time;
        blocks::flip_ascii_bytes(rest, std::strlen(rest));
        return;
    }
    const NarrowCaseTable upper(CaseMapping::to_upper);
    const NarrowCaseTable lower(CaseMapping::to_lower);
    const auto flip = [&](char c) {
        if (ascii::is_upper(code_of(c)))
            return static_cast<char>(lower.map(c));
        if (ascii::is_lower(code_of(c)))
            return static_cast<char>(upper.map(c));
        return c;
    };
    case_detail::map_while_unterminated(s, 0, std::strlen(s), flip);
}

inline void wflipcase(wchar_t* s)
{
    case_detail::map_wide_memoised(s, [](wchar_t c) { return flip_wide(c); });
}

} // namespace tnlang::strings::vector

#endif
