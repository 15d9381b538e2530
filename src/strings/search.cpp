// Substring, character and span searches, handed to the C library unchanged.
// The C++ overloads return const pointers for const input; the interface
// keeps the C signatures, which hand back a pointer into the caller's string.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>

extern "C" char* st_strstr(const char* s, const char* pattern) TNLANG_NOEXCEPT
{
    return const_cast<char*>(std::strstr(s, pattern));
}

extern "C" wchar_t* st_wstrstr(const wchar_t* s, const wchar_t* pattern) TNLANG_NOEXCEPT
{
    return const_cast<wchar_t*>(std::wcsstr(s, pattern));
}

extern "C" char* st_strchr(const char* s, int c) TNLANG_NOEXCEPT
{
    return const_cast<char*>(std::strchr(s, c));
}

extern "C" wchar_t* st_wstrchr(const wchar_t* s, wchar_t c) TNLANG_NOEXCEPT
{
    return const_cast<wchar_t*>(std::wcschr(s, c));
}

extern "C" char* st_strrchr(const char* s, int c) TNLANG_NOEXCEPT
{
    return const_cast<char*>(std::strrchr(s, c));
}

extern "C" wchar_t* st_wstrrchr(const wchar_t* s, wchar_t c) TNLANG_NOEXCEPT
{
    return const_cast<wchar_t*>(std::wcsrchr(s, c));
}

extern "C" size_t st_strcspn(const char* s, const char* reject) TNLANG_NOEXCEPT
{
    return std::strcspn(s, reject);
}
