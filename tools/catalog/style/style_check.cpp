/*
 * Checks each catalogue text against the style rules and returns what breaks them as findings.
 * Each entry is decoded once into shared state (the whole text, its prose, its trimmed end, its
 * placeholders), which the separate rules then read. Their results pass through one gate that
 * drops repeats within an entry and holds back what an exception excuses, remembering which
 * exceptions were of use. The stale exceptions can therefore be told only after the last entry has
 * been checked. A text that is no valid UTF-8 gets a single finding and skips the rules, since
 * decoding needs valid input.
 */
#include "catalog/style/style_check.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "catalog/check/directives.hpp"
#include "catalog/io/utf8.hpp"
#include "catalog/style/mark_checks.hpp"
#include "catalog/style/style_text.hpp"

namespace tnlang::tools::catalog {

namespace {


// Offsets count characters of the decoded prose, not bytes; those of VariantMatch count bytes of
// the entry's raw text, so the two must not be mixed. A hexadecimal placeholder is numeric too,
// while one that converts no integer, such as "%s", has both flags false.
struct Placeholder {
    std::size_t begin, end; // [begin, end) in the text
    bool numeric;
    bool hexadecimal;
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
        // With the directive at [0, 2) in "%2)", the ")" at 2 is taken in and the span becomes [0,
        // 3). A "%" there is left out because it may start a directive of its own, and at the end
        // of the text there is nothing to take.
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

// Keeps two kinds of state: present_ and used_ grow over all entries, the rest is set anew for
// each valid one. It holds references to the rules and the findings, and used_ stores addresses of
// exceptions inside the rules, so both must outlive the checker and the rules must not change
// meanwhile.
class Checker {
public:
    Checker(const StyleRules& rules, std::vector<Finding>& findings)
        : rules_(rules), findings_(findings)
    {
    }

    void check(const Entry& entry)
    {
        entry_ = &entry;
        // Repeats are dropped within one entry; without this a message already given for one label
        // would be lost for the next.
        reported_.clear();
        present_.insert(entry.label);
        if (first_invalid_utf8(entry.text) != std::string::npos) {
            // No exception excuses it: the text cannot be read at all.
            findings_.push_back({"", entry.line, entry.label, utf8_rule,
                                 "the text is no valid UTF-8, which no style rule can read: "
                                 "write it in UTF-8"});
            return;
        }
        // The order from here on matters: prose_ is cut from whole_, end_ from prose_, and the
        // flags, placeholders and MarkedText are worked out from those. A rule called before the
        // last of them is set would read the previous entry's values.
        whole_ = decode_valid_utf8(entry.text);
        prose_ = whole_.substr(prose_start(whole_));
        japanese_ = std::any_of(prose_.begin(), prose_.end(), is_japanese);
        end_ = trimmed_right(prose_);
        // A sentence here is Japanese prose that closes with one of these marks; "長さ %u" without a
        // "。" is none, and placeholder_spacing() leaves it alone.
        sentence_ = japanese_ && !end_.empty() &&
                    std::u32string_view(U"。？！?!").find(end_.back()) != std::u32string_view::npos;
        // placeholders_of() appends to this list and does not empty it, so spans of the previous
        // entry would otherwise remain.
        fixed_.clear();
        placeholders_ = placeholders_of(prose_, fixed_);
        // Equals prose_.size() when the prose holds no Japanese character.
        first_japanese_ = static_cast<std::size_t>(
            std::find_if(prose_.begin(), prose_.end(), is_japanese) - prose_.begin());
        const MarkedText marked{prose_, end_, japanese_, sentence_, first_japanese_, fixed_};
        const std::vector<bool> excused = no_prose(marked, rules_);
        glossary();
        characters();
        unit_spacing();
        number_spacing();
        placeholder_spacing();
        particle_spacing();
        check_marks(marked, excused, rules_,
                    [this](const std::string& rule, const std::string& what) { report(rule, what); });
        hex_mark();
        endings();
    }

