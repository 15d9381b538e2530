/*
 * tnlangJP.h - the Japanese language module of the TARN recording toolkit.
 *
 * The host loads libtnlangJP at run time, calls init_lib() to obtain
 * tlng_init(), lets tlng_init() fill its language function table and then
 * fetches texts through that table.  Every function below is also exported
 * under its plain name and works without the set-up calls.
 *
 * Conventions used in the contracts:
 *   size   the whole destination buffer, terminator included: at most
 *          size - 1 units of text and a NUL are stored.
 *   count  the standard strncpy meaning: at most count units are taken.
 *   width  an exact fixed-width field: exactly width units, no terminator.
 * Narrow functions count bytes, wide functions count wchar_t units (UTF-32).
 * Yes-or-no results are unsigned short flags, 1 or 0.
 */
#ifndef TNLANGJP_H
#define TNLANGJP_H

#include <stdarg.h>
#include <stddef.h>
#include <wchar.h>

#if defined(__GNUC__)
#define TNLANG_API __attribute__((visibility("default")))
#define TNLANG_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))
#else
#define TNLANG_API
#define TNLANG_PRINTF(fmt, first)
#endif

/* glibc declares wcsdup() with its own exception and attribute set; ours
 * must match it so that both declarations can stand in one translation unit. */
#ifdef __THROW
#define TNLANG_WCSDUP_THROW __THROW
#elif defined(__cplusplus)
#define TNLANG_WCSDUP_THROW noexcept(true)
#else
#define TNLANG_WCSDUP_THROW
#endif

/* A function marked TNLANG_NOEXCEPT promises C++ callers not to throw: a
 * fault that raised an exception inside it would end the process at the
 * module's boundary (std::terminate) instead of unwinding through the
 * host's C frames.  The conversions to narrow text (st_wchar_to_char and
 * its variants) are not marked: their range error is part of their
 * contract. */
#ifdef __cplusplus
#define TNLANG_NOEXCEPT noexcept
#else
#define TNLANG_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------
 * Messages
 * ---------------------------------------------------------------------- */

/* A catalogue label.  Values 0 to 1514 name one message each; any other
 * value is legal and names no message. */
typedef enum MessageLabel {
    TNLANG_LABEL_NONE = -1,
    TNLANG_LABEL_FIRST = 0,
    TNLANG_LABEL_LAST = 1514,
    TNLANG_LABEL_COUNT = 1515,
    TNLANG_LABEL_MAX_ = 0x7fffffff /* keeps the type a full 32-bit int */
} MessageLabel_t;

/* Retrieval reads at most TNLANG_TEXT_INPUT_BYTES bytes of a text's UTF-8
 * and delivers at most TNLANG_TEXT_MAX_UNITS wide units of it, so a buffer
 * of TNLANG_TEXT_BUFFER_UNITS holds any text, a newline and the NUL. */
enum {
    TNLANG_TEXT_INPUT_BYTES = 300,
    TNLANG_TEXT_MAX_UNITS = 298,
    TNLANG_TEXT_BUFFER_UNITS = 300
};

/* One catalogue record: a label and its read-only UTF-8 text. */
typedef struct MessageRecord {
    MessageLabel_t label;
    const char *text;
} MessageRecord_t;

/* The catalogue: 1515 records, each label 0 to 1514 exactly once, in no
 * particular order.  Several records may share one text. */
TNLANG_API extern const MessageRecord_t TarnText[];

/* The host's instance record.  The module reads only loader_handle. */
typedef struct TnlangInstance {
    void *reserved_first;
    void *loader_handle;              /* handle from dlopen() of this module */
    const char *const *search_path;   /* NULL-terminated list */
    void *reserved_last;
} TnlangInstance_t;

/* The host's language function table, filled by tlng_init() in this order. */
typedef struct TnlangFunctionTable {
    wchar_t *(*get_string)(wchar_t *buffer, MessageLabel_t label);
    wchar_t *(*get_string_ret)(wchar_t *buffer, MessageLabel_t label);
    unsigned short (*strncpy_text)(wchar_t *dst, unsigned short size, MessageLabel_t label);
    unsigned short (*strncpy_ret)(wchar_t *dst, unsigned short size, MessageLabel_t label);
    unsigned short (*strncat_text)(wchar_t *str, unsigned short size, MessageLabel_t label);
    unsigned short (*strncat_ret)(wchar_t *str, unsigned short size, MessageLabel_t label);
} TnlangFunctionTable_t;

