#include "compiled_contract.hpp"

#include "embedded_contract.hpp"
#include "errors.hpp"

namespace tnlang::cli {

const msggen::Contract& compiled_contract()
{
    static const msggen::Contract contract = [] {
        msggen::Diagnostics diagnostics;
        auto read = msggen::parse_contract(argument_contract_text, argument_contract_name,
                                           diagnostics);
        if (diagnostics.count() != 0)
            throw Failure("the compiled-in argument contract cannot be read");
        return read;
    }();
    return contract;
}

const msggen::Directives& directives_passed(long label)
{
    static const msggen::Directives none;
    const auto& contract = compiled_contract();
    const auto listed = contract.find(label);
    return listed == contract.end() ? none : listed->second;
}

std::optional<std::string> contract_problem(long label, std::string_view text)
{
    const msggen::Directives& expected = directives_passed(label);
    const msggen::Directives found = msggen::directives_of(text);
    if (found == expected)
        return std::nullopt;
    return "the text carries " + msggen::describe(found) + " but the host passes " +
           msggen::describe(expected);
}

} // namespace tnlang::cli