    // The exceptions that excused nothing among the labels checked.
    void report_stale_exceptions()
    {
        for (const auto& e : rules_.exceptions)
            report_if_stale(e, [](const std::string& rule) { return "the exception for \"" + rule + "\""; });
        for (const auto& c : rules_.concepts)
            for (const auto& e : c.exceptions)
                report_if_stale(e, [&c](const std::string&) {
                    return "the exception of the concept \"" + c.name + "\"";
                });
    }

private:
    // Name is a callable that turns a rule into the words that open the message, so that general
    // exceptions and those of a concept share this code.
    template <class Name>
    void report_if_stale(const Exception& e, Name name)
    {
        // Finds the lowest checked label not below e.first. For an exception of 100 to 200 and
        // checked labels 50 and 150 that is 150, which the finding then carries; with 50 and 250
        // it is 250, beyond the range, and nothing is said, since an exception whose labels were
        // not checked had no chance to excuse anything.
        const auto present = present_.lower_bound(e.first);
        if (present == present_.end() || *present > e.last)
            return;
        // Use is tracked by rule, so an exception that lists two rules and excuses one is reported
        // for the other.
        for (const auto& rule : e.rules)
            if (used_.count({&e, rule}) == 0)
                findings_.push_back({rules_.name, e.line, *present, stale_exception_rule,
                                     name(rule) + " excuses nothing; remove it"});
    }

    // The gate for the rules' findings, also handed to check_marks() as a callback. A finding that
    // bypasses it neither respects the exceptions nor marks them as used, which would make
    // report_stale_exceptions() call them stale.
    void report(const std::string& rule, const std::string& what)
    {
        // The key joins rule and message, so one rule may report several different faults of a
        // text, but two equal placeholders with the same fault give one finding.
        if (!reported_.insert(rule + '\n' + what).second)
            return;
        if (const Exception* e = rules_.exception_for(entry_->label, rule)) {
            used_.insert({e, rule});
            return;
        }
        findings_.push_back({"", entry_->line, entry_->label, rule, what});
    }

    // Where a variant stands in a text: [begin, end) in its bytes.
    struct VariantMatch {
        // Points into the glossary of the rules; glossary() uses this address to tell whether a
        // variant was already reported.
        const GlossaryEntry* entry;
        std::size_t begin, end;
        std::string near; // the word of its sentence that tells the concept
    };

    // The sentence around byte at: [begin, end), parted by the marks that
    // end a sentence and by newlines.
    static std::pair<std::size_t, std::size_t> sentence_around(const std::string& text, std::size_t at)
    {
        // The ASCII marks can be sought in the raw bytes because no byte of a longer UTF-8
        // character has an ASCII value.
        static const char* const ends[] = {"。", "？", "！", "?", "!", "\n"};
        std::size_t begin = 0, end = text.size();
        for (const char* mark : ends) {
            const std::string_view m = mark;
            // At 0 there is nothing before, and at - 1 would wrap round to the largest value and
            // make rfind search the whole text.
            const std::size_t before = at == 0 ? std::string::npos : text.rfind(m, at - 1);
            if (before != std::string::npos)
                begin = std::max(begin, before + m.size());
            // A mark not found gives npos, the largest value, so the minimum keeps the end found
            // so far. In "A。B？C" with at = 4 (the B), the "。" at bytes 1 to 3 gives begin 4 and
            // the "？" at 5 gives end 5: the closing mark stays outside.
            end = std::min(end, text.find(m, at));
        }
        return {begin, end};
    }

