/*
 * Prints the catalogue's texts in label order, one escaped line each, limited by an optional range
 * and an optional plain substring.
 */
#include "commands.hpp"
#include "escape.hpp"
#include "labels.hpp"

namespace tnlang::cli {

void list(const Catalogue& catalogue, const Invocation& invocation, std::ostream& out)
{
    const LabelRange range =
        invocation.operands.empty() ? LabelRange{} : parse_range(invocation.operands.front());
    // Both ends are inclusive, and labels without a text are simply absent: with texts at 3 and 7,
    // the range 4-7 prints only 7.
    const auto first = catalogue.texts.lower_bound(range.from);
    const auto last = catalogue.texts.upper_bound(range.to);
    for (auto entry = first; entry != last; ++entry) {
        const auto& [label, text] = *entry;
        if (invocation.grep && text.find(*invocation.grep) == std::string_view::npos)
            continue;
        out << label << '\t' << escape(text, Escaping::line) << '\n';
    }
}

} // namespace tnlang::cli
