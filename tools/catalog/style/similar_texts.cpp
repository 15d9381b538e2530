#include "catalog/style/similar_texts.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <numeric>
#include <utility>

#include "catalog/check/directives.hpp"
#include "catalog/io/utf8.hpp"
#include "catalog/style/style_text.hpp"

namespace tnlang::tools::catalog {

namespace {

// A kana of grammar (hiragana: particles, okurigana, verb endings) weighs a
// quarter of a character of a content word (kanji, katakana, letters,
// digits, hangul, a directive): "最後の" and "最終" differ by one content
// character and one of grammar.
constexpr int grammar_weight = 1;
constexpr int content_weight = 4;

// The characters that end a sentence, compared apart: they say whether a
// thing was done, failed or is asked ("削除しました", "削除できません",
// "削除しますか"), which makes two messages, not one said in two ways.
constexpr std::size_t ending_length = 2;

// A directive, whatever it converts, stands in the compared form as this.
constexpr char32_t directive_mark = U'\uFFFC';

bool is_mark(char32_t c)
{
    if (c < 0x80)
        return !((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'));
    return c <= 0xBF || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
           (c >= 0x3000 && c <= 0x303F) || c == 0x30FB || (c >= 0xFF01 && c <= 0xFF0F) ||
           (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
           (c >= 0xFF5B && c <= 0xFF65);
}

bool ends_sentence(char32_t c)
{
    return c == U'。' || c == U'？' || c == U'！' || c == U'?' || c == U'!' || c == U'\n';
}

bool is_kanji(char32_t c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

bool is_hiragana(char32_t c)
{
    return c >= 0x3041 && c <= 0x309F;
}

int weight_of(char32_t c)
{
    return is_hiragana(c) ? grammar_weight : content_weight;
}

// A text as it is compared.
struct Form {
    std::u32string text;    // its prose without directives, marks and blanks
    std::u32string endings; // the last characters of each sentence
    // Its particles and endings: the hiragana but for the first after a
    // kanji, which belongs to the kanji's word ("開き", "書き").
    std::u32string grammar;
    bool kana = false; // whether it holds hiragana at all
    int directives = 0;
    int weight = 0;
};

Form form_of(std::string_view utf8)
{
    Form form;
    if (first_invalid_utf8(utf8) != std::string_view::npos)
        return form;
    const std::u32string decoded = decode_valid_utf8(utf8);
    const std::u32string whole = decoded.substr(prose_start(decoded));
    std::vector<bool> directive(whole.size(), false), first(whole.size(), false);
    const char32_t* const begin = whole.c_str();
    for_each_directive(begin, begin + whole.size(),
                       [&](const char32_t* start, const char32_t* end, const format::Directive&) {
                           std::fill(directive.begin() + (start - begin),
                                     directive.begin() + (end - begin), true);
                           first[static_cast<std::size_t>(start - begin)] = true;
                       });
    std::size_t sentence_start = 0;
    const auto end_sentence = [&] {
        const std::size_t n = form.text.size();
        if (n > sentence_start)
            form.endings += form.text.substr(n - std::min(n - sentence_start, ending_length)) + U'。';
        sentence_start = n;
    };
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const char32_t c = whole[i];
        if (directive[i]) {
            if (first[i]) {
                form.text += directive_mark;
                ++form.directives;
            }
        } else if (!is_mark(c)) {
            form.text += c;
            form.kana = form.kana || is_hiragana(c);
            if (is_hiragana(c) && !(i > 0 && is_kanji(whole[i - 1]) && !directive[i - 1]))
                form.grammar += c;
        } else if (ends_sentence(c)) {
            end_sentence();
        }
    }
    end_sentence();
    for (const char32_t c : form.text)
        form.weight += weight_of(c);
    return form;
}

// Whether two different forms may be one message said in two ways.  Not
// when the host passes them different arguments, nor when their sentences
// end differently (done, failed, asked), nor, where the texts are written
// with kana, when their particles and endings agree, so that they differ
// only in content words: "トラック%dを作成できません。" and "トラック%dを
// 削除できません。" are two messages.  Texts of a catalogue that writes no
// kana are compared by their characters alone.
bool one_message_in_two_forms(const Form& a, const Form& b, bool kana_written)
{
    return a.text != b.text && a.directives == b.directives && a.endings == b.endings &&
           (a.grammar != b.grammar || !kana_written);
}

// Half the weight of the characters that one form has more of than the
// other (sorted_a and sorted_b hold each form's characters in order): no
// sequence of edits costs less.
int multiset_bound(const std::u32string& sorted_a, const std::u32string& sorted_b)
{
    int difference = 0;
    std::size_t i = 0, j = 0;
    while (i < sorted_a.size() || j < sorted_b.size()) {
        if (j == sorted_b.size() || (i < sorted_a.size() && sorted_a[i] < sorted_b[j])) {
            difference += weight_of(sorted_a[i++]);
        } else if (i == sorted_a.size() || sorted_b[j] < sorted_a[i]) {
            difference += weight_of(sorted_b[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    return difference / 2;
}

// The weighed edit distance: deleting or inserting a character costs its
// weight, replacing one the heavier of the two.  Above limit, some value
// above limit.
int edit_distance(std::u32string_view a, std::u32string_view b, int limit)
{
    std::vector<int> previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 1; j <= b.size(); ++j)
        previous[j] = previous[j - 1] + weight_of(b[j - 1]);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const int wa = weight_of(a[i - 1]);
        current[0] = previous[0] + wa;
        int row_least = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int wb = weight_of(b[j - 1]);
            const int replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : std::max(wa, wb));
            current[j] = std::min({replace, previous[j] + wa, current[j - 1] + wb});
            row_least = std::min(row_least, current[j]);
        }
        if (row_least > limit)
            return limit + 1;
        std::swap(previous, current);
    }
    return previous[b.size()];
}

bool within(int distance, int heavier)
{
    return distance <= similar_distance * heavier;
}

struct Compared {
    const Entry* entry;
    Form form;
    std::u32string sorted;
};

std::string shown(const Entry& entry)
{
    std::string text;
    for (const char c : entry.text)
        text += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + text + "\"";
}

// "0.12"
std::string hundredths(double value)
{
    const int h = static_cast<int>(value * 100 + 0.5);
    return std::to_string(h / 100) + "." + (h % 100 < 10 ? "0" : "") + std::to_string(h % 100);
}

} // namespace

double text_distance(std::string_view a, std::string_view b)
{
    const Form x = form_of(a), y = form_of(b);
    const int heavier = std::max(x.weight, y.weight);
    if (heavier == 0)
        return 0;
    return static_cast<double>(edit_distance(x.text, y.text, 2 * heavier)) / heavier;
}

bool say_nearly_the_same(std::string_view a, std::string_view b)
{
    const Form x = form_of(a), y = form_of(b);
    const int heavier = std::max(x.weight, y.weight);
    return one_message_in_two_forms(x, y, x.kana || y.kana) &&
           within(edit_distance(x.text, y.text, heavier), heavier);
}

std::vector<SimilarPair> similar_pairs(const std::vector<Entry>& entries)
{
    std::vector<Compared> texts;
    bool kana_written = false; // by the catalogue
    for (const auto& entry : entries) {
        Compared c{&entry, form_of(entry.text), {}};
        if (c.form.weight == 0)
            continue;
        kana_written = kana_written || c.form.kana;
        c.sorted = c.form.text;
        std::sort(c.sorted.begin(), c.sorted.end());
        texts.push_back(std::move(c));
    }
    // By weight: no edits cost less than the difference of the weights, so
    // each text meets only the heavier ones up to the distance allowed.
    std::sort(texts.begin(), texts.end(),
              [](const Compared& x, const Compared& y) { return x.form.weight < y.form.weight; });
    std::vector<SimilarPair> pairs;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Compared& a = texts[i];
            const Compared& b = texts[j];
            const int heavier = b.form.weight;
            if (!within(heavier - a.form.weight, heavier))
                break;
            if (!one_message_in_two_forms(a.form, b.form, kana_written) ||
                !within(multiset_bound(a.sorted, b.sorted), heavier))
                continue;
            const int distance = edit_distance(a.form.text, b.form.text,
                                               static_cast<int>(similar_distance * heavier));
            if (!within(distance, heavier))
                continue;
            const bool in_order = a.entry->label < b.entry->label ||
                                  (a.entry->label == b.entry->label && a.entry->line < b.entry->line);
            pairs.push_back({in_order ? a.entry : b.entry, in_order ? b.entry : a.entry,
                             static_cast<double>(distance) / heavier});
        }
    std::sort(pairs.begin(), pairs.end(), [](const SimilarPair& x, const SimilarPair& y) {
        return std::make_pair(x.first->label, x.second->label) <
               std::make_pair(y.first->label, y.second->label);
    });
    return pairs;
}

std::vector<Finding> similar_findings(const std::vector<Entry>& entries, const StyleRules& rules)
{
    std::map<std::pair<long, long>, bool> raised; // each recorded pair: whether it was
    for (const auto& r : rules.similar)
        raised.emplace(std::make_pair(r.first, r.second), false);
    std::vector<Finding> findings;
    for (const auto& pair : similar_pairs(entries)) {
        const auto recorded = raised.find({pair.first->label, pair.second->label});
        if (recorded != raised.end()) {
            recorded->second = true;
            continue;
        }
        findings.push_back({"", pair.first->line, pair.first->label, similar_rule,
                            "nearly the same as label " + std::to_string(pair.second->label) +
                                " (distance " + hundredths(pair.distance) + "): " +
                                shown(*pair.first) + " / " + shown(*pair.second) +
                                ": say it one way, or record the pair in [similar] with the "
                                "reason they differ"});
    }
    std::set<long> present;
    for (const auto& entry : entries)
        present.insert(entry.label);
    for (const auto& r : rules.similar)
        if (!raised.at({r.first, r.second}) && present.count(r.first) != 0 &&
            present.count(r.second) != 0)
            findings.push_back({rules.name, r.line, r.first, stale_exception_rule,
                                "the recorded pair " + std::to_string(r.first) + " and " +
                                    std::to_string(r.second) +
                                    " is no longer similar; remove it from [similar]"});
    return findings;
}

} // namespace tnlang::tools::catalog
