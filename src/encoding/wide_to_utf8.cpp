// Wide to UTF-8, cut at a byte to the caller's size.
#include "tnlangJP.h"

#include "encoding/utf8.hpp"

extern "C" char* st_wchar_to_char(char* dst, const wchar_t* src, unsigned int size)
{
    const tnlang::encoding::Utf8 text(src);
    st_strcpy(dst, text.c_str(), size);
    return dst;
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
