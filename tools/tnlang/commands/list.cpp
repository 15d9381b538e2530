// tnlang list [--grep TEXT] [FROM[-TO]]: exits 1 when --grep finds no text.
#include "catalog/formats/escape.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/labels.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

int run_list(const Invocation& invocation, std::ostream& out)
{
    const Module module = open_module(invocation);
    const Catalog catalog = read_catalog(module);
    const auto grep = invocation.value("--grep");
    const LabelRange range =
        invocation.operands.empty() ? LabelRange{} : parse_range(invocation.operands.front());
    const auto first = catalog.texts.lower_bound(range.first);
    const auto last = catalog.texts.upper_bound(range.last);
    bool found = false;
    for (auto entry = first; entry != last; ++entry) {
        const auto& [label, text] = *entry;
        if (grep && text.find(*grep) == std::string_view::npos)
            continue;
        found = true;
        out << label << '\t' << tools::catalog::escape(text, tools::catalog::Escaping::line) << '\n';
    }
    // As grep does: no text found is a failure a script can tell.
    return found || !grep ? 0 : exit_failure;
}

} // namespace tnlang::cli
