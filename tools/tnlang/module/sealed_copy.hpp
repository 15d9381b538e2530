// A module's bytes copied once into a sealed memory file.  The ELF check
// reads the copy and the loader maps the copy, so both see the same bytes
// whatever happens to the file meanwhile: a file rewritten in place cannot
// pull pages out from under the loader (SIGBUS) or change what was checked.
#ifndef TNLANG_CLI_SEALED_COPY_HPP
#define TNLANG_CLI_SEALED_COPY_HPP

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tnlang::cli {

// Why a copy could not be made; what() reads after the module's name.
struct CopyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Larger than any language module.
constexpr std::size_t max_module_bytes = std::size_t{256} << 20;

class SealedCopy {
public:
    // Copies what the regular file open on source holds, at most
    // max_module_bytes, into a memory file that can no longer be written,
    // grown or shrunk.  Throws CopyError.
    explicit SealedCopy(int source);
    ~SealedCopy();
    SealedCopy(const SealedCopy&) = delete;
    SealedCopy& operator=(const SealedCopy&) = delete;

    // The copied bytes, mapped read-only from the memory file.
    std::string_view bytes() const { return {static_cast<const char*>(map_), size_}; }
    // The name the loader opens the memory file by: /proc/self/fd/N.
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }
    // Moves the memory file to another descriptor, so that path() names
    // a file that no loaded object was opened by.
    void renumber();

private:
    int fd_ = -1;
    void* map_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace tnlang::cli

#endif
