/*
 * Reads a translator's rules file into a StyleRules and answers a few questions about the result.
 * A Parser walks the text line by line: a heading picks a row of the section table, and each later
 * line goes to that row's reader, which fills the shared rules_ or throws RulesError with the file
 * and line. What can only be judged with the whole file read, such as whether a concept is
 * complete or a rule name exists, is checked after the last line. Readers decode words without
 * checking them again, because parse refuses invalid UTF-8 before the first line is read.
 */
#include "catalog/style/style_rules.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "catalog/io/lines.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

// Goes by the section names that Parser::line records, not by the lists, so a new kind of rule
// needs no change here as long as its row in the section table says that it sets rules.
bool StyleRules::empty() const
{
    return sections_with_rules.empty();
}

// The first match in file order wins when ranges overlap; both ends of a range count. Only the
// [exceptions] entries are searched: those of a concept sit in Concept::exceptions. The pointer
// goes into the vector, so it holds only while these rules live and the list is unchanged.
const Exception* StyleRules::exception_for(long label, const std::string& rule) const
{
    for (const auto& e : exceptions)
        if (label >= e.first && label <= e.last && e.rules.count(rule) != 0)
            return &e;
    return nullptr;
}

// The names that an exception or an example may use. stale_exception_rule and utf8_rule are left
// out, so the parser refuses an exception for either as an unknown rule.
std::set<std::string> StyleRules::rule_names() const
{
    std::set<std::string> names = {glossary_rule,          unit_spacing_rule,
                                   placeholder_spacing_rule, full_width_rule,
                                   statement_ending_rule,  question_ending_rule,
                                   progress_ending_rule,   progress_form_rule,
                                   caption_ending_rule,    hex_mark_rule,
                                   particle_spacing_rule,  caption_colon_rule,
                                   sentence_mark_rule,     quotation_rule};
    // Several ranges may share one rule name; the set keeps it once.
    for (const auto& range : characters)
        names.insert(range.rule);
    return names;
}

namespace {

// Blank-separated words, up to a '#' that begins a word.
std::vector<std::string> words_of(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        // A '#' inside a word is kept: "cm a#b # note" gives "cm" and "a#b". A word that begins
        // with '#' can therefore not be written in a section that is read by words.
        i = line.find_first_not_of(" \t", i);
        if (i == std::string_view::npos || line[i] == '#')
            return words;
        // The last word has no blank behind it; min turns npos into the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t", i), line.size());
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
}

// Puts one blank between words however many the file has. With from at or past the end the result
// is empty, which is how a word swap of two words gets an empty name.
std::string joined(const std::vector<std::string>& words, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i)
        text += (text.empty() ? "" : " ") + words[i];
    return text;
}

// Holds the state of one reading: the rules so far, the open section, the line number and the open
// concept. It serves a single parse, which moves the rules out at its end.
class Parser {
public:
    Parser(const std::string& name) { rules_.name = name; }

    StyleRules parse(std::string_view text)
    {
        // Tested apart from the UTF-8 check, since a byte-order mark is itself valid UTF-8 and
        // would otherwise become part of the first word.
        if (starts_with_byte_order_mark(text))
            fail(1, "starts with a byte-order mark: the rules must be UTF-8 text without one");
        if (const std::size_t bad = first_invalid_utf8(text); bad != std::string_view::npos)
            fail(1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n')),
                 "the rules must be UTF-8 text");
        for_each_line(text, [this](std::string_view line) {
            // Counted before the line is read, so that numbers start at 1 and both fail and the
            // stored entries name the current line.
            ++line_;
            this->line(line);
        });
        check_blocks();
        // Looked up only now because a [characters] line may add a rule name after the exceptions
        // or examples that use it. The errors take the stored line, as line_ already stands at the
        // end of the file. Exceptions of a concept need no lookup: they carry glossary_rule, which
        // the parser sets itself.
        const auto known = rules_.rule_names();
        for (const auto& exception : rules_.exceptions)
            for (const auto& rule : exception.rules)
                if (known.count(rule) == 0)
                    fail(exception.line, "unknown rule \"" + rule + "\"");
        for (const auto& example : rules_.examples)
            if (known.count(example.rule) == 0)
                fail(example.line, "unknown rule \"" + example.rule + "\"");
        // A member is not moved implicitly on return; without the move all the lists would be
        // copied.
        return std::move(rules_);
    }

private:
    [[noreturn]] void fail(int line, const std::string& what) const
    {
        throw RulesError(rules_.name + ":" + std::to_string(line) + ": " + what);
    }
    // For errors on the line being read; checks made after the last line must pass the stored line
    // instead.
    [[noreturn]] void fail(const std::string& what) const { fail(line_, what); }

