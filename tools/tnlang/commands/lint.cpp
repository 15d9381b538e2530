// tnlang lint: holds a catalogue's texts to the style rules.
#include <algorithm>
#include <cctype>
#include <string>

#include "catalog/check/catalogue_check.hpp"
#include "catalog/check/diagnostics.hpp"
#include "catalog/io/file.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/style/style_check.hpp"
#include "tnlang/module/catalogue.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/embedded_style_rules.hpp"
#include "tnlang/commands/language.hpp"
#include "catalog/check/language.hpp"
#include "catalog/formats/escape.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

namespace {

// The language of the texts: --language, else the build's.
std::string language_of(const Invocation& invocation)
{
    return invocation.value("--language").value_or(build_language());
}

// The rules compiled in belong to the build's language; texts of another
// language are held to none unless --rules names some.
tools::catalog::StyleRules style_rules(const Invocation& invocation)
{
    // Both codes are mapped to a Language before they are compared, so different spellings of one
    // language still get the compiled rules.
    const bool own_language = tools::catalog::language_of_code(language_of(invocation)) ==
                              tools::catalog::language_of_code(build_language());
    std::string text = own_language ? style_rules_text : "";
    std::string name = own_language ? style_rules_name : "";
    // A --rules file replaces the compiled rules entirely, whatever the language. Its path also
    // becomes the name shown in the closing "ok" line.
    if (const auto path = invocation.value("--rules")) {
        try {
            text = tools::catalog::read_file(*path);
        } catch (const tools::catalog::FileError&) {
            throw UsageError("cannot read the style rules " + *path);
        }
        name = *path;
    }
    try {
        // Rules that do not parse are reported as a usage error, whether they came from a file or
        // were compiled in.
        return tools::catalog::parse_style_rules(text, name);
    } catch (const tools::catalog::RulesError& e) {
        throw UsageError(e.what());
    }
}

// A source that cannot be read is bad input; one whose texts the module's
// build refuses has problems, said in the build's own words.  It may be an
// excerpt: lint holds the labels it is given, not the ones it is not.
std::vector<tools::catalog::Entry> source_entries(const std::string& path,
                                                  tools::catalog::Language language)
{
    tools::catalog::Diagnostics diagnostics; // reports each problem on stderr
    const auto messages = tools::catalog::read_message_source(path, diagnostics);
    // The first count covers reading alone, so the texts are checked only if the source could be
    // read.
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        throw UsageError(path + " cannot be read as a message source");
    }
    tools::catalog::report_problems(
        tools::catalog::check_catalogue(tools::catalog::placed_texts(messages), compiled_contract(),
                                        tools::catalog::Coverage::excerpt, language),
        path, diagnostics);
    diagnostics.finish();
    // Diagnostics counts on from the reading, which left it at 0 here, so the number in the
    // message is that of the refused texts.
    if (diagnostics.count() != 0)
        throw Failure(path + ": " + std::to_string(diagnostics.count()) +
                      " problem(s): the module's build refuses this source");
    std::vector<tools::catalog::Entry> entries;
    // Keeps the source line of each message, so that a finding can point to it.
    for (const auto& m : messages)
        entries.push_back({m.label, m.line, m.text});
    return entries;
}

std::vector<tools::catalog::Entry> module_entries(const Catalogue& catalogue)
{
    std::vector<tools::catalog::Entry> entries;
    for (const auto& [label, text] : catalogue.texts)
        entries.push_back({label, 0, std::string(text)});
    return entries;
}

} // namespace

void validate_lint(const Invocation& invocation)
{
    if (invocation.operands.size() > 1)
        throw UsageError("lint takes at most one message source");
    const auto language = invocation.value("--language");
    // The empty code needs its own test, because all_of is true for an empty range.
    if (language && (language->empty() || !std::all_of(language->begin(), language->end(), [](char c) {
                         return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@';
                     })))
        throw UsageError("--language takes a code such as ja or ko, not " +
                         tools::catalog::quoted(*language));
}

int run_lint(const Invocation& invocation, std::ostream& out)
{
    // The rules are read before the texts, so a bad --rules file ends the run before a module is
    // loaded or a source is read.
    const tools::catalog::StyleRules rules = style_rules(invocation);
    std::string file;
    std::vector<tools::catalog::Entry> entries;
    if (invocation.operands.empty()) {
        file = module_path_of(invocation);
        // The module lives only to the end of this branch, which is why the entries must not refer
        // to its memory.
        const Module module(file);
        entries = module_entries(read_catalogue(module));
    } else {
        file = invocation.operands.front();
        // The language decides here which rules of the build the source is held to, besides
        // choosing the style rules above. A source that breaks the build's rules throws and never
        // reaches the style check.
        entries = source_entries(file, tools::catalog::language_of_code(language_of(invocation)));
    }
    const auto findings = tools::catalog::lint(entries, rules);
    for (const auto& finding : findings)
        out << tools::catalog::format_finding(file, finding) << '\n';
    // Any finding makes the exit status exit_failure, so a script can rely on the status alone.
    if (!findings.empty()) {
        out << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
        return exit_failure;
    }
    // With no rules there can be nothing to break, so the message says that none were given
    // instead of claiming that the texts follow them.
    if (rules.empty())
        out << "ok: " << entries.size() << " texts; no style rules were given for the language "
            << language_of(invocation) << '\n';
    else
        out << "ok: " << entries.size() << " texts follow the style rules of " << rules.name << '\n';
    return 0;
}

} // namespace tnlang::cli
