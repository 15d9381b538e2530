// The PO export of a module's catalogue.
#ifndef TNLANG_CLI_PO_EXPORT_HPP
#define TNLANG_CLI_PO_EXPORT_HPP

#include <optional>
#include <ostream>
#include <string>

#include "tnlang/module/catalog.hpp"

namespace tnlang::cli {

struct PoExport {
    enum class Kind { translation, template_file } kind = Kind::translation;
    bool filled = false;                 // msgstr holds the text too (not in a template)
    std::optional<std::string> language; // the header's Language; else the module's
    std::string module_path;             // named in the header
};

// A gettext PO file, or a template (POT: a fuzzy header with the creation
// date, no Language): per label in label order msgctxt the label, msgid
// the module's text and msgstr empty (the text when filled), with the
// subject of the label's range and the arguments the host passes as
// comments, the text's line in the build's message source when the module
// holds that text, and c-format where a directive reads an argument.  The
// labels whose text is empty are left out: they have nothing to translate.
void export_po(const Catalog& catalog, const PoExport& what, std::ostream& out);

} // namespace tnlang::cli

#endif
