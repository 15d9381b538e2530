// Yes-or-no classification of strings and characters, including the ISO 9660
// d- and a-character sets.
#include "tnlangJP.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/guarded.hpp"
#include "support/scoped_locale.hpp"

namespace {

using tnlang::testing::for_each_test_locale;
using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::Latin1Locale;
using tnlang::testing::ScopedLocale;

// Turns one function name into two initializers, its spelling and its address, so the label
// printed on a failure cannot drift from the function the row calls.
#define ENTRY(f) #f, f

// --- narrow string tests: fixed classes whatever the locale ----------------

struct NarrowCase {
    const char* name;
    // The string tests share this signature, which is what lets one table and one loop drive them.
    unsigned short (*test)(const char*);
    const char* text;
    // Compared for equality, so a passing test has to return exactly 1 and not just some nonzero
    // value.
    unsigned short expected;
};

// st_iscntrl reads the other way round from its name: 1 means no unit is an ASCII control, so
// "abc" gives 1 and "\t\t\t" gives 0. Bytes from 0x80 pass it yet fail st_isprint. st_isnumber
// takes digits and '-' in any position, so "1-2-" and a lone "-" pass while "+1" does not. Rows
// such as "/:" hold the ASCII neighbours of the accepted range.
const NarrowCase kNarrowCases[] = {
    {ENTRY(st_isalpha), "abcXYZ", 1},
    {ENTRY(st_isalpha), "abc1", 0},
    {ENTRY(st_isalpha), "@[`{", 0},
    {ENTRY(st_isalpha), "caf\xC3\xA9", 0},
    {ENTRY(st_isalpha), "\xC9", 0},
    {ENTRY(st_isalnum), "abc123XYZ", 1},
    {ENTRY(st_isalnum), "abc-1", 0},
    {ENTRY(st_isalnum), "a b", 0},
    {ENTRY(st_isalnum), "\xC9", 0},
    {ENTRY(st_isdigit), "0123456789", 1},
    {ENTRY(st_isdigit), "12a", 0},
    {ENTRY(st_isdigit), "-1", 0},
    {ENTRY(st_isdigit), " 1", 0},
    {ENTRY(st_isdigit), "/:", 0},
    {ENTRY(st_isdigit), "\xB2", 0},
    {ENTRY(st_isnumber), "-12", 1},
    {ENTRY(st_isnumber), "1-2-", 1},
    {ENTRY(st_isnumber), "--", 1},
    {ENTRY(st_isnumber), "-", 1},
    {ENTRY(st_isnumber), "+1", 0},
    {ENTRY(st_isnumber), "1.5", 0},
    {ENTRY(st_isnumber), "1 2", 0},
    {ENTRY(st_iscntrl), "abc", 1},
    {ENTRY(st_iscntrl), " ~", 1},
    {ENTRY(st_iscntrl), "a\tb", 0},
    {ENTRY(st_iscntrl), "a\n", 0},
    {ENTRY(st_iscntrl), "\x1F", 0},
    {ENTRY(st_iscntrl), "\x7F", 0},
    {ENTRY(st_iscntrl), "\t\t\t", 0},
    {ENTRY(st_iscntrl), "\x80\x85\x9F\xFF", 1},
    {ENTRY(st_isprint), "abc", 1},
    {ENTRY(st_isprint), " ", 1},
    {ENTRY(st_isprint), "~", 1},
    {ENTRY(st_isprint), "a\tb", 0},
    {ENTRY(st_isprint), "\x7F", 0},
    {ENTRY(st_isprint), "\x80", 0},
    {ENTRY(st_isprint), "\xE9", 0},
    {ENTRY(st_isprint), "\xFF", 0},
    {ENTRY(st_isdstring), "FILE_01", 1},
    {ENTRY(st_isdstring), "file", 0},
    {ENTRY(st_isdstring), "A.B", 0},
    {ENTRY(st_isdstring), "A B", 0},
    {ENTRY(st_isastring), "MY FILE.TXT;1", 1},
    {ENTRY(st_isastring), " !\"%&'()*+,-./:;<=>?AZ09_", 1},
    {ENTRY(st_isastring), "a", 0},
    {ENTRY(st_isastring), "#", 0},
    {ENTRY(st_isastring), "$", 0},
    {ENTRY(st_isastring), "@", 0},
    {ENTRY(st_isastring), "FILE\xE9", 0},
};

TEST(NarrowClassification, FixedClassesInEveryLocale)
{
    // There is one expected value per row and no locale column, so a result that changed with the
    // locale would fail here.
    for_each_test_locale([] {
        for (const NarrowCase& c : kNarrowCases) {
            GuardedString<char> s(c.text);
            EXPECT_EQ(c.test(s.get()), c.expected) << c.name << "(\"" << c.text << "\")";
        }
    });
}

// An empty string has no unit that could break the rule, so even st_isdigit returns 1. A caller
// that needs at least one digit has to check the length itself.
TEST(Classification, EmptyStringPassesEveryStringTest)
{
    GuardedString<char> narrow("");
    GuardedString<wchar_t> wide(L"");
    // The braced list compiles only while its functions have one common type; a test with another
    // signature, such as st_isspace, needs its own loop.
    for (auto test : {st_isalpha, st_isalnum, st_isdigit, st_isnumber, st_iscntrl, st_isprint,
                      st_isdstring, st_isastring})
        EXPECT_EQ(test(narrow.get()), 1);
    for (auto test : {st_wisalpha, st_wisalnum, st_wisdigit, st_wisnumber, st_wiscntrl,
                      st_wisdstring, st_wisastring})
        EXPECT_EQ(test(wide.get()), 1);
    // Bound 0 ends the scan before any read; bounds 1 and 100 end it at the terminator in index 0.
    for (unsigned int n : {0u, 1u, 100u}) {
        EXPECT_EQ(st_isspace(narrow.get(), n), 1);
        EXPECT_EQ(st_wisspace(wide.get(), n), 1);
    }
}

// --- wide string tests: locale classes above 127 ---------------------------

struct WideCase {
    const char* name;
    unsigned short (*test)(const wchar_t*);
    // Held as a string object, not a literal pointer, so that rows can be built from units no
    // literal can spell, such as kMinusOne.
    std::wstring text;
    unsigned short in_posix;
    unsigned short in_utf8;
};

// No character has this value, so it belongs to no class: st_wisalpha gives 0 for it, and
// st_wiscntrl, which looks for controls, gives 1.
const wchar_t kMinusOne = static_cast<wchar_t>(-1);
// Cut to eight bits this would be 0x30 and pass as a digit, so the expected 0 shows that the whole
// unit is compared.
const wchar_t kNegativeDigit = static_cast<wchar_t>(0xFFFFFF30); // low byte '0'
const wchar_t kNegativeQuestion = static_cast<wchar_t>(0xFFFFFF3F); // low byte '?'

const WideCase kWideCases[] = {
    {ENTRY(st_wisalpha), L"abcXYZ", 1, 1},
    {ENTRY(st_wisalpha), L"abc1", 0, 0},
    {ENTRY(st_wisalpha), L"\u3042\u3044\u3046", 0, 1},
    {ENTRY(st_wisalpha), L"caf\u00E9", 0, 1},
    {ENTRY(st_wisalpha), std::wstring(1, kMinusOne), 0, 0},
    {ENTRY(st_wisalnum), L"abc123", 1, 1},
    {ENTRY(st_wisalnum), L"\uFF10\u00E9", 0, 1},
    {ENTRY(st_wisalnum), L"a-b", 0, 0},
    {ENTRY(st_wisdigit), L"0123456789", 1, 1},
    {ENTRY(st_wisdigit), L"\uFF10", 0, 0},
    {ENTRY(st_wisdigit), L"\u0660", 0, 0},
    {ENTRY(st_wisdigit), L"\u0130", 0, 0}, // low byte '0'
    {ENTRY(st_wisdigit), std::wstring(1, kNegativeDigit), 0, 0},
    {ENTRY(st_wisnumber), L"-12-", 1, 1},
    {ENTRY(st_wisnumber), L"\u22121", 0, 0},
    {ENTRY(st_wisnumber), L"\u012D", 0, 0}, // low byte '-'
    {ENTRY(st_wisnumber), L"+1", 0, 0},
    {ENTRY(st_wiscntrl), L"abc", 1, 1},
    {ENTRY(st_wiscntrl), L"a\tb", 0, 0},
    {ENTRY(st_wiscntrl), L"\x7F", 0, 0},
    {ENTRY(st_wiscntrl), L"\u0085", 1, 0},
    {ENTRY(st_wiscntrl), L"\u65E5\u672C\u8A9E", 1, 1},
    {ENTRY(st_wiscntrl), std::wstring(1, kMinusOne), 1, 1},
    {ENTRY(st_wisdstring), L"FILE_01", 1, 1},
    {ENTRY(st_wisdstring), L"file", 0, 0},
    {ENTRY(st_wisdstring), L"A.B", 0, 0},
    {ENTRY(st_wisdstring), L"CAF\u00C9", 0, 1},
    {ENTRY(st_wisdstring), L"caf\u00E9", 0, 0},
    {ENTRY(st_wisastring), L"MY FILE.TXT;1", 1, 1},
    {ENTRY(st_wisastring), L"#", 0, 0},
    {ENTRY(st_wisastring), L"\u033F", 0, 0},
    {ENTRY(st_wisastring), L"\u013F", 0, 1}, // low byte '?', upper case in UTF-8
    {ENTRY(st_wisastring), std::wstring(1, kNegativeQuestion), 0, 0},
};

// The flag only picks the column of expected values. It does not switch the locale, so the caller
// must have the matching one active already.
void check_wide_cases(bool utf8)
{
    for (const WideCase& c : kWideCases) {
        GuardedString<wchar_t> s(c.text);
        // The message prints only the first unit, as a hex number, because wide text may not be
        // printable; this relies on no row being empty.
        EXPECT_EQ(c.test(s.get()), utf8 ? c.in_utf8 : c.in_posix)
            << c.name << " on unit " << std::hex << static_cast<unsigned>(c.text[0]);
    }
}

TEST(WideClassification, AsciiFixedAndLocaleAbove127)
{
    {
        // The inner block ends this locale's scope before the UTF-8 one opens, so the two are not
        // nested.
        const ScopedLocale posix("C");
        // Fatal on purpose: with the locale not in effect, the rows would be held against the
        // wrong column and fail for a misleading reason.
        ASSERT_TRUE(posix.active());
        check_wide_cases(false);
    }
    const ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.active());
    check_wide_cases(true);
}