    // Each place where the pieces of entry stand in order within one
    // sentence, beside one of its near words if it has any.
    void matches_of(const GlossaryEntry& g, std::vector<VariantMatch>& found) const
    {
        const std::string& text = entry_->text;
        // Searches the raw text, so the part before the prose is covered as well. Stepping by one
        // byte finds overlapping places too; it may land inside a character, but a piece that is
        // valid UTF-8 cannot match there. An entry needs at least one piece.
        for (std::size_t at = text.find(g.pieces[0]); at != std::string::npos;
             at = text.find(g.pieces[0], at + 1)) {
            const auto [sentence_begin, sentence_end] = sentence_around(text, at);
            std::size_t end = at + g.pieces[0].size();
            bool whole = end <= sentence_end;
            // Each further piece is sought from the end of the one before, other text being
            // allowed between them. Taking the nearest place is enough: if that one runs past the
            // sentence, no later one can lie within it.
            for (std::size_t p = 1; whole && p < g.pieces.size(); ++p) {
                const std::size_t next = text.find(g.pieces[p], end);
                whole = next != std::string::npos && next + g.pieces[p].size() <= sentence_end;
                end = whole ? next + g.pieces[p].size() : end;
            }
            if (!whole)
                continue;
            const std::string_view sentence =
                std::string_view(text).substr(sentence_begin, sentence_end - sentence_begin);
            const auto near = std::find_if(g.near.begin(), g.near.end(), [&](const std::string& w) {
                return sentence.find(w) != std::string_view::npos;
            });
            // An entry without near words matches on its pieces alone; otherwise the first listed
            // word that the sentence holds is kept for the message.
            if (g.near.empty() || near != g.near.end())
                found.push_back({&g, at, end, near == g.near.end() ? "" : *near});
        }
    }

    // Each variant once, unless a longer variant holds it ("フォルダー" is
    // reported as itself, not as the "フォルダ" inside it) or its concept
    // excuses the label.
    void glossary()
    {
        std::vector<VariantMatch> found;
        for (const auto& g : rules_.glossary)
            matches_of(g, found);
        std::set<const GlossaryEntry*> reported;
        for (const auto& m : found) {
            // "フォルダー" takes 15 bytes and the "フォルダ" at the same place 12, so the shorter is held
            // by the longer. Two matches of equal length do not hold each other. A held match is
            // not put into reported, so the same variant standing alone elsewhere in the text is
            // still found.
            const bool held = std::any_of(found.begin(), found.end(), [&](const VariantMatch& o) {
                return o.begin <= m.begin && m.end <= o.end && o.end - o.begin > m.end - m.begin;
            });
            if (held || !reported.insert(m.entry).second)
                continue;
            const Concept& c = rules_.concepts[m.entry->concept];
            // The concept's own exceptions come before the general ones that report() asks for, so
            // a general exception is not marked as used by a match that the concept already
            // excuses. The key carries glossary_rule because report_if_stale() looks up each rule
            // that the exception lists.
            if (const Exception* e = excused_by(c.exceptions, entry_->label)) {
                used_.insert({e, glossary_rule});
                continue;
            }
            std::string about = c.name;
            if (!c.form.empty())
                about += ", said as \"" + c.form + "\"";
            report(glossary_rule, "\"" + m.entry->avoid + "\"" +
                                      (m.near.empty() ? "" : " beside \"" + m.near + "\"") +
                                      (about.empty() ? "" : " (" + about + ")") + ": write \"" +
                                      m.entry->preferred + "\"");
        }
    }

    static const Exception* excused_by(const std::vector<Exception>& exceptions, long label)
    {
        const auto e = std::find_if(exceptions.begin(), exceptions.end(), [label](const Exception& x) {
            return label >= x.first && label <= x.last;
        });
        return e == exceptions.end() ? nullptr : &*e;
    }

