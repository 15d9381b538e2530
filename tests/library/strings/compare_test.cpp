// Exact and case-insensitive comparisons, and the search pass-throughs.
#include "tnlangJP.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "support/guarded.hpp"
#include "support/unit_types.hpp"
#include "support/scoped_locale.hpp"

namespace {

using tnlang::testing::for_each_test_locale;
using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::Latin1Locale;
using tnlang::testing::ScopedLocale;
using tnlang::testing::text;
using tnlang::testing::UnitName;
using tnlang::testing::UnitTypes;

// These overloads choose the narrow or wide function by pointer type, so the typed tests can be
// written once. A bare nullptr on one side works because the other argument settles the type.
int strnicmp_of(const char* a, const char* b, unsigned int n) { return st_strnicmp(a, b, n); }
int strnicmp_of(const wchar_t* a, const wchar_t* b, unsigned int n) { return st_wstrnicmp(a, b, n); }
// Returns 1 for a match, the opposite sense of strnicmp_of, where 0 means equal.
unsigned short insens_of(const char* a, const char* b, unsigned int n) { return st_strncmp_insens(a, b, n); }
unsigned short insens_of(const wchar_t* a, const wchar_t* b, unsigned int n)
{
    return st_wstrncmp_insens(a, b, n);
}

// Units written out one by one, for values no literal can hold.
std::wstring units(std::initializer_list<wchar_t> list) { return std::wstring(list); }

// --- pass-throughs -------------------------------------------------------

TEST(ExactCompare, ResultsAndBoundsAreTheCLibrarys)
{
    // Only the sign is checked, since the C library promises no particular magnitude for a
    // mismatch.
    EXPECT_LT(st_strcmp("abc", "abd"), 0);
    EXPECT_EQ(st_strcmp("abc", "abc"), 0);
    EXPECT_GT(st_wstrcmp(L"b", L"a"), 0);
    EXPECT_EQ(st_strncmp("abc", "abd", 2), 0);
    // The largest bound is no length claim: the comparison still ends at the mismatch in index 2.
    EXPECT_LT(st_strncmp("abc", "abd", UINT_MAX), 0);
    EXPECT_EQ(st_wstrncmp(L"abc", L"abd", 2), 0);
    EXPECT_LT(st_wstrncmp(L"abc", L"abd", UINT_MAX), 0);
    EXPECT_EQ(st_strncmp("a", "b", 0), 0);
}

TEST(Search, ReturnsPointersIntoTheSearchedString)
{
    const char narrow[] = "a/b/c";
    EXPECT_EQ(st_strstr(narrow, "/b"), narrow + 1);
    EXPECT_EQ(st_strstr(narrow, "x"), nullptr);
    EXPECT_EQ(st_strchr(narrow, '/'), narrow + 1);
    EXPECT_EQ(st_strrchr(narrow, '/'), narrow + 3);
    // Searching for the terminator succeeds and gives its position, index 5, rather than a null
    // pointer.
    EXPECT_EQ(st_strchr(narrow, '\0'), narrow + 5);
    EXPECT_EQ(st_strrchr(narrow, 'x'), nullptr);
    EXPECT_EQ(st_strcspn(narrow, "/c"), 1u);
    // With nothing to stop at, the span is the full length, 5.
    EXPECT_EQ(st_strcspn(narrow, ""), 5u);

    // Each kana is one wide unit, so the separators sit at indexes 1 and 3 as in the narrow
    // string.
    const wchar_t wide[] = L"あ/い/う";
    EXPECT_EQ(st_wstrstr(wide, L"/い"), wide + 1);
    EXPECT_EQ(st_wstrstr(wide, L"え"), nullptr);
    EXPECT_EQ(st_wstrchr(wide, L'/'), wide + 1);
    EXPECT_EQ(st_wstrrchr(wide, L'/'), wide + 3);
    EXPECT_EQ(st_wstrrchr(wide, L'x'), nullptr);
}

// --- st_stricmp ------------------------------------------------------------

struct IcmpCase {
    const char* a;
    const char* b;
    // The exact return value and not just its sign, since the size of the difference is part of
    // what is tested.
    int expected;
};

// The result is the difference of the unfolded bytes, taken as signed, so it
// need not agree with the folded order; bytes from 0x80 are never folded.
const IcmpCase kStricmpCases[] = {
    {"Hello", "hELLO", 0},
    {"", "", 0},
    {"a", "B", 'a' - 'B'},
    {"_", "A", 30},
    {"_", "a", -2},
    {"abc", "ab", 99},
    {"ab", "abc", -99},
    {"", "x", -120},
    {"\xE9", "a", -120},
    {"\xE9", "", -23},
    {"\xC9", "\xE9", -32},
    {"\xE9", "\xE9", 0},
    {"x\xE9", "X\xC9", 32},
};

// Folding decides whether two bytes match, and the result is then formed from the original bytes.
// "_" against "A" gives 95 - 65 = 30, but against "a" 95 - 97 = -2. "\xE9" is -23 as a signed
// byte, so against "a" it gives -23 - 97 = -120. In "x\xE9" against "X\xC9" the first pair matches
// and the second gives -23 + 55 = 32.
TEST(StrIcmp, ReturnsSignedDifferenceOfUnfoldedBytesInEveryLocale)
{
    for_each_test_locale([] {
        for (const IcmpCase& c : kStricmpCases) {
            GuardedString<char> a(c.a);
            GuardedString<char> b(c.b);
            EXPECT_EQ(st_stricmp(a.get(), b.get()), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
        }
    });
}

TEST(StrIcmp, NullCountsAsEmptyAndOnlyThenGivesMinusOneOrOne)
{
    EXPECT_EQ(st_stricmp(nullptr, nullptr), 0);
    EXPECT_EQ(st_stricmp(nullptr, ""), 0);
    EXPECT_EQ(st_stricmp("", nullptr), 0);
    // A real empty string against "x" gives -120 in the table above; a NULL gives the fixed -1.
    EXPECT_EQ(st_stricmp(nullptr, "x"), -1);
    EXPECT_EQ(st_stricmp("x", nullptr), 1);
    // The byte difference would be 0 - (-23), a positive number, so the -1 shows that NULL against
    // a non-empty string is decided without looking at the byte.
    EXPECT_EQ(st_stricmp(nullptr, "\xE9"), -1);
}

// --- st_strnicmp / st_wstrnicmp -----------------------------------------------

template <class Unit> class BoundedFoldedCompare : public ::testing::Test {};
// Instantiates each typed test below once per unit type in the list, so the expected values must
// hold for narrow and wide alike.
TYPED_TEST_SUITE(BoundedFoldedCompare, UnitTypes);

struct BoundedCase {
    const char* a;
    const char* b;
    // Counts units to compare; it may be larger than both strings, whose terminators then end the
    // comparison.
    unsigned int n;
    int expected;
};

TYPED_TEST(BoundedFoldedCompare, StopsAtTheBoundOrTheFirstFoldedMismatch)
{
    // With a bound of 3 the differing fourth units are out of reach and the result is 0. With 4 it
    // is 'X' - 'y' = 88 - 121 = -33, formed from the unfolded units. "ab" against "abc" meets the
    // terminator first and gives 0 - 99.
    const BoundedCase cases[] = {
        {"abcX", "ABCy", 3, 0},
        {"abcX", "ABCy", 4, 'X' - 'y'},
        {"abcX", "ABCy", UINT_MAX, 'X' - 'y'},
        {"ab", "abc", 5, -99},
        {"abc", "ab", 3, 99},
        {"x", "y", 0, 0},
        {"Hello", "hELLO", 100, 0},
        {"a", "B", 1, 'a' - 'B'},
    };
    for_each_test_locale([&] {
        for (const BoundedCase& c : cases) {
            // The rows are stored as narrow ASCII and converted to the unit type under test, so
            // one table serves both.
            GuardedString<TypeParam> a(text<TypeParam>(c.a));
            GuardedString<TypeParam> b(text<TypeParam>(c.b));
            EXPECT_EQ(strnicmp_of(a.get(), b.get(), c.n), c.expected)
                << '"' << c.a << "\" vs \"" << c.b << "\" bound " << c.n;
        }
    });
}

// Zero is also the answer for equal strings, so a caller cannot tell a NULL from a match.
// st_stricmp differs: it gives -1 or 1 for a NULL against "x".
TYPED_TEST(BoundedFoldedCompare, NullOnEitherSideGivesZeroForEveryBound)
{
    const TypeParam x[] = {TypeParam('x'), TypeParam(0)};
    for (unsigned int n : {0u, 1u, 100u, UINT_MAX}) {
        EXPECT_EQ(strnicmp_of(nullptr, x, n), 0);
        EXPECT_EQ(strnicmp_of(x, nullptr, n), 0);
        // With two null arguments nothing would choose between the overloads, so one of them is
        // cast to the typed pointer.
        EXPECT_EQ(strnicmp_of(static_cast<const TypeParam*>(nullptr), nullptr, n), 0);
    }
}

// Unterminated units end right before an unreadable page: a read at index n
// would crash.  A bound of 0 reads nothing, so unreadable pointers are fine.
TYPED_TEST(BoundedFoldedCompare, ReadsNothingAtOrBeyondTheBound)
{
    Guarded<TypeParam> a(3);
    Guarded<TypeParam> b(3);
    const std::basic_string<TypeParam> lower = text<TypeParam>("abc");
    const std::basic_string<TypeParam> upper = text<TypeParam>("ABC");
    // Copies the three letters without a terminator, which leaves the bound as the one thing that
    // can stop the comparison.
    std::copy(lower.begin(), lower.end(), a.data());
    std::copy(upper.begin(), upper.end(), b.data());
    EXPECT_EQ(strnicmp_of(a.data(), b.data(), 3), 0);

    Guarded<TypeParam> unreadable(0);
    EXPECT_EQ(strnicmp_of(unreadable.data(), unreadable.data(), 0), 0);
}

TEST(WideBoundedFoldedCompare, FoldsFullCodePointsAsTheLocaleSays)
{
    {
        const ScopedLocale posix("C");
        ASSERT_TRUE(posix.active());
        // The "C" locale does not fold these letters, so they mismatch by 0x20 = 32; in UTF-8 the
        // same pair matches.
        EXPECT_EQ(st_wstrnicmp(L"\u00E9", L"\u00C9", 1), 0xE9 - 0xC9);
        EXPECT_EQ(st_wstrnicmp(L"\u03B1", L"\u0391", 1), 0x3B1 - 0x391);
    }
    const ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.active());
    EXPECT_EQ(st_wstrnicmp(L"caf\u00E9", L"CAF\u00C9", 4), 0);
    EXPECT_EQ(st_wstrnicmp(L"\u03B1\u03B2", L"\u0391\u0392", 2), 0);
    // Caseless units compare by their full value: no byte of them is dropped.
    EXPECT_EQ(st_wstrnicmp(L"\u3042", L"\u3044", 1), -2);
    // U+0141 has the low byte of 'A', so a comparison cut to bytes would give 0 instead of 0x100.
    EXPECT_EQ(st_wstrnicmp(L"\u0141", L"\u0041", 1), 0x141 - 0x41);
}

TEST(WideBoundedFoldedCompare, DifferenceWrapsIn32Bits)
{
    const std::wstring high = units({wchar_t(0x7FFFFFFF), 0});
    const std::wstring negative = units({wchar_t(-1), 0});
    // 0x7FFFFFFF - (-1) is 2^31, one more than an int holds, and wraps to INT_MIN. The sign is
    // then the reverse of the true order, so it cannot be relied on for sorting units this far
    // apart.
    EXPECT_EQ(st_wstrnicmp(high.c_str(), negative.c_str(), 1), INT_MIN);
    // No wrap here: -1 - 97 is -98.
    EXPECT_EQ(st_wstrnicmp(negative.c_str(), L"a", 1), -1 - 'a');
}

// --- st_strncmp_insens / st_wstrncmp_insens ---------------------------------

template <class Unit> class PrefixMatch : public ::testing::Test {};
// The suite is separate from BoundedFoldedCompare because the result has another meaning: 1 for a
// match, 0 for everything else.
TYPED_TEST_SUITE(PrefixMatch, UnitTypes);

struct PrefixCase {
    const char* a;
    const char* b;
    unsigned int n;
    unsigned short expected;
};

TYPED_TEST(PrefixMatch, OneOnlyWhenBothHaveNMatchingUnits)
{
    // The bound is a required length as well as a limit. "abc" and "ABC" match for 3 units but not
    // for 4, where both have ended. A bound of 0 gives 0 even for equal strings. "@" and "`"
    // differ by 0x20 just as a letter pair does, yet are no letters and must not match.
    const PrefixCase cases[] = {
        {"abc", "ABC", 3, 1},
        {"abc", "ABC", 4, 0}, // both end together before n units
        {"abx", "ABY", 2, 1},
        {"abx", "ABY", 3, 0},
        {"abcd", "ABC", 4, 0},
        {"ab", "abc", 3, 0},
        {"", "", 1, 0},
        {"abc", "abc", 0, 0},
        {"Hello world", "hELLO", 5, 1},
        {"@", "`", 1, 0}, // neighbours of the letters are not folded
    };
    for_each_test_locale([&] {
        for (const PrefixCase& c : cases) {
            GuardedString<TypeParam> a(text<TypeParam>(c.a));
            GuardedString<TypeParam> b(text<TypeParam>(c.b));
            EXPECT_EQ(insens_of(a.get(), b.get(), c.n), c.expected)
                << '"' << c.a << "\" vs \"" << c.b << "\" bound " << c.n;
        }
    });
}

TYPED_TEST(PrefixMatch, NullOrZeroBoundGivesZeroWithoutReading)
{
    const TypeParam x[] = {TypeParam('x'), TypeParam(0)};
    EXPECT_EQ(insens_of(nullptr, x, 1), 0);
    EXPECT_EQ(insens_of(x, nullptr, 1), 0);
    Guarded<TypeParam> unreadable(0);
    EXPECT_EQ(insens_of(unreadable.data(), unreadable.data(), 0), 0);

    Guarded<TypeParam> a(2);
    Guarded<TypeParam> b(2);
    // Both buffers are filled to their last unit with no terminator, so the expected 1 has to be
    // reached by the bound of 2 alone.
    a[0] = b[0] = TypeParam('q');
    a[1] = TypeParam('R');
    b[1] = TypeParam('r');
    EXPECT_EQ(insens_of(a.data(), b.data(), 2), 1);
}

TEST(NarrowPrefixMatch, BytesFrom0x80MatchOnlyThemselves)
{
    for_each_test_locale([] {
        EXPECT_EQ(st_strncmp_insens("\xE9", "\xC9", 1), 0);
        EXPECT_EQ(st_strncmp_insens("a\xE9", "A\xE9", 2), 1);
        // The signed bytes are -23 and -55, so the difference is 32 and not 0.
        EXPECT_EQ(st_strnicmp("\xE9", "\xC9", 1), -23 - (-55));
    });
}

TEST(WidePrefixMatch, FoldsBeyondAsciiOnlyWhereTheLocaleDoes)
{
    {
        const ScopedLocale posix("C");
        ASSERT_TRUE(posix.active());
        // Without folding in the "C" locale the two accented letters are simply different units.
        EXPECT_EQ(st_wstrncmp_insens(L"\u00E9", L"\u00C9", 1), 0);
    }
    const ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.active());
    EXPECT_EQ(st_wstrncmp_insens(L"\u00E9t\u00E9", L"\u00C9T\u00C9", 3), 1);
    // Neither kana has a case, so being in a folding locale does not bring neighbouring code
    // points together.
    EXPECT_EQ(st_wstrncmp_insens(L"\u3042", L"\u3044", 1), 0);
}

