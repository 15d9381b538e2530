// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
#ifndef TNLANG_CATALOG_RULES_UTF8_HPP
#define TNLANG_CATALOG_RULES_UTF8_HPP

#include <cstddef>
#include <string>
#include <string_view>

namespace catalog_rules {

// Offset of the first byte that does not begin a valid sequence, or npos.
std::size_t first_invalid_utf8(std::string_view text);

// The length of the sequence that lead begins in valid UTF-8: 1 to 4.
constexpr std::size_t sequence_length(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The code point of the valid sequence that begins text.
char32_t decode_sequence(std::string_view text);

// The code points of valid UTF-8 text.
std::u32string decode_valid_utf8(std::string_view text);

} // namespace catalog_rules

#endif
