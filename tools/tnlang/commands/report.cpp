// tnlang report: one static page to review the module's texts, a message
// source or a PO file, with what only this project knows beside each text:
// the host's arguments, the text as the module's engine expands it, its
// length against the host's bounds.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>

#include "catalog/check/catalog_check.hpp"
#include "catalog/check/counted.hpp"
#include "catalog/check/diagnostics.hpp"
#include "catalog/check/language.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/embedded_style_rules.hpp"
#include "tnlang/commands/import.hpp"
#include "tnlang/commands/language.hpp"
#include "tnlang/commands/report_html.hpp"
#include "tnlang/commands/report_model.hpp"
#include "tnlang/commands/source_date.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

namespace {

namespace catalog = tools::catalog;
using report::Reviewed;
using report::Source;

// The sizes are compared first because the unsigned subtraction would wrap for a text shorter than
// end, and compare would then throw. Case counts: "a.PO" does not end with ".po".
bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// An unreadable input is turned into a UsageError, so that callers see it as bad input, just as
// they see a source that does not parse.
std::string read_input(const std::string& path)
{
    try {
        return catalog::read_file(path);
    } catch (const catalog::FileError& e) {
        throw UsageError(e.what());
    }
}

// The label a msgctxt names as the export writes it.
std::optional<long> label_of(const catalog::PoEntry& entry)
{
    const auto& context = entry.context;
    // At most four digits pass, so stol below can neither fail nor overflow. A leading zero is
    // refused except in "0" itself: "7" names label 7, "07" names none.
    if (!context || context->empty() || context->size() > 4 ||
        context->find_first_not_of("0123456789") != std::string::npos ||
        (context->size() > 1 && context->front() == '0'))
        return std::nullopt;
    const long label = std::stol(*context);
    return catalog::is_catalog_label(label) ? std::optional<long>(label) : std::nullopt;
}

// PO keeps its header fields in the msgstr of the entry with an empty msgid and no msgctxt. An
// empty msgid under a msgctxt is an ordinary entry.
bool is_header(const catalog::PoEntry& entry)
{
    return !entry.context && entry.id.empty() && entry.translation;
}

// The header's Language, as gettext writes it, if it names one.
std::optional<std::string> header_language(const catalog::PoFile& file)
{
    for (const auto& entry : file.entries) {
        if (!is_header(entry))
            continue;
        std::istringstream lines(*entry.translation);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("Language:", 0) == 0) {
                // "Language:" is 9 characters long, so the search for the value starts right
                // behind the colon: "Language: ja" gives start 10 and "ja". A line with nothing
                // but blanks there passes the empty text on. The first such line decides;
                // "Language-Team:" does not match, as the colon is part of the prefix.
                const std::size_t start = line.find_first_not_of(' ', 9);
                return catalog::normal_gettext_code(start == std::string::npos ? "" : line.substr(start));
            }
    }
    return std::nullopt;
}

// Import's refusals, each on its label's row, in import's own words; the
// rest for the page's header.
void take_import_refusals(const std::string& path, const std::string& said, Reviewed& reviewed)
{
    // Works on the text import_po writes to its error stream, so the parsing depends on that
    // format: a change to the wording of those lines must be matched here. For path a.po,
    // "a.po:12: label 7: what" loses "a.po:", then "12: ", and "what" ends up among the refusals
    // of label 7.
    std::istringstream lines(said);
    const std::string prefix = path + ":";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) != 0) {
            // Import names only its first problems, then how many it found.
            const std::string summary = "tnlang: " + prefix + " ";
            // atoi stops at the first character that is no digit, so the count must come directly
            // after the path for this to pick it up.
            if (line.rfind(summary, 0) == 0)
                reviewed.problems = std::atoi(line.c_str() + summary.size());
            continue; // "and N more", the statistics
        }
        std::string what = line.substr(prefix.size());
        what = what.substr(what.find(": ") == std::string::npos ? 0 : what.find(": ") + 2);
        if (what.rfind("label ", 0) == 0) {
            const std::size_t colon = what.find(": ");
            const std::string number = what.substr(6, colon - 6);
            if (colon != std::string::npos && !number.empty() &&
                number.find_first_not_of("0123456789") == std::string::npos && number.size() <= 4) {
                const std::string rest = what.substr(colon + 2);
                // Warnings and notes do not make import refuse the file, so they must not count as
                // refusals on the page.
                if (rest.rfind("warning: ", 0) == 0 || rest.rfind("note: ", 0) == 0)
                    continue;
                const long label = std::stol(number);
                if (catalog::is_catalog_label(label)) {
                    reviewed.refusals[label].push_back(rest);
                    continue;
                }
            }
        }
        // Reached by lines without a usable label, including a number outside the catalogue. The
        // text kept here still starts with the PO line number, because no row of the page would
        // show where it belongs.
        if (what.rfind("warning: ", 0) != 0 && what.rfind("note: ", 0) != 0)
            reviewed.file_refusals.push_back(line.substr(prefix.size()));
    }
}

