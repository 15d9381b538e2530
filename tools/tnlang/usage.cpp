/*
 * Holds the help and version texts as constants that are put together at compile time from string
 * literals and build macros. Nothing here runs or prints. A const pointer at namespace scope is
 * private to its source file unless an extern declaration comes first, so the include has to stay
 * above the definitions.
 */
#include "usage.hpp"

namespace tnlang::cli {

// A raw string keeps line breaks and backslashes as typed, so \n in the list entry prints as two
// characters. It is closed and reopened around TNLANG_MODULE_STEM, since a macro is not expanded
// inside a literal, and a closing parenthesis followed directly by a double quote would end it
// early. The text holds percent signs, so it must be printed as data and not as a printf format.
// Its numbers are typed by hand: labels 0 to 1514 make the 1515 that check names, and a change to
// the label range has to be repeated here.
const char* const help_text = R"(Usage: tnlang [--module PATH] COMMAND [OPTIONS] [OPERANDS]

Loads a TARN language module as the host does and shows its texts.

Commands:
  show LABEL [ARG...]      The text of LABEL (0 to 1514) as the host receives
                           it, expanded by the module's _tswprintf with one
                           ARG per directive that takes an argument:
                             %s %S           a string
                             %c %C           a character (the first of ARG)
                             %d %i %u %x %X %p
                                             a 32-bit integer, decimal (may be
                                             negative) or 0x followed by hex
                           A directive the engine does not know ("%f") takes
                           none.  %S, %hs, %C and %hc take bytes, which the
                           engine widens one by one.
  show --raw LABEL         The text as it is, with its directives.
  list [FROM[-TO]]         LABEL<TAB>TEXT for each label, in label order, with
                           \n, \t and \\ escaped (and other control bytes as
                           octal escapes).
    --grep TEXT            Only the texts that contain TEXT.
  export --format msg|tsv  The whole catalogue as a gencat message source
                           ($quote ", $set 1, LABEL "TEXT") or as TSV.
  export --format po       The whole catalogue as a gettext PO file for
                           translation tools: msgctxt the label, msgid the
                           text, msgstr empty; comments give the subject of
                           the label's range and the arguments the host
                           passes.
    --filled               msgstr holds the text as well.
    --language CODE        The PO header's Language (default: the module's,
                           ja for libtnlangJP).
  import FILE.po           A PO file back into a gencat message source on
                           standard output: each translated msgstr, and
                           "<missing>" for an untranslated or fuzzy entry.
                           Refuses, as FILE.po:LINE: label N: what, an
                           unknown label, a label given twice, a text that
                           the module's build would refuse (directives other
                           than the host's, say), and a file that is not
                           UTF-8.  Needs no module.
  check                    1515 labels, each once, and each text carrying the
                           directives that the host passes (the contract the
                           build checks, compiled into tnlang).  Prints each
                           problem.
  lint [FILE]              The style check: each place where a text of the
                           gencat message source FILE (default: the
                           module's own texts) breaks the style rules, as
                           "FILE:LINE: label N: RULE: what, and the
                           preferred form".  Builds no module.
    --rules FILE           The style rules to hold the texts to (default:
                           the rules compiled into tnlang).

Options:
  --module PATH            The module file to load (default: in the build
                           tree the )" TNLANG_MODULE_STEM R"( built with tnlang, installed
                           the one in the install prefix's library folder).
  --help, --version

Options go before show's LABEL: every word behind it is an ARG.
Output is UTF-8 in any locale; a unit that is no Unicode character prints
as U+FFFD.  show prints the text as retrieved (at most 298 units) and a
newline; list and export print the catalogue's texts whole.

Exit status: 0 done; 1 check, lint or import found problems, or the module
could not be loaded or used; 2 a usage error or bad input.
)";

// TNLANG_VERSION must expand to a string literal, because the three parts are joined by standing
// side by side: a version of "1.2" gives "tnlang 1.2" and a line break. The line break is part of
// the text, so whoever prints it need not add one.
const char* const version_text = "tnlang " TNLANG_VERSION "\n";

} // namespace tnlang::cli
