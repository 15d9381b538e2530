// The two ways a tnlang run can fail, each with its exit status.
#ifndef TNLANG_CLI_ERRORS_HPP
#define TNLANG_CLI_ERRORS_HPP

#include <stdexcept>

namespace tnlang::cli {

constexpr int exit_failure = 1; // a failed check, or a module that cannot be loaded or used
constexpr int exit_usage = 2;   // the command line or an argument is wrong

// The command line asks for something that cannot be done as typed.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The module, or the output, let tnlang down.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace tnlang::cli

#endif
