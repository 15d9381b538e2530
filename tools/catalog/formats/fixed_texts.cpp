/*
 * Reads rows of label and quoted text into a vector sorted by label, and looks labels up in it.
 * read_row wraps a data line in a small message source for parse_message_source, and
 * parse_fixed_texts then checks the label and its place. The first fault ends the reading with an
 * exception, so a caller gets the whole table or none of it.
 */
#include "catalog/formats/fixed_texts.hpp"

#include <algorithm>
#include <sstream>

#include "catalog/check/diagnostics.hpp"
#include "catalog/check/labels.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/lines.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

// A row is read as the one message of a message source, so that its label
// and escapes are read exactly as in the catalogue's own source.  Gives
// the message, or what the reader found wrong with it.
struct ReadRow {
    std::vector<Message> messages;
    std::string problem;
};

ReadRow read_row(std::string_view line)
{
    std::ostringstream problems;
    Diagnostics diagnostics(problems, 1);
    // The message reader refuses a text while no quote character is set and reports a message
    // before "$set 1", so both lines have to precede the row.
    const std::string source = "$quote \"\n$set 1\n" + std::string(line) + "\n";
    ReadRow row{parse_message_source(source, "", diagnostics), ""};
    if (diagnostics.count() != 0) {
        // The one line printed is ":3: what": the mini source's own line.
        const std::string printed = problems.str();
        // In ":3: what" the first ": " is found at offset 2, so the text from offset 4 on, "what",
        // is kept.
        const std::size_t start = printed.find(": ");
        row.problem = start == std::string::npos ? printed : printed.substr(start + 2);
        if (!row.problem.empty() && row.problem.back() == '\n')
            row.problem.pop_back();
    }
    return row;
}

} // namespace

std::vector<FixedText> parse_fixed_texts(std::string_view text)
{
    std::vector<FixedText> rows;
    if (starts_with_byte_order_mark(text))
        throw FixedTextsError("fixed texts: the file starts with a byte-order mark");
    for_each_data_line(text, [&](std::string_view line, int line_number) {
        const auto fail = [&](const std::string& what) {
            throw FixedTextsError("fixed texts, line " + std::to_string(line_number) + ": " + what);
        };
        ReadRow row = read_row(line);
        if (!row.problem.empty())
            fail(row.problem);
        if (row.messages.size() != 1)
            fail("expected LABEL, a blank and the quoted text");
        Message& message = row.messages.front();
        if (!is_catalog_label(message.label))
            fail("label " + std::to_string(message.label) + " lies outside " +
                 std::to_string(first_label) + " to " + std::to_string(last_label));
        // The "<=" refuses a repeated label as well as a falling one: after 20, both 20 and 7
        // fail. The binary search in is_fixed needs this order.
        if (!rows.empty() && message.label <= rows.back().label)
            fail("label " + std::to_string(message.label) + " should come after " +
                 std::to_string(rows.back().label));
        rows.push_back({message.label, std::move(message.text)});
    });
    if (rows.empty())
        throw FixedTextsError("fixed texts: the file holds no row");
    return rows;
}

bool is_fixed(const std::vector<FixedText>& rows, long label)
{
    // With rows 5, 9 and 20, label 9 stops at its own row and is found; 10 stops at row 20 and 21
    // at the end, and neither is.
    const auto at = std::partition_point(rows.begin(), rows.end(),
                                         [label](const FixedText& row) { return row.label < label; });
    return at != rows.end() && at->label == label;
}

} // namespace tnlang::tools::catalog
