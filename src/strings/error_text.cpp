// The system's text for an error number, copied into the caller's buffer.
#include "tnlangJP.h"

#include <cstddef>
#include <cstring>

namespace {

// The GNU C library's strerror_r returns the library's static text for a
// known number and builds "Unknown error N" in the local buffer otherwise,
// so threads never share a buffer.  The POSIX form, which other C
// libraries declare, writes its text into the buffer and returns 0 or an
// error number; either way the buffer holds what it gave (nothing, when
// it wrote nothing), ended within its size.  The overload taken follows
// the library's declaration.
[[maybe_unused]] const char* text_of(const char* returned, char*, std::size_t)
{
    return returned;
}

[[maybe_unused]] const char* text_of(int, char* buffer, std::size_t size)
{
    buffer[size - 1] = '\0';
    return buffer;
}

} // namespace

extern "C" int st_strerror(int err, char* dst, unsigned int size) TNLANG_NOEXCEPT
{
    char local[128];
    local[0] = '\0';
    st_strcpy(dst, text_of(strerror_r(err, local, sizeof local), local, sizeof local), size);
    return 0;
}