/* Remembers record and returns the entry point named in slot index of the
 * module's entry table, resolved with dlsym() in record->loader_handle:
 * index 1 gives tlng_init, every other index (0, 2, negative, above 2)
 * gives NULL.  A NULL record, or a NULL loader_handle (which names no
 * module), gives NULL as well.  The record is kept, never changed or
 * freed. */
TNLANG_API void *init_lib(TnlangInstance_t *record, int index) TNLANG_NOEXCEPT;

/* Fills all six slots of table; reads nothing from it. */
TNLANG_API void tlng_init(TnlangFunctionTable_t *table) TNLANG_NOEXCEPT;

/* Number of records in TarnText: 1515. */
TNLANG_API int msg_get_number_of_messages(void) TNLANG_NOEXCEPT;

/* Stores the text of label into buffer, which must hold
 * TNLANG_TEXT_BUFFER_UNITS (300) units.  The text is at most
 * TNLANG_TEXT_MAX_UNITS (298) units and always terminated; a label without a
 * record gives the empty string.  Returns buffer, or NULL for a NULL
 * buffer (nothing written). */
TNLANG_API wchar_t *tlng_get_string(wchar_t *buffer, MessageLabel_t label) TNLANG_NOEXCEPT;

/* As tlng_get_string(), then appends a newline unless the text already
 * ends with one (an empty text becomes a lone newline). */
TNLANG_API wchar_t *tlng_get_string_ret(wchar_t *buffer, MessageLabel_t label) TNLANG_NOEXCEPT;

/* Copies the text of label into dst of size units, cut to size - 1 units
 * and terminated.  A size of 0 writes nothing.  Returns the units stored
 * before the NUL. */
TNLANG_API unsigned short tlng_strncpy(wchar_t *dst, unsigned short size, MessageLabel_t label) TNLANG_NOEXCEPT;

/* As tlng_strncpy() with room kept for one newline, which is always
 * appended.  A size of 0 or 1 writes nothing, not even a NUL, and returns 0.
 * Returns the units stored, the newline included. */
TNLANG_API unsigned short tlng_strncpy_ret(wchar_t *dst, unsigned short size, MessageLabel_t label) TNLANG_NOEXCEPT;

/* Appends the text of label to the wide string str in a buffer of size
 * units, cut to fit and terminated.  str is read no further than size
 * units: when no NUL lies among them (the string fills the buffer, however
 * long it is), nothing is written and 0 is returned; otherwise returns the
 * new length. */
TNLANG_API unsigned short tlng_strncat(wchar_t *str, unsigned short size, MessageLabel_t label) TNLANG_NOEXCEPT;

/* As tlng_strncat() with tlng_strncpy_ret(): the appended text ends with a
 * newline.  With exactly one unit of room left the string is unchanged and
 * its length is returned. */
TNLANG_API unsigned short tlng_strncat_ret(wchar_t *str, unsigned short size, MessageLabel_t label) TNLANG_NOEXCEPT;

/* ------------------------------------------------------------------------
 * Code page and conversions
 * ---------------------------------------------------------------------- */

/* Stores and reads the module's code page number (initially 0).  No
 * conversion consults it. */
TNLANG_API void st_SetActiveCodePage(int code_page) TNLANG_NOEXCEPT;
TNLANG_API int st_GetCodePage(void) TNLANG_NOEXCEPT;

/* Unbounded byte copies of src with its NUL into dst (note: source first).
 * Return dst. */
TNLANG_API char *st_char_to_oem(const char *src, char *dst) TNLANG_NOEXCEPT;
TNLANG_API char *st_oem_to_char(const char *src, char *dst) TNLANG_NOEXCEPT;

