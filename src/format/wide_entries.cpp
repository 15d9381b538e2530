// The exported wide formatted-output entries.
#include <cstdarg>

#include "format/engine.hpp"
#include "tnlangJP.h"

extern "C" int _tvsnprintfW(wchar_t* buf, unsigned int n, const wchar_t* fmt, va_list args)
{
    // A va_list parameter may be an adjusted array; the engine works on a
    // copy it can take by reference.
    va_list list;
    va_copy(list, args);
    const int result = tnlang::format::expand(buf, n, fmt, list);
    va_end(list);
    return result;
}

extern "C" int _tswprintf(wchar_t* buf, unsigned int n, const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int result = _tvsnprintfW(buf, n, fmt, args);
    va_end(args);
    return result;
}
