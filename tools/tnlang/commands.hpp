// The commands of tnlang, each working only through the loaded module.
#ifndef TNLANG_CLI_COMMANDS_HPP
#define TNLANG_CLI_COMMANDS_HPP

#include <ostream>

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

// The whole catalogue as a gencat message source or as TSV.
void export_catalogue(const Catalogue& catalogue, ExportFormat format, std::ostream& out);

// Prints each problem of the catalogue against the host's argument
// contract; returns whether there was none.
bool check(const Catalogue& catalogue, std::ostream& out);

// Prints each place where the texts of a message source (or, without one,
// of the module) break the style rules; returns whether there was none.
// Needs no module when given a source.
bool lint(const Invocation& invocation, std::ostream& out);

} // namespace tnlang::cli

#endif