// In a single-byte locale toupper() maps 0xE9 to 0xC9; the comparisons must
// still keep the two apart.
TEST(NarrowFolding, HighBytesStayUnfoldedWhereTheLocaleWouldFoldThem)
{
    if (!Latin1Locale::get().available())
        GTEST_SKIP() << "no Latin-1 locale: " << Latin1Locale::get().why_unavailable();
    const auto latin1_locale = Latin1Locale::get().locale();
    const ScopedLocale latin1(latin1_locale.name, latin1_locale.locpath);
    ASSERT_TRUE(latin1.active());
    // Checks the premise: if the locale did not fold this byte, the results below would hold
    // trivially and show nothing.
    ASSERT_EQ(std::toupper(0xE9), 0xC9);

    EXPECT_EQ(st_stricmp("\xC9", "\xE9"), -32);
    // The three letters match after folding, then the last bytes give -23 - (-55) = 32.
    EXPECT_EQ(st_strnicmp("caf\xE9", "CAF\xC9", 4), 32);
    EXPECT_EQ(st_strncmp_insens("caf\xE9", "CAF\xC9", 4), 0);
    EXPECT_EQ(st_strncmp_insens("caf\xE9", "CAF\xE9", 4), 1);
}

// --- wcsicmp / st_wstricmp --------------------------------------------------

