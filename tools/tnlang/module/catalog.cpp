/*
 * Copies a loaded module's records, bounded by both counts, and indexes their texts by label for
 * lookup.
 */
#include "tnlang/module/catalog.hpp"

#include <algorithm>

#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

Catalog read_catalog(const Module& module)
{
    Catalog catalog;
    catalog.reported_count = module.message_count();
    catalog.symbol_records = module.records_in_symbol();
    // A negative count would become huge as a size_t, so it scans nothing.
    std::size_t scan = catalog.reported_count > 0
                           ? static_cast<std::size_t>(catalog.reported_count)
                           : 0;
    if (catalog.symbol_records)
        scan = std::min(scan, *catalog.symbol_records);
    catalog.records.assign(module.records(), module.records() + scan);
    // emplace leaves an earlier text in place; the views point into the module's memory.
    for (const auto& record : catalog.records)
        if (record.text != nullptr && record.label >= first_label && record.label <= last_label)
            catalog.texts.emplace(record.label, record.text);
    return catalog;
}

} // namespace tnlang::cli
