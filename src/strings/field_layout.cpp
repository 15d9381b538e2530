// Fixed-size layouts: cut or space-fill to a buffer size, centre, blank.
// Every size counts the whole buffer: size - 1 units of text and a NUL.
#include "tnlangJP.h"

#include <algorithm>
#include <string>

#include "strings/bounded_length.hpp"

namespace {

// Reads no unit at or beyond index size - 1 of buf.
template <class Unit> Unit* adapt_length(Unit* buf, unsigned int size)
{
    if (size == 0)
        return buf;
    Unit* const last = buf + (size - 1);
    Unit* const end = buf + tnlang::strings::bounded_length(buf, size - 1);
    std::char_traits<Unit>::assign(end, static_cast<std::size_t>(last - end), Unit(' '));
    *last = Unit(0);
    return buf;
}

// The margin comes from the whole size and the length rounded up to even,
// so the right margin may be one less, equal or one more than the left.
// The spaces are written before src is copied: dst and src must not overlap.
// A src of size units or more gets no margin and is cut, so it is measured
// no further than size units.
template <class Unit> Unit* center(Unit* dst, const Unit* src, unsigned int size)
{
    if (size == 0)
        return dst;
    const std::size_t length = tnlang::strings::bounded_length(src, size);
    const std::size_t even_length = length + (length & 1);
    const std::size_t margin = even_length <= size ? (size - even_length) / 2 : 0;
    const std::size_t copied = std::min(length, size - 1 - margin);
    // Spaces up to the last unit, which is NUL, and the text over them
    // behind the margin: the text holds no NUL, so this is adapt_length()
    // of the centred text, in two calls of the C library.
    using traits = std::char_traits<Unit>;
    traits::assign(dst, size - 1, Unit(' '));
    traits::copy(dst + margin, src, copied);
    dst[size - 1] = Unit(0);
    return dst;
}

template <class Unit> Unit* space_string(Unit* buf, unsigned int size)
{
    if (size == 0)
        return buf;
    std::char_traits<Unit>::assign(buf, size - 1, Unit(' '));
    buf[size - 1] = Unit(0);
    return buf;
}

} // namespace

extern "C" char* st_adapt_length(char* buf, unsigned int size) TNLANG_NOEXCEPT
{
    return adapt_length(buf, size);
}

extern "C" wchar_t* st_wadapt_length(wchar_t* buf, unsigned int size) TNLANG_NOEXCEPT
{
    return adapt_length(buf, size);
}

extern "C" char* st_center_string(char* dst, const char* src, unsigned int size) TNLANG_NOEXCEPT
{
    return center(dst, src, size);
}

extern "C" wchar_t* st_wcenter_string(wchar_t* dst, const wchar_t* src, unsigned int size) TNLANG_NOEXCEPT
{
    return center(dst, src, size);
}

extern "C" char* st_space_string(char* buf, unsigned int size) TNLANG_NOEXCEPT
{
    return space_string(buf, size);
}

extern "C" wchar_t* st_wspace_string(wchar_t* buf, unsigned int size) TNLANG_NOEXCEPT
{
    return space_string(buf, size);
}
