/*
 * Parses the compiled-in argument contract on the first call and hands out the same object from
 * then on.
 */
#include "tnlang/module/compiled_contract.hpp"

#include "tnlang/module/embedded_contract.hpp"
#include "tnlang/errors.hpp"

namespace tnlang::cli {

const tools::catalog::Contract& compiled_contract()
{
    // If the initialiser throws, the static stays uninitialised and the next call tries again.
    static const tools::catalog::Contract contract = [] {
        tools::catalog::Diagnostics diagnostics;
        auto read = tools::catalog::parse_contract(argument_contract_text, argument_contract_name,
                                                  diagnostics);
        if (diagnostics.count() != 0)
            throw Failure("the compiled-in argument contract cannot be read");
        return read;
    }();
    return contract;
}

} // namespace tnlang::cli
