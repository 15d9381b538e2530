// String arguments that prove long, copied in bulk.
#ifndef TNLANG_FORMAT_LONG_TEXT_HPP
#define TNLANG_FORMAT_LONG_TEXT_HPP

#include <algorithm>
#include <cstddef>
#include <cwchar>

#include "format/bounded_writer.hpp"
#include "strings/bounded_length.hpp"

namespace tnlang::format {

// Copies the units of text in front of its terminator to out, at most limit
// of them, and returns the number copied.  The text is read no further than
// its terminator or the limit.  Narrow bytes become one unit each by
// BoundedWriter::widen: no multi-byte sequence is decoded.  Marked cold so
// that the short strings, which never get here, keep the engine loop laid
// out for them.
[[gnu::cold]] std::size_t copy_long_text(wchar_t* out, const wchar_t* text, std::size_t limit);
[[gnu::cold]] std::size_t copy_long_text(wchar_t* out, const char* text, std::size_t limit);

namespace plain {

// copy_long_text: measured, then copied.
inline std::size_t copy_long_text(wchar_t* out, const wchar_t* text, std::size_t limit)
{
    const std::size_t length = strings::bounded_length(text, limit);
    std::wmemcpy(out, text, length);
    return length;
}

inline std::size_t copy_long_text(wchar_t* out, const char* text, std::size_t limit)
{
    const std::size_t length = strings::bounded_length(text, limit);
    std::transform(text, text + length, out, BoundedWriter::widen);
    return length;
}

} // namespace plain

} // namespace tnlang::format

#endif
