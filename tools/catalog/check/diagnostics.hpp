// Reports problems as "file:line: label N: what", one per line, and stops
// printing after a limit so that a badly broken file still gives a
// readable answer.
#ifndef TNLANG_TOOLS_CATALOG_DIAGNOSTICS_HPP
#define TNLANG_TOOLS_CATALOG_DIAGNOSTICS_HPP

#include <iostream>
#include <string>

namespace tnlang::tools::catalog {

class Diagnostics {
public:
    static constexpr int default_limit = 50;

    explicit Diagnostics(std::ostream& out = std::cerr, int limit = default_limit);

    // A line of 0 names the file as a whole.
    void error(const std::string& file, int line, const std::string& what);
    void error(const std::string& file, int line, long label, const std::string& what);

    // "file:line: label N: warning: what": a text that works but may not
    // read as meant; printed, and not counted.
    void warning(const std::string& file, int line, long label, const std::string& what);

    // A further line about the last error, such as where a label was given
    // first; printed when that error was, and not counted.
    void note(const std::string& file, int line, long label, const std::string& what);

    int count() const { return count_; }

    // Prints "and N more" when problems went unprinted.
    void finish();

private:
    void print(const std::string& file, int line, const std::string& what);

    std::ostream& out_;
    int limit_;
    int count_ = 0;
};

// "label N: what"
std::string about_label(long label, const std::string& what);

} // namespace tnlang::tools::catalog

#endif
