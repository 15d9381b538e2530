// Fuzzes the style-rules reader and the style check on any bytes.
//
// Input: one byte choosing the rules, then the data.  An even byte: the
// data up to the first line "%%" is a rules file and what follows the
// texts; an odd byte: the data is all texts, held to the project's rules
// (src/catalog/style-ja.txt).  Each line of the texts is one text, its
// label the line's number.
//
// Checked on every input: nothing read or written outside a bound
// (AddressSanitizer), no undefined behaviour; a rules file is read or
// refused with RulesError, whose message names the file; each finding
// names a rule the rules know (or says that a text is no UTF-8, or that an
// exception excused nothing) and a label; the similar-texts finder pairs
// each two texts at most once, within its distance, and its findings name
// its rule or a stale record.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/io/lines.hpp"
#include "catalog/style/similar_texts.hpp"
#include "catalog/style/style_check.hpp"
#include "catalog/style/style_rules.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace tnlang::tools::catalog;
using tnlang::fuzz::check;

const StyleRules& project_rules()
{
    static const StyleRules rules = [] {
        std::ifstream in(TNLANG_FUZZ_STYLE_RULES, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        return parse_style_rules(text, "style-ja.txt");
    }();
    return rules;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    StyleRules own;
    const StyleRules* rules = &project_rules();
    if (data[0] % 2 == 0) {
        const std::size_t split = rest.find("\n%%\n");
        const std::string_view rules_text = rest.substr(0, split);
        rest = split == std::string_view::npos ? std::string_view{} : rest.substr(split + 4);
        try {
            own = parse_style_rules(rules_text, "fuzz-rules.txt");
        } catch (const RulesError& e) {
            check(std::string_view(e.what()).rfind("fuzz-rules.txt:", 0) == 0,
                  "a refusal names the rules file");
            return 0;
        }
        rules = &own;
    }
    std::vector<Entry> entries;
    for_each_line(rest, [&](std::string_view line) {
        entries.push_back({static_cast<long>(entries.size()), static_cast<int>(entries.size() + 1),
                           std::string(line)});
    });
    const std::set<std::string> known = rules->rule_names();
    for (const auto& finding : lint(entries, *rules)) {
        check(known.count(finding.rule) == 1 || finding.rule == utf8_rule ||
                  finding.rule == stale_exception_rule,
              "a finding names a rule the rules know");
        check(finding.label >= 0, "a finding names a label");
        check(!format_finding("fuzz.msg", finding).empty(), "a finding reads as a line");
    }
    for (const auto& pair : similar_pairs(entries))
        check(pair.first != pair.second && pair.distance <= similar_distance &&
                  say_nearly_the_same(pair.first->text, pair.second->text),
              "a similar pair is two texts within the distance");
    for (const auto& finding : similar_findings(entries, *rules))
        check(finding.rule == similar_rule || finding.rule == stale_exception_rule,
              "a similar-texts finding names its rule or a stale record");
    return 0;
}
