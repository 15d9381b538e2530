// Whole-string case changes, in place.
#include "tnlangJP.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "strings/ascii_blocks.hpp"
#include "strings/ascii_memo.hpp"
#include "strings/char_class.hpp"
#include "strings/narrow_case_table.hpp"

namespace {

using tnlang::strings::AsciiMemo;
using tnlang::strings::CaseMapping;
using tnlang::strings::code_of;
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
    if (!table.maps_ascii_plainly()) {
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

// Every unit goes through map; past the first units, the ASCII ones ask
// the locale once per code and call.
template <class Map> wchar_t* map_wide_memoised(wchar_t* s, Map map)
{
    const std::size_t head = map_while_unterminated(s, 0, units_one_at_a_time, map);
    if (s[head] == L'\0')
        return s;
    AsciiMemo<Map> memo(map);
    map_while_unterminated(s, head, std::wcslen(s + head), memo);
    return s;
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
    std::size_t head = 0;
    for (; head < units_one_at_a_time && s[head] != L'\0'; ++head) {
        if (ascii::is_lower(code_of(s[head])))
            s[head] = static_cast<wchar_t>(s[head] - 0x20);
    }
    if (s[head] != L'\0')
        blocks::upper_ascii_wide(s + head, std::wcslen(s + head));
    return s;
}

extern "C" wchar_t* st_wstrlower(wchar_t* s) TNLANG_NOEXCEPT
{
    return map_wide_memoised(s, wide_lower);
}

// Bytes above 0x7F are no letters here, so only ASCII letters swap, each
// by the locale's mapping to the other case.
extern "C" void st_flipcase(char* s) TNLANG_NOEXCEPT
{
    const NarrowCaseTable upper(CaseMapping::to_upper);
    const NarrowCaseTable lower(CaseMapping::to_lower);
    const auto flip = [&](char c) {
        if (ascii::is_upper(code_of(c)))
            return static_cast<char>(lower.map(c));
        if (ascii::is_lower(code_of(c)))
            return static_cast<char>(upper.map(c));
        return c;
    };
    const std::size_t head = map_while_unterminated(s, 0, units_one_at_a_time, flip);
    if (s[head] == '\0')
        return;
    char* const rest = s + head;
    const std::size_t length = std::strlen(rest);
    if (lower.maps_ascii_plainly('A', 'Z') && upper.maps_ascii_plainly('a', 'z'))
        blocks::flip_ascii(rest, length);
    else
        map_while_unterminated(rest, 0, length, flip);
}

extern "C" void st_wflipcase(wchar_t* s) TNLANG_NOEXCEPT
{
    map_wide_memoised(s, flip_wide);
}
