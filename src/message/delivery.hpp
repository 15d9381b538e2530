// What retrieval delivers of a catalogue text.  The catalogue generator
// cuts each text by this rule into the table that retrieval reads
// (catalog/catalog.hpp), and the tools hold a text to it to tell one that
// the host would receive cut.
#ifndef TNLANG_MESSAGE_DELIVERY_HPP
#define TNLANG_MESSAGE_DELIVERY_HPP

#include <cstddef>
#include <string_view>

#include "tnlangJP.h"

namespace tnlang::message {

// Retrieval reads at most input_bytes bytes of a text's UTF-8 and delivers
// at most max_units units of what they decode to.
constexpr std::size_t input_bytes = TNLANG_TEXT_INPUT_BYTES;
constexpr std::size_t max_units = TNLANG_TEXT_MAX_UNITS;

struct Delivery {
    std::size_t bytes; // the length of the delivered prefix of the text
    std::size_t units; // the characters in it
    bool whole;        // the prefix is the whole text
};

// What retrieval delivers of a valid UTF-8 text: the characters wholly
// inside its first input_bytes bytes, at most max_units of them.
constexpr Delivery delivery_of(std::string_view text)
{
    const std::size_t end = text.size() < input_bytes ? text.size() : input_bytes;
    std::size_t bytes = 0;
    std::size_t units = 0;
    while (bytes < end && units < max_units) {
        // The length of the sequence that a lead byte begins in valid UTF-8.
        const auto lead = static_cast<unsigned char>(text[bytes]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (bytes + length > end)
            break;
        bytes += length;
        ++units;
    }
    return {bytes, units, bytes == text.size()};
}

} // namespace tnlang::message

#endif
