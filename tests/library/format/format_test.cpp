// The wide format engine and the narrow formatted-output entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/guarded.hpp"
#include "support/wide_units_text.hpp"
#include "tnlangJP.h"

using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::units_of;

namespace {

constexpr wchar_t canary = static_cast<wchar_t>(0x7E7E7E7E);
constexpr unsigned int slack = 8; // units behind n that must stay untouched

using Call = int (*)(wchar_t* buf, unsigned int n);

// The format and its arguments as one call, kept as source text for the
// failure message.
struct FormatCall {
    Call call;
    const char* source;
};
#define CALL(...)                                                                                  \
    FormatCall                                                                                     \
    {                                                                                              \
        [](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, __VA_ARGS__); }, #__VA_ARGS__ \
    }

struct FormatCase {
    FormatCall format;
    unsigned int n;
    std::wstring text;
    int result;
};

// Runs the call twice: into a buffer of exactly n units that ends at a guard
// page, and into a larger one whose units behind the text and its
// terminator must still hold the canary.
void expect_formats(const FormatCase& c)
{
    SCOPED_TRACE(std::string(c.format.source) + " with n " + std::to_string(c.n));
    const std::size_t length = c.text.size();
    ASSERT_LT(length, c.n == 0 ? 1 : c.n);

    Guarded<wchar_t> exact(c.n);
    exact.fill(canary);
    EXPECT_EQ(c.format.call(exact.data(), c.n), c.result);
    if (c.n == 0)
        return;
    EXPECT_EQ(units_of(exact.data(), length), units_of(c.text.data(), length));
    EXPECT_EQ(exact[length], L'\0');

    std::vector<wchar_t> roomy(c.n + slack, canary);
    EXPECT_EQ(c.format.call(roomy.data(), c.n), c.result);
    EXPECT_EQ(units_of(roomy.data(), length), units_of(c.text.data(), length));
    EXPECT_EQ(roomy[length], L'\0');
    for (std::size_t i = length + 1; i < roomy.size(); ++i)
        EXPECT_EQ(roomy[i], canary) << "unit " << i << " written";
}

const wchar_t* const null_wide = nullptr;
const char* const null_narrow = nullptr;

