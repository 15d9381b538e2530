// Field layout (cut or fill to a size, centring, blanks) and picking pieces
// out of text (tail, n-th field, longest word).  Every buffer's last
// allowed unit lies right before a guard page.
#include "tnlangJP.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "support/guarded.hpp"
#include "support/unit_types.hpp"

namespace {

using namespace std::literals;
using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::text;
using tnlang::testing::UnitName;
using tnlang::testing::UnitTypes;

template <class Unit> std::basic_string<Unit> whole(const Guarded<Unit>& buffer)
{
    return std::basic_string<Unit>(buffer.data(), buffer.size());
}

char* adapt_of(char* buf, unsigned int size) { return st_adapt_length(buf, size); }
wchar_t* adapt_of(wchar_t* buf, unsigned int size) { return st_wadapt_length(buf, size); }
char* center_of(char* dst, const char* src, unsigned int size) { return st_center_string(dst, src, size); }
wchar_t* center_of(wchar_t* dst, const wchar_t* src, unsigned int size)
{
    return st_wcenter_string(dst, src, size);
}
char* spaces_of(char* buf, unsigned int size) { return st_space_string(buf, size); }
wchar_t* spaces_of(wchar_t* buf, unsigned int size) { return st_wspace_string(buf, size); }
char* last_part_of(char* dst, const char* src, unsigned int n) { return st_copy_last_part(dst, src, n); }
wchar_t* last_part_of(wchar_t* dst, const wchar_t* src, unsigned int n)
{
    return st_wcopy_last_part(dst, src, n);
}
char* longest_of(const char* s, unsigned int* n) { return st_get_longest_word(s, n); }
wchar_t* longest_of(const wchar_t* s, unsigned int* n) { return st_wget_longest_word(s, n); }

template <class Unit> class Layout : public ::testing::Test {};
TYPED_TEST_SUITE(Layout, UnitTypes, UnitName);

// The buffer is exactly size units.  It holds the start of the old text and
// a canary behind the old terminator; a text that does not fit has no NUL
// inside the buffer at all, so the length scan must stop at the bound.
TYPED_TEST(Layout, AdaptLengthCutsOrFillsToExactlySizeMinusOne)
{
    using Unit = TypeParam;
    const std::pair<const char*, unsigned int> cases[] = {
        {"abcdef", 4}, {"abcd", 4}, {"abc", 4}, {"ab", 6}, {"", 3}, {"abc", 1}, {"", 1},
    };
    for (const auto& [input, size] : cases) {
        const std::basic_string<Unit> old = text<Unit>(input);
        Guarded<Unit> buf(size);
        buf.fill(Unit('#'));
        std::copy_n(old.c_str(), std::min<std::size_t>(old.size() + 1, size), buf.data());

        std::basic_string<Unit> expected = old.substr(0, size - 1);
        expected.resize(size - 1, Unit(' '));
        expected.push_back(Unit(0));
        EXPECT_EQ(adapt_of(buf.data(), size), buf.data());
        EXPECT_EQ(whole(buf), expected) << input << " size " << size;
    }
}

// A zero-unit buffer lies on the guard page itself: any access crashes.
TYPED_TEST(Layout, SizeZeroTouchesNothing)
{
    using Unit = TypeParam;
    Guarded<Unit> none(0);
    GuardedString<Unit> src(text<Unit>("abc"));
    EXPECT_EQ(adapt_of(none.data(), 0), none.data());
    EXPECT_EQ(center_of(none.data(), src.get(), 0), none.data());
    EXPECT_EQ(spaces_of(none.data(), 0), none.data());
}

struct CenterCase {
    const char* src;
    unsigned int size;
    const char* expected; // the size - 1 visible units
};

TYPED_TEST(Layout, CenterPutsTheMarginFromTheEvenLengthAndWholeSize)
{
    using Unit = TypeParam;
    const CenterCase cases[] = {
        {"abc", 11, "   abc    "}, {"abcd", 11, "   abcd   "}, {"abcde", 11, "  abcde   "},
        {"abc", 10, "   abc   "},  {"abcd", 10, "   abcd  "},  {"abcdef", 4, "abc"},
        {"", 7, "      "},         {"abc", 1, ""},             {"a", 2, "a"},
        {"a", 3, "a "},            {"abcde", 6, "abcde"},      {"abcdef", 7, "abcdef"},
        {"abcdefg", 7, "abcdef"},
    };
    for (const auto& c : cases) {
        GuardedString<Unit> src(text<Unit>(c.src));
        Guarded<Unit> dst(c.size);
        dst.fill(Unit('#'));
        EXPECT_EQ(center_of(dst.data(), src.get(), c.size), dst.data());
        EXPECT_EQ(whole(dst), text<Unit>(c.expected) + Unit(0)) << c.src << " size " << c.size;
    }
}

struct LongCenterCase {
    std::size_t length; // units of text
    unsigned int size;
    std::size_t margin; // spaces before the text, worked out by hand
};

// Fields of 128 units and more are written in another order than shorter
// ones; both sides of that length, and texts that fill or overflow them.
TYPED_TEST(Layout, CenterLongFieldsAtEveryMargin)
{
    using Unit = TypeParam;
    const LongCenterCase cases[] = {
        {10, 128, 59}, {10, 129, 59}, {11, 129, 58}, {0, 130, 65}, {127, 129, 0},
        {128, 129, 0}, {129, 129, 0}, {300, 200, 0}, {1, 400, 199}, {398, 400, 1},
    };
    for (const auto& c : cases) {
        std::basic_string<Unit> text_units;
        for (std::size_t i = 0; i < c.length; ++i)
            text_units.push_back(Unit('a' + i % 26));
        GuardedString<Unit> src(text_units);
        Guarded<Unit> dst(c.size);
        dst.fill(Unit('#'));
        std::basic_string<Unit> expected(c.margin, Unit(' '));
        expected += text_units.substr(0, c.size - 1 - c.margin);
        expected.resize(c.size - 1, Unit(' '));
        expected.push_back(Unit(0));
        EXPECT_EQ(center_of(dst.data(), src.get(), c.size), dst.data());
        EXPECT_EQ(whole(dst), expected) << c.length << " units, size " << c.size;
    }
}

// Only the first size units of src decide the field: a src with no NUL
// among them is cut, and nothing of it beyond them is read.
TYPED_TEST(Layout, CenterReadsNoFurtherThanTheSize)
{
    using Unit = TypeParam;
    for (unsigned int size : {1u, 2u, 5u, 8u, 128u, 129u, 200u}) {
        Guarded<Unit> src(size);
        src.fill(Unit('a'));
        Guarded<Unit> dst(size);
        EXPECT_EQ(center_of(dst.data(), src.data(), size), dst.data());
        EXPECT_EQ(whole(dst), std::basic_string<Unit>(size - 1, Unit('a')) + Unit(0)) << "size " << size;
    }
}

TYPED_TEST(Layout, SpaceStringBlanksAllButTheTerminator)
{
    using Unit = TypeParam;
    for (unsigned int size : {1u, 2u, 5u}) {
        Guarded<Unit> buf(size);
        buf.fill(Unit('#'));
        EXPECT_EQ(spaces_of(buf.data(), size), buf.data());
        EXPECT_EQ(whole(buf), std::basic_string<Unit>(size - 1, Unit(0x20)) + Unit(0)) << size;
    }
}

// dst has room for exactly the tail and its NUL.
TYPED_TEST(Layout, CopyLastPartKeepsTheTail)
{
    using Unit = TypeParam;
    const std::pair<unsigned int, const char*> cases[] = {
        {3, "def"}, {6, "abcdef"}, {10, "abcdef"}, {0, ""}, {UINT_MAX, "abcdef"},
    };
    GuardedString<Unit> src(text<Unit>("abcdef"));
    for (const auto& [n, expected] : cases) {
        Guarded<Unit> dst(std::char_traits<char>::length(expected) + 1);
        EXPECT_EQ(last_part_of(dst.data(), src.get(), n), dst.data());
        EXPECT_EQ(whole(dst), text<Unit>(expected) + Unit(0)) << "n " << n;
    }
    GuardedString<Unit> empty(text<Unit>(""));
    Guarded<Unit> dst(1);
    last_part_of(dst.data(), empty.get(), 3);
    EXPECT_EQ(dst[0], Unit(0));
}

TYPED_TEST(Layout, CopyLastPartMayWorkInPlace)
{
    using Unit = TypeParam;
    GuardedString<Unit> s(text<Unit>("abcdef"));
    EXPECT_EQ(last_part_of(s.get(), s.get(), 2), s.get());
    EXPECT_EQ(std::basic_string<Unit>(s.get()), text<Unit>("ef"));
}

struct SplitCase {
    const char* src;
    int n;
    const char* expected;
};

// dst has room for exactly the field and its NUL.
TEST(Split, SelectsTheNthFieldSeparatedByTabSpaceOrComma)
{
    const SplitCase cases[] = {
        {"a,b c\td", 1, "a"},    {"a,b c\td", 2, "b"},     {"a,b c\td", 3, "c"},
        {"a,b c\td", 4, "d"},    {"a,b c\td", 5, ""},      {"a,b c\td", 0, "a"},
        {"a,b c\td", -1, "a"},   {"a,b c\td", INT_MIN, "a"}, {"a,b c\td", INT_MAX, ""},
        {"a, b", 2, ""},         {"a, b", 3, "b"},         {",a", 1, ""},
        {",a", 2, "a"},          {"a\nb", 1, "a\nb"},      {"a;b", 1, "a;b"},
        {"", 1, ""},             {"", 3, ""},              {",,", 3, ""},
        {"ab,", 2, ""},          {"first,second", 2, "second"},
    };
    for (const auto& c : cases) {
        GuardedString<char> src(c.src);
        Guarded<char> dst(std::strlen(c.expected) + 1);
        dst.fill('#');
        EXPECT_EQ(st_nsplit(dst.data(), src.get(), c.n), dst.data());
        EXPECT_EQ(whole(dst), std::string(c.expected) + '\0') << c.src << " n " << c.n;
    }
}

TEST(Split, MayWorkInPlace)
{
    GuardedString<char> s("one two three");
    EXPECT_EQ(st_nsplit(s.get(), s.get(), 3), s.get());
    EXPECT_STREQ(s.get(), "three");
}

struct WordCase {
    std::string_view s;
    unsigned int count;
    std::size_t offset;
    unsigned int length;
};

// Exactly count units are readable, so a scan that goes one further
// crashes; a NUL among them is an ordinary unit.
TYPED_TEST(Layout, LongestWordIsTheLeftmostOfTheLongest)
{
    using Unit = TypeParam;
    const WordCase cases[] = {
        {"ab cde fgh", 10, 3, 3}, {"ab cde fgh", 4, 0, 2}, {"ab cde fgh", 0, 0, 0},
        {"   ", 3, 0, 0},         {"abc", 3, 0, 3},        {" ab", 3, 1, 2},
        {"a  bb", 5, 3, 2},       {"ab\0cd e"sv, 7, 0, 5}, {"a\tb c", 5, 0, 3},
    };
    for (const auto& c : cases) {
        const std::basic_string<Unit> units = text<Unit>(c.s.substr(0, c.count));
        Guarded<Unit> s(c.count);
        std::copy(units.begin(), units.end(), s.data());
        unsigned int n = c.count;
        EXPECT_EQ(longest_of(s.data(), &n), s.data() + c.offset) << c.s << " count " << c.count;
        EXPECT_EQ(n, c.length) << c.s << " count " << c.count;
    }
}

} // namespace
