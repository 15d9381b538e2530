// Loading a module first in a child process.  The loader trusts every
// table of a shared object (hash tables, versions, symbols, relocations,
// init arrays) and no check short of the loader itself sees them all as it
// does; a damaged one makes it fault, stop on an assertion (exit 127) or
// hang.  Tried in a child that goes as far as tnlang goes, each becomes one
// clear error, and tnlang loads only what the child loaded whole.
#ifndef TNLANG_CLI_TRIAL_LOAD_HPP
#define TNLANG_CLI_TRIAL_LOAD_HPP

#include <chrono>
#include <functional>
#include <string>

namespace tnlang::cli {

// How long a child may take over a module that loads in milliseconds.
constexpr std::chrono::seconds trial_time_limit{10};

// Runs attempt in a child process with no output and no core file.
// Returns when it completed; throws Failure with the message of a Failure
// it threw; and throws Failure(damaged + "is damaged: the loader failed on
// it (killed by SIGSEGV)"), or "(exited with 127)", "(timed out after
// 10 s)", when the child ended without an answer.
void try_in_child(const std::function<void()>& attempt, const std::string& damaged);

} // namespace tnlang::cli

#endif
