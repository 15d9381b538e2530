// tnlang export --format msg|tsv|po|pot: the whole catalogue of the module.
#include "catalog/formats/escape.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/po_export.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/module/module_loader.hpp"

#include <sstream>

namespace tnlang::cli {

namespace {

// An empty catalogue still gives the heading row; the rows follow in the order of catalog.texts.
void write_tsv(const Catalog& catalog, std::ostream& out)
{
    out << "label\ttext\n";
    for (const auto& [label, text] : catalog.texts)
        out << label << '\t' << tools::catalog::escape(text, tools::catalog::Escaping::line) << '\n';
}

} // namespace

int run_export(const Invocation& invocation, std::ostream& out)
{
    const std::string module_path = module_path_of(invocation);
    const Module module = open_module(invocation);
    const Catalog catalog = read_catalog(module);
    // The dereference relies on --format holding a value by now, since nothing here supplies a
    // default.
    const std::string format = *invocation.value("--format");
    const auto output = invocation.value("-o");
    std::ostringstream whole;
    // With -o the whole export is collected in memory first, so an exception while it is being
    // written leaves the target file untouched. Without -o the text goes straight to out, where a
    // failure midway can leave part of it.
    std::ostream& to = output ? whole : out;
    if (format == "msg") {
        tools::catalog::write_message_source(catalog.texts, to, "exported by tnlang");
    } else if (format == "tsv") {
        write_tsv(catalog, to);
    } else {
        // Takes every format other than msg and tsv: "pot" gives a template, anything else a
        // translation.
        PoExport what;
        what.kind = format == "pot" ? PoExport::Kind::template_file : PoExport::Kind::translation;
        what.filled = invocation.has("--filled");
        what.language = invocation.value("--language"); // in gettext's form, as parsed
        what.module_path = module_path;
        export_po(catalog, what, to);
    }
    if (output) {
        try {
            tools::catalog::replace_file(*output, whole.str(), {module_path});
        } catch (const tools::catalog::FileError& e) {
            // Rethrown as Failure with the same message, as import_po does for its output file.
            throw Failure(e.what());
        }
    }
    return 0;
}

} // namespace tnlang::cli
