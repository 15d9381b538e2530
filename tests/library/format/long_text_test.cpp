// Long literal runs, long string arguments and long fills: the engine copies
// these in bulk once they prove long, and must still cut, terminate and stop
// reading exactly where it does unit by unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "format/long_text.hpp"
#include "support/guarded.hpp"
#include "support/wide_units_text.hpp"
#include "tnlangJP.h"

using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;
using tnlang::testing::units_of;

namespace {

constexpr wchar_t canary = static_cast<wchar_t>(0x7E7E7E7E);

// The lengths at and around the points where the engine changes its way of
// copying (four literal units to a room check, the first eight units of a
// string, sixteen narrow bytes to a step, the pieces of 512 units a long wide
// string is measured and copied in, behind its first eight), and lengths whose
// text crosses a page.
std::vector<std::size_t> lengths_around_blocks()
{
    std::vector<std::size_t> lengths;
    for (std::size_t length = 1; length <= 90; ++length)
        lengths.push_back(length);
    for (const std::size_t length : {127, 128, 129, 255, 256, 257, 519, 520, 521, 1000, 1023, 1024, 1025, 1031, 1032, 1033, 2100})
        lengths.push_back(length);
    return lengths;
}

// Literal text with every kind of unit a run holds: ASCII letters, the units
// just below and above '%' (space, '!', '$', '&'), a unit whose low byte is
// that of '%', text beyond ASCII and a unit beyond Unicode.
std::wstring literal_text(std::size_t length)
{
    static const std::wstring piece = L"Disc 1 !$&\x30c7\x30a3\x30b9\x30af\x10025 \x7FFFFFFF"
                                      L"(track 12, LBN 4711)\x5b8c\x4e86 ";
    std::wstring text;
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

using Call = std::function<int(wchar_t* buf, unsigned int n)>;
// The text expected at the bound n, when the whole text is longer than n - 1.
using CutText = std::function<std::wstring(unsigned int n)>;

// The usual cut: the whole text's first n - 1 units.
CutText first_units_of(const std::wstring& whole)
{
    return [whole](unsigned int n) { return whole.substr(0, n - 1); };
}

// Calls with the bounds given, the bounds 0 to 3 and those around and well
// beyond the whole text: into a buffer of exactly n units that ends at a guard page, and
// into a larger one whose units behind the terminator must keep the
// canary.  The result is the whole text's length while it is at most
// n - 2, else -1.
void expect_bounds(const Call& call, const std::wstring& whole, const CutText& cut, std::vector<unsigned int> bounds)
{
    for (unsigned int n = 0; n <= 3; ++n)
        bounds.push_back(n);
    // The last: room to spare, so that nothing but the text's end stops a
    // bulk copy.
    for (const std::size_t around : {whole.size(), whole.size() + 1, whole.size() + 2, whole.size() + 64})
        bounds.push_back(static_cast<unsigned int>(around));
    for (const unsigned int n : bounds) {
        SCOPED_TRACE("n " + std::to_string(n));
        Guarded<wchar_t> exact(n);
        exact.fill(canary);
        const int result = call(exact.data(), n);
        if (n == 0) {
            EXPECT_EQ(result, -1);
            continue;
        }
        const bool fits = whole.size() + 2 <= n;
        const std::wstring text = whole.size() < n ? whole : cut(n);
        ASSERT_LT(text.size(), n);
        EXPECT_EQ(result, fits ? static_cast<int>(whole.size()) : -1);
        EXPECT_EQ(units_of(exact.data(), text.size() + 1), units_of(text.data(), text.size()) + "\\x{0}");

        std::vector<wchar_t> roomy(n + 40, canary);
        EXPECT_EQ(call(roomy.data(), n), result);
        for (std::size_t i = text.size() + 1; i < roomy.size(); ++i)
            ASSERT_EQ(roomy[i], canary) << "unit " << i << " written";
    }
}

// For the formats whose text at every bound is the whole text cut.
void expect_every_bound(const Call& call, const std::wstring& whole, const std::vector<unsigned int>& bounds)
{
    expect_bounds(call, whole, first_units_of(whole), bounds);
}

// Bounds inside a text: the lengths where a cut meets a block or a piece.
std::vector<unsigned int> bounds_inside(std::size_t length)
{
    std::vector<unsigned int> bounds;
    for (const std::size_t cut : {8, 9, 16, 17, 18, 24, 25, 33, 48, 49, 50, 57, 81, 520, 521, 522, 523, 1033, 1034})
        if (cut < length)
            bounds.push_back(static_cast<unsigned int>(cut));
    return bounds;
}

// The format ends right before a guard page, so a read past its terminator
// into the next page crashes the test.
TEST(LongText, LiteralRunsAtEveryLengthAndBound)
{
    for (const std::size_t length : lengths_around_blocks()) {
        const std::wstring text = literal_text(length);
        SCOPED_TRACE("run of " + std::to_string(length));
        GuardedString<wchar_t> format(text);
        expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, format.get()); }, text,
                           bounds_inside(length));
    }
}

