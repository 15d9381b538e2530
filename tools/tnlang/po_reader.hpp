// Reading a gettext PO file into its entries.
#ifndef TNLANG_CLI_PO_READER_HPP
#define TNLANG_CLI_PO_READER_HPP

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::cli {

struct PoEntry {
    int line = 0;                   // of the entry's first keyword
    std::vector<std::string> flags; // from "#," lines: "fuzzy", "c-format", ...
    std::optional<std::string> context; // msgctxt
    int context_line = 0;
    std::string id;                 // msgid
    bool plural = false;            // msgid_plural or msgstr[N]
    std::optional<std::string> translation; // msgstr
    int translation_line = 0;

    bool has_flag(std::string_view flag) const;
};

struct PoProblem {
    int line;
    std::string what;
};

struct PoFile {
    std::vector<PoEntry> entries; // in file order; obsolete ("#~") entries left out
    std::vector<PoProblem> problems;
};

// The entries of a PO file's bytes.  A file that is not valid UTF-8 gives
// one problem, at the line of the first bad byte, and no entries; a line
// that cannot be read, a msgid without msgstr, and a string that does not
// close are problems at their lines.
PoFile read_po(std::string_view bytes);

} // namespace tnlang::cli

#endif
