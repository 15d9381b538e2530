// Appends: unbounded, bounded by the buffer size, and counted.
#include "tnlangJP.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>

#include "strings/bounded_copy.hpp"
#include "strings/bounded_length.hpp"

using tnlang::strings::bounded_length;
using tnlang::strings::copy_cut;

extern "C" char* st_strcat(char* dst, const char* src) TNLANG_NOEXCEPT
{
    return std::strcat(dst, src);
}

// An empty source returns before dst is read, so dst may be any buffer.
extern "C" wchar_t* st_wstrcat(wchar_t* dst, const wchar_t* src) TNLANG_NOEXCEPT
{
    if (src[0] == L'\0')
        return dst;
    return std::wcscat(dst, src);
}

namespace {

// The first units of dst and src go one at a time, so that a name
// appended to a short text needs no call to measure or copy it.
constexpr std::size_t units_one_at_a_time = 16;

// dst is measured within size only: a buffer with no NUL among its size
// units is full, and nothing beyond it is read.
template <class Unit> Unit* append_within(Unit* dst, const Unit* src, unsigned int size)
{
    std::size_t length = 0;
    const std::size_t head = std::min<std::size_t>(size, units_one_at_a_time);
    while (length < head && dst[length] != Unit(0))
        ++length;
    if (length == head && length < size)
        length += bounded_length(dst + head, size - head);
    if (length == size || src == nullptr)
        return dst;
    Unit* const out = dst + length;
    const std::size_t room = size - length; // at least 1: the NUL
    const std::size_t copied_head = std::min(room, units_one_at_a_time);
    for (std::size_t i = 0; i < copied_head; ++i) {
        const Unit unit = i + 1 < room ? src[i] : Unit(0); // the last unit of room is the NUL
        out[i] = unit;
        if (unit == Unit(0))
            return dst;
    }
    copy_cut(out + copied_head, src + copied_head, static_cast<unsigned int>(room - copied_head));
    return dst;
}

} // namespace

extern "C" char* st_strcat_max(char* dst, const char* src, unsigned int size) TNLANG_NOEXCEPT
{
    return append_within(dst, src, size);
}

extern "C" wchar_t* st_wstrcat_max(wchar_t* dst, const wchar_t* src, unsigned int size) TNLANG_NOEXCEPT
{
    return append_within(dst, src, size);
}

extern "C" char* st_strncat(char* dst, const char* src, unsigned int count) TNLANG_NOEXCEPT
{
    return std::strncat(dst, src, count);
}

extern "C" wchar_t* st_wstrncat(wchar_t* dst, const wchar_t* src, unsigned int count) TNLANG_NOEXCEPT
{
    return std::wcsncat(dst, src, count);
}
