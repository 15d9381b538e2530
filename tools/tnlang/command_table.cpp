/*
 * Holds the texts and the wiring of the command line as constant data, with small lookups over it.
 * A command word goes through find_command to its row, whose validate and run pointers lead to the
 * functions declared in commands.hpp, while paragraphs splits a row's description for layout. Both
 * tables are built on their first call and do not change afterwards, so references to them,
 * pointers to their rows and views of their strings stay good while the program runs. Nothing here
 * reads argv or loads a module.
 */
#include "tnlang/command_table.hpp"

#include "tnlang/commands/commands.hpp"

namespace tnlang::cli {

// The extern declaration in the header gives this string and the two below external linkage; a
// const at namespace scope would otherwise be private to this source file. The TNLANG_ macros must
// expand to string literals, since they are joined with the text around them.
const char* const program_summary =
    "Loads a TARN language module as the host does (by default " TNLANG_MODULE_STEM
    ", the module of the language " TNLANG_BUILD_LANGUAGE_CODE ") and shows its texts.";

// The 298 is plain text tied to no constant, so a change to the limit for retrieved texts has to
// be repeated here.
const char* const output_notes =
    "Output is UTF-8 in any locale; a unit that is no Unicode character prints as U+FFFD. "
    "show prints the text as retrieved (at most 298 units) and a newline; list and export "
    "print the catalogue's texts whole.";

// Nothing ties these numbers to the code: run_check, for one, returns 0 or exit_failure, so a
// change to that constant has to be carried over by hand.
const char* const exit_status_notes =
    "0 done; 1 check, lint or import found problems, or the module could not be loaded or "
    "used; 2 a usage error or bad input.";

const std::vector<OptionSpec>& global_options()
{
    // Rows fill OptionSpec by position, and members left out take their nullptr defaults. The
    // nullptr in second place is what makes --help and --version flags, while --module takes a
    // PATH.
    static const std::vector<OptionSpec> options = {
        {"--module", "PATH",
         "The module file to load (default: in the build tree the " TNLANG_MODULE_STEM
         " built with tnlang, installed the one in the install prefix's library folder)."},
        {"--help", nullptr, "This help, or with a command that command's alone (also -h)."},
        {"--version", nullptr, "The version of tnlang."},
    };
    return options;
}

// Names must be unique, because find_command stops at the first row that matches.
const std::vector<CommandSpec>& command_table()
{
    // Rows fill CommandSpec by position: name, synopses, summary, description, options, validate,
    // run; a member added in the middle of the struct shifts every row. The label bounds are
    // literals, 0 to 1514 under show and 1515 labels under check, and must change together with
    // the label space. check has one empty synopsis rather than none, as it is called with the
    // bare command word.
    static const std::vector<CommandSpec> table = {
        {"show",
         {"LABEL [ARG...]", "--raw LABEL"},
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
         {{"--raw", nullptr, "The text as it is, with its directives."}},
         validate_show, run_show},
        {"list",
         {"[--grep TEXT] [FROM[-TO]]"},
         "Each label and its text, one a line",
         "LABEL<TAB>TEXT for each label from FROM to TO (default: all), in label order, with "
         "\\n, \\t and \\\\ escaped (and other control bytes as octal escapes).",
         {{"--grep", "TEXT", "Only the texts that contain TEXT."}},
         validate_list, run_list},
        {"export",
         {"--format msg|tsv [-o FILE]", "--format po [--filled] [--language CODE] [-o FILE]",
          "--format pot [-o FILE]"},
         "The whole catalogue as a message source, a table, a PO file or a template",
         "The whole catalogue as a gencat message source ($quote \", $set 1, LABEL \"TEXT\"), "
         "as TSV, as a gettext PO file for translation tools (msgctxt the label, msgid the "
         "text, msgstr empty), or as a gettext template (POT) to msginit or msgmerge a PO file "
         "from. PO and POT are written as gettext's tools write them; comments give the subject "
         "of the label's range and the arguments the host passes, and, for a text of the message "
         "source this tnlang was built with, its place in that file. The labels whose text is "
         "empty have nothing to translate and are left out of PO and POT.",
         {{"--format", "FORMAT", "msg, tsv, po or pot."},
          {"--filled", nullptr, "msgstr holds the text as well.", "export --format po"},
          {"--language", "CODE",
           "The PO header's Language (default: the module's, ja for libtnlangJP).",
           "export --format po"},
          {"-o", "FILE",
           "Write to FILE, replaced whole once everything is written (default: standard "
           "output)."}},
         validate_export, run_export},
        {"import",
         {"[--untranslated=missing|source] [-o FILE] FILE.po"},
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
         {{"--untranslated", "WHAT",
           "What an untranslated label gets: missing (\"<missing>\", the default) or source "
           "(the msgid, as gettext shows it), for a trial build that shows every text."},
          {"-o", "FILE",
           "Write the message source to FILE, replaced whole, and only when the import "
           "succeeds (default: standard output)."}},
         validate_import, run_import},
        {"check",
         {""},
         "The module's texts against the host's argument contract",
         "1515 labels, each once, and each text carrying the directives that the host passes "
         "(the contract the build checks, compiled into tnlang). Prints each problem.",
         {},
         validate_check, run_check},
        {"lint",
         {"[--rules FILE] [--language CODE] [FILE]"},
         "The style check of a message source or of the module",
         "The style check: each place where a text of the gencat message source FILE (default: "
         "the module's own texts) breaks the style rules, as \"FILE:LINE: label N: RULE: what, "
         "and the preferred form\". The rules are those of the texts' language: the Japanese "
         "rules hold Japanese texts only. A source that the module's build would refuse is "
         "refused first, with the build's words. Builds no module.",
         {{"--rules", "FILE",
           "The style rules to hold the texts to (default: the rules compiled into tnlang, for "
           "the language of its build)."},
          {"--language", "CODE",
           "The language of the texts, ja or ko as export --language writes it (default: the "
           "build's, " TNLANG_BUILD_LANGUAGE_CODE ")."}},
         validate_lint, run_lint},
        {"help",
         {"[COMMAND]"},
         "The help of tnlang, or of one command",
         "The help of COMMAND alone, or without one the help of tnlang.",
         {},
         validate_help, run_help},
    };
    return table;
}

// Compares whole names by content and case, so "Show" and "sho" find nothing, and neither does an
// empty word, since no row has an empty name.
const CommandSpec* find_command(std::string_view name)
{
    // The loop variable must stay a reference: the address returned is that of the row in the
    // static table, where a copy would be gone on return.
    for (const auto& command : command_table())
        if (name == command.name)
            return &command;
    return nullptr;
}

// The pieces are views into description, so its characters must outlive the result; the table's
// string literals do.
std::vector<Paragraph> paragraphs(std::string_view description)
{
    std::vector<Paragraph> found;
    // For "a\n\nb" (size 4) start runs 0, 3, 6 and gives "a" and "b". Because start may equal the
    // size, an empty description gives one empty paragraph, and so does the end of one that closes
    // with an empty line.
    for (std::size_t start = 0; start <= description.size();) {
        std::size_t end = description.find("\n\n", start);
        if (end == std::string_view::npos)
            end = description.size();
        const std::string_view text = description.substr(start, end - start);
        // rfind from position 0 can match only at the very start, so this is a prefix test. Only
        // the paragraph's first line is looked at: in show's description the list of directives is
        // kept as it stands, and the paragraphs around it are filled.
        found.push_back({text, text.rfind("  ", 0) == 0});
        // Skips both line breaks; after the last paragraph it lands beyond the size, which ends
        // the loop.
        start = end + 2;
    }
    return found;
}

} // namespace tnlang::cli
