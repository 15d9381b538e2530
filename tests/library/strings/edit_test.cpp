// In-place editing: case changes, replacement, line-end cuts and trimming.
// Every edited string ends right before a guard page, so a read or write
// past its terminator crashes the test.
#include "tnlangJP.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "support/guarded.hpp"
#include "support/unit_types.hpp"
#include "support/scoped_locale.hpp"

namespace {

using namespace std::literals;
using tnlang::testing::for_each_test_locale;
using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::ScopedLocale;
using tnlang::testing::text;
using tnlang::testing::UnitName;
using tnlang::testing::UnitTypes;

// Units written out one by one, for values no literal holds.
std::wstring units(std::initializer_list<wchar_t> list) { return std::wstring(list); }

// Runs edit on a guarded copy of input and returns the whole buffer, the
// old terminator included, so that what stays behind a new end is visible.
template <class Unit, class Edit>
std::basic_string<Unit> edited_buffer(const std::basic_string<Unit>& input, Edit edit)
{
    GuardedString<Unit> s(input);
    edit(s.get());
    // The explicit length keeps NULs that the edit wrote inside the text, where building from the
    // pointer alone would stop at the first one. For "a,b,c" it takes 6 units: five of text and
    // the old terminator.
    return std::basic_string<Unit>(s.get(), input.size() + 1);
}

// The string that the edit leaves, up to its first NUL.
template <class Unit, class Edit>
std::basic_string<Unit> edited(const std::basic_string<Unit>& input, Edit edit)
{
    // c_str() makes the result end at the first NUL in the buffer. If an edit overwrote the old
    // terminator, c_str() still supplies one behind it, so the stray unit shows up as a mismatch.
    return edited_buffer(input, edit).c_str();
}

// The overloads from here on let a typed test call one name for both widths; the pointer type
// picks the narrow or the wide function.
char* replace_of(char* s, int from, int to) { return st_replace_char(s, from, to); }
wchar_t* replace_of(wchar_t* s, int from, int to) { return st_wreplace_char(s, from, to); }
// ch is already a single unit here, so a value wider than char has to go to st_trim_char directly,
// as the low-eight-bits test does.
int trim_of(char ch, char* dst, const char* src, int flags) { return st_trim_char(ch, dst, src, flags); }
int trim_of(wchar_t ch, wchar_t* dst, const wchar_t* src, int flags)
{
    return st_trim_charW(ch, dst, src, flags);
}
char* skip_leading_of(const char* s) { return st_skip_leading_spaces(s); }
wchar_t* skip_leading_of(const wchar_t* s) { return st_wskip_leading_spaces(s); }
void skip_trailing_of(char* s) { st_skip_trailing_spaces(s); }
void skip_trailing_of(wchar_t* s) { st_wskip_trailing_spaces(s); }
void skip_suffix_of(char* s) { st_skip_trailing_semicolon1(s); }
void skip_suffix_of(wchar_t* s) { st_wskip_trailing_semicolon1(s); }

// The fixture holds no state. It exists so that each TYPED_TEST below is built once for every type
// in UnitTypes.
template <class Unit> class EditBothWidths : public ::testing::Test {};
TYPED_TEST_SUITE(EditBothWidths, UnitTypes, UnitName);

// --- case ----------------------------------------------------------------

struct NarrowCaseCase {
    // The last three are the results of separate edits, each starting from input and not from the
    // one before.
    std::string input, upper, lower, flipped;
};

// UTF-8 Japanese and Latin-1 bytes must come through every locale unchanged;
// the Latin-1 locale would map 0xE9 and 0xC3 if asked.
TEST(NarrowCase, ChangesOnlyAsciiLettersInEveryLocale)
{
    // '@' and '[' stand directly around A-Z, '`' and '{' around a-z, so a range check that is off
    // by one changes that row. The literals are split after \xC3 because a hex escape would
    // otherwise take the following A or a as another digit.
    const NarrowCaseCase cases[] = {
        {"Hello, World 1", "HELLO, WORLD 1", "hello, world 1", "hELLO, wORLD 1"},
        {"ファイルAbc.txt", "ファイルABC.TXT", "ファイルabc.txt", "ファイルaBC.TXT"},
        {"\xE9t\xC3" "A", "\xE9T\xC3" "A", "\xE9t\xC3" "a", "\xE9T\xC3" "a"},
        {"@[`{\x7F\x01", "@[`{\x7F\x01", "@[`{\x7F\x01", "@[`{\x7F\x01"},
        {"", "", "", ""},
    };
    for_each_test_locale([&] {
        for (const auto& c : cases) {
            EXPECT_EQ(edited(c.input, st_strupper), c.upper) << c.input;
            EXPECT_EQ(edited(c.input, st_strlower), c.lower) << c.input;
            EXPECT_EQ(edited(c.input, st_flipcase), c.flipped) << c.input;
        }
    });
}

TEST(NarrowCase, ReturnsTheString)
{
    char s[] = "aB";
    // On char pointers EXPECT_EQ compares addresses, not text. The second call therefore works on
    // "AB", which the first one left behind.
    EXPECT_EQ(st_strupper(s), s);
    EXPECT_EQ(st_strlower(s), s);
}

TEST(WideUpper, ChangesOnlyAsciiLettersWhateverTheLocale)
{
    // The three non-ASCII letters all have upper-case forms, yet must stay as they are. 0x80000061
    // has the low byte of 'a', so code that looked at that byte alone would change it.
    const std::wstring input = L"az`{AZ\u00E4\u03B1\uFF41" + units({wchar_t(-1), wchar_t(0x80000061)});
    const std::wstring expected = L"AZ`{AZ\u00E4\u03B1\uFF41" + units({wchar_t(-1), wchar_t(0x80000061)});
    for_each_test_locale([&] {
        EXPECT_EQ(edited(input, st_wstrupper), expected);
    });
    wchar_t s[] = L"a";
    EXPECT_EQ(st_wstrupper(s), s);
}

struct WideLocaleCase {
    // The expected texts hold for this locale only; the same input has other results in another
    // one.
    const char* locale;
    std::wstring input, lower, flipped;
};

// Lower-casing and swapping follow the locale's case data beyond ASCII;
// units with the top bit set are no letters anywhere.
TEST(WideLowerAndFlip, FollowTheLocale)
{
    // 0x80000041 ends in the byte of 'A', which catches a unit cut to eight bits before the
    // lookup.
    const std::wstring odd = units({wchar_t(-1), wchar_t(0x80000041)});
    // In C only A-Z and a-z change. In C.UTF-8 U+00C4 becomes U+00E4 under both edits, while the
    // final U+00E4 stays when lower-casing and turns into U+00C4 when flipping.
    const WideLocaleCase cases[] = {
        {"C", L"AZaz\u00C4\u0391\uFF21\u00E4" + odd, L"azaz\u00C4\u0391\uFF21\u00E4" + odd,
         L"azAZ\u00C4\u0391\uFF21\u00E4" + odd},
        {"C.UTF-8", L"AZaz\u00C4\u0391\uFF21\u00E4" + odd, L"azaz\u00E4\u03B1\uFF41\u00E4" + odd,
         L"azAZ\u00E4\u03B1\uFF41\u00C4" + odd},
    };
    for (const auto& c : cases) {
        const ScopedLocale locale(c.locale);
        // Without the locale in force the comparisons would test the wrong case data, so the test
        // ends here instead.
        ASSERT_TRUE(locale.active()) << c.locale;
        EXPECT_EQ(edited(c.input, st_wstrlower), c.lower) << c.locale;
        EXPECT_EQ(edited(c.input, st_wflipcase), c.flipped) << c.locale;
    }
    wchar_t s[] = L"A";
    EXPECT_EQ(st_wstrlower(s), s);
}

TEST(WideFlip, SwapsTheSampleSentence)
{
    EXPECT_EQ(edited(std::wstring(L"Hello, World 1"), st_wflipcase), L"hELLO, wORLD 1");
}

// --- replacement ---------------------------------------------------------

struct ReplaceCase {
    const char* input;
    int from;
    int to;
    // A view with its own length, since the expected buffers contain NULs at which a plain C
    // string would end.
    std::string_view buffer_after; // the whole buffer, old terminator included
};

TYPED_TEST(EditBothWidths, ReplacesEveryOccurrenceAndStopsAtANulReplacement)
{
    using Unit = TypeParam;
    // Replacing with NUL ends the work at the first match: "a,b,c" becomes "a\0b,c\0", with the
    // second comma still in place.
    const ReplaceCase cases[] = {
        {"a,b,,c", ',', ';', "a;b;;c\0"sv},
        {"a,b,,c", ',', ',', "a,b,,c\0"sv},
        {"abc", 'x', 'y', "abc\0"sv},
        {"a,b,c", ',', '\0', "a\0b,c\0"sv},
        {",a", ',', '\0', "\0a\0"sv},
        {"abc", '\0', 'y', "abc\0"sv}, // the terminator is no match
        {"", ',', ';', "\0"sv},
    };
    for (const auto& c : cases) {
        // The returned pointer is checked inside the lambda because edited_buffer drops what the
        // edit returns.
        const auto replace = [&](Unit* s) { EXPECT_EQ(replace_of(s, c.from, c.to), s); };
        EXPECT_EQ(edited_buffer(text<Unit>(c.input), replace), text<Unit>(c.buffer_after))
            << c.input << " from " << c.from << " to " << c.to;
    }
}

TEST(Replace, NarrowComparesTheLowEightBitsWideTheWholeUnit)
{
    EXPECT_EQ(edited("ABA"s, [](char* s) { st_replace_char(s, 0x141, 0x242); }), "BBB");
    EXPECT_EQ(edited("ABA"s, [](char* s) { st_replace_char(s, 0x141, 0x100); }), "");
    // Compared whole, 0x141 is not 'A', so no unit matches.
    EXPECT_EQ(edited(L"ABA"s, [](wchar_t* s) { st_wreplace_char(s, 0x141, 'B'); }), L"ABA");
    EXPECT_EQ(edited(L"\u3042B\u3042"s, [](wchar_t* s) { st_wreplace_char(s, 0x3042, 0x3044); }),
              L"\u3044B\u3044");
}

// --- line ends -----------------------------------------------------------

TEST(Chomp, EndsBeforeTheFirstLineBreakAndClearsEveryLaterOne)
{
    // Either of \r and \n counts as a break, even alone. "ab\ncd\n" shows that the scan goes on
    // behind the new end: "cd" stays, but the \n after it is cleared too.
    const std::pair<std::string, std::string> cases[] = {
        {"line\r\n", "line\0\0\0"s},
        {"\n", "\0\0"s},
        {"\nabc", "\0abc\0"s},
        {"ab\ncd\n", "ab\0cd\0\0"s},
        {"a\rb\tc", "a\0b\tc\0"s},
        {"no break", "no break\0"s},
        {"", "\0"s},
    };
    for (const auto& [input, buffer_after] : cases) {
        const auto chomp = [](char* s) { EXPECT_EQ(st_chomp(s), s); };
        EXPECT_EQ(edited_buffer(input, chomp), buffer_after) << input;
    }
}

// --- trimming a chosen unit ------------------------------------------------

struct TrimCase {
    char ch;
    const char* src;
    // Bit 1 removes the leading run and bit 2 the trailing one. Other bits have no effect: 4 acts
    // like 0, and 7 like 3.
    int flags;
    const char* expected;
};

// dst has room for exactly the result and its NUL, right before the guard
// page; src ends right before another.
TYPED_TEST(EditBothWidths, TrimCopiesWithoutTheChosenRuns)
{
    using Unit = TypeParam;
    // Units inside the text stay, as in "axbxa". A text made up of ch alone becomes empty with
    // either bit, and a NUL as ch matches nothing.
    const TrimCase cases[] = {
        {'x', "xxabcxx", 3, "abc"},   {'x', "xxabcxx", 1, "abcxx"}, {'x', "xxabcxx", 2, "xxabc"},
        {'x', "xxabcxx", 0, "xxabcxx"}, {'x', "xxabcxx", 4, "xxabcxx"}, {'x', "xxabcxx", 7, "abc"},
        {'x', "axbxa", 3, "axbxa"},   {'x', "xxx", 1, ""},          {'x', "xxx", 2, ""},
        {'x', "xxx", 3, ""},          {'x', "", 0, ""},             {'x', "", 3, ""},
        {'x', "x", 0, "x"},           {'\0', "abc", 3, "abc"},      {' ', " a b ", 3, "a b"},
    };
    for (const auto& c : cases) {
        const std::basic_string<Unit> expected = text<Unit>(c.expected);
        GuardedString<Unit> src(text<Unit>(c.src));
        // For "xxabcxx" with flags 3 this is 4 units, so copying first and cutting the tail
        // afterwards would run into the guard page.
        Guarded<Unit> dst(expected.size() + 1);
        // With the filler in place a forgotten terminator is not hidden by a zero that happened to
        // be there.
        dst.fill(Unit('#'));
        EXPECT_EQ(trim_of(Unit(c.ch), dst.data(), src.get(), c.flags), 1);
        EXPECT_EQ(std::basic_string<Unit>(dst.data()), expected)
            << "'" << c.ch << "' from " << c.src << " flags " << c.flags;
    }
}

TYPED_TEST(EditBothWidths, TrimIntoNullWritesNothingAndInPlaceWorks)
{
    using Unit = TypeParam;
    const std::basic_string<Unit> src = text<Unit>("xxabx");
    EXPECT_EQ(trim_of(Unit('x'), nullptr, src.c_str(), 3), 1);

    // dst and src are the same here, so "ab" moves from index 2 to index 0 and no unit may be
    // overwritten before it is read.
    const auto trim_in_place = [](Unit* s) { EXPECT_EQ(trim_of(Unit('x'), s, s, 3), 1); };
    EXPECT_EQ(edited(src, trim_in_place), text<Unit>("ab"));
}

TEST(Trim, NarrowTakesTheLowEightBitsOfTheCharacter)
{
    char dst[8];
    // 0x178 is cut to 0x78, which is 'x'.
    EXPECT_EQ(st_trim_char(0x178, dst, "xxaxx", 3), 1);
    EXPECT_STREQ(dst, "a");
}

// --- spaces and the version suffix -----------------------------------------

TYPED_TEST(EditBothWidths, LeadingSpacesAreSkippedWithoutChangingTheString)
{
    using Unit = TypeParam;
    // The second value is how many units the returned pointer lies behind the start. Only the
    // space counts: a tab ends the run, and a string of spaces alone leads to its terminator.
    const std::pair<const char*, std::size_t> cases[] = {
        {"   ab", 3}, {"   ", 3}, {"", 0}, {"\tab", 0}, {"a  ", 0}, {" \t", 1},
    };
    for (const auto& [input, offset] : cases) {
        GuardedString<Unit> s(text<Unit>(input));
        EXPECT_EQ(skip_leading_of(s.get()), s.get() + offset) << input;
        EXPECT_EQ(std::basic_string<Unit>(s.get()), text<Unit>(input));
    }
    // The cast is needed because a bare nullptr fits both overloads equally well.
    EXPECT_EQ(skip_leading_of(static_cast<const Unit*>(nullptr)), nullptr);
}

TYPED_TEST(EditBothWidths, TrailingSpacesGoButNeverTheFirstUnit)
{
    using Unit = TypeParam;
    // "   " keeps one space because the first unit is never removed. A tab stops the cut, so "a\t
    // " loses only its last unit.
    const std::pair<const char*, const char*> cases[] = {
        {"ab  ", "ab"}, {"   ", " "}, {" ", " "}, {"", ""}, {"a\t ", "a\t"}, {" a ", " a"}, {"ab", "ab"},
    };
    for (const auto& [input, expected] : cases) {
        // An overloaded name cannot be passed as the edit, since its type could not be deduced;
        // the lambda settles the width.
        const auto skip = [](Unit* s) { skip_trailing_of(s); };
        EXPECT_EQ(edited(text<Unit>(input), skip), text<Unit>(expected)) << input;
    }
}

TYPED_TEST(EditBothWidths, OneVersionSuffixGoesWhenSomethingStandsBeforeIt)
{
    using Unit = TypeParam;
    // The suffix must be the very end, so "A;1 " stays whole, and just one goes: "A;1;1" leaves
    // "A;1". A lone ";1" has nothing before it and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"FILE.TXT;1", "FILE.TXT"}, {"A;1", "A"},     {";;1", ";"}, {"A;1;1", "A;1"},
        {";1", ";1"},               {"A;2", "A;2"},   {"A;1 ", "A;1 "}, {"1", "1"}, {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        const auto skip = [](Unit* s) { skip_suffix_of(s); };
        EXPECT_EQ(edited(text<Unit>(input), skip), text<Unit>(expected)) << input;
    }
}

} // namespace
