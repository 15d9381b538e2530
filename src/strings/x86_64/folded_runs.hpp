// The kernels that have a form for wider vectors than SSE2: the folded
// comparison of long runs and the check that a case table maps ASCII
// plainly.  Which form runs is chosen once, when the module is loaded
// (cpu_features.cpp); until then, and on processors without AVX-512BW, the
// SSE2 forms and memcmp run.
#ifndef TNLANG_STRINGS_X86_64_FOLDED_RUNS_HPP
#define TNLANG_STRINGS_X86_64_FOLDED_RUNS_HPP

#include <cstddef>
#include <cstdint>

#include "strings/x86_64/ascii_case_blocks.hpp"

namespace tnlang::blocks {

// The forms of this processor, set before the module's first call.
struct ProcessorForms {
    // first_folded_difference() for runs of long_run bytes or more.
    std::size_t (*first_folded_difference_long)(const char* a, const char* b, std::size_t n);
    // same_ascii_codes().
    bool (*same_ascii_codes)(const std::int32_t* table, const std::int32_t* plain);
};

extern ProcessorForms processor_forms;

// From this length on a run is worth a call to the widest form; shorter
// runs never leave the caller.
constexpr std::size_t long_run = 64;

// The first index below n at which a and b differ once 'a'..'z' are folded
// to upper case, or n when they do not.  No byte outside [0, n) is read.
inline std::size_t first_folded_difference(const char* a, const char* b, std::size_t n)
{
    if (n >= long_run)
        return processor_forms.first_folded_difference_long(a, b, n);
    return first_folded_difference_by_blocks(a, b, n);
}

// True when the 128 codes of table equal those of plain.
inline bool same_ascii_codes(const std::int32_t* table, const std::int32_t* plain)
{
    return processor_forms.same_ascii_codes(table, plain);
}

// The AVX-512 forms (folded_runs_avx512.cpp), for processors with AVX-512BW only.
std::size_t first_folded_difference_avx512(const char* a, const char* b, std::size_t n);
bool same_ascii_codes_avx512(const std::int32_t* table, const std::int32_t* plain);

} // namespace tnlang::blocks

#endif
