// Whether a C format reader (printf, and the c-format check of gettext and
// of translation tools) takes a text's directives the way the module's
// format engine does.
#ifndef TNLANG_TOOLS_CATALOG_C_FORMAT_HPP
#define TNLANG_TOOLS_CATALOG_C_FORMAT_HPP

#include <string_view>

namespace tnlang::tools::catalog {

// True when both readers find the same directives, each spanning the same
// bytes of the text and each taking an argument in both or in neither.
// The kind of argument is not compared: the engine reads every integer as
// an int and %s as a wide string, where C reads %ld as a long and %s as a
// narrow one, but a translation keeps the directives as they stand either
// way.  False for 898's "%で", 1120's "%2)" and "%f", which C reads as a
// double and the engine as text.
bool reads_as_c_format(std::string_view text);

} // namespace tnlang::tools::catalog

#endif
