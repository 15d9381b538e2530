// The language codes tnlang uses: gettext's, in small letters ("ja", "ko"),
// for the build's language code ("JP", "KO") and for a module's file name.
#ifndef TNLANG_CLI_LANGUAGE_HPP
#define TNLANG_CLI_LANGUAGE_HPP

#include <string>
#include <string_view>

namespace tnlang::cli {

// The gettext code of a build language code: JP is "ja", any other is
// written in small letters.
std::string gettext_code(std::string_view build_code);

// The language of this tnlang's build, as a gettext code.
std::string build_language();

// The gettext code of a module file named libtnlangXX.so..., or "" for a
// file not named so.
std::string language_of_module(const std::string& path);

// The module's language, else the build's.
std::string language_of_module_or_build(const std::string& path);

} // namespace tnlang::cli

#endif
