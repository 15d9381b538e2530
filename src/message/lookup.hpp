// Finding the text that the retrieval entries deliver for a label.
#ifndef TNLANG_MESSAGE_LOOKUP_HPP
#define TNLANG_MESSAGE_LOOKUP_HPP

#include "catalog/catalog.hpp"

namespace tnlang::message {

struct Text {
    const wchar_t* units; // terminated
    unsigned short length;
};

// The delivered text of label, at most TNLANG_TEXT_MAX_UNITS units; a label without a record
// delivers the empty text.  The catalogue generator made these texts at
// build time exactly as converting the record's UTF-8 text would make them,
// so a retrieval neither scans the records nor sets up a converter.
inline Text find_text(MessageLabel_t label)
{
    if (label < 0 || label >= catalog::delivered_text_count)
        return {L"", 0};
    const catalog::DeliveredText& text = catalog::delivered_texts[label];
    if (!text.present)
        return {L"", 0};
    return {catalog::delivered_units + text.offset, text.length};
}

} // namespace tnlang::message

#endif
