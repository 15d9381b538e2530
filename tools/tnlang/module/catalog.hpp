// The catalogue records that a module exports, as the lookup meets them.
#ifndef TNLANG_CLI_CATALOGUE_HPP
#define TNLANG_CLI_CATALOGUE_HPP

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/check/labels.hpp"
#include "tnlangJP.h"

namespace tnlang::cli {

class Module;

using tools::catalog::first_label;
using tools::catalog::label_count;
using tools::catalog::last_label;

struct Catalog {
    int reported_count = 0;                  // msg_get_number_of_messages()
    std::optional<std::size_t> symbol_records; // what the TarnText symbol spans, if known
    std::vector<MessageRecord_t> records;    // array order, no further than both bounds
    // The text of the first record of each label from 0 to 1514 that has one.
    std::map<long, std::string_view> texts;

    std::optional<std::string_view> text_of(long label) const
    {
        const auto found = texts.find(label);
        if (found == texts.end())
            return std::nullopt;
        return found->second;
    }
};

// Scans TarnText up to the reported count, and never beyond the symbol.
Catalog read_catalog(const Module& module);

} // namespace tnlang::cli

#endif
