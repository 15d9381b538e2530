/*
 * Gathers what the report shows into a Report, with one Row for each label of the catalog.
 * build_report() joins the module's own text, the reviewed text, the contract of arguments and the
 * import refusals label by label, sets the state, and then measures and previews the text. Style
 * findings are added after the loop, once the texts have been collected, and find their row by its
 * label. The counting methods work from the finished rows, so they mean something only after that.
 */
#include "tnlang/commands/report_model.hpp"

#include <algorithm>
#include <cwchar>

#include "catalog/check/directive_rules.hpp"
#include "catalog/check/directives.hpp"
#include "catalog/check/language.hpp"
#include "catalog/check/text_rules.hpp"
#include "catalog/formats/fixed_texts.hpp"
#include "catalog/io/utf8.hpp"
#include "catalog/style/style_check.hpp"
#include "message/delivery.hpp"
#include "tnlang/commands/arguments.hpp"
#include "tnlang/commands/embedded_fixed_texts.hpp"
#include "tnlang/commands/embedded_subjects.hpp"
#include "tnlang/commands/expand.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/module/compiled_contract.hpp"

namespace tnlang::cli::report {

namespace {

namespace catalog = tools::catalog;

// One sample argument a type, so that a preview shows where each goes.
std::string sample_of(format::Conversion conversion)
{
    switch (conversion) {
    case format::Conversion::wide_string:
    case format::Conversion::narrow_string: return "ABC";
    case format::Conversion::wide_char:
    case format::Conversion::narrow_char: return "A";
    default: return "42";
    }
}

// text expanded by the module's _tswprintf with sample arguments, or
// nothing where it takes more arguments than tnlang passes.
std::optional<std::string> expanded(const Module& module, long label, const std::string& text)
{
    // Gives nothing if the text is not UTF-8, takes too many arguments, or makes the engine return
    // a negative length; the caller then shows no preview.
    const auto wide = catalog::wide_from_utf8(text);
    if (!wide)
        return std::nullopt;
    const auto slots = argument_slots(text);
    if (slots.size() > max_arguments)
        return std::nullopt;
    // One sample a slot, in the order of the slots: a string slot gets "ABC", a number slot "42".
    std::vector<std::string> typed;
    for (const auto& slot : slots)
        typed.push_back(sample_of(slot.conversion));
    const Arguments arguments(label, slots, typed);
    constexpr unsigned int room = 4096;
    std::wstring out(room, L'\0');
    const int length = expand(module.tswprintf(), out.data(), room, wide->c_str(), arguments.values());
    if (length < 0)
        return std::nullopt;
    // The buffer is filled to its full room, so the result is cut to the length returned and the
    // filler stays out.
    return catalog::utf8_from_wide(out.data(), static_cast<std::size_t>(length));
}

// The state of a label a PO file has an entry for, as msgfmt counts it.
State po_state(const catalog::PoEntry& entry)
{
    // Tested before the flag, so a fuzzy entry with an empty translation counts as untranslated.
    // It also means that fuzzy and translated promise a translation that is present and not empty,
    // which build_report() relies on when it dereferences it.
    if (!entry.translation || entry.translation->empty() || entry.plural)
        return State::untranslated;
    return entry.has_flag("fuzzy") ? State::fuzzy : State::translated;
}

} // namespace

const char* state_name(State state)
{
    // These words are also the rows' CSS classes and the values the filter compares, so a change
    // here has to be made in the style sheet too.
    switch (state) {
    case State::translated: return "translated";
    case State::fuzzy: return "fuzzy";
    case State::untranslated: return "untranslated";
    case State::no_entry: return "no-entry";
    case State::present: return "present";
    case State::missing: return "missing";
    case State::empty: return "empty";
    }
    return "";
}

std::string short_subject(const std::string& subject)
{
    // With no such mark find_first_of gives npos and the whole subject is kept. "Menus (main
    // window)" becomes "Menus " and then, without its trailing space, "Menus".
    std::string head = subject.substr(0, subject.find_first_of(":,("));
    while (!head.empty() && head.back() == ' ')
        head.pop_back();
    if (head.size() > 40) {
        // Cuts at the last space at or before byte 40, so that a word is not broken: with spaces
        // at 33 and 41 the head keeps 33 bytes. The ellipsis comes on top of that length.
        std::size_t cut = head.rfind(' ', 40);
        head = head.substr(0, cut == std::string::npos ? 40 : cut) + "…";
    }
    return head;
}

int Report::count(State state) const
{
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [state](const Row& r) { return r.state == state; }));
}

int Report::refused_rows() const
{
    // Counts rows, not refusals: a label refused for three reasons adds 1.
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const Row& r) { return !r.refusals.empty(); }));
}

