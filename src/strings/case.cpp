// Whole-string case changes, in place.
#include "tnlangJP.h"

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <utility>

#include "strings/ascii_blocks.hpp"
#include "strings/ascii_memo.hpp"
#include "strings/char_class.hpp"
#include "strings/narrow_case_table.hpp"

namespace {

using tnlang::strings::AsciiMemo;
using tnlang::strings::CaseMapping;
using tnlang::strings::code_of;
using tnlang::strings::locale_cases_ascii_plainly;
using tnlang::strings::maps_ascii_plainly;
using tnlang::strings::NarrowCaseTable;
namespace ascii = tnlang::strings::ascii;
namespace blocks = tnlang::strings::blocks;

// The first units go one at a time, so that short strings pay for no
// set-up; the rest is measured and, where the locale allows, mapped a block
// at a time.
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

// Only bytes 0x01 to 0x7F are mapped by the locale; the bytes of multibyte
// sequences stay as they are, whatever the locale thinks of them.
char* map_narrow_case(char* s, CaseMapping mapping)
{
    const NarrowCaseTable table(mapping);
    const auto map = [&table](char c) { return c > 0 ? static_cast<char>(table.map(c)) : c; };
    const std::size_t head = map_while_unterminated(s, 0, units_one_at_a_time, map);
    if (s[head] == '\0')
        return s;
    char* const rest = s + head;
    const std::size_t length = std::strlen(rest);
    if (!maps_ascii_plainly(mapping)) {
        map_while_unterminated(rest, 0, length, map);
    } else if (mapping == CaseMapping::to_upper) {
        blocks::map_idempotent(rest, length, blocks::ascii_upper, blocks::upper_byte);
    } else {
        blocks::map_idempotent(rest, length, blocks::ascii_lower, blocks::lower_byte);
    }
    return s;
}

wchar_t wide_lower(wchar_t c)
{
    return static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
}

wchar_t wide_upper(wchar_t c)
{
    return static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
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
// string has few repeats to save) and only note what they asked, in a
// function whose frame stays small.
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
// time.  Apart from the entry, so that the entry's own loop, all that a
// short string runs, saves no registers.
[[gnu::noinline]] wchar_t* upper_ascii_wide_from(wchar_t* s, std::size_t from)
{
    blocks::upper_ascii_wide(s + from, std::wcslen(s + from));
    return s;
}

// True when the lower-case table maps 'A'..'Z' and the upper-case table
// 'a'..'z' as plain ASCII does.  The 26 entries of each are narrowed to
// bytes with saturation, which keeps every entry from -128 to 127 and
// turns every other into 0x7F or 0x80, no letter; so the bytes equal the
// letters exactly when the entries do.
bool letters_swap_plainly()
{
    const NarrowCaseTable lower(CaseMapping::to_lower);
    const NarrowCaseTable upper(CaseMapping::to_upper);
    const auto narrowed = [](const std::int32_t* e) {
        const auto pair = [e](int a, int b) { return _mm_packs_epi32(blocks::load(e + a), blocks::load(e + b)); };
        return std::pair{_mm_packs_epi16(pair(0, 4), pair(8, 12)), _mm_packs_epi16(pair(16, 20), pair(22, 22))};
    };
    const auto [lower_first, lower_last] = narrowed(lower.data() + 'A');
    const auto [upper_first, upper_last] = narrowed(upper.data() + 'a');
    const __m128i same = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi8(lower_first, blocks::load("abcdefghijklmnop")),
                      _mm_cmpeq_epi8(lower_last, blocks::load("qrstuvwxwxyzwxyz"))),
        _mm_and_si128(_mm_cmpeq_epi8(upper_first, blocks::load("ABCDEFGHIJKLMNOP")),
                      _mm_cmpeq_epi8(upper_last, blocks::load("QRSTUVWXWXYZWXYZ"))));
    return _mm_movemask_epi8(same) == 0xFFFF;
}

// 'a'..'z' and 'A'..'Z' swapped, every other byte kept.  The first bytes go
// one at a time: a wide load over bytes stored just before, as a text
// flipped twice has them, cannot take them from the store buffer and waits.
void flip_ascii_letters(char* s)
{
    for (std::size_t i = 0; i < units_one_at_a_time; ++i) {
        if (s[i] == '\0')
            return;
        s[i] = blocks::flip_byte(s[i]);
    }
    char* const rest = s + units_one_at_a_time;
    blocks::flip_ascii(rest, std::strlen(rest));
}

} // namespace

extern "C" char* st_strupper(char* s) TNLANG_NOEXCEPT
{
    return map_narrow_case(s, CaseMapping::to_upper);
}

extern "C" char* st_strlower(char* s) TNLANG_NOEXCEPT
{
    return map_narrow_case(s, CaseMapping::to_lower);
}

// Upper-casing is deliberately ASCII-only, unlike st_wstrlower, so it needs
// no locale and goes a block at a time.
extern "C" wchar_t* st_wstrupper(wchar_t* s) TNLANG_NOEXCEPT
{
    // The first units store only what changes, which measured faster on
    // short strings than storing every unit.
    for (std::size_t i = 0; i < units_one_at_a_time; ++i) {
        if (s[i] == L'\0')
            return s;
        if (ascii::is_lower(code_of(s[i])))
            s[i] = static_cast<wchar_t>(s[i] - 0x20);
    }
    return upper_ascii_wide_from(s, units_one_at_a_time);
}

extern "C" wchar_t* st_wstrlower(wchar_t* s) TNLANG_NOEXCEPT
{
    return map_wide_memoised(s, [](wchar_t c) { return wide_lower(c); });
}

// Bytes above 0x7F are no letters here, so only ASCII letters swap, each
// by the locale's mapping to the other case.
extern "C" void st_flipcase(char* s) TNLANG_NOEXCEPT
{
    if (locale_cases_ascii_plainly() || letters_swap_plainly()) {
        flip_ascii_letters(s);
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
    map_while_unterminated(s, 0, std::strlen(s), flip);
}

extern "C" void st_wflipcase(wchar_t* s) TNLANG_NOEXCEPT
{
    map_wide_memoised(s, [](wchar_t c) { return flip_wide(c); });
}
