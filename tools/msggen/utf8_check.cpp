/*
 * Decodes each sequence as it goes and returns the offset of the lead byte of the first one that
 * breaks a rule, not of the byte inside it that did.
 */
#include "utf8_check.hpp"

#include <cstdint>

namespace msggen {

std::size_t first_invalid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        // The smallest code point that needs this length; C0 80 decodes to 0, below 0x80, and is
        // refused as an overlong form.
        std::uint32_t minimum = 0;
        if (lead < 0x80) { length = 1; cp = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1Fu; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0Fu; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07u; minimum = 0x10000; }
        else return i;
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size())
            return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // ED A0 80 gives the surrogate D800, and F4 90 80 80 gives 110000, just past the top.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += length;
    }
    return std::string_view::npos;
}

} // namespace msggen
