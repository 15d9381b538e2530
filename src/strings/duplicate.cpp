// Copies on the heap, released by the caller with free().
#include "tnlangJP.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The module's own calls go here rather than through the exported wcsdup,
// which a process may also find in its C library.
wchar_t* duplicate_wide(const wchar_t* s)
{
    if (s == nullptr)
        return nullptr;
    const std::size_t units = std::wcslen(s) + 1;
    auto* copy = static_cast<wchar_t*>(std::malloc(units * sizeof(wchar_t)));
    if (copy == nullptr)
        return nullptr;
    return std::wmemcpy(copy, s, units);
}

} // namespace

extern "C" char* st_strdup(const char* s) TNLANG_NOEXCEPT
{
    return strdup(s);
}

extern "C" wchar_t* wcsdup(const wchar_t* s) TNLANG_WCSDUP_THROW
{
    return duplicate_wide(s);
}

extern "C" wchar_t* st_wstrdup(const wchar_t* s) TNLANG_NOEXCEPT
{
    return duplicate_wide(s);
}
