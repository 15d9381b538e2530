#include "utf8_text.hpp"

#include <cstdint>

#include "encoding/utf8_encode.hpp"
#include "utf8_check.hpp"

namespace tnlang::cli {

std::optional<std::wstring> wide_from_utf8(std::string_view text)
{
    if (msggen::first_invalid_utf8(text) != std::string_view::npos)
        return std::nullopt;
    // Valid input: each lead byte tells the length and its own payload bits.
    std::wstring wide;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        wide += static_cast<wchar_t>(cp);
        i += length;
    }
    return wide;
}

std::string utf8_from_wide(const wchar_t* text, std::size_t length)
{
    constexpr wchar_t replacement = 0xFFFD;
    std::string utf8;
    utf8.reserve(length * 3);
    char bytes[4];
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t unit = encoding::utf8_length(text[i]) != 0 ? text[i] : replacement;
        utf8.append(bytes, encoding::encode_utf8(unit, bytes));
    }
    return utf8;
}

} // namespace tnlang::cli
