// The folded comparison of runs whose length is already known, and the
// check that a case table maps ASCII plainly, at the widest vectors the
// processor offers: 64 bytes at a time where it has AVX-512BW, else the
// SSE2 blocks of ascii_blocks.hpp.  The choice is made on every call from
// the processor's feature bits, a load and a test.
#ifndef TNLANG_STRINGS_FOLDED_RUNS_HPP
#define TNLANG_STRINGS_FOLDED_RUNS_HPP

#include <cstddef>
#include <cstdint>

namespace tnlang::strings {

// The first index below n at which a and b differ once 'a'..'z' are folded
// to upper case, or n when they do not.  No byte outside [0, n) is read.
std::size_t first_folded_difference(const char* a, const char* b, std::size_t n);

// True when the 128 codes of table equal those of plain.
bool same_ascii_codes(const std::int32_t* table, const std::int32_t* plain);

} // namespace tnlang::strings

#endif
