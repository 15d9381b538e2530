/*
 * Holds the program's command line as one constant table and answers what other code asks of it:
 * which command or option has a given name, which operands a command takes, and how a form, an
 * option or a description reads in the help. The lookups return pointers and references into the
 * data they are given, and paragraphs returns views of its text, so none of these results owns its
 * storage; synopsis and option_term build new strings. synopsis joins two lists of a command by
 * option name: the forms say what is shown, the options say what exists.
 */
#include "tnlang/command_table.hpp"

#include "tnlang/commands/commands.hpp"

namespace tnlang::cli {

// The compiler joins the macros to the text around them, so each must expand to a string literal;
// a bare word or a number would not build.
const char* const program_summary =
    "Loads a TARN language module as the host does (by default " TNLANG_MODULE_STEM
    ", the module of the language " TNLANG_BUILD_LANGUAGE_CODE ") and shows its texts.";

const char* const output_notes =
    "Output is UTF-8 in any locale; a unit that is no Unicode character prints as U+FFFD. "
    "show prints the text as retrieved (at most 298 units) and a newline; list and export "
    "print the catalogue's texts whole.";

// This is prose only: the statuses themselves come from the run functions, so a run function that
// starts to return something else needs its meaning told here too.
const char* const exit_status_notes =
    "0 done; 1 check, lint or import found problems, list found no text, or the module could "
    "not be loaded or used; 2 a usage error or bad input.";

namespace {

// Words of the command line, as the table names them.
const Placeholder file{"FILE", WordKind::file};
// Shared by the --language options of export, lint and report, so that all three show CODE and
// have their value treated as the same kind of word.
const Placeholder language_code{"CODE", WordKind::language};
// Both forms of show use this one operand, which keeps the operands of the shorter form a true
// beginning of the longer one's, as operands_of relies on.
const OperandSpec label{{"LABEL", WordKind::label}, "label"};

// -o FILE, with what the command writes there.
OptionSpec output_option(const char* help) { return {"-o", OptionKind::value, file, help}; }

} // namespace

// The table is built on the first call and stays unchanged until the program ends, so callers may
// keep pointers to its commands and options. A new option of a command goes in two places of its
// row: in the options, where find_option looks for it, and in the forms, without which no synopsis
// shows it. The last field of an option ties it to another one's value, as --filled of export is
// tied to --format po.
const CommandTable& command_table()
{
    // The first inner list holds the global options, the second the commands. A row is filled by
    // position, so a field left out in the middle would shift those after it. A form is a pair of
    // lists, options then operands: show's first form has no options and takes LABEL and ARG, its
    // second has --raw and LABEL. The {} inside check's forms is one form with nothing in it,
    // which still counts as a synopsis; an empty list of forms would have none. A null validate
    // means that no rule spans several options or operands.
    static const CommandTable table = {
        {
            {"--module", OptionKind::value, {"PATH", WordKind::file, "so*"},
             "The module file to load (default: in the build tree the " TNLANG_MODULE_STEM
             " built with tnlang, installed the one in the install prefix's library folder)."},
            {"--help", OptionKind::flag, {},
             "This help, or with a command that command's alone (also -h)."},
            {"--version", OptionKind::flag, {}, "The version of tnlang."},
        },
        {
            {"show",
             {{{}, {label, {{"ARG", WordKind::words}, "argument", true}}},
              {{{"--raw", nullptr, false}}, {label}}},
             "The text of a label as the host receives it",
             "The text of LABEL (0 to 1514) as the host receives it, expanded by the module's "
             "_tswprintf with one ARG per directive that takes an argument:\n"
             "\n"
             "  %s %S           a string\n"
             "  %c %C           a character (the first of ARG)\n"
             "  %d %i %u %x %X %p\n"
             "                  a 32-bit integer, decimal (may be negative) or 0x\n"
             "                  followed by hex\n"
             "\n"
             "A directive the engine does not know (\"%f\") takes none. %S, %hs, %C and %hc take "
             "bytes, which the engine widens one by one. Options go before LABEL: every word behind "
             "it is an ARG.",
             {{"--raw", OptionKind::flag, {}, "The text as it is, with its directives."}},
             validate_show, run_show},
            {"list",
             {{{{"--grep"}},
               {{{"FROM[-TO]", WordKind::range}, "label range, FROM or FROM-TO", true}}}},
             "Each label and its text, one a line",
             "LABEL<TAB>TEXT for each label from FROM to TO (default: all), in label order, with "
             "\\n, \\t and \\\\ escaped (and other control bytes as octal escapes). With --grep, "
             "the exit status is 1 when no text contains TEXT, as grep's is.",
             {{"--grep", OptionKind::value, {"TEXT", WordKind::words},
               "Only the texts that contain TEXT."}},
             nullptr, run_list},
            {"export",
             {{{{"--format", "msg|tsv", false}, {"-o"}}, {}},
              {{{"--format", "po", false}, {"--filled"}, {"--language"}, {"-o"}}, {}},
              {{{"--format", "pot", false}, {"-o"}}, {}}},
             "The whole catalogue as a message source, a table, a PO file or a template",
             "The whole catalogue as a gencat message source ($quote \", $set 1, LABEL \"TEXT\"), "
             "as TSV, as a gettext PO file for translation tools (msgctxt the label, msgid the "
             "text, msgstr empty), or as a gettext template (POT) to msginit or msgmerge a PO file "
             "from. PO and POT are written as gettext's tools write them; comments give the subject "
             "of the label's range and the arguments the host passes, and, for a text of the message "
             "source this tnlang was built with, its place in that file. The labels whose text is "
             "empty have nothing to translate and are left out of PO and POT.",
             {{"--format", OptionKind::choice, {"FORMAT", WordKind::words}, "msg, tsv, po or pot.",
               {"msg", "tsv", "po", "pot"}},
              {"--filled", OptionKind::flag, {}, "msgstr holds the text as well.", {},
               {"--format", "po"}},
              {"--language", OptionKind::value, language_code,
               "The PO header's Language, a gettext code (default: the module's, ja for "
               "libtnlangJP).",
               {}, {"--format", "po"}},
              output_option("Write to FILE, replaced whole once everything is written (default: "
                            "standard output).")},
             nullptr, run_export},
            {"import",
             {{{{"--untranslated", "missing|source", true, true}, {"-o"}},
               {{{"FILE.po", WordKind::file, "po"}, "PO file"}}}},
             "A PO file back into a message source",
             "A PO file back into a gencat message source: each translated msgstr; for an "
             "untranslated or fuzzy entry, and for a label the file has no entry for, \"<missing>\" "
             "(or the source text with --untranslated=source); the empty text for the labels whose "
             "source text is empty. The texts are held to the rules of the header's Language (else "
             "tnlang's own): the host's argument contract binds a Japanese text to each directive "
             "it lists, any other only to those that read an argument. Refuses, as "
             "FILE.po:LINE: label N: what, an unknown label, a label given twice, a text that the "
             "module's build would refuse (directives other than the host's, say), a msgstr that "
             "does not begin and end with a line break where its msgid does, and a file that is "
             "not UTF-8, and then writes nothing. Warns of a translation of an older text and of a "
             "directive the engine does not know. Ends with msgfmt's statistics line on standard "
             "error. Needs no module.",
             {{"--untranslated", OptionKind::choice, {"WHAT", WordKind::words},
               "What an untranslated label gets: missing (\"<missing>\", the default) or source "
               "(the msgid, as gettext shows it), for a trial build that shows every text.",
               {"missing", "source"}},
              output_option("Write the message source to FILE, replaced whole, and only when the "
                            "import succeeds (default: standard output).")},
             nullptr, run_import},
            {"check",
             {{}},
             "The module's texts against the host's argument contract",
             "1515 labels, each once, and each text carrying the directives that the host passes "
             "(the contract the build checks, compiled into tnlang). Prints each problem.",
             {},
             nullptr, run_check},
            {"lint",
             {{{{"--rules"}, {"--language"}, {"--similar"}}, {{file, "message source", true}}}},
             "The style check of a message source or of the module",
             "The style check: each place where a text of the gencat message source FILE (default: "
             "the module's own texts) breaks the style rules, as \"FILE:LINE: label N: RULE: what, "
             "and the preferred form\". The rules are those of the texts' language: the Japanese "
             "rules hold Japanese texts only. A source that import made names its language on a "
             "comment line of its own, \"$ language: ko\", which gencat skips. A source that the "
             "module's build would refuse is refused first, with the build's words and the "
             "language whose rules it applied. Builds no module.",
             {{"--rules", OptionKind::value, file,
               "The style rules to hold the texts to (default: the rules compiled into tnlang, for "
               "the language of its build)."},
              {"--language", OptionKind::value, language_code,
               "The language of the texts, a gettext code such as ja, ko or pt_BR (default: that "
               "of the module --module names, by its file name; else the one the source names "
               "on its language line; else the build's, " TNLANG_BUILD_LANGUAGE_CODE ")."},
              {"--similar", OptionKind::flag, {},
               "In place of the style rules, the pairs of texts that say nearly the same thing: "
               "texts that differ, once directives, marks and blanks are set aside, only in a few "
               "characters, mostly kana of grammar, as \"FILE:LINE: label N: similar: nearly the "
               "same as label M\". Pairs that the rules record in [similar] as intended are not "
               "listed; a recorded pair that is no longer similar is."}},
             nullptr, run_lint},
            {"report",
             {{{{"--language"}, {"-o"}},
               {{{"FILE.po|FILE.msg", WordKind::file, "@(po|msg)"}, "PO file or message source", true}}}},
             "One HTML page to review the texts or a PO file",
             "One static HTML page (UTF-8, no request to anything outside itself) to review the "
             "module's texts, the message source FILE.msg or the PO file FILE.po: its header gives "
             "the module, the language, the date (SOURCE_DATE_EPOCH where it is set) and the counts "
             "(for a PO file as msgfmt --statistics gives them, and the labels with no entry; for "
             "texts, those present, <missing>, empty in every language and fixed), pictures of the "
             "coverage by label range and of the findings by rule, and a row for each label "
             "(report.html#label-130 opens at it): its range, the Japanese text, the translation and "
             "its state, the arguments the host passes, the text as the module's _tswprintf expands "
             "it with sample arguments, its size against the 300-byte and 298-unit bounds, and the "
             "style findings and refusals. A filter by state, rule, range or text is kept in the "
             "address (report.html#state=fuzzy). Texts that import or the module's build would "
             "refuse still get their page, each refusal on its row, and the exit status is then 1; "
             "a file that cannot be read as PO is refused as import refuses it.",
             {{"--language", OptionKind::value, language_code,
               "The language of the texts, a gettext code (default: the PO header's, the "
               "source's \"$ language:\" line, else the module's)."},
              output_option("Write the page to FILE, replaced whole (default: standard output).")},
             nullptr, run_report},
            {"help",
             {{{}, {{{"COMMAND", WordKind::command}, "command", true}}}},
             "The help of tnlang, or of one command",
             "The help of COMMAND alone, or without one the help of tnlang.",
             {},
             nullptr, run_help},
        },
    };
    return table;
}

// Only the exact name matches, so an abbreviation finds nothing. The result points into table and
// is valid no longer than table is, which matters for a table other than the static one.
const CommandSpec* find_command(const CommandTable& table, std::string_view name)
{
    // The loop variable must be a reference: the address of a copy would dangle once the function
    // returned.
    for (const auto& command : table.commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

// Searches the command's own options alone: --module stands among the global options, so it gives
// nullptr here. The result points into command.
const OptionSpec* find_option(const CommandSpec& command, std::string_view name)
{
    for (const auto& option : command.options)
        if (name == option.name)
            return &option;
    return nullptr;
}

// Relies on the shorter forms beginning with the same operands as the longest. For show the forms
// have two operands and one, so the result is LABEL and ARG; for export all three have none, so it
// is the empty list.
const std::vector<OperandSpec>& operands_of(const CommandSpec& command)
{
    // Static because a reference to it may be returned; a plain local would be gone by then.
    static const std::vector<OperandSpec> none;
    const std::vector<OperandSpec>* longest = &none;
    // The comparison is strict, so among forms with equally many operands the first is kept.
    for (const auto& form : command.forms)
        if (form.operands.size() > longest->size())
            longest = &form.operands;
    return *longest;
}

// Uses the placeholder's name even for a choice: --format gives "--format FORMAT", while its
// synopsis lines show the values.
std::string option_term(const OptionSpec& option)
{
    std::string term = option.name;
    // A flag's placeholder is written {} in the table, which leaves its name null, and building a
    // string from a null pointer is undefined; the test of the kind keeps flags away from it.
    if (option.kind != OptionKind::flag)
        term += std::string(" ") + option.value.name;
    return term;
}

// For import this gives "[--untranslated=missing|source] [-o FILE] FILE.po", for show "LABEL
// [ARG...]" and "--raw LABEL". A form with no options and no operands, such as check's, gives an
// empty string.
std::string synopsis(const CommandSpec& command, const Form& form)
{
    std::string line;
    // Captures line by reference, so the calls for options and those for operands extend the same
    // string in the order they are made.
    auto add = [&line](const std::string& word, bool optional) {
        // The separator depends on what line holds before this word is added, so there is no blank
        // at the start or the end.
        line += (line.empty() ? "" : " ") + (optional ? "[" + word + "]" : word);
    };
    for (const auto& shown : form.options) {
        // The form holds only the option's name; its kind and placeholder have to be fetched from
        // the command's options.
        const OptionSpec* option = find_option(command, shown.name);
        std::string word = shown.name;
        // A name that the command's options lack is shown bare, as a flag is. For the others the
        // form's own value wins over the placeholder: export's second form shows "--format po",
        // not "--format FORMAT".
        if (option != nullptr && option->kind != OptionKind::flag)
            word += (shown.attached ? "=" : " ") +
                    std::string(shown.shown_value != nullptr ? shown.shown_value : option->value.name);
        add(word, shown.optional);
    }
    // The dots are part of the word before the brackets go round it, hence "[ARG...]". They mark
    // operands only: the TEXT of --grep is also of the kind words, but it is one value and gets
    // none.
    for (const auto& operand : form.operands)
        add(std::string(operand.word.name) + (operand.word.kind == WordKind::words ? "..." : ""),
            operand.optional);
    return line;
}

// The views point into description, so its characters must outlive the result. The descriptions in
// the table are string literals and do.
std::vector<Paragraph> paragraphs(std::string_view description)
{
    std::vector<Paragraph> found;
    // The bound includes the size itself, so an empty description gives one empty paragraph, and a
    // description that ends in an empty line gives an empty last one. A start equal to the size is
    // still a valid argument for find and substr.
    for (std::size_t start = 0; start <= description.size();) {
        std::size_t end = description.find("\n\n", start);
        // The last paragraph has no break after it and runs to the end; start then becomes size +
        // 2, which ends the loop.
        if (end == std::string_view::npos)
            end = description.size();
        const std::string_view text = description.substr(start, end - start);
        // rfind with position 0 can match only at the very start, so it is a test for a prefix
        // that does not scan the text. Only the first line of a paragraph is looked at: in show's
        // description the list of directives is laid out as it stands, the paragraphs before and
        // after it are filled.
        found.push_back({text, text.rfind("  ", 0) == 0});
        // Steps over both line breaks: in "a\n\nb" the break is found at 1 and the next paragraph
        // starts at 3.
        start = end + 2;
    }
    return found;
}

} // namespace tnlang::cli
