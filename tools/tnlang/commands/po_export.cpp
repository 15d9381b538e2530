// tnlang export --format po: the catalogue as a gettext PO file for
// translation tools, one entry per label in label order.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <iterator>
#include <vector>

#include "catalog/check/directive_rules.hpp"
#include "tnlang/commands/build_source.hpp"

#include "catalog/formats/c_format.hpp"
#include "catalog/check/text_rules.hpp"
#include "tnlang/commands/embedded_subjects.hpp"
#include "tnlang/commands/language.hpp"
#include "tnlang/commands/po_export.hpp"
#include "tnlang/commands/source_date.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "catalog/formats/label_subjects.hpp"
#include "catalog/formats/po_string.hpp"

namespace tnlang::cli {

namespace {

const char* argument_kind(const tools::catalog::FoundDirective& directive)
{
    switch (directive.parsed.conversion) {
    case format::Conversion::narrow_string: return "a narrow string (char *)";
    case format::Conversion::wide_string: return "a wide string (wchar_t *)";
    case format::Conversion::narrow_char:
    case format::Conversion::wide_char: return "a character";
    default: return "an integer";
    }
}

// The comment lines on the arguments of a label: those the host passes,
// the pseudo-directives of the Japanese text, which read none, and, where
// the entry is no-c-format although arguments are passed, who checks them.
std::vector<std::string> arguments_comment(long label, bool no_c_format)
{
    const auto& listed = compiled_contract().of(label).directives;
    const auto passed = tools::catalog::argument_directives(listed);
    std::vector<std::string> lines;
    if (passed.empty()) {
        lines.push_back("Arguments: none; the text must carry no directive that reads one.");
    } else {
        std::string text = "Arguments, in this order: ";
        for (std::size_t i = 0; i < passed.size(); ++i)
            text += (i == 0 ? "" : "; ") + passed[i].text + " " + argument_kind(passed[i]);
        lines.push_back(text + ".");
    }
    // The pseudo-directives, which the host's Japanese texts carry.
    for (const auto& d : listed)
        if (!d.reads_argument())
            lines.push_back(d.text + " reads no argument: the module shows it as \"" +
                            tools::catalog::shown_as(d) +
                            "\", a piece of the Japanese text; a translation may leave it out.");
    if (no_c_format && !passed.empty())
        lines.push_back("As no-c-format, msgfmt -c does not check this entry's arguments: "
                        "tnlang import does.");
    return lines;
}

// The flag a PO tool checks the text by: c-format where a directive reads
// an argument and C reads the text as the engine does; no-c-format where
// C would read it otherwise (a pseudo-directive such as "%f"), so that no
// tool asks a translation for it; none for a text without directives.
const char* format_flag(std::string_view text)
{
    const auto found = tools::catalog::directives_of(text);
    const bool pseudo = std::any_of(found.begin(), found.end(),
                                    [](const tools::catalog::FoundDirective& d) { return !d.reads_argument(); });
    if (pseudo || (!found.empty() && !tools::catalog::reads_as_c_format(text)))
        return "no-c-format";
    if (!found.empty())
        return "c-format";
    return nullptr;
}

// The template's creation date, as gettext's tools write it.
std::string creation_date()
{
    const std::tm utc = source_date();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M+0000", &utc);
    return text;
}

void write_header(std::ostream& out, const std::string& module_path, const std::string& language,
                  bool template_file)
{
    // Before the first byte, so that a refused date writes nothing.
    const std::string date = template_file ? creation_date() : "";
    const std::string module = module_path.substr(module_path.rfind('/') + 1);
    out << "# Texts of a TARN language module, exported by tnlang.\n"
           "# Each entry is one label (msgctxt); keep each text's %-directives that\n"
           "# read an argument as they are: the host passes its arguments in that order.\n";
    if (template_file)
        out << "#\n#, fuzzy\n";
    std::string fields = "Project-Id-Version: " + module + "\n";
    if (template_file)
        // Left empty for msginit to fill in: gettext's placeholders
        // ("YEAR-MO-DA") would be checked as values by msgfmt -c.
        fields += "Report-Msgid-Bugs-To: \nPOT-Creation-Date: " + date +
                  "\nPO-Revision-Date: \nLast-Translator: \nLanguage-Team: \nLanguage: \n";
    else
        fields += "PO-Revision-Date: \nLast-Translator: \nLanguage-Team: \nLanguage: " + language + "\n";
    fields += "MIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=UTF-8\n"
              "Content-Transfer-Encoding: 8bit\n"
              "Plural-Forms: nplurals=1; plural=0;\n";
    tools::catalog::write_po_string(out, "msgid", "");
    tools::catalog::write_po_string(out, "msgstr", fields);
}

} // namespace

void export_po(const Catalog& catalog, const PoExport& what, std::ostream& out)
{
    const auto subjects = tools::catalog::parse_label_subjects(label_subjects_text);
    const bool template_file = what.kind == PoExport::Kind::template_file;
    write_header(out, what.module_path,
                 what.language.value_or(language_of_module_or_build(what.module_path)), template_file);
    for (const auto& [label, text] : catalog.texts) {
        // Nothing to translate: the text is empty in every language.
        if (text.empty())
            continue;
        const auto& [labels, subject] = tools::catalog::subject_of(subjects, label);
        const char* flag = format_flag(text);
        const bool c_format = flag != nullptr && std::string_view(flag) == "c-format";
        out << "\n#. Labels " << labels.first << " to " << labels.last << ": " << subject << '\n';
        for (const auto& line : arguments_comment(label, flag != nullptr && !c_format))
            out << "#. " << line << '\n';
        if (text == tools::catalog::missing_text)
            out << "#. \"<missing>\" marks a label that has no text in this module.\n";
        // Where the text stands, when it is the text of the build's source.
        const auto recorded = build_source_label(label);
        if (recorded && recorded->text == text)
            out << "#: " << build_source_name << ':' << recorded->line << '\n';
        if (flag != nullptr)
            out << "#, " << flag << '\n';
        out << "msgctxt \"" << label << "\"\n";
        tools::catalog::write_po_string(out, "msgid", text, c_format);
        tools::catalog::write_po_string(out, "msgstr",
                                        what.filled && !template_file ? text : std::string_view{}, c_format);
    }
}

} // namespace tnlang::cli
