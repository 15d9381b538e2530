/*
 * Writes problems to a stream and counts the errors, so that printing stops at a limit while
 * counting goes on. Both error overloads end in the one that counts; warnings bypass the count and
 * the limit. Call finish once after the last problem, as it states how many errors went unprinted.
 */
#include "catalog/check/diagnostics.hpp"

namespace tnlang::tools::catalog {

Diagnostics::Diagnostics(std::ostream& out, int limit) : out_(out), limit_(limit) {}

void Diagnostics::print(const std::string& file, int line, const std::string& what)
{
    out_ << file;
    if (line > 0)
        out_ << ':' << line;
    out_ << ": " << what << '\n';
}

void Diagnostics::error(const std::string& file, int line, const std::string& what)
{
    // The count rises before the test, so with a limit of 50 the 50th error is printed and the
    // 51st is only counted.
    if (++count_ <= limit_)
        print(file, line, what);
}

void Diagnostics::error(const std::string& file, int line, long label, const std::string& what)
{
    error(file, line, about_label(label, what));
}

void Diagnostics::warning(const std::string& file, int line, long label, const std::string& what)
{
    print(file, line, about_label(label, "warning: " + what));
}

void Diagnostics::note(const std::string& file, int line, long label, const std::string& what)
{
    // The count has not changed since the last error, so this test gives the same answer as that
    // error's own.
    if (count_ <= limit_)
        print(file, line, about_label(label, what));
}

void Diagnostics::finish()
{
    // With a limit of 50 and 53 errors this writes "and 3 more".
    if (count_ > limit_)
        out_ << "and " << count_ - limit_ << " more\n";
}

std::string about_label(long label, const std::string& what)
{
    return "label " + std::to_string(label) + ": " + what;
}

} // namespace tnlang::tools::catalog
