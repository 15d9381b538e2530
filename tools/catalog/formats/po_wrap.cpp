/*
 * Finds where an escaped PO string may be broken and cuts it into lines. class_of gives each
 * character a breaking class, prohibited judges each pair of neighbours, and
 * line_break_opportunities turns the answers into one flag per character. wrap_po_string works on
 * one segment at a time, each ending at a "\n" escape: it takes back the breaks that would split
 * an escape or a C directive, then fills lines by column_width. No character is dropped at a cut,
 * so the lines joined together are the escaped text again.
 */
#include "catalog/formats/po_wrap.hpp"

#include <algorithm>
#include <cstring>

#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

// The line breaking classes of Unicode's algorithm that PO texts meet.
enum class Break {
    AL, // letters, and what is not listed
    NU, SP, OP, CP, CL, QU, IS, SY, HY, BA, B2, IN, EX, PR, PO, NS,
    ID, // ideographs, kana, full-width forms
    H2, H3, // Hangul syllables
    // Kept apart from OP because only a narrow opening mark sticks to a letter or digit before it,
    // as in "f("; a wide one may start a new line there.
    OP_wide, // an opening mark of East Asian width
};

struct Range {
    char32_t first, last;
};

bool in(char32_t c, std::initializer_list<Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool one_of(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

Break class_of(char32_t c)
{
    if (c < 0x80) {
        if (c == ' ') return Break::SP;
        // A line may end after these, but not just before them.
        if (c == '\t' || c == '|') return Break::BA;
        if (c >= '0' && c <= '9') return Break::NU;
        if (c == '(' || c == '[' || c == '{') return Break::OP;
        if (c == ')' || c == ']') return Break::CP;
        if (c == '}') return Break::CL;
        if (c == '"' || c == '\'') return Break::QU;
        if (c == ',' || c == '.' || c == ':' || c == ';') return Break::IS;
        if (c == '/') return Break::SY;
        if (c == '-') return Break::HY;
        if (c == '!' || c == '?') return Break::EX;
        if (c == '$' || c == '+' || c == '\\') return Break::PR;
        if (c == '%') return Break::PO;
        return Break::AL;
    }
    if (c == U'\u2014') return Break::B2;
    if (c == U'\u201C' || c == U'\u201D') return Break::QU;
    if (c == U'\u3000') return Break::BA;
    if (c == U'\u2026') return Break::IN;
    if (c == U'\u00B0' || c == U'\uFF05') return Break::PO;
    if (c == U'\uFF04' || c == U'\uFFE5') return Break::PR;
    // The tests for single marks must stay ahead of the range test below, whose ranges hold the
    // same characters: U+3001 lies in 0x3000 to 0x303F and would otherwise count as an ideograph.
    if (one_of(c, U"、。，．）」』】〕〉》")) return Break::CL;
    if (one_of(c, U"（「『【〔〈《")) return Break::OP_wide;
    if (one_of(c, U"！？")) return Break::EX;
    // Small kana and the marks that never start a line.
    if (one_of(c, U"：；・ー々〜ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ")) return Break::NS;
    // Hangul syllables stand in groups of 28, and the first of each group has no final consonant:
    // U+AC00 is at offset 0 and becomes H2, U+AC01 at offset 1 becomes H3.
    if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Break::H2 : Break::H3;
    if (in(c, {{0x3000, 0x303F}, {0x3040, 0x30FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
               {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFD}}))
        return Break::ID;
    return Break::AL;
}

bool is_ideographic(Break b) { return b == Break::ID || b == Break::H2 || b == Break::H3; }

// Whether the rules forbid a break between before and after, where
// before_spaces is the class before any spaces that stand just before
// after.
bool prohibited(Break before, Break after, Break before_spaces)
{
    using B = Break;
    const auto is = [](B b, std::initializer_list<B> set) {
        return std::find(set.begin(), set.end(), b) != set.end();
    };
    // The first rule that matches decides, so their order matters. A space is never moved to the
    // next line; the break comes after it.
    if (after == B::SP) return true;
    // This rule and the next three stand before the test for a space, so they hold across spaces
    // too: in "( a" the "a" may not start a line, since before_spaces is OP.
    if (is(after, {B::CL, B::CP, B::EX, B::IS, B::SY})) return true;
    if (before_spaces == B::OP || before_spaces == B::OP_wide) return true;
    if (before_spaces == B::QU && (after == B::OP || after == B::OP_wide)) return true;
    if ((before_spaces == B::CL || before_spaces == B::CP) && after == B::NS) return true;
    // After a space a break is allowed unless a rule above forbade it. The rules below therefore
    // concern characters that touch.
    if (before == B::SP) return false;
    if (after == B::QU || before == B::QU) return true;
    if (before_spaces == B::B2 && after == B::B2) return true;
    if (is(after, {B::BA, B::HY, B::NS, B::IN})) return true;
    if ((before == B::AL && after == B::NU) || (before == B::NU && after == B::AL)) return true;
    if (before == B::PR && is_ideographic(after)) return true;
    if (is_ideographic(before) && after == B::PO) return true;
    if ((before == B::PR || before == B::PO) && after == B::AL) return true;
    if (before == B::AL && (after == B::PR || after == B::PO)) return true;
    // Numbers with their signs, units and punctuation.
    if ((is(before, {B::CL, B::CP, B::NU}) && (after == B::PO || after == B::PR)) ||
        ((before == B::PO || before == B::PR) && (after == B::OP || after == B::OP_wide || after == B::NU)) ||
        (is(before, {B::HY, B::IS, B::NU, B::SY}) && after == B::NU))
        return true;
    // Keeps words whole: between two letters there is no break.
    if (before == B::AL && after == B::AL) return true;
    if ((before == B::AL || before == B::NU) && after == B::OP) return true;
    if (before == B::CP && (after == B::AL || after == B::NU)) return true;
    // What no rule forbids is allowed, such as a break between two ideographs or after the hyphen
    // in "well-known". In "-5" the rule for numbers has already refused it.
    return false;
}

// The end of the C directive that starts at text[start] ('%'), or start
// when there is none there.
std::size_t c_directive_end(std::u32string_view text, std::size_t start)
{
    // In "%-5.2f" the flag moves i to 2, the width to 3, the point to 4 and the precision to 5,
    // where "f" ends the directive; the result is 6.
    std::size_t i = start + 1;
    // Reads as 0 behind the end, so that looking ahead needs no bounds checks.
    const auto at = [&](std::size_t k) -> char32_t { return k < text.size() ? text[k] : 0; };
    if (at(i) == '%')
        return i + 1;
    while (at(i) != 0 && one_of(at(i), U"-+ #0'I"))
        ++i;
    const auto count = [&] {
        if (at(i) == '*')
            ++i;
        else
            while (at(i) >= '0' && at(i) <= '9')
                ++i;
    };
    count();
    if (at(i) == '.') {
        ++i;
        count();
    }
    // The doubled forms are tried first: with only one "l" taken from "%lld", the second would
    // stand where the conversion letter belongs and the directive would not be recognised.
    if ((at(i) == 'h' && at(i + 1) == 'h') || (at(i) == 'l' && at(i + 1) == 'l'))
        i += 2;
    else if (at(i) != 0 && one_of(at(i), U"hlLqjzZt"))
        ++i;
    if (at(i) != 0 && one_of(at(i), U"diouxXeEfFgGaAcCsSpnm"))
        return i + 1;
    return start;
}

} // namespace

int column_width(char32_t c)
{
    // The zero-width ranges must be tested first, as U+3099 and U+309A also lie in the wide range
    // 0x3041 to 0x33FF.
    if (in(c, {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
               {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}}))
        return 0;
    if (in(c, {{0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
               {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3},
               {0xF900, 0xFAFF}, {0xFE10, 0xFE19}, {0xFE30, 0xFE6F}, {0xFF00, 0xFF60},
               {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}}))
        return 2;
    return 1;
}

std::vector<bool> line_break_opportunities(std::u32string_view text)
{
    std::vector<bool> breaks(text.size(), false);
    std::vector<Break> classes(text.size());
    std::transform(text.begin(), text.end(), classes.begin(), class_of);
    // Index of the nearest character before i that is no space; npos as long as only spaces have
    // been seen.
    std::size_t last_non_space = std::u32string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && classes[i - 1] != Break::SP)
            last_non_space = i - 1;
        if (i == 0 || last_non_space == std::u32string_view::npos)
            continue; // not at the start, nor after leading spaces
        // For "a b" the flag at 1 is false, since a space may not start a line, and the flag at 2
        // is true, with "a" as the class before the spaces. The first line is then "a " with its
        // space.
        breaks[i] = !prohibited(classes[i - 1], classes[i], classes[last_non_space]);
    }
    return breaks;
}

std::vector<std::string> wrap_po_string(std::string_view escaped, bool c_format)
{
    std::vector<std::string> lines;
    const std::u32string text = decode_valid_utf8(escaped);
    std::size_t segment_start = 0;
    while (segment_start < text.size()) {
        // A segment: up to and with the next "\n" escape.
        std::size_t end = segment_start;
        for (; end < text.size(); ++end) {
            if (text[end] == '\\' && end + 1 < text.size()) {
                // Moves on to the escaped character, so that the second backslash of an escaped
                // backslash does not pair with an "n" after it and end the segment by mistake.
                if (text[++end] == 'n') {
                    ++end;
                    break;
                }
            }
        }
        const std::u32string_view segment(text.data() + segment_start, end - segment_start);
        std::vector<bool> breaks = line_break_opportunities(segment);
        // Never inside an escape, nor before a "\n" escape.
        for (std::size_t i = 0; i + 1 < segment.size(); ++i) {
            if (segment[i] != '\\')
                continue;
            breaks[i + 1] = false;
            if (segment[i + 1] == 'n')
                breaks[i] = false;
            // Skips the escaped character, which may itself be a backslash and must not be taken
            // for the start of another escape.
            ++i;
        }
        if (c_format) {
            for (std::size_t i = 0; i < segment.size(); ++i) {
                if (segment[i] != '%')
                    continue;
                const std::size_t directive_end = c_directive_end(segment, i);
                if (directive_end == i)
                    break; // gettext reads no further than a directive that is no C one
                // The flag at the "%" itself is left as it is, so a directive may still be moved
                // whole to the next line.
                std::fill(breaks.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          breaks.begin() + static_cast<std::ptrdiff_t>(directive_end), false);
                // The loop's own increment then lands on the first character after the directive.
                i = directive_end - 1;
            }
        }
        // Greedy: as much as fits between the quotes, up to the last break.
        const std::size_t room = po_line_width - 2;
        std::size_t start = 0;
        while (start < segment.size()) {
            // last is the latest permitted break after start. Such an index is at least 1, so 0
            // can stand for none.
            std::size_t used = 0, i = start, last = 0;
            for (; i < segment.size(); ++i) {
                const auto width = static_cast<std::size_t>(column_width(segment[i]));
                // Noted before the width test, so that the character which no longer fits can
                // itself begin the next line. With 39 ideographs, 38 take 76 of the 77 columns,
                // the next would make 78, and the cut is at 38.
                if (i > start && breaks[i])
                    last = i;
                // The first character is taken whatever its width, so each round moves forward.
                // Spaces count too: a word that fits only without the space after it goes to the
                // next line if there is an earlier break.
                if (i > start && used + width > room)
                    break;
                used += width;
            }
            std::size_t cut = segment.size();
            if (i < segment.size()) {
                cut = last;
                if (cut == 0) // nothing to break at: overflow to the next chance
                    for (cut = i; cut < segment.size() && !breaks[cut]; ++cut) {
                    }
            }
            // wchar_t holds a code point here, as everywhere the tools run.
            const std::wstring units(segment.begin() + static_cast<std::ptrdiff_t>(start),
                                     segment.begin() + static_cast<std::ptrdiff_t>(cut));
            std::string line = utf8_from_wide(units.data(), units.size());
            lines.push_back(std::move(line));
            start = cut;
        }
        segment_start = end;
    }
    return lines;
}

} // namespace tnlang::tools::catalog
