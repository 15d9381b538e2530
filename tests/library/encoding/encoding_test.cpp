// Code page store, UTF-8 to wide, wide to UTF-8 and paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "encoding/utf8.hpp"
#include "support/guarded.hpp"
#include "tnlangJP.h"

using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;

namespace {

constexpr wchar_t canary = 0x2A2A2A2A;

TEST(CodePage, StoresWhateverIsGiven)
{
    EXPECT_EQ(st_GetCodePage(), 0);
    st_SetActiveCodePage(-932);
    EXPECT_EQ(st_GetCodePage(), -932);
    st_SetActiveCodePage(65001);
    EXPECT_EQ(st_GetCodePage(), 65001);
    st_SetActiveCodePage(0);
}

TEST(Oem, CopiesSourceIntoSecondArgument)
{
    char dst[8] = "xxxxxxx";
    EXPECT_EQ(st_char_to_oem("ab\xE3\x81\x82", dst), dst);
    EXPECT_STREQ(dst, "ab\xE3\x81\x82");
    EXPECT_EQ(st_oem_to_char("c", dst), dst);
    EXPECT_STREQ(dst, "c");
}

struct ToWideCase {
    const char* in;
    unsigned int count;
    std::wstring units; // what must stand in the first units of out
    bool terminated;    // a NUL follows those units
};

TEST(ToWide, CountBoundsBytesReadAndUnitsWritten)
{
    const ToWideCase cases[] = {
        {"abc", 10, L"abc", true},
        {"abc", 3, L"abc", false},
        {"abc", 2, L"ab", false},
        {"", 1, L"", true},
        // three 3-byte characters, 8 bytes allowed: the third is cut away
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 8, L"\u3042\u3044", true},
        // invalid UTF-8 ends the text there
        {"ab\xFF" "cd", 10, L"ab", true},
        {"\xF0\x9F\x98\x80!", 5, L"\U0001F600!", true},
    };
    for (const auto& c : cases) {
        Guarded<wchar_t> out(c.count);
        out.fill(canary);
        EXPECT_EQ(st_char_to_wchar(out.data(), c.in, c.count), out.data());
        EXPECT_EQ(std::wstring(out.data(), c.units.size()), c.units) << c.in;
        if (c.terminated) {
            EXPECT_EQ(out[c.units.size()], L'\0') << c.in;
        }
    }
}

TEST(ToWide, ZeroCountWritesNothing)
{
    wchar_t out[2] = {canary, canary};
    st_char_to_wchar(out, "abc", 0);
    EXPECT_EQ(out[0], canary);
}

TEST(ToWide, ReadsNoFurtherThanTheCount)
{
    // No terminator within reach: the count alone must stop the reading.
    Guarded<char> in(4);
    std::memcpy(in.data(), "abcd", 4);
    wchar_t out[8];
    st_char_to_wchar(out, in.data(), 4);
    EXPECT_EQ(std::wstring(out, 4), L"abcd");
}

TEST(ToWide, KeepsAByteOrderMark)
{
    wchar_t out[4];
    st_char_to_wchar(out, "\xEF\xBB\xBF" "A", 4);
    EXPECT_EQ(std::wstring(out), L"\uFEFFA");
}

TEST(ToWide, CodePageVariantIgnoresTheCodePage)
{
    wchar_t a[8];
    wchar_t b[8];
    st_char_to_wchar(a, "\xE3\x81\x82x", 8);
    st_char_to_wchar_cp(b, "\xE3\x81\x82x", 8, 932);
    EXPECT_EQ(std::wstring(a), std::wstring(b));
}

TEST(ToWideUserCodePage, OnlyUtf8IsConverted)
{
    wchar_t out[11];
    std::wmemset(out, canary, 11);
    EXPECT_EQ(st_char_to_wchar_usercp(out, "A", 10, 932), out);
    EXPECT_EQ(out[0], L'\0');
    EXPECT_EQ(out[1], canary);
}

TEST(ToWideUserCodePage, SkipsTheMarkAndPutsTheStartMarkerFirst)
{
    for (const char* in : {"\xEF\xBB\xBF" "A", "A"}) {
        wchar_t out[11];
        wchar_t* text = st_char_to_wchar_usercp(out, in, 10, 65001);
        EXPECT_EQ(text, out + 1);
        EXPECT_EQ(out[0], 0xFFFE);
        EXPECT_EQ(std::wstring(text), L"A");
    }
    // EF BB followed by another byte is not the mark and is converted as is
    // (here it is invalid UTF-8, so nothing comes out).
    wchar_t out[11];
    EXPECT_EQ(std::wstring(st_char_to_wchar_usercp(out, "\xEF\xBB" "A", 10, 65001)), L"");
}

