// The characters of an integer conversion, before any layout.
#ifndef TNLANG_FORMAT_NUMBER_TEXT_HPP
#define TNLANG_FORMAT_NUMBER_TEXT_HPP

#include <cstdint>

#include "format/directive.hpp"

namespace tnlang::format {

struct NumberText {
    char units[11]; // "-2147483648" is the longest text of 32 bits
    std::uint32_t length;
};

// The 32-bit value as the conversion shows it: signed or unsigned decimal,
// lower-case hexadecimal for x, upper-case for X and p.  No locale takes part.
NumberText number_text(Conversion conversion, std::uint32_t value);

} // namespace tnlang::format

#endif
