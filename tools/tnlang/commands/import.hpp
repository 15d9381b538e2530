// tnlang import on its own, for tests that read its refusals.
#ifndef TNLANG_CLI_IMPORT_HPP
#define TNLANG_CLI_IMPORT_HPP

#include <ostream>
#include <string>

namespace tnlang::cli {

// Reads the PO file at path and writes its texts to out as a message
// source: each translated msgstr for its label, "<missing>" for an
// untranslated or fuzzy entry.  Reports each problem to errors as
// "FILE.po:LINE: label N: what" and then writes nothing and returns
// exit_failure; returns 0 when done.  Throws UsageError for a file that
// cannot be read.
int import_po(const std::string& path, std::ostream& out, std::ostream& errors);

} // namespace tnlang::cli

#endif
