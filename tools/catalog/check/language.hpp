// The two spaces of language codes and the one mapping between them.
//
// The build names a module's language in capitals, as its file and package
// names carry it: JP, KO, DE (libtnlangJP.so).  gettext names it as PO
// files, tnlang lint and tnlang export do: ja, ko, pt_BR.  A build code
// becomes a gettext code by gettext_code alone; each space is checked by
// its one function here, and every tool calls these.
//
// What the rules care for is whether the texts are Japanese: the host's
// argument contract binds its Japanese texts to every directive it lists,
// the texts of any other language only to those that read an argument.
#ifndef TNLANG_TOOLS_CATALOG_LANGUAGE_HPP
#define TNLANG_TOOLS_CATALOG_LANGUAGE_HPP

#include <optional>
#include <string>
#include <string_view>

namespace tnlang::tools::catalog {

enum class Language { japanese, other };

// A build code: a capital letter and at most seven more capital letters or
// digits (^[A-Z][A-Z0-9]{0,7}$).  The CMake configure step states the same
// rule for TNLANG_LANGUAGE.
bool is_build_code(std::string_view code);

// The gettext code of a build code: JP is ja, any other is written in
// small letters (KO is ko).
std::string gettext_code(std::string_view build_code);

// A gettext code as typed, in gettext's own form: a language of two or
// three letters, then _ and a territory of two letters or three digits,
// then @ and a modifier of letters and digits, each part optional but the
// first ("ko", "pt_BR", "sr@latin").  The language part may be typed in
// capitals and is written in small letters, the territory in capitals
// (PT_BR is pt_BR); the build's JP, which names no language, is mapped
// to ja.  Nothing for any other text ("9x", "k o", "ja_JP.UTF-8").
std::optional<std::string> normal_gettext_code(std::string_view typed);

// Why typed is no gettext code, for a refusal: "a gettext code such as
// ja, ko or pt_BR, not \"9x\"".
std::string gettext_code_wanted(std::string_view typed);

// The language of a gettext code as normal_gettext_code writes it: ja,
// with or without a territory or a modifier, is Japanese.
Language language_of_code(std::string_view gettext);

} // namespace tnlang::tools::catalog

#endif
