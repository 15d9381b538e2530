/*
 * Writes a catalogue in the format the invocation selects: message source, tab-separated lines or
 * PO. The first two are written here, in ascending label order, and differ in how the text is
 * escaped.
 */
#include "commands.hpp"
#include "escape.hpp"

namespace tnlang::cli {

void write_message_source(const std::map<long, std::string_view>& texts, std::ostream& out)
{
    // A dollar sign followed by a space starts a comment; $quote makes the double quote the
    // delimiter that each entry below relies on.
    out << "$ Message catalogue exported by tnlang: one LABEL \"TEXT\" per label, C escapes.\n"
           "$ Keep each text's %-directives as they are: the host passes its arguments\n"
           "$ in that order.\n"
           "$quote \"\n"
           "$set 1\n";
    for (const auto& [label, text] : texts)
        out << label << " \"" << escape(text, Escaping::message_source) << "\"\n";
}

namespace {

void write_tsv(const Catalogue& catalogue, std::ostream& out)
{
    out << "label\ttext\n";
    for (const auto& [label, text] : catalogue.texts)
        out << label << '\t' << escape(text, Escaping::line) << '\n';
}

} // namespace

void export_catalogue(const Catalogue& catalogue, const Invocation& invocation,
                      const std::string& module_path, std::ostream& out)
{
    // There is no default case: a new ExportFormat writes nothing until it gets a case here.
    switch (invocation.format) {
    case ExportFormat::message_source: write_message_source(catalogue.texts, out); break;
    case ExportFormat::tsv: write_tsv(catalogue, out); break;
    case ExportFormat::po: export_po(catalogue, invocation, module_path, out); break;
    }
}

} // namespace tnlang::cli
