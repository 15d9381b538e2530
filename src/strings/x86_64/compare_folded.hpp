// The vector forms of the narrow locale-folded comparisons (compare_folded.cpp
// holds the plain ones).  Where the locale cases ASCII plainly, both strings
// are measured first and compared a block at a time; elsewhere byte by byte
// through the locale's table, where equal bytes need no folding.
#ifndef TNLANG_STRINGS_X86_64_COMPARE_FOLDED_HPP
#define TNLANG_STRINGS_X86_64_COMPARE_FOLDED_HPP

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "strings/folded_units.hpp"
#include "strings/narrow_case_table.hpp"
#include "strings/no_limit.hpp"
#include "strings/plain_forms.hpp"
#include "strings/x86_64/folded_runs.hpp"

namespace tnlang::strings::vector {

namespace compare_detail {

// For two bytes that differ.  Bytes from 0x80 are negative and stay as they
// are in every locale: they match only themselves, and the table is never
// read for a negative value.
inline bool fold_apart(char x, char y, const NarrowCaseTable& upper)
{
    return (x | y) < 0 || upper.map(x) != upper.map(y);
}

// Narrow strings ending within [0, limit): the bytes that both may be read
// for, up to and including the first terminator, at most limit.
inline std::size_t readable_span(const char* a, const char* b, std::size_t limit)
{
    const std::size_t a_length = strnlen(a, limit);
    const std::size_t b_length = strnlen(b, std::min(limit, a_length + 1));
    return std::min(std::min(a_length, b_length) + 1, limit);
}

// Compares at most limit units; stops at the first pair whose foldings
// differ, so neither string is read past its terminator.
inline int compare_folded(const char* a, const char* b, std::size_t limit)
{
    if (!locale_cases_ascii_plainly()) {
        const NarrowCaseTable upper(CaseMapping::to_upper);
        for (std::size_t i = 0; i < limit; ++i) {
            const char x = a[i];
            const char y = b[i];
            if (x == y) {
                if (x == '\0')
                    return 0;
            } else if (fold_apart(x, y, upper)) {
                return folded_difference(x, y);
            }
        }
        return 0;
    }
    // The span ends at the first terminator, where a plain fold leaves a NUL
    // apart from every other byte; within it the block fold is the table's.
    const std::size_t span = readable_span(a, b, limit);
    const std::size_t at = blocks::first_folded_difference(a, b, span);
    return at == span ? 0 : folded_difference(a[at], b[at]);
}

} // namespace compare_detail

inline int stricmp(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return plain::stricmp(a, b);
    return compare_detail::compare_folded(a, b, no_limit);
}

inline int strnicmp(const char* a, const char* b, unsigned int n)
{
    if (a == nullptr || b == nullptr)
        return 0;
    return compare_detail::compare_folded(a, b, n);
}

inline unsigned short strncmp_insens(const char* a, const char* b, unsigned int n)
{
    if (a == nullptr || b == nullptr || n == 0)
        return 0;
    if (!locale_cases_ascii_plainly()) {
        const NarrowCaseTable upper(CaseMapping::to_upper);
        for (unsigned int i = 0; i < n; ++i) {
            const char x = a[i];
            const char y = b[i];
            if (x == '\0' || y == '\0' || (x != y && compare_detail::fold_apart(x, y, upper)))
                return 0;
        }
        return 1;
    }
    if (strnlen(a, n) < n || strnlen(b, n) < n)
        return 0;
    return blocks::first_folded_difference(a, b, n) == n;
}

} // namespace tnlang::strings::vector

#endif
