// Finding a label's text and turning it into a wide string.
#ifndef TNLANG_MESSAGE_LOOKUP_HPP
#define TNLANG_MESSAGE_LOOKUP_HPP

#include "tnlangJP.h"

namespace tnlang::message {

// Units of the work buffer that every retrieval converts into.
constexpr unsigned int work_units = 300;
// Delivered texts are cut to this many units.
constexpr unsigned int max_text_units = work_units - 2;

// Converts the text of label into work (work_units units), cut to
// max_text_units and terminated.  Returns work, or nullptr, with work
// untouched, when no record has the label.
wchar_t* tlng_get_string_local(wchar_t* work, MessageLabel_t label);

} // namespace tnlang::message

#endif
