#include "emit.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace msggen {

namespace {

// Retrieval reads at most this many bytes of a text and delivers at most
// max_units units of what they decode to.
constexpr std::size_t input_bytes = 300;
constexpr std::size_t max_units = 298;

// Octal escapes for everything outside printable ASCII: unlike hex escapes
// they end after three digits, whatever follows.
std::string c_literal(const std::string& text)
{
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '?') {
            literal += '\\';
            literal += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            literal += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        }
    }
    return literal + '"';
}

// The wide text that the retrieval entries deliver for a valid UTF-8 text:
// the characters wholly inside the first input_bytes bytes, cut to
// max_units units.
std::u32string delivered(const std::string& text)
{
    std::u32string units;
    const std::size_t end = std::min(text.size(), input_bytes);
    for (std::size_t i = 0; i < end && units.size() < max_units;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (i + length > end)
            break;
        char32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        units += cp;
        i += length;
    }
    return units;
}

std::string wide_literal(const std::u32string& units)
{
    std::string literal = "L\"";
    for (const char32_t u : units) {
        if (u == U'"' || u == U'\\' || u == U'?') {
            literal += '\\';
            literal += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x7F) {
            literal += static_cast<char>(u);
        } else if (u < 0xA0) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(u));
            literal += escape;
        } else {
            char escape[11];
            std::snprintf(escape, sizeof escape, "\\U%08X", static_cast<unsigned>(u));
            literal += escape;
        }
    }
    return literal + '"';
}

} // namespace

void emit_catalogue(std::ostream& out, const std::vector<Message>& messages)
{
    out << "// Generated from ja.msg by tnlang_msggen: edit ja.msg, not this file.\n"
           "#include \"catalog/catalog.hpp\"\n\nnamespace {\n\n";
    std::map<std::string, std::size_t> ids;
    for (const auto& m : messages) {
        if (!ids.emplace(m.text, ids.size()).second)
            continue;
        out << "const char text_" << ids.at(m.text) << "[] = " << c_literal(m.text) << ";\n";
    }
    out << "\n} // namespace\n\nextern \"C\" const MessageRecord_t TarnText[] = {\n";
    for (const auto& m : messages)
        out << "    {static_cast<MessageLabel_t>(" << m.label << "), text_" << ids.at(m.text)
            << "},\n";
    out << "};\n\nnamespace tnlang::catalog {\n\n"
        << "const int record_count = " << messages.size() << ";\n\n";

    // The delivered texts stand one after the other, each with its NUL, in
    // one array; the index holds offsets rather than pointers, so loading
    // the module has nothing to relocate for it.
    struct Placed {
        std::size_t offset;
        std::size_t length;
    };
    std::map<std::string, Placed> placed;
    std::size_t next = 0;
    out << "const wchar_t delivered_units[] =\n";
    for (const auto& m : messages) {
        if (placed.count(m.text) != 0)
            continue;
        const std::u32string units = delivered(m.text);
        placed.emplace(m.text, Placed{next, units.size()});
        out << "    " << wide_literal(units) << " L\"\\0\"\n";
        next += units.size() + 1;
    }
    out << "    ;\n\n";

    std::vector<const Message*> by_label;
    for (const auto& m : messages) {
        const auto label = static_cast<std::size_t>(m.label);
        if (by_label.size() <= label)
            by_label.resize(label + 1, nullptr);
        by_label[label] = &m;
    }
    out << "const DeliveredText delivered_texts[] = {\n";
    for (const Message* m : by_label) {
        if (m == nullptr) {
            out << "    {0, 0, false},\n";
            continue;
        }
        const Placed& p = placed.at(m->text);
        out << "    {" << p.offset << ", " << p.length << ", true},\n";
    }
    out << "};\nconst int delivered_text_count = " << by_label.size()
        << ";\n\n} // namespace tnlang::catalog\n";
}

} // namespace msggen
