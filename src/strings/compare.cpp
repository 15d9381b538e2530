// Exact comparisons, handed to the C library unchanged.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>

// Bytes compare as unsigned values, so 0x80 sorts after 0x7F here but before it in st_stricmp,
// which subtracts signed values.
extern "C" int st_strcmp(const char* a, const char* b) TNLANG_NOEXCEPT
{
    return std::strcmp(a, b);
}

extern "C" int st_wstrcmp(const wchar_t* a, const wchar_t* b) TNLANG_NOEXCEPT
{
    return std::wcscmp(a, b);
}

extern "C" int st_strncmp(const char* a, const char* b, unsigned int n) TNLANG_NOEXCEPT
{
    return std::strncmp(a, b, n);
}

// An n of 0 gives 0, and a NUL at the same index in both ends the comparison early.
extern "C" int st_wstrncmp(const wchar_t* a, const wchar_t* b, unsigned int n) TNLANG_NOEXCEPT
{
    return std::wcsncmp(a, b, n);
}
