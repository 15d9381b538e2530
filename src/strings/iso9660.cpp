// ISO 9660 identifier characters: d-characters (upper-case letters, digits
// and '_') and a-characters (d-characters and 20 punctuation characters).
// ASCII codes are looked up in one table; only the units beyond ASCII ask
// the locale whether they are upper case.
#include "tnlangJP.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwctype>

#include "strings/ascii_blocks.hpp"
#include "strings/char_class.hpp"

namespace ts = tnlang::strings;
namespace ascii = tnlang::strings::ascii;
namespace blocks = tnlang::strings::blocks;
using ts::all_units_pass;
using ts::code_of;
using ts::no_limit;

namespace {

constexpr char kAPunctuation[] = " !\"%&'()*+,-./:;<=>?";

enum Kind : std::uint8_t { d_character = 1, a_character = 2 };

// What each code from 0 to 127 is: every d-character is an a-character too.
constexpr std::array<std::uint8_t, 128> kinds = [] {
    std::array<std::uint8_t, 128> k{};
    for (std::uint32_t c = 0; c < 128; ++c) {
        if (ascii::is_upper(c) || ascii::is_digit(c) || c == '_')
            k[c] = d_character | a_character;
    }
    for (const char p : kAPunctuation) {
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

// Wide units compare in full: above 127 only the locale's upper case counts,
// and a negative unit is never upper case.
template <Kind kind> bool is_wide(wchar_t c)
{
    const std::uint32_t code = code_of(c);
    if (code < 128)
        return (kinds[code] & kind) != 0;
    return c > 0 && std::iswupper(static_cast<std::wint_t>(c)) != 0;
}

unsigned char low_byte(int c)
{
    return static_cast<unsigned char>(c);
}

// The bytes of a block that are ASCII d-characters (all ones), the same
// set as the table's.
__m128i d_bytes(__m128i v)
{
    return _mm_or_si128(_mm_or_si128(blocks::bytes_within<'0', '9'>(v), blocks::bytes_within<'A', 'Z'>(v)),
                        _mm_cmpeq_epi8(v, _mm_set1_epi8('_')));
}

// In ASCII the a-characters are 0x20..0x3F but '#' and '$', with the
// upper-case letters and '_'.
__m128i a_bytes(__m128i v)
{
    const __m128i hash_or_dollar = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('#')),
                                                _mm_cmpeq_epi8(v, _mm_set1_epi8('$')));
    const __m128i punctuation = _mm_andnot_si128(hash_or_dollar, blocks::bytes_within<' ', '?'>(v));
    return _mm_or_si128(_mm_or_si128(punctuation, blocks::bytes_within<'A', 'Z'>(v)),
                        _mm_cmpeq_epi8(v, _mm_set1_epi8('_')));
}

// The first bytes go one at a time, so that short names pay for no set-up.
constexpr std::size_t bytes_one_at_a_time = 16;

// Past the first bytes, the string is measured and its ASCII run tested a
// block at a time; from the first byte the blocks do not accept (one that
// fails, or one from 0x80 for the locale to judge) it goes on byte by byte.
template <Kind kind, class BlockTest> unsigned short narrow_string_passes(const char* s, BlockTest in_set)
{
    if (s == nullptr)
        return 0;
    const auto passes = [](char c) { return is_narrow<kind>(low_byte(c)); };
    std::size_t i = 0;
    for (; i < bytes_one_at_a_time; ++i) {
        if (s[i] == '\0')
            return 1;
        if (!passes(s[i]))
            return 0;
    }
    const char* rest = s + i;
    rest += blocks::first_byte_outside(rest, std::strlen(rest), in_set);
    return all_units_pass(rest, no_limit, passes);
}

} // namespace

extern "C" unsigned short st_isdchar(int c) TNLANG_NOEXCEPT
{
    return is_narrow<d_character>(low_byte(c));
}

extern "C" unsigned short st_wisdchar(wchar_t c) TNLANG_NOEXCEPT
{
    return is_wide<d_character>(c);
}

extern "C" unsigned short st_isachar(int c) TNLANG_NOEXCEPT
{
    return is_narrow<a_character>(low_byte(c));
}

extern "C" unsigned short st_wisachar(wchar_t c) TNLANG_NOEXCEPT
{
    return is_wide<a_character>(c);
}

extern "C" unsigned short st_isdstring(const char* s) TNLANG_NOEXCEPT
{
    return narrow_string_passes<d_character>(s, d_bytes);
}

extern "C" unsigned short st_wisdstring(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, is_wide<d_character>);
}

extern "C" unsigned short st_isastring(const char* s) TNLANG_NOEXCEPT
{
    return narrow_string_passes<a_character>(s, a_bytes);
}

extern "C" unsigned short st_wisastring(const wchar_t* s) TNLANG_NOEXCEPT
{
    return all_units_pass(s, no_limit, is_wide<a_character>);
}