TEST(WideFormat, LaysOutEveryDirectiveWithinTheBound)
{
    const std::int64_t above_32_bits = (std::int64_t{1} << 32) + 5;
    static const FormatCase cases[] = {
        // Literal text, '%%' and the bound.
        {CALL(L"abc"), 5, L"abc", 3},
        {CALL(L"abc"), 4, L"abc", -1},
        {CALL(L"abc"), 2, L"a", -1},
        {CALL(L"abc"), 1, L"", -1},
        {CALL(L""), 5, L"", 0},
        {CALL(L""), 1, L"", -1},
        {CALL(L"100%%"), 10, L"100%", 4},
        {CALL(L"100%%"), 4, L"100", -1},
        // Width, precision, flags and size letters of integers.
        {CALL(L"[%5d]", 42), 20, L"[   42]", 7},
        {CALL(L"[%-5d]", 42), 20, L"[42   ]", 7},
        {CALL(L"[%05d]", -42), 20, L"[-0042]", 7},
        {CALL(L"[%.5d]", -42), 20, L"[-0042]", 7},
        {CALL(L"[%08.3d]", 42), 20, L"[00000042]", 10},
        {CALL(L"%02.2d", 5), 20, L"05", 2},
        {CALL(L"[%-05d]", 42), 20, L"[42   ]", 7},
        {CALL(L"%d/%i", INT32_MIN, INT32_MAX), 30, L"-2147483648/2147483647", 22},
        {CALL(L"%u", -1), 20, L"4294967295", 10},
        {CALL(L"%ld/%lu", above_32_bits, std::int64_t{-1}), 20, L"5/4294967295", 12},
        {CALL(L"%hd/%hu/%wd", 70000, -1, 7), 30, L"70000/4294967295/7", 18},
        {CALL(L"%x/%X", 0xBEEF, 0xBEEF), 20, L"beef/BEEF", 9},
        {CALL(L"%lx", std::int64_t{0x123456789A}), 20, L"3456789a", 8},
        {CALL(L"%.8X", 0xBEEF), 20, L"0000BEEF", 8},
        {CALL(L"[%#6x]", 255), 20, L"[    0xff]", 10},
        {CALL(L"[%#06x]", 255), 20, L"[0x0000ff]", 10},
        {CALL(L"[%#x]", 42), 20, L"[0x2a]", 6},
        {CALL(L"[%#X]", 42), 20, L"[0X2A]", 6},
        {CALL(L"[%#d]", 42), 20, L"[42]", 4},
        {CALL(L"[%#u]", 42), 20, L"[42]", 4},
        {CALL(L"%p", reinterpret_cast<void*>(std::uintptr_t{0x123456789ABC})), 20, L"56789ABC", 8},
        {CALL(L"[%-p]", 4660), 20, L"[1234    ]", 10},
        {CALL(L"%#p", 4660), 20, L"0X00001234", 10},
        {CALL(L"%20p", 4660), 20, L"00001234", 8},
        // Strings, null strings and characters.
        {CALL(L"[%s]", null_wide), 20, L"[(null)]", 8},
        {CALL(L"[%.3s]", null_wide), 20, L"[(nu]", 5},
        {CALL(L"[%hs]", null_narrow), 20, L"[(null)]", 8},
        {CALL(L"%hs/%S/%ls", "ab", "cd", L"ef"), 20, L"ab/cd/ef", 8},
        {CALL(L"%ws/%wS/%hS", L"ab", L"cd", "ef"), 20, L"ab/cd/ef", 8},
        {CALL(L"[%.0s]", L"abcdef"), 20, L"[abcdef]", 8},
        {CALL(L"[%8.2s]", L"abc"), 20, L"[      ab]", 10},
        {CALL(L"[%-8.3s]", L"abcdef"), 20, L"[abc     ]", 10},
        {CALL(L"[%05s]", L"ab"), 20, L"[   ab]", 7},
        {CALL(L"[%#3s]", L"ab"), 20, L"[ ab]", 5},
        {CALL(L"%c%hc%C%lC", 0x3042, 65, 66, 0x3042), 20, L"\x3042" L"AB\x3042", 4},
        {CALL(L"%wc%wC", 0x3042, 0x3142), 20, L"\x3042\x42", 2},
        {CALL(L"[%3c|%-3c|%.5c]", 'a', 'b', 'c'), 20, L"[  a|b  |c]", 11},
        {CALL(L"%hc", 233), 20, std::wstring(1, static_cast<wchar_t>(0xFFFFFFE9)), 1},
        {CALL(L"%hs", "\xE3\x81\x82"), 20,
         std::wstring{static_cast<wchar_t>(0xFFFFFFE3), static_cast<wchar_t>(0xFFFFFF81),
                      static_cast<wchar_t>(0xFFFFFF82)},
         3},
        {CALL(L"a%cb", 0), 20, std::wstring(L"a\0b", 3), 3},
        // Unrecognised directives take no argument and leave their last unit.
        {CALL(L"%f/%d", 7), 20, L"f/7", 3},
        {CALL(L"[%5f]"), 20, L"[     f]", 8},
        {CALL(L"[%-5f]"), 20, L"[f]", 3},
        {CALL(L"[%5.2q]"), 20, L"[   q]", 6},
        {CALL(L"abc%"), 20, L"abc", 3},
        {CALL(L"%5"), 20, L"     ", 5},
        {CALL(L"%2)"), 20, L"  )", 3},
        {CALL(L"%\x3067"), 10, L"\x3067", 1},
        {CALL(L"%+d/% d", 5), 20, L"+d/ d", 5},
        {CALL(L"%lld", 5), 20, L"ld", 2},
        {CALL(L"%0-5d", 5), 20, L"-5d", 3},
        {CALL(L"%-%d", 9), 10, L"9", 1},
        {CALL(L"%*d", 9), 10, L"*d", 2},
        // Cut where the bound is reached.
        {CALL(L"%s", L"abcdef"), 8, L"abcdef", 6},
        {CALL(L"%s", L"abcdef"), 7, L"abcdef", -1},
        {CALL(L"%s", L"abcdef"), 4, L"abc", -1},
        {CALL(L"%hs", "abcdef"), 4, L"abc", -1},
        {CALL(L"%d", 12345), 3, L"12", -1},
        {CALL(L"%d", -12345), 3, L"-1", -1},
        {CALL(L"%10d", 1), 5, L"   1", -1},
        {CALL(L"%-10d|", 1), 5, L"1   ", -1},
        {CALL(L"%30s", L"ab"), 5, L"  ab", -1},
        {CALL(L"%.30d", 7), 5, L"0007", -1},
        {CALL(L"%.30s|", L"ab"), 5, L"ab|", 3},
        {CALL(L"%4294967295d", 42), 20, L"                 42", -1},
        {CALL(L"%4294967298d", 42), 20, L"42", 2}, // the width wraps to 2
        {CALL(L"%5f"), 4, L"   ", -1},
        // The alternate prefix needs three units of room left; when it then
        // leaves too little, the field is cut at its end.
        {CALL(L"%#x", 255), 5, L"0xff", -1},
        {CALL(L"%#x", 255), 4, L"0xf", -1},
        {CALL(L"%#x", 255), 3, L"ff", -1},
        {CALL(L"%#06x", 255), 7, L"0x0000", -1},
        {CALL(L"%-#6x|", 255), 9, L"0xff    ", -1},
        {CALL(L"%#-6x|", 255), 9, L"-6x|", 4},
        {CALL(L"%#p", 4660), 6, L"0X012", -1},
        {CALL(L"%#6x", 255), 7, L"    ff", -1},
        // Room just above and just below each field.  Literal runs go four
        // units to a room check while more than four units of room are left.
        {CALL(L"abcdefgh"), 10, L"abcdefgh", 8},
        {CALL(L"abcdefgh"), 9, L"abcdefgh", -1},
        {CALL(L"abcdefgh"), 6, L"abcde", -1},
        {CALL(L"abcdefgh"), 5, L"abcd", -1},
        {CALL(L"abcdefgh"), 4, L"abc", -1},
        {CALL(L"abcd%d", 7), 7, L"abcd7", 5},
        {CALL(L"abcd%d", 7), 6, L"abcd7", -1},
        {CALL(L"abcd%d", 7), 5, L"abcd", -1},
        {CALL(L"abc%%de"), 6, L"abc%d", -1},
        {CALL(L"abc%%de"), 8, L"abc%de", 6},
        {CALL(L"abc%%de"), 7, L"abc%de", -1},
        // A number is stored whole when it fits; otherwise it is cut.
        {CALL(L"%d", 12345), 7, L"12345", 5},
        {CALL(L"%d", 12345), 6, L"12345", -1},
        {CALL(L"%d", 12345), 5, L"1234", -1},
        {CALL(L"%5d|", 42), 8, L"   42|", 6},
        {CALL(L"%5d|", 42), 7, L"   42|", -1},
        {CALL(L"%5d|", 42), 6, L"   42", -1},
        {CALL(L"%5d|", 42), 5, L"  42", -1},
        {CALL(L"%-5d|", 42), 8, L"42   |", 6},
        {CALL(L"%-5d|", 42), 7, L"42   |", -1},
        {CALL(L"%-5d|", 42), 6, L"42   ", -1},
        {CALL(L"%-5d|", 42), 5, L"42  ", -1},
        {CALL(L"%05d", -42), 6, L"-0042", -1},
        {CALL(L"%05d", -42), 5, L"-042", -1},
        // The precision counts the sign, and is clamped to the room.
        {CALL(L"%.4d|", -5), 7, L"-005|", 5},
        {CALL(L"%.4d|", -5), 6, L"-005|", -1},
        {CALL(L"%.4d|", -5), 5, L"-005", -1},
        {CALL(L"%.4d|", -5), 4, L"-05", -1},
        {CALL(L"%.4d|", -5), 3, L"-5", -1},
        {CALL(L"%.4d|", -5), 2, L"-", -1},
        // With the prefix the whole field needs two units more than it.
        {CALL(L"%#6x", 255), 10, L"    0xff", 8},
        {CALL(L"%#6x", 255), 9, L"    0xff", -1},
        {CALL(L"%#6x", 255), 8, L"    0xf", -1},
        {CALL(L"%#x|", 255), 7, L"0xff|", 5},
        {CALL(L"%#x|", 255), 6, L"0xff|", -1},
        {CALL(L"%#x|", 255), 5, L"0xff", -1},
        {CALL(L"%#.3X|", 255), 8, L"0X0FF|", 6},
        {CALL(L"%#.3X|", 255), 7, L"0X0FF|", -1},
        {CALL(L"%#.3X|", 255), 6, L"0X0FF", -1},
        {CALL(L"%#.3X|", 255), 5, L"0X0F", -1},
        {CALL(L"%p|", 4660), 10, L"00001234|", -1},
        {CALL(L"%p|", 4660), 9, L"00001234", -1},
        {CALL(L"%p|", 4660), 8, L"0001234", -1},
        // Strings and characters, clamped the same way.
        {CALL(L"%5s|", L"ab"), 8, L"   ab|", 6},
        {CALL(L"%5s|", L"ab"), 7, L"   ab|", -1},
        {CALL(L"%5s|", L"ab"), 6, L"   ab", -1},
        {CALL(L"%5s|", L"ab"), 5, L"  ab", -1},
        {CALL(L"%-5hs|", "ab"), 8, L"ab   |", 6},
        {CALL(L"%-5hs|", "ab"), 7, L"ab   |", -1},
        {CALL(L"%-5hs|", "ab"), 6, L"ab   ", -1},
        {CALL(L"%-5hs|", "ab"), 5, L"ab  ", -1},
        {CALL(L"%s|", L"abcd"), 6, L"abcd|", -1},
        {CALL(L"%s|", L"abcd"), 5, L"abcd", -1},
        {CALL(L"%s|", L"abcd"), 4, L"abc", -1},
        {CALL(L"%3c|", 'a'), 6, L"  a|", 4},
        {CALL(L"%3c|", 'a'), 5, L"  a|", -1},
        {CALL(L"%3c|", 'a'), 4, L"  a", -1},
        {CALL(L"%3c|", 'a'), 3, L" a", -1},
        {CALL(L"%-3c|", 'a'), 4, L"a  ", -1},
        {CALL(L"%-3c|", 'a'), 3, L"a ", -1},
        // A directive that starts with a letter has its own copy of the
        // conversions, with no width, precision or flag: room just above and
        // just below each of them, with and without a size letter.
        {CALL(L"%ld|", -42L), 6, L"-42|", 4},
        {CALL(L"%ld|", -42L), 5, L"-42|", -1},
        {CALL(L"%ld|", -42L), 4, L"-42", -1},
        {CALL(L"%ld|", -42L), 3, L"-4", -1},
        {CALL(L"%ld|", -42L), 2, L"-", -1},
        {CALL(L"%lu", 4000000000u), 12, L"4000000000", 10},
        {CALL(L"%lu", 4000000000u), 11, L"4000000000", -1},
        {CALL(L"%lu", 4000000000u), 10, L"400000000", -1},
        {CALL(L"%u|%hd", 7u, 65535), 9, L"7|65535", 7},
        {CALL(L"%u|%hd", 7u, 65535), 8, L"7|65535", -1},
        {CALL(L"%u|%hd", 7u, 65535), 7, L"7|6553", -1},
        {CALL(L"%x|%lX", 255, 171L), 7, L"ff|AB", 5},
        {CALL(L"%x|%lX", 255, 171L), 6, L"ff|AB", -1},
        {CALL(L"%x|%lX", 255, 171L), 5, L"ff|A", -1},
        {CALL(L"%p", 4660), 10, L"00001234", 8},
        {CALL(L"%p", 4660), 9, L"00001234", -1},
        {CALL(L"%p", 4660), 8, L"0001234", -1},
        {CALL(L"%c%hc|", 0x3042, 'a'), 5, L"\x3042" L"a|", 3},
        {CALL(L"%c%hc|", 0x3042, 'a'), 4, L"\x3042" L"a|", -1},
        {CALL(L"%c%hc|", 0x3042, 'a'), 3, L"\x3042" L"a", -1},
        {CALL(L"%c%hc|", 0x3042, 'a'), 2, L"\x3042", -1},
        {CALL(L"%C%lC|", 'a', 0x3042), 4, L"a\x3042|", -1},
        {CALL(L"%S|%ls", "abc", L"de"), 8, L"abc|de", 6},
        {CALL(L"%S|%ls", "abc", L"de"), 7, L"abc|de", -1},
        {CALL(L"%S|%ls", "abc", L"de"), 6, L"abc|d", -1},
        {CALL(L"%S|%ls", "abc", L"de"), 4, L"abc", -1},
        {CALL(L"%S|%ls", "abc", L"de"), 3, L"ab", -1},
        {CALL(L"%ws|%hS", L"ab", "cd"), 6, L"ab|cd", -1},
        {CALL(L"%s", static_cast<const wchar_t*>(nullptr)), 8, L"(null)", 6},
        {CALL(L"%s", static_cast<const wchar_t*>(nullptr)), 7, L"(null)", -1},
        {CALL(L"%hs", static_cast<const char*>(nullptr)), 6, L"(null", -1},
        // Unrecognised letters take no argument, and the unit that stopped
        // the directive is read again; only one size letter is read.
        {CALL(L"%f|%d", 5), 6, L"f|5", 3},
        {CALL(L"%lld|%d", 5), 7, L"ld|5", 4},
        {CALL(L"%lld|%d", 5), 5, L"ld|5", -1},
        {CALL(L"%h%d", 5), 4, L"5", 1},
        {CALL(L"%lz%u", 5u), 4, L"z5", 2},
        {CALL(L"%lz%u", 5u), 3, L"z5", -1},
        {CALL(L"ab%l"), 4, L"ab", 2},
        {CALL(L"ab%l"), 3, L"ab", -1},
        {CALL(L"ab%"), 4, L"ab", 2},
    };
    for (const auto& c : cases)
        expect_formats(c);
}

