// For tests that run once with narrow and once with wide strings.
#ifndef TNLANG_TESTS_UNIT_TYPES_HPP
#define TNLANG_TESTS_UNIT_TYPES_HPP

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tnlang::testing {

// ASCII text (embedded NULs allowed) in either unit type.
template <class Unit> std::basic_string<Unit> text(std::string_view ascii)
{
    return std::basic_string<Unit>(ascii.begin(), ascii.end());
}

using UnitTypes = ::testing::Types<char, wchar_t>;

// Names the typed test instances "Narrow" and "Wide".
struct UnitName {
    template <class Unit> static std::string GetName(int)
    {
        return sizeof(Unit) == 1 ? "Narrow" : "Wide";
    }
};

} // namespace tnlang::testing

#endif
