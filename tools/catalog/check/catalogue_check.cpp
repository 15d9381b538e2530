#include "catalog/check/catalogue_check.hpp"

#include "catalog/check/labels.hpp"
#include "catalog/check/text_rules.hpp"

namespace tnlang::tools::catalog {

std::vector<Problem> check_catalogue(const std::vector<PlacedText>& texts,
                                     const Contract& contract, Coverage wanted)
{
    std::vector<Problem> problems;
    LabelCoverage coverage;
    for (const auto& [label, text, place] : texts) {
        switch (coverage.add(label, place)) {
        case LabelCoverage::Use::outside:
            problems.push_back({label, place, 0, outside_labels()});
            break;
        case LabelCoverage::Use::repeated:
            problems.push_back({label, place, *coverage.first_place(label), given_twice});
            break;
        case LabelCoverage::Use::first:
            break;
        }
        for (auto& what : text_problems(label, text, contract))
            problems.push_back({label, place, 0, std::move(what)});
    }
    if (wanted == Coverage::whole)
        for (const long label : coverage.missing())
            problems.push_back({label, 0, 0, has_no_text});
    return problems;
}

std::vector<PlacedText> placed_texts(const std::vector<Message>& messages)
{
    // PlacedText holds a string_view, so the messages must outlive the result.
    std::vector<PlacedText> texts;
    for (const auto& m : messages)
        texts.push_back({m.label, m.text, m.line});
    return texts;
}

void report_problems(const std::vector<Problem>& problems, const std::string& file,
                     Diagnostics& diagnostics)
{
    for (const auto& problem : problems) {
        diagnostics.error(file, problem.place, problem.label, problem.what);
        // Both lines, as gencat names them.
        if (problem.what == given_twice)
            diagnostics.note(file, problem.first_place, problem.label, "first given here");
    }
}

} // namespace tnlang::tools::catalog
