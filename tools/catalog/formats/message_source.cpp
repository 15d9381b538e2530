/*
 * Reads gencat message sources into messages, finds the language they declare and writes such
 * sources. Parsing first rejects input that is not UTF-8 as a whole, then passes line by line
 * through one Reader, whose directive() sets the state that message() needs for the lines after
 * it. A faulty message line is normally reported and dropped while reading goes on, so a caller
 * has to look at the diagnostics besides the messages. The writer puts out the directives before
 * the texts because the reader depends on that order.
 */
#include "catalog/formats/message_source.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "catalog/check/text_rules.hpp"
#include "catalog/formats/escape.hpp"
#include "catalog/io/file.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

const std::string must_be_utf8 = "the source must be UTF-8 text";

std::string hex_byte(unsigned char byte)
{
    // An unsigned char never needs more than two hex digits; with "0x" and the closing NUL they
    // fill the five bytes.
    char hex[5];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return hex;
}

// Whether text reads as Shift_JIS with at least one two-byte character.
bool looks_like_shift_jis(std::string_view text)
{
    bool double_byte = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // ASCII and the half-width katakana at 0xA1 to 0xDF are single bytes. They fit Shift_JIS
        // but do not set double_byte, so they alone never make the answer true.
        if (byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF))
            continue;
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        if (!lead || i + 1 == text.size())
            return false;
        // Stepping i here consumes the trail byte, so 0x82 0xA0 counts as one character and 0xA0
        // is not tested as a lead. The test above has made sure that a byte follows.
        const auto trail = static_cast<unsigned char>(text[++i]);
        if (trail < 0x40 || trail == 0x7F || trail > 0xFC)
            return false;
        double_byte = true;
    }
    return double_byte;
}

