// Wide to UTF-8, cut at a byte to the caller's size.  Nothing is allocated,
// so the only exception these entries can raise is the range error for a
// unit that cannot be encoded.
#include "tnlangJP.h"

#include <cwchar>

#include "encoding/utf8.hpp"
#include "encoding/utf8_within.hpp"

using tnlang::encoding::all_scalar_values;
using tnlang::encoding::checked_length;
using tnlang::encoding::Cut;
using tnlang::encoding::encode_within;

// The whole of src is checked before anything is written, whatever the
// size, so a bad unit throws and dst stays as it was.
extern "C" char* st_wchar_to_char(char* dst, const wchar_t* src, unsigned int size)
{
    const std::size_t length = checked_length(src);
    if (dst == nullptr || size == 0)
        return dst;
    *encode_within(src, length, dst, size - 1, Cut::at_byte) = '\0';
    return dst;
}

// The check a C host makes first, since it cannot catch the range error.
extern "C" unsigned short st_wisunicode(const wchar_t* s) TNLANG_NOEXCEPT
{
    return s != nullptr && all_scalar_values(s, std::wcslen(s));
}

extern "C" char* st_wchar_to_char_cp(char* dst, const wchar_t* src, unsigned int size,
                                     int /*code_page*/)
{
    return st_wchar_to_char(dst, src, size);
}

extern "C" char* st_wchar_to_char_usercp(char* dst, const wchar_t* src, unsigned int size,
                                         int /*code_page*/)
{
    return st_wchar_to_char(dst, src, size);
}
