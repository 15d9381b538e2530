// The narrow formatted-output entry: the C library's printf rules, bounded
// by the caller's buffer size.
#include <cstdarg>
#include <cstdio>

#include "tnlangJP.h"

extern "C" int _tsnprintf(char* buf, unsigned int n, const char* fmt, ...) TNLANG_NOEXCEPT
{
    va_list args;
    va_start(args, fmt);
    const int result = std::vsnprintf(buf, n, fmt, args);
    va_end(args);
    return result;
}