/* Converts UTF-8 in to UTF-32 in out.  count bounds both the bytes read
 * and the units written; a character cut by the bound, and everything from
 * the first invalid sequence on, is dropped.  A NUL follows the text only
 * when fewer than count units were written; a count of 0 writes nothing.
 * If no converter can be set up, out receives count NUL units.
 * Returns out.  The code page argument of the _cp variant has no effect.
 * Cost: every call opens and closes its own iconv converter, and opening
 * one takes a lock inside the C library.  A short string thus costs many
 * times what mbstowcs() takes, and threads converting at the same time
 * wait for each other: from several threads the calls get slower, where
 * mbstowcs() keeps its one-thread speed.  docs/performance.md gives the
 * figures, per call and from 8 threads against one. */
TNLANG_API wchar_t *st_char_to_wchar(wchar_t *out, const char *in, unsigned int count) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_char_to_wchar_cp(wchar_t *out, const char *in, unsigned int count, int code_page) TNLANG_NOEXCEPT;

/* For code page 65001 only: skips a leading UTF-8 byte-order mark, stores
 * the marker U+FFFE in out[0] and converts as st_char_to_wchar() into
 * out + 1 (out holds count + 1 units); returns out + 1.  count bounds the
 * bytes read behind the mark: up to 3 + count bytes of in are read when it
 * starts with the mark, and the mark test reads no byte past a NUL.  For
 * any other code page stores NUL in out[0], reads nothing of in and
 * returns out. */
TNLANG_API wchar_t *st_char_to_wchar_usercp(wchar_t *out, const char *in, unsigned int count, int code_page) TNLANG_NOEXCEPT;

/* 1 when every unit of the wide string s is a Unicode scalar value
 * (U+0000 to U+D7FF or U+E000 to U+10FFFF), so that st_wchar_to_char()
 * and its variants convert it without throwing; an empty string passes.
 * 0 otherwise, also for a NULL s.  Reads s up to its NUL. */
TNLANG_API unsigned short st_wisunicode(const wchar_t *s) TNLANG_NOEXCEPT;

/* Converts the wide string src to UTF-8 into dst of size bytes, cut at a
 * byte to size - 1 bytes (which may split a character) and terminated.
 * A NULL dst or a size of 0 writes nothing.  The whole of src is checked
 * before anything is written: a unit that is no Unicode scalar value (a
 * surrogate, or above U+10FFFF) throws std::range_error("wstring_convert:
 * to_bytes error") and leaves dst unwritten, whatever the size.  These
 * three are the only functions of the module that throw.  A C caller
 * cannot catch the exception: its process ends (std::terminate, which
 * raises SIGABRT).  A C host that converts text it has not made itself
 * checks it first with st_wisunicode().  Nothing is allocated.  Returns
 * dst.  The code page argument of the variants has no effect. */
TNLANG_API char *st_wchar_to_char(char *dst, const wchar_t *src, unsigned int size);
TNLANG_API char *st_wchar_to_char_cp(char *dst, const wchar_t *src, unsigned int size, int code_page);
TNLANG_API char *st_wchar_to_char_usercp(char *dst, const wchar_t *src, unsigned int size, int code_page);

/* Stores the file-system form of path (its UTF-8 form) into dst of size
 * bytes, terminated.  A path that does not fit is cut at the last whole
 * character that fits; a unit that is no Unicode scalar value ends the
 * path there.  A NULL dst or a size of 0 writes nothing.  Returns dst. */
TNLANG_API char *st_wcharpath_to_charpath(char *dst, const wchar_t *path, unsigned int size) TNLANG_NOEXCEPT;

/* ------------------------------------------------------------------------
 * Copy, append, length and duplication
 * ---------------------------------------------------------------------- */

/* Bounded copy into dst of size bytes: at most size - 1 bytes and a NUL.
 * src is read no further than its NUL or its first size bytes, so it needs
 * no NUL within them.  A NULL dst or src, or a size of 0, writes nothing
 * and reads nothing.  Returns dst. */
TNLANG_API char *st_strcpy(char *dst, const char *src, unsigned int size) TNLANG_NOEXCEPT;

/* Bounded wide copy.  Stores NUL in dst[0] first, even for a size of 0, so
 * dst needs at least one unit; then at most size - 1 units and a NUL.  A
 * NULL or empty src, or a size of 0, leaves dst empty.  src is read no
 * further than its NUL or its first size units (nothing for a size of 0).
 * Returns dst, or NULL for a NULL dst. */
