/*
 * Checks labelled texts against the contract and turns what it finds into diagnostics.
 * placed_texts brings parsed messages into the form that check_catalog takes; the resulting list
 * goes to has_faults, which tells whether more than warnings were found, and to report_problems,
 * which passes it on. The labels seen are remembered for one check only, and the missing ones can
 * be named only after the last text.
 */
#include "catalog/check/catalog_check.hpp"

#include <algorithm>

#include "catalog/check/directive_rules.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/check/text_rules.hpp"

namespace tnlang::tools::catalog {

std::vector<Problem> check_catalog(const std::vector<PlacedText>& texts,
                                     const Contract& contract, Coverage wanted, Language language)
{
    std::vector<Problem> problems;
    LabelCoverage coverage;
    for (const auto& [label, text, place] : texts) {
        switch (coverage.add(label, place)) {
        case LabelCoverage::Use::outside:
            problems.push_back({label, place, 0, ProblemKind::outside_labels, outside_labels()});
            break;
        case LabelCoverage::Use::repeated:
            // A repeated label was added before, so there is a first place to read. The other
            // kinds leave this number 0.
            problems.push_back({label, place, *coverage.first_place(label), ProblemKind::given_twice,
                                "given twice"});
            break;
        case LabelCoverage::Use::first:
            break;
        }
        // Reached for outside and repeated labels too, so one run also shows the faults of their
        // texts.
        const Directives found = directives_of(text);
        for (auto& what : text_problems(label, text, found, contract, language))
            problems.push_back({label, place, 0, ProblemKind::text, std::move(what)});
        // The contract is asked only about labels of the catalog, and the placeholder for a
        // missing text gets no directive warnings.
        if (is_catalog_label(label) && text != missing_text)
            for (auto& what : directive_warnings(text, found, contract.of(label), language))
                problems.push_back({label, place, 0, ProblemKind::warning, std::move(what)});
    }
    // A partial catalog may leave labels out. These problems have place 0, as no line gave them.
    if (wanted == Coverage::whole)
        for (const long label : coverage.missing())
            problems.push_back({label, 0, 0, ProblemKind::never_given, "has no text"});
    return problems;
}

bool has_faults(const std::vector<Problem>& problems)
{
    // An empty list has no faults, and neither has one of warnings alone.
    return std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return p.kind != ProblemKind::warning; });
}

std::vector<PlacedText> placed_texts(const std::vector<Message>& messages)
{
    std::vector<PlacedText> texts;
    for (const auto& m : messages)
        texts.push_back({m.label, m.text, m.line});
    return texts;
}

void report_problems(const std::vector<Problem>& problems, const std::string& file,
                     Diagnostics& diagnostics)
{
    for (const auto& problem : problems) {
        if (problem.kind == ProblemKind::warning) {
            diagnostics.warning(file, problem.place, problem.label, problem.what);
            continue;
        }
        diagnostics.error(file, problem.place, problem.label, problem.what);
        // Both lines, as gencat names them.
        if (problem.kind == ProblemKind::given_twice)
            diagnostics.note(file, problem.first_place, problem.label, "first given here");
    }
}

} // namespace tnlang::tools::catalog
