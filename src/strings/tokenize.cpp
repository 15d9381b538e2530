// Tokenizers: the C library's strtok, and a wide one whose position lives in
// a variable the caller owns, so that several splits can run at once.
#include "tnlangJP.h"

#include <cstring>
#include <cwchar>

extern "C" char* st_strtok(char* s, const char* delim) TNLANG_NOEXCEPT
{
    return std::strtok(s, delim);
}

// Skips the span of delimiters, then takes the span of non-delimiters as the
// token.  Without a position variable there is nowhere to keep the run, and a
// missing delimiter set separates nothing; neither case may crash the host.
extern "C" wchar_t* st_wstrtok(wchar_t* s, const wchar_t* delim, wchar_t** pos) TNLANG_NOEXCEPT
{
    if (pos == nullptr)
        return nullptr;
    wchar_t* const start = s != nullptr ? s : *pos;
    if (start == nullptr)
        return nullptr;
    if (delim == nullptr)
        delim = L"";

    wchar_t* const token = start + std::wcsspn(start, delim);
    if (*token == L'\0') {
        *pos = token;
        return nullptr;
    }
    wchar_t* const end = token + std::wcscspn(token, delim);
    if (*end == L'\0') {
        *pos = end;
    } else {
        *end = L'\0';
        *pos = end + 1;
    }
    return token;
}
