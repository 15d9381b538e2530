// The host's argument contract compiled into tnlang, read once.
#ifndef TNLANG_CLI_COMPILED_CONTRACT_HPP
#define TNLANG_CLI_COMPILED_CONTRACT_HPP

#include <optional>
#include <string>
#include <string_view>

#include "contract.hpp"

namespace tnlang::cli {

// Throws Failure when the compiled-in text cannot be read (a tnlang built
// wrongly: the build has read the same file already).
const msggen::Contract& compiled_contract();

// The directives that the host passes for label, in order.
const msggen::Directives& directives_passed(long label);

// What is wrong with text as label's text: "the text carries %s but the
// host passes %d", as the catalogue build says it; nothing when it fits.
std::optional<std::string> contract_problem(long label, std::string_view text);

} // namespace tnlang::cli

#endif
