// Bounded and counted copies.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>

#include "strings/bounded_copy.hpp"

using tnlang::strings::copy_cut;

extern "C" char* st_strcpy(char* dst, const char* src, unsigned int size) TNLANG_NOEXCEPT
{
    if (dst == nullptr || src == nullptr || size == 0)
        return dst;
    copy_cut(dst, src, size);
    return dst;
}

// The wide copy empties dst before any other test, so a missing text still
// leaves a valid empty string behind.
extern "C" wchar_t* st_wstrcpy(wchar_t* dst, const wchar_t* src, unsigned int size) TNLANG_NOEXCEPT
{
    if (dst == nullptr)
        return nullptr;
    dst[0] = L'\0';
    if (src == nullptr || size == 0 || src[0] == L'\0')
        return dst;
    copy_cut(dst, src, size);
    return dst;
}

extern "C" char* st_strncpy(char* dst, const char* src, unsigned int count) TNLANG_NOEXCEPT
{
    if (dst == nullptr || src == nullptr || count == 0)
        return dst;
    return std::strncpy(dst, src, count);
}

extern "C" wchar_t* st_wstrncpy(wchar_t* dst, const wchar_t* src, unsigned int count) TNLANG_NOEXCEPT
{
    if (dst == nullptr || src == nullptr || count == 0)
        return dst;
    return std::wcsncpy(dst, src, count);
}
