// The text handling of tnlang on its own: escaping, UTF-8 and wide text,
// and integer arguments, each input ending right before a guard page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tnlang/commands/arguments.hpp"
#include "catalog/formats/escape.hpp"
#include "support/guarded.hpp"
#include "catalog/io/utf8.hpp"

namespace {

using tnlang::tools::catalog::Escaping;
using tnlang::testing::Guarded;

// text copied so that its last byte lies right before an inaccessible page.
class GuardedText {
public:
    // Only text.size() bytes are kept and no terminator follows them, so a function that looks for
    // one, or reads a sequence past the end of its view, touches the inaccessible page instead of
    // passing by luck.
    explicit GuardedText(const std::string& text) : buffer_(text.size())
    {
        std::memcpy(buffer_.data(), text.data(), text.size());
    }
    // The view borrows buffer_, so it lasts only as long as this object. A temporary GuardedText
    // in a call lives to the end of the full expression, which is long enough for the calls below.
    std::string_view view() const { return {buffer_.data(), buffer_.size()}; }

private:
    Guarded<char> buffer_;
};

TEST(Escape, WritesEveryTextOnOneLineOfValidUtf8)
{
    struct Row {
        const char* text;
        const char* line;
        const char* message_source;
    };
    // An escaped byte is written as a backslash and three octal digits: \r is 13, so \015, and
    // 0xFF becomes \377. The two forms differ only in the row with quotes, which message_source
    // escapes and line leaves alone. The literal "a\xff" "b" is split because the b would
    // otherwise be read as another hex digit.
    const Row rows[] = {
        {"", "", ""},
        {"トラック%d\n4秒", "トラック%d\\n4秒", "トラック%d\\n4秒"},
        {"a\tb\\c", "a\\tb\\\\c", "a\\tb\\\\c"},
        {"say \"hi\"", "say \"hi\"", "say \\\"hi\\\""},
        {"\r\x01\x1f\x7f", "\\015\\001\\037\\177", "\\015\\001\\037\\177"},
        {"\xc2\x85", "\xc2\x85", "\xc2\x85"},                   // U+0085 is valid UTF-8
        {"a\xff" "b", "a\\377b", "a\\377b"},                    // not UTF-8 at all
        {"\xed\xa0\x80", "\\355\\240\\200", "\\355\\240\\200"}, // a surrogate
        {"x\xe3\x81", "x\\343\\201", "x\\343\\201"},            // cut at the end
    };
    for (const Row& row : rows) {
        const GuardedText text(row.text);
        EXPECT_EQ(tnlang::tools::catalog::escape(text.view(), Escaping::line), row.line) << row.text;
        EXPECT_EQ(tnlang::tools::catalog::escape(text.view(), Escaping::message_source), row.message_source)
            << row.text;
    }
}

TEST(Utf8Text, DecodesValidUtf8AndRefusesTheRest)
{
    EXPECT_EQ(tnlang::tools::catalog::wide_from_utf8(GuardedText("速度 A").view()), L"\u901f\u5ea6 A");
    EXPECT_EQ(tnlang::tools::catalog::wide_from_utf8(GuardedText("\xf0\x9f\x98\x80\xc3\xa9").view()),
              L"\U0001F600\u00e9");
    EXPECT_EQ(tnlang::tools::catalog::wide_from_utf8(GuardedText("").view()), L"");
    // In order: a sequence cut short, an overlong form, a surrogate, a value of 0x110000, one past
    // the last code point, and a continuation byte with no lead.
    for (const char* bad : {"\xe3\x81", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"})
        EXPECT_FALSE(tnlang::tools::catalog::wide_from_utf8(GuardedText(bad).view())) << bad;
}

TEST(Utf8Text, EncodesExactlyTheUnitsGivenAndReplacesNonCharacters)
{
    // Three units are no characters: 0xFFFFFFE3, the surrogate 0xD800 and 0x110000. Each must come
    // out as U+FFFD, the bytes EF BF BD. The NUL in the middle must be encoded like any other
    // unit, as the count and not a terminator ends the text.
    const std::wstring units = {L'\u3042', L'A', static_cast<wchar_t>(0xFFFFFFE3),
                                static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000),
                                L'\U0001F600', L'\0', L'z'};
    Guarded<wchar_t> text(units.size());
    std::wmemcpy(text.data(), units.data(), units.size());
    EXPECT_EQ(tnlang::tools::catalog::utf8_from_wide(text.data(), units.size()),
              std::string("あA\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xf0\x9f\x98\x80") + '\0' + "z");
    // A count of 1 must stop after the first unit although more text follows it.
    EXPECT_EQ(tnlang::tools::catalog::utf8_from_wide(text.data(), 1), "あ");
}

TEST(Int32Argument, DecimalOrHexWithin32Bits)
{
    struct Row {
        const char* text;
        int value;
    };
    // Decimal input reaches from -2147483648 up to 4294967295, and values above 2147483647 wrap to
    // the negative int with the same bits, so 4294967295 gives -1. Hex digits are taken as 32 bits
    // in the same way. The lowest int is spelled -2147483647 - 1 because 2147483648 does not fit
    // an int literal.
    const Row good[] = {
        {"0", 0},           {"7", 7},          {"-5", -5},       {"-0", 0},
        {"2147483647", 2147483647},            {"-2147483648", -2147483647 - 1},
        {"4294967295", -1}, {"0x1F", 31},      {"0XaB", 171},    {"0xFFFFFFFF", -1},
        {"0x80000000", -2147483647 - 1},       {"007", 7},
    };
    for (const Row& row : good)
        EXPECT_EQ(tnlang::cli::parse_int32(GuardedText(row.text).view()), row.value) << row.text;
    // The refused inputs include the first value past each limit, a sign combined with hex, blanks
    // on either side, and a digit that is not ASCII.
    for (const char* bad : {"", "-", "+5", " 5", "5 ", "0x", "0x-1", "-0x1", "0x 1", "1e3",
                            "4294967296", "-2147483649", "0x100000000", "seven", "٣"})
        EXPECT_FALSE(tnlang::cli::parse_int32(GuardedText(bad).view())) << bad;
}

} // namespace
