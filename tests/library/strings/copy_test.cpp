// Copies, appends, lengths and duplicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "support/guarded.hpp"
#include "support/unit_types.hpp"
#include "tnlangJP.h"

using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::text;
using tnlang::testing::UnitName;
using tnlang::testing::UnitTypes;

namespace {

struct BoundedCopyCase {
    const char* src;
    // Size of the destination in units with the terminator included, so at most size - 1 units of
    // text fit.
    unsigned int size;
    const char* expected;
};

TEST(BoundedCopy, NarrowCutsToSizeAndTerminates)
{
    // "abc" needs size 4 to survive whole; size 3 keeps "ab" and size 1 leaves room for the
    // terminator only.
    const BoundedCopyCase cases[] = {
        {"abc", 4, "abc"}, {"abc", 3, "ab"}, {"abc", 1, ""}, {"", 5, ""}, {"abc", 100, "abc"},
    };
    for (const auto& c : cases) {
        // The last unit the copy may write lies right before the guard page.
        Guarded<char> dst(c.size);
        // The filler holds no NUL, so a copy that forgot its terminator would make the string
        // check below run into the guard page.
        dst.fill('#');
        EXPECT_EQ(st_strcpy(dst.data(), c.src, c.size), dst.data());
        EXPECT_STREQ(dst.data(), c.expected) << c.src << " size " << c.size;
    }
}

TEST(BoundedCopy, NarrowWritesNothingForZeroSizeOrNullSource)
{
    char dst[] = "old";
    // Size 0 leaves no room even for a terminator, so the old text has to stay as it was.
    EXPECT_EQ(st_strcpy(dst, "abc", 0), dst);
    EXPECT_STREQ(dst, "old");
    // A null source also leaves the old text in place; the wide copy empties the destination in
    // the same case.
    EXPECT_EQ(st_strcpy(dst, nullptr, 4), dst);
    EXPECT_STREQ(dst, "old");
    EXPECT_EQ(st_strcpy(nullptr, "abc", 4), nullptr);
}

TEST(BoundedCopy, NarrowReadsNoFurtherThanTheTerminator)
{
    GuardedString<char> src("abcdef");
    char dst[16];
    // The size, 16, is larger than the source, so reading has to end at the terminator; a copy
    // that always read size units would hit the guard page.
    st_strcpy(dst, src.get(), sizeof dst);
    EXPECT_STREQ(dst, "abcdef");
}

TEST(BoundedCopy, WideEmptiesDestinationFirst)
{
    wchar_t dst[8];
    // A null source and an empty one must look the same afterwards: an empty destination, and not
    // the old text.
    for (const wchar_t* src : {static_cast<const wchar_t*>(nullptr), L""}) {
        wcscpy(dst, L"old");
        EXPECT_EQ(st_wstrcpy(dst, src, 8), dst);
        EXPECT_EQ(dst[0], L'\0');
    }
    wcscpy(dst, L"old");
    // Even with size 0 the wide copy writes one terminator, so dst must have room for one unit
    // whatever size says.
    st_wstrcpy(dst, L"abc", 0);
    EXPECT_EQ(dst[0], L'\0');
    EXPECT_EQ(st_wstrcpy(nullptr, L"abc", 8), nullptr);
}

TEST(BoundedCopy, WideCutsToSize)
{
    // Sizes run from room for the terminator alone to one unit more than "abc" needs; substr
    // clamps, so sizes 4 and 5 both expect the whole text.
    for (unsigned int size = 1; size <= 5; ++size) {
        Guarded<wchar_t> dst(size);
        st_wstrcpy(dst.data(), L"abc", size);
        EXPECT_EQ(std::wstring(dst.data()), std::wstring(L"abc").substr(0, size - 1)) << size;
    }
}

TEST(CountedCopy, FollowsStrncpy)
{
    char dst[8];
    std::memset(dst, '#', sizeof dst);
    st_strncpy(dst, "abc", 5);
    // Five units are written, "abc" and two NULs of padding, and the '#' at index 5 is left alone.
    // The length is given explicitly because the expected text contains NULs.
    EXPECT_EQ(std::string(dst, 6), std::string("abc\0\0#", 6));

    std::memset(dst, '#', sizeof dst);
    st_strncpy(dst, "abcdef", 3);
    // A source as long as the count or longer is cut without a terminator, so the result is not a
    // C string unless the caller adds one.
    EXPECT_EQ(std::string(dst, 4), "abc#");

    std::memset(dst, '#', sizeof dst);
    EXPECT_EQ(st_strncpy(dst, "abc", 0), dst);
    // A null source writes nothing, neither padding nor terminator, and dst is still returned.
    EXPECT_EQ(st_strncpy(dst, nullptr, 3), dst);
    EXPECT_EQ(dst[0], '#');

    wchar_t wide[4] = {L'#', L'#', L'#', L'#'};
    st_wstrncpy(wide, L"ab", 3);
    EXPECT_EQ(std::wstring(wide, 4), std::wstring(L"ab\0#", 4));
    EXPECT_EQ(st_wstrncpy(wide, nullptr, 3), wide);
}

struct FieldCase {
    const char* src;
    // Number of units written, whatever the source length; there is no place for a terminator in
    // it.
    unsigned int width;
    const char* field; // exactly width bytes expected
};

TEST(FixedWidthCopy, FillsOrCutsExactlyTheField)
{
    // A short source is filled up with the pad unit, a long one is cut, and width 0 writes nothing
    // at all. No row expects a terminator.
    const FieldCase cases[] = {
        {"AB", 5, "AB   "}, {"ABCDE", 5, "ABCDE"}, {"ABCDEFG", 5, "ABCDE"}, {"", 3, "   "}, {"AB", 0, ""},
    };
    for (const auto& c : cases) {
        // One canary unit after the field must survive.
        char narrow[16];
        std::memset(narrow, '#', sizeof narrow);
        st_strcpy_padd(narrow, c.src, c.width, ' ');
        // Reads one unit more than the field, so a terminator written after it would replace the
        // '#' and show up here.
        EXPECT_EQ(std::string(narrow, c.width + 1), std::string(c.field) + "#") << c.src;

        const std::wstring wsrc(c.src, c.src + std::strlen(c.src));
        const std::wstring wfield = std::wstring(c.field, c.field + c.width) + L"#";
        // Two names for the fixed-width copy, held to the same results.
        for (auto copy : {st_wstrcpy_padd, st_wstrcpypad}) {
            wchar_t wide[16];
            std::wmemset(wide, L'#', 16);
            copy(wide, wsrc.c_str(), c.width, L' ');
            EXPECT_EQ(std::wstring(wide, c.width + 1), wfield) << c.src;
        }
    }
}

TEST(FixedWidthCopy, WideFillIsAWholeUnit)
{
    Guarded<wchar_t> field(4);
    st_wstrcpy_padd(field.data(), L"a", 4, 0x3042);
    EXPECT_EQ(std::wstring(field.data(), 4), L"a\u3042\u3042\u3042");
    // This fill needs more than 16 bits, so it would be damaged if the function passed it through
    // a narrower type on the way.
    st_wstrcpypad(field.data(), L"b", 4, 0x1F600);
    EXPECT_EQ(std::wstring(field.data(), 4), L"b\U0001F600\U0001F600\U0001F600");
}

struct AppendCase {
    const char* dst;
    const char* src;
    // Size of the whole destination buffer, terminator included, and not the number of units to
    // append.
    unsigned int size;
    const char* expected;
};

TEST(BoundedAppend, NeverExceedsSize)
{
    // "abc" with size 6 has room for two more units, so "defgh" is cut to "de". "abcdef" already
    // has as many units as the size allows and must stay unchanged rather than be shortened.
    const AppendCase cases[] = {
        {"abc", "de", 6, "abcde"}, {"abc", "defgh", 6, "abcde"}, {"abcdef", "x", 6, "abcdef"},
        {"", "xy", 2, "x"}, {"abc", "", 6, "abc"},
    };
    for (const auto& c : cases) {
        char narrow[16];
        std::memset(narrow, '#', sizeof narrow);
        std::strcpy(narrow, c.dst);
        st_strcat_max(narrow, c.src, c.size);
        EXPECT_STREQ(narrow, c.expected) << c.dst << " + " << c.src;
        // For "abcdef" with size 6, index 6 holds the string's own terminator and not a '#', so
        // the canary is checked only when dst is shorter than size.
        if (std::strlen(c.dst) < c.size) {
            EXPECT_EQ(narrow[c.size], '#');
        }

        wchar_t wide[16];
        std::wmemset(wide, L'#', 16);
        const std::wstring wdst(c.dst, c.dst + std::strlen(c.dst));
        const std::wstring wsrc(c.src, c.src + std::strlen(c.src));
        std::wcscpy(wide, wdst.c_str());
        st_wstrcat_max(wide, wsrc.c_str(), c.size);
        EXPECT_EQ(std::wstring(wide), std::wstring(c.expected, c.expected + std::strlen(c.expected)));
        if (std::strlen(c.dst) < c.size) {
            EXPECT_EQ(wide[c.size], L'#');
        }
    }
}

// The overloads let the typed tests below reach the narrow or the wide function through one name.
char* append_within(char* dst, const char* src, unsigned int size)
{
    return st_strcat_max(dst, src, size);
}

wchar_t* append_within(wchar_t* dst, const wchar_t* src, unsigned int size)
{
    return st_wstrcat_max(dst, src, size);
}

template <class Unit> class BoundedAppendMeasure : public ::testing::Test {};
TYPED_TEST_SUITE(BoundedAppendMeasure, UnitTypes, UnitName);

struct AppendBufferCase {
    // A view with an explicit length, because some buffers contain NULs and one contains none; a
    // plain C string could not describe them.
    std::string_view before; // all size units of the buffer, NULs included
    unsigned int size;
    std::string_view after;
};

// dst is measured within its size: a buffer with no NUL among its size
// units is full and stays as it was.  The buffer's last unit lies right
// before the guard page, so a read beyond it crashes.
TYPED_TEST(BoundedAppendMeasure, ReadsNoUnitOfDstBeyondTheSize)
{
    using namespace std::string_view_literals;
    // In "xx\0##" the text ends at index 2, so two units and the terminator fit exactly. "xxxx\0"
    // has its terminator in the last unit and takes nothing. "xxxxx" has no terminator within the
    // size and is left alone, as is the buffer of size 0.
    const AppendBufferCase cases[] = {
        {"xxxxx"sv, 5, "xxxxx"sv},
        {"xxxx\0"sv, 5, "xxxx\0"sv},
        {"xx\0##"sv, 5, "xxab\0"sv},
        {"\0####"sv, 5, "ab\0##"sv},
        {""sv, 0, ""sv},
    };
    const auto src = text<TypeParam>("ab");
    for (const AppendBufferCase& c : cases) {
        Guarded<TypeParam> dst(c.size);
        const auto before = text<TypeParam>(c.before);
        std::copy(before.begin(), before.end(), dst.data());
        EXPECT_EQ(append_within(dst.data(), src.c_str(), c.size), dst.data());
        // Compares every unit of the buffer and not just the text, so a write behind the new
        // terminator would be noticed.
        EXPECT_EQ(std::basic_string<TypeParam>(dst.data(), c.size), text<TypeParam>(c.after))
            << "size " << c.size;
    }
}

// The first 16 units of dst and of src go one at a time and the rest in
// bulk: lengths and sizes on either side of that edge append as any others.
// dst fills its whole buffer and src its whole allocation, each right
// before a guard page.
TYPED_TEST(BoundedAppendMeasure, AppendsAcrossTheFirstSixteenUnits)
{
    using String = std::basic_string<TypeParam>;
    for (std::size_t dst_length : {0u, 1u, 15u, 16u, 17u, 40u}) {
        for (std::size_t src_length : {0u, 1u, 14u, 15u, 16u, 17u, 40u}) {
            const String before(dst_length, TypeParam('d'));
            const String src_text(src_length, TypeParam('s'));
            GuardedString<TypeParam> src(src_text);
            const std::size_t whole = dst_length + src_length + 1;
            // In turn: no room for src, room for 15 units, room for 16, an exact fit, and one unit
            // to spare. The two middle sizes put the cut right at the edge between single and bulk
            // copying.
            for (std::size_t size : {dst_length + 1, dst_length + 16, dst_length + 17, whole, whole + 1}) {
                Guarded<TypeParam> dst(size);
                dst.fill(TypeParam('#'));
                std::copy(before.begin(), before.end(), dst.data());
                // Set after the fill and the text, so that dst ends where intended and the rest of
                // the buffer stays '#'.
                dst[dst_length] = TypeParam(0);
                append_within(dst.data(), src.get(), static_cast<unsigned int>(size));
                // With dst 15, src 17 and size 31 this keeps 30 units, 15 'd' and 15 's'. The
                // terminator follows, and whatever is left up to size must still be '#'.
                String expected = (before + src_text).substr(0, size - 1);
                expected += TypeParam(0);
                expected.resize(size, TypeParam('#'));
                EXPECT_EQ(String(dst.data(), size), expected)
                    << "dst " << dst_length << ", src " << src_length << ", size " << size;
            }
        }
    }
}

char* copy_within(char* dst, const char* src, unsigned int size) { return st_strcpy(dst, src, size); }
wchar_t* copy_within(wchar_t* dst, const wchar_t* src, unsigned int size)
{
    return st_wstrcpy(dst, src, size);
}
// The pad is a '.', which differs from the 's' of the source, so padding in place of source text
// would be visible.
void field_of(char* dst, const char* src, unsigned int width) { st_strcpy_padd(dst, src, width, '.'); }
void field_of(wchar_t* dst, const wchar_t* src, unsigned int width)
{
    st_wstrcpy_padd(dst, src, width, L'.');
}

template <class Unit> class SourceWithinBound : public ::testing::Test {};
TYPED_TEST_SUITE(SourceWithinBound, UnitTypes, UnitName);

// The bounded and fixed-width copies take no more than size - 1 or width
// units of src, so they read no more than size or width units of it: a src
// with no NUL among them, right before a guard page, is cut like any other.
TYPED_TEST(SourceWithinBound, CopiesReadNoUnitOfSrcBeyondTheBound)
{
    using Unit = TypeParam;
    using String = std::basic_string<Unit>;
    // Bound 1 is the extreme case: the bounded copy then yields just a terminator, while the field
    // copy still takes one unit.
    for (unsigned int bound : {1u, 2u, 6u}) {
        Guarded<Unit> src(bound);
        src.fill(Unit('s'));

        Guarded<Unit> dst(bound);
        EXPECT_EQ(copy_within(dst.data(), src.data(), bound), dst.data());
        // One unit of the bound goes to the terminator here, whereas the field copy below uses the
        // whole width for text.
        EXPECT_EQ(String(dst.data(), bound), String(bound - 1, Unit('s')) + Unit(0)) << "size " << bound;

        Guarded<Unit> field(bound);
        field_of(field.data(), src.data(), bound);
        EXPECT_EQ(String(field.data(), bound), String(bound, Unit('s'))) << "width " << bound;
        // st_wstrcpypad exists for wide units only, so this branch has to be dropped at compile
        // time; with a plain if the narrow instantiation would not compile.
        if constexpr (sizeof(Unit) != 1) {
            Guarded<wchar_t> padded(bound);
            st_wstrcpypad(padded.data(), src.data(), bound, L'.');
            EXPECT_EQ(String(padded.data(), bound), String(bound, L's')) << "width " << bound;
        }
    }
    // A size or width of 0 reads nothing of src.
    Guarded<Unit> nothing(0);
    Unit dst[1] = {Unit('#')};
    copy_within(dst, nothing.data(), 0);
    field_of(dst, nothing.data(), 0);
    EXPECT_EQ(dst[0], sizeof(Unit) == 1 ? Unit('#') : Unit(0)); // the wide copy empties dst first
}

TEST(Append, UnboundedAndCounted)
{
    char narrow[16] = "x";
    // The count limits what is taken from the source and says nothing about the buffer; the
    // terminator comes on top. The caller must have room for 1 + 3 + 1 units here.
    EXPECT_STREQ(st_strncat(narrow, "abcdef", 3), "xabc");
    // Continues from the result of the line above, so the order of these two checks matters.
    EXPECT_STREQ(st_strcat(narrow, "Z"), "xabcZ");

    wchar_t wide[16] = L"x";
    EXPECT_EQ(std::wstring(st_wstrncat(wide, L"abcdef", 3)), L"xabc");
    EXPECT_EQ(std::wstring(st_wstrcat(wide, L"Z")), L"xabcZ");
}

TEST(Append, WideEmptySourceDoesNotReadDestination)
{
    // dst holds no terminator at all: the append must not look for one.
    Guarded<wchar_t> dst(2);
    dst.fill(L'#');
    EXPECT_EQ(st_wstrcat(dst.data(), L""), dst.data());
    EXPECT_EQ(dst[0], L'#');
}

TEST(Length, CountsUnits)
{
    EXPECT_EQ(st_strlen(""), 0u);
    EXPECT_EQ(st_strlen("\xE3\x81\x82"), 3u); // one kana, three bytes
    EXPECT_EQ(st_wstrlen(L""), 0u);
    // Counts wide units and not bytes, so the kana adds one here and three in the narrow check
    // above.
    EXPECT_EQ(st_wstrlen(L"\u3042bc"), 3u);
}

TEST(Duplicate, CopiesOnTheHeap)
{
    char* narrow = st_strdup("abc");
    ASSERT_NE(narrow, nullptr);
    EXPECT_STREQ(narrow, "abc");
    // The duplicate belongs to the caller and is released with free, not delete.
    std::free(narrow);

    EXPECT_EQ(wcsdup(nullptr), nullptr);
    EXPECT_EQ(st_wstrdup(nullptr), nullptr);
    // An empty string is duplicated into an allocation of its own, which has to be freed; only a
    // NULL argument gives NULL back.
    wchar_t* empty = st_wstrdup(L"");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], L'\0');
    std::free(empty);
    wchar_t* wide = wcsdup(L"\u3042b");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::wstring(wide), L"\u3042b");
    std::free(wide);
}

