// How one parsed directive lays out its value within the room it has.
//
// Each writer measures its field against the room left when it starts, so a
// width or precision beyond the room acts as the room, and writes through
// the bounded writer, which cuts whatever still does not fit.
#ifndef TNLANG_FORMAT_LAYOUT_HPP
#define TNLANG_FORMAT_LAYOUT_HPP

#include <cstdint>

#include "format/bounded_writer.hpp"
#include "format/directive.hpp"

namespace tnlang::format {

void write_character(BoundedWriter& out, const Directive& d, wchar_t unit);

// A null text stands for "(null)".  The text is read no further than the
// precision (when not 0) and the room.
void write_string(BoundedWriter& out, const Directive& d, const wchar_t* text);
void write_string(BoundedWriter& out, const Directive& d, const char* text);

// d, i, u, x, X and p of a 32-bit value.
void write_number(BoundedWriter& out, const Directive& d, std::uint32_t value);

// A directive the engine does not recognise: at most some space fill.
void write_unrecognised(BoundedWriter& out, const Directive& d);

} // namespace tnlang::format

#endif
