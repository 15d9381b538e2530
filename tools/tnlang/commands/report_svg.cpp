/*
 * Turns a Report into two inline SVG strings: stacked bars of translation state by label range,
 * and bars of finding counts by style rule. Both pictures tally the rows first, take the canvas
 * height from the number of bars, open the element through svg_open, append one group a bar and
 * then close the element themselves. They share the layout constants, so labels, bars and figures
 * stand in the same columns in both. Subjects and rule names pass through escaped before they
 * enter the markup.
 */
#include "tnlang/commands/report_svg.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "tnlang/commands/report_html.hpp"

namespace tnlang::cli::report {

namespace {

constexpr int label_width = 250; // the text before each bar
constexpr int bar_width = 240;
constexpr int line_height = 14;

// The parts of a range's bar.
enum Part { done, fuzzy, open, part_count };

Part part_of(State state)
{
    switch (state) {
    case State::translated:
    case State::present: return done;
    case State::fuzzy: return fuzzy;
    default: return open;
    }
}

// Indexed by Part, so the order must follow the enum. The description in coverage_picture names
// these colours in words and has to change with them.
const char* const part_colours[] = {"#3a7d44", "#e0b000", "#c8c8c8"};

// Rounds to one decimal and drops what is not needed: 102.857 becomes 1029 tenths, then
// "102.900000", then "102.9". Adding 0.5 before the cast rounds to the nearest tenth only for
// values that are not negative, as the widths and positions here are.
std::string number(double value)
{
    std::string text = std::to_string(static_cast<int>(value * 10 + 0.5) / 10.0);
    text.erase(text.find_last_not_of('0') + 1);
    // The erase stops at the point, so 240 is now "240." and keeps the zero that belongs to it.
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Leaves the svg element open: the caller appends the drawing and the closing tag. The id is
// written as it stands and is the stem of two element ids, so it must be plain text and differ
// between pictures on one page.
std::string svg_open(const std::string& id, int height, const std::string& title, const std::string& desc)
{
    const int width = label_width + bar_width + 60;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-labelledby=\"" + id + "-title " + id +
           "-desc\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\">\n<title id=\"" +
           id + "-title\">" + escaped(title) + "</title>\n<desc id=\"" + id + "-desc\">" + escaped(desc) +
           "</desc>\n";
}

} // namespace

std::string coverage_picture(const Report& report)
{
    const bool po = report.source == Source::po;
    const char* const part_names[] = {po ? "translated" : "present", "fuzzy",
                                      po ? "untranslated or no entry" : "missing"};
    // A row's range is used as an unchecked index here, so it must be a position in
    // report.subjects.
    std::vector<std::array<int, part_count>> counts(report.subjects.size(), {0, 0, 0});
    // A label whose text is empty in every language has nothing to do.
    std::vector<int> totals(report.subjects.size(), 0);
    for (const auto& row : report.rows)
        if (row.state != State::empty) {
            ++counts[row.range][part_of(row.state)];
            ++totals[row.range];
        }
    // The 24 units below the bars hold the key, which starts 8 down and is 10 high.
    const int height = static_cast<int>(report.subjects.size()) * line_height + 24;
    std::string svg = svg_open("coverage", height, "Coverage by label range",
                               std::string("For each range of labels, its texts ") + part_names[done] +
                                   " (green), fuzzy (yellow) and " + part_names[open] + " (grey).");
    for (std::size_t i = 0; i < report.subjects.size(); ++i) {
        const auto& subject = report.subjects[i];
        // A range with only empty texts has total 0; dividing by 1 instead gives it bars of width
        // 0, while its figures still say 0/0.
        const int total = std::max(totals[i], 1);
        const int y = static_cast<int>(i) * line_height;
        std::string said = std::to_string(subject.labels.first) + "–" + std::to_string(subject.labels.last);
        std::string summary;
        // Parts without rows are left out, except done, so the summary is never blank: counts 3,
        // 0, 1 in a po report read "3 translated, 1 untranslated or no entry".
        for (int part = 0; part < part_count; ++part)
            if (counts[i][part] != 0 || part == done)
                summary +=
                    (summary.empty() ? "" : ", ") + std::to_string(counts[i][part]) + " " + part_names[part];
        svg += "<g><title>" +
               escaped(said + " " + subject.subject + ": " + summary + " of " + std::to_string(totals[i])) +
               "</title>\n<text x=\"0\" y=\"" + std::to_string(y + 12) + "\">" +
               escaped(said + " " + short_subject(subject.subject)) + "</text>";
        double x = label_width;
        for (int part = 0; part < part_count; ++part) {
            // With counts 3, 0, 1 the first part is 240 * 3 / 4 = 180 wide from x 250, and the
            // last is 60 wide from 430, ending at 490 where the bar column ends.
            const double width = bar_width * static_cast<double>(counts[i][part]) / total;
            if (width > 0)
                svg += "<rect x=\"" + number(x) + "\" y=\"" + std::to_string(y + 2) + "\" width=\"" +
                       number(width) + "\" height=\"" + std::to_string(line_height - 4) + "\" fill=\"" +
                       part_colours[part] + "\"/>";
            x += width;
        }
        svg += "<text x=\"" + std::to_string(label_width + bar_width + 6) + "\" y=\"" +
               std::to_string(y + 12) + "\">" + std::to_string(counts[i][done]) + "/" +
               std::to_string(totals[i]) + "</text></g>\n";
    }
    // The key, below the bars.
    int x = 0;
    const int y = static_cast<int>(report.subjects.size()) * line_height + 8;
    for (int part = 0; part < part_count; ++part) {
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" width=\"10\" height=\"10\" fill=\"" + part_colours[part] + "\"/><text x=\"" +
               std::to_string(x + 14) + "\" y=\"" + std::to_string(y + 9) + "\">" + part_names[part] +
               "</text>";
        // An estimate of the entry's width, 6 units a character: after "translated" the next entry
        // starts at 40 + 60 = 100.
        x += 40 + 6 * static_cast<int>(std::string(part_names[part]).size());
    }
    return svg + "\n</svg>\n";
}

std::string findings_picture(const Report& report)
{
    // Counts findings rather than rows: a row with two findings of one rule adds two. The map's
    // order puts the bars in order of rule name, whatever the order of the rows.
    std::map<std::string, int> by_rule;
    for (const auto& row : report.rows)
        for (const auto& finding : row.findings)
            ++by_rule[finding.rule];
    if (by_rule.empty())
        return "";
    int most = 0;
    for (const auto& [rule, count] : by_rule)
        most = std::max(most, count);
    const int height = static_cast<int>(by_rule.size()) * line_height + 8;
    std::string svg = svg_open("findings", height, "Findings by rule",
                               "For each style rule, how many findings the texts have.");
    int y = 0;
    for (const auto& [rule, count] : by_rule) {
        // The most frequent rule fills the column and the others scale to it: 2 findings against a
        // most of 8 give 60. The early return above ensures that most is at least 1.
        const double width = bar_width * static_cast<double>(count) / most;
        svg += "<g><title>" + escaped(rule + ": " + std::to_string(count)) + "</title><text x=\"0\" y=\"" +
               std::to_string(y + 12) + "\">" + escaped(rule) + "</text><rect x=\"" +
               std::to_string(label_width) + "\" y=\"" + std::to_string(y + 2) + "\" width=\"" +
               number(width) + "\" height=\"" + std::to_string(line_height - 4) +
               "\" fill=\"#b5533c\"/><text x=\"" + std::to_string(label_width + bar_width + 6) + "\" y=\"" +
               std::to_string(y + 12) + "\">" + std::to_string(count) + "</text></g>\n";
        y += line_height;
    }
    return svg + "</svg>\n";
}

} // namespace tnlang::cli::report
