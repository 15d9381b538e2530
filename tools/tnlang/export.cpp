#include "commands.hpp"
#include "escape.hpp"

namespace tnlang::cli {

namespace {

void write_message_source(const Catalogue& catalogue, std::ostream& out)
{
    out << "$ Message catalogue exported by tnlang: one LABEL \"TEXT\" per label, C escapes.\n"
           "$ Keep each text's %-directives as they are: the host passes its arguments\n"
           "$ in that order.\n"
           "$quote \"\n"
           "$set 1\n";
    for (const auto& [label, text] : catalogue.texts)
        out << label << " \"" << escape(text, Escaping::message_source) << "\"\n";
}

void write_tsv(const Catalogue& catalogue, std::ostream& out)
{
    out << "label\ttext\n";
    for (const auto& [label, text] : catalogue.texts)
        out << label << '\t' << escape(text, Escaping::line) << '\n';
}

} // namespace

void export_catalogue(const Catalogue& catalogue, ExportFormat format, std::ostream& out)
{
    if (format == ExportFormat::message_source)
        write_message_source(catalogue, out);
    else
        write_tsv(catalogue, out);
}

} // namespace tnlang::cli
