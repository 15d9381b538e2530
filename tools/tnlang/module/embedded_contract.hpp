// The host's argument contract, compiled into tnlang from the same file
// that the catalogue build checks against.
#ifndef TNLANG_CLI_EMBEDDED_CONTRACT_HPP
#define TNLANG_CLI_EMBEDDED_CONTRACT_HPP

namespace tnlang::cli {

extern const char* const argument_contract_text;
extern const char* const argument_contract_name; // the file it came from

} // namespace tnlang::cli

#endif
