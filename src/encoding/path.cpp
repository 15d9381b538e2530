// Wide path to the file system's form.  Linux file systems take names as
// bytes, so that form is the UTF-8 encoding of the path, unnormalised.
#include "tnlangJP.h"

#include "encoding/utf8_encode.hpp"

using tnlang::encoding::encode_utf8;
using tnlang::encoding::utf8_length;

// A path is never cut inside a character: one that does not fit ends
// before it, and a unit that cannot be encoded ends the path where it stands.
extern "C" char* st_wcharpath_to_charpath(char* dst, const wchar_t* path, unsigned int size)
{
    if (dst == nullptr || size == 0)
        return dst;
    char* out = dst;
    std::size_t room = size - 1;
    for (; *path != L'\0'; ++path) {
        const std::size_t n = utf8_length(*path);
        if (n == 0 || n > room)
            break;
        out = encode_utf8(*path, out);
        room -= n;
    }
    *out = '\0';
    return dst;
}
