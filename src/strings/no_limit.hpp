// The bound of a scan that only the string's own NUL ends.
#ifndef TNLANG_STRINGS_NO_LIMIT_HPP
#define TNLANG_STRINGS_NO_LIMIT_HPP

#include <cstddef>
#include <limits>

namespace tnlang::strings {

inline constexpr std::size_t no_limit = std::numeric_limits<std::size_t>::max();

} // namespace tnlang::strings

#endif
