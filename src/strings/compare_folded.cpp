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
#include <optional>

#include "strings/ascii_blocks.hpp"
#include "strings/narrow_case_table.hpp"
#include "strings/no_limit.hpp"

namespace {

using tnlang::strings::CaseMapping;
using tnlang::strings::NarrowCaseTable;
using tnlang::strings::no_limit;
namespace blocks = tnlang::strings::blocks;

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
    return x < 0 || y < 0 || upper.map(x) != upper.map(y);
}

// The first bytes go one at a time, so that short names pay for no set-up;
// a longer run is measured and compared a block at a time when the locale
// folds ASCII plainly.
constexpr std::size_t bytes_one_at_a_time = 16;

// Narrow strings ending within [0, limit): the bytes that both may be read
// for, up to and including the first terminator, at most limit.
std::size_t readable_span(const char* a, const char* b, std::size_t limit)
{
    const std::size_t a_length = strnlen(a, limit);
    const std::size_t b_length = strnlen(b, std::min(limit, a_length + 1));
    return std::min(std::min(a_length, b_length) + 1, limit);
}

// Compares at most limit units; stops at the first pair whose foldings
// differ, so neither string is read past its terminator.  Equal units need
// no folding.
int compare_locale_folded(const char* a, const char* b, std::size_t limit)
{
    const NarrowCaseTable upper(CaseMapping::to_upper);
    const auto compare_from = [&](std::size_t i, std::size_t end) -> std::optional<int> {
        for (; i < end; ++i) {
            if (a[i] == b[i]) {
                if (a[i] == '\0')
                    return 0;
            } else if (fold_apart(a[i], b[i], upper)) {
                return difference(a[i], b[i]);
            }
        }
        return std::nullopt;
    };
    const std::size_t head = std::min(limit, bytes_one_at_a_time);
    if (const auto result = compare_from(0, head))
        return *result;
    if (head == limit)
        return 0;
    if (!upper.maps_ascii_plainly())
        return compare_from(head, limit).value_or(0);
    // The spans end at the first terminator, where a plain fold leaves a NUL
    // apart from every other byte; within them the block fold is the table's.
    const char* const a_rest = a + head;
    const char* const b_rest = b + head;
    const std::size_t span = readable_span(a_rest, b_rest, limit - head);
    const std::size_t at = blocks::first_folded_difference(a_rest, b_rest, span);
    return at == span ? 0 : difference(a_rest[at], b_rest[at]);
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
    const NarrowCaseTable upper(CaseMapping::to_upper);
    const auto match_from = [&](std::size_t i, std::size_t end) {
        for (; i < end; ++i) {
            if (a[i] == '\0' || b[i] == '\0' || (a[i] != b[i] && fold_apart(a[i], b[i], upper)))
                return false;
        }
        return true;
    };
    const std::size_t head = std::min<std::size_t>(n, bytes_one_at_a_time);
    if (!match_from(0, head))
        return 0;
    if (head == n)
        return 1;
    if (!upper.maps_ascii_plainly())
        return match_from(head, n);
    const std::size_t rest = n - head;
    if (strnlen(a + head, rest) < rest || strnlen(b + head, rest) < rest)
        return 0;
    return blocks::first_folded_difference(a + head, b + head, rest) == rest;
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
