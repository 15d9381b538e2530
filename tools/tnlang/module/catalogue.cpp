/*
 * Copies the module's records within the reported count and the symbol's size, then indexes their
 * texts by label.
 */
#include "tnlang/module/catalogue.hpp"

#include <algorithm>

#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

Catalogue read_catalogue(const Module& module)
{
    Catalogue catalogue;
    catalogue.reported_count = module.message_count();
    catalogue.symbol_records = module.records_in_symbol();
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    std::size_t scan = catalogue.reported_count > 0
                           ? static_cast<std::size_t>(catalogue.reported_count)
                           : 0;
    if (catalogue.symbol_records)
        scan = std::min(scan, *catalogue.symbol_records);
    catalogue.records.assign(module.records(), module.records() + scan);
    // emplace leaves an existing key alone, so the first usable record of a label wins.
    for (const auto& record : catalogue.records)
        if (record.text != nullptr && record.label >= first_label && record.label <= last_label)
            catalogue.texts.emplace(record.label, record.text);
    return catalogue;
}

} // namespace tnlang::cli
