// The default style rules, compiled in from the build's TNLANG_STYLE_RULES
// file so that the check works away from the source tree.
#ifndef TNLANG_LINT_EMBEDDED_STYLE_RULES_HPP
#define TNLANG_LINT_EMBEDDED_STYLE_RULES_HPP

namespace catalog_rules {

extern const char* const embedded_style_rules_text; // empty: no style rules
extern const char* const embedded_style_rules_name; // the file it came from

} // namespace catalog_rules

#endif
