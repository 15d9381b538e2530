// Strict UTF-8 validation: shortest forms only, no surrogates, nothing
// above U+10FFFF.
#ifndef TNLANG_MSGGEN_UTF8_CHECK_HPP
#define TNLANG_MSGGEN_UTF8_CHECK_HPP

#include <cstddef>
#include <string_view>

namespace msggen {

// Offset of the first byte that does not begin a valid sequence, or npos.
std::size_t first_invalid_utf8(std::string_view text);

} // namespace msggen

#endif
