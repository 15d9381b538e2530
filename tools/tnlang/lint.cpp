// tnlang lint: holds a catalogue's texts to the style rules.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "catalog_rules/diagnostics.hpp"
#include "catalog_rules/message_source.hpp"
#include "catalog_rules/style_check.hpp"
#include "catalogue.hpp"
#include "commands.hpp"
#include "embedded_style_rules.hpp"
#include "errors.hpp"
#include "module_loader.hpp"

namespace tnlang::cli {

namespace {

// Starts from the compiled-in rules and replaces both text and name when the invocation gives a
// path, so that errors and the closing message name the rules really used.
catalog_rules::StyleRules style_rules(const Invocation& invocation)
{
    std::string text = style_rules_text;
    std::string name = style_rules_name;
    if (invocation.rules_path) {
        const std::string& path = *invocation.rules_path;
        // A directory opens like a file and reads as empty: refuse it first.
        std::error_code error;
        // Stays closed when the path is no regular file, so the is_open test below refuses that
        // case and a failed open alike.
        std::ifstream in;
        if (std::filesystem::is_regular_file(path, error))
            in.open(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad())
            throw UsageError("cannot read the style rules " + path);
        name = path;
    }
    try {
        return catalog_rules::parse_style_rules(text, name);
    } catch (const catalog_rules::RulesError& e) {
        // Rules that do not parse count as a usage error, which main turns into exit_usage.
        throw UsageError(e.what());
    }
}

std::vector<catalog_rules::Entry> source_entries(const std::string& path)
{
    catalog_rules::Diagnostics diagnostics; // reports each unreadable line on stderr
    const auto messages = catalog_rules::read_message_source(path, diagnostics);
    diagnostics.finish();
    // One unreadable line refuses the whole source: linting only the lines that were read could
    // report a pass for a file that was partly skipped.
    if (diagnostics.count() != 0)
        throw UsageError(path + " cannot be read as a message source");
    std::vector<catalog_rules::Entry> entries;
    for (const auto& m : messages)
        entries.push_back({m.label, m.line, m.text});
    return entries;
}

std::vector<catalog_rules::Entry> module_entries(const Catalogue& catalogue)
{
    std::vector<catalog_rules::Entry> entries;
    // Module texts have no source line, so the line is given as 0. Each text is copied into the
    // entry, which then no longer depends on the catalogue's views.
    for (const auto& [label, text] : catalogue.texts)
        entries.push_back({label, 0, std::string(text)});
    return entries;
}

} // namespace

// Returns true only when there are no findings. The rules are read before the texts, so bad rules
// are reported before a module is loaded or a source is opened.
bool lint(const Invocation& invocation, std::ostream& out)
{
    const catalog_rules::StyleRules rules = style_rules(invocation);
    std::string file;
    std::vector<catalog_rules::Entry> entries;
    if (invocation.operands.empty()) {
        file = invocation.module_path.value_or(default_module_path());
        // The Module is a temporary that lasts to the end of this statement, long enough for
        // module_entries to copy the texts out.
        entries = module_entries(read_catalogue(Module(file)));
    } else {
        file = invocation.operands.front();
        entries = source_entries(file);
    }
    const auto findings = catalog_rules::lint(entries, rules);
    for (const auto& finding : findings)
        out << catalog_rules::format_finding(file, finding) << '\n';
    if (!findings.empty()) {
        out << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
        return false;
    }
    // An empty rule set has its own message, so that its pass is not mistaken for texts having
    // been held to rules.
    if (rules.empty())
        out << "ok: " << entries.size() << " texts; no style rules were given\n";
    else
        out << "ok: " << entries.size() << " texts follow the style rules of " << rules.name << '\n';
    return true;
}

} // namespace tnlang::cli
