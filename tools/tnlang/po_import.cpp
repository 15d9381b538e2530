// tnlang import FILE.po: a translation tool's PO file back into a gencat
// message source that the module's build accepts.
#include <fstream>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "catalogue.hpp"
#include "commands.hpp"
#include "compiled_contract.hpp"
#include "errors.hpp"
#include "escape.hpp"
#include "po_reader.hpp"
#include "utf8_check.hpp"

namespace tnlang::cli {

namespace {

// The module's own marker for a text that it does not have.
constexpr std::string_view missing_text = "<missing>";

// Collects one text for each label and counts problems instead of stopping at the first, so that
// one run reports as many as it can. An entry with a usable label puts that label into texts_ or
// unusable_, and a label in neither is reported as missing at the end. An object is good for one
// run: the maps and the count are not reset.
class Import {
public:
    Import(std::string path, std::ostream& errors) : path_(std::move(path)), errors_(errors) {}

    // The texts, or nothing after reporting each problem.
    std::optional<std::map<long, std::string>> run()
    {
        const PoFile file = read_po(read_file());
        for (const auto& problem : file.problems)
            report(problem.line, problem.what);
        bool header_seen = false;
        for (const auto& entry : file.entries) {
            // The header is the first entry with neither msgctxt nor msgid text. A second one like
            // it goes to take, which reports its missing msgctxt.
            if (!entry.context && entry.id.empty() && !header_seen) {
                header_seen = true;
                check_header(entry);
                continue;
            }
            take(entry);
        }
        for (long label = first_label; label <= last_label; ++label)
            if (texts_.count(label) == 0 && unusable_.count(label) == 0)
                report(0, "label " + std::to_string(label) + ": has no entry");
        if (problems_ != 0) {
            errors_ << "tnlang: " << path_ << ": " << problems_
                    << (problems_ == 1 ? " problem" : " problems") << "; nothing written\n";
            return std::nullopt;
        }
        // A member is not moved by a plain return, so without std::move the whole map would be
        // copied.
        return std::move(texts_);
    }

private:
    std::string read_file()
    {
        std::ifstream in(path_, std::ios::binary);
        if (!in)
            throw UsageError(path_ + ": cannot be opened");
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (in.bad())
            throw UsageError(path_ + ": cannot be read");
        return bytes.str();
    }

    void report(int line, const std::string& what)
    {
        errors_ << path_;
        if (line > 0)
            errors_ << ':' << line;
        errors_ << ": " << what << '\n';
        ++problems_;
    }

    void check_header(const PoEntry& header)
    {
        const std::string& fields = *header.translation;
        const std::size_t at = fields.find("charset=");
        // A header that names no charset is accepted.
        if (at == std::string::npos)
            return;
        // The 8 is the length of "charset=". For "charset=UTF-8\n" found at 0, the line break is
        // at 13, and 13 - 0 - 8 leaves the five characters of "UTF-8". Without a delimiter the
        // count becomes huge and substr takes the rest of the string.
        std::string charset = fields.substr(at + 8, fields.find_first_of(" ;\n", at + 8) - at - 8);
        // The cast matters: tolower is undefined for a negative value, which a byte above 127
        // gives where char is signed.
        for (char& c : charset)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (charset != "utf-8" && charset != "utf8")
            report(header.translation_line, "the header gives the charset " + charset +
                                                "; tnlang reads UTF-8 PO files only");
    }

    // The label of an entry's msgctxt, or nothing after reporting why not.
    std::optional<long> label_of(const PoEntry& entry)
    {
        if (!entry.context) {
            report(entry.line, "an entry without msgctxt: each entry names its label in msgctxt");
            return std::nullopt;
        }
        const std::string& context = *entry.context;
        // Nine digits at most keep std::stol from overflowing even a 32-bit long, since 999999999
        // is below 2147483647. A sign or a space is refused, so the result cannot be negative.
        // Leading zeros pass: "007" is label 7 and counts as a repeat of "7".
        const bool digits = !context.empty() && context.size() <= 9 &&
                            context.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) {
            report(entry.context_line, "msgctxt " + quoted(context) + " is no label number");
            return std::nullopt;
        }
        const long label = std::stol(context);
        if (label > last_label) {
            report(entry.context_line, "label " + context + ": unknown, the labels are 0 to 1514");
            return std::nullopt;
        }
        return label;
    }

    void take(const PoEntry& entry)
    {
        const auto label = label_of(entry);
        if (!label)
            return;
        const auto complain = [&](int line, const std::string& what) {
            report(line, "label " + std::to_string(*label) + ": " + what);
        };
        // The line is noted before the other checks, so a repeat is reported even when the first
        // entry was refused. emplace keeps the line already stored, and what became of the first
        // entry stands.
        const auto first = first_line_.emplace(*label, entry.context_line);
        if (!first.second) {
            complain(entry.context_line,
                     "given twice (first at line " + std::to_string(first.first->second) + ")");
            return;
        }
        // This comes before the translation is dereferenced, because an entry with msgstr[N] forms
        // need not have a plain msgstr.
        if (entry.plural) {
            unusable_.insert(*label);
            complain(entry.line, "has plural forms, which the host's texts do not have");
            return;
        }
        const std::string& text = *entry.translation;
        // Untranslated: the module's marker, but an empty text stays empty.
        if (entry.has_flag("fuzzy") || (text.empty() && !entry.id.empty())) {
            // The text of a fuzzy entry is dropped unchecked, so it cannot cause a problem. A
            // msgid "Yes" with an empty msgstr also ends here.
            texts_.emplace(*label, missing_text);
            return;
        }
        const auto problem = text_problem(*label, text);
        if (problem) {
            unusable_.insert(*label);
            complain(entry.translation_line, *problem);
            return;
        }
        texts_.emplace(*label, text);
    }

    // What the build would refuse in a translated text.
    static std::optional<std::string> text_problem(long label, const std::string& text)
    {
        // A NUL and a byte-order mark are both valid UTF-8, so the general check further down
        // would let them pass.
        if (text.find('\0') != std::string::npos)
            return "the text holds a NUL byte";
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            return "the text starts with a byte-order mark";
        const std::size_t bad = msggen::first_invalid_utf8(text);
        if (bad != std::string::npos)
            return "the text is not valid UTF-8 (byte " + std::to_string(bad) + ")";
        return contract_problem(label, text);
    }

    std::string path_;
    std::ostream& errors_;
    int problems_ = 0;
    std::map<long, std::string> texts_;
    std::map<long, int> first_line_; // label -> line of its entry
    std::set<long> unusable_;        // labels whose entry was refused
};

} // namespace

// Output starts after the whole file has been accepted, so a refused file leaves nothing
// half-written on out.
int import_po(const std::string& path, std::ostream& out, std::ostream& errors)
{
    const auto texts = Import(path, errors).run();
    if (!texts)
        return exit_usage;
    // The views point into the strings that texts owns, so texts must live until the source is
    // written.
    std::map<long, std::string_view> views(texts->begin(), texts->end());
    write_message_source(views, out);
    return 0;
}

} // namespace tnlang::cli
