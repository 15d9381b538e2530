// The current locale's narrow case mappings, and the one answer to whether
// they case ASCII plainly.  What only the GNU C library offers stands here
// alone: the tables behind its inline toupper() and tolower(), fetched once
// per call instead of a library call per byte, and the flag it keeps with
// each locale for its own case-insensitive comparisons.  Another C library
// gets the portable forms: a call per byte, and the mappings compared over
// the codes 0..127.
#ifndef TNLANG_STRINGS_NARROW_CASE_TABLE_HPP
#define TNLANG_STRINGS_NARROW_CASE_TABLE_HPP

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>

#if defined(__GLIBC__)
#include <ctype.h>
#include <langinfo.h>
#endif
#if TNLANG_VECTOR_PATHS
#include "strings/x86_64/folded_runs.hpp"
#endif

namespace tnlang::strings {

enum class CaseMapping { to_upper, to_lower };

// The plain ASCII mapping of the codes 0 to 127.
constexpr std::array<std::int32_t, 128> plain_ascii_mapping(CaseMapping mapping)
{
    std::array<std::int32_t, 128> codes{};
    for (std::int32_t c = 0; c < 128; ++c) {
        if (mapping == CaseMapping::to_upper && c >= 'a' && c <= 'z')
            codes[c] = c - ('a' - 'A');
        else if (mapping == CaseMapping::to_lower && c >= 'A' && c <= 'Z')
            codes[c] = c + ('a' - 'A');
        else
            codes[c] = c;
    }
    return codes;
}

inline constexpr std::array<std::int32_t, 128> plain_upper = plain_ascii_mapping(CaseMapping::to_upper);
inline constexpr std::array<std::int32_t, 128> plain_lower = plain_ascii_mapping(CaseMapping::to_lower);

// toupper() or tolower() of the current locale: map(c) returns what the
// library call returns for c, a code from 0 to 127.
class NarrowCaseTable {
public:
#if defined(__GLIBC__)
    explicit NarrowCaseTable(CaseMapping mapping)
        : table_(mapping == CaseMapping::to_upper ? *__ctype_toupper_loc() : *__ctype_tolower_loc())
    {
    }

    std::int32_t map(int c) const { return table_[c]; }

    // True when the codes 0..127 map as plain ASCII does.
    bool maps_like(const std::array<std::int32_t, 128>& plain) const
    {
#if TNLANG_VECTOR_PATHS
        return blocks::same_ascii_codes(table_, plain.data());
#else
        return std::memcmp(table_, plain.data(), sizeof plain) == 0;
#endif
    }

private:
    const std::int32_t* table_;
#else
    explicit NarrowCaseTable(CaseMapping mapping) : mapping_(mapping) {}

    std::int32_t map(int c) const { return mapping_ == CaseMapping::to_upper ? std::toupper(c) : std::tolower(c); }

    bool maps_like(const std::array<std::int32_t, 128>& plain) const
    {
        for (int c = 0; c < 128; ++c) {
            if (map(c) != plain[c])
                return false;
        }
        return true;
    }

private:
    CaseMapping mapping_;
#endif
};

// True when the current locale's toupper() and tolower() both map the
// codes 0..127 as plain ASCII does: not so in a Turkish locale, for one,
// where 'i' and 'I' are no pair.  The GNU C library's flag is clear only
// then, so a call mostly reads one word; a set flag tells nothing (8-bit
// locales set it whatever they do with ASCII), and the tables decide.
inline bool locale_cases_ascii_plainly()
{
#if defined(__GLIBC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The flag is a 32-bit word, handed back in the low half of the pointer.
    const auto flag = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_CTYPE_NONASCII_CASE)));
    if (flag == 0)
        return true;
#endif
    return NarrowCaseTable(CaseMapping::to_upper).maps_like(plain_upper) &&
           NarrowCaseTable(CaseMapping::to_lower).maps_like(plain_lower);
}

} // namespace tnlang::strings

#endif
