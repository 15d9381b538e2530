#include "catalog/check/text_rules.hpp"

#include <algorithm>
#include <cstdio>

#include "catalog/check/directive_rules.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// How many characters of the text stand before the cut in a message.
constexpr std::size_t characters_before_cut = 16;

// The end of text[0, end) as a quoted snippet of at most
// characters_before_cut characters, control bytes escaped.
std::string snippet_before(std::string_view text, std::size_t end)
{
    std::size_t start = end;
    for (std::size_t taken = 0; start > 0 && taken < characters_before_cut; ++taken) {
        do
            --start;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
    }
    std::string quoted = start > 0 ? "\"..." : "\"";
    for (const char c : text.substr(start, end - start)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string length_problem(std::string_view text, const Delivery& delivery)
{
    const std::size_t characters = decode_valid_utf8(text).size();
    return "the text has " + std::to_string(text.size()) + " bytes and " +
           std::to_string(characters) + " characters, but retrieval reads at most " +
           std::to_string(input_bytes) + " bytes and delivers at most " +
           std::to_string(max_units) + " characters: the host would receive only its first " +
           std::to_string(delivery.units) + " characters (" + std::to_string(delivery.bytes) +
           " bytes), up to " + snippet_before(text, delivery.bytes);
}

} // namespace

Delivery delivery_of(std::string_view text)
{
    const std::size_t end = std::min(text.size(), input_bytes);
    std::size_t bytes = 0;
    std::size_t units = 0;
    while (bytes < end && units < max_units) {
        const std::size_t length = sequence_length(static_cast<unsigned char>(text[bytes]));
        if (bytes + length > end)
            break;
        bytes += length;
        ++units;
    }
    return {bytes, units, bytes == text.size()};
}

std::vector<std::string> text_problems(long label, std::string_view text,
                                       const Contract& contract, Language language)
{
    std::vector<std::string> problems;
    if (text == missing_text)
        return problems;
    if (text.find('\0') != std::string_view::npos)
        problems.push_back("the text holds a NUL byte: the host's text would end there");
    if (text.substr(0, byte_order_mark.size()) == byte_order_mark)
        problems.push_back("the text starts with a byte-order mark");
    const std::size_t bad = first_invalid_utf8(text);
    if (bad != std::string_view::npos) {
        problems.push_back("the text is not valid UTF-8 (byte " + std::to_string(bad) + ")");
        return problems;
    }
    const LabelContract& expected = contract.of(label);
    if (auto problem = directive_problem(text, expected, language))
        problems.push_back(std::move(*problem));
    const Delivery delivery = delivery_of(text);
    if (!delivery.whole && !expected.delivered_cut)
        problems.push_back(length_problem(text, delivery));
    return problems;
}

} // namespace tnlang::tools::catalog
