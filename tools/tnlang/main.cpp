// tnlang: the command-line host for looking at and trying the catalogue of
// a language module.
#include <iostream>

#include "catalogue.hpp"
#include "command_line.hpp"
#include "commands.hpp"
#include "errors.hpp"
#include "module_loader.hpp"
#include "usage.hpp"

namespace {

using namespace tnlang::cli;

int run(const Invocation& invocation, std::ostream& out)
{
    if (invocation.command == Command::help) {
        out << help_text;
        return 0;
    }
    if (invocation.command == Command::version) {
        out << version_text;
        return 0;
    }
    if (invocation.command == Command::lint)
        return lint(invocation, out) ? 0 : exit_failure;
    // import reads a PO file and needs no module.
    if (invocation.command == Command::import_po)
        return import_po(invocation.operands.front(), out, std::cerr);
    const std::string module_path = invocation.module_path.value_or(default_module_path());
    const Module module(module_path);
    const Catalogue catalogue = read_catalogue(module);
    switch (invocation.command) {
    case Command::show: show(module, catalogue, invocation, out); break;
    case Command::list: list(catalogue, invocation, out); break;
    case Command::export_catalogue: export_catalogue(catalogue, invocation, module_path, out); break;
    case Command::check: return check(catalogue, out) ? 0 : exit_failure;
    default: break;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const int status = run(parse_command_line(argc, argv), std::cout);
        std::cout.flush();
        if (!std::cout)
            throw Failure("cannot write the output");
        return status;
    } catch (const UsageError& e) {
        std::cerr << "tnlang: " << e.what() << '\n';
        return exit_usage;
    } catch (const std::exception& e) { // Failure, and what the library throws
        std::cerr << "tnlang: " << e.what() << '\n';
        return exit_failure;
    }
}
