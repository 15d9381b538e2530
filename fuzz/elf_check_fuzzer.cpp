// Fuzzes the check that tnlang holds a module to before it hands the module
// to the dynamic loader, on any bytes.
//
// Input: the bytes of a would-be module.
//
// Checked on every input: nothing read outside the bytes (they are given
// in an allocation of exactly their size, so AddressSanitizer sees any
// read past their end), no undefined behaviour, and every refusal is a
// sentence that reads after the module's name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz_input.hpp"
#include "tnlang/module/elf_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = std::make_unique<char[]>(size);
    std::copy_n(data, size, bytes.get());
    const auto reason = tnlang::cli::not_a_loadable_image(std::string_view(bytes.get(), size));
    if (reason)
        tnlang::fuzz::check(reason->rfind("is ", 0) == 0,
                            "a refusal reads after the module's name");
    return 0;
}