// Sources end right before an unreadable page and destinations' last
// allowed unit does too: a read past a terminator or a write past a bound
// crashes.  The unbounded copies and appends (st_strcat, st_wstrcat,
// st_char_to_oem) may write as far as their source reaches and are left out.
TEST(GuardPages, BoundedCopiesAndReadersStayInside)
{
    GuardedString<char> narrow("abcdef");
    GuardedString<wchar_t> wide(L"abcdef");
    EXPECT_EQ(st_strlen(narrow.get()), 6u);
    EXPECT_EQ(st_wstrlen(wide.get()), 6u);

    char* copy = st_strdup(narrow.get());
    EXPECT_STREQ(copy, "abcdef");
    std::free(copy);
    wchar_t* wide_copy = st_wstrdup(wide.get());
    EXPECT_EQ(std::wstring(wide_copy), L"abcdef");
    std::free(wide_copy);

    // Larger than the six letters, so the copy has to stop reading at the source's terminator and
    // still write two NULs up to the guard page.
    Guarded<char> counted(8);
    st_strncpy(counted.data(), narrow.get(), 8);
    EXPECT_EQ(std::string(counted.data(), 8), std::string("abcdef\0\0", 8));
    Guarded<wchar_t> wide_counted(8);
    st_wstrncpy(wide_counted.data(), wide.get(), 8);
    EXPECT_EQ(std::wstring(wide_counted.data(), 8), std::wstring(L"abcdef\0\0", 8));

    // Six letters and three pad units fill the field exactly; a terminator after them would land
    // on the guard page.
    Guarded<char> field(9);
    st_strcpy_padd(field.data(), narrow.get(), 9, '.');
    EXPECT_EQ(std::string(field.data(), 9), "abcdef...");
    Guarded<wchar_t> wide_field(9);
    st_wstrcpypad(wide_field.data(), wide.get(), 9, L'.');
    EXPECT_EQ(std::wstring(wide_field.data(), 9), L"abcdef...");

    // Room for "xy", two more units and the terminator, so the six-letter source is cut to "ab".
    Guarded<char> appended(5);
    std::strcpy(appended.data(), "xy");
    st_strcat_max(appended.data(), narrow.get(), 5);
    EXPECT_STREQ(appended.data(), "xyab");
    Guarded<wchar_t> wide_appended(5);
    std::wcscpy(wide_appended.data(), L"xy");
    st_wstrcat_max(wide_appended.data(), wide.get(), 5);
    EXPECT_EQ(std::wstring(wide_appended.data()), L"xyab");

    // Sized exactly for 2 + 3 units and the terminator, since the counted append does not know the
    // buffer size and the caller has to do this sum.
    Guarded<char> counted_append(6);
    std::strcpy(counted_append.data(), "xy");
    st_strncat(counted_append.data(), narrow.get(), 3);
    EXPECT_STREQ(counted_append.data(), "xyabc");
    Guarded<wchar_t> wide_counted_append(6);
    std::wcscpy(wide_counted_append.data(), L"xy");
    st_wstrncat(wide_counted_append.data(), wide.get(), 3);
    EXPECT_EQ(std::wstring(wide_counted_append.data()), L"xyabc");
}

} // namespace
