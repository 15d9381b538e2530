// tnlang import FILE.po: a translation tool's PO file back into a gencat
// message source that the module's build accepts.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "catalog/check/diagnostics.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/check/text_rules.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/import.hpp"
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

class Import {
public:
    Import(std::string path, std::ostream& errors) : path_(std::move(path)), diagnostics_(errors) {}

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
        bool header_seen = false;
        for (const auto& entry : file.entries) {
            if (is_header(entry) && !header_seen) {
                header_seen = true;
                check_header(entry);
                continue;
            }
            take(entry);
        }
        for (const long label : coverage_.missing())
            diagnostics_.error(path_, 0, label, "has no entry");
    }

    void check_header(const PoEntry& header)
    {
        const std::string& fields = *header.translation;
        const std::size_t at = fields.find("charset=");
        if (at == std::string::npos)
            return;
        const std::size_t start = at + 8;
        std::string charset = fields.substr(start, fields.find_first_of(" ;\n", start) - start);
        for (char& c : charset)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (charset != "utf-8" && charset != "utf8")
            diagnostics_.error(path_, header.translation_line,
                               "the header gives the charset " + charset +
                                   ": tnlang reads UTF-8 PO files only");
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
        const std::string& text = *entry.translation;
        // Untranslated: the module's marker, but an empty text stays empty.
        if (entry.has_flag("fuzzy") || (text.empty() && !entry.id.empty())) {
            texts_.emplace(*label, missing_text);
            return;
        }
        const auto problems = tools::catalog::text_problems(*label, text, compiled_contract());
        for (const auto& what : problems)
            diagnostics_.error(path_, entry.translation_line, *label, what);
        if (problems.empty())
            texts_.emplace(*label, text);
    }

    std::string path_;
    tools::catalog::Diagnostics diagnostics_;
    LabelCoverage coverage_;
    std::map<long, std::string> texts_;
};

} // namespace

void validate_import(const Invocation& invocation)
{
    if (invocation.operands.size() != 1)
        throw UsageError("import takes one PO file");
}

int run_import(const Invocation& invocation, std::ostream& out)
{
    return import_po(invocation.operands.front(), out, std::cerr);
}

int import_po(const std::string& path, std::ostream& out, std::ostream& errors)
{
    Import import(path, errors);
    const auto texts = import.run();
    if (!texts) {
        errors << "tnlang: " << path << ": " << import.problems()
               << (import.problems() == 1 ? " problem" : " problems") << ", nothing written\n";
        return exit_failure;
    }
    const std::map<long, std::string_view> views(texts->begin(), texts->end());
    tools::catalog::write_message_source(views, out);
    return 0;
}

} // namespace tnlang::cli
