/*
 * Turns the words a user types for a text's directives into the values to pass for them.
 * argument_slots lists the directives that read an argument, and the Arguments constructor pairs
 * them by position with the typed words, converting each as its slot's conversion asks. Strings
 * are passed as pointers into the typed words or into the object, so both must outlive every use
 * of the values.
 */
#include "tnlang/commands/arguments.hpp"

#include <charconv>
#include <cstdint>

#include "catalog/check/directives.hpp"
#include "tnlang/errors.hpp"
#include "catalog/formats/escape.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::cli {

namespace {

using format::Argument;
using format::Conversion;

// Narrow and wide share a word because the user types both alike; every other conversion counts as
// an integer, as in the constructor's default case.
const char* kind_of(Conversion conversion)
{
    switch (conversion) {
    case Conversion::narrow_string:
    case Conversion::wide_string: return "string";
    case Conversion::narrow_char:
    case Conversion::wide_char: return "character";
    default: return "integer";
    }
}

std::string count_of(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

// The whole text must be the number: from_chars takes no leading blank or plus sign, and a minus
// only for a signed Number.
template <class Number>
std::optional<Number> whole_number(std::string_view text, int base)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops without an error at the first character it cannot use, so "12a" is caught
    // only by comparing end.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::vector<Slot> argument_slots(std::string_view text)
{
    std::vector<Slot> slots;
    for (const auto& d : tools::catalog::directives_of(text))
        if (d.reads_argument())
            slots.push_back({d.text, d.parsed.conversion});
    return slots;
}

std::string describe(const std::vector<Slot>& slots)
{
    std::string text;
    for (const auto& slot : slots)
        text += (text.empty() ? "" : ", ") + slot.directive + ": " + kind_of(slot.conversion);
    return text;
}

// Works in 64 bits so that both the signed and the unsigned range fit before the check:
// -2147483648 to 4294967295 pass, and 4294967295 and 0xffffffff both come out as -1.
std::optional<int> parse_int32(std::string_view text)
{
    std::optional<std::int64_t> value;
    // The prefix is cut off because from_chars does not accept it. A bare "0x" goes to the decimal
    // branch, which stops at the x and gives nothing.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        value = whole_number<std::uint32_t>(text.substr(2), 16);
    else
        value = whole_number<std::int64_t>(text, 10);
    if (!value || *value < INT32_MIN || *value > UINT32_MAX)
        return std::nullopt;
    // The engine reads every integer as 32 bits; unsigned values keep their bits.
    return static_cast<int>(static_cast<std::uint32_t>(*value));
}

Arguments::Arguments(long label, const std::vector<Slot>& slots,
                     const std::vector<std::string>& typed)
{
    if (typed.size() != slots.size()) {
        const std::string takes = slots.empty()
                                      ? "no arguments"
                                      : count_of(slots.size()) + " (" + describe(slots) + ")";
        throw UsageError("label " + std::to_string(label) + " takes " + takes + ", " +
                         std::to_string(typed.size()) + " given");
    }
    // Sized once, before any pointer is taken: growing the vector later could move the strings and
    // leave earlier values dangling.
    wide_strings_.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const std::string& arg = typed[i];
        const std::string which = "argument " + std::to_string(i + 1) + " for " + slot.directive;
        Value value;
        switch (slot.conversion) {
        case Conversion::narrow_string:
            value = {true, 0, arg.c_str()};
            break;
        case Conversion::narrow_char:
            if (arg.empty())
                throw UsageError(which + " is empty: it takes one character");
            // Takes the first byte, not the first character of the UTF-8 text; the cast keeps a
            // byte from 128 up from turning negative.
            value.integer = static_cast<unsigned char>(arg[0]);
            break;
        case Conversion::wide_string:
        case Conversion::wide_char: {
            auto wide = tools::catalog::wide_from_utf8(arg);
            if (!wide)
                throw UsageError(which + " is not valid UTF-8");
            if (slot.conversion == Conversion::wide_char) {
                if (wide->empty())
                    throw UsageError(which + " is empty: it takes one character");
                value.integer = static_cast<int>((*wide)[0]);
                break;
            }
            wide_strings_[i] = std::move(*wide);
            // The pointer is taken after the move, from the string's final place, since a short
            // string's characters move with the object.
            value = {true, 0, wide_strings_[i].c_str()};
            break;
        }
        default: {
            const auto number = parse_int32(arg);
            if (!number)
                throw UsageError(which + " is not a 32-bit integer (decimal or 0x-hex): " +
                                 tools::catalog::quoted(arg));
            value.integer = *number;
        }
        }
        values_.push_back(value);
    }
}

} // namespace tnlang::cli
