// Long runs of literal format text, copied in bulk.
#ifndef TNLANG_FORMAT_LITERAL_RUN_HPP
#define TNLANG_FORMAT_LITERAL_RUN_HPP

#include <cstddef>

namespace tnlang::format {

// '%' and the terminator end a run of literal text.
inline bool ends_literal(wchar_t unit) { return unit == L'%' || unit == L'\0'; }

// Copies the units of p in front of its first '%' or terminator to out, at
// most limit of them, and returns the number copied.  Reads p no further
// than a unit that the copy itself reads or the unit that ends the run, as
// far as memory access can tell (see literal_run.cpp), and writes only the
// units it copies.
std::size_t copy_literal_run(wchar_t* out, const wchar_t* p, std::size_t limit);

} // namespace tnlang::format

#endif
