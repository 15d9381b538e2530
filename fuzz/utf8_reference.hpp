// Plain UTF-8 coding, written apart from the module's converters so that
// the fuzz targets can compare the module's results with it.
#ifndef TNLANG_FUZZ_UTF8_REFERENCE_HPP
#define TNLANG_FUZZ_UTF8_REFERENCE_HPP

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tnlang::fuzz {

inline bool is_scalar_value(std::uint32_t cp)
{
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// The UTF-8 form of one scalar value.
inline std::string encode(std::uint32_t cp)
{
    std::string bytes;
    auto put = [&bytes](std::uint32_t b) { bytes.push_back(static_cast<char>(b)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return bytes;
}

// The UTF-8 form of units, or nothing when one of them is no scalar value.
inline std::optional<std::string> encode(const std::wstring& units)
{
    std::string bytes;
    for (const wchar_t unit : units) {
        const auto cp = static_cast<std::uint32_t>(unit);
        if (!is_scalar_value(cp))
            return std::nullopt;
        bytes += encode(cp);
    }
    return bytes;
}

// Decodes bytes up to the first sequence that is invalid (overlong, a
// surrogate, beyond U+10FFFF, a stray or missing continuation byte) or cut
// by the end; what comes before it is the result.
inline std::wstring decode_valid_prefix(const std::string& bytes)
{
    std::wstring units;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        std::uint32_t least = 0;
        if (lead < 0x80) {
            length = 1, cp = lead;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            length = 2, cp = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, cp = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4, cp = lead & 0x07, least = 0x10000;
        } else {
            break;
        }
        if (bytes.size() - i < length)
            break;
        bool continued = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            continued = continued && (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!continued || cp < least || !is_scalar_value(cp))
            break;
        units.push_back(static_cast<wchar_t>(cp));
        i += length;
    }
    return units;
}

} // namespace tnlang::fuzz

#endif
