/*
 * Finds misplaced marks in one text and hands each finding to a callback. Two passes share a
 * vector with one flag per character of the prose: no_prose fills it, and check_marks takes it
 * back and passes over the flagged characters where it looks for half-width marks and for the
 * prescribed colon. The sentence-mark and quotation checks ignore the flags. Which marks are
 * wrong, and where, comes from StyleRules; positions count code points, not bytes.
 */
#include "catalog/style/mark_checks.hpp"

#include <algorithm>

#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

// Lives for one pass over one text. It holds references, so the text, the flags, the rules and the
// callback must outlive it.
class MarkChecks {
public:
    MarkChecks(const MarkedText& text, std::vector<bool>& excused, const StyleRules& rules,
               const Report& report)
        : prose_(text.prose), end_(text.end), japanese_(text.japanese), sentence_(text.sentence),
          first_japanese_(text.first_japanese), fixed_(text.fixed), excused_(excused), rules_(rules),
          report_(report)
    {
    }

    // A prompt's half-width choices ("(1=MODE1, 2=MODE2)", "(Y/N)", "(1-%d)")
    // and the parenthesis that a fixed form such as "%2)" closes are no prose.
    void mark_no_prose()
    {
        // The flags are sized first: the fills below and the later checks index the vector by
        // prose offset without a test.
        excused_.assign(prose_.size(), false);
        for (const auto& f : fixed_) {
            std::fill(excused_.begin() + static_cast<std::ptrdiff_t>(f.begin),
                      excused_.begin() + static_cast<std::ptrdiff_t>(f.end), true);
            // Only the "(" itself is flagged, not what stands between it and the form. f.end - 1
            // needs a span that is not empty.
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
            // A "(" that opens the prose or follows a blank is not taken for a list of choices;
            // its marks stay subject to the checks.
            if (open == 0 || prose_[open - 1] == U' ')
                continue;
            const std::u32string_view inside = std::u32string_view(prose_).substr(open + 1, close - open - 1);
            const bool offers = inside.find_first_of(rules_.choice_marks) != std::u32string_view::npos;
            // One full-width mark inside is enough to make the parenthesis prose, even when a
            // choice mark stands there too.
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
        // One report for each entry of the rules: the break after it ends the walk over the prose,
        // and the next entry starts again at the first character.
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
                // "番号:" at the end of the prose passes, and so does "番号: %u"; "番号:%u" is wrong,
                // since Japanese stands before the mark and no blank after it.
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
            // A mark to avoid is reported even where it is flagged as no prose, but not as the
            // last character, where no value follows.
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
                // A "？" wins on either side: "？。" and "。？" both give "？". Without one the first of
                // the two marks is kept.
                const std::u32string one(1, prose_[i] == U'？' ? prose_[i] : prose_[i - 1]);
                report(sentence_mark_rule,
                       quoted(prose_.substr(i - 1, 2)) + ": end the sentence once: write " + quoted(one));
            } else if (prose_[i - 1] == U' ' || prose_[i - 1] == U'\u3000') {
                // word ends up just after the last character that is no blank. In "完了しました 。" the
                // mark is at 7, word becomes 6 and from 2, so the report quotes "しました 。" and asks
                // for "しました。".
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
            // The search starts after the opening mark because both marks may be the same
            // character, as in '%c'.
            const std::size_t close = prose_.find(q.close, open + 1);
            // An empty pair and one that a line break parts are left alone. With no newline find
            // gives npos, which is never below close.
            if (close == std::u32string::npos || close == open + 1 ||
                prose_.find(U'\n', open) < close)
                continue;
            const std::u32string name = prose_.substr(open + 1, close - open - 1);
            report(quotation_rule, quoted(prose_.substr(open, close + 1 - open)) + ": write " +
                                       quoted(decode_valid_utf8(rules_.quote_open) + name +
                                              decode_valid_utf8(rules_.quote_close)));
        }
    }

private:
    void report(const std::string& rule, const std::string& what) const { report_(rule, what); }

    const std::u32string& prose_;
    const std::u32string_view end_;
    const bool japanese_, sentence_;
    const std::size_t first_japanese_;
    const std::vector<Span>& fixed_;
    std::vector<bool>& excused_;
    const StyleRules& rules_;
    const Report& report_;
};

} // namespace

std::vector<bool> no_prose(const MarkedText& text, const StyleRules& rules)
{
    std::vector<bool> excused;
    // The empty Report is never called, since mark_no_prose reports nothing, and it lives until
    // the end of this statement, which is as long as the object that refers to it.
    MarkChecks(text, excused, rules, Report()).mark_no_prose();
    return excused;
}

void check_marks(const MarkedText& text, const std::vector<bool>& no_prose, const StyleRules& rules,
                 const Report& report)
{
    // no_prose must come from the same text, as its size has to match the prose. The copy is there
    // because MarkChecks takes a reference that it could write through.
    std::vector<bool> excused = no_prose;
    MarkChecks checks(text, excused, rules, report);
    checks.full_width();
    checks.caption_colon();
    checks.sentence_marks();
    checks.quotation();
}

} // namespace tnlang::tools::catalog
