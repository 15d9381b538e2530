// tnlang import FILE.po: a translation tool's PO file back into a gencat
// message source that the module's build accepts.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

#include "catalog/check/diagnostics.hpp"
#include "catalog/check/directive_rules.hpp"
#include "catalog/check/labels.hpp"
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

using tools::catalog::LabelCoverage;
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
    return !entry.context && entry.id.empty() && entry.translation && !entry.broken;
}

// The counts of msgfmt --statistics.
struct Statistics {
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
    const auto current = current_text(label);
    if (current)
        return current->empty();
    return entry != nullptr && entry->id.empty();
}

bool starts_with_newline(std::string_view text) { return !text.empty() && text.front() == '\n'; }
bool ends_with_newline(std::string_view text) { return !text.empty() && text.back() == '\n'; }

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
            for (const auto& problem : file.problems)
                diagnostics_.error(path_, problem.line, problem.what);
            take_all(file);
        }
        diagnostics_.finish();
        if (diagnostics_.count() != 0)
            return std::nullopt;
        return std::move(texts_);
    }

    int problems() const { return diagnostics_.count(); }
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
        if (label && tools::catalog::is_catalogue_label(*label))
            diagnostics_.error(path_, problem.line, *label, what);
        else
            diagnostics_.error(path_, problem.line, what);
    }

    void take_all(const PoFile& file)
    {
        const auto header = std::find_if(file.entries.begin(), file.entries.end(), is_header);
        if (header != file.entries.end())
            check_header(*header);
        for (auto entry = file.entries.begin(); entry != file.entries.end(); ++entry)
            if (entry != header)
                take(*entry);
        // A label the file has no entry for, as msgattrib --translated
        // leaves a file, is untranslated.
        for (const long label : coverage_.missing()) {
            if (has_empty_source(label, nullptr)) {
                texts_.emplace(label, "");
                continue;
            }
            ++statistics_.untranslated;
            const auto current = current_text(label);
            take_untranslated(label, current ? std::string(*current) : std::string(), 0);
        }
    }

    void check_header(const PoEntry& header)
    {
        const std::string& fields = *header.translation;
        language_ = tools::catalog::language_of_code(header_field(fields, "Language").value_or(build_language()));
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

    // The label of an entry, or nothing after reporting why it has none.
    std::optional<long> label_of(const PoEntry& entry)
    {
        if (!entry.context) {
            diagnostics_.error(path_, entry.line,
                               "an entry without msgctxt: each entry names its label in msgctxt");
            return std::nullopt;
        }
        const auto label = label_named(entry.context);
        // The export writes a label as a plain number; "005" is no way to
        // write 5 that a tool would come to by itself.
        if (label && entry.context->size() > 1 && entry.context->front() == '0') {
            diagnostics_.error(path_, entry.context_line,
                               "msgctxt " + quoted(*entry.context) + " is label " +
                                   std::to_string(*label) + " written with leading zeros: write it as \"" +
                                   std::to_string(*label) + "\", as the export does");
            return std::nullopt;
        }
        if (!label) {
            diagnostics_.error(path_, entry.context_line,
                               "msgctxt " + quoted(*entry.context) + " is no label number");
            return std::nullopt;
        }
        switch (coverage_.add(*label, entry.context_line)) {
        case LabelCoverage::Use::outside:
            diagnostics_.error(path_, entry.context_line,
                               "label " + *entry.context + ": unknown, " +
                                   tools::catalog::outside_labels());
            return std::nullopt;
        case LabelCoverage::Use::repeated:
            diagnostics_.error(path_, entry.context_line, *label, "given twice");
            diagnostics_.note(path_, *coverage_.first_place(*label), *label, "first given here");
            return std::nullopt;
        case LabelCoverage::Use::first:
            break;
        }
        return label;
    }

    void take(const PoEntry& entry)
    {
        // A broken entry is reported already: only its label counts.
        if (entry.broken) {
            if (const auto named = label_named(entry.context))
                coverage_.add(*named, entry.context_line);
            return;
        }
        const auto label = label_of(entry);
        if (!label)
            return;
        if (entry.plural) {
            diagnostics_.error(path_, entry.line, *label,
                               "has plural forms, which the host's texts do not have");
            return;
        }
        if (has_empty_source(*label, &entry)) {
            texts_.emplace(*label, "");
            return;
        }
        const std::string& text = *entry.translation;
        if (entry.has_flag("fuzzy") && !text.empty()) {
            ++statistics_.fuzzy;
            take_untranslated(*label, entry.id, entry.line);
            return;
        }
        if (text.empty()) {
            ++statistics_.untranslated;
            take_untranslated(*label, entry.id, entry.line);
            return;
        }
        ++statistics_.translated;
        check_line_breaks(*label, entry);
        const auto current = current_text(*label);
        if (checks_source_ && current && *current != entry.id)
            diagnostics_.warning(path_, entry.line, *label,
                                 "the msgid is not the label's current text: this translates an "
                                 "older text (msgmerge the file with a new template)");
        take_text(*label, text, entry.translation_line);
    }

    // As msgfmt -c: a translation begins and ends with a line break where
    // its msgid does, or the host's layout breaks.
    void check_line_breaks(long label, const PoEntry& entry)
    {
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

    void take_untranslated(long label, const std::string& source, int line)
    {
        if (options_.untranslated == Untranslated::source && !source.empty())
            take_text(label, source, line);
        else
            texts_.emplace(label, missing_text);
    }

    void take_text(long label, const std::string& text, int line)
    {
        const auto problems = tools::catalog::text_problems(label, text, compiled_contract(), language_);
        for (const auto& what : problems)
            diagnostics_.error(path_, line, label, what);
        if (!problems.empty())
            return;
        for (const auto& what :
             tools::catalog::directive_warnings(text, compiled_contract().of(label), language_))
            diagnostics_.warning(path_, line, label, what);
        texts_.emplace(label, text);
    }

    std::string path_;
    ImportOptions options_;
    tools::catalog::Diagnostics diagnostics_;
    LabelCoverage coverage_;
    std::map<long, std::string> texts_;
    Statistics statistics_;
    tools::catalog::Language language_ = tools::catalog::language_of_code(build_language());
    // The current texts are the build's source, which is the PO's msgid
    // only where the build is Japanese, the language every translation
    // starts from.
    bool checks_source_ = tools::catalog::language_of_code(build_language()) ==
                          tools::catalog::Language::japanese;
};

} // namespace

