/*
 * Reads a contract, which lists for a label the directives its text is to have, and looks labels
 * up in it. Errors go to Diagnostics and reading goes on, so one run can report several; the
 * contract returned may therefore be incomplete.
 */
#include "catalog_rules/contract.hpp"

#include <fstream>
#include <sstream>

#include "catalog_rules/labels.hpp"

namespace catalog_rules {

namespace {

constexpr std::string_view cut_marker = "cut";

} // namespace

const LabelContract& Contract::of(long label) const
{
    // Static, so the returned reference stays valid for labels that are not listed.
    static const LabelContract unlisted;
    const auto listed = labels.find(label);
    return listed == labels.end() ? unlisted : listed->second;
}

Contract read_contract(const std::string& path, Diagnostics& diagnostics)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.error(path, 0, "cannot be opened");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_contract(text.str(), path, diagnostics);
}

Contract parse_contract(std::string_view text, const std::string& name, Diagnostics& diagnostics)
{
    Contract contract;
    std::istringstream in{std::string(text)};
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        long label = -1;
        if (!(fields >> label) || label < 0) {
            diagnostics.error(name, line_number, "expected a label number and its directives");
            continue;
        }
        if (!is_catalogue_label(label))
            diagnostics.error(name, line_number, label, outside_labels());
        LabelContract entry;
        // The marker may stand anywhere among the directives and is not stored as one.
        for (std::string d; fields >> d;) {
            if (d == cut_marker) {
                entry.delivered_cut = true;
                continue;
            }
            // Each entry must read as exactly one directive.
            if (directives_of(d) != Directives{d})
                diagnostics.error(name, line_number, label, "\"" + d + "\" is not one directive");
            // Kept even if reported: "%d%s" reads as two directives but is stored as one entry.
            entry.directives.push_back(d);
        }
        // emplace leaves an existing entry alone, so the first listing of a label stays.
        if (!contract.labels.emplace(label, entry).second)
            diagnostics.error(name, line_number, label, "listed twice");
    }
    return contract;
}

} // namespace catalog_rules
