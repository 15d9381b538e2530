// The PO export of a module's catalogue.
#ifndef TNLANG_CLI_PO_EXPORT_HPP
#define TNLANG_CLI_PO_EXPORT_HPP

#include <optional>
#include <ostream>
#include <string>

#include "tnlang/module/catalogue.hpp"

namespace tnlang::cli {

// A gettext PO file: a header with the language (language, else the
// module's), then per label in label order msgctxt the label, msgid the
// module's text and msgstr empty (the text when filled), with the subject
// of the label's range and the arguments the host passes as comments, and
// c-format or no-c-format as a C format reader takes the text; module_path
// names the module in the header.
void export_po(const Catalogue& catalogue, bool filled, const std::optional<std::string>& language,
               const std::string& module_path, std::ostream& out);

} // namespace tnlang::cli

#endif
