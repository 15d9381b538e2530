// Whether a file can be handed to the dynamic loader at all.  The loader
// maps what the program headers promise and trusts it: a module cut short
// makes it touch pages beyond the file's end and die of SIGBUS, and a named
// pipe makes it wait for ever.  Checked first, both become a clear error.
#ifndef TNLANG_CLI_ELF_CHECK_HPP
#define TNLANG_CLI_ELF_CHECK_HPP

#include <optional>
#include <string>

namespace tnlang::cli {

// What keeps path from being a complete ELF shared object of this
// program's class, byte order and machine (its headers, segments and
// section headers all inside the file), or nothing when it is one.
std::optional<std::string> not_a_loadable_module(const std::string& path);

} // namespace tnlang::cli

#endif