int Report::refusals() const
{
    // Import names just the first of its problems, so the rows may hold fewer than it counted: 12
    // problems with 5 refused rows and 1 file refusal give max(12, 6) = 12. Where no count was
    // given, problems is 0 and the named ones decide.
    return std::max(problems, refused_rows() + static_cast<int>(file_refusals.size()));
}

int Report::fixed_rows() const
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.fixed; }));
}

// Reviewed holds pointers to the PO entries, which must stay alive during the call; the rows copy
// what they need. The date is not set here and stays empty until the caller fills it in.
Report build_report(const Module& module, const std::string& module_name, const Reviewed& reviewed,
                    const catalog::StyleRules& rules)
{
    Report report;
    report.source = reviewed.source;
    report.module = module_name;
    report.file = reviewed.file;
    report.language = reviewed.language;
    report.rules = rules.empty() ? "" : rules.name;
    report.statistics = reviewed.statistics;
    report.file_refusals = reviewed.file_refusals;
    report.problems = reviewed.problems;
    report.subjects = catalog::parse_label_subjects(label_subjects_text);
    // The labels whose exact text the host relies on (a template it fills,
    // a settings name, a button word): a reviewer leaves these as they stand.
    const auto fixed = catalog::parse_fixed_texts(fixed_texts_text);
    const catalog::Language language = catalog::language_of_code(reviewed.language);
    const Catalog catalog = read_catalog(module);

    std::vector<catalog::Entry> linted;
    // Each turn adds exactly one row, in label order, so the row of a label is at label -
    // first_label. The findings below depend on that, so no label may be skipped.
    for (long label = first_label; label <= last_label; ++label) {
        Row row;
        row.label = label;
        const auto& subject = catalog::subject_of(report.subjects, label);
        // The index is the distance of subject from the start of the vector. This needs
        // subject_of() to return a reference into report.subjects, and the vector to stay
        // unchanged.
        row.range = static_cast<std::size_t>(&subject - report.subjects.data());
        row.japanese = std::string(catalog.text_of(label).value_or(""));
        row.fixed = catalog::is_fixed(fixed, label);
        const catalog::LabelContract& contract = compiled_contract().of(label);
        row.arguments = contract.directives.empty() ? "" : catalog::describe(contract.directives);

        switch (reviewed.source) {
        case Source::module: row.text = row.japanese; break;
        case Source::message_source:
            if (const auto found = reviewed.texts.find(label); found != reviewed.texts.end())
                row.text = found->second;
            break;
        case Source::po:
            if (const auto found = reviewed.entries.find(label); found != reviewed.entries.end()) {
                const catalog::PoEntry& entry = *found->second;
                row.state = po_state(entry);
                // An untranslated entry leaves row.text unset, so its row has no sizes, preview or
                // findings.
                if (row.state != State::untranslated)
                    row.text = *entry.translation;
                if (row.state == State::fuzzy && entry.previous_id)
                    row.previous = *entry.previous_id;
            } else {
                row.state = State::no_entry;
            }
            break;
        }
        // For these sources a label without a text and one holding the placeholder are both
        // missing. The test for empty comes afterwards because it overrides the state set here or
        // by the PO case.
        if (reviewed.source != Source::po)
            row.state = !row.text || *row.text == catalog::missing_text ? State::missing : State::present;
        // Nothing to translate: empty in every language.
        if (row.japanese.empty() && (!row.text || row.text->empty()))
            row.state = State::empty;
        if (const auto found = reviewed.refusals.find(label); found != reviewed.refusals.end())
            row.refusals = found->second;

        // The placeholder is no real text: it is not measured, previewed or linted, and its sizes
        // stay 0.
        if (row.text && *row.text != catalog::missing_text) {
            const std::string& text = *row.text;
            row.stored_bytes = text.size();
            // Units are counted for valid UTF-8 alone; otherwise they stay 0, while stored_bytes
            // still tells the length.
            if (catalog::first_invalid_utf8(text) == std::string::npos)
                row.delivered_units = message::delivery_of(text).units;
            const auto problem = catalog::directive_problem(catalog::directives_of(text), contract, language);
            row.directives_differ = problem.has_value();
            // expanded() hands the text over as a C string, which would end at a NUL inside it and
            // give a shortened preview.
            if (!row.directives_differ && text.find('\0') == std::string::npos)
                row.preview = expanded(module, label, text);
            linted.push_back({label, 0, text});
        }
        report.rows.push_back(std::move(row));
    }
    // A finding for first_label goes to rows[0]. The check of the label keeps a finding outside
    // the catalog from indexing past the rows.
    for (const auto& finding : catalog::lint(linted, rules))
        if (catalog::is_catalog_label(finding.label))
            report.rows[static_cast<std::size_t>(finding.label - first_label)].findings.push_back(
                {finding.rule, finding.what});
    return report;
}

} // namespace tnlang::cli::report
