// tnlang lint: holds a catalogue's texts to the style rules of their
// language.
#include <string>

#include "catalog/check/catalog_check.hpp"
#include "catalog/check/counted.hpp"
#include "catalog/check/diagnostics.hpp"
#include "catalog/check/language.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/io/file.hpp"
#include "catalog/style/similar_texts.hpp"
#include "catalog/style/style_check.hpp"
#include "tnlang/commands/commands.hpp"
#include "tnlang/commands/embedded_style_rules.hpp"
#include "tnlang/commands/language.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/module/compiled_contract.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

namespace {

namespace catalog = tools::catalog;

// The language of the texts, and whether it was only the build's guess.
struct TextLanguage {
    std::string code; // gettext's
    bool by_default = false;
};

// --language, else the language of the module that --module names, else
// what the source says of itself (source is empty for the module's own
// texts), else the build's.
TextLanguage language_of(const Invocation& invocation, std::string_view source,
                         const std::string& source_name)
{
    if (const auto given = invocation.value("--language"))
        return {*given};
    if (invocation.module_path)
        if (std::string code = language_of_module(*invocation.module_path); !code.empty())
            return {code};
    if (const auto declared = catalog::declared_language(source)) {
        if (const auto code = catalog::normal_gettext_code(declared->code))
            return {*code};
        throw UsageError(source_name + ":" + std::to_string(declared->line) +
                         ": the \"$ language:\" line takes " +
                         catalog::gettext_code_wanted(declared->code));
    }
    return {build_language(), true};
}

// The rules compiled in belong to the build's language; texts of another
// language are held to none unless --rules names some.
catalog::StyleRules style_rules(const Invocation& invocation, const std::string& language)
{
    const bool own_language =
        catalog::language_of_code(language) == catalog::language_of_code(build_language());
    std::string text = own_language ? style_rules_text : "";
    std::string name = own_language ? style_rules_name : "";
    if (const auto path = invocation.value("--rules")) {
        try {
            text = catalog::read_file(*path);
        } catch (const catalog::FileError& e) {
            throw UsageError("cannot read the style rules " + *path + ": " + e.why);
        }
        name = *path;
    }
    try {
        return catalog::parse_style_rules(text, name);
    } catch (const catalog::RulesError& e) {
        throw UsageError(e.what());
    }
}

// The bytes of a source, or a usage error that says why there are none.
std::string source_bytes(const std::string& path)
{
    try {
        return catalog::read_file(path);
    } catch (const catalog::FileError& e) {
        throw UsageError("cannot read the message source " + path + ": " + e.why);
    }
}

// A source that cannot be read is bad input; one whose texts the module's
// build refuses has problems, said in the build's own words and naming the
// language whose rules were applied.  It may be an excerpt: lint holds the
// labels it is given, not the ones it is not.
std::vector<catalog::Entry> source_entries(const std::string& path, std::string_view bytes,
                                           const TextLanguage& language)
{
    catalog::Diagnostics diagnostics; // reports each problem on stderr
    const auto messages = catalog::parse_message_source(bytes, path, diagnostics);
    if (diagnostics.count() != 0) {
        diagnostics.finish();
        throw UsageError(path + " cannot be read as a message source");
    }
    catalog::report_problems(
        catalog::check_catalog(catalog::placed_texts(messages), compiled_contract(),
                                 catalog::Coverage::excerpt,
                                 catalog::language_of_code(language.code)),
        path, diagnostics);
    diagnostics.finish();
    if (diagnostics.count() != 0)
        throw Failure(path + ": " + catalog::counted(diagnostics.count(), "problem") +
                      ": the module's build refuses this source as texts of the language " +
                      language.code +
                      (language.by_default
                           ? " (the build's; --language or a \"$ language:\" line gives another)"
                           : ""));
    std::vector<catalog::Entry> entries;
    for (const auto& m : messages)
        entries.push_back({m.label, m.line, m.text});
    return entries;
}

std::vector<catalog::Entry> module_entries(const Catalog& catalog)
{
    std::vector<catalog::Entry> entries;
    for (const auto& [label, text] : catalog.texts)
        entries.push_back({label, 0, std::string(text)});
    return entries;
}

} // namespace

int run_lint(const Invocation& invocation, std::ostream& out)
{
    const bool own_texts = invocation.operands.empty();
    const std::string file = own_texts ? module_path_of(invocation) : invocation.operands.front();
    const std::string bytes = own_texts ? "" : source_bytes(file);
    const TextLanguage language =
        own_texts ? TextLanguage{invocation.value("--language").value_or(
                        language_of_module_or_build(file))}
                  : language_of(invocation, bytes, file);
    const catalog::StyleRules rules = style_rules(invocation, language.code);
    std::vector<catalog::Entry> entries;
    if (own_texts) {
        const Module module = open_module(invocation);
        entries = module_entries(read_catalog(module));
    } else {
        entries = source_entries(file, bytes, language);
    }
    const bool similar = invocation.has("--similar");
    const auto findings =
        similar ? catalog::similar_findings(entries, rules) : catalog::lint(entries, rules);
    for (const auto& finding : findings)
        out << catalog::format_finding(file, finding) << '\n';
    if (!findings.empty()) {
        out << catalog::counted(static_cast<long long>(findings.size()), "finding") << '\n';
        return exit_failure;
    }
    if (similar) {
        out << "ok: no two of the " << entries.size() << " texts say nearly the same thing";
        if (!rules.similar.empty())
            out << ", but for the pairs recorded in " << rules.name;
        out << '\n';
        return 0;
    }
    if (rules.empty())
        out << "ok: " << entries.size() << " texts; no style rules were given for the language "
            << language.code << '\n';
    else
        out << "ok: " << entries.size() << " texts follow the style rules of " << rules.name << '\n';
    return 0;
}

} // namespace tnlang::cli