// --- bounded white-space tests ------------------------------------------

struct SpaceCase {
    const char* text;
    // An upper limit, not a length: it may exceed the text, in which case the terminator ends the
    // scan.
    unsigned int n;
    unsigned short expected;
};

TEST(SpaceTest, StopsAtTheBoundOrTheTerminator)
{
    // With " x" a bound of 1 leaves the 'x' at index 1 out and gives 1, while a bound of 2 takes
    // it in and gives 0. "\x08" lies just below the white-space run 0x09 to 0x0D, and "\x1C" is a
    // control that is not white space.
    const SpaceCase cases[] = {
        {" \t\r\n", 4, 1}, {"\v\f", 2, 1},   {" x", 1, 1},    {" x", 2, 0},     {"  ", 100, 1},
        {"x", 0, 1},       {"x ", 1, 0},     {"", 5, 1},      {"\x1C", 1, 0},   {"\x08", 1, 0},
    };
    for_each_test_locale([&] {
        for (const SpaceCase& c : cases) {
            GuardedString<char> narrow(c.text);
            // Widens char by char, which is right only for ASCII rows; a byte from 0x80 could be
            // sign-extended where char is signed. Such bytes are therefore checked apart, below
            // the loop.
            GuardedString<wchar_t> wide(std::wstring(c.text, c.text + std::strlen(c.text)));
            EXPECT_EQ(st_isspace(narrow.get(), c.n), c.expected) << '"' << c.text << "\" bound " << c.n;
            EXPECT_EQ(st_wisspace(wide.get(), c.n), c.expected) << '"' << c.text << "\" bound " << c.n;
        }
        // 0xA0 and 0x85 are space-like in some single-byte character sets, but the narrow test
        // refuses them in every locale.
        EXPECT_EQ(st_isspace("\xA0", 1), 0);
        EXPECT_EQ(st_isspace("\x85", 1), 0);
    });
}

