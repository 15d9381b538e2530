/*
 * Maps build language codes and module file names to gettext codes. Both routes go through the
 * same conversion, so a module's code can be compared with the build's. An empty string marks a
 * file name that gives no language, which the last function replaces with the build's.
 */
#include "tnlang/commands/language.hpp"

#include <algorithm>
#include <cctype>

namespace tnlang::cli {

std::string gettext_code(std::string_view build_code)
{
    if (build_code == "JP")
        return "ja";
    std::string code(build_code);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

std::string build_language() { return TNLANG_BUILD_LANGUAGE_CODE; }

std::string language_of_module(const std::string& path)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string prefix = "libtnlang";
    const std::size_t dot = name.find('.');
    if (name.rfind(prefix, 0) != 0 || dot == std::string::npos || dot == prefix.size())
        return "";
    // The code is letters only: libtnlang_test.so names no language.
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                     name.begin() + static_cast<std::ptrdiff_t>(dot),
                     [](unsigned char c) { return std::isalpha(c) != 0; }))
        return "";
    // For "libtnlangKO.so" the prefix is 9 long and the dot is at 11, so "KO" is cut out and
    // becomes "ko".
    return gettext_code(std::string_view(name).substr(prefix.size(), dot - prefix.size()));
}

std::string language_of_module_or_build(const std::string& path)
{
    const std::string code = language_of_module(path);
    return code.empty() ? build_language() : code;
}

} // namespace tnlang::cli