// What is wrong with the source as a whole, if it is no UTF-8 text at all;
// the line is 0 for the file as a whole.
std::optional<std::pair<int, std::string>> not_utf8_text(std::string_view source)
{
    if (starts_with_byte_order_mark(source))
        return std::pair{0, "starts with a byte-order mark: " + must_be_utf8 + " without one"};
    if (source.rfind("\xFF\xFE", 0) == 0 || source.rfind("\xFE\xFF", 0) == 0)
        return std::pair{0, "is UTF-16 text (it starts with a byte-order mark " +
                                hex_byte(static_cast<unsigned char>(source[0])) + " " +
                                hex_byte(static_cast<unsigned char>(source[1])) + "): " +
                                must_be_utf8};
    // Text in UTF-16 or UTF-32 has a NUL beside nearly every ASCII
    // character; a stray NUL inside one text is that text's problem.
    const std::string_view head = source.substr(0, 256);
    // This has to come before the UTF-8 test, which NUL bytes pass: ASCII characters stored as
    // UTF-16 without a mark would get through it. In a full head of 256 bytes, 64 NULs are enough,
    // and ASCII characters in UTF-16 give 128. The test for nuls > 0 keeps an empty source, where
    // 0 >= 0 holds, out of this case.
    const auto nuls = static_cast<std::size_t>(std::count(head.begin(), head.end(), '\0'));
    if (nuls * 4 >= head.size() && nuls > 0)
        return std::pair{0, "is UTF-16 or UTF-32 text (" + std::to_string(nuls) + " of its first " +
                                std::to_string(head.size()) + " bytes are NUL): " + must_be_utf8};
    const std::size_t bad = first_invalid_utf8(source);
    if (bad == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = source.substr(0, bad);
    // Offsets count from 0, lines and columns from 1, and columns are bytes. With three bytes
    // "ab\n" before a good byte and the bad one at offset 4, line is 2, line_start is 3 and the
    // column is 2.
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t line_start = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const std::string what = looks_like_shift_jis(source) ? "looks like Shift_JIS text, not UTF-8"
                                                          : "is not UTF-8 text";
    return std::pair{line, what + " (byte " + hex_byte(static_cast<unsigned char>(source[bad])) +
                               " at column " + std::to_string(bad - line_start + 1) + "): " +
                               must_be_utf8};
}

// Carries the state from line to line: parse_message_source counts line_number up before it passes
// a line, and directive() sets quote and have_set for the messages that follow. Path and
// diagnostics are held by reference, so both must outlive the reader.
struct Reader {
    const std::string& path;
    Diagnostics& diagnostics;
    int line_number = 0;
    char quote = 0;
    bool have_set = false;

    void directive(const std::string& line)
    {
        // gencat takes "$" and a blank as a comment, and a bare "$" as an error.
        if (line.size() > 1 && (line[1] == ' ' || line[1] == '\t'))
            return;
        // A directive is its whole first word: "$quotex" is none.
        const std::string word = line.substr(0, line.find_first_of(" \t"));
        if (word == "$quote") {
            std::size_t i = 6;
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            // A bare "$quote" sets this to 0, and quoted_text then refuses texts until another
            // "$quote" names a character.
            quote = i < line.size() ? line[i] : 0;
            return;
        }
        if (word == "$set") {
            // The comparison is exact, so "$set 01" and a blank after the 1 are refused too.
            // have_set becomes true even after a report, so that the messages below are not
            // reported one by one as standing before the set.
            if (line.compare(4, std::string::npos, " 1") != 0 || have_set)
                diagnostics.error(path, line_number, "the catalogue has exactly one set, \"$set 1\"");
            have_set = true;
            return;
        }
        diagnostics.error(path, line_number, "unknown directive \"" + line + "\"");
    }

    // A control byte typed as it is would reach the host unseen, and a NUL
    // would end its text there: a tab must be written as its escape, and
    // every other control is refused however it is written.
    void raw_control(unsigned char byte, std::size_t column, long label)
    {
        const std::string where = " (column " + std::to_string(column + 1) + ")";
        if (byte == 0)
            diagnostics.error(path, line_number, label,
                              "the text holds a raw NUL byte" + where +
                                  ": the host's text would end there");
        else if (byte == '\t')
            diagnostics.error(path, line_number, label,
                              "the text holds the raw control byte " + hex_byte(byte) + where +
                                  ": write it as the escape \\t");
        else
            diagnostics.error(path, line_number, label, control_problem(byte, where));
    }

    // Reads a quoted text starting at line[start], the opening quote, and
    // resolves its escapes.  Only blanks may follow the closing quote.
    std::optional<std::string> quoted_text(const std::string& line, std::size_t start, long label)
    {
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
            // Without the cast, a UTF-8 byte such as 0xE3 would be negative where char is signed,
            // and would pass for a control byte.
            if (static_cast<unsigned char>(line[i]) < 0x20) {
                raw_control(static_cast<unsigned char>(line[i]), i, label);
                return std::nullopt;
            }
            if (line[i] != '\\') {
                text += line[i];
                continue;
            }
            // Continuation onto the next line is not supported: a backslash that ends the line has
            // no character to escape and is refused.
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
                // The quote character is known only at run time, so it cannot be a case label. The
                // letters above win over it: with "n" as the quote, \n still means a newline.
                if (e == quote) {
                    text += e;
                } else if (e >= '0' && e <= '7') {
                    const std::size_t escape_start = i - 1;
                    int value = 0;
                    // Takes at most three octal digits: \101 gives 1*64 + 0*8 + 1 = 65, "A", while
                    // \18 stops after the 1 and leaves the 8 as text. The loop ends one past the
                    // last digit, so i steps back for the outer loop's own increment. Three digits
                    // reach 0777, hence the check against 0xFF, which refuses \400 (256).
                    for (int digits = 0; digits < 3 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++digits, ++i)
                        value = value * 8 + (line[i] - '0');
                    --i;
                    if (value == 0) {
                        diagnostics.error(path, line_number, label,
                                          "the escape " + line.substr(escape_start, i + 1 - escape_start) +
                                              " is a NUL byte: the host's text would end there");
                        return std::nullopt;
                    }
                    if (value > 0xFF) {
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
        if (line.find_first_not_of(" \t", i + 1) != std::string::npos) {
            diagnostics.error(path, line_number, label, "unexpected characters after the closing quote");
            return std::nullopt;
        }
        return text;
    }

    // The label that starts the line: a decimal number that fits the label
    // type, which is a 32-bit int.  Reports and gives nothing otherwise.
    std::optional<long> label_at_start(const std::string& line, std::size_t& end)
    {
        // The sign is stepped over only so that the message can show the number as typed; digits
        // is then 1, which refuses the label below. The line must not be empty, which
        // parse_message_source ensures by skipping blank lines.
        std::size_t i = line[0] == '-' || line[0] == '+' ? 1 : 0;
        const std::size_t digits = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])))
            ++i;
        end = i;
        if (i == digits) {
            diagnostics.error(path, line_number, "expected a label number at the start of the line");
            return std::nullopt;
        }
        const std::string typed = line.substr(0, i);
        std::int32_t label = 0;
        // 2147483647 still fits, while 2147483648 comes back with an error and is refused. Whether
        // the label belongs to the catalogue is not checked here; parse_fixed_texts does that for
        // its rows.
        const auto [stop, error] = std::from_chars(line.data() + digits, line.data() + i, label);
        // A label is digits alone: "-1" is negative, and "+132" no way to
        // write 132.
        if (digits != 0 || error != std::errc() || stop != line.data() + i) {
            diagnostics.error(path, line_number, "not a label: " + typed);
            return std::nullopt;
        }
        return label;
    }

    std::optional<Message> message(const std::string& line)
    {
        std::size_t i = 0;
        const auto label = label_at_start(line, i);
        if (!label)
            return std::nullopt;
        // Reported without leaving, so that faults in the text itself still come out in the same
        // run.
        if (!have_set)
            diagnostics.error(path, line_number, *label, "message before \"$set 1\"");
        if (i == line.size() || (line[i] != ' ' && line[i] != '\t')) {
            diagnostics.error(path, line_number, *label, "expected a blank and a quoted text after the label");
            return std::nullopt;
        }
        // Exactly one blank separates label and text. With two, the second stands where the
        // opening quote is expected and the line is refused.
        auto text = quoted_text(line, i + 1, *label);
        if (!text)
            return std::nullopt;
        return Message{*label, *text, line_number};
    }
};

} // namespace

