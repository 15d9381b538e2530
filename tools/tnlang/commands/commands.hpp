// The commands of tnlang, one file each; the command table names each
// command's run_ function, and a validate_ function for a command whose
// operands or options can fail to work together (the parser has checked
// each alone): it throws UsageError.  run_ does the work through what the
// loaded module exports and returns the exit status.
#ifndef TNLANG_CLI_COMMANDS_HPP
#define TNLANG_CLI_COMMANDS_HPP

#include <ostream>

#include "tnlang/command_line.hpp"

namespace tnlang::cli {

// The text of a label as the host receives it, expanded by the module's
// _tswprintf with the typed arguments (or left as it is with --raw), in
// UTF-8 with a newline after it.
void validate_show(const Invocation& invocation);
int run_show(const Invocation& invocation, std::ostream& out);

// "LABEL<TAB>TEXT" per label in label order, texts escaped.
int run_list(const Invocation& invocation, std::ostream& out);

// The whole catalogue as a gencat message source, as TSV, or as a PO file.
int run_export(const Invocation& invocation, std::ostream& out);

// A PO file back into a gencat message source; needs no module.
int run_import(const Invocation& invocation, std::ostream& out);

// The module's catalogue against the host's argument contract.
int run_check(const Invocation& invocation, std::ostream& out);

// The style check of a message source, or of the module's texts.
int run_lint(const Invocation& invocation, std::ostream& out);

// One static HTML page to review the module's texts, a message source or a
// PO file; exits 1 where import or the build would refuse the texts.
int run_report(const Invocation& invocation, std::ostream& out);

// The help of tnlang or of one command.
int run_help(const Invocation& invocation, std::ostream& out);

} // namespace tnlang::cli

#endif
