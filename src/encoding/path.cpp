// Wide path to the file system's form.  Linux file systems take names as
// bytes, so that form is the UTF-8 encoding of the path, unnormalised.
#include "tnlangJP.h"

#include <cwchar>

#include "encoding/utf8_within.hpp"

using tnlang::encoding::Cut;
using tnlang::encoding::encode_within;

// A path is never cut inside a character: one that does not fit ends
// before it, and a unit that cannot be encoded ends the path where it stands.
// Every unit takes a byte at least, so no unit beyond the first size - 1
// can fit and none is read.
extern "C" char* st_wcharpath_to_charpath(char* dst, const wchar_t* path, unsigned int size) TNLANG_NOEXCEPT
{
    if (dst == nullptr || size == 0)
        return dst;
    const std::size_t room = size - 1;
    *encode_within(path, wcsnlen(path, room), dst, room, Cut::at_character) = '\0';
    return dst;
}
