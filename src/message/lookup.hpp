// Finding the text that the retrieval entries deliver for a label.
#ifndef TNLANG_MESSAGE_LOOKUP_HPP
#define TNLANG_MESSAGE_LOOKUP_HPP

#include "catalog/catalog.hpp"

namespace tnlang::message {

// Units of the host's buffer for the whole-text entries.
constexpr unsigned int work_units = 300;

struct Text {
    const wchar_t* units; // terminated; nullptr when no record has the label
    unsigned short length;
};

// The delivered text of label, at most 298 units.  The catalogue generator
// made these texts at build time exactly as converting the record's UTF-8
// text would make them, so a retrieval neither scans the records nor sets
// up a converter.
inline Text find_text(MessageLabel_t label)
{
    if (label < 0 || label >= catalog::delivered_text_count)
        return {nullptr, 0};
    const catalog::DeliveredText& text = catalog::delivered_texts[label];
    if (!text.present)
        return {nullptr, 0};
    return {catalog::delivered_units + text.offset, text.length};
}

} // namespace tnlang::message

#endif
