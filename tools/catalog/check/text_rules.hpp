// One catalogue text held against its label's contract: what the host
// would get wrong if the text went out as it is.
#ifndef TNLANG_TOOLS_CATALOG_TEXT_RULES_HPP
#define TNLANG_TOOLS_CATALOG_TEXT_RULES_HPP

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/check/directives.hpp"
#include "catalog/check/language.hpp"
#include "catalog/formats/contract.hpp"
#include "message/delivery.hpp"

namespace tnlang::tools::catalog {

// The module's marker for a label that has no text in its language.  It
// takes no argument, so the host's arguments for the label go unused: it
// stands for any label, whatever its contract, and a module can be built
// before every text is translated.
constexpr std::string_view missing_text = "<missing>";

// Whether a text may hold the character c: the newline and the tab may,
// every other C0 control, DEL and every C1 control (U+0080 to U+009F) may
// not.  A text goes to the host's terminal and logs, where a control (an
// ESC above all) would act instead of being read.
bool is_refused_control(char32_t c);

// "the text holds the control character U+001B (ESC)" + where + ": a text
// may hold no control but the newline and the tab", the one report of
// every way a control gets into a text.
std::string control_problem(char32_t c, const std::string& where = "");

// Each problem of text as the text of label, said so that it reads after
// "label N: ": a NUL byte (the host's text would end there), a byte-order
// mark at its start, bytes that are not UTF-8, each control that
// is_refused_control refuses,
// directives other than the contract's as they bind the language
// (directive_problem; missing_text fits every label), or
// a length that retrieval would cut where the contract does not allow it.
// None for a sound text.
// found holds the text's directives, as directives_of() reads them.
std::vector<std::string> text_problems(long label, std::string_view text, const Directives& found,
                                       const Contract& contract,
                                       Language language = Language::japanese);

} // namespace tnlang::tools::catalog

#endif
