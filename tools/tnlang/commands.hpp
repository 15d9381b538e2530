// The commands of tnlang, each working only through the loaded module.
#ifndef TNLANG_CLI_COMMANDS_HPP
#define TNLANG_CLI_COMMANDS_HPP

#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "catalogue.hpp"
#include "command_line.hpp"
#include "module_loader.hpp"

namespace tnlang::cli {

// The text of a label as the host receives it, expanded by the module's
// _tswprintf with the typed arguments (or left as it is with --raw),
// in UTF-8 with a newline after it.
void show(const Module& module, const Catalogue& catalogue, const Invocation& invocation,
          std::ostream& out);

// "LABEL<TAB>TEXT" per label in label order, texts escaped.
void list(const Catalogue& catalogue, const Invocation& invocation, std::ostream& out);

// The whole catalogue as a gencat message source, as TSV, or as a PO file
// (export_po); module_path names the module in the PO header.
void export_catalogue(const Catalogue& catalogue, const Invocation& invocation,
                      const std::string& module_path, std::ostream& out);

// A gettext PO file: a header with the language (--language, else the
// module's), then per label in label order msgctxt the label, msgid the
// module's text and msgstr empty (the text with --filled), with the subject
// of the label's range and the arguments the host passes as comments, and
// c-format or no-c-format as a C format reader takes the text.
void export_po(const Catalogue& catalogue, const Invocation& invocation,
               const std::string& module_path, std::ostream& out);

// "$quote", "$set 1" and one LABEL "TEXT" line per text, as export --format
// msg writes it.
void write_message_source(const std::map<long, std::string_view>& texts, std::ostream& out);

// Reads the PO file at path and writes its texts to out as a message
// source: each translated msgstr for its label, "<missing>" for an
// untranslated or fuzzy entry.  Reports each problem to errors as
// "FILE.po:LINE: label N: what" and then writes nothing and returns
// exit_failure; returns 0 when done.
int import_po(const std::string& path, std::ostream& out, std::ostream& errors);

// Prints each problem of the catalogue against the host's argument
// contract; returns whether there was none.
bool check(const Catalogue& catalogue, std::ostream& out);

// Prints each place where the texts of a message source (or, without one,
// of the module) break the style rules; returns whether there was none.
// Needs no module when given a source.
bool lint(const Invocation& invocation, std::ostream& out);

} // namespace tnlang::cli

#endif