    void characters()
    {
        // Looks at the whole text, not just the prose, and names the first offending character of
        // each range; others of the same range come to light once that one is replaced.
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
        // For placeholders a unit wants one blank and a counter none: with "MB" as a unit and "個"
        // as a counter, "%dMB" becomes "%d MB" and "%d 個" becomes "%d個". Numbers written out
        // follow another rule, in number_spacing().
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
            // Steps back over the blanks before the placeholder. If there are none, the spacing is
            // already right; if the walk reaches 0, no word stands before it. A value that follows
            // a spaced number and its unit keeps its blank.
            while (word_end > 0 && prose_[word_end - 1] == U' ')
                --word_end;
            if (word_end == p.begin || word_end == 0 || !is_japanese(prose_[word_end - 1]) ||
                follows_a_number(word_end))
                continue;
            std::size_t word_start = word_end;
            // Takes at most six characters of the word, enough to find the place in the message,
            // and stops at punctuation so that the quotation stays within one phrase.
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
            // A digit that continues a name starts no number. In "v12 MB" the 1 is passed over
            // because of the v, and the 2 because of the 1, which is why digits count as name
            // characters. Digits inside a placeholder, such as the width in "%9ld", are not text.
            if (!digit(text[i]) || in_placeholder(i) || (i > 0 && name_character(text[i - 1]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            // A point belongs to the number if a digit follows it: "44.1" is taken whole, while a
            // point that closes a phrase is left out.
            while (end < text.size() && (digit(text[end]) ||
                                         (text[end] == U'.' && end + 1 < text.size() && digit(text[end + 1]))))
                ++end;
            std::size_t word = end;
            while (word < text.size() && text[word] == U' ')
                ++word;
            // Without a blank after the number there is nothing to report. "4 秒" has end 1 and
            // word 2 and, with "秒" listed, is to become "4秒"; units and counters are treated alike
            // here.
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
                // In "%s を開けません" the particle "を" stands at 3 and "開" at 4, so "%s を" is reported.
                // A particle at the end of the text, or one with a blank of either width after it,
                // is left alone.
                if (prose_.compare(word, particle.size(), particle) != 0 || after >= prose_.size() ||
                    !is_japanese(prose_[after]) || prose_[after] == U'　')
                    continue;
                const std::u32string placeholder = prose_.substr(p.begin, p.end - p.begin);
                report(particle_spacing_rule, quoted(prose_.substr(p.begin, after - p.begin)) +
                                                  ": write " + quoted(placeholder + particle));
                // One finding for each placeholder: where several particles fit, the first in the
                // order of the rules decides.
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
        // A placeholder at the very end of the text is reported too, because comparing the mark
        // with nothing gives a difference.
        for (const auto& p : placeholders_)
            if (p.hexadecimal && prose_.compare(p.end, mark.size(), mark) != 0) {
                const std::u32string placeholder = prose_.substr(p.begin, p.end - p.begin);
                report(hex_mark_rule, quoted(placeholder) + ": write " + quoted(placeholder + mark));
            }
    }

    // Whether a unit of a number ends at end: "%d 分 %d 秒" spaces both.
    bool follows_a_number(std::size_t end) const
    {
        // In "%d 分 %d 秒" the text before the second placeholder, its blanks removed, is "%d 分".
        // With "分" as a unit, the character before it, at index 2, is a blank, so
        // placeholder_spacing() does not ask to close up the second value.
        const std::u32string_view before = std::u32string_view(prose_).substr(0, end);
        const std::u32string* unit = ending_of(before, rules_.units);
        return unit != nullptr && before.size() > unit->size() &&
               before[before.size() - unit->size() - 1] == U' ';
    }

    void endings()
    {
        // The check for an empty end also serves question_ending(), last_sentence() and the tests
        // below, which read or remove the last character without asking again.
        if (!japanese_ || end_.empty())
            return;
        question_ending();
        if (const auto* e = ending_of(end_, rules_.statement_endings))
            report(statement_ending_rule, "the statement ends with " + quoted(*e) +
                                              ": write " + quoted(*e + U"。"));
        // "…してください(2/3/6)": the parenthesis belongs before the ending.
        const std::u32string_view bare = without_parenthesis(end_);
        // The sizes differ when a parenthesis was taken off; without this test a plain statement
        // ending would be reported a second time in other words.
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
        // The character before the mark must be Japanese, so a colon after a Latin name or a
        // placeholder is no heading. The message quotes up to the last seven characters, the mark
        // included.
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
        // At most one closing mark is taken off, and it is put back in the quotation: with "か" as
        // a question ending, "削除しますか?" is reported as "か?" to be written "か？". The full-width "？"
        // is not taken off, as it is the form wanted.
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
        // Needs an end_ that closes with "。", which endings() tests before it calls the users of
        // this method. That mark is dropped first, or the search would find it and return an empty
        // sentence: "A。B。" becomes "A。B" and then "B".
        std::u32string_view body = end_.substr(0, end_.size() - 1);
        const std::size_t start = body.find_last_of(U"。？！\n");
        return start == std::u32string_view::npos ? body : body.substr(start + 1);
    }

    // "…を検索中。" is a verb phrase; a progress line is the noun "…の検索中。".
    void progress_form()
    {
        const std::u32string_view sentence = last_sentence();
        const std::u32string* progress = ending_of(sentence, rules_.progress_endings);
        // The last "を" counts, being the one nearest the progress word. For "ファイルを検索中。" the tail
        // is "を検索中", and the message swaps its first character to give "の検索中。".
        const std::size_t object = sentence.rfind(U'を');
        if (progress == nullptr || object == std::u32string_view::npos)
            return;
        const std::u32string_view tail = sentence.substr(object);
        // A "の", a comma or a blank after the "を" means that more than a plain verb noun follows,
        // and changing the particle alone would not mend such a phrase.
        if (tail.find_first_of(U"の、 ") != std::u32string_view::npos)
            return;
        report(progress_form_rule, quoted(std::u32string(tail) + U"。") + ": write " +
                                       quoted(U"の" + std::u32string(tail.substr(1)) + U"。"));
    }

    // A "。" after anything but a statement, a progress line or an error
    // noun ends a caption, and captions are bare.
    void caption_ending()
    {
        // The parenthesis is set aside so that the words before it decide; a sentence that leaves
        // nothing is passed over. Question endings are let through because question_ending()
        // already reports them when a "。" follows.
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
    // Pairs of an exception and the rule it excused, keyed by address: two exceptions with equal
    // contents are still told apart.
    std::set<std::pair<const Exception*, std::string>> used_;

    const Entry* entry_ = nullptr;
    std::set<std::string> reported_;
    std::u32string whole_, prose_;
    // A view, not a copy, so prose_ must stay as it is while the rules of an entry run.
    std::u32string_view end_;
    bool japanese_ = false, sentence_ = false;
    std::size_t first_japanese_ = 0;
    std::vector<Placeholder> placeholders_;
    std::vector<Span> fixed_; // the host's fixed forms: "%2)", "%で"
};

} // namespace

std::vector<Finding> lint(const std::vector<Entry>& entries, const StyleRules& rules)
{
    std::vector<Finding> findings;
    // One checker serves all entries, since a range of labels may be excused by any of them; a new
    // one for each entry would call exceptions stale that another entry uses. Findings follow the
    // order of the entries, with the stale exceptions last.
    Checker checker(rules, findings);
    for (const auto& entry : entries)
        checker.check(entry);
    checker.report_stale_exceptions();
    return findings;
}

std::string format_finding(const std::string& texts_file, const Finding& finding)
{
    // Findings about a text leave their file empty and get texts_file; stale exceptions carry the
    // name of the rules instead. A line of 0 or less is left out, so the result begins "name:12:
    // label 7: " or "name: label 7: ".
    std::string line = finding.file.empty() ? texts_file : finding.file;
    if (finding.line > 0)
        line += ":" + std::to_string(finding.line);
    return line + ": label " + std::to_string(finding.label) + ": " + finding.rule + ": " +
           finding.what;
}

} // namespace tnlang::tools::catalog
