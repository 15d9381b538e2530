// Lengths in units, terminator not counted.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>

extern "C" size_t st_strlen(const char* s) TNLANG_NOEXCEPT
{
    return std::strlen(s);
}

extern "C" size_t st_wstrlen(const wchar_t* s) TNLANG_NOEXCEPT
{
    return s[0] == L'\0' ? 0 : std::wcslen(s);
}
