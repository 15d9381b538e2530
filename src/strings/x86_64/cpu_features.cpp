// The one place where the processor's features are read: once, when the
// module is loaded, before any of its entries can be called from main()
// or a thread.  The forms start as the ones every x86-64 processor runs,
// so a call made from another library's constructor, before this one, is
// still answered right.
#include <cstring>

#include "encoding/x86_64/encoder_forms.hpp"
#include "encoding/x86_64/utf32_blocks.hpp"
#include "strings/x86_64/folded_runs.hpp"

namespace tnlang::blocks {

namespace {

std::size_t first_folded_difference_sse2(const char* a, const char* b, std::size_t n)
{
    return first_folded_difference_by_blocks(a, b, n);
}

bool same_ascii_codes_memcmp(const std::int32_t* table, const std::int32_t* plain)
{
    return std::memcmp(table, plain, 128 * sizeof(std::int32_t)) == 0;
}

__attribute__((constructor)) void choose_processor_forms()
{
    // The features are read before the C++ run time reads them itself.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw")) {
        processor_forms.first_folded_difference_long = first_folded_difference_avx512;
        processor_forms.same_ascii_codes = same_ascii_codes_avx512;
    }
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi2")) {
        encoder_forms.at_byte = encode_utf32_within_avx512_at_byte;
        encoder_forms.at_character = encode_utf32_within_avx512_at_character;
        encoder_forms.all_scalar_values = utf32_all_scalar_values_avx512;
    }
}

} // namespace

ProcessorForms processor_forms = {first_folded_difference_sse2, same_ascii_codes_memcmp};
EncoderForms encoder_forms = {encode_utf32_within<encoding::Cut::at_byte>, encode_utf32_within<encoding::Cut::at_character>,
                              utf32_all_scalar_values};

} // namespace tnlang::blocks
