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

// One directive of a text, as the engine's parser read it.
struct FoundDirective {
    // As it stands from its '%' to its conversion letter.  One that the
    // engine does not recognise is written with the character that ends it
    // ("%f", "%2)"), unless that is the text's end, a NUL or another '%'.
    std::string text;
    std::size_t offset = 0; // of its '%' in the text
    std::size_t taken = 0;  // what the engine's parser took, from the '%' on
    tnlang::format::Directive parsed;

    bool reads_argument() const
    {
        return tnlang::format::argument_of(parsed.conversion) != tnlang::format::Argument::none;
    }
    // Two directives are the same where they are written alike.
    bool operator==(const FoundDirective& other) const { return text == other.text; }
    bool operator!=(const FoundDirective& other) const { return text != other.text; }
};

using Directives = std::vector<FoundDirective>;

// The directives of a UTF-8 text in order.  "%%" is no directive.  The
// whole text is read, even behind a NUL byte.
Directives directives_of(std::string_view text);

// "%d %s", or "none".
std::string describe(const Directives& directives);

} // namespace tnlang::tools::catalog

#endif
