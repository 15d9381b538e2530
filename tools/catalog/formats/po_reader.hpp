// Reading a gettext PO file into its entries.
#ifndef TNLANG_TOOLS_CATALOG_PO_READER_HPP
#define TNLANG_TOOLS_CATALOG_PO_READER_HPP

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::tools::catalog {

struct PoEntry {
    int first_line = 0;             // of its first comment or keyword
    int last_line = 0;
    int line = 0;                   // of the entry's first keyword
    std::vector<std::string> flags; // from "#," lines: "fuzzy", "c-format", ...
    std::optional<std::string> context; // msgctxt
    int context_line = 0;
    std::string id;                 // msgid
    std::optional<std::string> previous_id; // "#| msgid": the source a fuzzy entry translated
    bool plural = false;            // msgid_plural or msgstr[N]
    std::optional<std::string> translation; // msgstr
    int translation_line = 0;
    bool broken = false;            // a problem was reported in it

    bool has_flag(std::string_view flag) const;
};

struct PoProblem {
    int line;
    std::string what;
};

struct PoFile {
    // In file order; obsolete ("#~") entries apart, broken ones kept so
    // that their labels are known.
    std::vector<PoEntry> entries;
    // The obsolete entries, read as they stand behind "#~", in file order:
    // what msgmerge keeps of a text that the template no longer holds.  A
    // fault in one is no problem of the file, only a broken entry.
    std::vector<PoEntry> obsolete;
    std::vector<PoProblem> problems;
    std::optional<PoProblem> not_utf8; // the first bad byte; problems are then empty
};

// The entries of a PO file's bytes.  A line that cannot be read, a msgid
// without msgstr, and a string that does not close are problems at their
// lines.  A file that is not valid UTF-8 gets not_utf8 instead, at the line
// of the first bad byte, and its entries read as bytes, so that the entry
// holding that line can be named; a file that starts with a byte-order
// mark gets not_utf8 at line 1, which says so.
PoFile read_po(std::string_view bytes);

} // namespace tnlang::tools::catalog

#endif