void validate_import(const Invocation& invocation)
{
    if (invocation.operands.empty())
        throw UsageError("import takes one PO file");
    if (invocation.operands.size() > 1)
        throw UsageError("import takes one PO file, not also " + quoted(invocation.operands[1]) +
                         " (the message source goes to standard output, or to -o FILE)");
    const auto untranslated = invocation.value("--untranslated");
    if (untranslated && *untranslated != "missing" && *untranslated != "source")
        throw UsageError("--untranslated takes missing or source, not " + quoted(*untranslated));
}

int run_import(const Invocation& invocation, std::ostream& out)
{
    ImportOptions options;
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
        errors << "tnlang: " << path << ": " << import.problems()
               << (import.problems() == 1 ? " problem" : " problems") << ", nothing written\n";
        return exit_failure;
    }
    const std::map<long, std::string_view> views(texts->begin(), texts->end());
    if (options.output) {
        std::ostringstream source;
        tools::catalog::write_message_source(views, source);
        try {
            tools::catalog::replace_file(*options.output, source.str(), {path});
        } catch (const tools::catalog::FileError& e) {
            throw Failure(e.what());
        }
    } else {
        tools::catalog::write_message_source(views, out);
    }
    errors << statistics_line(import.statistics()) << '\n';
    return 0;
}

} // namespace tnlang::cli
