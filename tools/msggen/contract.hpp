// The host's argument contract and the directives a text carries, read by
// the format engine's own parser.
#ifndef TNLANG_MSGGEN_CONTRACT_HPP
#define TNLANG_MSGGEN_CONTRACT_HPP

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.hpp"

namespace msggen {

using Directives = std::vector<std::string>;

// label -> directives, from the contract file; labels not listed carry none.
using Contract = std::map<long, Directives>;

Contract read_contract(const std::string& path, Diagnostics& diagnostics);

// The same from the contract's text; name stands for the file in messages.
Contract parse_contract(std::string_view text, const std::string& name, Diagnostics& diagnostics);

// The directives of a UTF-8 text in order, each written as it stands from
// its '%' to its conversion letter.  A directive that the engine does not
// recognise is written with the character that ends it ("%f", "%2)"),
// unless that is the text's end or another '%'.  "%%" is no directive.
Directives directives_of(std::string_view text);

// "%d %s" style rendering for messages.
std::string describe(const Directives& directives);

} // namespace msggen

#endif
