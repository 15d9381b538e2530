// The translators' message source is an ordinary gencat source: glibc's own
// gencat compiles it, and catgets gives back exactly the bytes of TarnText.
#include <gtest/gtest.h>
#include <nl_types.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "tnlangJP.h"

namespace {

const std::string scratch = TNLANG_SCRATCH_DIR;

void gencat(const std::string& source, const std::string& catalogue)
{
    std::remove(catalogue.c_str());
    // gencat reads its source in the locale's encoding.
    const std::string command = "LC_ALL=C.UTF-8 gencat '" + catalogue + "' '" + source + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// POSIX message numbers start at 1, so glibc's gencat drops message 0; a copy
// with every number raised by one lets catgets show label 0 as well.
std::string shifted_copy(const std::string& source)
{
    const std::string copy = scratch + "/ja-shifted.msg";
    std::ifstream in(source);
    std::ofstream out(copy);
    for (std::string line; std::getline(in, line);) {
        const std::size_t digits = line.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string::npos || line[0] == '$')
            out << line << '\n';
        else
            out << std::stol(line.substr(0, digits)) + 1 << line.substr(digits) << '\n';
    }
    return copy;
}

std::map<int, const char*> catalogue_texts()
{
    std::map<int, const char*> texts;
    for (int i = 0; i < msg_get_number_of_messages(); ++i)
        texts[TarnText[i].label] = TarnText[i].text;
    return texts;
}

void expect_catgets_matches(const std::string& catalogue, int offset, int first_label)
{
    nl_catd cat = catopen(catalogue.c_str(), 0);
    ASSERT_NE(cat, reinterpret_cast<nl_catd>(-1)) << catalogue;
    const char* const absent = "\x01" "absent";
    for (const auto& [label, text] : catalogue_texts()) {
        if (label < first_label)
            continue;
        const char* got = catgets(cat, 1, label + offset, absent);
        EXPECT_STREQ(got, text) << "label " << label;
    }
    catclose(cat);
}

TEST(GencatCatalogue, CatgetsGivesBackEveryText)
{
    const std::string catalogue = scratch + "/ja.cat";
    gencat(TNLANG_MESSAGE_SOURCE, catalogue);
    expect_catgets_matches(catalogue, 0, 1);
}

TEST(GencatCatalogue, LabelZeroThroughAShiftedCopy)
{
    const std::string catalogue = scratch + "/ja-shifted.cat";
    gencat(shifted_copy(TNLANG_MESSAGE_SOURCE), catalogue);
    expect_catgets_matches(catalogue, 1, 0);
}

} // namespace
