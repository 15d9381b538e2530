#include "emit.hpp"

#include <map>
#include <string>

namespace msggen {

namespace {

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
            const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                                   static_cast<char>('0' + ((byte >> 3) & 7)),
                                   static_cast<char>('0' + (byte & 7)), '\0'};
            literal += digits;
        }
    }
    return literal + '"';
}

} // namespace

void emit_catalogue(std::ostream& out, const std::vector<Message>& messages)
{
    out << "// Generated from ja.msg by tnlang_msggen: edit ja.msg, not this file.\n"
           "#include \"catalog/catalog.hpp\"\n\nnamespace {\n\n";
    std::map<std::string, std::size_t> names;
    for (const auto& m : messages) {
        if (names.count(m.text) != 0)
            continue;
        const std::size_t id = names.size();
        names.emplace(m.text, id);
        out << "const char text_" << id << "[] = " << c_literal(m.text) << ";\n";
    }
    out << "\n} // namespace\n\nextern \"C\" const MessageRecord_t TarnText[] = {\n";
    for (const auto& m : messages)
        out << "    {static_cast<MessageLabel_t>(" << m.label << "), text_" << names.at(m.text)
            << "},\n";
    out << "};\n\nnamespace tnlang::catalog {\n\nconst int record_count = " << messages.size()
        << ";\n\n} // namespace tnlang::catalog\n";
}

} // namespace msggen
