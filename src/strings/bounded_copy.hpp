// The copy step shared by the narrow and wide bounded copies.
#ifndef TNLANG_STRINGS_BOUNDED_COPY_HPP
#define TNLANG_STRINGS_BOUNDED_COPY_HPP

#include <string>

#include "strings/bounded_length.hpp"

namespace tnlang::strings {

// Copies src into dst of size units (size >= 1): the whole text with its
// NUL when it is shorter than size, else its first size - 1 units and a NUL.
// src is measured once, within size: no unit of it beyond its terminator
// or its first size units is read.
template <class Unit> void copy_cut(Unit* dst, const Unit* src, unsigned int size)
{
    using traits = std::char_traits<Unit>;
    const std::size_t length = bounded_length(src, size);
    if (length < size) {
        traits::copy(dst, src, length + 1);
        return;
    }
    traits::copy(dst, src, size - 1);
    dst[size - 1] = Unit(0);
}

} // namespace tnlang::strings

#endif
