/*
 * Holds a loaded catalogue to the label range, the one-text-per-label rule and the contract
 * compiled into the program. check runs three passes, over the counts, the records and the texts,
 * which all add to one Problems list, and prints either a single ok line or the sorted list with
 * its total. No pass stops at a problem, so one run reports what all three find.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "catalog_rules/contract.hpp"
#include "catalog_rules/labels.hpp"
#include "catalog_rules/text_rules.hpp"
#include "commands.hpp"
#include "compiled_contract.hpp"
#include "errors.hpp"

namespace tnlang::cli {

namespace {

// Problems in label order; those of the catalogue as a whole come first.
class Problems {
public:
    void add(long label, std::string what) { found_.emplace_back(label, std::move(what)); }
    // Puts the label into the wording as well; add uses it as a sort key and leaves the wording
    // alone.
    void add_for(long label, const std::string& what)
    {
        add(label, catalog_rules::about_label(label, what));
    }
    bool empty() const { return found_.empty(); }
    void print(std::ostream& out)
    {
        // The sort is stable, so problems of one label keep the order in which the passes found
        // them.
        std::stable_sort(found_.begin(), found_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& problem : found_)
            out << problem.second << '\n';
        out << found_.size() << (found_.size() == 1 ? " problem\n" : " problems\n");
    }

private:
    std::vector<std::pair<long, std::string>> found_;
};

constexpr long whole_catalogue = first_label - 1; // sorts before every label

void check_size(const Catalogue& catalogue, Problems& problems)
{
    // The count is compared with the fixed number of labels, and below with the symbol's records,
    // so one wrong count can give two problems.
    if (catalogue.reported_count != label_count)
        problems.add(whole_catalogue, "msg_get_number_of_messages gives " +
                                          std::to_string(catalogue.reported_count) + ", not " +
                                          std::to_string(label_count));
    // Runs when the number of records is known from the symbol. A negative count is kept out
    // because the cast would turn it into a huge unsigned number.
    if (catalogue.symbol_records && catalogue.reported_count >= 0 &&
        *catalogue.symbol_records != static_cast<std::size_t>(catalogue.reported_count))
        problems.add(whole_catalogue, "TarnText holds " + std::to_string(*catalogue.symbol_records) +
                                          " records, but msg_get_number_of_messages gives " +
                                          std::to_string(catalogue.reported_count));
}

// Goes through the records in table order, so that a repeated label can be reported with the
// positions of both records, then asks the coverage which labels never came up.
void check_labels(const Catalogue& catalogue, Problems& problems)
{
    catalog_rules::LabelCoverage coverage;
    for (std::size_t index = 0; index < catalogue.records.size(); ++index) {
        const MessageRecord_t& record = catalogue.records[index];
        const long label = record.label;
        switch (coverage.add(label, static_cast<int>(index))) {
        // Filed under the catalogue as a whole, so that it stands at the top rather than at a
        // place given by a label outside the range; the wording still names that label.
        case catalog_rules::LabelCoverage::Use::outside:
            problems.add(whole_catalogue, catalog_rules::about_label(
                                              label, catalog_rules::outside_labels()));
            break;
        case catalog_rules::LabelCoverage::Use::repeated:
            // first_place gives the index recorded when the label was first added, so records 3
            // and 7 with one label read "records 3 and 7".
            problems.add_for(label, "given twice (TarnText records " +
                                        std::to_string(*coverage.first_place(label)) + " and " +
                                        std::to_string(index) + ")");
            break;
        case catalog_rules::LabelCoverage::Use::first:
            break;
        }
        // Tested for each record, whatever the switch made of its label.
        if (record.text == nullptr)
            problems.add_for(label, "the text is a null pointer");
    }
    // Asked after the loop, since a label counts as missing only when no record has given it.
    for (const long label : coverage.missing())
        problems.add_for(label, "has no text");
}

// Works on the catalogue's label and text pairs rather than its raw records. A text may break
// several rules, and each becomes a problem of its own.
void check_texts(const Catalogue& catalogue, const catalog_rules::Contract& contract,
                 Problems& problems)
{
    for (const auto& [label, text] : catalogue.texts)
        for (const auto& what : catalog_rules::text_problems(label, text, contract))
            problems.add_for(label, what);
}

} // namespace

// Returns true when nothing was found. The result goes to out in both cases, so the caller needs
// the return value to tell them apart.
bool check(const Catalogue& catalogue, std::ostream& out)
{
    const catalog_rules::Contract& contract = compiled_contract();
    Problems problems;
    check_size(catalogue, problems);
    check_labels(catalogue, problems);
    check_texts(catalogue, contract, problems);
    if (problems.empty()) {
        out << "ok: " << label_count << " labels, each once, and every text carries the "
            << "directives that the host passes\n";
        return true;
    }
    problems.print(out);
    return false;
}

} // namespace tnlang::cli
