// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF;
// and wide text to and from it.
#ifndef TNLANG_TOOLS_CATALOG_UTF8_HPP
#define TNLANG_TOOLS_CATALOG_UTF8_HPP

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tnlang::tools::catalog {

// The UTF-8 byte-order mark.  No file the tools read may start with one:
// it is no part of the text, and a reader would take it for the first
// character of a keyword, a label or a rule.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr bool starts_with_byte_order_mark(std::string_view text)
{
    return text.substr(0, byte_order_mark.size()) == byte_order_mark;
}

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

// The wide form of UTF-8 text, or nothing when the text is not valid UTF-8.
// Neither this nor utf8_from_wide looks at the process locale.
std::optional<std::wstring> wide_from_utf8(std::string_view text);

// The UTF-8 form of length units of wide text.  A unit that is no Unicode
// scalar value (a surrogate, above U+10FFFF, or a narrow byte that the
// format engine widened as a negative value) becomes U+FFFD.
std::string utf8_from_wide(const wchar_t* text, std::size_t length);

} // namespace tnlang::tools::catalog

#endif
