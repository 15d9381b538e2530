// tnlang_msggen: turns a message source (ja.msg) into the compiled
// catalogue, refusing a source that the host could not rely on.  It reads,
// holds what it read to the catalogue check, and writes; every rule is the
// catalogue library's.
//
//   tnlang_msggen [--language CODE] SOURCE CONTRACT OUTPUT
//   tnlang_msggen --record NAME SOURCE OUTPUT
//
// CODE is the module's language as the build names it (default JP): the
// contract binds Japanese texts to every directive it lists, others only
// to those that read an argument.  A source that says it is in another
// language ("$ language: ko" in a build of DE) is refused.  --record writes
// the labels' lines and texts for tnlang, which names SOURCE as NAME.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/check/catalog_check.hpp"
#include "catalog/check/counted.hpp"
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
        std::cerr << source << ": " << counted(diagnostics.count(), "problem") << "; no record written\n";
        return 1;
    }
    std::ostringstream text;
    tnlang::tools::msggen::emit_source_record(text, messages, name);
    return write(output, text.str(), {source});
}

// The source's own word on its language, if it has one, against the
// build's: a Korean source built as German is a mistake of the build.
void check_declared_language(const std::string& source, const std::string& language,
                             Diagnostics& diagnostics)
{
    std::string bytes;
    try {
        bytes = read_file(source);
    } catch (const FileError&) {
        return; // read_message_source says why
    }
    const auto declared = declared_language(bytes);
    if (!declared)
        return;
    const auto code = normal_gettext_code(declared->code);
    if (!code)
        diagnostics.error(source, declared->line,
                          "the \"$ language:\" line takes " + gettext_code_wanted(declared->code));
    else if (*code != language)
        diagnostics.error(source, declared->line,
                          "the source is in the language " + *code + ", the build's is " + language);
}

int generate(const std::string& build_code, const std::string& source,
             const std::string& contract_path, const std::string& output)
{
    if (!is_build_code(build_code)) {
        std::cerr << "tnlang_msggen: --language takes a build's code such as JP or KO (a capital "
                     "letter and at most seven more capital letters or digits), not \""
                  << build_code << "\"\n";
        return 2;
    }
    const std::string code = gettext_code(build_code);
    const Language language = language_of_code(code);
    Diagnostics diagnostics;
    const auto contract = read_contract(contract_path, diagnostics);
    const auto messages = read_message_source(source, diagnostics);
    check_declared_language(source, code, diagnostics);
    if (diagnostics.count() == 0)
        report_problems(check_catalog(placed_texts(messages), contract, Coverage::whole, language),
                        source, diagnostics);
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        std::cerr << source << ": " << counted(diagnostics.count(), "problem")
                  << " as texts of the language " << code << "; no catalogue written\n";
        return 1;
    }
    std::ostringstream catalog;
    tnlang::tools::msggen::emit_catalog(catalog, messages, source);
    return write(output, catalog.str(), {source, contract_path});
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "--record")
        return record(args[1], args[2], args[3]);
    if (args.size() == 5 && args[0] == "--language")
        return generate(args[1], args[2], args[3], args[4]);
    if (args.size() == 3 && args[0].rfind("--", 0) != 0)
        return generate("JP", args[0], args[1], args[2]);
    std::cerr << usage;
    return 2;
}
