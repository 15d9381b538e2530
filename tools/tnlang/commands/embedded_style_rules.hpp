// The default style rules of tnlang lint, compiled in from the build's
// TNLANG_STYLE_RULES file so that the check works away from the source tree.
#ifndef TNLANG_CLI_EMBEDDED_STYLE_RULES_HPP
#define TNLANG_CLI_EMBEDDED_STYLE_RULES_HPP

namespace tnlang::cli {

extern const char* const style_rules_text; // empty: no style rules
extern const char* const style_rules_name; // the file it came from; empty: none

} // namespace tnlang::cli

#endif