// A PO file's entries, or nothing after import has refused a file it cannot
// read as PO, in its own words.
std::optional<Reviewed> reviewed_po(const std::string& path, const catalog::PoFile& file,
                                    const std::optional<std::string>& language)
{
    Reviewed reviewed;
    reviewed.source = Source::po;
    reviewed.file = path;
    // Such a file gets no page. Import runs here just to print its complaints on stderr, and the
    // empty result tells run_report to stop with exit_failure.
    if (file.not_utf8 || !file.problems.empty()) {
        std::ostringstream discarded;
        import_po(path, discarded, std::cerr);
        return std::nullopt;
    }
    reviewed.language = language.value_or(header_language(file).value_or(build_language()));
    // The order of the tests matters: an entry that is both fuzzy and empty counts as
    // untranslated, and so does one with a plural. Entries whose msgctxt is no label are counted
    // too, though they get no row.
    for (const auto& entry : file.entries) {
        if (is_header(entry) && !entry.broken)
            continue;
        // As msgfmt --statistics counts them.
        if (!entry.translation || entry.translation->empty() || entry.plural)
            ++reviewed.statistics.untranslated;
        else if (entry.has_flag("fuzzy"))
            ++reviewed.statistics.fuzzy;
        else
            ++reviewed.statistics.translated;
        // The address of the entry is stored, not a copy, so file must outlive the returned
        // Reviewed and its entries must not be moved or changed meanwhile.
        if (const auto label = label_of(entry))
            reviewed.entries.emplace(*label, &entry);
    }
    // This second run of import is wanted for its messages alone; the message source it may
    // produce goes into a stream that is dropped.
    std::ostringstream discarded;
    std::ostringstream said;
    import_po(path, discarded, said);
    take_import_refusals(path, said.str(), reviewed);
    return reviewed;
}

Reviewed reviewed_source(const std::string& path, const std::string& bytes,
                         const std::optional<std::string>& language, const std::string& module_path)
{
    Reviewed reviewed;
    reviewed.source = Source::message_source;
    reviewed.file = path;
    catalog::Diagnostics diagnostics;
    const auto messages = catalog::parse_message_source(bytes, path, diagnostics);
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        throw UsageError(path + " cannot be read as a message source");
    }
    // The language has to be settled before check_catalog runs, since it selects the rules the
    // texts are held to. --language wins over the source's own line, which wins over the module's
    // file name and then the build. A declared code that normal_gettext_code does not accept is
    // passed over.
    if (language)
        reviewed.language = *language;
    else if (const auto declared = catalog::declared_language(bytes);
             declared && catalog::normal_gettext_code(declared->code))
        reviewed.language = *catalog::normal_gettext_code(declared->code);
    else
        reviewed.language = language_of_module_or_build(module_path);
    for (const auto& message : messages)
        reviewed.texts.emplace(message.label, message.text);
    // Coverage is excerpt because the source may hold just some of the labels. Problems go to
    // their label's row, or to the file's list when the label lies outside the catalogue.
    for (const auto& problem :
         catalog::check_catalog(catalog::placed_texts(messages), compiled_contract(),
                                  catalog::Coverage::excerpt, catalog::language_of_code(reviewed.language)))
        if (problem.kind != catalog::ProblemKind::warning) {
            if (catalog::is_catalog_label(problem.label))
                reviewed.refusals[problem.label].push_back(problem.what);
            else
                reviewed.file_refusals.push_back(catalog::about_label(problem.label, problem.what));
        }
    return reviewed;
}

// The style rules of the texts' language: those compiled in for the
// build's language, none for another.
catalog::StyleRules rules_for(const std::string& language)
{
    // The languages are compared, not the code strings, so two codes that map to one language
    // share the rules. An empty rule set means no style findings are asked for.
    if (catalog::language_of_code(language) != catalog::language_of_code(build_language()))
        return {};
    return catalog::parse_style_rules(style_rules_text, style_rules_name);
}

} // namespace

int run_report(const Invocation& invocation, std::ostream& out)
{
    const std::optional<std::string> language = invocation.value("--language");
    const std::string module_path = module_path_of(invocation);
    Reviewed reviewed;
    std::optional<catalog::PoFile> po; // the entries the reviewed rows point into
    if (invocation.operands.empty()) {
        reviewed.language = language.value_or(language_of_module_or_build(module_path));
    } else {
        const std::string& path = invocation.operands.front();
        const std::string bytes = read_input(path);
        if (ends_with(path, ".po")) {
            // po belongs to the whole function, not this branch, because build_report below still
            // follows the pointers that reviewed_po stores. Moving taken into reviewed leaves them
            // valid, as the entries themselves stay in po.
            po = catalog::read_po(bytes);
            auto taken = reviewed_po(path, *po, language);
            if (!taken)
                return exit_failure;
            reviewed = std::move(*taken);
        } else {
            reviewed = reviewed_source(path, bytes, language, module_path);
        }
    }
    const Module module = open_module(invocation);
    // The module by its file name: the page goes to others, not the folder.
    const std::string module_name = module_path.substr(module_path.rfind('/') + 1);
    report::Report report = report::build_report(module, module_name, reviewed, rules_for(reviewed.language));
    const std::tm utc = source_date();
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", &utc);
    report.date = date;
    // The page is complete in memory before a byte is written, so an error while building it
    // leaves no partial output.
    const std::string html = report::page(report);
    if (const auto output = invocation.value("-o")) {
        try {
            catalog::replace_file(*output, html, {module_path, reviewed.file});
        } catch (const catalog::FileError& e) {
            throw Failure(e.what());
        }
    } else {
        out << html;
    }
    // Refusals do not hold back the page, which is already written here. The exit status lets a
    // script notice them, and the message goes to stderr so that it cannot mix with HTML sent to
    // out.
    if (report.refused()) {
        std::cerr << "tnlang: " << (reviewed.file.empty() ? module_path : reviewed.file) << ": "
                  << catalog::counted(report.refusals(), "problem")
                  << " that import or the module's build would refuse, shown on the page\n";
        return exit_failure;
    }
    return 0;
}

} // namespace tnlang::cli
