// OEM text is UTF-8 here, so both directions are plain copies.
// Note the argument order: source first.
#include "tnlangJP.h"

#include <cstring>

extern "C" char* st_char_to_oem(const char* src, char* dst) TNLANG_NOEXCEPT
{
    return std::strcpy(dst, src);
}

extern "C" char* st_oem_to_char(const char* src, char* dst) TNLANG_NOEXCEPT
{
    return std::strcpy(dst, src);
}
