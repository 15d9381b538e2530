/*
 * Picks at build time, for wide and for narrow text, either the block copy or the plain one.
 */
#include "format/long_text.hpp"

#if TNLANG_VECTOR_PATHS
#include "format/x86_64/text_blocks.hpp"
#endif

namespace tnlang::format {

std::size_t copy_long_text(wchar_t* out, const wchar_t* text, std::size_t limit)
{
#if TNLANG_VECTOR_PATHS
    // With room enough, 1300 units go in pieces of 512, 512 and 276.
    return blocks::copy_utf32_text_in_pieces(out, text, limit);
#else
    return plain::copy_long_text(out, text, limit);
#endif
}

std::size_t copy_long_text(wchar_t* out, const char* text, std::size_t limit)
{
#if TNLANG_VECTOR_PATHS
    // widen_bytes looks for no terminator, so the length has to be found first.
    const std::size_t length = strings::bounded_length(text, limit);
    blocks::widen_bytes(out, text, length);
    return length;
#else
    return plain::copy_long_text(out, text, limit);
#endif
}

} // namespace tnlang::format
