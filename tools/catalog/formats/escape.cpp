/*
 * Writes a text as one line of escapes that still holds every byte. The text is cut at each byte
 * that breaks UTF-8: the valid stretch before it is escaped character by character, the byte
 * itself becomes octal, and the scan restarts right behind it.
 */
#include "catalog/formats/escape.hpp"

#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

void append_octal(std::string& out, unsigned char byte)
{
    // Three digits even for small values, so that a digit following in the text is not taken into
    // the escape: ESC (27) gives \033.
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

void append_escaped(std::string& out, char c, Escaping escaping)
{
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\\': out += "\\\\"; return;
    case '"':
        out += escaping == Escaping::message_source ? "\\\"" : "\"";
        return;
    default:
        if (byte < 0x20 || byte == 0x7F)
            append_octal(out, byte);
        else
            out += c;
    }
}

} // namespace

std::string escape(std::string_view text, Escaping escaping)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t bad = first_invalid_utf8(text);
        for (char c : text.substr(0, bad))
            append_escaped(out, c, escaping);
        if (bad == std::string_view::npos)
            break;
        append_octal(out, static_cast<unsigned char>(text[bad]));
        text.remove_prefix(bad + 1);
    }
    return out;
}

std::string quoted(std::string_view typed)
{
    return '"' + escape(typed, Escaping::message_source) + '"';
}

} // namespace tnlang::tools::catalog