TEST(SpaceTest, WideUnitsAbove127AskTheLocale)
{
    {
        const ScopedLocale posix("C");
        ASSERT_TRUE(posix.active());
        // The plain space passes, so the 0 comes from U+3000, which the "C" locale does not class
        // as white space.
        EXPECT_EQ(st_wisspace(L" \u3000", 2), 0);
    }
    const ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.active());
    EXPECT_EQ(st_wisspace(L" \u3000", 2), 1);
    // The 'x' at index 1 lies outside a bound of 1; the next check widens the bound to 2 and the
    // result turns to 0.
    EXPECT_EQ(st_wisspace(L"\u3000x", 1), 1);
    EXPECT_EQ(st_wisspace(L"\u3000x", 2), 0);
}

// Unterminated spaces end right before an unreadable page, so a read at
// index n would crash; a bound of 0 may be given an unreadable pointer.
TEST(SpaceTest, ReadsNothingAtOrBeyondTheBound)
{
    // Three units and no room for a terminator, so the bound alone has to stop the scan.
    Guarded<char> narrow(3);
    Guarded<wchar_t> wide(3);
    narrow.fill(' ');
    wide.fill(L'\t');
    EXPECT_EQ(st_isspace(narrow.data(), 3), 1);
    EXPECT_EQ(st_wisspace(wide.data(), 3), 1);

    Guarded<char> narrow_unreadable(0);
    Guarded<wchar_t> wide_unreadable(0);
    EXPECT_EQ(st_isspace(narrow_unreadable.data(), 0), 1);
    EXPECT_EQ(st_wisspace(wide_unreadable.data(), 0), 1);
    // With a bound of 0 the pointer is not looked at, so NULL passes here, although it fails with
    // a bound of 1.
    EXPECT_EQ(st_isspace(nullptr, 0), 1);
    EXPECT_EQ(st_wisspace(nullptr, 0), 1);
}