TEST(ToWideUserCodePage, ShortInputIsNotReadPastItsEnd)
{
    GuardedString<char> in("\xEF");
    wchar_t out[11];
    EXPECT_EQ(std::wstring(st_char_to_wchar_usercp(out, in.get(), 10, 65001)), L"");
}

// The mark is skipped before the count applies: behind a mark, 3 + count
// bytes are read, and no more (the input ends right before a guard page,
// with no NUL); another code page reads nothing at all.
TEST(ToWideUserCodePage, ReadsTheMarkAndCountBytesBehindIt)
{
    struct Case {
        std::string_view bytes; // all of the input, no NUL
        unsigned int count;
        int code_page;
        std::wstring_view text; // the units behind the start marker
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"\xEF\xBB\xBF" "abc"sv, 3, 65001, L"abc"sv},
        {"abc"sv, 3, 65001, L"abc"sv},
        {"\xEF\xBB\xBF" "a"sv, 1, 65001, L"a"sv},
        {"\xEF\xBB\xBF"sv, 0, 65001, L""sv},
        {""sv, 5, 932, L""sv},
    };
    for (const Case& c : cases) {
        Guarded<char> in(c.bytes.size());
        std::copy(c.bytes.begin(), c.bytes.end(), in.data());
        wchar_t out[8];
        std::wmemset(out, canary, 8);
        wchar_t* const text = st_char_to_wchar_usercp(out, in.data(), c.count, c.code_page);
        if (c.code_page != 65001) {
            EXPECT_EQ(text, out);
            EXPECT_EQ(out[0], L'\0');
            continue;
        }
        EXPECT_EQ(text, out + 1) << c.count;
        EXPECT_EQ(std::wstring_view(text, c.text.size()), c.text) << c.count;
        EXPECT_EQ(text[c.count], canary) << c.count; // count units filled: no NUL
    }
}

TEST(Utf8, EncodesEveryPlane)
{
    const tnlang::encoding::Utf8 text(L"a\u00E9\u3042\U0001F600");
    EXPECT_STREQ(text.c_str(), "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_EQ(text.length(), 10u);
}

TEST(Utf8, LongTextsAreConvertedWhole)
{
    const std::wstring kana(2000, L'\u3042'); // 6000 bytes of UTF-8
    const tnlang::encoding::Utf8 text(kana.c_str());
    EXPECT_EQ(text.length(), 6000u);
    EXPECT_EQ(std::strlen(text.c_str()), 6000u);
}

TEST(Utf8, RejectsUnitsThatAreNoScalarValues)
{
    for (wchar_t bad : {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDFFF),
                        static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)}) {
        const wchar_t src[] = {L'a', bad, L'\0'};
        try {
            const tnlang::encoding::Utf8 text(src);
            ADD_FAILURE() << "no exception for " << static_cast<unsigned>(bad);
        } catch (const std::range_error& e) {
            EXPECT_STREQ(e.what(), "wstring_convert: to_bytes error");
        }
    }
}

TEST(ToNarrow, CutsAtAByte)
{
    char dst[10];
    EXPECT_STREQ(st_wchar_to_char(dst, L"\u00E9", 10), "\xC3\xA9");
    EXPECT_STREQ(st_wchar_to_char(dst, L"\u00E9", 2), "\xC3");
    EXPECT_STREQ(st_wchar_to_char(dst, L"", 10), "");
    EXPECT_STREQ(st_wchar_to_char_cp(dst, L"ab", 10, 932), "ab");
    EXPECT_STREQ(st_wchar_to_char_usercp(dst, L"cd", 10, 932), "cd");

    Guarded<char> exact(3);
    st_wchar_to_char(exact.data(), L"\u3042\u3044", 3);
    EXPECT_STREQ(exact.data(), "\xE3\x81");
}

