// What the locale-folded comparisons report: the difference of the first
// pair of unfolded units whose foldings differ, narrow bytes counted as
// signed values, in 32-bit arithmetic that wraps rather than overflows.
#ifndef TNLANG_STRINGS_FOLDED_UNITS_HPP
#define TNLANG_STRINGS_FOLDED_UNITS_HPP

#include <cstdint>

namespace tnlang::strings {

inline std::int32_t signed_value(char c)
{
    return static_cast<signed char>(c);
}

inline std::int32_t signed_value(wchar_t c)
{
    return static_cast<std::int32_t>(c);
}

template <class Unit> int folded_difference(Unit x, Unit y)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(signed_value(x)) -
                                     static_cast<std::uint32_t>(signed_value(y)));
}

} // namespace tnlang::strings

#endif
