// The current locale's narrow case mappings, read the way the C library's
// own inline toupper() and tolower() read them: the table is fetched once
// per call instead of making a library call per byte.
#ifndef TNLANG_STRINGS_NARROW_CASE_TABLE_HPP
#define TNLANG_STRINGS_NARROW_CASE_TABLE_HPP

#include <ctype.h>
#include <langinfo.h>

#include <array>
#include <cstdint>

#include "strings/folded_runs.hpp"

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

// True when the current locale says that its toupper() and tolower() both
// map the codes 0..127 as plain ASCII does.  The C library keeps a flag
// with each locale that is clear only then (its own case-insensitive
// comparisons read the same flag), so a call reads one word instead of the
// tables.  A set flag tells nothing: 8-bit locales set it whatever they do
// with ASCII, and the tables decide then.
inline bool locale_cases_ascii_plainly()
{
    // The flag is a 32-bit word, handed back in the low half of the pointer.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);
    const auto flag = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_CTYPE_NONASCII_CASE)));
    return flag == 0;
}

// toupper() or tolower() of the current locale for every value from -128 to
// 255: map(c) returns what the library call returns for c.
class NarrowCaseTable {
public:
    explicit NarrowCaseTable(CaseMapping mapping)
        : table_(mapping == CaseMapping::to_upper ? *__ctype_toupper_loc() : *__ctype_tolower_loc()),
          plain_(mapping == CaseMapping::to_upper ? plain_upper.data() : plain_lower.data())
    {
    }

    std::int32_t map(int c) const { return table_[c]; }

    // The table itself, indexed from -128 to 255.
    const std::int32_t* data() const { return table_; }

    // True when the codes 0..127 map as plain ASCII does.  Not so in a
    // Turkish locale, for one, where 'i' and 'I' are no pair.
    bool maps_ascii_plainly() const { return same_ascii_codes(table_, plain_); }

private:
    const std::int32_t* table_;
    const std::int32_t* plain_;
};

// True when the current locale's mapping takes the codes 0..127 as plain
// ASCII does: from the locale's word where it gives it, else from the table.
inline bool maps_ascii_plainly(CaseMapping mapping)
{
    return locale_cases_ascii_plainly() || NarrowCaseTable(mapping).maps_ascii_plainly();
}

} // namespace tnlang::strings

#endif
