// tnlang: the command-line host for looking at and trying the catalogue of
// a language module.  The command table says what each command is; this
// file only dispatches and turns failures into exit statuses.
#include <iostream>

#include "tnlang/command_line.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/help.hpp"

int main(int argc, char** argv)
{
    using namespace tnlang::cli;
    try {
        const Invocation invocation = parse_command_line(argc, argv);
        int status = 0;
        if (invocation.version)
            std::cout << version_text;
        else
            status = invocation.command->run(invocation, std::cout);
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
