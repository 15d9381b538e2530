/*
 * Parses lines of a label range and its subject, and finds the range of a label by binary search.
 * The parser lets through only ranges that run from first_label to last_label without gap or
 * overlap, and the lookup relies on that without checking. The first bad line ends the parse with
 * an exception.
 */
#include "catalog/formats/label_subjects.hpp"

#include <algorithm>
#include <charconv>

#include "catalog/io/lines.hpp"
#include "catalog/io/utf8.hpp"

namespace tnlang::tools::catalog {

namespace {

bool read_number(std::string_view text, long& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole field: "12x" stops short of the end, and an overflowing value
    // sets error.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::vector<LabelSubject> parse_label_subjects(std::string_view text)
{
    std::vector<LabelSubject> ranges;
    if (starts_with_byte_order_mark(text))
        throw SubjectsError("label subjects: the file starts with a byte-order mark");
    for_each_data_line(text, [&](std::string_view line, int line_number) {
        const auto fail = [&](const std::string& what) {
            throw SubjectsError("label subjects, line " + std::to_string(line_number) + ": " + what);
        };
        const std::size_t tab = line.find('\t');
        const std::size_t dash = line.find('-');
        LabelSubject range;
        // A missing dash is npos, which is greater than any tab offset, so dash > tab catches that
        // too.
        if (tab == std::string_view::npos || dash > tab ||
            !read_number(line.substr(0, dash), range.labels.first) ||
            !read_number(line.substr(dash + 1, tab - dash - 1), range.labels.last) ||
            tab + 1 == line.size())
            fail("expected FIRST-LAST, a tab and the subject");
        // After a range that ends at 9 the next must start at 10.
        const long expected_first = ranges.empty() ? first_label : ranges.back().labels.last + 1;
        if (range.labels.first != expected_first || range.labels.last < range.labels.first)
            fail("the range should start at " + std::to_string(expected_first));
        range.subject = line.substr(tab + 1);
        ranges.push_back(std::move(range));
    });
    if (ranges.empty() || ranges.back().labels.last != last_label)
        throw SubjectsError("label subjects: the ranges do not reach the label " + std::to_string(last_label));
    return ranges;
}

const LabelSubject& subject_of(const std::vector<LabelSubject>& subjects, long label)
{
    // Ranges that end before label come first, so the first one that does not holds it. A label
    // beyond the last range would give end(), which must not be dereferenced.
    return *std::partition_point(subjects.begin(), subjects.end(),
                                 [label](const LabelSubject& s) { return s.labels.last < label; });
}

} // namespace tnlang::tools::catalog
