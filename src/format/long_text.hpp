// String arguments that prove long, copied in bulk.
#ifndef TNLANG_FORMAT_LONG_TEXT_HPP
#define TNLANG_FORMAT_LONG_TEXT_HPP

#include <cstddef>

namespace tnlang::format {

// Copies the units of text in front of its terminator to out, at most limit
// of them, and returns the number copied.  The text is measured first by the
// C library's bounded length (wide text a piece at a time, each piece copied
// once measured), so it is read no further than its terminator or the
// limit.  Narrow bytes become one unit each, as signed bytes
// (0x80 becomes 0xFFFFFF80): no multi-byte sequence is decoded.  Marked
// cold so that the short strings, which never get here, keep the engine
// loop laid out for them.
[[gnu::cold]] std::size_t copy_long_text(wchar_t* out, const wchar_t* text, std::size_t limit);
[[gnu::cold]] std::size_t copy_long_text(wchar_t* out, const char* text, std::size_t limit);

} // namespace tnlang::format

#endif
