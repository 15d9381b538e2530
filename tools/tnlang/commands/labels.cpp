/*
 * Turns labels typed as text into numbers and refuses whatever lies outside the label space with a
 * UsageError. parse_label and range_end share one path: a digit test, a conversion that notices
 * overflow, then the bounds check. label_in adds a lookup in a catalogue, so it needs one already
 * read.
 */
#include "tnlang/commands/labels.hpp"

#include <charconv>
#include <optional>
#include <string_view>

#include "tnlang/errors.hpp"
#include "catalog/formats/escape.hpp"

namespace tnlang::cli {

namespace {

// "0 to 1514"
std::string label_space()
{
    return std::to_string(first_label) + " to " + std::to_string(last_label);
}

// A leading minus passes, so "-5" given to parse_label is refused by the bounds check; "-" and the
// empty text fail here.
bool is_decimal(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The value of a decimal number, or nothing when it does not fit a long.
std::optional<long> decimal_value(std::string_view text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

long range_end(const std::string& range, std::string_view typed)
{
    const auto value = is_decimal(typed) ? decimal_value(typed) : std::nullopt;
    if (!value || *value < first_label || *value > last_label)
        throw UsageError("bad label range " + tools::catalog::quoted(range) +
                         ": give FROM or FROM-TO with labels from " + label_space());
    return *value;
}

} // namespace

long parse_label(const std::string& typed)
{
    const auto label = is_decimal(typed) ? decimal_value(typed) : std::nullopt;
    if (!label || *label < first_label || *label > last_label)
        throw UsageError("the label must be a number from " + label_space() + ", not " +
                         tools::catalog::quoted(typed));
    return *label;
}

long label_in(const Catalog& catalog, const std::string& typed)
{
    const long label = parse_label(typed);
    if (!catalog.text_of(label))
        throw UsageError("no message with label " + typed);
    return label;
}

LabelRange parse_range(const std::string& typed)
{
    // The first dash splits: "10-20" gives 10 and 20, while "10" has no dash and becomes the range
    // 10 to 10. "10-" and "-5" are refused, since one side is then empty.
    const std::size_t dash = typed.find('-');
    const std::string_view text = typed;
    LabelRange range;
    range.first = range_end(typed, text.substr(0, dash));
    range.last = dash == std::string::npos ? range.first : range_end(typed, text.substr(dash + 1));
    if (range.first > range.last)
        throw UsageError("bad label range " + tools::catalog::quoted(typed) + ": FROM lies above TO");
    return range;
}

} // namespace tnlang::cli