    // A section of the file: its name, what reads its lines, and whether
    // they set rules (examples only show them).
    struct Section {
        std::string_view name;
        // Gets the raw line as well as its words, because examples have quoted texts whose blanks
        // and '#' the split into words would lose.
        void (Parser::*read)(std::string_view line, const std::vector<std::string>& words);
        bool sets_rules;
    };
    static const Section* section_named(std::string_view name);

    void line(std::string_view line)
    {
        const auto words = words_of(line);
        if (words.empty())
            return;
        // Holds in every section, so no rule line can begin with '['. A lone "[" is refused by the
        // test of its last character, which also keeps size() - 2 below from wrapping around.
        if (words[0].front() == '[') {
            if (words.size() != 1 || words[0].back() != ']')
                fail("a section heading stands alone: [name]");
            const std::string name = words[0].substr(1, words[0].size() - 2);
            section_ = section_named(name);
            if (section_ == nullptr)
                fail("unknown section [" + name + "]");
            // A concept does not stay open across a heading, even if the next heading is
            // [glossary] again.
            concept_open_ = false;
            return;
        }
        if (section_ == nullptr)
            fail("a rule before the first [section]");
        (this->*section_->read)(line, words);
        // Recorded only after the reader has accepted a line, so a heading with nothing but
        // comments under it leaves the rules empty.
        if (section_->sets_rules)
            rules_.sections_with_rules.emplace(section_->name);
    }

    void units(std::string_view, const std::vector<std::string>& words)
    {
        for (const auto& word : words)
            rules_.units.push_back(decode_valid_utf8(word));
    }

    void counters(std::string_view, const std::vector<std::string>& words)
    {
        for (const auto& word : words)
            rules_.counters.push_back(decode_valid_utf8(word));
    }

    void particles(std::string_view, const std::vector<std::string>& words)
    {
        for (const auto& word : words)
            rules_.particles.push_back(decode_valid_utf8(word));
    }

    // A word swap "AVOID PREFERRED [WHAT IT NAMES]" on one line, or a
    // concept's block: "concept NAME", then its "form", "variant" and
    // "except" lines.
    void glossary(std::string_view, const std::vector<std::string>& words)
    {
        // The first word decides the kind of line, so "concept", "form", "variant" and "except"
        // cannot be the avoided word of a swap; such a variant has to stand in a concept's block.
        const std::string& key = words[0];
        if (key == "concept") {
            if (words.size() < 2)
                fail("a concept begins: concept NAME");
            concept_open_ = true;
            // Keeps the index, not a pointer, since the concepts vector may move its elements as
            // it grows. Word swaps are not listed here and so escape the check for a form.
            blocks_.push_back(rules_.concepts.size());
            rules_.concepts.push_back({joined(words, 1), {}, {}, line_});
        } else if (key == "form" || key == "variant" || key == "except") {
            if (!concept_open_)
                fail("a \"" + key + "\" line belongs to a concept: begin it with \"concept NAME\"");
            concept_line(rules_.concepts.back(), words);
        } else {
            if (words.size() < 2)
                fail("a glossary line is: AVOID PREFERRED [WHAT IT NAMES], or a line of a "
                     "concept (concept NAME, form TEXT, variant VARIANT WRITE [near WORD|WORD...], "
                     "except LABEL[-LABEL] REASON)");
            // A word swap ends the block before it: a "form" line after it is refused rather than
            // added to the swap's concept, which is now the last one.
            concept_open_ = false;
            // The concept must be pushed before variant is called, which ties its entry to the
            // last concept.
            rules_.concepts.push_back({joined(words, 2), {}, {}, line_});
            variant(words[0], words[1], {});
        }
    }