// A '%' in every place of a long run ends it there: the run's end found in
// every position of the run, across the four units of each room check.
TEST(LongText, LiteralRunsEndAtTheirPercent)
{
    for (const std::size_t before : lengths_around_blocks()) {
        if (before > 300)
            continue;
        const std::wstring run = literal_text(before);
        SCOPED_TRACE("run of " + std::to_string(before));
        const std::wstring text = run + L"%d" + run;
        GuardedString<wchar_t> format(text);
        const std::wstring whole = run + L"-42" + run;
        expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, format.get(), -42); }, whole,
                           {static_cast<unsigned int>(before), static_cast<unsigned int>(before + 1),
                            static_cast<unsigned int>(before + 2), static_cast<unsigned int>(before + 4)});
    }
}

// The format carries no terminator: its run ends right before the guard
// page, and a bound whose room is exactly the run must stop the engine
// there, without a read beyond it.
TEST(LongText, LiteralRunsFillingTheRoomAreReadNoFurther)
{
    for (const std::size_t length : lengths_around_blocks()) {
        SCOPED_TRACE("run of " + std::to_string(length));
        const std::wstring text = literal_text(length);
        Guarded<wchar_t> format(length);
        std::copy(text.begin(), text.end(), format.data());
        std::vector<wchar_t> out(length + 1, canary);
        EXPECT_EQ(_tswprintf(out.data(), static_cast<unsigned int>(length + 1), format.data()), -1);
        EXPECT_EQ(units_of(out.data(), length + 1), units_of(text.data(), length) + "\\x{0}");
    }
}

// Wide string arguments at every length, each ending right before a guard
// page, whole, cut by the bound and cut by a precision shorter than them.
TEST(LongText, WideStringsAtEveryLengthAndBound)
{
    for (const std::size_t length : lengths_around_blocks()) {
        const std::wstring text = literal_text(length);
        SCOPED_TRACE("string of " + std::to_string(length));
        GuardedString<wchar_t> argument(text);
        expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, L"[%s]", argument.get()); },
                           L"[" + text + L"]", bounds_inside(length));
        expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, L"%lS", argument.get()); },
                           text, bounds_inside(length));
        for (const std::size_t precision : {std::size_t{1}, std::size_t{8}, std::size_t{9}, length - 1}) {
            if (precision == 0)
                continue;
            const std::wstring format = L"<%." + std::to_wstring(precision) + L"s>";
            expect_every_bound(
                [&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, format.c_str(), argument.get()); },
                L"<" + text.substr(0, precision) + L">", {});
        }
    }
}

// A precision lets a long argument be an array without terminator, read no
// further than the precision.
TEST(LongText, StringsWithoutTerminatorAreReadNoFurtherThanThePrecision)
{
    for (const std::size_t length : lengths_around_blocks()) {
        SCOPED_TRACE("array of " + std::to_string(length));
        const std::wstring text = literal_text(length);
        Guarded<wchar_t> wide(length);
        std::copy(text.begin(), text.end(), wide.data());
        Guarded<char> narrow(length);
        std::fill_n(narrow.data(), length, 'q');
        const std::wstring format = L"%." + std::to_wstring(length) + L"s|%." + std::to_wstring(length) + L"hs";
        std::vector<wchar_t> out(2 * length + 3, canary);
        EXPECT_EQ(_tswprintf(out.data(), static_cast<unsigned int>(out.size()), format.c_str(), wide.data(),
                             narrow.data()),
                  static_cast<int>(2 * length + 1));
        EXPECT_EQ(std::wstring(out.data()), text + L"|" + std::wstring(length, L'q'));
    }
}

// Narrow text is widened byte by byte, each byte one unit of its value as a
// signed byte, also where the bytes are copied in bulk: every byte from 0x01
// to 0xFF, in every position of a sixteen-byte step.
TEST(LongText, NarrowStringsWidenEachByteSignedAtEveryLength)
{
    for (const std::size_t length : lengths_around_blocks()) {
        SCOPED_TRACE("string of " + std::to_string(length));
        for (const std::size_t start : {0, 7, 0x7F, 0xF8}) {
            std::string bytes;
            std::wstring widened;
            for (std::size_t i = 0; i < length; ++i) {
                const auto byte = static_cast<std::uint32_t>((start + i) % 0xFF + 1); // 0x01 to 0xFF
                bytes += static_cast<char>(byte);
                widened += static_cast<wchar_t>(byte >= 0x80 ? 0xFFFFFF00u | byte : byte);
            }
            GuardedString<char> argument(bytes);
            expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, L"[%hs]", argument.get()); },
                               L"[" + widened + L"]", bounds_inside(length));
            expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, L"%S", argument.get()); },
                               widened, {});
        }
    }
}

