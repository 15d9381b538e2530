// The style rules of a catalogue, read from a translator's rules file
// (src/catalog/style-ja.txt is the one for ja.msg).
#ifndef TNLANG_TOOLS_CATALOG_STYLE_RULES_HPP
#define TNLANG_TOOLS_CATALOG_STYLE_RULES_HPP

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tnlang::tools::catalog {

// The checker's own rules; a [characters] line adds one more of its own name.
inline const char* const glossary_rule = "glossary";
inline const char* const unit_spacing_rule = "unit-spacing";
inline const char* const placeholder_spacing_rule = "placeholder-spacing";
inline const char* const full_width_rule = "full-width";
inline const char* const statement_ending_rule = "statement-ending";
inline const char* const question_ending_rule = "question-ending";
inline const char* const progress_ending_rule = "progress-ending";
inline const char* const progress_form_rule = "progress-form";
inline const char* const caption_ending_rule = "caption-ending";
inline const char* const hex_mark_rule = "hex-mark";
inline const char* const particle_spacing_rule = "particle-spacing";
inline const char* const caption_colon_rule = "caption-colon";
inline const char* const sentence_mark_rule = "sentence-mark";
inline const char* const quotation_rule = "quotation";
inline const char* const stale_exception_rule = "stale-exception";
inline const char* const utf8_rule = "utf-8"; // a text no rule can read; never excused

// A label that breaks a rule on purpose, with the reason.
struct Exception {
    long first, last; // the labels it covers
    std::set<std::string> rules;
    std::string reason;
    int line; // in the rules file
};

// A concept of the glossary: what it is, the one form the catalogue says it
// in, and the labels that say it otherwise on purpose.  A word swap is a
// concept of one variant, named by what it names and without a form.
struct Concept {
    std::string name; // may be empty
    std::string form; // a text in the one form; empty for a word swap
    std::vector<Exception> exceptions; // each with the glossary rule
    int line;
};

// A way of saying a concept that the catalogue does not use.
struct GlossaryEntry {
    std::string avoid;     // UTF-8, as the rules file writes it
    std::string preferred; // what to write instead
    std::size_t concept;   // in StyleRules::concepts
    // avoid parted at each "…", which stands for any characters of the
    // same sentence; one piece for a plain variant.
    std::vector<std::string> pieces;
    // The variant is the concept only where one of these stands in the
    // same sentence; empty: anywhere.
    std::vector<std::string> near;
    int line;
};

// Two labels whose texts the similar-texts finder pairs, recorded as
// saying different things on purpose.
struct RecordedPair {
    long first, second; // first < second
    std::string reason;
    int line;
};

// Where a half-width mark is wrong in Japanese text.
enum class MarkPlace {
    sentence, // anywhere in a Japanese sentence
    touching, // against a Japanese character, unless a blank follows it
    beside,   // next to a Japanese character, whatever follows
};

struct FullWidthMark {
    char32_t mark;          // the half-width form
    std::string full_width; // what to write instead (UTF-8)
    MarkPlace where;
};

// Characters that never belong in a text, as one rule.
struct CharacterRange {
    char32_t first, last;
    std::string rule;
    std::string preferred; // what to write instead, for the message
};

// A mark that never ends a text, and what to write there instead.
struct FinalMark {
    char32_t mark;
    std::string write; // UTF-8
};

struct QuotePair {
    char32_t open, close;
};

// One rule shown at work: a text that breaks it and one that keeps it.
struct RuleExample {
    std::string rule;
    std::string bad, good; // UTF-8, escapes resolved
    std::string reason;    // one line: why the rule holds
    int line;              // in the rules file
};

struct StyleRules {
    std::string name; // the file, for messages
    std::vector<Concept> concepts;
    std::vector<GlossaryEntry> glossary; // the variants of the concepts
    std::vector<std::u32string> units;    // a number stands one space before these
    std::vector<std::u32string> counters; // ... and directly against these
    std::vector<FullWidthMark> full_width;
    std::vector<CharacterRange> characters;
    std::vector<std::u32string> statement_endings; // need "。" after them
    std::vector<std::u32string> question_endings;  // need "？" after them
    std::vector<std::u32string> progress_endings;  // need "。" after them
    std::vector<std::u32string> noun_endings;      // may end a statement before "。"
    std::vector<std::u32string> heading_marks;     // a heading never ends with these
    bool tight_in_sentence = false; // no blank between a word and its placeholder in a sentence
    std::string hex_mark;                          // follows a hexadecimal value; empty: none
    std::vector<std::u32string> particles; // bind the placeholder before them with no blank
    char32_t colon = 0;                    // parts a caption from its value, one blank after it
    std::u32string colon_avoid;            // colons never written
    std::u32string sentence_marks;         // end a sentence; never two in a row nor after a blank
    std::vector<FinalMark> final_marks;    // never end a text
    std::string quote_open, quote_close;   // quote a name in prose (UTF-8)
    std::vector<QuotePair> quotes_avoid;
    std::vector<std::u32string> prompt_endings; // a request ends with these before its "。"
    std::u32string choice_marks; // part the values of a prompt's half-width choices
    std::vector<Exception> exceptions;
    std::vector<RecordedPair> similar; // read by the similar-texts finder only
    std::vector<RuleExample> examples; // set no rule; they show and test the rules
    std::set<std::string> sections_with_rules; // the sections whose lines set a rule

    // Whether the file set no rule at all (comments, headings and examples
    // only): whatever a section's lines set, the section counts.
    bool empty() const;

    // The exception that lets label break rule, or nullptr.
    const Exception* exception_for(long label, const std::string& rule) const;
    std::set<std::string> rule_names() const;
};

// A rules file that cannot be read as one; what() is "file:line: what".
struct RulesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a rules file's text; name stands for the file in messages.  Empty
// text gives no rules at all.  Throws RulesError, also for text that is no
// valid UTF-8.
StyleRules parse_style_rules(std::string_view text, const std::string& name);

} // namespace tnlang::tools::catalog

#endif