TNLANG_API wchar_t *st_wstrcpy(wchar_t *dst, const wchar_t *src, unsigned int size) TNLANG_NOEXCEPT;

/* strncpy()/wcsncpy() with count; a NULL dst or src, or a count of 0,
 * writes nothing.  No NUL is stored when src has count units or more.
 * Returns dst. */
TNLANG_API char *st_strncpy(char *dst, const char *src, unsigned int count) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrncpy(wchar_t *dst, const wchar_t *src, unsigned int count) TNLANG_NOEXCEPT;

/* Fixed-width field: exactly width units, src cut to width or followed by
 * fill; no terminator is stored.  src is read no further than its NUL or
 * its first width units.  width is at most 65535. */
TNLANG_API void st_strcpy_padd(char *dst, const char *src, unsigned int width, char fill) TNLANG_NOEXCEPT;
TNLANG_API void st_wstrcpy_padd(wchar_t *dst, const wchar_t *src, unsigned int width, wchar_t fill) TNLANG_NOEXCEPT;
TNLANG_API void st_wstrcpypad(wchar_t *dst, const wchar_t *src, unsigned int width, wchar_t fill) TNLANG_NOEXCEPT;

/* Unbounded appends (strcat, wcscat); dst must have room.  An empty wide
 * src returns at once without reading dst.  Return dst. */
TNLANG_API char *st_strcat(char *dst, const char *src) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrcat(wchar_t *dst, const wchar_t *src) TNLANG_NOEXCEPT;

/* Bounded appends into dst of size units: the combined text is cut to
 * size - 1 units and terminated.  dst is read no further than size units:
 * when no NUL lies among them nothing changes (a size of 0 reads nothing).
 * Return dst. */
TNLANG_API char *st_strcat_max(char *dst, const char *src, unsigned int size) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrcat_max(wchar_t *dst, const wchar_t *src, unsigned int size) TNLANG_NOEXCEPT;

/* strncat()/wcsncat(): at most count units of src and a NUL are appended.
 * Return dst. */
TNLANG_API char *st_strncat(char *dst, const char *src, unsigned int count) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrncat(wchar_t *dst, const wchar_t *src, unsigned int count) TNLANG_NOEXCEPT;

/* Length in bytes or units, terminator not counted. */
TNLANG_API size_t st_strlen(const char *s) TNLANG_NOEXCEPT;
TNLANG_API size_t st_wstrlen(const wchar_t *s) TNLANG_NOEXCEPT;

/* Copies on the heap, released with free().  NULL when memory runs out;
 * the wide forms also return NULL for a NULL s. */
TNLANG_API char *st_strdup(const char *s) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrdup(const wchar_t *s) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *wcsdup(const wchar_t *s) TNLANG_WCSDUP_THROW;

/* ------------------------------------------------------------------------
 * Comparison, search and tokenizing
 * ---------------------------------------------------------------------- */

/* Pass-throughs to strcmp, wcscmp, strncmp, wcsncmp, strstr, wcsstr,
 * strchr, wcschr, strrchr, wcsrchr, strcspn and strtok, with their
 * contracts.  st_strtok keeps its position in the C library and is not
 * re-entrant. */
TNLANG_API int st_strcmp(const char *a, const char *b) TNLANG_NOEXCEPT;
TNLANG_API int st_wstrcmp(const wchar_t *a, const wchar_t *b) TNLANG_NOEXCEPT;
TNLANG_API int st_strncmp(const char *a, const char *b, unsigned int n) TNLANG_NOEXCEPT;
TNLANG_API int st_wstrncmp(const wchar_t *a, const wchar_t *b, unsigned int n) TNLANG_NOEXCEPT;
TNLANG_API char *st_strstr(const char *s, const char *pattern) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrstr(const wchar_t *s, const wchar_t *pattern) TNLANG_NOEXCEPT;
TNLANG_API char *st_strchr(const char *s, int c) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrchr(const wchar_t *s, wchar_t c) TNLANG_NOEXCEPT;
TNLANG_API char *st_strrchr(const char *s, int c) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrrchr(const wchar_t *s, wchar_t c) TNLANG_NOEXCEPT;
TNLANG_API size_t st_strcspn(const char *s, const char *reject) TNLANG_NOEXCEPT;
TNLANG_API char *st_strtok(char *s, const char *delim) TNLANG_NOEXCEPT;