// Outside the contract: a missing string passes no test that would read it.
TEST(Classification, NullStringFails)
{
    // NULL is not treated as the empty string, which passes these tests. Even st_iscntrl, where 1
    // means that nothing bad was found, gives 0.
    EXPECT_EQ(st_isalpha(nullptr), 0);
    EXPECT_EQ(st_iscntrl(nullptr), 0);
    EXPECT_EQ(st_isastring(nullptr), 0);
    EXPECT_EQ(st_wisalpha(nullptr), 0);
    EXPECT_EQ(st_wisdstring(nullptr), 0);
    EXPECT_EQ(st_isspace(nullptr, 1), 0);
    EXPECT_EQ(st_wisspace(nullptr, 1), 0);
}

// --- ISO 9660 single characters --------------------------------------------

const char kDCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
// Starts with a space, and leaves out '#', '$' and '@'. The a-characters are these together with
// the d-characters, so the two lists must not be used as alternatives.
const char kAPunctuation[] = " !\"%&'()*+,-./:;<=>?";

bool listed(const char* set, int c)
{
    // strchr also finds the terminator, so without the first condition code 0 would count as a
    // member of both sets.
    return c != 0 && std::strchr(set, c) != nullptr;
}

TEST(Iso9660Characters, AsciiSetsAreExactAndAgreeNarrowAndWide)
{
    for_each_test_locale([] {
        for (int c = 0; c < 128; ++c) {
            const unsigned short d = listed(kDCharacters, c) ? 1 : 0;
            // The conditional binds more loosely than ||, so this reads (d || listed) ? 1 : 0. For
            // 'A' both values are 1, for '?' d is 0 and a is 1, for 'a' both are 0.
            const unsigned short a = d || listed(kAPunctuation, c) ? 1 : 0;
            EXPECT_EQ(st_isdchar(c), d) << "code " << c;
            EXPECT_EQ(st_wisdchar(static_cast<wchar_t>(c)), d) << "code " << c;
            EXPECT_EQ(st_isachar(c), a) << "code " << c;
            EXPECT_EQ(st_wisachar(static_cast<wchar_t>(c)), a) << "code " << c;
        }
    });
}

TEST(Iso9660Characters, NarrowTestsUseOnlyTheLowByte)
{
    EXPECT_EQ(st_isdchar(0x100 + 'A'), 1);
    // -256 + 65 is -191, whose low byte is again 0x41, so a negative argument is handled like a
    // positive one.
    EXPECT_EQ(st_isdchar(-256 + 'A'), 1);
    EXPECT_EQ(st_isachar(0x100 + '?'), 1);
    // The low byte is 0, which is in neither set.
    EXPECT_EQ(st_isachar(0x100), 0);
    EXPECT_EQ(st_isdchar(0x100 + 'a'), 0);
}

