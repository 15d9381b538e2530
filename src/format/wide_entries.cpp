// The exported wide formatted-output entries.
#include <cstdarg>

#include "format/engine.hpp"
#include "tnlangJP.h"

// The engine takes the list itself, as vswprintf does, and makes no copy
// of it.
extern "C" int _tvsnprintfW(wchar_t* buf, unsigned int n, const wchar_t* fmt, va_list args) TNLANG_NOEXCEPT
{
    return tnlang::format::expand(buf, n, fmt, args);
}

extern "C" int _tswprintf(wchar_t* buf, unsigned int n, const wchar_t* fmt, ...) TNLANG_NOEXCEPT
{
    va_list args;
    va_start(args, fmt);
    const int result = tnlang::format::expand(buf, n, fmt, args);
    va_end(args);
    return result;
}