/* Case-insensitive comparison under the locale's upper-case mapping; bytes
 * are signed and 0x80 to 0xFF are never folded.  A NULL counts as "" and
 * gives 0, or -1/1 against a non-empty string (NULL a / NULL b).  Otherwise
 * returns 0 when equal, else the difference of the first pair of unfolded
 * bytes whose foldings differ ("" against "x" gives -120). */
TNLANG_API int st_stricmp(const char *a, const char *b) TNLANG_NOEXCEPT;

/* As st_stricmp over at most n units; a NULL on either side, or n of 0,
 * gives 0.  No unit at index n or beyond is read. */
TNLANG_API int st_strnicmp(const char *a, const char *b, unsigned int n) TNLANG_NOEXCEPT;
TNLANG_API int st_wstrnicmp(const wchar_t *a, const wchar_t *b, unsigned int n) TNLANG_NOEXCEPT;

/* 1 when both strings have at least n units and the first n match under
 * the locale's folding; 0 otherwise, also for a NULL or an n of 0. */
TNLANG_API unsigned short st_strncmp_insens(const char *a, const char *b, unsigned int n) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wstrncmp_insens(const wchar_t *a, const wchar_t *b, unsigned int n) TNLANG_NOEXCEPT;

/* Compares with ASCII folding to lower case ('A'..'Z' only), no locale.
 * Returns the difference of the first differing folded units (32-bit,
 * wrapping), or 0 - b's unit when a ends.  Neither argument may be NULL. */
TNLANG_API int wcsicmp(const wchar_t *a, const wchar_t *b) TNLANG_NOEXCEPT;
TNLANG_API int st_wstricmp(const wchar_t *a, const wchar_t *b) TNLANG_NOEXCEPT;

/* Re-entrant tokenizer: splits s (or, when s is NULL, the string at *pos)
 * at units of delim, writing NUL over the delimiter that ends a token.
 * *pos is left behind the token, or on the terminator at the end.
 * Returns the token, or NULL when none is left. */
TNLANG_API wchar_t *st_wstrtok(wchar_t *s, const wchar_t *delim, wchar_t **pos) TNLANG_NOEXCEPT;

/* ------------------------------------------------------------------------
 * Classification: 1 when every unit of the string passes (an empty string
 * passes), else 0.  Units 0 to 127 use fixed ASCII classes.  Wide units
 * above 127 use the current locale's class (never for digits); narrow bytes
 * 0x80 and up fail, except in st_iscntrl and the ISO 9660 tests.
 * ---------------------------------------------------------------------- */

