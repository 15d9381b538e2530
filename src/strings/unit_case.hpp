// The case of one wide unit, as every form of the wide case changes takes
// it: ASCII units by the fixed classes, above 0x7F the locale's classes and
// mappings, and a negative unit is neither upper nor lower case.
#ifndef TNLANG_STRINGS_UNIT_CASE_HPP
#define TNLANG_STRINGS_UNIT_CASE_HPP

#include <cwchar>
#include <cwctype>

#include "strings/char_class.hpp"

namespace tnlang::strings {

inline wchar_t wide_lower(wchar_t c)
{
    return static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
}

inline wchar_t wide_upper(wchar_t c)
{
    return static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
}

inline wchar_t flip_wide(wchar_t c)
{
    if (in_wide_class(c, ascii::is_upper, [](std::wint_t u) { return std::iswupper(u); }))
        return wide_lower(c);
    if (in_wide_class(c, ascii::is_lower, [](std::wint_t u) { return std::iswlower(u); }))
        return wide_upper(c);
    return c;
}

} // namespace tnlang::strings

#endif
