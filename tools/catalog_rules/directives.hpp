// The '%' directives of a catalogue text, read by the format engine's own
// parser, so that the tools see exactly what the engine will.
#ifndef TNLANG_CATALOG_RULES_DIRECTIVES_HPP
#define TNLANG_CATALOG_RULES_DIRECTIVES_HPP

#include <string>
#include <string_view>
#include <vector>

namespace catalog_rules {

using Directives = std::vector<std::string>;

// The directives of a UTF-8 text in order, each written as it stands from
// its '%' to its conversion letter.  A directive that the engine does not
// recognise is written with the character that ends it ("%f", "%2)"),
// unless that is the text's end, a NUL or another '%'.  "%%" is no
// directive.  The whole text is read, even behind a NUL byte.
Directives directives_of(std::string_view text);

// "%d %s", or "none".
std::string describe(const Directives& directives);

} // namespace catalog_rules

#endif
