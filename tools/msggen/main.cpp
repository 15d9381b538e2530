// tnlang_msggen: turns a message source (ja.msg) into the compiled
// catalogue, refusing a source that the host could not rely on.  It reads,
// holds what it read to the catalogue check, and writes; every rule is the
// catalogue library's.
//
//   tnlang_msggen SOURCE CONTRACT OUTPUT
#include <iostream>
#include <sstream>

#include "catalog/check/catalogue_check.hpp"
#include "catalog/formats/contract.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "msggen/emit.hpp"

namespace {

using namespace tnlang::tools::catalog;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: tnlang_msggen SOURCE CONTRACT OUTPUT\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[3];
    Diagnostics diagnostics;
    const auto contract = read_contract(argv[2], diagnostics);
    const auto messages = read_message_source(source, diagnostics);
    if (diagnostics.count() == 0)
        report_problems(check_catalogue(placed_texts(messages), contract), source, diagnostics);
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        std::cerr << source << ": " << diagnostics.count() << " problem(s); no catalogue written\n";
        return 1;
    }
    std::ostringstream catalogue;
    tnlang::tools::msggen::emit_catalogue(catalogue, messages, source);
    try {
        replace_file(output, catalogue.str());
    } catch (const FileError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
