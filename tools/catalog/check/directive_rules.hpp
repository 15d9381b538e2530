// A text's directives held to its label's contract.  The contract lists,
// for each label, the directives of the host's Japanese text; those that
// read an argument bind every language, while a pseudo-directive, one the
// engine does not recognise and that reads none ("%で", "%2)", "%f"), is a
// piece of the Japanese text and binds only Japanese.
#ifndef TNLANG_TOOLS_CATALOG_DIRECTIVE_RULES_HPP
#define TNLANG_TOOLS_CATALOG_DIRECTIVE_RULES_HPP

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/check/directives.hpp"
#include "catalog/check/language.hpp"
#include "catalog/formats/contract.hpp"

namespace tnlang::tools::catalog {

// What the reader sees of a directive that the engine does not recognise:
// the width's padding and the character that ended it ("%で" shows "で",
// "%2)" shows "  )").
std::string shown_as(const FoundDirective& directive);

// The directives of the list that read an argument, in order.
Directives argument_directives(const Directives& directives);

// The fault of a text's directives (found), said so that it reads after
// "label N: ": in Japanese when they differ from the contract's; in another
// language when the directives that read an argument differ from the
// contract's.
std::optional<std::string> directive_problem(const Directives& found, const LabelContract& expected,
                                             Language language);

// In a language other than Japanese, one warning for each directive found
// in the text, up to its first NUL, that the engine does not recognise and
// the contract does not list (a translator's stray "%가" or "50%,"), saying
// what the reader sees of it: the engine drops the '%' and what it parsed.
// None in Japanese, whose texts must match the contract exactly.
std::vector<std::string> directive_warnings(std::string_view text, const Directives& found,
                                            const LabelContract& expected, Language language);

} // namespace tnlang::tools::catalog

#endif
