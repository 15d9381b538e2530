// Number parsing: pass-throughs to the C library, the wide atoi and the
// single-target scan.
#include "tnlangJP.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include <string.h> // strnlen (POSIX)

extern "C" int st_ttoi(const char* str) TNLANG_NOEXCEPT
{
    return std::atoi(str);
}

extern "C" long st_ttol(const char* str) TNLANG_NOEXCEPT
{
    return std::atol(str);
}

extern "C" long st_strtol(const char* str, char** end, int base) TNLANG_NOEXCEPT
{
    return std::strtol(str, end, base);
}

extern "C" long st_wstrtol(const wchar_t* str, wchar_t** end, int base) TNLANG_NOEXCEPT
{
    return std::wcstol(str, end, base);
}

extern "C" unsigned long st_strtoul(const char* str, char** end, int base) TNLANG_NOEXCEPT
{
    return std::strtoul(str, end, base);
}

extern "C" unsigned long st_wstrtoul(const wchar_t* str, wchar_t** end, int base) TNLANG_NOEXCEPT
{
    return std::wcstoul(str, end, base);
}

// wcstombs stores no terminator when the text does not fit or a unit cannot
// be converted.  The buffer starts zeroed and its last byte is never
// written, so atoi sees what was converted, a NUL, and nothing else.
extern "C" int st_wtoi(const wchar_t* str) TNLANG_NOEXCEPT
{
    char narrow[50] = {};
    std::wcstombs(narrow, str, sizeof narrow - 1);
    return std::atoi(narrow);
}

// The format is the caller's, so it cannot be checked here; sscanf gets at
// most 1024 bytes of it, terminated.  A format that ends within them would
// be copied whole, so it is used where it stands; only a longer one is
// copied, cut to 1024 bytes.
extern "C" int st_stscanf1i(const char* str, const char* fmt, void* target) TNLANG_NOEXCEPT
{
    if (fmt == nullptr)
        return EOF; // as for an input that ends before the first conversion
    constexpr std::size_t format_size = 1025;
    char cut[format_size];
    const char* format = fmt;
    if (strnlen(fmt, format_size) == format_size) {
        st_strcpy(cut, fmt, format_size);
        format = cut;
    }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return std::sscanf(str, format, target);
#pragma GCC diagnostic pop
}
