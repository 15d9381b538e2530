// Case-insensitive comparisons.  The locale-folded family folds to upper
// case and reports the difference of the unfolded units; wcsicmp folds
// 'A'..'Z' to lower case without the locale and reports the folded
// difference.  Narrow bytes count as signed values throughout.
#include "tnlangJP.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cwctype>

#include "strings/no_limit.hpp"

namespace {

using tnlang::strings::no_limit;

std::int32_t signed_value(char c)
{
    return static_cast<signed char>(c);
}

std::int32_t signed_value(wchar_t c)
{
    return static_cast<std::int32_t>(c);
}

// x - y in 32-bit arithmetic that wraps rather than overflows.
template <class Unit> int difference(Unit x, Unit y)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(signed_value(x)) -
                                     static_cast<std::uint32_t>(signed_value(y)));
}

// Bytes from 0x80 are negative and stay as they are in every locale: they
// match only themselves, and toupper() is never handed a negative value.
std::int32_t locale_fold(char c)
{
    const std::int32_t value = signed_value(c);
    return value < 0 ? value : std::toupper(value);
}

// Wide units fold with the locale's wide mapping, which covers the code
// points beyond ASCII that toupper() leaves alone on this platform.
std::wint_t locale_fold(wchar_t c)
{
    return std::towupper(static_cast<std::wint_t>(c));
}

// Compares at most limit units; stops at the first pair whose foldings
// differ, so neither string is read past its terminator.
template <class Unit> int compare_locale_folded(const Unit* a, const Unit* b, std::size_t limit)
{
    for (std::size_t i = 0; i < limit; ++i) {
        if (a[i] == Unit(0) && b[i] == Unit(0))
            return 0;
        if (locale_fold(a[i]) != locale_fold(b[i]))
            return difference(a[i], b[i]);
    }
    return 0;
}

template <class Unit> unsigned short prefixes_match(const Unit* a, const Unit* b, unsigned int n)
{
    if (a == nullptr || b == nullptr || n == 0)
        return 0;
    for (unsigned int i = 0; i < n; ++i) {
        if (a[i] == Unit(0) || b[i] == Unit(0) || locale_fold(a[i]) != locale_fold(b[i]))
            return 0;
    }
    return 1;
}

wchar_t ascii_lower(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c;
}

} // namespace

// A NULL stands for the empty string and is never read.
extern "C" int st_stricmp(const char* a, const char* b) TNLANG_NOEXCEPT
{
    if (a == nullptr || b == nullptr) {
        const bool a_empty = a == nullptr || a[0] == '\0';
        const bool b_empty = b == nullptr || b[0] == '\0';
        if (a_empty == b_empty)
            return 0;
        return a_empty ? -1 : 1;
    }
    return compare_locale_folded(a, b, no_limit);
}

extern "C" int st_strnicmp(const char* a, const char* b, unsigned int n) TNLANG_NOEXCEPT
{
    if (a == nullptr || b == nullptr)
        return 0;
    return compare_locale_folded(a, b, n);
}

extern "C" int st_wstrnicmp(const wchar_t* a, const wchar_t* b, unsigned int n) TNLANG_NOEXCEPT
{
    if (a == nullptr || b == nullptr)
        return 0;
    return compare_locale_folded(a, b, n);
}

extern "C" unsigned short st_strncmp_insens(const char* a, const char* b, unsigned int n) TNLANG_NOEXCEPT
{
    return prefixes_match(a, b, n);
}

extern "C" unsigned short st_wstrncmp_insens(const wchar_t* a, const wchar_t* b, unsigned int n) TNLANG_NOEXCEPT
{
    return prefixes_match(a, b, n);
}

// Only the end of a is tested: when b ends first, its NUL differs from a's
// unit and the difference is returned.  A NULL, which callers must not pass,
// is taken as the empty string rather than crash the host.
extern "C" int wcsicmp(const wchar_t* a, const wchar_t* b) TNLANG_NOEXCEPT
{
    if (a == nullptr)
        a = L"";
    if (b == nullptr)
        b = L"";
    for (std::size_t i = 0;; ++i) {
        const wchar_t x = ascii_lower(a[i]);
        const wchar_t y = ascii_lower(b[i]);
        if (x == L'\0' || x != y)
            return difference(x, y);
    }
}

extern "C" int st_wstricmp(const wchar_t* a, const wchar_t* b) TNLANG_NOEXCEPT __attribute__((alias("wcsicmp")));
