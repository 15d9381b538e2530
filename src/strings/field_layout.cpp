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
// dst and src must not overlap: a short field gets its spaces before src
// is copied, a long one its text before the spaces.
// A src of size units or more gets no margin and is cut, so it is measured
// no further than size units.
struct Centred {
    std::size_t margin; // units of space before the text
    std::size_t copied; // units of the text
};

template <class Unit> Centred centred(const Unit* src, unsigned int size)
{
    const std::size_t length = tnlang::strings::bounded_length(src, size);
    const std::size_t even_length = length + (length & 1);
    const std::size_t margin = even_length <= size ? (size - even_length) / 2 : 0;
    return {margin, std::min(length, size - 1 - margin)};
}

// From this many wide units of field on, centring writes each unit once
// instead of filling the field and copying the text over it; narrow fields
// and short wide ones keep the fill and the copy.
constexpr std::size_t each_wide_unit_once_from = 128;

// center() for long wide fields: the text, the spaces behind it and the margin
// before it, so that no unit is stored twice.  A function of its own, so
// that short fields pay nothing for it but a compare.
template <class Unit> __attribute__((noinline)) Unit* center_each_unit_once(Unit* dst, const Unit* src, unsigned int size)
{
    using traits = std::char_traits<Unit>;
    const auto [margin, copied] = centred(src, size);
    Unit* const last = dst + (size - 1);
    *last = Unit(0);
    Unit* const text_end = traits::copy(dst + margin, src, copied) + copied;
    traits::assign(text_end, static_cast<std::size_t>(last - text_end), Unit(' '));
    return traits::assign(dst, margin, Unit(' '));
}

template <class Unit> Unit* center(Unit* dst, const Unit* src, unsigned int size)
{
    if (size == 0)
        return dst;
    if constexpr (sizeof(Unit) > 1) {
        if (size - 1 >= each_wide_unit_once_from)
            return center_each_unit_once(dst, src, size);
    }
    const auto [margin, copied] = centred(src, size);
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
