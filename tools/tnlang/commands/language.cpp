/*
 * Derives gettext codes from the build's own code or from a module's file name, with the build as
 * the fallback.
 */
#include "tnlang/commands/language.hpp"

#include <string_view>

#include "catalog/check/language.hpp"

namespace tnlang::cli {

std::string build_language() { return tools::catalog::gettext_code(TNLANG_BUILD_CODE); }

std::string language_of_module(const std::string& path)
{
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path. In
    // "libtnlangXX.so.1" the first dot is at 11 and the prefix is 9 long, so the code is "XX".
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    const std::string_view prefix = "libtnlang";
    const std::size_t dot = name.find('.');
    if (name.rfind(prefix, 0) != 0 || dot == std::string_view::npos)
        return "";
    // libtnlang_test.so names no language.
    const std::string_view code = name.substr(prefix.size(), dot - prefix.size());
    return tools::catalog::is_build_code(code) ? tools::catalog::gettext_code(code) : "";
}

std::string language_of_module_or_build(const std::string& path)
{
    const std::string code = language_of_module(path);
    return code.empty() ? build_language() : code;
}

} // namespace tnlang::cli
