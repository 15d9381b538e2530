/*
 * Turns the contract's lines into a map from label to expected directives and answers lookups in
 * it. read_contract loads the file and hands its text to parse_contract, which reports faulty
 * lines and reads on. The result can therefore be partial or empty, and a caller has to consult
 * the diagnostics as well.
 */
#include "catalog/formats/contract.hpp"

#include <sstream>

#include "catalog/check/labels.hpp"
#include "catalog/io/file.hpp"
#include "catalog/io/lines.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

constexpr std::string_view cut_marker = "cut";

} // namespace

const LabelContract& Contract::of(long label) const
{
    // Static, so that the reference handed out for an unlisted label outlives the call.
    static const LabelContract unlisted;
    const auto listed = labels.find(label);
    return listed == labels.end() ? unlisted : listed->second;
}

Contract read_contract(const std::string& path, Diagnostics& diagnostics)
{
    std::string text;
    try {
        text = read_file(path);
    } catch (const FileError& e) {
        diagnostics.error(path, 0, e.why);
        return {};
    }
    return parse_contract(text, path, diagnostics);
}

Contract parse_contract(std::string_view text, const std::string& name, Diagnostics& diagnostics)
{
    Contract contract;
    if (starts_with_byte_order_mark(text)) {
        diagnostics.error(name, 0, "starts with a byte-order mark: the contract must be UTF-8 text "
                                   "without one");
        return contract;
    }
    for_each_data_line(text, [&](std::string_view line, int line_number) {
        std::istringstream fields{std::string(line)};
        long label = -1;
        if (!(fields >> label) || label < 0) {
            diagnostics.error(name, line_number, "expected a label number and its directives");
            return;
        }
        if (!is_catalog_label(label))
            diagnostics.error(name, line_number, label, outside_labels());
        LabelContract entry;
        for (std::string d; fields >> d;) {
            if (d == cut_marker) {
                entry.delivered_cut = true;
                continue;
            }
            // Each entry must read as exactly one directive.
            Directives read = directives_of(d);
            // The size test refuses a word in which directives_of finds none or several, the text
            // test one with more characters than its directive. The word then stands in as a
            // single directive, so that those after it keep their positions.
            if (read.size() != 1 || read.front().text != d) {
                diagnostics.error(name, line_number, label, "\"" + d + "\" is not one directive");
                read.assign(1, FoundDirective{d, 0, d.size(), {}});
            }
            entry.directives.push_back(std::move(read.front()));
        }
        // emplace leaves an existing entry alone, so the first line for a label wins.
        if (!contract.labels.emplace(label, entry).second)
            diagnostics.error(name, line_number, label, "listed twice");
    });
    return contract;
}

} // namespace tnlang::tools::catalog
