// The system's text for an error number, copied into the caller's buffer.
#include "tnlangJP.h"

#include <cstring>

// GNU strerror_r returns the C library's static text for a known number and
// builds "Unknown error N" in the local buffer otherwise, so threads never
// share a buffer.
extern "C" int st_strerror(int err, char* dst, unsigned int size) TNLANG_NOEXCEPT
{
    char local[128];
    const char* message = strerror_r(err, local, sizeof local);
    st_strcpy(dst, message, size);
    return 0;
}
