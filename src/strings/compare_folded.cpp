// Case-insensitive comparisons.  The locale-folded family folds to upper
// case and reports the difference of the unfolded units; wcsicmp folds
// 'A'..'Z' to lower case without the locale and reports the folded
// difference.  Narrow bytes count as signed values throughout.
#include "tnlangJP.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwctype>

#include "strings/folded_runs.hpp"
#include "strings/narrow_case_table.hpp"
#include "strings/no_limit.hpp"

namespace {

using tnlang::strings::CaseMapping;
using tnlang::strings::maps_ascii_plainly;
using tnlang::strings::NarrowCaseTable;
using tnlang::strings::no_limit;
using tnlang::strings::first_folded_difference;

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

// Wide units fold with the locale's wide mapping, which covers the code
// points beyond ASCII that toupper() leaves alone on this platform.
bool fold_apart(wchar_t x, wchar_t y)
{
    return std::towupper(static_cast<std::wint_t>(x)) != std::towupper(static_cast<std::wint_t>(y));
}

// For two bytes that differ.  Bytes from 0x80 are negative and stay as they
// are in every locale: they match only themselves, and the table is never
// read for a negative value.
bool fold_apart(char x, char y, const NarrowCaseTable& upper)
{
    return (x | y) < 0 || upper.map(x) != upper.map(y);
}

// Narrow strings ending within [0, limit): the bytes that both may be read
// for, up to and including the first terminator, at most limit.
std::size_t readable_span(const char* a, const char* b, std::size_t limit)
{
    const std::size_t a_length = strnlen(a, limit);
    const std::size_t b_length = strnlen(b, std::min(limit, a_length + 1));
    return std::min(std::min(a_length, b_length) + 1, limit);
}

// Compares at most limit units; stops at the first pair whose foldings
// differ, so neither string is read past its terminator.  Where the locale
// folds ASCII plainly, both strings are measured first and compared a
// block at a time; elsewhere byte by byte through the table, where equal
// bytes need no folding.
int compare_locale_folded(const char* a, const char* b, std::size_t limit)
{
    if (!maps_ascii_plainly(CaseMapping::to_upper)) {
        const NarrowCaseTable upper(CaseMapping::to_upper);
        for (std::size_t i = 0; i < limit; ++i) {
            const char x = a[i];
            const char y = b[i];
            if (x == y) {
                if (x == '\0')
                    return 0;
            } else if (fold_apart(x, y, upper)) {
                return difference(x, y);
            }
        }
        return 0;
    }
    // The span ends at the first terminator, where a plain fold leaves a NUL
    // apart from every other byte; within it the block fold is the table's.
    const std::size_t span = readable_span(a, b, limit);
    const std::size_t at = first_folded_difference(a, b, span);
    return at == span ? 0 : difference(a[at], b[at]);
}

int compare_locale_folded(const wchar_t* a, const wchar_t* b, std::size_t limit)
{
    for (std::size_t i = 0; i < limit; ++i) {
        if (a[i] == b[i]) {
            if (a[i] == L'\0')
                return 0;
        } else if (fold_apart(a[i], b[i])) {
            return difference(a[i], b[i]);
        }
    }
    return 0;
}

unsigned short prefixes_match(const char* a, const char* b, unsigned int n)
{
    if (a == nullptr || b == nullptr || n == 0)
        return 0;
    if (!maps_ascii_plainly(CaseMapping::to_upper)) {
        const NarrowCaseTable upper(CaseMapping::to_upper);
        for (unsigned int i = 0; i < n; ++i) {
            const char x = a[i];
            const char y = b[i];
            if (x == '\0' || y == '\0' || (x != y && fold_apart(x, y, upper)))
                return 0;
        }
        return 1;
    }
    if (strnlen(a, n) < n || strnlen(b, n) < n)
        return 0;
    return first_folded_difference(a, b, n) == n;
}

unsigned short prefixes_match(const wchar_t* a, const wchar_t* b, unsigned int n)
{
    if (a == nullptr || b == nullptr || n == 0)
        return 0;
    for (unsigned int i = 0; i < n; ++i) {
        if (a[i] == L'\0' || b[i] == L'\0' || (a[i] != b[i] && fold_apart(a[i], b[i])))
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