TNLANG_API unsigned short st_isalpha(const char *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisalpha(const wchar_t *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_isalnum(const char *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisalnum(const wchar_t *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_isdigit(const char *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisdigit(const wchar_t *s) TNLANG_NOEXCEPT;
/* Digits and '-' anywhere. */
TNLANG_API unsigned short st_isnumber(const char *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisnumber(const wchar_t *s) TNLANG_NOEXCEPT;
/* The first n units, or all of a shorter string, are white space; an n of 0
 * reads nothing and gives 1. */
TNLANG_API unsigned short st_isspace(const char *s, unsigned int n) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisspace(const wchar_t *s, unsigned int n) TNLANG_NOEXCEPT;
/* 1 when the string holds no control character. */
TNLANG_API unsigned short st_iscntrl(const char *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wiscntrl(const wchar_t *s) TNLANG_NOEXCEPT;
/* Printable ASCII 0x20 to 0x7E only. */
TNLANG_API unsigned short st_isprint(const char *s) TNLANG_NOEXCEPT;
/* ISO 9660 d-characters (A-Z, 0-9, '_') and a-characters (d-characters and
 * 20 punctuation characters).  The narrow tests use the low 8 bits of c;
 * a byte from 0x80 or a wide unit above 127 counts as an upper-case letter
 * when the locale's isupper()/iswupper() says so. */
TNLANG_API unsigned short st_isdchar(int c) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisdchar(wchar_t c) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_isachar(int c) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisachar(wchar_t c) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_isdstring(const char *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisdstring(const wchar_t *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_isastring(const char *s) TNLANG_NOEXCEPT;
TNLANG_API unsigned short st_wisastring(const wchar_t *s) TNLANG_NOEXCEPT;

/* ------------------------------------------------------------------------
 * Case, replacement and trimming (in place; strings never grow)
 * ---------------------------------------------------------------------- */

/* Narrow: bytes 0x01 to 0x7F through toupper/tolower, 0x80 and up kept.
 * st_wstrupper changes 'a'..'z' only; st_wstrlower uses towlower.
 * Return s. */
TNLANG_API char *st_strupper(char *s) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrupper(wchar_t *s) TNLANG_NOEXCEPT;
TNLANG_API char *st_strlower(char *s) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wstrlower(wchar_t *s) TNLANG_NOEXCEPT;
/* Swaps the case of every letter (narrow: ASCII letters only). */
TNLANG_API void st_flipcase(char *s) TNLANG_NOEXCEPT;
TNLANG_API void st_wflipcase(wchar_t *s) TNLANG_NOEXCEPT;
/* Replaces every from by to (narrow: low 8 bits).  A NUL to ends the string
 * at the first from; a NUL from changes nothing.  Return s. */
TNLANG_API char *st_replace_char(char *s, int from, int to) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wreplace_char(wchar_t *s, int from, int to) TNLANG_NOEXCEPT;
/* Writes NUL over every CR and LF in s, so that s ends before the first
 * of them.  Returns s. */
TNLANG_API char *st_chomp(char *s) TNLANG_NOEXCEPT;
/* Copies src into dst without the leading (flags bit 0) and/or trailing
 * (bit 1) runs of ch; dst needs room for the result and its NUL and may
 * overlap src.  The narrow form compares the low 8 bits of ch.  A NULL
 * dst writes nothing.  Returns 1. */
TNLANG_API int st_trim_char(int ch, char *dst, const char *src, int flags) TNLANG_NOEXCEPT;
TNLANG_API int st_trim_charW(wchar_t ch, wchar_t *dst, const wchar_t *src, int flags) TNLANG_NOEXCEPT;
/* Pointer to the first unit that is not a space (U+0020); NULL for NULL. */
TNLANG_API char *st_skip_leading_spaces(const char *s) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wskip_leading_spaces(const wchar_t *s) TNLANG_NOEXCEPT;
/* Removes trailing spaces but never the first unit. */
TNLANG_API void st_skip_trailing_spaces(char *s) TNLANG_NOEXCEPT;
TNLANG_API void st_wskip_trailing_spaces(wchar_t *s) TNLANG_NOEXCEPT;
/* Removes one trailing ";1" when something stands before it. */
TNLANG_API void st_skip_trailing_semicolon1(char *s) TNLANG_NOEXCEPT;
TNLANG_API void st_wskip_trailing_semicolon1(wchar_t *s) TNLANG_NOEXCEPT;

/* ------------------------------------------------------------------------
 * Numbers and error text
 * ---------------------------------------------------------------------- */

/* Pass-throughs to atoi, atol, strtol, wcstol, strtoul and wcstoul. */
TNLANG_API int st_ttoi(const char *str) TNLANG_NOEXCEPT;
TNLANG_API long st_ttol(const char *str) TNLANG_NOEXCEPT;
TNLANG_API long st_strtol(const char *str, char **end, int base) TNLANG_NOEXCEPT;
TNLANG_API long st_wstrtol(const wchar_t *str, wchar_t **end, int base) TNLANG_NOEXCEPT;
TNLANG_API unsigned long st_strtoul(const char *str, char **end, int base) TNLANG_NOEXCEPT;
TNLANG_API unsigned long st_wstrtoul(const wchar_t *str, wchar_t **end, int base) TNLANG_NOEXCEPT;

/* atoi() of the narrow form of str under the current locale; only the
 * first 49 bytes of that form are looked at, and a unit that the locale
 * cannot convert ends it. */
TNLANG_API int st_wtoi(const wchar_t *str) TNLANG_NOEXCEPT;

/* sscanf(str, fmt, target) with fmt cut to 1024 bytes; fmt may hold one
 * storing conversion.  fmt is read no further than its NUL or its first
 * 1025 bytes.  Returns the items stored (0 or 1), or -1 when the input ends
 * first or fmt is NULL. */
TNLANG_API int st_stscanf1i(const char *str, const char *fmt, void *target) TNLANG_NOEXCEPT;

/* Copies the system's message for err into dst of size bytes, cut and
 * terminated; a NULL dst or a size of 0 writes nothing.  Returns 0. */
TNLANG_API int st_strerror(int err, char *dst, unsigned int size) TNLANG_NOEXCEPT;

/* ------------------------------------------------------------------------
 * Field layout and words
 * ---------------------------------------------------------------------- */

/* Cuts or space-fills buf to exactly size - 1 units and terminates it;
 * size 0 writes nothing.  Returns buf. */
TNLANG_API char *st_adapt_length(char *buf, unsigned int size) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wadapt_length(wchar_t *buf, unsigned int size) TNLANG_NOEXCEPT;
/* Centres src in dst of size units (size - 1 visible units, terminated);
 * dst and src must not overlap; size 0 writes nothing.  src is read no
 * further than its NUL or its first size units.  Returns dst. */
TNLANG_API char *st_center_string(char *dst, const char *src, unsigned int size) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wcenter_string(wchar_t *dst, const wchar_t *src, unsigned int size) TNLANG_NOEXCEPT;
/* size - 1 spaces and a NUL; size 0 writes nothing.  Returns buf. */
TNLANG_API char *st_space_string(char *buf, unsigned int size) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wspace_string(wchar_t *buf, unsigned int size) TNLANG_NOEXCEPT;
/* Copies the last n units of src (all of a shorter src) and a NUL into dst,
 * which needs room for min(length, n) + 1 units and may overlap src.
 * Returns dst. */
TNLANG_API char *st_copy_last_part(char *dst, const char *src, unsigned int n) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wcopy_last_part(wchar_t *dst, const wchar_t *src, unsigned int n) TNLANG_NOEXCEPT;
/* Copies field n (from 1; 0 and negative numbers mean 1) of src, fields
 * being separated by each tab, space or comma, into dst with a NUL; dst
 * may overlap src.  Returns dst. */
TNLANG_API char *st_nsplit(char *dst, const char *src, int n) TNLANG_NOEXCEPT;
/* Finds the leftmost longest space-separated word among exactly the first
 * *n units of s (a NUL among them is no separator), stores its length in
 * *n and returns its start; s with *n = 0 when there is none. */
TNLANG_API char *st_get_longest_word(const char *s, unsigned int *n) TNLANG_NOEXCEPT;
TNLANG_API wchar_t *st_wget_longest_word(const wchar_t *s, unsigned int *n) TNLANG_NOEXCEPT;

/* ------------------------------------------------------------------------
 * Formatted output
 * ---------------------------------------------------------------------- */

/* Expands the wide format fmt with args into buf of n units (the module's
 * own directive language: flags "-#0", width, precision, one of h/w/l,
 * conversions c C s S d i u x X p; integers are 32-bit).  The text is cut
 * to n - 1 units and terminated for n >= 1; n of 0 writes nothing.  Returns
 * its length, or -1 once it reaches n - 1 units (or would pass INT_MAX). */
TNLANG_API int _tvsnprintfW(wchar_t *buf, unsigned int n, const wchar_t *fmt, va_list args) TNLANG_NOEXCEPT;
TNLANG_API int _tswprintf(wchar_t *buf, unsigned int n, const wchar_t *fmt, ...) TNLANG_NOEXCEPT;

/* Narrow printf into buf of n bytes (vsnprintf semantics): at most n - 1
 * bytes and a NUL, nothing for n of 0.  Returns the length the whole text
 * would have, or a negative value on an output error. */
TNLANG_API int _tsnprintf(char *buf, unsigned int n, const char *fmt, ...) TNLANG_NOEXCEPT TNLANG_PRINTF(3, 4);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* TNLANGJP_H */
