// Each form of the UTF-8 encoder that this processor runs, called directly
// (whichever the module chose at load), against the plain form: texts of
// one-, two- and three-byte characters with a unit of each length, or one
// that is no scalar value, around the edges of the blocks of four and of
// sixteen units, at every room from none to 40 bytes and one that holds
// everything.  Every source ends right before an unreadable page, and every
// destination ends at the room, right before one too.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "encoding/utf8_encode.hpp"
#include "encoding/x86_64/encoder_forms.hpp"
#include "encoding/x86_64/utf32_blocks.hpp"
#include "support/guarded.hpp"

namespace {

namespace plain = tnlang::encoding::plain;
using tnlang::encoding::Cut;
using tnlang::testing::Guarded;

struct Form {
    const char* name;
    tnlang::blocks::EncodeWithin at_byte;
    tnlang::blocks::EncodeWithin at_character;
};

std::vector<Form> forms()
{
    std::vector<Form> all = {{"SSE2", tnlang::blocks::encode_utf32_within<Cut::at_byte>,
                              tnlang::blocks::encode_utf32_within<Cut::at_character>}};
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi2"))
        all.push_back({"AVX-512", tnlang::blocks::encode_utf32_within_avx512_at_byte,
                       tnlang::blocks::encode_utf32_within_avx512_at_character});
    return all;
}

std::vector<std::wstring> texts()
{
    const wchar_t fillers[] = {L'a', L'\u00E9', L'\u3042'};
    const std::uint32_t inserts[] = {0x41, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF, 0xD800, 0xDFFF, 0x110000, 0xFFFFFFFF};
    std::vector<std::wstring> all;
    for (const wchar_t filler : fillers) {
        for (const std::size_t length : {1, 3, 4, 5, 15, 16, 17, 31, 32, 33, 47}) {
            const std::wstring plain_text(length, filler);
            all.push_back(plain_text);
            for (const std::size_t at : {0, 3, 4, 14, 15, 16, 17, 31, 32}) {
                if (at >= length)
                    continue;
                for (const std::uint32_t unit : inserts) {
                    std::wstring s = plain_text;
                    s[at] = static_cast<wchar_t>(unit);
                    all.push_back(s);
                }
            }
        }
    }
    // The text the conversions meet most: kana, kanji and ASCII mixed.
    const std::wstring path = L"ディスク/Disc image 書き込み_";
    std::wstring mixed;
    for (std::size_t i = 0; i < 50; ++i)
        mixed.push_back(path[i % path.size()]);
    all.push_back(mixed);
    return all;
}

std::string plainly_encoded(const std::wstring& s, std::size_t room, Cut cut)
{
    std::string bytes(room, '\0');
    bytes.resize(static_cast<std::size_t>(plain::encode_within(s.data(), s.size(), bytes.data(), room, cut) - bytes.data()));
    return bytes;
}

TEST(EncoderForms, EachFormAgreesWithThePlainFormAtEveryRoom)
{
    for (const Form& form : forms()) {
        for (const std::wstring& s : texts()) {
            Guarded<wchar_t> src(s.size());
            std::copy(s.begin(), s.end(), src.data());
            const bool encodable = plain::all_scalar_values(s.data(), s.size());
            for (const Cut cut : {Cut::at_byte, Cut::at_character}) {
                if (cut == Cut::at_byte && !encodable)
                    continue;
                const auto encode = cut == Cut::at_byte ? form.at_byte : form.at_character;
                const std::size_t most = 4 * s.size() + 1;
                Guarded<char> buffer(most);
                std::vector<std::size_t> rooms;
                for (std::size_t room = 0; room <= std::min<std::size_t>(40, most); ++room)
                    rooms.push_back(room);
                rooms.push_back(most);
                for (const std::size_t room : rooms) {
                    char* const dst = buffer.data() + (most - room);
                    std::fill_n(dst, room, '\x7E');
                    const std::string expected = plainly_encoded(s, room, cut);
                    const char* const end = encode(src.data(), s.size(), dst, room);
                    ASSERT_EQ(std::string(dst, room), expected + std::string(room - expected.size(), '\x7E'))
                        << form.name << ", length " << s.size() << ", room " << room;
                    ASSERT_EQ(end, dst + expected.size()) << form.name;
                }
            }
        }
    }
}

} // namespace
