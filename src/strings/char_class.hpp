// Character classes shared by the classification entries: fixed ASCII sets
// for 0 to 127, the locale for wide units beyond, and the walk over a string.
#ifndef TNLANG_STRINGS_CHAR_CLASS_HPP
#define TNLANG_STRINGS_CHAR_CLASS_HPP

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <cwctype>

#include "strings/no_limit.hpp"

namespace tnlang::strings {

// A unit's value as an unsigned code: narrow bytes 0 to 255, wide units as
// 32 bits, so negative wide units lie far above every ASCII class.
inline std::uint32_t code_of(char c)
{
    return static_cast<unsigned char>(c);
}

inline std::uint32_t code_of(wchar_t c)
{
    return static_cast<std::uint32_t>(c);
}

// The fixed classes; no code above 127 belongs to any of them.
namespace ascii {
constexpr bool is_upper(std::uint32_t c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(std::uint32_t c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_letter(std::uint32_t c) { return is_upper(c) || is_lower(c); }
constexpr bool is_digit(std::uint32_t c) { return c >= '0' && c <= '9'; }
constexpr bool is_space(std::uint32_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }
constexpr bool is_control(std::uint32_t c) { return c < 0x20 || c == 0x7F; }
constexpr bool is_print(std::uint32_t c) { return c >= 0x20 && c <= 0x7E; }

// True for the bytes 0x01 to 0x7F, the only ones the narrow case changes
// hand to the locale: bytes from 0x80 count as negative values, whether
// or not char is signed.
constexpr bool is_nonzero_ascii(char c) { return static_cast<signed char>(c) > 0; }

// 'a'..'z' made upper case, 'A'..'Z' lower case, or both swapped; every
// other byte kept.
constexpr char upper_byte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }
constexpr char lower_byte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }
constexpr char flip_byte(char c) { return is_letter(static_cast<unsigned char>(c)) ? static_cast<char>(c ^ 0x20) : c; }
} // namespace ascii

// A wide unit up to 127 is looked up in the ASCII class; above, the current
// locale decides, except that a negative unit (one with its top bit set,
// whether or not wchar_t is signed) belongs to no class.
template <class AsciiClass, class LocaleClass>
bool in_wide_class(wchar_t c, AsciiClass ascii_class, LocaleClass locale_class)
{
    if (code_of(c) <= 127)
        return ascii_class(code_of(c));
    return static_cast<std::int32_t>(c) > 0 && locale_class(static_cast<std::wint_t>(c)) != 0;
}

// 1 when each of the first limit units, or every unit before the NUL if that
// comes first, passes; nothing at or beyond either end is read.  A limit of
// 0 passes without reading s; a missing string passes no other test.
template <class Unit, class UnitTest>
unsigned short all_units_pass(const Unit* s, std::size_t limit, UnitTest passes)
{
    if (limit == 0)
        return 1;
    if (s == nullptr)
        return 0;
    // Without a bound only the terminator ends the walk: one test a unit.
    if (limit == no_limit) {
        for (; *s != Unit(0); ++s) {
            if (!passes(*s))
                return 0;
        }
        return 1;
    }
    for (std::size_t i = 0; i < limit && s[i] != Unit(0); ++i) {
        if (!passes(s[i]))
            return 0;
    }
    return 1;
}

} // namespace tnlang::strings

#endif
