// Plain UTF-8 decoding, for the fuzz targets to compare the module's
// conversions to wide text with: the module decodes through iconv and has no
// decoder of its own.  (What it encodes is held to its own plain forms,
// encoding/utf8_encode.hpp.)
#ifndef TNLANG_FUZZ_UTF8_REFERENCE_HPP
#define TNLANG_FUZZ_UTF8_REFERENCE_HPP

#include <cstddef>
#include <cstdint>
#include <string>

#include "encoding/utf8_encode.hpp"

namespace tnlang::fuzz {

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
        if (!continued || cp < least || encoding::utf8_length(static_cast<wchar_t>(cp)) == 0)
            break;
        units.push_back(static_cast<wchar_t>(cp));
        i += length;
    }
    return units;
}

} // namespace tnlang::fuzz

#endif
