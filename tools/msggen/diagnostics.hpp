// Collects the generator's complaints as "file:line: label N: what".
#ifndef TNLANG_MSGGEN_DIAGNOSTICS_HPP
#define TNLANG_MSGGEN_DIAGNOSTICS_HPP

#include <iostream>
#include <sstream>
#include <string>

namespace msggen {

class Diagnostics {
public:
    // A line of 0 names the file as a whole.
    void error(const std::string& file, int line, const std::string& what)
    {
        std::cerr << file;
        if (line > 0)
            std::cerr << ':' << line;
        std::cerr << ": " << what << '\n';
        ++count_;
    }
    void error(const std::string& file, int line, long label, const std::string& what)
    {
        std::ostringstream text;
        text << "label " << label << ": " << what;
        error(file, line, text.str());
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace msggen

#endif
