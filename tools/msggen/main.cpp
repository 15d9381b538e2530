// tnlang_msggen: turns a message source (ja.msg) into the compiled
// catalogue, refusing a source that the host could not rely on.  It reads,
// holds what it read to the catalogue check, and writes; every rule is the
// catalogue library's.
//
//   tnlang_msggen [--language CODE] SOURCE CONTRACT OUTPUT
//   tnlang_msggen --record NAME SOURCE OUTPUT
//
// CODE is the module's language (default JP): the contract binds Japanese
// texts to every directive it lists, others only to those that read an
// argument.  --record writes the labels' lines and texts for tnlang, which
// names SOURCE as NAME.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/check/catalogue_check.hpp"
#include "catalog/check/language.hpp"
#include "catalog/formats/contract.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "msggen/emit.hpp"

namespace {

using namespace tnlang::tools::catalog;

constexpr const char* usage =
    "usage: tnlang_msggen [--language CODE] SOURCE CONTRACT OUTPUT\n"
    "       tnlang_msggen --record NAME SOURCE OUTPUT\n";

int write(const std::string& output, const std::string& bytes, const std::vector<std::string>& inputs)
{
    try {
        replace_file(output, bytes, inputs);
    } catch (const FileError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}

int record(const std::string& name, const std::string& source, const std::string& output)
{
    Diagnostics diagnostics;
    const auto messages = read_message_source(source, diagnostics);
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        std::cerr << source << ": " << diagnostics.count() << " problem(s); no record written\n";
        return 1;
    }
    std::ostringstream text;
    tnlang::tools::msggen::emit_source_record(text, messages, name);
    return write(output, text.str(), {source});
}

int generate(Language language, const std::string& source, const std::string& contract_path,
             const std::string& output)
{
    Diagnostics diagnostics;
    const auto contract = read_contract(contract_path, diagnostics);
    const auto messages = read_message_source(source, diagnostics);
    if (diagnostics.count() == 0)
        report_problems(check_catalogue(placed_texts(messages), contract, Coverage::whole, language),
                        source, diagnostics);
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        std::cerr << source << ": " << diagnostics.count() << " problem(s); no catalogue written\n";
        return 1;
    }
    std::ostringstream catalogue;
    tnlang::tools::msggen::emit_catalogue(catalogue, messages, source);
    return write(output, catalogue.str(), {source, contract_path});
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--record")
        return record(args[1], args[2], args[3]);
    if (args.size() == 5 && args[0] == "--language")
        return generate(language_of_code(args[1]), args[2], args[3], args[4]);
    if (args.size() == 3 && args[0].rfind("--", 0) != 0)
        return generate(Language::japanese, args[0], args[1], args[2]);
    std::cerr << usage;
    return 2;
}