    void concept_line(Concept& concept, const std::vector<std::string>& words)
    {
        const std::string& key = words[0];
        if (key == "form") {
            // An empty form means that none was read yet, so a second form line fails. The lines
            // of a block may otherwise come in any order.
            if (words.size() < 2 || !concept.form.empty())
                fail("a concept has one form line: form TEXT");
            concept.form = joined(words, 1);
        } else if (key == "variant") {
            if (!(words.size() == 3 || (words.size() == 5 && words[3] == "near")))
                fail("a variant line is: variant VARIANT WRITE [near WORD|WORD...]");
            // "variant A B near C|D" has five words and gives near the parts "C" and "D"; with
            // three words near stays empty.
            variant(words[1], words[2], words.size() == 5 ? parts(words[4], "|") : std::vector<std::string>{});
        } else {
            long first = 0, last = 0;
            if (words.size() < 3 || !label_range(words[1], first, last))
                fail("a concept's exception is: except LABEL[-LABEL] REASON (the reason is required)");
            concept.exceptions.push_back({first, last, {glossary_rule}, joined(words, 2), line_});
        }
    }

    // text parted at each separator; fails on an empty part.
    std::vector<std::string> parts(const std::string& text, std::string_view separator) const
    {
        std::vector<std::string> found;
        // With "|", "a|b" gives "a" and "b". For "a|" the second round starts at the end of the
        // text, where end equals start, and fails; "|a" and "a||b" fail by the same test.
        for (std::size_t start = 0;;) {
            const std::size_t end = std::min(text.find(separator, start), text.size());
            if (end == start)
                fail("an empty part in \"" + text + "\": \"" + std::string(separator) +
                     "\" stands between words, never at an end nor twice in a row");
            found.push_back(text.substr(start, end - start));
            if (end == text.size())
                return found;
            // Steps by the separator's length in bytes, as "…" takes more than one in UTF-8.
            start = end + separator.size();
        }
    }

    void variant(const std::string& avoid, const std::string& preferred, std::vector<std::string> near)
    {
        // Attaches to the last concept, so at least one must exist. Both callers see to that: a
        // swap pushes its own, and a concept line needs an open block.
        rules_.glossary.push_back({avoid, preferred, rules_.concepts.size() - 1, parts(avoid, "…"),
                                   std::move(near), line_});
    }

    // Each concept's block names its form and at least one variant.
    void check_blocks() const
    {
        // Runs after the whole file, since the form and the variants may follow in any order.
        // Variants point to their concept by index, so they are found by searching the glossary
        // for it.
        for (const std::size_t i : blocks_) {
            const Concept& c = rules_.concepts[i];
            const bool varied = std::any_of(rules_.glossary.begin(), rules_.glossary.end(),
                                            [i](const GlossaryEntry& g) { return g.concept == i; });
            if (c.form.empty() || !varied)
                fail(c.line, "the concept \"" + c.name +
                                 "\" needs its form line and at least one variant line");
        }
    }

