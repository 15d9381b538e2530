// Encoding wide text as UTF-8: one code point, and the plain form of a text
// encoded within a room, the rule every faster form is held to.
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

// Where a character whose bytes do not all fit into the room is cut.
// Cut::at_byte is for texts already known to be scalar values throughout:
// the entries that cut at a byte refuse any other unit before they write.
enum class Cut {
    at_byte,      // the bytes that fit are written, splitting the sequence
    at_character, // the character is left out whole
};

// The text ends at unit, a scalar value whose bytes do not all fit into
// the room: writes what the cut keeps of them and returns their end.
inline char* encode_cut(wchar_t unit, char* out, std::size_t room, Cut cut)
{
    if (cut == Cut::at_character)
        return out;
    char bytes[4];
    encode_utf8(unit, bytes);
    return std::copy_n(bytes, room, out);
}

namespace plain {

// True when every unit of s[0, n) is a scalar value.
inline bool all_scalar_values(const wchar_t* s, std::size_t n)
{
    return std::all_of(s, s + n, [](wchar_t unit) { return utf8_length(unit) != 0; });
}

// Encodes the first length units of src, which holds no NUL among them,
// into out: at most room bytes and no terminator.  A unit that is no scalar
// value ends the text there; a character whose bytes do not all fit is cut
// as cut says.  Returns the end of the bytes written; no byte behind it is
// touched.
inline char* encode_within(const wchar_t* src, std::size_t length, char* out, std::size_t room, Cut cut)
{
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t n = utf8_length(src[i]);
        if (n == 0)
            break;
        if (n > room)
            return encode_cut(src[i], out, room, cut);
        out = encode_utf8(src[i], out);
        room -= n;
    }
    return out;
}

} // namespace plain

} // namespace tnlang::encoding

#endif
