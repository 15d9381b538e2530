// tnlang_man_page NAME: writes the man page NAME(1) to standard output.
#include <iostream>

#include "tnlang/install/man_page.hpp"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tnlang_man_page NAME\n";
        return 2;
    }
    tnlang::cli::write_man_page(std::cout, argv[1]);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
