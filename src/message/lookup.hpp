// Finding the text that the retrieval entries deliver for a label.
#ifndef TNLANG_MESSAGE_LOOKUP_HPP
#define TNLANG_MESSAGE_LOOKUP_HPP

#include "catalog/catalog.hpp"

namespace tnlang::message {

// Units of the host's buffer for the whole-text entries.
constexpr unsigned int work_units = 300;

// The delivered text of label (at most 298 units), or nullptr when no
// record has the label.  The catalogue generator made these texts at build
// time exactly as converting the record's UTF-8 text would make them, so a
// retrieval neither scans the records nor sets up a converter.
inline const catalog::DeliveredText* find_text(MessageLabel_t label)
{
    if (label < 0 || label >= catalog::delivered_text_count)
        return nullptr;
    const catalog::DeliveredText* text = &catalog::delivered_texts[label];
    return text->units != nullptr ? text : nullptr;
}

} // namespace tnlang::message

#endif
