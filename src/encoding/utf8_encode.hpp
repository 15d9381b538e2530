// Encoding one code point as UTF-8, and where a bounded encoding cuts a
// character that does not fit (the encoders are in wide_blocks.hpp).
#ifndef TNLANG_ENCODING_UTF8_ENCODE_HPP
#define TNLANG_ENCODING_UTF8_ENCODE_HPP

#include <cstddef>
#include <cstdint>

namespace tnlang::encoding {

// Bytes that the UTF-8 form of unit takes, or 0 when unit is no Unicode
// scalar value (a surrogate, above U+10FFFF, or negative as wchar_t).
constexpr std::size_t utf8_length(wchar_t unit)
{
    const auto cp = static_cast<std::uint32_t>(unit);
    if (cp < 0x80) return 1;
    if (cp < 0x800) return 2;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    if (cp < 0x10000) return 3;
    if (cp <= 0x10FFFF) return 4;
    return 0;
}

// Writes the utf8_length(unit) bytes of a scalar value to out.
inline char* encode_utf8(wchar_t unit, char* out)
{
    const auto cp = static_cast<std::uint32_t>(unit);
    switch (utf8_length(unit)) {
    case 1:
        *out++ = static_cast<char>(cp);
        break;
    case 2:
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        break;
    case 3:
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        break;
    case 4:
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        break;
    default:
        break;
    }
    return out;
}

// Where a character whose bytes do not all fit into the room is cut.
enum class Cut {
    at_byte,      // the bytes that fit are written, splitting the sequence
    at_character, // the character is left out whole
};

} // namespace tnlang::encoding

#endif
