/*
 * Converts text both ways, refusing malformed UTF-8 outright but replacing each unencodable wide
 * unit with U+FFFD.
 */
#include "utf8_text.hpp"

#include "catalog_rules/utf8.hpp"
#include "encoding/utf8_encode.hpp"

namespace tnlang::cli {

std::optional<std::wstring> wide_from_utf8(std::string_view text)
{
    if (catalog_rules::first_invalid_utf8(text) != std::string_view::npos)
        return std::nullopt;
    const std::u32string units = catalog_rules::decode_valid_utf8(text);
    // Each code point becomes one wchar_t, so wchar_t must be able to hold U+10FFFF.
    return std::wstring(units.begin(), units.end());
}

std::string utf8_from_wide(const wchar_t* text, std::size_t length)
{
    constexpr wchar_t replacement = 0xFFFD;
    std::string utf8;
    // Three bytes suffice for units up to U+FFFF; higher ones take four and may regrow the string.
    utf8.reserve(length * 3);
    char bytes[4];
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t unit = encoding::utf8_length(text[i]) != 0 ? text[i] : replacement;
        utf8.append(bytes, encoding::encode_utf8(unit, bytes));
    }
    return utf8;
}

} // namespace tnlang::cli
