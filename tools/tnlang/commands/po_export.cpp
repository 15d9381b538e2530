// tnlang export --format po: the catalogue as a gettext PO file for
// translation tools, one entry per label in label order.
#include <algorithm>
#include <cctype>

#include "catalog/formats/c_format.hpp"
#include "catalog/check/text_rules.hpp"
#include "tnlang/commands/embedded_subjects.hpp"
#include "tnlang/commands/po_export.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "format/directive.hpp"
#include "catalog/formats/label_subjects.hpp"
#include "catalog/formats/po_string.hpp"

namespace tnlang::cli {

namespace {

// The language code of a module file named libtnlangXX.so...: the project
// names its Japanese module JP, which is "ja" to gettext; other codes are
// written in small letters.
std::string language_of_module(const std::string& path)
{
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string prefix = "libtnlang";
    const std::size_t dot = name.find('.');
    if (name.rfind(prefix, 0) != 0 || dot == std::string::npos || dot == prefix.size())
        return "";
    std::string code = name.substr(prefix.size(), dot - prefix.size());
    if (code == "JP")
        return "ja";
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

const char* argument_kind(const std::string& directive)
{
    format::Directive parsed;
    format::parse_directive(directive.c_str() + 1, parsed);
    switch (parsed.conversion) {
    case format::Conversion::narrow_string: return "a narrow string (char *)";
    case format::Conversion::wide_string: return "a wide string (wchar_t *)";
    case format::Conversion::narrow_char:
    case format::Conversion::wide_char: return "a character";
    case format::Conversion::unrecognised: return "no argument (the module shows it as text)";
    default: return "an integer";
    }
}

std::string arguments_comment(long label)
{
    const auto& passed = compiled_contract().of(label).directives;
    if (passed.empty())
        return "Arguments: none; the text must carry no directive.";
    std::string text = "Arguments, in this order: ";
    for (std::size_t i = 0; i < passed.size(); ++i)
        text += (i == 0 ? "" : "; ") + passed[i] + " " + argument_kind(passed[i]);
    return text + ".";
}

void write_header(std::ostream& out, const std::string& module_path, const std::string& language)
{
    out << "# Texts of a TARN language module, exported by tnlang.\n"
           "# Each entry is one label (msgctxt); keep each text's %-directives as\n"
           "# they are: the host passes its arguments in that order.\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: "
        << module_path.substr(module_path.rfind('/') + 1)
        << "\\n\"\n"
           "\"PO-Revision-Date: \\n\"\n"
           "\"Last-Translator: \\n\"\n"
           "\"Language-Team: \\n\"\n"
           "\"Language: "
        << language
        << "\\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
}

} // namespace

void export_po(const Catalogue& catalogue, bool filled, const std::optional<std::string>& language,
               const std::string& module_path, std::ostream& out)
{
    const auto subjects = tools::catalog::parse_label_subjects(label_subjects_text);
    write_header(out, module_path, language.value_or(language_of_module(module_path)));
    for (const auto& [label, text] : catalogue.texts) {
        const auto& [labels, subject] = tools::catalog::subject_of(subjects, label);
        out << "\n#. Labels " << labels.first << " to " << labels.last << ": " << subject
            << "\n#. " << arguments_comment(label) << '\n';
        if (text == tools::catalog::missing_text)
            out << "#. \"<missing>\" marks a label that has no text in this module.\n";
        out << (tools::catalog::reads_as_c_format(text) ? "#, c-format\n" : "#, no-c-format\n");
        out << "msgctxt \"" << label << "\"\n";
        tools::catalog::write_po_string(out, "msgid", text);
        tools::catalog::write_po_string(out, "msgstr", filled ? text : std::string_view{});
    }
}

} // namespace tnlang::cli
