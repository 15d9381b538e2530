/*
 * Writes a text as a quoted PO string and reads one quoted string back. The writer escapes the
 * text, measures it, and leaves anything too wide or of several lines to wrap_po_string. The
 * reader handles a single quoted string in one pass and hands back what follows it; joining
 * continuation lines is left to its caller.
 */
#include "catalog/formats/po_string.hpp"

#include "catalog/formats/escape.hpp"
#include "catalog/formats/po_wrap.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

void write_po_string(std::ostream& out, std::string_view keyword, std::string_view text,
                     bool c_format)
{
    const std::string escaped = escape(text, Escaping::message_source);
    const std::size_t inner_break = text.find('\n');
    // A line break as the last character still counts as one line: "a\n" may stay beside its
    // keyword, "a\nb" may not.
    const bool one_line = inner_break == std::string_view::npos || inner_break + 1 == text.size();
    if (one_line) {
        // For "msgid" this starts at 5 + 3 = 8, which leaves 71 of the 79 columns for the text.
        std::size_t columns = keyword.size() + 3; // the blank and the quotes
        for (const char32_t c : decode_valid_utf8(escaped))
            columns += static_cast<std::size_t>(column_width(c));
        if (columns <= po_line_width) {
            out << keyword << " \"" << escaped << "\"\n";
            return;
        }
    }
    // The empty string adds nothing when the pieces are joined, so the text can start on a line of
    // its own.
    out << keyword << " \"\"\n";
    for (const auto& line : wrap_po_string(escaped, c_format))
        out << '"' << line << "\"\n";
}

namespace {

int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_octal(char c) { return c >= '0' && c <= '7'; }

} // namespace

std::optional<std::string> read_po_string(std::string_view quoted, std::string_view* rest,
                                          std::string* error)
{
    std::string text;
    std::size_t i = 1; // behind the opening quote
    while (true) {
        if (i >= quoted.size()) {
            *error = "the string has no closing quote on its line";
            return std::nullopt;
        }
        const char c = quoted[i++];
        if (c == '"')
            break;
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last character has nothing to escape; without this test the next read
        // would go past the end.
        if (i == quoted.size()) {
            *error = "the string has no closing quote on its line";
            return std::nullopt;
        }
        const char e = quoted[i++];
        switch (e) {
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case 'a': text += '\a'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'v': text += '\v'; break;
        case '\\':
        case '"':
        case '\'':
        case '?': text += e; break;
        case 'x': {
            int value = 0, digits = 0;
            // At most two digits are taken, so \x414 is the byte 0x41 followed by the character
            // "4", and the value always fits a byte.
            for (; i < quoted.size() && digits < 2 && hex_value(quoted[i]) >= 0; ++i, ++digits)
                value = value * 16 + hex_value(quoted[i]);
            if (digits == 0) {
                *error = "\\x without hex digits";
                return std::nullopt;
            }
            text += static_cast<char>(value);
            break;
        }
        default:
            if (!is_octal(e)) {
                *error = std::string("unknown escape \"\\") + e + "\"";
                return std::nullopt;
            }
            // e is already the first digit, so the count starts at 1. \101 gives 1 * 64 + 0 * 8 +
            // 1 = 65; \377 is 255, the largest allowed, and \400 is 256 and refused.
            int value = e - '0';
            for (int digits = 1; digits < 3 && i < quoted.size() && is_octal(quoted[i]); ++digits, ++i)
                value = value * 8 + (quoted[i] - '0');
            if (value > 0xFF) {
                *error = "octal escape out of range";
                return std::nullopt;
            }
            text += static_cast<char>(value);
        }
    }
    *rest = quoted.substr(i);
    return text;
}

} // namespace tnlang::tools::catalog