    // "LABEL LABEL REASON": two labels whose texts the similar-texts finder
    // pairs, recorded as saying different things.
    void similar(std::string_view, const std::vector<std::string>& words)
    {
        long first = 0, second = 0;
        if (words.size() < 3 || !label_number(words[0], first) || !label_number(words[1], second) ||
            first == second)
            fail("a recorded pair is: LABEL LABEL REASON (two labels, and the reason is required)");
        // Puts the smaller label first, so that "20 10" is stored as 10 and 20 and is caught as a
        // repeat of "10 20".
        if (first > second)
            std::swap(first, second);
        for (const auto& r : rules_.similar)
            if (r.first == first && r.second == second)
                fail("the pair " + std::to_string(first) + " " + std::to_string(second) +
                     " is recorded on line " + std::to_string(r.line) + " already");
        rules_.similar.push_back({first, second, joined(words, 2), line_});
    }

    void full_width(std::string_view, const std::vector<std::string>& words)
    {
        // In valid UTF-8 a word of one byte is an ASCII character, so the byte is its code point
        // and needs no decoding.
        if (words.size() != 3 || words[0].size() != 1 ||
            (words[2] != "sentence" && words[2] != "touching" && words[2] != "beside"))
            fail("a full-width line is: MARK FULL-WIDTH sentence|touching|beside");
        const MarkPlace where = words[2] == "sentence"   ? MarkPlace::sentence
                                : words[2] == "touching" ? MarkPlace::touching
                                                         : MarkPlace::beside;
        rules_.full_width.push_back(
            {static_cast<char32_t>(static_cast<unsigned char>(words[0][0])), words[1], where});
    }

    // One character of the file, as a word.
    char32_t character(const std::string& word, const char* form) const
    {
        // Counts code points, not bytes: "。" passes with three bytes, while a letter followed by a
        // combining mark fails with two code points.
        const std::u32string c = decode_valid_utf8(word);
        if (c.size() != 1)
            fail(form);
        return c[0];
    }

    void colon(std::string_view, const std::vector<std::string>& words)
    {
        const char* const form = "the [colon] section holds one line: COLON AVOID...";
        // A colon other than 0 shows that the section's line was read already. At least one colon
        // to avoid is required.
        if (words.size() < 2 || rules_.colon != 0)
            fail(form);
        rules_.colon = character(words[0], form);
        for (std::size_t i = 1; i < words.size(); ++i)
            rules_.colon_avoid += character(words[i], form);
    }

    void sentence_marks(std::string_view, const std::vector<std::string>& words)
    {
        const char* const form = "a sentence-marks line is: end MARK... | never MARK WRITE";
        if (words.size() >= 2 && words[0] == "end") {
            // Adds to the marks, so they may be spread over several "end" lines.
            for (std::size_t i = 1; i < words.size(); ++i)
                rules_.sentence_marks += character(words[i], form);
        } else if (words.size() == 3 && words[0] == "never") {
            rules_.final_marks.push_back({character(words[1], form), words[2]});
        } else {
            fail(form);
        }
    }

    void quotes(std::string_view, const std::vector<std::string>& words)
    {
        const char* const form = "a quotes line is: use OPEN CLOSE | avoid OPEN CLOSE";
        if (words.size() != 3 || (words[0] != "use" && words[0] != "avoid"))
            fail(form);
        if (words[0] == "avoid") {
            rules_.quotes_avoid.push_back({character(words[1], form), character(words[2], form)});
        } else if (rules_.quote_open.empty()) {
            // Called only for the check that each is one character; the pair to use is kept as
            // UTF-8, unlike the pairs to avoid.
            character(words[1], form);
            character(words[2], form);
            rules_.quote_open = words[1];
            rules_.quote_close = words[2];
        } else {
            fail(form);
        }
    }

    void choices(std::string_view, const std::vector<std::string>& words)
    {
        const char* const form = "a choices line is: prompt ENDING... | marks MARK...";
        if (words.size() >= 2 && words[0] == "prompt") {
            for (std::size_t i = 1; i < words.size(); ++i)
                rules_.prompt_endings.push_back(decode_valid_utf8(words[i]));
        } else if (words.size() >= 2 && words[0] == "marks") {
            for (std::size_t i = 1; i < words.size(); ++i)
                rules_.choice_marks += character(words[i], form);
        } else {
            fail(form);
        }
    }

