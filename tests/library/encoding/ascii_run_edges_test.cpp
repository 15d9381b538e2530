// The conversions to UTF-8 encode a wide string a block at a time where
// the library has block forms.  Here they meet texts built around the edges
// of those blocks (a unit beyond ASCII, or one that is no scalar value, at
// the last unit of a block and the first of the next) and sizes that cut
// inside and just behind a block, against the plain forms, which write
// nothing behind the terminator.  Every source ends right before an
// unreadable page, every destination too.
#include "tnlangJP.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "encoding/utf8_encode.hpp"
#include "encoding/utf8_within.hpp"
#include "support/guarded.hpp"

namespace {

namespace plain = tnlang::encoding::plain;
using tnlang::encoding::Cut;
using tnlang::testing::Guarded;
using tnlang::testing::GuardedString;

const std::size_t lengths[] = {0, 1, 3, 4, 5, 7, 8, 15, 16, 17, 19, 20, 31, 32, 33, 63, 64, 65, 100};

// Units put into an ASCII text: the last ASCII unit, each UTF-8 length,
// and units that are no scalar values.
const std::uint32_t inserts[] = {0x7F, 0x80, 0xE9, 0x7FF, 0x800, 0x3042, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF,
                                 0xD800, 0xDFFF, 0x110000, 0x80000041, 0xFFFFFFFF};

std::vector<std::wstring> texts()
{
    std::vector<std::wstring> all;
    for (const std::size_t length : lengths) {
        std::wstring ascii;
        for (std::size_t i = 0; i < length; ++i)
            ascii.push_back(static_cast<wchar_t>(L'!' + i % 94));
        all.push_back(ascii);
        for (std::size_t at = 0; at < length; ++at) {
            if (at > 5 && at % 4 != 0 && at % 4 != 3 && at + 2 < length)
                continue;
            for (const std::uint32_t unit : inserts) {
                std::wstring s = ascii;
                s[at] = static_cast<wchar_t>(unit);
                all.push_back(s);
            }
        }
    }
    // Runs of units beyond ASCII of each length across the edges of the
    // blocks of sixteen, so that a block's units after its first such unit
    // go one at a time; and the same with the last unit of the run no
    // scalar value.
    for (const std::size_t at : {13, 14, 15, 16, 29, 30, 31, 61, 62, 63}) {
        for (const std::uint32_t last : {0x1F600u, 0xD800u}) {
            std::wstring s(100, L'a');
            s[at] = L'\u00E9';
            s[at + 1] = L'\u3042';
            s[at + 2] = static_cast<wchar_t>(last);
            all.push_back(s);
        }
    }
    return all;
}

// The sizes around the end of the text's UTF-8 form and around the blocks,
// and one with room for every text here (at most 100 units of 4 bytes).
std::vector<unsigned int> sizes_for(std::size_t bytes)
{
    std::vector<unsigned int> sizes = {1, 2, 4, 5, 16, 17, 18, 401};
    for (const std::size_t back : {0, 1, 2, 3})
        if (bytes >= back)
            sizes.push_back(static_cast<unsigned>(bytes - back + 1));
    sizes.push_back(static_cast<unsigned>(bytes + 2));
    return sizes;
}

// The plain form's bytes for the first length units of s within room.
std::string plainly_encoded(const std::wstring& s, std::size_t length, std::size_t room, Cut cut)
{
    std::string bytes(room, '\0');
    bytes.resize(static_cast<std::size_t>(plain::encode_within(s.data(), length, bytes.data(), room, cut) - bytes.data()));
    return bytes;
}

// The UTF-8 form of the scalar values before the first unit that is none.
std::string encodable_prefix(const std::wstring& s)
{
    return plainly_encoded(s, s.size(), 4 * s.size(), Cut::at_character);
}

// The whole destination after a conversion that stored text and its NUL:
// text, NUL, and behind them the fill the destination held before.
std::string stored_with_fill(const std::string& text, unsigned int size)
{
    return text + '\0' + std::string(size - text.size() - 1, '\x7E');
}

TEST(AsciiRunEdges, WideToCharCutsAtTheByteOrThrowsWithDestinationUntouched)
{
    for (const std::wstring& s : texts()) {
        GuardedString<wchar_t> src(s);
        const bool encodable = plain::all_scalar_values(s.data(), s.size());
        for (const unsigned int size : sizes_for(encodable_prefix(s).size())) {
            Guarded<char> dst(size);
            dst.fill('\x7E');
            if (!encodable) {
                EXPECT_THROW(st_wchar_to_char(dst.data(), src.get(), size), std::range_error);
                EXPECT_EQ(std::string(dst.data(), size), std::string(size, '\x7E'));
                continue;
            }
            ASSERT_EQ(st_wchar_to_char(dst.data(), src.get(), size), dst.data());
            const std::string expected = stored_with_fill(plainly_encoded(s, s.size(), size - 1, Cut::at_byte), size);
            ASSERT_EQ(std::string(dst.data(), size), expected) << "length " << s.size() << ", size " << size;
        }
    }
}

// The path rule: cut before a character that does not fit whole, and end
// at the first unit that is no scalar value; never a throw.
TEST(AsciiRunEdges, PathStopsBeforeACharacterThatDoesNotFitOrIsNoScalarValue)
{
    for (const std::wstring& s : texts()) {
        GuardedString<wchar_t> path(s);
        const std::string bytes = encodable_prefix(s);
        for (const unsigned int size : sizes_for(bytes.size())) {
            Guarded<char> dst(size);
            dst.fill('\x7E');
            ASSERT_EQ(st_wcharpath_to_charpath(dst.data(), path.get(), size), dst.data());
            const std::size_t length = std::min<std::size_t>(s.size(), size - 1);
            const std::string expected = plainly_encoded(s, length, size - 1, Cut::at_character);
            ASSERT_EQ(std::string(dst.data(), size), stored_with_fill(expected, size))
                << "length " << s.size() << ", size " << size;
        }
    }
}

// The scalar-value check the conversions make first, against its plain
// form, on every text whole and on every tail of it.
TEST(AsciiRunEdges, ScalarValueCheckAgreesWithThePlainForm)
{
    for (const std::wstring& s : texts()) {
        GuardedString<wchar_t> src(s);
        for (std::size_t from = 0; from <= s.size(); ++from)
            ASSERT_EQ(tnlang::encoding::all_scalar_values(src.get() + from, s.size() - from),
                      plain::all_scalar_values(s.data() + from, s.size() - from))
                << "length " << s.size() << ", from " << from;
    }
}

// The encoder the conversions call, against its plain form, at every room
// from none to more than the text can take, with both cuts (a cut at a byte
// is only ever asked for a text of scalar values), into a destination that
// ends at the room, and with nothing stored behind the bytes it returns.
TEST(AsciiRunEdges, EncoderAgreesWithThePlainFormAtEveryRoom)
{
    for (const std::wstring& s : texts()) {
        GuardedString<wchar_t> src(s);
        const bool encodable = plain::all_scalar_values(s.data(), s.size());
        for (const Cut cut : {Cut::at_byte, Cut::at_character}) {
            if (cut == Cut::at_byte && !encodable)
                continue;
            const std::size_t most = 4 * s.size() + 1;
            Guarded<char> buffer(most);
            for (std::size_t room = 0; room <= most; ++room) {
                // The last room bytes of the buffer, which end at its guard.
                char* const dst = buffer.data() + (most - room);
                std::fill_n(dst, room, '\x7E');
                const std::string expected = plainly_encoded(s, s.size(), room, cut);
                const char* const end = tnlang::encoding::encode_within(src.get(), s.size(), dst, room, cut);
                ASSERT_EQ(std::string(dst, room), expected + std::string(room - expected.size(), '\x7E'))
                    << "length " << s.size() << ", room " << room;
                ASSERT_EQ(end, dst + expected.size());
            }
        }
    }
}

} // namespace
