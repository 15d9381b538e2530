// Calling the module's variadic _tswprintf with arguments known only at
// run time.
#ifndef TNLANG_CLI_EXPAND_HPP
#define TNLANG_CLI_EXPAND_HPP

#include <cstddef>
#include <vector>

#include "tnlang/commands/arguments.hpp"
#include "tnlang/module/module_loader.hpp"

namespace tnlang::cli {

// The most arguments one call passes; the host's longest list has 8.
constexpr std::size_t max_arguments = 8;

// _tswprintf(buf, n, fmt, values...) with each value passed in its own
// class, a pointer or an int.  values holds at most max_arguments.
int expand(Tswprintf tswprintf, wchar_t* buf, unsigned int n, const wchar_t* fmt,
           const std::vector<Value>& values);

} // namespace tnlang::cli

#endif
