// What tnlang report shows, gathered before any of it is written: one row
// a label, and the counts of the page's header.
#ifndef TNLANG_CLI_REPORT_MODEL_HPP
#define TNLANG_CLI_REPORT_MODEL_HPP

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/formats/label_subjects.hpp"
#include "catalog/formats/po_reader.hpp"
#include "catalog/style/style_rules.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli::report {

// A row's state.  A PO file's entries are translated, fuzzy or
// untranslated, or the label has no entry; a message source's or the
// module's texts are present or <missing>.  A label whose text is empty in
// every language is empty in both.
enum class State { translated, fuzzy, untranslated, no_entry, present, missing, empty };

// As the page and its filter name it: "translated", "no-entry" ...
const char* state_name(State state);

// The head of a range's subject, to stand beside its bar and in its rows:
// up to its first colon, comma or bracket, and at most about 40 bytes.
std::string short_subject(const std::string& subject);

struct RowFinding {
    std::string rule;
    std::string advice; // what is wrong, and the preferred form
};

struct Row {
    long label = 0;
    std::size_t range = 0;               // its range among the report's subjects
    std::string japanese;                // the module's text of the label
    std::optional<std::string> text;     // the text under review, where there is one
    std::optional<std::string> previous; // a fuzzy entry's former source text ("#| msgid")
    State state = State::present;
    bool fixed = false;                 // the host relies on its exact text
    std::string arguments;              // the directives the host passes: "%s %d", "" for none
    std::optional<std::string> preview; // the reviewed text as the module's engine expands it
    bool directives_differ = false;     // and so not previewed
    std::size_t stored_bytes = 0;
    std::size_t delivered_units = 0;
    std::vector<RowFinding> findings;
    std::vector<std::string> refusals; // why import would refuse the text
};

// msgfmt --statistics' three counts of a PO file's entries.
struct Statistics {
    int translated = 0;
    int fuzzy = 0;
    int untranslated = 0;
};

enum class Source { module, message_source, po };

struct Report {
    Source source = Source::module;
    std::string module;                     // the module file, as named
    std::string file;                       // the reviewed file; empty for the module's own texts
    std::string language;                   // gettext's code of the reviewed texts
    std::string date;                       // "2027-01-05 06:00 UTC"
    std::string rules;                      // the style rules held to; empty for none
    Statistics statistics;                  // of a PO file
    std::vector<std::string> file_refusals; // a PO file's refusals that name no label
    int problems = 0;                       // import's count, of which it names the first
    std::vector<tools::catalog::LabelSubject> subjects;
    std::vector<Row> rows; // every label, in order

    int count(State state) const;
    int refused_rows() const;
    // The refusals in all: import's count where it gave one.
    int refusals() const;
    int fixed_rows() const;
    // Whether import (or the module's build) would refuse the texts.
    bool refused() const { return refusals() != 0; }
};

// The texts that the page reviews: a PO file's entries, or a message
// source's texts, by label; neither for the module's own.
struct Reviewed {
    Source source = Source::module;
    std::string file;
    std::string language;
    std::map<long, const tools::catalog::PoEntry*> entries; // a PO file's, by label
    Statistics statistics;
    std::map<long, std::string> texts;                 // a message source's
    std::map<long, std::vector<std::string>> refusals; // by label, in the checker's words
    std::vector<std::string> file_refusals;
    int problems = 0; // all that import found, of which it names the first
};

// The rows of every label: the module's texts and engine, the reviewed
// texts, each held to the contract and to rules.
Report build_report(const Module& module, const std::string& module_name, const Reviewed& reviewed,
                    const tools::catalog::StyleRules& rules);

} // namespace tnlang::cli::report

#endif
