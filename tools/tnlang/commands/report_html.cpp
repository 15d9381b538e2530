/*
 * Turns a finished Report into one self-contained HTML page, built up in a string. page() sets the
 * order: head with the policy, facts and counts, pictures, filter form, a table with one
 * row_html() per Row, and the script last. Free text from the model passes through escaped() on
 * its way into the markup, while the style sheet, script and pictures go in as they are. The ids,
 * classes, data attributes and control names written here are what the style sheet and the filter
 * script look up, so both sides must change together.
 */
#include "tnlang/commands/report_html.hpp"

#include <algorithm>
#include <set>

#include "catalog/io/utf8.hpp"
#include "message/delivery.hpp"
#include "tnlang/commands/report_script.hpp"
#include "tnlang/commands/report_svg.hpp"

namespace tnlang::cli::report {

namespace {

// The UTF-8 of code point c.
std::string utf8_of(char32_t c)
{
    // One wchar_t is enough for the callers here, which pass U+2400 to U+2421. A code point above
    // U+FFFF would not fit where wchar_t is 16 bits wide, as on Windows.
    const wchar_t wide = static_cast<wchar_t>(c);
    return tools::catalog::utf8_from_wide(&wide, 1);
}

// Appends text to out with markup characters and controls replaced. text must already be valid
// UTF-8, which escaped() sees to by cutting at bad bytes: bytes of 0x80 and up are copied as they
// come, apart from the C1 controls.
void escape_valid(std::string_view text, std::string& out)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '\n':
        case '\t': out += c; break;
        default:
            // A carriage return is treated as a control too: 0x0D gives 0x2400 + 0x0D, U+240D.
            if (byte < 0x20) {
                out += utf8_of(0x2400 + byte); // the control's picture
            } else if (byte == 0x7F) {
                out += utf8_of(0x2421);
            } else if (byte == 0xC2 && i + 1 < text.size() &&
                       static_cast<unsigned char>(text[i + 1]) < 0xA0) {
                out += "\xEF\xBF\xBD"; // a C1 control
                // U+0080 to U+009F take two bytes in UTF-8, C2 80 to C2 9F. Both are consumed for
                // the one U+FFFD, and continue passes over the ++i below, which would drop a byte
                // of the next character.
                i += 2;
                continue;
            } else {
                out += c;
            }
        }
        ++i;
    }
}

// One entry of the header's list. id goes into the attribute unescaped, so it must be a plain
// word; words is escaped, which lets header_counts() pass "<missing>" and have it show as text.
std::string count_item(const std::string& id, int count, const std::string& words, bool alarm = false)
{
    return "<li id=\"count-" + id + "\" data-count=\"" + std::to_string(count) + "\"" +
           (alarm ? " class=\"refused\"" : "") + ">" + std::to_string(count) + " " + escaped(words) +
           "</li>\n";
}

// A count's noun as msgfmt --statistics words it.
std::string msgfmt_words(int n, const char* one, const char* many) { return n == 1 ? one : many; }

// The three msgfmt counts of a PO file come from its statistics, which count entries, while the
// other figures are taken from the rows, which count labels. The two need not add up to the number
// of rows.
std::string header_counts(const Report& report)
{
    std::string out = "<ul class=\"counts\">\n";
    if (report.source == Source::po) {
        const Statistics& s = report.statistics;
        out += count_item("translated", s.translated,
                          msgfmt_words(s.translated, "translated message", "translated messages"));
        out += count_item("fuzzy", s.fuzzy, msgfmt_words(s.fuzzy, "fuzzy translation", "fuzzy translations"));
        out += count_item("untranslated", s.untranslated,
                          msgfmt_words(s.untranslated, "untranslated message", "untranslated messages"));
        const int none = report.count(State::no_entry);
        out += count_item("no-entry", none, none == 1 ? "label with no entry" : "labels with no entry");
    } else {
        out += count_item("present", report.count(State::present), "texts present");
        out += count_item("missing", report.count(State::missing), "<missing>");
        out += count_item("empty", report.count(State::empty), "empty in every language");
        out += count_item("fixed", report.fixed_rows(), "rows whose text is fixed");
    }
    const int refused = report.refusals();
    // A PO report states its refusals even when there are 0; the other sources get this item once
    // there is something to report. The alarm class follows the count, not the source.
    if (refused != 0 || report.source == Source::po)
        out += count_item("refused", refused,
                          report.source == Source::po ? "refused by import" : "refused by the module's build",
                          refused != 0);
    return out + "</ul>\n";
}

