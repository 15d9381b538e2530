// tnlang_msggen: turns the message source ja.msg into the compiled
// catalogue, refusing a source that the host could not rely on.
//
//   tnlang_msggen SOURCE CONTRACT OUTPUT
#include <fstream>
#include <iostream>

#include "catalog_rules/contract.hpp"
#include "catalog_rules/labels.hpp"
#include "catalog_rules/message_source.hpp"
#include "catalog_rules/text_rules.hpp"
#include "emit.hpp"

namespace {

using namespace catalog_rules;

void check(const std::string& source, const std::vector<Message>& messages,
           const Contract& contract, Diagnostics& diagnostics)
{
    LabelCoverage coverage;
    for (const auto& m : messages) {
        switch (coverage.add(m.label, m.line)) {
        case LabelCoverage::Use::outside:
            diagnostics.error(source, m.line, m.label, outside_labels());
            break;
        case LabelCoverage::Use::repeated:
            // Both lines, as gencat names them.
            diagnostics.error(source, m.line, m.label, "given twice");
            diagnostics.note(source, *coverage.first_place(m.label), m.label, "first given here");
            break;
        case LabelCoverage::Use::first:
            break;
        }
        for (const auto& what : text_problems(m.label, m.text, contract))
            diagnostics.error(source, m.line, m.label, what);
    }
    for (const long label : coverage.missing())
        diagnostics.error(source, 0, label, "has no text");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tnlang_msggen SOURCE CONTRACT OUTPUT\n";
        return 2;
    }
    const std::string source = argv[1];
    Diagnostics diagnostics;
    const auto contract = read_contract(argv[2], diagnostics);
    const auto messages = read_message_source(source, diagnostics);
    if (diagnostics.count() == 0)
        check(source, messages, contract, diagnostics);
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        std::cerr << source << ": " << diagnostics.count() << " problem(s); no catalogue written\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    msggen::emit_catalogue(out, messages, source);
    out.close();
    if (!out) {
        std::cerr << argv[3] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