struct WideIcmpCase {
    // A string object rather than a literal, because some rows need units such as -1 and INT_MIN.
    std::wstring a;
    std::wstring b;
    int expected;
};

TEST(WcsIcmp, FoldsOnlyAsciiCapitalsToLowerCaseInEveryLocale)
{
    // Unlike st_stricmp, the difference is taken after folding to lower case: "a" against "B" is
    // 97 - 98 = -1, where st_stricmp gives 31. "_" against "A" is 95 - 97 = -2 instead of 30.
    // Letters beyond ASCII stay unfolded, so U+00C9 against U+00E9 is -32 even in UTF-8. In the
    // last row 0 - INT_MIN wraps back to INT_MIN.
    const WideIcmpCase cases[] = {
        {L"ABC", L"abc", 0},
        {L"", L"", 0},
        {L"a", L"B", -1},
        {L"_", L"A", -2},
        {L"ab", L"abc", -99},
        {L"abc", L"ab", 99},
        {L"@", L"`", '@' - '`'},
        {L"[", L"{", '[' - '{'},
        {L"Z", L"z", 0},
        {L"\u00C9", L"\u00E9", -32},
        {L"\u0391", L"\u03B1", -32},
        {units({wchar_t(0x7FFFFFFF), 0}), units({wchar_t(-1), 0}), INT_MIN},
        {L"", units({wchar_t(INT_MIN), 0}), INT_MIN},
    };
    for_each_test_locale([&] {
        for (const WideIcmpCase& c : cases) {
            GuardedString<wchar_t> a(c.a);
            GuardedString<wchar_t> b(c.b);
            EXPECT_EQ(wcsicmp(a.get(), b.get()), c.expected);
            EXPECT_EQ(st_wstricmp(a.get(), b.get()), c.expected);
        }
    });
}

TEST(WcsIcmp, SecondNameIsTheSameEntry)
{
    // Through volatile copies: a compiler may take two declared functions to
    // have distinct addresses and fold a direct comparison.
    int (*volatile second)(const wchar_t*, const wchar_t*) = &st_wstricmp;
    int (*volatile first)(const wchar_t*, const wchar_t*) = &wcsicmp;
    // Equal addresses mean that both names lead to one function, so they cannot come to behave
    // differently.
    EXPECT_EQ(second, first);
}

// Outside the contract; the entry treats a NULL as the empty string.
TEST(WcsIcmp, NullIsTakenAsEmpty)
{
    // The result is the plain difference from a terminator, 0 - 120, not the fixed -1 that
    // st_stricmp gives for a NULL.
    EXPECT_EQ(wcsicmp(nullptr, L"x"), -'x');
    EXPECT_EQ(wcsicmp(L"x", nullptr), 'x');
    EXPECT_EQ(wcsicmp(nullptr, nullptr), 0);
}

} // namespace
