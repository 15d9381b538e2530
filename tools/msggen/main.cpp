// tnlang_msggen: turns the message source ja.msg into the compiled
// catalogue, refusing a source that the host could not rely on.
//
//   tnlang_msggen SOURCE CONTRACT OUTPUT
#include <fstream>
#include <iostream>
#include <set>

#include "contract.hpp"
#include "emit.hpp"
#include "message_source.hpp"
#include "utf8_check.hpp"

namespace {

constexpr long first_label = 0;
constexpr long last_label = 1514;

void check(const std::string& source, const std::vector<msggen::Message>& messages,
           const msggen::Contract& contract, msggen::Diagnostics& diagnostics)
{
    std::set<long> seen;
    for (const auto& m : messages) {
        auto complain = [&](const std::string& what) {
            diagnostics.error(source, m.line, m.label, what);
        };
        if (m.label < first_label || m.label > last_label)
            complain("outside the labels 0 to 1514");
        else if (!seen.insert(m.label).second)
            complain("given twice");
        if (m.text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            complain("the text starts with a byte-order mark");
        const std::size_t bad = msggen::first_invalid_utf8(m.text);
        if (bad != std::string::npos) {
            complain("the text is not valid UTF-8 (byte " + std::to_string(bad) + ")");
            continue;
        }
        const auto listed = contract.find(m.label);
        const msggen::Directives expected =
            listed == contract.end() ? msggen::Directives{} : listed->second;
        const msggen::Directives found = msggen::directives_of(m.text);
        if (found != expected)
            complain("the text carries " + msggen::describe(found) + " but the host passes " +
                     msggen::describe(expected));
    }
    for (long label = first_label; label <= last_label; ++label)
        if (seen.count(label) == 0)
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
    msggen::Diagnostics diagnostics;
    const auto contract = msggen::read_contract(argv[2], diagnostics);
    const auto messages = msggen::read_message_source(source, diagnostics);
    if (diagnostics.count() == 0)
        check(source, messages, contract, diagnostics);
    if (diagnostics.count() != 0) {
        std::cerr << source << ": " << diagnostics.count() << " problem(s); no catalogue written\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    msggen::emit_catalogue(out, messages);
    out.close();
    if (!out) {
        std::cerr << argv[3] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
