/*
 * Turns a 32-bit value into its characters with std::to_chars, in the base and letter case the
 * conversion asks for, and records how many were written.
 */
#include "format/number_text.hpp"

#include <algorithm>
#include <charconv>

namespace tnlang::format {

NumberText number_text(Conversion conversion, std::uint32_t value)
{
    NumberText text{};
    char* const first = text.units;
    char* const last = text.units + sizeof text.units;
    std::to_chars_result r{};
    switch (conversion) {
    case Conversion::signed_decimal:
        r = std::to_chars(first, last, static_cast<std::int32_t>(value));
        break;
    case Conversion::unsigned_decimal:
        r = std::to_chars(first, last, value);
        break;
    default:
        // Both hexadecimal cases land here; to_chars writes lower-case digits, so all but
        // hex_lower are raised afterwards: 0xBEEF gives beef, then BEEF.
        r = std::to_chars(first, last, value, 16);
        if (conversion != Conversion::hex_lower)
            std::transform(first, r.ptr, first, [](char c) {
                return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
            });
        break;
    }
    text.length = static_cast<std::uint32_t>(r.ptr - first);
    return text;
}

} // namespace tnlang::format
