#include "catalog/style/style_check.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "catalog/io/utf8.hpp"
#include "encoding/utf8_encode.hpp"
#include "catalog/check/directives.hpp"

namespace tnlang::tools::catalog {

namespace {

// Kana, kanji, the CJK marks and the full- and half-width forms.
bool is_japanese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF9F);
}

bool ends_with(std::u32string_view text, std::u32string_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first of the words that text ends with, or nullptr.
const std::u32string* ending_of(std::u32string_view text, const std::vector<std::u32string>& words)
{
    for (const auto& word : words)
        if (ends_with(text, word))
            return &word;
    return nullptr;
}

std::u32string_view trimmed_right(std::u32string_view text)
{
    while (!text.empty() && (text.back() == U' ' || text.back() == U'\n' || text.back() == U'\t' ||
                              text.back() == U'\u3000'))
        text.remove_suffix(1);
    return text;
}

// The checker's texts are decoded from valid UTF-8, so every code point
// encodes.
std::string encode_utf8(std::u32string_view text)
{
    std::string out;
    char bytes[4];
    for (const char32_t c : text)
        out.append(bytes, tnlang::encoding::encode_utf8(static_cast<wchar_t>(c), bytes));
    return out;
}

std::string quoted(std::u32string_view text) { return "\"" + encode_utf8(text) + "\""; }

struct Placeholder {
    std::size_t begin, end; // [begin, end) in the text
    bool numeric;
    bool hexadecimal;
};

struct Span {
    std::size_t begin, end; // [begin, end) in the text
};

// The directives that take an argument, read by the format engine's parser;
// the others ("%2)", "%で", forms the host's contract fixes) go to fixed.
std::vector<Placeholder> placeholders_of(const std::u32string& text, std::vector<Span>& fixed)
{
    using tnlang::format::Conversion;
    std::vector<Placeholder> found;
    const char32_t* const begin = text.c_str();
    for_each_directive(begin, begin + text.size(), [&](const char32_t* start, const char32_t* end,
                                                       const tnlang::format::Directive& d) {
        if (d.conversion == Conversion::unrecognised) {
            // The character that ends it belongs to the form: the ")" of "%2)".
            const bool ended = end < begin + text.size() && *end != U'%';
            fixed.push_back({static_cast<std::size_t>(start - begin),
                             static_cast<std::size_t>(end - begin) + (ended ? 1 : 0)});
            return;
        }
        const bool hexadecimal =
            d.conversion == Conversion::hex_lower || d.conversion == Conversion::hex_upper;
        found.push_back({static_cast<std::size_t>(start - begin), static_cast<std::size_t>(end - begin),
                         hexadecimal || d.conversion == Conversion::signed_decimal ||
                             d.conversion == Conversion::unsigned_decimal,
                         hexadecimal});
    });
    return found;
}

class Checker {
public:
    Checker(const StyleRules& rules, std::vector<Finding>& findings)
        : rules_(rules), findings_(findings)
    {
    }

    void check(const Entry& entry)
    {
        entry_ = &entry;
        reported_.clear();
        present_.insert(entry.label);
        if (first_invalid_utf8(entry.text) != std::string::npos) {
            // No exception excuses it: the text cannot be read at all.
            findings_.push_back({"", entry.line, entry.label, utf8_rule,
                                 "the text is no valid UTF-8, which no style rule can read: "
                                 "write it in UTF-8"});
            return;
        }
        whole_ = decode_valid_utf8(entry.text);
        prose_ = prose_of(whole_);
        japanese_ = std::any_of(prose_.begin(), prose_.end(), is_japanese);
        end_ = trimmed_right(prose_);
        sentence_ = japanese_ && !end_.empty() &&
                    std::u32string_view(U"。？！?!").find(end_.back()) != std::u32string_view::npos;
        fixed_.clear();
        placeholders_ = placeholders_of(prose_, fixed_);
        first_japanese_ = static_cast<std::size_t>(
            std::find_if(prose_.begin(), prose_.end(), is_japanese) - prose_.begin());
        mark_choices();
        glossary();
        characters();
        unit_spacing();
        number_spacing();
        placeholder_spacing();
        particle_spacing();
        full_width();
        caption_colon();
        sentence_marks();
        quotation();
        hex_mark();
        endings();
    }

    // The exceptions that excused nothing among the labels checked.
    void report_stale_exceptions()
    {
        for (const auto& e : rules_.exceptions) {
            const auto present = present_.lower_bound(e.first);
            if (present == present_.end() || *present > e.last)
                continue;
            for (const auto& rule : e.rules)
                if (used_.count({&e, rule}) == 0)
                    findings_.push_back({rules_.name, e.line, *present, stale_exception_rule,
                                         "the exception for \"" + rule +
                                             "\" excuses nothing; remove it"});
        }
    }

private:
    // A command help text is "SYNOPSIS :TEXT" or ":TEXT"; only TEXT is prose.
    // Leading newlines belong to the layout, not to the text.
    static std::u32string prose_of(const std::u32string& text)
    {
        std::size_t start = 0;
        if (!text.empty() && text[0] == U':') {
            start = 1;
        } else if (!text.empty() && (text[0] == U'[' || text[0] == U'<')) {
            const std::size_t separator = text.rfind(U" :");
            if (separator != std::u32string::npos)
                start = separator + 2;
        }
        while (start < text.size() && text[start] == U'\n')
            ++start;
        return text.substr(start);
    }

    void report(const std::string& rule, const std::string& what)
    {
        if (!reported_.insert(rule + '\n' + what).second)
            return;
        if (const Exception* e = rules_.exception_for(entry_->label, rule)) {
            used_.insert({e, rule});
            return;
        }
        findings_.push_back({"", entry_->line, entry_->label, rule, what});
    }

    // "フォルダー" is reported as itself, not as the "フォルダ" inside it.
    void glossary()
    {
        const std::string& text = entry_->text;
        for (const auto& g : rules_.glossary)
            for (std::size_t at = text.find(g.avoid); at != std::string::npos;
                 at = text.find(g.avoid, at + 1)) {
                if (inside_longer_variant(g, at))
                    continue;
                report(glossary_rule, "\"" + g.avoid + "\"" +
                                          (g.concept.empty() ? "" : " (" + g.concept + ")") +
                                          ": write \"" + g.preferred + "\"");
                break;
            }
    }

    bool inside_longer_variant(const GlossaryEntry& g, std::size_t at) const
    {
        const std::string& text = entry_->text;
        for (const auto& other : rules_.glossary) {
            if (other.avoid.size() <= g.avoid.size())
                continue;
            for (std::size_t o = text.find(other.avoid); o != std::string::npos && o <= at;
                 o = text.find(other.avoid, o + 1))
                if (at + g.avoid.size() <= o + other.avoid.size())
                    return true;
        }
        return false;
    }

    void characters()
    {
        for (const auto& range : rules_.characters) {
            const auto bad = std::find_if(whole_.begin(), whole_.end(), [&](char32_t c) {
                return c >= range.first && c <= range.last;
            });
            if (bad != whole_.end())
                report(range.rule, quoted(std::u32string(1, *bad)) + ": write " + range.preferred);
        }
    }

    void unit_spacing()
    {
        const std::u32string_view text = prose_;
        for (const auto& p : placeholders_) {
            if (!p.numeric)
                continue;
            const std::u32string_view placeholder = text.substr(p.begin, p.end - p.begin);
            const std::u32string_view after = text.substr(p.end);
            for (const auto& unit : rules_.units)
                if (after.compare(0, unit.size(), unit) == 0)
                    report(unit_spacing_rule,
                           quoted(std::u32string(placeholder) + unit) + ": write " +
                               quoted(std::u32string(placeholder) + U" " + unit));
            for (const auto& counter : rules_.counters)
                if (after.size() > counter.size() && after[0] == U' ' &&
                    after.compare(1, counter.size(), counter) == 0)
                    report(unit_spacing_rule,
                           quoted(std::u32string(placeholder) + U" " + counter) + ": write " +
                               quoted(std::u32string(placeholder) + counter));
        }
    }

    // Inside a sentence a word stands directly against its value: "長さ%u".
    void placeholder_spacing()
    {
        if (!sentence_ || !rules_.tight_in_sentence)
            return;
        for (const auto& p : placeholders_) {
            std::size_t word_end = p.begin;
            while (word_end > 0 && prose_[word_end - 1] == U' ')
                --word_end;
            if (word_end == p.begin || word_end == 0 || !is_japanese(prose_[word_end - 1]) ||
                follows_a_number(word_end))
                continue;
            std::size_t word_start = word_end;
            while (word_start > 0 && word_end - word_start < 6 && is_japanese(prose_[word_start - 1]) &&
                   std::u32string_view(U"、。（）「」：").find(prose_[word_start - 1]) ==
                       std::u32string_view::npos)
                --word_start;
            const std::u32string word = prose_.substr(word_start, word_end - word_start);
            const std::u32string placeholder = prose_.substr(p.begin, p.end - p.begin);
            report(placeholder_spacing_rule,
                   quoted(prose_.substr(word_start, p.end - word_start)) + ": write " +
                       quoted(word + placeholder));
        }
    }

    bool in_placeholder(std::size_t i) const
    {
        return std::any_of(placeholders_.begin(), placeholders_.end(),
                           [i](const Placeholder& p) { return i >= p.begin && i < p.end; });
    }

    // A number written out stands against its unit, as the host's rows write
    // it: "4秒(300セクタ)", "44.1kHz", "99個".
    void number_spacing()
    {
        if (!japanese_)
            return;
        const std::u32string_view text = prose_;
        const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
        const auto name_character = [&](char32_t c) {
            return digit(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'.' ||
                   c == U'-' || c == U'_';
        };
        for (std::size_t i = 0; i < text.size();) {
            if (!digit(text[i]) || in_placeholder(i) || (i > 0 && name_character(text[i - 1]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && (digit(text[end]) ||
                                         (text[end] == U'.' && end + 1 < text.size() && digit(text[end + 1]))))
                ++end;
            std::size_t word = end;
            while (word < text.size() && text[word] == U' ')
                ++word;
            if (word > end && (end == text.size() || !name_character(text[end])))
                for (const auto* list : {&rules_.units, &rules_.counters})
                    for (const auto& unit : *list)
                        if (text.compare(word, unit.size(), unit) == 0 &&
                            !continues_a_word(text, word + unit.size()))
                            report(unit_spacing_rule,
                                   quoted(text.substr(i, word + unit.size() - i)) + ": write " +
                                       quoted(std::u32string(text.substr(i, end - i)) + unit));
            i = end;
        }
    }

    // Whether an ASCII letter goes on at i ("MB" is no unit in "MBR").
    static bool continues_a_word(std::u32string_view text, std::size_t i)
    {
        return i < text.size() && ((text[i] >= U'A' && text[i] <= U'Z') || (text[i] >= U'a' && text[i] <= U'z'));
    }

    // "%sを開けません。": a placeholder binds the particle after it with no
    // blank.  A particle followed by a blank is a listing's word
    // ("フレーム %9ld から フレーム %9ld"), kept apart on purpose.
    void particle_spacing()
    {
        if (!japanese_)
            return;
        for (const auto& p : placeholders_) {
            std::size_t word = p.end;
            while (word < prose_.size() && prose_[word] == U' ')
                ++word;
            if (word == p.end)
                continue;
            for (const auto& particle : rules_.particles) {
                const std::size_t after = word + particle.size();
                if (prose_.compare(word, particle.size(), particle) != 0 || after >= prose_.size() ||
                    !is_japanese(prose_[after]) || prose_[after] == U'　')
                    continue;
                const std::u32string placeholder = prose_.substr(p.begin, p.end - p.begin);
                report(particle_spacing_rule, quoted(prose_.substr(p.begin, after - p.begin)) +
                                                  ": write " + quoted(placeholder + particle));
                break;
            }
        }
    }

    // "%.2xh": a hexadecimal value in Japanese text carries its mark.
    void hex_mark()
    {
        if (!japanese_ || rules_.hex_mark.empty())
            return;
        const std::u32string mark = decode_valid_utf8(rules_.hex_mark);
        for (const auto& p : placeholders_)
            if (p.hexadecimal && prose_.compare(p.end, mark.size(), mark) != 0) {
                const std::u32string placeholder = prose_.substr(p.begin, p.end - p.begin);
                report(hex_mark_rule, quoted(placeholder) + ": write " + quoted(placeholder + mark));
            }
    }

    // Whether a unit of a number ends at end: "%d 分 %d 秒" spaces both.
    bool follows_a_number(std::size_t end) const
    {
        const std::u32string_view before = std::u32string_view(prose_).substr(0, end);
        const std::u32string* unit = ending_of(before, rules_.units);
        return unit != nullptr && before.size() > unit->size() &&
               before[before.size() - unit->size() - 1] == U' ';
    }

    // A prompt's half-width choices ("(1=MODE1, 2=MODE2)", "(Y/N)", "(1-%d)")
    // and the parenthesis that a fixed form such as "%2)" closes are no prose.
    void mark_choices()
    {
        excused_.assign(prose_.size(), false);
        for (const auto& f : fixed_) {
            std::fill(excused_.begin() + static_cast<std::ptrdiff_t>(f.begin),
                      excused_.begin() + static_cast<std::ptrdiff_t>(f.end), true);
            if (prose_[f.end - 1] == U')') {
                const std::size_t open = prose_.rfind(U'(', f.begin);
                if (open != std::u32string::npos)
                    excused_[open] = true;
            }
        }
        if (!japanese_ || rules_.choice_marks.empty() || !is_prompt())
            return;
        for (std::size_t open = prose_.find(U'('); open != std::u32string::npos;
             open = prose_.find(U'(', open + 1)) {
            const std::size_t close = prose_.find(U')', open);
            if (close == std::u32string::npos)
                break;
            if (open == 0 || prose_[open - 1] == U' ')
                continue;
            const std::u32string_view inside = std::u32string_view(prose_).substr(open + 1, close - open - 1);
            const bool offers = inside.find_first_of(rules_.choice_marks) != std::u32string_view::npos;
            const bool prose_inside = std::any_of(inside.begin(), inside.end(), [](char32_t c) {
                return std::u32string_view(U"、。（）「」：？！").find(c) != std::u32string_view::npos;
            });
            if (offers && !prose_inside)
                std::fill(excused_.begin() + static_cast<std::ptrdiff_t>(open),
                          excused_.begin() + static_cast<std::ptrdiff_t>(close + 1), true);
        }
    }

    // A request ("…を入力してください。") or a question.
    bool is_prompt() const
    {
        if (end_.empty())
            return false;
        if (end_.back() == U'？' || end_.back() == U'?')
            return true;
        std::u32string_view body = end_;
        if (body.back() == U'。')
            body.remove_suffix(1);
        return ending_of(without_parenthesis(body), rules_.prompt_endings) != nullptr;
    }

    void full_width()
    {
        if (!japanese_)
            return;
        for (const auto& m : rules_.full_width)
            for (std::size_t i = 0; i < prose_.size(); ++i) {
                if (prose_[i] != m.mark || excused_[i])
                    continue;
                const bool followed = i + 1 < prose_.size();
                const bool before = i > 0 && is_japanese(prose_[i - 1]);
                const bool after = followed && is_japanese(prose_[i + 1]);
                bool wrong = false;
                switch (m.where) {
                case MarkPlace::sentence:
                    // English field names before the Japanese ("Drive element
                    // %4u (jukebox address %.4u): …") keep their marks.
                    wrong = sentence_ && i > first_japanese_;
                    break;
                case MarkPlace::touching:
                    // "トラック番号: %u": a blank after the mark parts it from
                    // the Japanese before it.
                    wrong = after || (before && followed && prose_[i + 1] != U' ');
                    break;
                case MarkPlace::beside:
                    wrong = after || before;
                    break;
                }
                if (wrong) {
                    report(full_width_rule, "half-width " + quoted(std::u32string(1, m.mark)) +
                                                " in Japanese prose: write \"" + m.full_width + "\"");
                    break;
                }
            }
    }

    // "警告: …", "トラック: %d": a caption and its value are parted by the
    // half-width colon and one blank.
    void caption_colon()
    {
        if (!japanese_ || rules_.colon == 0)
            return;
        const std::string write = "\"" + encode_utf8(std::u32string(1, rules_.colon)) + " \"";
        for (std::size_t i = 0; i < prose_.size(); ++i) {
            const char32_t c = prose_[i];
            const bool followed = i + 1 < prose_.size();
            if (rules_.colon_avoid.find(c) != std::u32string::npos && followed) {
                report(caption_colon_rule,
                       quoted(std::u32string(1, c)) + " after a caption: write " + write);
            } else if (c == rules_.colon && followed && !excused_[i] &&
                       (is_japanese(prose_[i + 1]) ||
                        (i > 0 && is_japanese(prose_[i - 1]) && prose_[i + 1] != U' '))) {
                report(caption_colon_rule,
                       quoted(prose_.substr(i, 2)) + ": write " + write + " and the value");
            }
        }
    }

    // "。。", "？。", "完了しました 。", a final "！".
    void sentence_marks()
    {
        if (!japanese_)
            return;
        const auto ends = [this](char32_t c) {
            return rules_.sentence_marks.find(c) != std::u32string::npos;
        };
        for (std::size_t i = 1; i < prose_.size(); ++i) {
            if (!ends(prose_[i]))
                continue;
            if (ends(prose_[i - 1])) {
                const std::u32string one(1, prose_[i] == U'？' ? prose_[i] : prose_[i - 1]);
                report(sentence_mark_rule,
                       quoted(prose_.substr(i - 1, 2)) + ": end the sentence once: write " + quoted(one));
            } else if (prose_[i - 1] == U' ' || prose_[i - 1] == U'\u3000') {
                std::size_t word = i - 1;
                while (word > 0 && (prose_[word - 1] == U' ' || prose_[word - 1] == U'\u3000'))
                    --word;
                const std::size_t from = word > 4 ? word - 4 : 0;
                report(sentence_mark_rule, quoted(prose_.substr(from, i + 1 - from)) + ": write " +
                                               quoted(prose_.substr(from, word - from) + prose_[i]));
            }
        }
        if (!end_.empty())
            for (const auto& m : rules_.final_marks)
                if (end_.back() == m.mark)
                    report(sentence_mark_rule, "the text ends with " + quoted(std::u32string(1, m.mark)) +
                                                   ": write \"" + m.write + "\"");
    }

    // A name in prose is quoted with 「」: "文字「%c」", not "文字'%c'".
    void quotation()
    {
        if (!japanese_ || rules_.quote_open.empty())
            return;
        for (const auto& q : rules_.quotes_avoid) {
            const std::size_t open = prose_.find(q.open);
            if (open == std::u32string::npos)
                continue;
            const std::size_t close = prose_.find(q.close, open + 1);
            if (close == std::u32string::npos || close == open + 1 ||
                prose_.find(U'\n', open) < close)
                continue;
            const std::u32string name = prose_.substr(open + 1, close - open - 1);
            report(quotation_rule, quoted(prose_.substr(open, close + 1 - open)) + ": write " +
                                       quoted(decode_valid_utf8(rules_.quote_open) + name +
                                              decode_valid_utf8(rules_.quote_close)));
        }
    }

    void endings()
    {
        if (!japanese_ || end_.empty())
            return;
        question_ending();
        if (const auto* e = ending_of(end_, rules_.statement_endings))
            report(statement_ending_rule, "the statement ends with " + quoted(*e) +
                                              ": write " + quoted(*e + U"。"));
        // "…してください(2/3/6)": the parenthesis belongs before the ending.
        const std::u32string_view bare = without_parenthesis(end_);
        if (bare.size() != end_.size())
            if (const auto* e = ending_of(bare, rules_.statement_endings))
                report(statement_ending_rule,
                       "the statement ends with " + quoted(*e) +
                           " before a parenthesis: end it with " + quoted(*e + U"。") +
                           ", or put the parenthesis after the word it belongs to "
                           "(\"サイズ(1/2/3)を入力してください。\")");
        if (const auto* e = ending_of(end_, rules_.progress_endings))
            report(progress_ending_rule, "the progress line ends with " + quoted(*e) +
                                             ": write " + quoted(*e + U"。"));
        const auto* mark = ending_of(end_, rules_.heading_marks);
        if (mark != nullptr && end_.size() > mark->size() &&
            is_japanese(end_[end_.size() - mark->size() - 1])) {
            const std::size_t tail = end_.size() > 7 ? end_.size() - 7 : 0;
            report(caption_ending_rule, "\"…" + encode_utf8(end_.substr(tail)) +
                                            "\" is a heading: write it bare, without the colon");
        }
        if (end_.back() == U'。') {
            progress_form();
            // Without statement endings every text would read as a caption.
            if (!rules_.statement_endings.empty())
                caption_ending();
        }
    }

    void question_ending()
    {
        std::u32string_view end = end_;
        std::u32string mark;
        if (end.back() == U'。' || end.back() == U'?' || end.back() == U'.') {
            mark = end.back();
            end.remove_suffix(1);
        }
        if (const auto* q = ending_of(end, rules_.question_endings))
            report(question_ending_rule, "the question ends with " + quoted(*q + mark) +
                                             ": write " + quoted(*q + U"？"));
    }

    // The last sentence, without its "。".
    std::u32string_view last_sentence() const
    {
        std::u32string_view body = end_.substr(0, end_.size() - 1);
        const std::size_t start = body.find_last_of(U"。？！\n");
        return start == std::u32string_view::npos ? body : body.substr(start + 1);
    }

    // "…を検索中。" is a verb phrase; a progress line is the noun "…の検索中。".
    void progress_form()
    {
        const std::u32string_view sentence = last_sentence();
        const std::u32string* progress = ending_of(sentence, rules_.progress_endings);
        const std::size_t object = sentence.rfind(U'を');
        if (progress == nullptr || object == std::u32string_view::npos)
            return;
        const std::u32string_view tail = sentence.substr(object);
        if (tail.find_first_of(U"の、 ") != std::u32string_view::npos)
            return;
        report(progress_form_rule, quoted(std::u32string(tail) + U"。") + ": write " +
                                       quoted(U"の" + std::u32string(tail.substr(1)) + U"。"));
    }

    // text without a parenthesis that closes it, and the blanks before that.
    static std::u32string_view without_parenthesis(std::u32string_view text)
    {
        if (!text.empty() && (text.back() == U'）' || text.back() == U')')) {
            const std::size_t open = text.find_last_of(text.back() == U'）' ? U'（' : U'(');
            if (open != std::u32string_view::npos)
                return trimmed_right(text.substr(0, open));
        }
        return text;
    }

    // A "。" after anything but a statement, a progress line or an error
    // noun ends a caption, and captions are bare.
    void caption_ending()
    {
        const std::u32string_view body = without_parenthesis(trimmed_right(last_sentence()));
        if (body.empty() || ending_of(body, rules_.statement_endings) ||
            ending_of(body, rules_.progress_endings) || ending_of(body, rules_.noun_endings) ||
            ending_of(body, rules_.question_endings))
            return;
        const std::size_t tail = body.size() > 6 ? body.size() - 6 : 0;
        report(caption_ending_rule, "\"…" + encode_utf8(body.substr(tail)) +
                                        "。\" is no sentence: write the caption bare, without \"。\"");
    }

    const StyleRules& rules_;
    std::vector<Finding>& findings_;
    std::set<long> present_;
    std::set<std::pair<const Exception*, std::string>> used_;

    const Entry* entry_ = nullptr;
    std::set<std::string> reported_;
    std::u32string whole_, prose_;
    std::u32string_view end_;
    bool japanese_ = false, sentence_ = false;
    std::size_t first_japanese_ = 0;
    std::vector<Placeholder> placeholders_;
    std::vector<Span> fixed_;    // the host's fixed forms: "%2)", "%で"
    std::vector<bool> excused_;  // choices and fixed forms, no prose
};

} // namespace

std::vector<Finding> lint(const std::vector<Entry>& entries, const StyleRules& rules)
{
    std::vector<Finding> findings;
    Checker checker(rules, findings);
    for (const auto& entry : entries)
        checker.check(entry);
    checker.report_stale_exceptions();
    return findings;
}

std::string format_finding(const std::string& texts_file, const Finding& finding)
{
    std::string line = finding.file.empty() ? texts_file : finding.file;
    if (finding.line > 0)
        line += ":" + std::to_string(finding.line);
    return line + ": label " + std::to_string(finding.label) + ": " + finding.rule + ": " +
           finding.what;
}

} // namespace tnlang::tools::catalog
