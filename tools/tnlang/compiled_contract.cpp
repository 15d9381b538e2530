/*
 * Parses the embedded contract text on the first call and returns a reference to that same object
 * on later ones.
 */
#include "compiled_contract.hpp"

#include "embedded_contract.hpp"
#include "errors.hpp"

namespace tnlang::cli {

const catalog_rules::Contract& compiled_contract()
{
    // If the lambda throws, the static stays uninitialised and the next call parses again.
    static const catalog_rules::Contract contract = [] {
        catalog_rules::Diagnostics diagnostics;
        auto read = catalog_rules::parse_contract(argument_contract_text, argument_contract_name,
                                                  diagnostics);
        if (diagnostics.count() != 0)
            throw Failure("the compiled-in argument contract cannot be read");
        return read;
    }();
    return contract;
}

} // namespace tnlang::cli
