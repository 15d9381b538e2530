/*
 * Turns a message source into a list of labels and resolved texts, one line at a time.
 * read_message_source strips the line end, skips blank lines and sends lines that start with '$'
 * to Reader::directive and the others to Reader::message, which leaves the quoted part to
 * quoted_text. The order of lines matters: the quote character and the set seen so far live in the
 * Reader and govern the messages after them. A line that cannot be read is reported and yields no
 * message, and reading goes on with the next.
 */
#include "message_source.hpp"

#include <cctype>
#include <fstream>
#include <optional>

namespace msggen {

namespace {

// Lives for one file, since its fields carry what earlier lines have set. It holds references, so
// path and diagnostics must outlive it.
struct Reader {
    const std::string& path;
    Diagnostics& diagnostics;
    int line_number = 0;
    // 0 means that no quote character is in force, and every text is then refused.
    char quote = 0;
    bool have_set = false;

    void directive(const std::string& line)
    {
        // gencat takes "$" and a blank as a comment, and a bare "$" as an error.
        if (line.size() > 1 && (line[1] == ' ' || line[1] == '\t'))
            return;
        if (line.rfind("$quote", 0) == 0) {
            std::size_t i = 6;
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            // A "$quote" with nothing behind it takes the quote character away again.
            quote = i < line.size() ? line[i] : 0;
            return;
        }
        if (line.rfind("$set", 0) == 0) {
            // The rest must be " 1" to the letter: "$set 2", "$set  1" and a trailing blank are
            // all reported, as is a second "$set".
            if (line.compare(4, std::string::npos, " 1") != 0 || have_set)
                diagnostics.error(path, line_number, "the catalogue has exactly one set, \"$set 1\"");
            // Set even after a wrong "$set", so that the messages below do not each add a
            // complaint about a missing set.
            have_set = true;
            return;
        }
        diagnostics.error(path, line_number, "unknown directive \"" + line + "\"");
    }

    // Reads a quoted text starting at line[start], the opening quote, and
    // resolves its escapes.  Only blanks may follow the closing quote.
    std::optional<std::string> quoted_text(const std::string& line, std::size_t start, long label)
    {
        // start may equal line.size() when the line ends after the blank; the bounds test comes
        // before the access.
        if (quote == 0 || start >= line.size() || line[start] != quote) {
            diagnostics.error(path, line_number, label, "the text must stand in quotes (\"$quote \\\"\")");
            return std::nullopt;
        }
        std::string text;
        std::size_t i = start + 1;
        for (;; ++i) {
            if (i == line.size()) {
                diagnostics.error(path, line_number, label, "the text has no closing quote on its line");
                return std::nullopt;
            }
            if (line[i] == quote)
                break;
            if (line[i] != '\\') {
                text += line[i];
                continue;
            }
            // A backslash at the end of the line would continue the text in gencat; here it is
            // refused, so a message has one line number.
            if (++i == line.size()) {
                diagnostics.error(path, line_number, label, "a text must end on its own line");
                return std::nullopt;
            }
            const char e = line[i];
            switch (e) {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'v': text += '\v'; break;
            case 'b': text += '\b'; break;
            case 'r': text += '\r'; break;
            case 'f': text += '\f'; break;
            case '\\': text += '\\'; break;
            default:
                // The quote character can be chosen by the source, so its escape cannot be a case
                // label. The fixed escapes above win if it is one of their letters.
                if (e == quote) {
                    text += e;
                } else if (e >= '0' && e <= '7') {
                    int value = 0;
                    // Takes one to three octal digits: "\101" gives 1, 8, then 65, the byte 'A'. A
                    // fourth digit is plain text.
                    for (int digits = 0; digits < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++digits, ++i)
                        value = value * 8 + (line[i] - '0');
                    // The digit loop ends one past the last digit; stepping back lets the outer
                    // ++i land on the character after the escape.
                    --i;
                    // A zero byte would end the text early for anyone reading it as a C string,
                    // and three digits can reach 511, more than a byte holds: "\377" passes as
                    // 255, "\400" is 256 and does not.
                    if (value == 0 || value > 0xFF) {
                        diagnostics.error(path, line_number, label, "octal escape out of range");
                        return std::nullopt;
                    }
                    text += static_cast<char>(value);
                } else {
                    diagnostics.error(path, line_number, label,
                                      std::string("unknown escape \"\\") + e + "\"");
                    return std::nullopt;
                }
            }
        }
        // i still stands on the closing quote here, so the search starts right behind it.
        if (line.find_first_not_of(" \t", i + 1) != std::string::npos) {
            diagnostics.error(path, line_number, label, "unexpected characters after the closing quote");
            return std::nullopt;
        }
        return text;
    }

    // Reads "LABEL", one blank and the quoted text. Returns nullopt once the line cannot give a
    // message; the reason has been reported by then.
    std::optional<Message> message(const std::string& line)
    {
        std::size_t i = 0;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
            ++i;
        // Nine digits at most keep std::stol from overflowing even where long has 32 bits:
        // 999999999 is below 2147483647.
        if (i == 0 || i > 9) {
            diagnostics.error(path, line_number, "expected a label number at the start of the line");
            return std::nullopt;
        }
        const long label = std::stol(line.substr(0, i));
        // Reported without giving up the line, so that faults in its text come to light in the
        // same run.
        if (!have_set)
            diagnostics.error(path, line_number, label, "message before \"$set 1\"");
        if (i == line.size() || (line[i] != ' ' && line[i] != '\t')) {
            diagnostics.error(path, line_number, label, "expected a blank and a quoted text after the label");
            return std::nullopt;
        }
        // Exactly one blank is stepped over; a second one would stand where the quote is expected
        // and be refused.
        auto text = quoted_text(line, i + 1, label);
        if (!text)
            return std::nullopt;
        return Message{label, *text, line_number};
    }
};

} // namespace

std::vector<Message> read_message_source(const std::string& path, Diagnostics& diagnostics)
{
    std::vector<Message> messages;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        diagnostics.error(path, 0, "cannot be opened");
        return messages;
    }
    // One Reader serves the whole loop, which keeps its line number and its directives in force
    // from line to line.
    Reader reader{path, diagnostics};
    for (std::string line; std::getline(in, line);) {
        ++reader.line_number;
        // The file is opened in binary, so the '\r' of a CRLF line end is still there and would
        // count as a character after the closing quote.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (line[0] == '$') {
            reader.directive(line);
            continue;
        }
        if (auto message = reader.message(line))
            messages.push_back(std::move(*message));
    }
    return messages;
}

} // namespace msggen
