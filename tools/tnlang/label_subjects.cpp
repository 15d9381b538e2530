/*
 * Turns the subjects text into a gapless list of ranges and looks labels up in it.
 * parse_label_subjects makes each range start right after the one before, so its result is sorted
 * and runs from first_label to last_label. range_of needs exactly that order and coverage for its
 * binary search.
 */
#include "label_subjects.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "catalogue.hpp"
#include "errors.hpp"

namespace tnlang::cli {

namespace {

bool read_number(std::string_view text, long& value)
{
    // from_chars stops at the first character it cannot use, so end must also reach the end of the
    // text: "12x" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::vector<LabelRange> parse_label_subjects(std::string_view text)
{
    std::vector<LabelRange> ranges;
    std::istringstream in{std::string(text)};
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        ++line_number;
        if (line.empty() || line[0] == '#')
            continue;
        const auto fail = [&](const std::string& what) {
            throw Failure("label subjects, line " + std::to_string(line_number) + ": " + what);
        };
        const std::size_t tab = line.find('\t');
        const std::size_t dash = line.find('-');
        LabelRange range;
        // A line without a dash gives npos, which is above tab, so it fails the same test as a
        // dash that stands only in the subject.
        if (tab == std::string::npos || dash > tab ||
            !read_number(std::string_view(line).substr(0, dash), range.first) ||
            !read_number(std::string_view(line).substr(dash + 1, tab - dash - 1), range.last) ||
            tab + 1 == line.size())
            fail("expected FIRST-LAST, a tab and the subject");
        const long expected_first = ranges.empty() ? first_label : ranges.back().last + 1;
        if (range.first != expected_first || range.last < range.first)
            fail("the range should start at " + std::to_string(expected_first));
        range.subject = line.substr(tab + 1);
        ranges.push_back(std::move(range));
    }
    if (ranges.empty() || ranges.back().last != last_label)
        throw Failure("label subjects: the ranges do not reach the label " + std::to_string(last_label));
    return ranges;
}

const LabelRange& range_of(const std::vector<LabelRange>& ranges, long label)
{
    // Among 0-9 and 10-19, label 10 passes over the first range, whose last is 9, and lands on the
    // second. The label must not lie above the last range.
    return *std::partition_point(ranges.begin(), ranges.end(),
                                 [label](const LabelRange& r) { return r.last < label; });
}

} // namespace tnlang::cli