TEST(WideFormat, ZeroBoundLeavesTheBufferAlone)
{
    wchar_t buf[4] = {canary, canary, canary, canary};
    EXPECT_EQ(_tswprintf(buf, 0, L"abc%d", 5), -1);
    for (wchar_t unit : buf)
        EXPECT_EQ(unit, canary);
}

int format_list(wchar_t* buf, unsigned int n, const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int result = _tvsnprintfW(buf, n, fmt, args);
    va_end(args);
    return result;
}

TEST(WideFormat, TakesArgumentsFromAList)
{
    wchar_t buf[32];
    EXPECT_EQ(format_list(buf, 32, L"%s=%d%%", L"level", 75), 9);
    EXPECT_EQ(std::wstring(buf), L"level=75%");
}

// An argument whose text lies in a page without access rights crashes the
// test if the engine reads it.
TEST(WideFormat, ReadsNoArgumentBehindTheStopPoint)
{
    Guarded<wchar_t> no_wide(0);
    Guarded<char> no_narrow(0);
    wchar_t buf[16];
    EXPECT_EQ(_tswprintf(buf, 4, L"abc%s", no_wide.data()), -1);
    EXPECT_EQ(std::wstring(buf), L"abc");
    EXPECT_EQ(_tswprintf(buf, 4, L"%d%hs", 12345, no_narrow.data()), -1);
    EXPECT_EQ(std::wstring(buf), L"123");
    EXPECT_EQ(_tswprintf(buf, 6, L"%s%ls", L"abcde", no_wide.data()), -1);
    EXPECT_EQ(std::wstring(buf), L"abcde");
    EXPECT_EQ(_tswprintf(buf, 5, L"%-4c%S", 'x', no_narrow.data()), -1);
    EXPECT_EQ(std::wstring(buf), L"x   ");
}