// The conversion writes straight into dst; what it leaves there is the
// whole UTF-8 text cut by the bounded copy, at every size and every byte of
// a sequence, with nothing written past size bytes.
TEST(ToNarrow, EverySizeGivesTheWholeTextCutAtAByte)
{
    const std::wstring kana(400, L'\u3042');
    for (const wchar_t* src : {L"", L"abc", L"a\u00E9\u3042\U0001F600z", kana.c_str()}) {
        const std::string whole = tnlang::encoding::Utf8(src).c_str();
        for (unsigned int size = 0; size <= whole.size() + 2; ++size) {
            Guarded<char> dst(size);
            dst.fill('#');
            EXPECT_EQ(st_wchar_to_char(dst.data(), src, size), dst.data());
            std::string expected(size, '#');
            if (size > 0) {
                const std::size_t kept = std::min<std::size_t>(whole.size(), size - 1);
                expected.replace(0, kept + 1, whole.substr(0, kept) + '\0');
            }
            EXPECT_EQ(std::string(dst.data(), size), expected) << "size " << size;
        }
    }
}

TEST(ToNarrow, LongTextsAreCutToTheCallersSize)
{
    const std::wstring text(1500, L'x');
    Guarded<char> dst(1400);
    st_wchar_to_char(dst.data(), text.c_str(), 1400);
    EXPECT_EQ(std::strlen(dst.data()), 1399u);
}

TEST(ToNarrow, NullDestinationOrZeroSizeWritesNothing)
{
    char dst[4] = "old";
    EXPECT_EQ(st_wchar_to_char(nullptr, L"a", 4), nullptr);
    EXPECT_EQ(st_wchar_to_char(dst, L"a", 0), dst);
    EXPECT_STREQ(dst, "old");
}

TEST(ToNarrow, SurrogateThrowsAndLeavesDestination)
{
    char dst[8] = "old";
    const wchar_t src[] = {L'a', 0xD800, L'\0'};
    EXPECT_THROW(st_wchar_to_char(dst, src, 8), std::range_error);
    EXPECT_STREQ(dst, "old");
    // The whole text is checked first, also the part that the size cuts
    // away, and also when nothing would be written.
    EXPECT_THROW(st_wchar_to_char_cp(dst, src, 2, 932), std::range_error);
    EXPECT_STREQ(dst, "old");
    EXPECT_THROW(st_wchar_to_char_usercp(nullptr, src, 0, 65001), std::range_error);
}

// What a C host checks before converting, since it cannot catch the range
// error: exactly the texts that convert without throwing pass.
TEST(ToNarrow, ScalarCheckPassesExactlyTheTextsThatConvert)
{
    struct Case {
        wchar_t unit;
        unsigned short passes;
    };
    const Case cases[] = {
        {L'a', 1}, {0xD7FF, 1}, {0xE000, 1}, {0x10FFFF, 1}, {0xD800, 0},
        {0xDFFF, 0}, {0x110000, 0}, {static_cast<wchar_t>(-1), 0},
    };
    for (const Case& c : cases) {
        GuardedString<wchar_t> src(std::wstring(L"x") + c.unit + L"y");
        EXPECT_EQ(st_wisunicode(src.get()), c.passes) << std::hex << static_cast<unsigned>(c.unit);
        char dst[16];
        bool threw = false;
        try {
            st_wchar_to_char(dst, src.get(), sizeof dst);
        } catch (const std::range_error&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.passes == 0) << std::hex << static_cast<unsigned>(c.unit);
    }
    EXPECT_EQ(st_wisunicode(L""), 1);
    EXPECT_EQ(st_wisunicode(nullptr), 0);
}

struct PathCase {
    const wchar_t* path;
    unsigned int size;
    const char* expected;
};

TEST(Path, Utf8FormBoundedAtWholeCharacters)
{
    const wchar_t bad[] = {L'a', 0xDC00, L'b', L'\0'};
    const PathCase cases[] = {
        {L"/tmp/\u3042.iso", 64, "/tmp/\xE3\x81\x82.iso"},
        {L"/a\u3042", 5, "/a"},  // the kana needs 3 bytes, 2 are left
        {L"/a\u3042", 6, "/a\xE3\x81\x82"},
        {L"abc", 1, ""},
        {bad, 16, "a"},
    };
    for (const auto& c : cases) {
        Guarded<char> dst(c.size);
        EXPECT_EQ(st_wcharpath_to_charpath(dst.data(), c.path, c.size), dst.data());
        EXPECT_STREQ(dst.data(), c.expected);
    }
    char untouched[2] = "x";
    EXPECT_EQ(st_wcharpath_to_charpath(untouched, L"abc", 0), untouched);
    EXPECT_STREQ(untouched, "x");
    EXPECT_EQ(st_wcharpath_to_charpath(nullptr, L"abc", 4), nullptr);
}

} // namespace
