// tnlang export --format msg|tsv|po: the whole catalogue of the module.
#include "catalog/formats/escape.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/po_export.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/catalogue.hpp"
#include "tnlang/module/module_loader.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace tnlang::cli {

namespace {

using tools::catalog::quoted;

// A PO Language value: letters, then "_" or "@" parts of letters and digits.
bool is_language_code(std::string_view code)
{
    if (code.empty() || !std::isalpha(static_cast<unsigned char>(code.front())))
        return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@';
    });
}

void write_tsv(const Catalogue& catalogue, std::ostream& out)
{
    out << "label\ttext\n";
    for (const auto& [label, text] : catalogue.texts)
        out << label << '\t' << tools::catalog::escape(text, tools::catalog::Escaping::line) << '\n';
}

} // namespace

void validate_export(const Invocation& invocation)
{
    if (!invocation.operands.empty())
        throw UsageError("export takes no operands, not " + quoted(invocation.operands.front()) +
                         " (it writes to standard output, or to -o FILE)");
    const auto format = invocation.value("--format");
    if (!format)
        throw UsageError("export needs --format msg, tsv, po or pot");
    if (*format != "msg" && *format != "tsv" && *format != "po" && *format != "pot")
        throw UsageError("unknown export format " + quoted(*format) + ": use msg, tsv, po or pot");
    const bool filled = invocation.has("--filled");
    const auto language = invocation.value("--language");
    if ((filled || language) && *format != "po")
        throw UsageError(std::string(filled ? "--filled" : "--language") +
                         " belongs to export --format po");
    if (language && !is_language_code(*language))
        throw UsageError("--language takes a code such as ko or pt_BR, not " + quoted(*language));
}

int run_export(const Invocation& invocation, std::ostream& out)
{
    const std::string module_path = module_path_of(invocation);
    const Module module(module_path);
    const Catalogue catalogue = read_catalogue(module);
    const std::string format = *invocation.value("--format");
    const auto output = invocation.value("-o");
    std::ostringstream whole;
    std::ostream& to = output ? whole : out;
    if (format == "msg") {
        tools::catalog::write_message_source(catalogue.texts, to);
    } else if (format == "tsv") {
        write_tsv(catalogue, to);
    } else {
        PoExport what;
        what.kind = format == "pot" ? PoExport::Kind::template_file : PoExport::Kind::translation;
        what.filled = invocation.has("--filled");
        what.language = invocation.value("--language");
        // The language in small letters, as gettext writes it: KO is ko,
        // pt_BR stays pt_BR.
        if (what.language)
            std::transform(what.language->begin(),
                           what.language->begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(what.language->find_first_of("_@"),
                                                                 what.language->size())),
                           what.language->begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        what.module_path = module_path;
        export_po(catalogue, what, to);
    }
    if (output) {
        try {
            tools::catalog::replace_file(*output, whole.str(), {module_path});
        } catch (const tools::catalog::FileError& e) {
            throw Failure(e.what());
        }
    }
    return 0;
}

} // namespace tnlang::cli
