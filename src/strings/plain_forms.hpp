// The plain forms of the toolkit's entries that also have a vector form:
// each written from the entry's contract, a unit at a time, in the file of
// its area (case.cpp, classify.cpp, compare_folded.cpp, iso9660.cpp,
// trim.cpp).  They are the product wherever the vector forms are not built
// (TNLANG_VECTOR_PATHS off, or another processor), and the reference that
// the differential tests hold the vector forms to (x86_64/, namespace
// tnlang::strings::vector).  `chosen` names the forms the entries take.
#ifndef TNLANG_STRINGS_PLAIN_FORMS_HPP
#define TNLANG_STRINGS_PLAIN_FORMS_HPP

#include <cwchar>

namespace tnlang::strings {

namespace plain {

// case.cpp
char* strupper(char* s);
char* strlower(char* s);
wchar_t* wstrupper(wchar_t* s);
wchar_t* wstrlower(wchar_t* s);
void flipcase(char* s);
void wflipcase(wchar_t* s);

// compare_folded.cpp
int stricmp(const char* a, const char* b);
int strnicmp(const char* a, const char* b, unsigned int n);
int wstrnicmp(const wchar_t* a, const wchar_t* b, unsigned int n);
unsigned short strncmp_insens(const char* a, const char* b, unsigned int n);
unsigned short wstrncmp_insens(const wchar_t* a, const wchar_t* b, unsigned int n);

// classify.cpp
unsigned short wisdigit(const wchar_t* s);
unsigned short isnumber(const char* s);

// iso9660.cpp
unsigned short isdchar(int c);
unsigned short wisdchar(wchar_t c);
unsigned short isachar(int c);
unsigned short wisachar(wchar_t c);
unsigned short isdstring(const char* s);
unsigned short wisdstring(const wchar_t* s);
unsigned short isastring(const char* s);
unsigned short wisastring(const wchar_t* s);

// trim.cpp
char* chomp(char* s);

} // namespace plain

#if TNLANG_VECTOR_PATHS
namespace vector {}
namespace chosen = vector;
#else
namespace chosen = plain;
#endif

} // namespace tnlang::strings

#endif
