// The compiled catalogue, generated from ja.msg at build time.
#ifndef TNLANG_CATALOG_CATALOG_HPP
#define TNLANG_CATALOG_CATALOG_HPP

#include <cstdint>

#include "tnlangJP.h"

namespace tnlang::catalog {

// Number of records in TarnText.
extern const int record_count;

// A label's text as the retrieval entries deliver it: converted to wide
// units from at most its first TNLANG_TEXT_INPUT_BYTES bytes and cut to
// TNLANG_TEXT_MAX_UNITS units, as message/delivery.hpp decides.  It stands,
// terminated, at delivered_units + offset.
struct DeliveredText {
    std::uint32_t offset;
    std::uint16_t length;
    bool present; // false when the label has no record
};

extern const wchar_t delivered_units[];

// Indexed by label, 0 to delivered_text_count - 1.
extern const DeliveredText delivered_texts[];
extern const int delivered_text_count;

} // namespace tnlang::catalog

#endif
