// The host's argument contract compiled into tnlang, read once.
#ifndef TNLANG_CLI_COMPILED_CONTRACT_HPP
#define TNLANG_CLI_COMPILED_CONTRACT_HPP

#include "catalog/formats/contract.hpp"

namespace tnlang::cli {

// Throws Failure when the compiled-in text cannot be read (a tnlang built
// wrongly: the build has read the same file already).
const tools::catalog::Contract& compiled_contract();

} // namespace tnlang::cli

#endif