TEST(Iso9660Characters, WideTestsCompareTheWholeUnit)
{
    // The locale is fixed to "C" because some of these units are capitals in UTF-8: 0x100 + '?' is
    // U+013F, which would pass there as an upper-case letter and hide what is tested.
    const ScopedLocale posix("C");
    ASSERT_TRUE(posix.active());
    EXPECT_EQ(st_wisachar(static_cast<wchar_t>(0x100 + '?')), 0);
    EXPECT_EQ(st_wisachar(static_cast<wchar_t>(0x300 + '"')), 0);
    EXPECT_EQ(st_wisdchar(static_cast<wchar_t>(0x100 + '0')), 0);
    EXPECT_EQ(st_wisdchar(static_cast<wchar_t>(0x100 + '_')), 0);
    EXPECT_EQ(st_wisdchar(kNegativeDigit), 0);
    EXPECT_EQ(st_wisachar(kNegativeQuestion), 0);
    EXPECT_EQ(st_wisdchar(L'\u00C9'), 0);
}

TEST(Iso9660Characters, WideUpperCaseBeyondAsciiFollowsTheLocale)
{
    const ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.active());
    // Beyond ASCII, the wide tests accept what the locale calls upper case; the lower-case U+00E9
    // and the caseless U+3042 are refused below.
    EXPECT_EQ(st_wisdchar(L'\u00C9'), 1);
    EXPECT_EQ(st_wisachar(L'\u0391'), 1);
    EXPECT_EQ(st_wisdchar(L'\u00E9'), 0);
    EXPECT_EQ(st_wisdchar(L'\uFF10'), 0); // a digit, but not one of '0'..'9'
    EXPECT_EQ(st_wisdchar(L'\u3042'), 0);
    // The narrow test asks the narrow locale, and in UTF-8 no single byte
    // from 0x80 is an upper-case letter.
    EXPECT_EQ(st_isdchar(0xC9), 0);
    EXPECT_EQ(st_isdstring("CAF\xC3\x89"), 0);
}

// A single-byte locale whose narrow upper-case test accepts 0xC9: the ISO
// 9660 tests take it as a letter while the letter tests still refuse it.
class Latin1Classification : public ::testing::Test {
protected:
    // A machine without a Latin-1 locale skips the test instead of failing it. Both the skip and a
    // failed ASSERT in here keep the test body from running, so the body may rely on the locale.
    void SetUp() override
    {
        if (!Latin1Locale::get().available())
            GTEST_SKIP() << "no Latin-1 locale: " << Latin1Locale::get().why_unavailable();
        const auto latin1_locale = Latin1Locale::get().locale();
        locale_ = std::make_unique<ScopedLocale>(latin1_locale.name, latin1_locale.locpath);
        ASSERT_TRUE(locale_->active());
    }
    // Also runs after a skip, when the pointer is still empty; reset() then does nothing.
    void TearDown() override { locale_.reset(); }

private:
    // A pointer, because the locale can be entered only after SetUp has found it available, which
    // is later than the fixture's construction.
    std::unique_ptr<ScopedLocale> locale_;
};

TEST_F(Latin1Classification, HighBytesAreUpperCaseOnlyForIso9660Tests)
{
    EXPECT_EQ(st_isdchar(0xC9), 1);
    // As a signed char the byte is -55; its low byte is still 0xC9, so a sign-extended argument
    // gives the same answer.
    EXPECT_EQ(st_isdchar(static_cast<signed char>('\xC9')), 1);
    EXPECT_EQ(st_isachar(0xC9), 1);
    EXPECT_EQ(st_isdchar(0xE9), 0);
    EXPECT_EQ(st_isachar(0xE9), 0);
    EXPECT_EQ(st_isdstring("FIL\xC9_1"), 1);
    EXPECT_EQ(st_isastring("\xC9T\xC9 1"), 1);
    EXPECT_EQ(st_isdstring("fil\xE9"), 0);

    // The letter tests keep to ASCII even in a locale that calls this byte a capital, in contrast
    // to st_isdchar above.
    EXPECT_EQ(st_isalpha("\xC9"), 0);
    EXPECT_EQ(st_isalnum("\xC9"), 0);
    EXPECT_EQ(st_iscntrl("\x85"), 1);
}

} // namespace
