// Appends: unbounded, bounded by the buffer size, and counted.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>

#include "strings/bounded_length.hpp"

using tnlang::strings::bounded_length;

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

// dst is measured within size only: a buffer with no NUL among its size
// units is full, and nothing beyond it is read.
extern "C" char* st_strcat_max(char* dst, const char* src, unsigned int size) TNLANG_NOEXCEPT
{
    const std::size_t length = bounded_length(dst, size);
    if (length < size)
        st_strcpy(dst + length, src, size - static_cast<unsigned int>(length));
    return dst;
}

extern "C" wchar_t* st_wstrcat_max(wchar_t* dst, const wchar_t* src, unsigned int size) TNLANG_NOEXCEPT
{
    const std::size_t length = bounded_length(dst, size);
    if (length < size)
        st_wstrcpy(dst + length, src, size - static_cast<unsigned int>(length));
    return dst;
}

extern "C" char* st_strncat(char* dst, const char* src, unsigned int count) TNLANG_NOEXCEPT
{
    return std::strncat(dst, src, count);
}

extern "C" wchar_t* st_wstrncat(wchar_t* dst, const wchar_t* src, unsigned int count) TNLANG_NOEXCEPT
{
    return std::wcsncat(dst, src, count);
}
