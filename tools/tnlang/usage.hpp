// What --help and --version print.
#ifndef TNLANG_CLI_USAGE_HPP
#define TNLANG_CLI_USAGE_HPP

namespace tnlang::cli {

extern const char* const help_text;
extern const char* const version_text;

} // namespace tnlang::cli

#endif
