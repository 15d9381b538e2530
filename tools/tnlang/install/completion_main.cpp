// tnlang_completion NAME: writes the bash completion of NAME to standard
// output.
#include <iostream>

#include "tnlang/install/completion.hpp"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tnlang_completion NAME\n";
        return 2;
    }
    tnlang::cli::write_completion(std::cout, argv[1]);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
