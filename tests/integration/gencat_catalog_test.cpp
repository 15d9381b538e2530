// The translators' message source is an ordinary gencat source: glibc's own
// gencat compiles it, and catgets gives back exactly the bytes of TarnText.
#include <gtest/gtest.h>
#include <nl_types.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "support/peer_catalog.hpp"
#include "tnlangJP.h"

namespace {

const std::string scratch = TNLANG_SCRATCH_DIR;

std::map<int, const char*> catalog_texts()
{
    std::map<int, const char*> texts;
    for (int i = 0; i < msg_get_number_of_messages(); ++i)
        texts[TarnText[i].label] = TarnText[i].text;
    return texts;
}

void expect_catgets_matches(const std::string& catalog, int offset, int first_label)
{
    nl_catd cat = catopen(catalog.c_str(), 0);
    ASSERT_NE(cat, reinterpret_cast<nl_catd>(-1)) << catalog;
    const char* const absent = "\x01" "absent";
    for (const auto& [label, text] : catalog_texts()) {
        if (label < first_label)
            continue;
        const char* got = catgets(cat, 1, label + offset, absent);
        EXPECT_STREQ(got, text) << "label " << label;
    }
    catclose(cat);
}

TEST(GencatCatalog, CatgetsGivesBackEveryText)
{
    const std::string catalog = scratch + "/ja.cat";
    ASSERT_TRUE(tnlang::testing::run_gencat(TNLANG_MESSAGE_SOURCE, catalog));
    expect_catgets_matches(catalog, 0, 1);
}

TEST(GencatCatalog, LabelZeroThroughAShiftedCopy)
{
    // Label 0 needs message number 1: a copy numbers every label one higher.
    const std::string shifted = scratch + "/ja-shifted.msg";
    const std::string catalog = scratch + "/ja-shifted.cat";
    ASSERT_TRUE(tnlang::testing::write_shifted_source(TNLANG_MESSAGE_SOURCE, shifted));
    ASSERT_TRUE(tnlang::testing::run_gencat(shifted, catalog));
    expect_catgets_matches(catalog, 1, 0);
}

} // namespace
