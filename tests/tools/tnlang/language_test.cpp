// The two spaces of language codes (the build's JP, KO; gettext's ja,
// pt_BR), the one mapping between them, and a module's language by its
// file name.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "catalog/check/language.hpp"
#include "tnlang/command_table.hpp"
#include "tnlang/commands/language.hpp"

namespace {

namespace catalog = tnlang::tools::catalog;

// The rows mark the edges of the form: eight characters pass and nine fail, a digit passes after
// the first letter but not as the first, and a single small letter is enough to refuse, as in Ko.
TEST(LanguageCodes, BuildCodesAreCapitalsAsConfigureTakesThem)
{
    // The codes that tests/language/language_code_test.cmake gives configure.
    const struct {
        // A std::string, because the row of 250 capitals is built at run time and is no literal.
        std::string code;
        bool taken;
    } cases[] = {
        {"JP", true},         {"KO", true},        {"DE", true},         {"A1234567", true},
        {"X", true},          {std::string(250, 'A'), false},            {"ABCDEFGHI", false},
        {"ko", false},        {"1X", false},       {"K-O", false},       {"", false},
        {"Ko", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog::is_build_code(c.code), c.taken) << c.code;
}

TEST(LanguageCodes, TheOneMappingFromBuildToGettext)
{
    // JP changes its letters, the other two only their case, so plain lowering would give jp here
    // and fail.
    EXPECT_EQ(catalog::gettext_code("JP"), "ja");
    EXPECT_EQ(catalog::gettext_code("KO"), "ko");
    EXPECT_EQ(catalog::gettext_code("FR"), "fr");
    // CMake writes the build's gettext code into the help's texts by its
    // own copy of the mapping: the two agree.
    EXPECT_NE(std::string(tnlang::cli::program_summary)
                  .find("of the language " + tnlang::cli::build_language() + ")"),
              std::string::npos)
        << tnlang::cli::program_summary;
}

TEST(LanguageCodes, GettextCodesInGettextsForm)
{
    // The rows bound each part: two or three letters of language (k and kore fail), two letters or
    // three digits of territory (419 passes; B, BRA and 12 fail). Wrong case is repaired, but an
    // encoding such as .UTF-8 is refused and not cut off.
    const struct {
        const char* typed;
        std::optional<std::string> code;
    } cases[] = {
        {"ja", "ja"},
        {"ko", "ko"},
        {"KO", "ko"},
        {"pt_BR", "pt_BR"},
        {"PT_BR", "pt_BR"},
        {"pt_br", "pt_BR"},
        {"es_419", "es_419"},
        {"sr@latin", "sr@latin"},
        {"ca_ES@valencia", "ca_ES@valencia"},
        {"fil", "fil"},
        // The build's code of Japanese names no language: it is ja.
        {"JP", "ja"},
        {"jp", "ja"},
        {"jp_JP", "ja_JP"},
        {"9x", std::nullopt},
        {"k o", std::nullopt},
        {"", std::nullopt},
        {"k", std::nullopt},
        {"kore", std::nullopt},
        {"ja_JP.UTF-8", std::nullopt},
        {"pt_", std::nullopt},
        {"pt_B", std::nullopt},
        {"pt_BRA", std::nullopt},
        {"pt_12", std::nullopt},
        {"sr@", std::nullopt},
        {"sr@lat-in", std::nullopt},
        {"ko\n", std::nullopt},
    };
    // The quotes in the message show where the typed code ends, which tells the empty row and the
    // one with a trailing newline apart from the rest.
    for (const auto& c : cases)
        EXPECT_EQ(catalog::normal_gettext_code(c.typed), c.code) << '"' << c.typed << '"';
}

TEST(LanguageCodes, OnlyJapaneseIsJapanese)
{
    EXPECT_EQ(catalog::language_of_code("ja"), catalog::Language::japanese);
    EXPECT_EQ(catalog::language_of_code("ja_JP"), catalog::Language::japanese);
    EXPECT_EQ(catalog::language_of_code("ko"), catalog::Language::other);
    // The whole language part is compared: jav begins with ja and is still another language.
    EXPECT_EQ(catalog::language_of_code("jav"), catalog::Language::other);
}

// Only the last part of the path counts, so a plain.so in a folder named libtnlangJP.so has no
// language, which is answered by an empty string.
TEST(LanguageCodes, AModuleNamesItsLanguage)
{
    const struct {
        const char* path;
        const char* code;
    } cases[] = {
        {"libtnlangJP.so.1", "ja"},
        {"/usr/lib/libtnlangFR.so.1.0.0", "fr"},
        {"build/src/libtnlangKO.so", "ko"},
        {"libtnlang_test.so", ""},
        {"libtnlangko.so", ""},
        {"libtnlang.so", ""},
        {"libtnlangJP", ""},
        {"other/libfooJP.so", ""},
        {"libtnlangJP.so/plain.so", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tnlang::cli::language_of_module(c.path), c.code) << c.path;
}

} // namespace
