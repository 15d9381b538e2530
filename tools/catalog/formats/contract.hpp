// The host's argument contract: per label, the directives that its text
// must carry, and whether the text may be longer than retrieval reads.
#ifndef TNLANG_TOOLS_CATALOG_CONTRACT_HPP
#define TNLANG_TOOLS_CATALOG_CONTRACT_HPP

#include <map>
#include <string>
#include <string_view>

#include "catalog/check/diagnostics.hpp"
#include "catalog/check/directives.hpp"

namespace tnlang::tools::catalog {

struct LabelContract {
    Directives directives; // in the order in which they stand in the text
    bool delivered_cut = false; // longer than retrieval reads, by design
};

struct Contract {
    std::map<long, LabelContract> labels; // the labels listed

    // A label that is not listed carries no directive and must fit.
    const LabelContract& of(long label) const;
};

// Reads the contract file: "LABEL DIRECTIVE..." lines, "#" comments.  The
// word "cut" among a line's directives marks a text that the host receives
// cut by design.  A byte-order mark at the start is refused as such.
Contract read_contract(const std::string& path, Diagnostics& diagnostics);

// The same from the contract's text; name stands for the file in messages.
Contract parse_contract(std::string_view text, const std::string& name, Diagnostics& diagnostics);

} // namespace tnlang::tools::catalog

#endif
