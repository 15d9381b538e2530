// The '%' directives of a catalogue text, read by the format engine's own
// parser, so that the tools see exactly what the engine will.
#ifndef TNLANG_TOOLS_CATALOG_DIRECTIVES_HPP
#define TNLANG_TOOLS_CATALOG_DIRECTIVES_HPP

#include <string>
#include <string_view>
#include <vector>

#include "format/directive.hpp"

namespace tnlang::tools::catalog {

// Calls take(start, end, directive) for each directive of the text from
// begin to end_of_text, which must be followed by a terminator, as the
// engine reads them: start points at the '%', end behind what the engine's
// parser took.  "%%" is no directive.
template <class Unit, class Take>
void for_each_directive(const Unit* begin, const Unit* end_of_text, Take take)
{
    for (const Unit* p = begin; p < end_of_text;) {
        if (*p != Unit('%')) {
            ++p;
        } else if (p[1] == Unit('%')) {
            p += 2;
        } else {
            tnlang::format::Directive directive;
            const Unit* const end = tnlang::format::parse_directive(p + 1, directive);
            take(p, end, directive);
            p = end;
        }
    }
}

using Directives = std::vector<std::string>;

// The directives of a UTF-8 text in order, each written as it stands from
// its '%' to its conversion letter.  A directive that the engine does not
// recognise is written with the character that ends it ("%f", "%2)"),
// unless that is the text's end, a NUL or another '%'.  "%%" is no
// directive.  The whole text is read, even behind a NUL byte.
Directives directives_of(std::string_view text);

// "%d %s", or "none".
std::string describe(const Directives& directives);

} // namespace tnlang::tools::catalog

#endif