std::string facts(const Report& report)
{
    std::string out = "<dl class=\"facts\">\n";
    const auto fact = [&out](const char* term, const std::string& value) {
        out += std::string("<dt>") + term + "</dt><dd>" + escaped(value) + "</dd>\n";
    };
    if (!report.file.empty())
        fact("File", report.file);
    fact("Module", report.module);
    fact("Language", report.language);
    fact("Date", report.date);
    fact("Style rules", report.rules.empty() ? "none for this language" : report.rules);
    return out + "</dl>\n";
}

// A gettext code as HTML's lang writes it: "pt-BR" for pt_BR.
std::string html_language(std::string code)
{
    std::replace(code.begin(), code.end(), '_', '-');
    return escaped(code);
}

// A range as the address names it: "112-130".
std::string range_name(const tools::catalog::LabelSubject& subject)
{
    // The same string serves as the option's value in filters() and as data-range in row_html().
    // The script compares the two for equality, so both must be made here.
    return std::to_string(subject.labels.first) + "-" + std::to_string(subject.labels.last);
}

std::string option(const std::string& value, const std::string& shown)
{
    return "<option value=\"" + escaped(value) + "\">" + escaped(shown) + "</option>";
}

std::string filters(const Report& report)
{
    // Collected from the rows so that the lists offer just the states and rules that occur. The
    // sets drop duplicates and fix the order: states as the enum declares them, rules by name.
    std::set<State> states;
    std::set<std::string> rules;
    for (const auto& row : report.rows) {
        states.insert(row.state);
        for (const auto& finding : row.findings)
            rules.insert(finding.rule);
    }
    // The names state, rule, range and q are the script's keys, both in form.elements and in the
    // address. An empty value, as "any" and "all" have, means no restriction.
    std::string out = "<form id=\"filters\" class=\"filters\" hidden>\n<label>State <select name=\"state\">" +
                      option("", "any");
    for (const State state : states)
        out += option(state_name(state), state_name(state));
    out += "</select></label>\n<label>Rule <select name=\"rule\">" + option("", "any");
    for (const auto& rule : rules)
        out += option(rule, rule);
    out += "</select></label>\n<label>Labels <select name=\"range\">" + option("", "all");
    for (const auto& subject : report.subjects)
        out += option(range_name(subject),
                      std::to_string(subject.labels.first) + "–" + std::to_string(subject.labels.last));
    out += "</select></label>\n<label>Text <input name=\"q\" type=\"search\"></label>\n</form>\n"
           "<p id=\"shown\" aria-live=\"polite\"></p>\n";
    return out;
}

// A small bar of value against bound, in steps of a twentieth (the style
// sheet's w0 to w20: the policy allows no style attribute), with the
// numbers as text.  Lighter than <meter>, which costs the page thousands
// of shadow trees.
std::string bar(std::size_t value, std::size_t bound, const char* unit)
{
    // Rounds up, so that a small value still shows: 1 of 100 gives (20 + 99) / 100 = 1, and 0
    // gives 0. A value over the bound is held at 20, the widest class there is. bound must not be
    // 0.
    const std::size_t step = std::min<std::size_t>(20, (value * 20 + bound - 1) / bound);
    const std::string said = std::to_string(value) + "/" + std::to_string(bound) + " " + unit;
    // "high" starts at nine tenths of the bound: 90 of 100 gives 900 >= 900, 89 gives 890 and
    // stays plain. Multiplying both sides keeps the test in integers.
    return "<span class=\"bar\"><i class=\"w" + std::to_string(step) +
           (value * 10 >= bound * 9 ? " high" : "") + "\"></i></span><span class=\"size\">" + said +
           "</span>";
}

