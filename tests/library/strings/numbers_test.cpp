// Number parsing and the system's error texts.
#include "tnlangJP.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/guarded.hpp"
#include "support/scoped_locale.hpp"

namespace {

using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::ScopedLocale;

TEST(NumberPassThroughs, GiveTheCLibrarysResults)
{
    EXPECT_EQ(st_ttoi(" 12x"), 12);
    EXPECT_EQ(st_ttoi("x"), 0);
    EXPECT_EQ(st_ttol("9000000000"), 9000000000L);

    const char narrow[] = "ffz";
    char* narrow_end = nullptr;
    EXPECT_EQ(st_strtol(narrow, &narrow_end, 16), 255);
    EXPECT_EQ(narrow_end, narrow + 2);
    EXPECT_EQ(st_strtoul("4294967296", nullptr, 10), 4294967296UL);

    const wchar_t wide[] = L"-0x1Fz";
    wchar_t* wide_end = nullptr;
    EXPECT_EQ(st_wstrtol(wide, &wide_end, 0), -31);
    EXPECT_EQ(wide_end, wide + 5);
    EXPECT_EQ(st_wstrtoul(L"18446744073709551615", nullptr, 10), 18446744073709551615UL);
}

struct WideAtoiCase {
    std::wstring text;
    int expected;
};

// The input ends right before a guard page.  L"\u00E4" cannot be converted
// in the C locale: what was converted before it is still read.
TEST(WideAtoi, ReadsTheLeadingDecimalNumber)
{
    const WideAtoiCase cases[] = {
        {L"  -42abc", -42},        {L"", 0},        {L"+7", 7},          {L"x1", 0},
        {L"\uFF11\uFF12", 0},      {L"42\u00E4", 42}, {L"\u00E4" L"42", 0}, {L"\t9 8", 9},
        {std::wstring(46, L' ') + L"123", 123},   // 49 bytes: read whole
        {std::wstring(47, L' ') + L"123", 12},    // only the first 49 bytes count
        {std::wstring(200, L' ') + L"5", 0},      // the digit lies far behind byte 49
    };
    for (const char* locale_name : {"C", "C.UTF-8"}) {
        const ScopedLocale locale(locale_name);
        ASSERT_TRUE(locale.active()) << locale_name;
        for (const auto& c : cases) {
            GuardedString<wchar_t> str(c.text);
            EXPECT_EQ(st_wtoi(str.get()), c.expected) << locale_name << " [" << c.text.size() << " units]";
        }
    }
}

// A two-byte character that would end at byte 50 is not converted at all.
TEST(WideAtoi, CharacterCutByTheBufferIsLeftOut)
{
    const ScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.active());
    GuardedString<wchar_t> str(std::wstring(47, L' ') + L"5\u00E4");
    EXPECT_EQ(st_wtoi(str.get()), 5);
}

TEST(SingleScan, StoresAtMostOneItem)
{
    struct Case {
        const char* str;
        const char* fmt;
        int result;
        int stored;
    };
    const Case cases[] = {
        {"42", "%d", 1, 42},       {"x", "%d", 0, -99},     {"", "%d", -1, -99},
        {"id=7", "id=%d", 1, 7},   {"  15 ", " %d", 1, 15}, {"42", nullptr, -1, -99},
    };
    for (const auto& c : cases) {
        int target = -99;
        EXPECT_EQ(st_stscanf1i(c.str, c.fmt, &target), c.result) << c.str << " / " << (c.fmt ? c.fmt : "null");
        EXPECT_EQ(target, c.stored) << c.str;
    }
}

// Of a longer format only the first 1024 bytes are used: a conversion that
// starts behind them is cut away.
TEST(SingleScan, FormatIsCutTo1024Bytes)
{
    int target = -99;
    GuardedString<char> fits(std::string(1022, ' ') + "%d");
    EXPECT_EQ(st_stscanf1i("42", fits.get(), &target), 1);
    EXPECT_EQ(target, 42);

    target = -99;
    GuardedString<char> cut(std::string(1024, ' ') + "%d");
    EXPECT_EQ(st_stscanf1i("42", cut.get(), &target), 0);
    EXPECT_EQ(target, -99);
}

// The format is taken no further than the bytes that its cut keeps and the
// one behind them: a format with no NUL among its first 1025 bytes, the
// last of them right before a guard page, is cut like any other.
TEST(SingleScan, ReadsNoMoreOfTheFormatThanItsCutNeeds)
{
    struct Case {
        std::string bytes; // the whole format buffer, no NUL in it
        int result;
        int stored;
    };
    const Case cases[] = {
        {std::string(1022, ' ') + "%dx", 1, 42}, // the conversion ends at byte 1024
        {std::string(1024, ' ') + "%", 0, -99},  // the cut leaves only spaces
    };
    for (const Case& c : cases) {
        Guarded<char> fmt(c.bytes.size());
        std::memcpy(fmt.data(), c.bytes.data(), c.bytes.size());
        int target = -99;
        EXPECT_EQ(st_stscanf1i("42", fmt.data(), &target), c.result) << c.bytes.substr(1020);
        EXPECT_EQ(target, c.stored) << c.bytes.substr(1020);
    }
}

std::string system_text(int err)
{
    char local[256];
    return strerror_r(err, local, sizeof local);
}

// dst is exactly size bytes, its last one right before the guard page.
TEST(ErrorText, CopiesTheSystemTextCutToTheSize)
{
    const std::string full = system_text(EACCES);
    ASSERT_GT(full.size(), 4u);
    const std::pair<unsigned int, std::string> cases[] = {
        {static_cast<unsigned int>(full.size() + 1), full},
        {static_cast<unsigned int>(full.size()), full.substr(0, full.size() - 1)},
        {5, full.substr(0, 4)},
        {1, ""},
    };
    for (const auto& [size, expected] : cases) {
        Guarded<char> dst(size);
        dst.fill('#');
        EXPECT_EQ(st_strerror(EACCES, dst.data(), size), 0);
        EXPECT_EQ(std::string(dst.data()), expected) << "size " << size;
    }
}

TEST(ErrorText, WritesNothingForNoRoomAndStillReturnsZero)
{
    Guarded<char> none(0); // any access crashes
    EXPECT_EQ(st_strerror(EACCES, none.data(), 0), 0);
    EXPECT_EQ(st_strerror(EACCES, nullptr, 64), 0);

    char dst[64];
    EXPECT_EQ(st_strerror(123456, dst, sizeof dst), 0);
    EXPECT_EQ(std::string(dst), system_text(123456));
}

// Each thread asks for a number of its own that the library does not know,
// so its text is built at call time; a shared buffer would mix them up.
TEST(ErrorText, ThreadsGetTheirOwnTexts)
{
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &mismatches] {
            const int err = 100000 + t;
            const std::string expected = system_text(err);
            char dst[64];
            for (int i = 0; i < 2000; ++i) {
                st_strerror(err, dst, sizeof dst);
                if (expected != dst)
                    ++mismatches[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

} // namespace
