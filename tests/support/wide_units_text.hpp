// Wide units written as readable ASCII, so that a failed comparison shows
// which unit differs, terminators and units beyond ASCII included.
#ifndef TNLANG_TESTS_WIDE_UNITS_TEXT_HPP
#define TNLANG_TESTS_WIDE_UNITS_TEXT_HPP

#include <cstddef>
#include <cstdint>
#include <string>

namespace tnlang::testing {

// Printable ASCII as itself, every other unit as \x{DECIMAL}.
inline std::string units_of(const wchar_t* units, std::size_t count)
{
    std::string s;
    for (std::size_t i = 0; i < count; ++i) {
        const auto u = static_cast<std::uint32_t>(units[i]);
        if (u >= 0x20 && u < 0x7F)
            s += static_cast<char>(u);
        else
            s += "\\x{" + std::to_string(u) + "}";
    }
    return s;
}

} // namespace tnlang::testing

#endif
