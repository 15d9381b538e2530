#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commands.hpp"
#include "contract.hpp"
#include "embedded_contract.hpp"
#include "errors.hpp"
#include "utf8_check.hpp"

namespace tnlang::cli {

namespace {

// The build has read the same text already, so complaints here mean a
// tnlang built wrongly; the diagnostics name the line.
msggen::Contract compiled_in_contract()
{
    msggen::Diagnostics diagnostics;
    auto contract = msggen::parse_contract(argument_contract_text, argument_contract_name,
                                           diagnostics);
    if (diagnostics.count() != 0)
        throw Failure("the compiled-in argument contract cannot be read");
    return contract;
}

// Problems in label order; those of the catalogue as a whole come first.
class Problems {
public:
    void add(long label, std::string what) { found_.emplace_back(label, std::move(what)); }
    void add_for(long label, const std::string& what)
    {
        add(label, "label " + std::to_string(label) + ": " + what);
    }
    bool empty() const { return found_.empty(); }
    void print(std::ostream& out)
    {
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
    if (catalogue.reported_count != label_count)
        problems.add(whole_catalogue, "msg_get_number_of_messages gives " +
                                          std::to_string(catalogue.reported_count) + ", not " +
                                          std::to_string(label_count));
    if (catalogue.symbol_records && catalogue.reported_count >= 0 &&
        *catalogue.symbol_records != static_cast<std::size_t>(catalogue.reported_count))
        problems.add(whole_catalogue, "TarnText holds " + std::to_string(*catalogue.symbol_records) +
                                          " records, but msg_get_number_of_messages gives " +
                                          std::to_string(catalogue.reported_count));
}

void check_labels(const Catalogue& catalogue, Problems& problems)
{
    std::map<long, int> seen;
    for (const auto& record : catalogue.records) {
        const long label = record.label;
        if (label < first_label || label > last_label)
            problems.add(whole_catalogue, "a record has the label " + std::to_string(label) +
                                              ", outside 0 to 1514");
        else if (++seen[label] == 2)
            problems.add_for(label, "given more than once");
        if (record.text == nullptr)
            problems.add_for(label, "the text is a null pointer");
    }
    for (long label = first_label; label <= last_label; ++label)
        if (seen.count(label) == 0)
            problems.add_for(label, "has no text");
}

void check_texts(const Catalogue& catalogue, const msggen::Contract& contract,
                 Problems& problems)
{
    for (const auto& [label, text] : catalogue.texts) {
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            problems.add_for(label, "the text starts with a byte-order mark");
        const std::size_t bad = msggen::first_invalid_utf8(text);
        if (bad != std::string_view::npos) {
            problems.add_for(label, "the text is not valid UTF-8 (byte " + std::to_string(bad) + ")");
            continue;
        }
        const auto listed = contract.find(label);
        const msggen::Directives expected =
            listed == contract.end() ? msggen::Directives{} : listed->second;
        const msggen::Directives found = msggen::directives_of(text);
        if (found != expected)
            problems.add_for(label, "the text carries " + msggen::describe(found) +
                                        " but the host passes " + msggen::describe(expected));
    }
}

} // namespace

bool check(const Catalogue& catalogue, std::ostream& out)
{
    const msggen::Contract contract = compiled_in_contract();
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
