// ISO 9660 identifier characters: d-characters (upper-case letters, digits
// and '_') and a-characters (d-characters and 20 punctuation characters).
// ASCII codes are looked up in one table; only the units beyond ASCII ask
// the locale whether they are upper case.
#ifndef TNLANG_STRINGS_ISO9660_CHARS_HPP
#define TNLANG_STRINGS_ISO9660_CHARS_HPP

#include <array>
#include <cctype>
#include <cstdint>
#include <cwctype>

#include "strings/char_class.hpp"

namespace tnlang::strings::iso9660 {

inline constexpr char a_punctuation[] = " !\"%&'()*+,-./:;<=>?";

enum Kind : std::uint8_t { d_character = 1, a_character = 2 };

// What each code from 0 to 127 is: every d-character is an a-character too.
inline constexpr std::array<std::uint8_t, 128> kinds = [] {
    std::array<std::uint8_t, 128> k{};
    for (std::uint32_t c = 0; c < 128; ++c) {
        if (ascii::is_upper(c) || ascii::is_digit(c) || c == '_')
            k[c] = d_character | a_character;
    }
    for (const char p : a_punctuation) {
        if (p != '\0')
            k[static_cast<unsigned char>(p)] = a_character;
    }
    return k;
}();

// Bytes from 0x80 are upper case (and so d- and a-characters) when the
// locale's narrow test says so; they are never digits or punctuation.
template <Kind kind> bool is_narrow(unsigned char b)
{
    return b < 0x80 ? (kinds[b] & kind) != 0 : std::isupper(b) != 0;
}

template <Kind kind> bool is_narrow_unit(char c)
{
    return is_narrow<kind>(static_cast<unsigned char>(c));
}

// Wide units compare in full: above 127 only the locale's upper case counts,
// and a negative unit is never upper case.
template <Kind kind> bool is_wide(wchar_t c)
{
    const std::uint32_t code = code_of(c);
    if (code < 128)
        return (kinds[code] & kind) != 0;
    return static_cast<std::int32_t>(c) > 0 && std::iswupper(static_cast<std::wint_t>(c)) != 0;
}

} // namespace tnlang::strings::iso9660

#endif
