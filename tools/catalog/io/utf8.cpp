/*
 * Checks, decodes and encodes UTF-8 for the tools. The decoders test nothing, so
 * first_invalid_utf8 must have returned npos for a text before decode_valid_utf8 sees it, as
 * wide_from_utf8 arranges for itself. The way back goes through the encoder of tnlang::encoding,
 * one wide unit at a time.
 */
#include "catalog/io/utf8.hpp"

#include <cstdint>

#include "encoding/utf8_encode.hpp"

namespace tnlang::tools::catalog {

std::size_t first_invalid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        std::uint32_t minimum = 0;
        if (lead < 0x80) { length = 1; cp = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1Fu; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0Fu; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07u; minimum = 0x10000; }
        else return i;
        if (i + length > text.size())
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // The length follows from the lead byte alone, so an overlong form shows only here: E0 80
        // AF decodes to 0x2F, below the minimum 0x800. ED A0 80 gives 0xD800, a surrogate.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

char32_t decode_sequence(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = sequence_length(lead);
    // The lead byte keeps 7, 5, 4 or 3 payload bits.
    char32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[k]) & 0x3Fu);
    return cp;
}

std::u32string decode_valid_utf8(std::string_view text)
{
    std::u32string units;
    // The step reads the lead byte only; in invalid text it could carry i past the end.
    for (std::size_t i = 0; i < text.size();
         i += sequence_length(static_cast<unsigned char>(text[i])))
        units += decode_sequence(text.substr(i));
    return units;
}

std::optional<std::wstring> wide_from_utf8(std::string_view text)
{
    if (first_invalid_utf8(text) != std::string_view::npos)
        return std::nullopt;
    const std::u32string units = decode_valid_utf8(text);
    return std::wstring(units.begin(), units.end());
}

std::string utf8_from_wide(const wchar_t* text, std::size_t length)
{
    constexpr wchar_t replacement = 0xFFFD;
    std::string utf8;
    utf8.reserve(length * 3);
    char bytes[4];
    for (std::size_t i = 0; i < length; ++i) {
        // A length of 0 marks a unit that the encoder has no form for; it is replaced before
        // encoding, so the rest of the text still comes through.
        const wchar_t unit = tnlang::encoding::utf8_length(text[i]) != 0 ? text[i] : replacement;
        utf8.append(bytes, tnlang::encoding::encode_utf8(unit, bytes));
    }
    return utf8;
}

} // namespace tnlang::tools::catalog
