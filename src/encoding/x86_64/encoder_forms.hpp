// The UTF-8 encoder's forms for this processor, and the scalar-value check's:
// the SSE2 block forms of utf32_blocks.hpp, or where the processor has
// AVX-512 VBMI2 forms that take sixteen units at a time.  Which one runs is chosen
// once, when the module is loaded (strings/x86_64/cpu_features.cpp); until
// then the SSE2 form runs.
#ifndef TNLANG_ENCODING_X86_64_ENCODER_FORMS_HPP
#define TNLANG_ENCODING_X86_64_ENCODER_FORMS_HPP

#include <cstddef>

#include "encoding/utf8_encode.hpp"

namespace tnlang::blocks {

// encoding::plain::encode_within for one cut.
using EncodeWithin = char* (*)(const wchar_t* src, std::size_t length, char* out, std::size_t room);

struct EncoderForms {
    EncodeWithin at_byte;
    EncodeWithin at_character;
    // encoding::plain::all_scalar_values.
    bool (*all_scalar_values)(const wchar_t* s, std::size_t n);
};

extern EncoderForms encoder_forms;

// Below this many units the scalar-value check stays with the SSE2 form.
constexpr std::size_t short_text = 64;

// The AVX-512 VBMI2 forms (utf32_blocks_avx512.cpp), for processors with it only.
char* encode_utf32_within_avx512_at_byte(const wchar_t* src, std::size_t length, char* out, std::size_t room);
char* encode_utf32_within_avx512_at_character(const wchar_t* src, std::size_t length, char* out, std::size_t room);
bool utf32_all_scalar_values_avx512(const wchar_t* s, std::size_t n);

} // namespace tnlang::blocks

#endif
