#include "catalog/check/language.hpp"

#include <algorithm>
#include <cctype>

#include "catalog/formats/escape.hpp"

namespace tnlang::tools::catalog {

namespace {

bool all_of(std::string_view text, int (*is)(int))
{
    return std::all_of(text.begin(), text.end(),
                       [is](unsigned char c) { return is(c) != 0; });
}

int is_upper_or_digit(int c) { return std::isupper(c) != 0 || std::isdigit(c) != 0; }

std::string with_case(std::string_view text, int (*to)(int))
{
    std::string changed(text);
    std::transform(changed.begin(), changed.end(), changed.begin(),
                   [to](unsigned char c) { return static_cast<char>(to(c)); });
    return changed;
}

} // namespace

bool is_build_code(std::string_view code)
{
    return !code.empty() && code.size() <= 8 && std::isupper(static_cast<unsigned char>(code[0])) &&
           all_of(code, is_upper_or_digit);
}

std::string gettext_code(std::string_view build_code)
{
    if (build_code == "JP")
        return "ja";
    return with_case(build_code, ::tolower);
}

std::optional<std::string> normal_gettext_code(std::string_view typed)
{
    const std::size_t at = std::min(typed.find('@'), typed.size());
    std::string_view modifier = typed.substr(at);
    std::string_view rest = typed.substr(0, at);
    const std::size_t underscore = std::min(rest.find('_'), rest.size());
    std::string_view territory = rest.substr(underscore);
    const std::string_view language = rest.substr(0, underscore);

    if (language.size() < 2 || language.size() > 3 || !all_of(language, ::isalpha))
        return std::nullopt;
    if (!territory.empty()) {
        territory.remove_prefix(1);
        const bool letters = territory.size() == 2 && all_of(territory, ::isalpha);
        const bool digits = territory.size() == 3 && all_of(territory, ::isdigit);
        if (!letters && !digits)
            return std::nullopt;
    }
    if (!modifier.empty()) {
        modifier.remove_prefix(1);
        if (modifier.empty() || !all_of(modifier, ::isalnum))
            return std::nullopt;
    }
    std::string code = with_case(language, ::tolower);
    if (code == "jp")
        code = gettext_code("JP");
    if (underscore != rest.size())
        code += "_" + with_case(territory, ::toupper);
    if (at != typed.size())
        code += "@" + std::string(modifier);
    return code;
}

std::string gettext_code_wanted(std::string_view typed)
{
    return "a gettext code such as ja, ko or pt_BR, not " + quoted(std::string(typed));
}

Language language_of_code(std::string_view gettext)
{
    return gettext.substr(0, gettext.find_first_of("_@")) == "ja" ? Language::japanese
                                                                   : Language::other;
}

} // namespace tnlang::tools::catalog
