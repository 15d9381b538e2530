/*
 * Reads a PO file line by line into live entries, obsolete entries and problems. read_po runs a
 * Reader over all the bytes; read_line passes each line on by its first characters, and the
 * helpers fill entry_ until finish() files it and resets the state. A blank line, a comment after
 * a translation or a keyword that opens a new entry brings that about. Quoted continuation lines
 * are appended through open_, so what a line means depends on the lines before it. The encoding is
 * checked last and overrides the problems found.
 */
#include "catalog/formats/po_reader.hpp"

#include <algorithm>

#include "catalog/formats/po_string.hpp"
#include "catalog/io/lines.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

bool PoEntry::has_flag(std::string_view flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

namespace {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

class Reader {
public:
    // Moves the result out at the end, and line_number_ is never reset, so a Reader serves for one
    // call.
    PoFile read(std::string_view bytes)
    {
        for_each_line(bytes, [this](std::string_view line) {
            ++line_number_;
            read_line(line);
            if (!trimmed(line).empty()) {
                if (entry_.first_line == 0)
                    entry_.first_line = line_number_;
                entry_.last_line = line_number_;
            }
        });
        // The last entry need not be followed by a blank line, so it is filed here.
        finish();
        return std::move(file_);
    }

private:
    void problem(const std::string& what)
    {
        // A fault in a "#~" line is not reported, but it still marks the obsolete entry as broken.
        if (!in_obsolete_line_)
            file_.problems.push_back({line_number_, what});
        broken_ = true;
    }

    // Lines count from 1, so 0 means that the entry has had nothing but comments so far.
    bool has_keyword() const { return entry_.line != 0; }

    // Ends the current entry; keyword-less ones are dropped.
    void finish()
    {
        if (has_keyword() && obsolete_) {
            entry_.broken = broken_;
            file_.obsolete.push_back(std::move(entry_));
        } else if (has_keyword()) {
            // One complaint for an entry: a reported fault may be why it
            // lacks a part.
            entry_.broken = broken_;
            // An entry that lacks its translation without an earlier fault is reported and left
            // out. One that already had a fault is kept, marked broken, without a second report.
            if (!broken_ && !entry_.translation && !entry_.plural)
                file_.problems.push_back({entry_.line, id_seen_ ? "msgid without msgstr"
                                                                : "msgctxt without msgid"});
            else
                file_.entries.push_back(std::move(entry_));
        }
        entry_ = PoEntry{};
        broken_ = false;
        id_seen_ = false;
        obsolete_ = false;
        // Both pointers lead into entry_ or scratch_. Left set, they would let a stray quoted line
        // append to the next entry instead of being refused.
        open_ = nullptr;
        previous_open_ = nullptr;
    }

    void read_line(std::string_view line)
    {
        const std::string_view content = trimmed(line);
        if (content.empty()) {
            finish();
            return;
        }
        // "#~|" lines hold the previous text of an obsolete entry, not its content, so
        // read_content takes them as comments.
        if (content.rfind("#~", 0) == 0 && content.rfind("#~|", 0) != 0) {
            read_obsolete_line(trimmed(content.substr(2)));
            return;
        }
        read_content(content);
    }

    // "#~ msgid ...": a line of an obsolete entry.  It ends a live entry
    // before it, and a keyword in it opens only obsolete ones.
    void read_obsolete_line(std::string_view content)
    {
        if (has_keyword() && !obsolete_)
            finish();
        obsolete_ = true;
        in_obsolete_line_ = true;
        if (!content.empty())
            read_content(content);
        // Set again because read_content may have called finish(), which clears it: a "#~ msgid"
        // after a "#~ msgstr" ends one obsolete entry and opens another.
        obsolete_ = true;
        in_obsolete_line_ = false;
    }

    void read_content(std::string_view content)
    {
        if (content[0] == '#') {
            // A comment after a msgstr begins the next entry.
            if (entry_.translation || entry_.plural)
                finish();
            open_ = nullptr;
            if (content.rfind("#|", 0) == 0) {
                read_previous(trimmed(content.substr(2)));
                return;
            }
            previous_open_ = nullptr;
            if (content.rfind("#~", 0) == 0)
                obsolete_ = true;
            else if (content.rfind("#,", 0) == 0)
                read_flags(content.substr(2));
            return;
        }
        previous_open_ = nullptr;
        if (content[0] == '"') {
            if (open_ == nullptr) {
                problem("a quoted string that continues no msgctxt, msgid or msgstr");
                return;
            }
            if (auto text = string_of(content))
                *open_ += *text;
            return;
        }
        read_keyword(content);
    }

    // "#| msgid ..." and its quoted lines: the source text that a fuzzy
    // entry translated before msgmerge.  Only a comment: one that does not
    // read is left out, and is no problem of the file.
    void read_previous(std::string_view text)
    {
        std::string* target = previous_open_;
        // The character after "msgid" is tested so that "msgid_plural" does not match. Such a line
        // sets the target to null, and its quoted lines are then dropped too.
        if (text.rfind("msgid", 0) == 0 && text.size() > 5 && (text[5] == ' ' || text[5] == '"')) {
            target = &entry_.previous_id.emplace();
            text = trimmed(text.substr(5));
        } else if (text.empty() || text[0] != '"') {
            target = nullptr; // "#| msgctxt", which the page does not show
        }
        previous_open_ = target;
        if (target == nullptr)
            return;
        std::string_view rest;
        std::string error;
        if (const auto value = read_po_string(text, &rest, &error); value && trimmed(rest).empty())
            *target += *value;
    }

    void read_flags(std::string_view text)
    {
        while (!text.empty()) {
            // " fuzzy, c-format" gives "fuzzy" and then "c-format", each without its blanks. Empty
            // pieces, as between two commas, are skipped, and a further "#," line adds to the same
            // list.
            const std::size_t comma = text.find(',');
            const std::string_view flag = trimmed(text.substr(0, comma));
            if (!flag.empty())
                entry_.flags.emplace_back(flag);
            if (comma == std::string_view::npos)
                break;
            text.remove_prefix(comma + 1);
        }
    }

    // The one quoted string that is all of text but blanks.
    std::optional<std::string> string_of(std::string_view text)
    {
        if (text.empty() || text[0] != '"') {
            problem("expected a quoted string");
            return std::nullopt;
        }
        std::string_view rest;
        std::string error;
        auto value = read_po_string(text, &rest, &error);
        if (!value) {
            problem(error);
            return std::nullopt;
        }
        if (!trimmed(rest).empty()) {
            problem("unexpected characters after the closing quote");
            return std::nullopt;
        }
        return value;
    }

    void read_keyword(std::string_view content)
    {
        const std::size_t blank = content.find_first_of(" \t\"");
        const std::string_view keyword = content.substr(0, blank);
        const std::string_view rest =
            blank == std::string_view::npos ? std::string_view{} : trimmed(content.substr(blank));
        const bool after_translation = entry_.translation || entry_.plural;
        // A msgid after a msgctxt stays in its entry because id_seen_ is still false. A second
        // msgid finds it true and ends the entry, which finish() then treats as lacking its
        // msgstr.
        if (keyword == "msgctxt" || keyword == "msgid") {
            // msgctxt opens an entry; msgid does unless msgctxt just did.
            if (after_translation || (keyword == "msgctxt" && has_keyword()) ||
                (keyword == "msgid" && has_keyword() && id_seen_))
                finish();
        }
        // Comes after the possible finish() above, so that a new entry gets the line of its own
        // first keyword.
        if (!has_keyword())
            entry_.line = line_number_;
        std::string* target = nullptr;
        if (keyword == "msgctxt") {
            entry_.context.emplace();
            entry_.context_line = line_number_;
            target = &*entry_.context;
        } else if (keyword == "msgid") {
            id_seen_ = true;
            target = &entry_.id;
        } else if (keyword == "msgid_plural" || keyword.rfind("msgstr[", 0) == 0) {
            // The plural flag stands in for a translation in finish(), so the entry is kept
            // although its forms are not.
            entry_.plural = true;
            target = &scratch_;
        } else if (keyword == "msgstr") {
            if (!id_seen_) {
                problem("msgstr without msgid");
                open_ = nullptr;
                return;
            }
            if (entry_.translation) {
                problem("a second msgstr in one entry");
                open_ = nullptr;
                return;
            }
            entry_.translation.emplace();
            entry_.translation_line = line_number_;
            target = &*entry_.translation;
        } else {
            problem("expected a keyword (msgctxt, msgid, msgstr), a quoted string or a comment");
            open_ = nullptr;
            return;
        }
        // scratch_ outlives the entries and would still hold earlier plural text. open_ is set
        // before the string is read, so that after a faulty first string the quoted lines below it
        // are not reported as continuing nothing.
        target->clear();
        open_ = target;
        if (auto text = string_of(rest))
            *target = std::move(*text);
    }

    PoFile file_;
    PoEntry entry_;
    bool id_seen_ = false;
    bool obsolete_ = false;       // the entry stands behind "#~"
    bool in_obsolete_line_ = false;
    bool broken_ = false;         // a problem was reported in this entry
    std::string* open_ = nullptr; // the string that a quoted line continues
    std::string* previous_open_ = nullptr; // the "#| msgid" that a "#|" line continues
    std::string scratch_;         // plural forms, read and dropped
    int line_number_ = 0;
};

// The line of byte offset in bytes, counting from 1.
int line_of(std::string_view bytes, std::size_t offset)
{
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

} // namespace

PoFile read_po(std::string_view bytes)
{
    // The whole file is read before its encoding is checked. An encoding fault then replaces the
    // list of problems but leaves the entries in place, so a caller has to look at not_utf8 before
    // using them.
    PoFile file = Reader().read(bytes);
    if (starts_with_byte_order_mark(bytes)) {
        file.problems.clear();
        file.not_utf8 = PoProblem{1, "the file starts with a byte-order mark"};
        return file;
    }
    const std::size_t bad = first_invalid_utf8(bytes);
    if (bad != std::string_view::npos) {
        // At offset 0 there is nothing to search, and bad - 1 would wrap around to npos. With
        // newlines at offsets 2 and 6 and the bad byte at 9, the search gives 6 and the column is
        // 3; on the first line it is bad + 1.
        const std::size_t newline = bad == 0 ? std::string_view::npos : bytes.rfind('\n', bad - 1);
        const std::size_t column = newline == std::string_view::npos ? bad + 1 : bad - newline;
        file.problems.clear();
        file.not_utf8 = PoProblem{line_of(bytes, bad), "the file is not UTF-8 (byte " +
                                                           std::to_string(column) + " of the line)"};
    }
    return file;
}

} // namespace tnlang::tools::catalog
