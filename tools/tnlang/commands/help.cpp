// tnlang help [COMMAND], and tnlang [COMMAND] --help.
#include "catalog/formats/escape.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/help.hpp"

namespace tnlang::cli {

// Leaves run_help with either no operand or one that find_command knows.
void validate_help(const Invocation& invocation)
{
    const auto& operands = invocation.operands;
    if (operands.size() > 1)
        throw UsageError("help takes at most one command");
    if (!operands.empty() && find_command(operands.front()) == nullptr)
        throw UsageError("unknown command " + tools::catalog::quoted(operands.front()) +
                         " (try tnlang --help)");
}

// Dereferences the result of find_command without a test, which holds only after validate_help has
// accepted the same invocation. Without an operand it prints the overview instead.
int run_help(const Invocation& invocation, std::ostream& out)
{
    if (invocation.operands.empty())
        write_overview(out);
    else
        write_command_help(*find_command(invocation.operands.front()), out);
    return 0;
}

} // namespace tnlang::cli
