// Encoding code points as UTF-8: one unit, and a wide string into a
// bounded byte buffer.
#ifndef TNLANG_ENCODING_UTF8_ENCODE_HPP
#define TNLANG_ENCODING_UTF8_ENCODE_HPP

#include <algorithm>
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

// True when every unit of the wide string src, up to its NUL, is a scalar
// value, so that the whole string can be encoded.
inline bool all_scalar_values(const wchar_t* src)
{
    for (; *src != L'\0'; ++src) {
        if (utf8_length(*src) == 0)
            return false;
    }
    return true;
}

// Where a character whose bytes do not all fit into the room is cut.
enum class Cut {
    at_byte,      // the bytes that fit are written, splitting the sequence
    at_character, // the character is left out whole
};

// Encodes src up to its NUL into out, at most room bytes and no terminator;
// a unit that is no scalar value ends the text there.  Returns the end of
// the bytes written.
inline char* encode_within(const wchar_t* src, char* out, std::size_t room, Cut cut)
{
    for (; *src != L'\0'; ++src) {
        const std::size_t n = utf8_length(*src);
        if (n == 0)
            break;
        if (n > room) {
            if (cut == Cut::at_byte) {
                char bytes[4];
                encode_utf8(*src, bytes);
                out = std::copy_n(bytes, room, out);
            }
            break;
        }
        out = encode_utf8(*src, out);
        room -= n;
    }
    return out;
}

} // namespace tnlang::encoding

#endif
