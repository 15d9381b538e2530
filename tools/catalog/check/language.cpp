/*
 * Sorts a language code into Japanese or other by its part before any territory, encoding or
 * modifier.
 */
#include "catalog/check/language.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace tnlang::tools::catalog {

Language language_of_code(std::string_view code)
{
    // The language alone: "ja" of "ja_JP.UTF-8" or "ja@latin".
    std::string base(code.substr(0, code.find_first_of("_.@-")));
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole base must match, so "JA_jp" is Japanese and "jav" is not.
    return base == "ja" || base == "jp" ? Language::japanese : Language::other;
}

} // namespace tnlang::tools::catalog
