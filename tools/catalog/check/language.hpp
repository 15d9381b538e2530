// Which language a catalogue's texts are in, as far as the rules care: the
// host's argument contract binds its Japanese texts to every directive it
// lists, the texts of any other language only to those that read an
// argument.
#ifndef TNLANG_TOOLS_CATALOG_LANGUAGE_HPP
#define TNLANG_TOOLS_CATALOG_LANGUAGE_HPP

#include <string_view>

namespace tnlang::tools::catalog {

enum class Language { japanese, other };

// The language of a code as the build ("JP", "KO") or gettext ("ja",
// "ja_JP", "ko") writes it, in either case: JP and ja are Japanese.
Language language_of_code(std::string_view code);

} // namespace tnlang::tools::catalog

#endif
