// Lengths measured no further than a bound, for narrow and wide units.
#ifndef TNLANG_STRINGS_BOUNDED_LENGTH_HPP
#define TNLANG_STRINGS_BOUNDED_LENGTH_HPP

#include <string.h> // strnlen (POSIX)
#include <wchar.h>  // wcsnlen (POSIX)

#include <cstddef>

namespace tnlang::strings {

// The length of s, or limit when no NUL lies among its first limit units;
// no unit at or beyond index limit is read.
inline std::size_t bounded_length(const char* s, std::size_t limit)
{
    return strnlen(s, limit);
}

inline std::size_t bounded_length(const wchar_t* s, std::size_t limit)
{
    return wcsnlen(s, limit);
}

} // namespace tnlang::strings

#endif
