// The UTF-8 encoder and the scalar-value check that the conversions call:
// the block forms where the library is built with them (the encoder's
// chosen for the processor), else the plain forms of utf8_encode.hpp,
// which every block form gives to the byte.
#ifndef TNLANG_ENCODING_UTF8_WITHIN_HPP
#define TNLANG_ENCODING_UTF8_WITHIN_HPP

#include <cstddef>

#include "encoding/utf8_encode.hpp"
#if TNLANG_VECTOR_PATHS
#include "encoding/x86_64/encoder_forms.hpp"
#include "encoding/x86_64/utf32_blocks.hpp"
#endif

namespace tnlang::encoding {

// plain::all_scalar_values.
inline bool all_scalar_values(const wchar_t* s, std::size_t n)
{
#if TNLANG_VECTOR_PATHS
    // Short texts keep the inlined SSE2 form: a call costs them more than
    // the wider blocks give back.
    if (n < blocks::short_text)
        return blocks::utf32_all_scalar_values(s, n);
    return blocks::encoder_forms.all_scalar_values(s, n);
#else
    return plain::all_scalar_values(s, n);
#endif
}

// plain::encode_within.
inline char* encode_within(const wchar_t* src, std::size_t length, char* out, std::size_t room, Cut cut)
{
#if TNLANG_VECTOR_PATHS
    return cut == Cut::at_byte ? blocks::encoder_forms.at_byte(src, length, out, room)
                               : blocks::encoder_forms.at_character(src, length, out, room);
#else
    return plain::encode_within(src, length, out, room, cut);
#endif
}

} // namespace tnlang::encoding

#endif
