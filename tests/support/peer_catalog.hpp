// The C library's own catalogue of our texts: glibc's gencat run on the
// message source, for comparing catgets with the module.
#ifndef TNLANG_TESTS_PEER_CATALOGUE_HPP
#define TNLANG_TESTS_PEER_CATALOGUE_HPP

#include <cstdlib>
#include <fstream>
#include <string>

namespace tnlang::testing {

// Copies the message source with every message number raised by one: POSIX
// message numbers start at 1, and glibc's gencat drops message 0.
inline bool write_shifted_source(const std::string& source, const std::string& copy)
{
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    for (std::string line; std::getline(in, line);) {
        const std::size_t digits = line.find_first_not_of("0123456789");
        if (digits == 0 || digits == std::string::npos)
            out << line << '\n';
        else
            out << std::stol(line.substr(0, digits)) + 1 << line.substr(digits) << '\n';
    }
    return static_cast<bool>(in.eof() && out);
}

// Compiles source into catalogue with gencat, which reads its source in the
// locale's encoding.  Returns whether gencat succeeded.
inline bool run_gencat(const std::string& source, const std::string& catalog)
{
    std::remove(catalog.c_str());
    const std::string command = "LC_ALL=C.UTF-8 gencat '" + catalog + "' '" + source + "'";
    return std::system(command.c_str()) == 0;
}

} // namespace tnlang::testing

#endif