// The format itself carries no terminator here: the unit behind its end
// lies in the guard page, so the engine must stop before reading it.
TEST(WideFormat, ReadsNoFormatBehindTheStopPoint)
{
    struct Case {
        std::wstring format;
        unsigned int n;
        std::wstring text;
    };
    const Case cases[] = {
        {L"abc", 4, L"abc"},
        {L"ab%%", 4, L"ab%"},
        {L"%d", 3, L"12"},
        {L"x%5d", 4, L"x12"},
    };
    for (const auto& c : cases) {
        Guarded<wchar_t> format(c.format.size());
        std::copy(c.format.begin(), c.format.end(), format.data());
        wchar_t buf[16];
        EXPECT_EQ(_tswprintf(buf, c.n, format.data(), 12345), -1);
        EXPECT_EQ(std::wstring(buf), c.text);
    }
}

// Where each directive or literal unit of a format ends, for the walk
// below: behind a literal unit, behind "%%", behind a directive's letter.
std::vector<std::size_t> ends_of_pieces(const std::wstring& format)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] == L'%') {
            i += 1;
            if (format[i] != L'%')
                i = format.find_first_not_of(L"-#0123456789.hwl", i);
        }
        ends.push_back(++i);
    }
    return ends;
}

// The format's fast paths walked across page boundaries.  The format, its
// string arguments and the output each end right before a page without
// access rights.  For every bound the text is the whole text's first n - 1
// units: these directives have no width, precision or prefix for the room
// to clamp.  Then the format is cut behind each of its pieces with nothing
// readable behind the cut, and given the bound its text up to there fills:
// the engine must stop there without reading on.
TEST(WideFormat, WalksTheBoundAndTheFormatEndAcrossPageBoundaries)
{
    // The second format adds the letter-first directives the first lacks;
    // each format reads only the arguments it has directives for.
    struct Walk {
        std::wstring format;
        std::wstring whole;
    };
    const Walk walks[] = {
        {L"\x30c7\x30a3\x30b9\x30af abcdefghi %d|%s:%ld;%c%%%hs%u end",
         L"\x30c7\x30a3\x30b9\x30af abcdefghi -12345|disc-1:7;\x3042%ab4000000000 end"},
        {L"\x30c7\x30a3\x30b9\x30af abcdefghi %d|%s:%ld;%c%%%hs%lu,%lx%X %S%lC%lld|%hu end",
         L"\x30c7\x30a3\x30b9\x30af abcdefghi -12345|disc-1:7;\x3042%ab4000000000,ffAB ab\x3042ld|65535 end"},
    };
    GuardedString<wchar_t> wide(L"disc-1");
    GuardedString<char> narrow("ab");
    const auto call = [&](wchar_t* buf, unsigned int n, const wchar_t* fmt) {
        return _tswprintf(buf, n, fmt, -12345, wide.get(), 7L, 0x3042, narrow.get(), 4000000000u, 255L, 171,
                          narrow.get(), 0x3042, 65535);
    };

    for (const auto& [format, whole] : walks) {
        SCOPED_TRACE(units_of(format.data(), format.size()));
        GuardedString<wchar_t> terminated(format);
        for (unsigned int n = 0; n <= whole.size() + 2; ++n) {
            SCOPED_TRACE("n " + std::to_string(n));
            Guarded<wchar_t> out(n);
            out.fill(canary);
            const int result = call(out.data(), n, terminated.get());
            if (n == 0) {
                EXPECT_EQ(result, -1);
                continue;
            }
            const std::size_t length = std::min<std::size_t>(whole.size(), n - 1);
            EXPECT_EQ(result, whole.size() < n - 1 ? static_cast<int>(whole.size()) : -1);
            EXPECT_EQ(units_of(out.data(), length + 1), units_of(whole.c_str(), length) + "\\x{0}");
        }

        for (const std::size_t end : ends_of_pieces(format)) {
            const std::wstring piece = format.substr(0, end);
            SCOPED_TRACE(units_of(piece.data(), piece.size()));
            wchar_t roomy[128];
            const int length = call(roomy, 128, GuardedString<wchar_t>(piece).get());
            ASSERT_GT(length, 0);
            Guarded<wchar_t> cut(piece.size());
            std::copy(piece.begin(), piece.end(), cut.data());
            Guarded<wchar_t> out(static_cast<std::size_t>(length) + 1);
            EXPECT_EQ(call(out.data(), static_cast<unsigned int>(length) + 1, cut.data()), -1);
            EXPECT_EQ(units_of(out.data(), static_cast<std::size_t>(length) + 1),
                      units_of(roomy, static_cast<std::size_t>(length)) + "\\x{0}");
        }
    }
}