// Fills of any width, space before or behind the text, cut by the bound.
// A field wider than the room acts as the room: right-justified, it keeps
// its text at the end of what fits ("[   ab" where "[" and five units fit).
TEST(LongText, LongFillsAtEveryBound)
{
    for (const std::size_t width : {9, 16, 17, 33, 300, 1025}) {
        SCOPED_TRACE("width " + std::to_string(width));
        const std::wstring w = std::to_wstring(width);
        const std::wstring right = L"[%" + w + L"s]";
        const std::wstring left = L"[%-" + w + L"s]";
        const std::wstring number = L"[%0" + w + L"d]";
        const std::wstring unrecognised = L"[%" + w + L"f]";
        // "[", then the field in the n - 2 units left behind it.
        const auto field_cut = [width](wchar_t fill, const std::wstring& value) {
            return [=](unsigned int n) -> std::wstring {
                if (n < 3)
                    return std::wstring(L"[").substr(0, n - 1);
                const std::size_t room = n - 2;
                const std::size_t shown = std::min(value.size(), room);
                return L"[" + std::wstring(std::min(width, room) - shown, fill) + value.substr(0, shown);
            };
        };
        expect_bounds([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, right.c_str(), L"ab"); },
                      L"[" + std::wstring(width - 2, L' ') + L"ab]", field_cut(L' ', L"ab"), bounds_inside(width));
        expect_bounds([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, number.c_str(), 42); },
                      L"[" + std::wstring(width - 2, L'0') + L"42]", field_cut(L'0', L"42"), bounds_inside(width));
        expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, left.c_str(), L"ab"); },
                           L"[ab" + std::wstring(width - 2, L' ') + L"]", bounds_inside(width));
        expect_every_bound([&](wchar_t* buf, unsigned int n) { return _tswprintf(buf, n, unrecognised.c_str()); },
                           L"[" + std::wstring(width, L' ') + L"f]", bounds_inside(width));
    }
}

// The bulk copies the engine calls, against their plain forms, at every
// length and at limits around it and around the blocks and pieces: each
// text ends right before a guard page (with its terminator, or without one
// where the limit is its length) and so does each output.
TEST(LongText, BulkCopiesAgreeWithThePlainForms)
{
    namespace format = tnlang::format;
    for (const std::size_t length : lengths_around_blocks()) {
        SCOPED_TRACE("text of " + std::to_string(length));
        const std::wstring wide = literal_text(length);
        std::string narrow;
        for (std::size_t i = 0; i < length; ++i)
            narrow += static_cast<char>(i % 0xFF + 1); // 0x01 to 0xFF
        GuardedString<wchar_t> terminated_wide(wide);
        GuardedString<char> terminated_narrow(narrow);
        Guarded<wchar_t> bare_wide(length);
        std::copy(wide.begin(), wide.end(), bare_wide.data());
        Guarded<char> bare_narrow(length);
        std::copy(narrow.begin(), narrow.end(), bare_narrow.data());
        for (const std::size_t limit : {std::size_t{1}, length / 2, length - 1, length, length + 1, length + 600}) {
            const bool bare = limit == length;
            const std::size_t copied = std::min(limit, length);
            std::vector<wchar_t> expected(copied + 1, canary);
            Guarded<wchar_t> out(copied);
            const auto agree = [&](auto copy, auto copy_plainly, const auto* text) {
                out.fill(canary);
                ASSERT_EQ(copy_plainly(expected.data(), text, limit), copied);
                ASSERT_EQ(copy(out.data(), text, limit), copied) << "limit " << limit;
                ASSERT_EQ(units_of(out.data(), copied), units_of(expected.data(), copied)) << "limit " << limit;
            };
            const auto wide_copy = [](wchar_t* o, const wchar_t* t, std::size_t l) { return format::copy_long_text(o, t, l); };
            const auto wide_plain = [](wchar_t* o, const wchar_t* t, std::size_t l) { return format::plain::copy_long_text(o, t, l); };
            const auto narrow_copy = [](wchar_t* o, const char* t, std::size_t l) { return format::copy_long_text(o, t, l); };
            const auto narrow_plain = [](wchar_t* o, const char* t, std::size_t l) { return format::plain::copy_long_text(o, t, l); };
            agree(wide_copy, wide_plain, bare ? bare_wide.data() : terminated_wide.get());
            agree(narrow_copy, narrow_plain, bare ? bare_narrow.data() : terminated_narrow.get());
        }
    }
}

} // namespace
