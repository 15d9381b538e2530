// tnlang check: the module's catalogue against the host's argument contract.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog/check/catalog_check.hpp"
#include "catalog/formats/escape.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/check/text_rules.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/language.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/module/module_loader.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "tnlang/errors.hpp"

namespace tnlang::cli {

namespace {

// Problems in label order; those of the catalogue as a whole come first.
class Problems {
public:
    // Keeps the label beside the message because print sorts by it; the message is printed exactly
    // as given.
    void add(long label, std::string what) { found_.emplace_back(label, std::move(what)); }
    // For messages that do not name their label yet; a message already put through about_label
    // goes to add, or it would name the label twice.
    void add_for(long label, const std::string& what)
    {
        add(label, tools::catalog::about_label(label, what));
    }
    bool empty() const { return found_.empty(); }
    void print(std::ostream& out)
    {
        // Must be a stable sort: problems of one label keep the order in which they were added,
        // which check_records chooses on purpose.
        std::stable_sort(found_.begin(), found_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& problem : found_)
            out << problem.second << '\n';
        out << found_.size() << (found_.size() == 1 ? " problem\n" : " problems\n");
    }

private:
    std::vector<std::pair<long, std::string>> found_;
};

constexpr long whole_catalog = first_label - 1; // sorts before every label

// Makes two separate comparisons. With 1515 labels, 1514 reported and 1514 records give only the
// first problem, 1515 reported and 1516 records only the second.
void check_size(const Catalog& catalog, Problems& problems)
{
    if (catalog.reported_count != label_count)
        problems.add(whole_catalog, "msg_get_number_of_messages gives " +
                                          std::to_string(catalog.reported_count) + ", not " +
                                          std::to_string(label_count));
    // The record count is compared only when there is one. A negative reported count is left to
    // the first test, since the cast to size_t would turn it into a huge number.
    if (catalog.symbol_records && catalog.reported_count >= 0 &&
        *catalog.symbol_records != static_cast<std::size_t>(catalog.reported_count))
        problems.add(whole_catalog, "TarnText holds " + std::to_string(*catalog.symbol_records) +
                                          " records, but msg_get_number_of_messages gives " +
                                          std::to_string(catalog.reported_count));
}

// The catalogue check over the records in array order; a record's index is
// its place.  A text is held to the contract only where the module would
// deliver it: the first record of a label inside the label space.
void check_records(const Catalog& catalog, tools::catalog::Language language,
                   Problems& problems, std::vector<std::string>& warnings)
{
    // A null text goes to the checker as an empty one. The place given is the index in records,
    // which is how a problem is traced back to its record below.
    std::vector<tools::catalog::PlacedText> texts;
    for (std::size_t index = 0; index < catalog.records.size(); ++index) {
        const MessageRecord_t& record = catalog.records[index];
        texts.push_back({record.label, record.text != nullptr ? record.text : "",
                         static_cast<int>(index)});
    }
    // The label faults first, by record, each record's null text beside its
    // label fault; then the labels never given; then the texts.
    std::multimap<int, std::pair<long, std::string>> by_record;
    // The null texts are entered first, so that a label fault found later can be put in front of
    // the one for the same record.
    for (std::size_t index = 0; index < catalog.records.size(); ++index)
        if (catalog.records[index].text == nullptr)
            by_record.emplace(static_cast<int>(index),
                              std::pair{catalog.records[index].label, "the text is a null pointer"});
    // Held back so that they are added after the faults in by_record, whatever order the checker
    // reports them in.
    std::vector<tools::catalog::Problem> never_given, of_texts;
    // Indexes of the records whose label is outside the label space or was given before; their
    // text problems are dropped at the end.
    std::set<int> undelivered;
    for (auto& problem : tools::catalog::check_catalog(texts, compiled_contract(),
                                                         tools::catalog::Coverage::whole, language)) {
        const long label = problem.label;
        switch (problem.kind) {
        // Warnings stay out of problems, so they alone do not change the exit status.
        case tools::catalog::ProblemKind::warning:
            warnings.push_back(tools::catalog::about_label(label, "warning: " + problem.what));
            break;
        case tools::catalog::ProblemKind::outside_labels:
            undelivered.insert(problem.place);
            // The hint is the first entry of this record, so the new one lands before it, ahead of
            // the record's null text. The key whole_catalog sorts it with the problems of the
            // catalogue as a whole, while the message still names the stray label.
            by_record.emplace_hint(by_record.lower_bound(problem.place), problem.place,
                                   std::pair{whole_catalog, tools::catalog::about_label(label, problem.what)});
            break;
        case tools::catalog::ProblemKind::given_twice:
            // Only the later record is marked. If records 7 and 12 give the same label, the
            // message ends in "(TarnText records 7 and 12)", and 12 is undelivered while the text
            // of 7 is still checked.
            undelivered.insert(problem.place);
            by_record.emplace_hint(
                by_record.lower_bound(problem.place), problem.place,
                std::pair{label, tools::catalog::about_label(
                                     label, problem.what + std::string(" (TarnText records ") +
                                                std::to_string(problem.first_place) + " and " +
                                                std::to_string(problem.place) + ")")});
            break;
        case tools::catalog::ProblemKind::never_given:
            never_given.push_back(std::move(problem));
            break;
        // Cannot be filtered yet: the fault that marks this record as undelivered may still be to
        // come.
        case tools::catalog::ProblemKind::text:
            of_texts.push_back(std::move(problem));
            break;
        }
    }
    for (const auto& [index, problem] : by_record)
        problems.add(problem.first, problem.second);
    for (const auto& problem : never_given)
        problems.add_for(problem.label, problem.what);
    // A null text was checked as an empty one, so what the checker says of it is dropped in favour
    // of the null pointer problem already added.
    for (const auto& problem : of_texts)
        if (catalog.records[static_cast<std::size_t>(problem.place)].text != nullptr &&
            undelivered.count(problem.place) == 0)
            problems.add_for(problem.label, problem.what);
}

// "; 72 texts are <missing>": how much of the catalogue the module delivers
// as its marker of an untranslated text.  The texts empty in every
// language are no translation to make, and count as neither.
std::string missing_count(const Catalog& catalog)
{
    // The text has to equal the marker as a whole; one that merely contains it is not counted.
    const auto missing = std::count_if(catalog.texts.begin(), catalog.texts.end(),
                                       [](const auto& text) {
                                           return text.second == tools::catalog::missing_text;
                                       });
    if (missing == 0)
        return "; no text is " + std::string(tools::catalog::missing_text);
    return "; " + std::to_string(missing) + (missing == 1 ? " text is " : " texts are ") +
           std::string(tools::catalog::missing_text);
}

} // namespace

// Loads the module, reads its catalogue, collects problems and warnings, and prints only then. A
// module that cannot be opened ends in the Failure that open_module throws, before any output.
int run_check(const Invocation& invocation, std::ostream& out)
{
    const std::string path = module_path_of(invocation);
    const Module module = open_module(invocation);
    const Catalog catalog = read_catalog(module);
    Problems problems;
    std::vector<std::string> warnings;
    check_size(catalog, problems);
    // The language comes from the module's path, not from its texts, and decides which rules the
    // texts are held to.
    check_records(catalog, tools::catalog::language_of_code(language_of_module_or_build(path)),
                  problems, warnings);
    // Printed ahead of either outcome, so a run can show warnings and still end in the ok line and
    // status 0.
    for (const auto& warning : warnings)
        out << warning << '\n';
    if (problems.empty()) {
        // The count of missing texts is information on the ok line alone; it does not affect the
        // status, and it is not printed when there are problems.
        out << "ok: " << label_count << " labels, each once, and every text carries the "
            << "directives that the host passes" << missing_count(catalog) << '\n';
        return 0;
    }
    problems.print(out);
    return exit_failure;
}

} // namespace tnlang::cli
