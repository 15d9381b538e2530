// tnlang import on its own, for tests that read its refusals.
#ifndef TNLANG_CLI_IMPORT_HPP
#define TNLANG_CLI_IMPORT_HPP

#include <optional>
#include <ostream>
#include <string>

namespace tnlang::cli {

// What an untranslated label gets.
enum class Untranslated {
    missing, // "<missing>", the module's marker for a text it does not have
    source,  // the source text (the msgid), as gettext falls back to it
};

struct ImportOptions {
    Untranslated untranslated = Untranslated::missing;
    // Where the message source goes: this file, replaced whole and only
    // when the import succeeds; without it, out.
    std::optional<std::string> output;
};

// Reads the PO file at path and writes its texts as a message source: each
// translated msgstr for its label; for an untranslated or fuzzy entry, and
// for a label the file has no entry for, what options.untranslated says;
// the empty text for a label whose source text is empty.  Holds the texts
// to the rules of the header's Language (else the build's).  Reports each
// problem to errors as "FILE.po:LINE: label N: what" and then writes
// nothing and returns exit_failure; warns of a translation of an older
// text, of a directive the engine does not know and of a label whose
// translation stands only in an obsolete ("#~") entry; ends with msgfmt's
// statistics line on errors and returns 0.  Throws UsageError for a file
// that cannot be read, Failure for an output file that cannot be written.
int import_po(const std::string& path, std::ostream& out, std::ostream& errors,
              const ImportOptions& options = {});

} // namespace tnlang::cli

#endif