// A precision lets the string argument be an array without terminator: it
// is read no further than the precision.
TEST(WideFormat, ReadsStringsNoFurtherThanThePrecision)
{
    Guarded<wchar_t> wide(4);
    std::wmemcpy(wide.data(), L"wxyz", 4);
    Guarded<char> narrow(4);
    std::memcpy(narrow.data(), "abcd", 4);
    wchar_t buf[16];
    EXPECT_EQ(_tswprintf(buf, 16, L"%.4s|%.4hs", wide.data(), narrow.data()), 9);
    EXPECT_EQ(std::wstring(buf), L"wxyz|abcd");
}

struct NarrowCase {
    unsigned int n;
    const char* text;
};

TEST(NarrowFormat, FollowsPrintfWithinTheBufferSize)
{
    const NarrowCase cases[] = {{32, "pi 3.14, -00042, ab, 7fff"}, {26, "pi 3.14, -00042, ab, 7fff"},
                                {25, "pi 3.14, -00042, ab, 7ff"},  {8, "pi 3.14"},
                                {2, "p"},                          {1, ""}};
    const int full = static_cast<int>(std::strlen(cases[0].text));
    for (const auto& c : cases) {
        Guarded<char> buf(c.n);
        buf.fill('#');
        EXPECT_EQ(_tsnprintf(buf.data(), c.n, "pi %.2f, %06d, %.2s, %x", 3.14159, -42, "abc", 0x7FFF),
                  full);
        EXPECT_STREQ(buf.data(), c.text) << "n " << c.n;
    }
    Guarded<char> none(0);
    EXPECT_EQ(_tsnprintf(none.data(), 0, "%d", 12345), 5);
}

TEST(NarrowFormat, LeavesBytesBehindTheTextAlone)
{
    char buf[16];
    std::memset(buf, '#', sizeof buf);
    EXPECT_EQ(_tsnprintf(buf, 8, "%s", "abcdefghijk"), 11);
    EXPECT_STREQ(buf, "abcdefg");
    for (std::size_t i = 8; i < sizeof buf; ++i)
        EXPECT_EQ(buf[i], '#') << i;
}

} // namespace