std::vector<Message> read_message_source(const std::string& path, Diagnostics& diagnostics)
{
    if (const auto why = not_a_regular_file(path)) {
        // This rests on the wording that not_a_regular_file gives: a reason starting with "is " is
        // taken to describe something that exists but is no regular file, and gets the UTF-8 hint.
        // Rewording those reasons changes the message here.
        const bool exists = why->rfind("is ", 0) == 0;
        diagnostics.error(path, 0, exists ? *why + ": " + must_be_utf8 : *why);
        return {};
    }
    std::string source;
    try {
        source = read_file(path);
    } catch (const FileError& e) {
        diagnostics.error(path, 0, e.why);
        return {};
    }
    return parse_message_source(source, path, diagnostics);
}

std::vector<Message> parse_message_source(std::string_view source, const std::string& name,
                                          Diagnostics& diagnostics)
{
    if (const auto problem = not_utf8_text(source)) {
        diagnostics.error(name, problem->first, problem->second);
        return {};
    }
    // The diagnostics may already hold problems from earlier reading. Comparing with this count
    // tells whether this source has already had a report that explains an empty result.
    const int problems_before = diagnostics.count();
    std::vector<Message> messages;
    Reader reader{name, diagnostics};
    std::istringstream in{std::string(source)};
    for (std::string line; std::getline(in, line);) {
        ++reader.line_number;
        // getline removes only the newline. The carriage return of a CRLF line would otherwise
        // count as a character after the closing quote.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipping blank lines also guarantees a first character for the line[0] tests below and
        // in label_at_start.
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        if (line[0] == '$') {
            reader.directive(line);
            continue;
        }
        if (auto message = reader.message(line))
            messages.push_back(std::move(*message));
    }
    if (messages.empty() && diagnostics.count() == problems_before)
        diagnostics.error(name, 0, "holds no messages: the source must be a gencat message source");
    return messages;
}

namespace {

// Starts with "$" and a blank, so directive() passes over it as a comment. declared_language and
// write_message_source share it, which keeps the written line findable.
const std::string_view language_line = "$ language:";

} // namespace

std::optional<DeclaredLanguage> declared_language(std::string_view source)
{
    int line_number = 0;
    for (std::size_t start = 0; start < source.size();) {
        // For a last line without a newline, find gives npos and min makes it the source's size;
        // start then lies past the end and the loop stops.
        const std::size_t end = std::min(source.find('\n', start), source.size());
        std::string_view line = source.substr(start, end - start);
        start = end + 1;
        ++line_number;
        if (line.rfind(language_line, 0) != 0)
            continue;
        line.remove_prefix(language_line.size());
        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t last = line.find_last_not_of(" \t\r");
        // For "$ language: ko" with a CRLF ending, " ko\r" is left after the prefix; first is 1
        // and last is 2, which gives "ko".
        const std::string_view code =
            first == std::string_view::npos ? std::string_view() : line.substr(first, last - first + 1);
        return DeclaredLanguage{std::string(code), line_number};
    }
    return std::nullopt;
}

// made_by and language go into comment lines as they stand, so neither may hold a newline: what
// follows it would start a line of its own. The views in texts must stay valid during the call. An
// empty map gives the header alone, which parse_message_source reports as holding no messages.
void write_message_source(const std::map<long, std::string_view>& texts, std::ostream& out,
                          std::string_view made_by, const std::optional<std::string>& language)
{
    out << "$ Message catalogue " << made_by << ": one LABEL \"TEXT\" per label, C escapes.\n"
           "$ Keep each text's %-directives as they are: the host passes its arguments\n"
           "$ in that order.\n";
    if (language)
        out << language_line << ' ' << *language << '\n';
    out << "$quote \"\n"
           "$set 1\n";
    for (const auto& [label, text] : texts)
        out << label << " \"" << escape(text, Escaping::message_source) << "\"\n";
}

} // namespace tnlang::tools::catalog
