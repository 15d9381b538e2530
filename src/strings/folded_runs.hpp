// The folded comparison of runs whose length is already known, and the
// check that a case table maps ASCII plainly, at the widest vectors the
// processor offers: 64 bytes at a time where it has AVX-512BW, else the
// SSE2 blocks of ascii_blocks.hpp.  The choice is made on every call from
// the processor's feature bits, a load and a test; short runs never leave
// the caller.
#ifndef TNLANG_STRINGS_FOLDED_RUNS_HPP
#define TNLANG_STRINGS_FOLDED_RUNS_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "strings/ascii_blocks.hpp"

namespace tnlang::strings {

inline bool has_wide_vectors()
{
    return __builtin_cpu_supports("avx512bw");
}

constexpr std::size_t bytes_per_wide_vector = 64;

// For processors with AVX-512BW only.
std::size_t first_folded_difference_wide(const char* a, const char* b, std::size_t n);
bool same_ascii_codes_wide(const std::int32_t* table, const std::int32_t* plain);

// The first index below n at which a and b differ once 'a'..'z' are folded
// to upper case, or n when they do not.  No byte outside [0, n) is read.
inline std::size_t first_folded_difference(const char* a, const char* b, std::size_t n)
{
    if (n >= bytes_per_wide_vector && has_wide_vectors())
        return first_folded_difference_wide(a, b, n);
    return blocks::first_folded_difference(a, b, n);
}

// True when the 128 codes of table equal those of plain.
inline bool same_ascii_codes(const std::int32_t* table, const std::int32_t* plain)
{
    if (has_wide_vectors())
        return same_ascii_codes_wide(table, plain);
    return std::memcmp(table, plain, 128 * sizeof(std::int32_t)) == 0;
}

} // namespace tnlang::strings

#endif