    // A quoted example with the escapes \" and \\; i stops behind it.
    bool quoted_text(std::string_view line, std::size_t& i, std::string& text) const
    {
        // Skips the blanks before the opening quote, so the second call can start right behind the
        // first text.
        i = line.find_first_not_of(" \t", i);
        if (i == std::string_view::npos || line[i] != '"')
            return false;
        for (++i; i < line.size(); ++i) {
            if (line[i] == '"') {
                ++i;
                return true;
            }
            // Drops the backslash only before a quote or another backslash. Any other stays in the
            // text: \n is kept as two characters.
            if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                ++i;
            text += line[i];
        }
        // The line ended before a closing quote; text may hold a part of it by now, which the
        // caller discards by failing.
        return false;
    }

    void example(std::string_view line, const std::vector<std::string>&)
    {
        const char* const form = "an example is: RULE \"BAD\" \"GOOD\" REASON (the reason is required)";
        const std::size_t start = line.find_first_not_of(" \t");
        if (line[start] == '#')
            return;
        std::size_t i = std::min(line.find_first_of(" \t", start), line.size());
        RuleExample e{std::string(line.substr(start, i - start)), {}, {}, {}, line_};
        if (!quoted_text(line, i, e.bad) || !quoted_text(line, i, e.good))
            fail(form);
        // Split into words from behind the second text, so a '#' here does begin a comment, and a
        // line with only a comment left has no reason and fails.
        e.reason = joined(words_of(line.substr(i)), 0);
        if (e.reason.empty())
            fail(form);
        rules_.examples.push_back(std::move(e));
    }

    // Writes value even when it returns false, so it counts only after a true result.
    static bool code_point(const std::string& word, char32_t& value)
    {
        if (word.size() < 3 || word.compare(0, 2, "U+") != 0)
            return false;
        // Hex digits only: no sign, no blank, no "0x".
        unsigned long v = 0;
        const char* const end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(word.data() + 2, end, v, 16);
        value = static_cast<char32_t>(v);
        // stop must reach the end, or "U+30x" would pass as 30; a number too large for v is
        // reported through error.
        return error == std::errc() && stop == end && v <= 0x10FFFF;
    }

    void characters(std::string_view, const std::vector<std::string>& words)
    {
        const std::size_t dash = words.empty() ? std::string::npos : words[0].find('-');
        CharacterRange range{};
        // "U+FF10-U+FF19" is cut at its first dash into two code points, both inside the range. A
        // single character is written with itself at both ends.
        if (words.size() < 3 || dash == std::string::npos ||
            !code_point(words[0].substr(0, dash), range.first) ||
            !code_point(words[0].substr(dash + 1), range.last) || range.first > range.last)
            fail("a characters line is: U+FIRST-U+LAST RULE WHAT TO WRITE INSTEAD");
        range.rule = words[1];
        range.preferred = joined(words, 2);
        rules_.characters.push_back(range);
    }

    void endings(std::string_view, const std::vector<std::string>& words)
    {
        std::vector<std::u32string>* list = nullptr;
        if (words[0] == "statement") list = &rules_.statement_endings;
        if (words[0] == "question") list = &rules_.question_endings;
        if (words[0] == "progress") list = &rules_.progress_endings;
        if (words[0] == "noun") list = &rules_.noun_endings;
        if (words[0] == "heading") list = &rules_.heading_marks;
        // An unknown first word leaves list null. Lines of the same kind add to one list.
        if (list == nullptr || words.size() < 2)
            fail("an endings line is: statement|question|progress|noun|heading ENDING...");
        for (std::size_t i = 1; i < words.size(); ++i)
            list->push_back(decode_valid_utf8(words[i]));
    }