std::string row_html(const Report& report, const Row& row)
{
    const bool po = report.source == Source::po;
    // The script splits data-rules at spaces, so a rule's name must not contain one. A rule found
    // twice in a row is listed twice, which does not change a match.
    std::string rules;
    for (const auto& finding : row.findings)
        rules += (rules.empty() ? "" : " ") + finding.rule;
    const char* state = state_name(row.state);
    // The id makes "#label-130" a link to the row; having no "=", such an address is not read as a
    // filter. "refused" is added beside the state's class, so a row can be coloured for both.
    std::string out = "<tr id=\"label-" + std::to_string(row.label) + "\" class=\"" + state +
                      (row.refusals.empty() ? "" : " refused") + "\" data-state=\"" + state +
                      "\" data-range=\"" + range_name(report.subjects[row.range]) + "\" data-rules=\"" +
                      escaped(rules) + "\">";
    out += "<td class=\"label\"><a href=\"#label-" + std::to_string(row.label) + "\">" +
           std::to_string(row.label) + "</a></td>";
    out += "<td>" + escaped(short_subject(report.subjects[row.range].subject)) + "</td>";
    // The source text has a column of its own just for a PO file. page() decides on the same
    // condition for the table's head, and the two must agree or the cells shift under the wrong
    // headings.
    if (po) {
        out += "<td class=\"text\" lang=\"ja\">" + escaped(row.japanese);
        if (row.previous)
            out += "<div class=\"previous\">previous source: <del>" + escaped(*row.previous) + "</del></div>";
        out += "</td>";
    }
    // The page itself is declared English, so the cells of reviewed text carry their own language.
    const std::string lang = " lang=\"" + html_language(report.language) + "\"";
    out += "<td class=\"text\"" + lang + ">" + (row.text ? escaped(*row.text) : std::string()) + "</td>";
    out += "<td class=\"state\">" + std::string(state) + (row.fixed ? "<br>fixed" : "") + "</td>";
    out += "<td>" + escaped(row.arguments) + "</td>";
    out += "<td class=\"preview\"" + lang + ">";
    // The cell stays empty if there is no text to preview or if the expansion failed; the note is
    // kept for texts whose directives do not meet the contract.
    if (row.preview)
        out += escaped(*row.preview);
    else if (row.directives_differ)
        out += "<span class=\"note\">not previewed: its directives differ</span>";
    out += "</td><td>";
    // Without a text there is nothing to measure, and the cell is left empty rather than showing
    // bars at 0.
    if (row.text) {
        out += bar(row.stored_bytes, message::input_bytes, "bytes");
        out += bar(row.delivered_units, message::max_units, "units");
    }
    out += "</td><td>";
    if (!row.findings.empty() || !row.refusals.empty()) {
        out += "<ul class=\"findings\">";
        for (const auto& refusal : row.refusals)
            out += "<li class=\"refusal\">refused: " + escaped(refusal) + "</li>";
        for (const auto& finding : row.findings)
            out += "<li><b>" + escaped(finding.rule) + "</b>: " + escaped(finding.advice) + "</li>";
        out += "</ul>";
    }
    return out + "</td></tr>\n";
}

} // namespace

std::string escaped(std::string_view text)
{
    // Works through text in valid stretches. For the bytes 61 FF 62 the first bad offset is 1: "a"
    // is written, then U+FFFD, two bytes are removed, and the next turn finds "b" valid to its
    // end.
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t bad = tools::catalog::first_invalid_utf8(text);
        // Must come before the test for npos, since the last valid stretch is written here too;
        // substr(0, npos) takes the whole rest.
        escape_valid(text.substr(0, bad), out);
        if (bad == std::string_view::npos)
            break;
        out += "\xEF\xBF\xBD";
        // Removes the valid stretch and one bad byte, so text shrinks on each turn and the loop
        // ends.
        text.remove_prefix(bad + 1);
    }
    return out;
}

std::string page(const Report& report)
{
    const bool po = report.source == Source::po;
    const std::string title = "tnlang report: " + (report.file.empty() ? report.module : report.file);
    // The style sheet must stand between its tags byte for byte, as the policy holds a hash of it:
    // an added newline or an escape would make the browser reject it. The policy itself can be
    // escaped, because the browser decodes attribute values before it reads them.
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                      escaped(content_security_policy()) +
                      "\">\n<meta name=\"viewport\" content=\"width=device-width\">\n<title>" +
                      escaped(title) + "</title>\n<style>" + std::string(page_style) +
                      "</style>\n</head>\n<body>\n<header>\n<h1>" + escaped(title) + "</h1>\n" +
                      facts(report) + header_counts(report);
    // These refusals belong to no label and so to no row; the header is the place where they show.
    if (!report.file_refusals.empty()) {
        out += "<ul class=\"findings\">";
        for (const auto& refusal : report.file_refusals)
            out += "<li class=\"refusal\">refused: " + escaped(refusal) + "</li>";
        out += "</ul>\n";
    }
    out +=
        "</header>\n<div class=\"pictures\">\n<figure>\n<figcaption>Coverage by label range</figcaption>\n" +
        coverage_picture(report) + "</figure>\n";
    if (const std::string findings = findings_picture(report); !findings.empty())
        out += "<figure>\n<figcaption>Findings by rule</figcaption>\n" + findings + "</figure>\n";
    out += "</div>\n";
    out += filters(report);
    out += "<table id=\"rows\">\n<thead><tr><th>Label</th><th>Range</th>";
    out += po ? "<th>Japanese</th><th>Translation</th>" : "<th>Text</th>";
    out += "<th>State</th><th>Arguments</th><th>Preview</th><th>Size</th><th>Findings</th></tr></"
           "thead>\n<tbody>\n";
    for (const auto& row : report.rows)
        out += row_html(report, row);
    // The script comes after the table because it collects the rows as soon as it runs. Like the
    // style sheet it is hashed, so it goes in unescaped and unpadded.
    out += "</tbody>\n</table>\n<script>" + std::string(filter_script) + "</script>\n</body>\n</html>\n";
    return out;
}

} // namespace tnlang::cli::report
