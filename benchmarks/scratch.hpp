// Files the benchmarks make once per run, in a scratch folder removed at exit.
#ifndef TNLANG_BENCHMARKS_SCRATCH_HPP
#define TNLANG_BENCHMARKS_SCRATCH_HPP

#include <string>

namespace tnlang::bench {

// glibc's gencat catalogue of the module's message source, every label
// numbered one higher (gencat has no message 0).
const std::string& peer_catalog();

// A private copy of the module: the benchmark binary has the module loaded
// already, and dlopen of that same file would only count a reference.
const std::string& module_copy();

} // namespace tnlang::bench

#endif