    void hex(std::string_view, const std::vector<std::string>& words)
    {
        // A mark already set means a second line, which fails instead of replacing it.
        if (words.size() != 1 || !rules_.hex_mark.empty())
            fail("the [hex] section holds one word, the mark after a hexadecimal value");
        rules_.hex_mark = words[0];
    }

    void placeholders(std::string_view, const std::vector<std::string>& words)
    {
        if (words.size() != 2 || words[0] != "tight" || words[1] != "sentence")
            fail("the [placeholders] section holds \"tight sentence\": no blank between a word "
                 "and its placeholder inside a sentence");
        rules_.tight_in_sentence = true;
    }

    static bool label_number(const std::string& word, long& value)
    {
        // Nine digits at most keep the value below 1,000,000,000, which fits a long of 32 bits, so
        // stol cannot throw.
        if (word.empty() || word.size() > 9 ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        value = std::stol(word);
        return true;
    }

    static bool label_range(const std::string& word, long& first, long& last)
    {
        const std::size_t dash = word.find('-');
        // Without a dash the word is both ends: "100" gives 100 to 100. "100-" fails on its empty
        // second number, "1-2-3" on the dash left in it, and "120-100" on the order.
        return label_number(word.substr(0, dash), first) &&
               label_number(dash == std::string::npos ? word : word.substr(dash + 1), last) &&
               first <= last;
    }

    void exception(std::string_view, const std::vector<std::string>& words)
    {
        if (words.size() < 3)
            fail("an exception is: LABEL[-LABEL] RULE[,RULE...] REASON (the reason is required)");
        long first = 0, last = 0;
        if (!label_range(words[0], first, last))
            fail("\"" + words[0] + "\" is no label nor range of labels");
        Exception e{first, last, {}, joined(words, 2), line_};
        // Runs while start <= size, so that a trailing comma is seen: "a," starts a second round
        // at the end and fails as an empty name. Without one, start ends at size + 1 and the loop
        // stops.
        for (std::size_t start = 0; start <= words[1].size();) {
            const std::size_t comma = std::min(words[1].find(',', start), words[1].size());
            if (comma == start)
                fail("an empty rule name in \"" + words[1] + "\"");
            e.rules.insert(words[1].substr(start, comma - start));
            start = comma + 1;
        }
        rules_.exceptions.push_back(std::move(e));
    }

    StyleRules rules_;
    // Null until the first heading; points into the static table of section_named.
    const Section* section_ = nullptr;
    int line_ = 0;
    bool concept_open_ = false;      // the glossary's last line belongs to a concept's block
    std::vector<std::size_t> blocks_; // the concepts written as blocks
};

const Parser::Section* Parser::section_named(std::string_view name)
{
    // A new section needs a reader and a row here. Being static, the table outlives the call, so
    // the pointer kept in section_ stays valid.
    static const Section sections[] = {
        {"glossary", &Parser::glossary, true},
        {"units", &Parser::units, true},
        {"counters", &Parser::counters, true},
        {"full-width", &Parser::full_width, true},
        {"characters", &Parser::characters, true},
        {"endings", &Parser::endings, true},
        {"hex", &Parser::hex, true},
        {"placeholders", &Parser::placeholders, true},
        {"particles", &Parser::particles, true},
        {"colon", &Parser::colon, true},
        {"sentence-marks", &Parser::sentence_marks, true},
        {"quotes", &Parser::quotes, true},
        {"choices", &Parser::choices, true},
        {"exceptions", &Parser::exception, true},
        {"similar", &Parser::similar, true},
        {"examples", &Parser::example, false},
    };
    const auto found = std::find_if(std::begin(sections), std::end(sections),
                                    [&](const Section& s) { return s.name == name; });
    return found == std::end(sections) ? nullptr : found;
}

} // namespace

StyleRules parse_style_rules(std::string_view text, const std::string& name)
{
    // A fresh Parser for each text, since parse leaves its rules moved out and its line count at
    // the end.
    return Parser(name).parse(text);
}

} // namespace tnlang::tools::catalog
