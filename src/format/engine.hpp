// The wide format engine behind _tvsnprintfW.
#ifndef TNLANG_FORMAT_ENGINE_HPP
#define TNLANG_FORMAT_ENGINE_HPP

#include <cstdarg>
#include <cstdint>

namespace tnlang::format {

// Expands fmt into buf of n units and returns the text's length, or -1 once
// the text reaches n - 1 units (n of 0 writes nothing).  Reads fmt and args
// only up to the point where the text stops.  args is used up as by
// vswprintf.
int expand(wchar_t* buf, std::uint32_t n, const wchar_t* fmt, va_list args);

} // namespace tnlang::format

#endif
