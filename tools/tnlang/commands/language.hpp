// The language of the texts tnlang works on, as a gettext code ("ja",
// "ko"): of this build, of a module by its file name.  The codes and their
// mapping are the catalogue library's (catalog/check/language.hpp).
#ifndef TNLANG_CLI_LANGUAGE_HPP
#define TNLANG_CLI_LANGUAGE_HPP

#include <string>

namespace tnlang::cli {

// The language of this tnlang's build, as a gettext code.
std::string build_language();

// The gettext code of a module file named libtnlangXX.so..., XX a build
// code, or "" for a file not named so.
std::string language_of_module(const std::string& path);

// The module's language, else the build's.
std::string language_of_module_or_build(const std::string& path);

} // namespace tnlang::cli

#endif
