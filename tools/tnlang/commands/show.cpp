/*
 * Prints one label's text from a module, either as stored or with its arguments filled in.
 * run_show fetches the wide text into a fixed buffer and converts it to UTF-8, which serves both
 * the raw output and the search for argument slots. The expansion itself works on the wide text
 * and is converted only when printed.
 */
#include <cwchar>
#include <string>

#include "tnlang/commands/arguments.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/labels.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/module/module_loader.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/commands/expand.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::cli {

namespace {

// Room for any text of the catalogue with long arguments.
constexpr unsigned int expanded_units = 4096;
// What the host's buffer for a retrieved text holds.
constexpr std::size_t retrieved_units = TNLANG_TEXT_BUFFER_UNITS;

} // namespace

// run_show takes the first operand without looking, so it relies on this check having passed.
void validate_show(const Invocation& invocation)
{
    if (invocation.operands.empty())
        throw UsageError("show needs a label");
    // The raw path returns before it reads further operands, which would otherwise be dropped
    // silently.
    if (invocation.has("--raw") && invocation.operands.size() > 1)
        throw UsageError("show --raw takes a label and no arguments");
}

int run_show(const Invocation& invocation, std::ostream& out)
{
    const Module module = open_module(invocation);
    const Catalog catalog = read_catalog(module);
    const long label = label_in(catalog, invocation.operands.front());
    wchar_t text[retrieved_units] = {};
    module.table().get_string(text, static_cast<MessageLabel_t>(label));
    // A module that leaves the text unterminated is still read inside the buffer.
    text[retrieved_units - 1] = L'\0';
    const std::string utf8 = tools::catalog::utf8_from_wide(text, std::wcslen(text));
    // Leaves before the slots are counted, so a text with too many arguments to expand can still
    // be shown raw.
    if (invocation.has("--raw")) {
        out << utf8 << '\n';
        return 0;
    }

    const auto slots = argument_slots(utf8);
    if (slots.size() > max_arguments)
        throw Failure("label " + std::to_string(label) + " takes " +
                      std::to_string(slots.size()) + " arguments; tnlang passes at most " +
                      std::to_string(max_arguments));
    const std::vector<std::string> typed(invocation.operands.begin() + 1,
                                         invocation.operands.end());
    const Arguments arguments(label, slots, typed);

    std::wstring expanded(expanded_units, L'\0');
    const int length = expand(module.tswprintf(), expanded.data(), expanded_units, text,
                              arguments.values());
    // Checked before the cast below, where a negative length would become a huge size.
    if (length < 0)
        throw UsageError("the expanded text of label " + std::to_string(label) +
                         " does not fit " + std::to_string(expanded_units) + " units");
    out << tools::catalog::utf8_from_wide(expanded.data(), static_cast<std::size_t>(length)) << '\n';
    return 0;
}

} // namespace tnlang::cli
