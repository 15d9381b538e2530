// tnlang import FILE.po: a translation tool's PO file back into a gencat
// message source that the module's build accepts.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "catalog/check/catalog_check.hpp"
#include "catalog/check/diagnostics.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/check/counted.hpp"
#include "catalog/check/language.hpp"
#include "catalog/check/text_rules.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "tnlang/commands/build_source.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/import.hpp"
#include "tnlang/commands/language.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "tnlang/errors.hpp"
#include "catalog/formats/escape.hpp"
#include "catalog/formats/po_reader.hpp"

namespace tnlang::cli {

namespace {

using tools::catalog::check_catalog;
using tools::catalog::Coverage;
using tools::catalog::PlacedText;
using tools::catalog::Problem;
using tools::catalog::ProblemKind;
using tools::catalog::missing_text;
using tools::catalog::PoEntry;
using tools::catalog::PoFile;
using tools::catalog::PoProblem;
using tools::catalog::quoted;
using tools::catalog::read_po;

// The label that a msgctxt names: decimal digits only.  A number too large
// for a long is returned as -1, which no catalogue holds either.
std::optional<long> label_named(const std::optional<std::string>& context)
{
    // The digit test has to come before from_chars, which would take "-5" as a number and read
    // "12a" as 12. After it, the only error left is overflow.
    if (!context || context->empty() || !std::all_of(context->begin(), context->end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    long label = -1;
    const auto [end, error] = std::from_chars(context->data(), context->data() + context->size(), label);
    return error == std::errc() ? label : -1;
}

bool is_header(const PoEntry& entry)
{
    // The translation must be present because check_header dereferences it. A broken entry is
    // never taken as the header, so its fields cannot set the language.
    return !entry.context && entry.id.empty() && entry.translation && !entry.broken;
}

// The counts of msgfmt --statistics.
struct Statistics {
    // Counted before the text is checked, so a translation that is then refused is included. That
    // does no harm, as the statistics are printed only when there were no problems. Labels with an
    // empty source text enter none of the three counts.
    int translated = 0;
    int fuzzy = 0;
    int untranslated = 0;
};

// "N translated messages, M fuzzy translations, K untranslated messages.",
// in msgfmt's words: a count of 0 fuzzy or untranslated is left out.
std::string statistics_line(const Statistics& s)
{
    const auto counted = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    // The translated count is printed even when it is 0. Counts of 1, 0 and 3 give "1 translated
    // message, 3 untranslated messages."
    std::string line = counted(s.translated, "translated message", "translated messages");
    if (s.fuzzy != 0)
        line += ", " + counted(s.fuzzy, "fuzzy translation", "fuzzy translations");
    if (s.untranslated != 0)
        line += ", " + counted(s.untranslated, "untranslated message", "untranslated messages");
    return line + ".";
}

// The text of the label in the message source tnlang was built with.
std::optional<std::string_view> current_text(long label)
{
    const auto recorded = build_source_label(label);
    if (!recorded)
        return std::nullopt;
    return recorded->text;
}

// A label with nothing to translate: its text is empty in every language.
// The build's source says so; an entry's empty msgid only where the source
// does not give the label.
bool has_empty_source(long label, const PoEntry* entry)
{
    // The build's source wins over the entry: where it gives the label a text, an empty msgid does
    // not make the label empty.
    const auto current = current_text(label);
    if (current)
        return current->empty();
    return entry != nullptr && entry->id.empty();
}

bool starts_with_newline(std::string_view text) { return !text.empty() && text.front() == '\n'; }
bool ends_with_newline(std::string_view text) { return !text.empty() && text.back() == '\n'; }

// Where the text that the import writes for an entry comes from.
enum class TextFrom {
    none,        // the entry gives none: <missing>, or the label's empty text
    translation, // its msgstr
    source,      // its msgid, for --untranslated=source
};

// An entry as the import takes it.
struct Taken {
    const PoEntry* entry;
    std::optional<long> label; // as the entry names it; none for a fault
    TextFrom from;

    // The text held to the catalogue check; the marker, which fits every
    // label, where the entry gives none.
    std::string_view checked_text() const
    {
        switch (from) {
        case TextFrom::translation: return *entry->translation;
        case TextFrom::source: return entry->id;
        case TextFrom::none: break;
        }
        return missing_text;
    }
};

class Import {
public:
    Import(std::string path, const ImportOptions& options, std::ostream& errors)
        : path_(std::move(path)), options_(options), diagnostics_(errors)
    {
    }

    // The texts, or nothing after reporting each problem.
    std::optional<std::map<long, std::string>> run()
    {
        std::string bytes;
        try {
            bytes = tools::catalog::read_file(path_);
        } catch (const tools::catalog::FileError& e) {
            throw UsageError(e.what());
        }
        const PoFile file = read_po(bytes);
        if (file.not_utf8) {
            report_encoding(file);
        } else {
            take_all(file);
        }
        diagnostics_.finish();
        if (diagnostics_.count() != 0)
            return std::nullopt;
        return std::move(texts_);
    }

    int problems() const { return diagnostics_.count(); }
    // The gettext code of the texts' language: the header's, else the build's.
    const std::string& language() const { return language_code_; }
    const Statistics& statistics() const { return statistics_; }

private:
    // One line for the whole file, naming the entry that holds the bad byte.
    void report_encoding(const PoFile& file)
    {
        const PoProblem& problem = *file.not_utf8;
        const std::string what = problem.what + ": save it as UTF-8";
        const auto holder = std::find_if(file.entries.begin(), file.entries.end(), [&](const PoEntry& e) {
            return e.first_line <= problem.line && problem.line <= e.last_line;
        });
        const auto label = holder == file.entries.end() ? std::nullopt : label_named(holder->context);
        if (label && tools::catalog::is_catalog_label(*label))
            diagnostics_.error(path_, problem.line, *label, what);
        else
            diagnostics_.error(path_, problem.line, what);
    }

    // The file's texts are held to the catalogue check together, as every
    // tool holds a catalogue; then each entry is reported in file order,
    // the check's problems among its own.
    void take_all(const PoFile& file)
    {
        // The reader's problems among the entries' own, in the file's order.
        auto unreported = file.problems.begin();
        const auto report_before = [&](int line) {
            for (; unreported != file.problems.end() && unreported->line < line; ++unreported)
                diagnostics_.error(path_, unreported->line, unreported->what);
        };
        const auto header = std::find_if(file.entries.begin(), file.entries.end(), is_header);
        if (header != file.entries.end()) {
            report_before(header->first_line);
            check_header(*header);
        }
        for (auto entry = file.entries.begin(); entry != file.entries.end(); ++entry)
            if (entry != header)
                taken_.push_back(taken_of(*entry));
        std::vector<PlacedText> texts;
        for (std::size_t i = 0; i < taken_.size(); ++i)
            if (taken_[i].label)
                texts.push_back({*taken_[i].label, taken_[i].checked_text(), place_of(i)});
        std::vector<long> never_given;
        for (auto& problem : check_catalog(texts, compiled_contract(), Coverage::whole, language_)) {
            if (problem.kind == ProblemKind::never_given)
                never_given.push_back(problem.label);
            else
                checked_[problem.place].push_back(std::move(problem));
        }
        for (std::size_t i = 0; i < taken_.size(); ++i) {
            report_before(taken_[i].entry->first_line);
            report(taken_[i], checked_[place_of(i)]);
        }
        report_before(std::numeric_limits<int>::max());
        // A label the file has no entry for, as msgattrib --translated
        // leaves a file, is untranslated.
        take_never_given(never_given);
        warn_of_obsolete(file.obsolete);
    }

    // After a source update, msgmerge moves a translation whose text left
    // the template into an obsolete entry, and the label comes out
    // untranslated: named once for each label left so.
    void warn_of_obsolete(const std::vector<PoEntry>& obsolete)
    {
        std::set<long> named;
        for (const auto& entry : obsolete) {
            const auto label = label_number(entry);
            if (!label || !tools::catalog::is_catalog_label(*label) || !entry.translation ||
                entry.translation->empty() || translated_.count(*label) != 0 ||
                has_empty_source(*label, nullptr) || !named.insert(*label).second)
                continue;
            diagnostics_.warning(path_, entry.context_line, *label,
                                 "a translation stands only in this obsolete (#~) entry, which is "
                                 "not imported: if it still fits the label's current text, move it "
                                 "into the label's entry");
        }
    }

    // An entry's place in the check: its index in taken_, from 1.
    static int place_of(std::size_t index) { return static_cast<int>(index) + 1; }

    // What the import takes from an entry before anything is reported.
    Taken taken_of(const PoEntry& entry) const
    {
        Taken taken{&entry, std::nullopt, TextFrom::none};
        if (entry.broken) {
            // Reported already: only its label counts.
            taken.label = label_named(entry.context);
            return taken;
        }
        taken.label = label_number(entry);
        if (!taken.label || !tools::catalog::is_catalog_label(*taken.label) || entry.plural ||
            has_empty_source(*taken.label, &entry))
            return taken;
        const std::string& text = *entry.translation;
        if (!text.empty() && !entry.has_flag("fuzzy"))
            taken.from = TextFrom::translation;
        else if (options_.untranslated == Untranslated::source && !entry.id.empty())
            taken.from = TextFrom::source;
        return taken;
    }

    void take_never_given(const std::vector<long>& labels)
    {
        std::vector<std::pair<long, std::string>> sources;
        for (const long label : labels) {
            if (has_empty_source(label, nullptr)) {
                texts_.emplace(label, "");
                continue;
            }
            ++statistics_.untranslated;
            const auto current = current_text(label);
            if (options_.untranslated == Untranslated::source && current && !current->empty())
                sources.emplace_back(label, *current);
            else
                texts_.emplace(label, missing_text);
        }
        std::vector<PlacedText> texts;
        for (const auto& [label, text] : sources)
            texts.push_back({label, text, 0});
        std::map<long, std::vector<Problem>> by_label;
        for (auto& problem : check_catalog(texts, compiled_contract(), Coverage::excerpt, language_))
            by_label[problem.label].push_back(std::move(problem));
        for (const auto& [label, text] : sources)
            take_checked(label, text, 0, by_label[label]);
    }

    void check_header(const PoEntry& header)
    {
        const std::string& fields = *header.translation;
        if (const auto given = header_field(fields, "Language")) {
            if (const auto code = tools::catalog::normal_gettext_code(*given))
                language_code_ = *code;
            else
                diagnostics_.error(path_, header.translation_line,
                                   "the header's Language takes " +
                                       tools::catalog::gettext_code_wanted(*given));
        }
        language_ = tools::catalog::language_of_code(language_code_);
        const auto content_type = header_field(fields, "Content-Type");
        const std::size_t at = content_type ? content_type->find("charset=") : std::string::npos;
        if (at == std::string::npos)
            return;
        std::string charset = content_type->substr(at + 8);
        charset = charset.substr(0, charset.find_first_of(" ;"));
        for (char& c : charset)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (charset != "utf-8" && charset != "utf8")
            diagnostics_.error(path_, header.translation_line,
                               "the header gives the charset " + charset +
                                   ": tnlang reads UTF-8 PO files only");
    }

    // The value of a "Name: value" line of the header, if it has one.
    static std::optional<std::string> header_field(const std::string& fields, const std::string& name)
    {
        // The colon is part of the match, so "Language-Team:" is not taken for "Language". For
        // "Language: ko" the search starts at 9, just after the colon, and finds the value at 10.
        // The end is 11, so two characters are returned. The first line with the name decides.
        std::istringstream lines(fields);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(name + ":", 0) != 0)
                continue;
            const std::size_t start = line.find_first_not_of(' ', name.size() + 1);
            if (start == std::string::npos)
                return std::nullopt; // "Language: " says nothing
            const std::size_t end = line.find_last_not_of(' ');
            return line.substr(start, end - start + 1);
        }
        return std::nullopt;
    }

    // The label that an entry's msgctxt names as the export writes it, or
    // nothing.
    static std::optional<long> label_number(const PoEntry& entry)
    {
        const auto label = label_named(entry.context);
        if (!label || (entry.context->size() > 1 && entry.context->front() == '0'))
            return std::nullopt;
        return label;
    }

    // Why an entry has no label, when it has none.
    void report_no_label(const PoEntry& entry)
    {
        if (!entry.context) {
            diagnostics_.error(path_, entry.line,
                               "an entry without msgctxt: each entry names its label in msgctxt");
            return;
        }
        const auto label = label_named(entry.context);
        // The export writes a label as a plain number; "005" is no way to
        // write 5 that a tool would come to by itself.
        if (label)
            diagnostics_.error(path_, entry.context_line,
                               "msgctxt " + quoted(*entry.context) + " is label " +
                                   std::to_string(*label) + " written with leading zeros: write it as \"" +
                                   std::to_string(*label) + "\", as the export does");
        else
            diagnostics_.error(path_, entry.context_line,
                               "msgctxt " + quoted(*entry.context) + " is no label number");
    }

    // The label fault of an entry, if the check found one.
    bool report_label_fault(const PoEntry& entry, const std::vector<Problem>& problems)
    {
        for (const auto& problem : problems) {
            if (problem.kind == ProblemKind::outside_labels) {
                diagnostics_.error(path_, entry.context_line,
                                   "label " + *entry.context + ": unknown, " + problem.what);
                return true;
            }
            if (problem.kind == ProblemKind::given_twice) {
                diagnostics_.error(path_, entry.context_line, problem.label, problem.what);
                diagnostics_.note(path_, taken_[static_cast<std::size_t>(problem.first_place - 1)].entry->context_line,
                                  problem.label, "first given here");
                return true;
            }
        }
        return false;
    }

    void report(const Taken& taken, const std::vector<Problem>& problems)
    {
        const PoEntry& entry = *taken.entry;
        if (entry.broken)
            return;
        if (!taken.label) {
            report_no_label(entry);
            return;
        }
        const long label = *taken.label;
        if (report_label_fault(entry, problems))
            return;
        if (entry.plural) {
            diagnostics_.error(path_, entry.line, label,
                               "has plural forms, which the host's texts do not have");
            return;
        }
        if (has_empty_source(label, &entry)) {
            texts_.emplace(label, "");
            return;
        }
        const std::string& text = *entry.translation;
        if (!text.empty())
            translated_.insert(label);
        if (taken.from != TextFrom::translation) {
            ++(text.empty() ? statistics_.untranslated : statistics_.fuzzy);
            if (taken.from == TextFrom::source)
                take_checked(label, entry.id, entry.line, problems);
            else
                texts_.emplace(label, missing_text);
            return;
        }
        ++statistics_.translated;
        check_line_breaks(label, entry);
        const auto current = current_text(label);
        if (checks_source_ && current && *current != entry.id)
            diagnostics_.warning(path_, entry.line, label,
                                 "the msgid is not the label's current text: this translates an "
                                 "older text (msgmerge the file with a new template)");
        take_checked(label, text, entry.translation_line, problems);
    }

    // As msgfmt -c: a translation begins and ends with a line break where
    // its msgid does, or the host's layout breaks.
    void check_line_breaks(long label, const PoEntry& entry)
    {
        // Both ends are tested separately. With the msgid "\nSaved" and the msgstr "Saved\n", the
        // first test and the second each report an error.
        const std::string& text = *entry.translation;
        if (starts_with_newline(entry.id) != starts_with_newline(text))
            diagnostics_.error(path_, entry.translation_line, label,
                               std::string("the msgid ") + (starts_with_newline(entry.id) ? "begins" : "does not begin") +
                                   " with \\n but the msgstr " +
                                   (starts_with_newline(text) ? "does" : "does not"));
        if (ends_with_newline(entry.id) != ends_with_newline(text))
            diagnostics_.error(path_, entry.translation_line, label,
                               std::string("the msgid ") + (ends_with_newline(entry.id) ? "ends" : "does not end") +
                                   " with \\n but the msgstr " +
                                   (ends_with_newline(text) ? "does" : "does not"));
    }

    // A text as the check found it: its faults, else its warnings, at line.
    void take_checked(long label, const std::string& text, int line, const std::vector<Problem>& problems)
    {
        const bool sound = !tools::catalog::has_faults(problems);
        for (const auto& problem : problems)
            if (problem.kind == ProblemKind::text)
                diagnostics_.error(path_, line, label, problem.what);
            else if (sound && problem.kind == ProblemKind::warning)
                diagnostics_.warning(path_, line, label, problem.what);
        if (sound)
            texts_.emplace(label, text);
    }

    std::string path_;
    ImportOptions options_;
    tools::catalog::Diagnostics diagnostics_;
    std::vector<Taken> taken_;                    // the entries but the header, in file order
    std::map<int, std::vector<Problem>> checked_; // the check's problems by place
    std::map<long, std::string> texts_;
    std::set<long> translated_; // the labels whose entries hold a translation, fuzzy or not
    Statistics statistics_;
    std::string language_code_ = build_language();
    tools::catalog::Language language_ = tools::catalog::language_of_code(build_language());
    // The current texts are the build's source, which is the PO's msgid
    // only where the build is Japanese, the language every translation
    // starts from.
    bool checks_source_ = tools::catalog::language_of_code(build_language()) ==
                          tools::catalog::Language::japanese;
};

} // namespace

int run_import(const Invocation& invocation, std::ostream& out)
{
    ImportOptions options;
    // An absent option compares unequal to "source", so the default of ImportOptions stays.
    if (invocation.value("--untranslated") == "source")
        options.untranslated = Untranslated::source;
    options.output = invocation.value("-o");
    return import_po(invocation.operands.front(), out, std::cerr, options);
}

int import_po(const std::string& path, std::ostream& out, std::ostream& errors,
              const ImportOptions& options)
{
    Import import(path, options, errors);
    const auto texts = import.run();
    if (!texts) {
        errors << "tnlang: " << path << ": " << tools::catalog::counted(import.problems(), "problem")
               << ", nothing written\n";
        return exit_failure;
    }
    const std::map<long, std::string_view> views(texts->begin(), texts->end());
    const std::string_view made_by = "imported by tnlang from a PO file";
    if (options.output) {
        std::ostringstream source;
        tools::catalog::write_message_source(views, source, made_by, import.language());
        try {
            tools::catalog::replace_file(*options.output, source.str(), {path});
        } catch (const tools::catalog::FileError& e) {
            throw Failure(e.what());
        }
    } else {
        tools::catalog::write_message_source(views, out, made_by, import.language());
    }
    errors << statistics_line(import.statistics()) << '\n';
    return 0;
}

} // namespace tnlang::cli
