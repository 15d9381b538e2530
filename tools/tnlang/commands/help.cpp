// tnlang help [COMMAND], and tnlang [COMMAND] --help.
#include "tnlang/commands/commands.hpp"
#include "tnlang/help.hpp"

namespace tnlang::cli {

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
