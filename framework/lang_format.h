#pragma once
// The text service. Every text the game shows is an English template given to lang_format, which
// translates it through the loaded language, puts the arguments in the order the translation needs,
// formats them and applies the grammar directives.
//
// Template syntax (the template is also the key of the language database, so copy it byte for
// byte):
//   <%s - description>   a placeholder: the printf conversion runs from the first '%' after the
//                        '<' to the first blank; the rest up to '>' is a note for translators.
//   {} or []             before a placeholder's '<' or after its '>': the argument carries a
//                        grammar byte; {an}, {An}, {s}, {upper} ... name English word rules.
//   %%                   a percent sign outside placeholders.
//   Leading blanks are copied to the output; the result pointer skips them.
//
// Arguments: first one int per directive ({...} or [...]) in template order, its low byte the
// grammar byte of the neighbouring argument; then the printf arguments of the placeholders in
// template order. Example:
//   char text[200];
//   lang_format(text, "{}<%s - Team Name>{} qualify for playoffs", club_grammar, club_grammar,
//               club_name);
//
// The output never runs past out_size bytes (a longer text is cut) and is always terminated when
// out_size > 0. User texts (names, chat) are arguments, never templates.
#include <cstdarg>
#include <cstddef>

// Language ids.
constexpr int LANGUAGE_NONE = -1;
constexpr int LANGUAGE_ENGLISH = 0;
constexpr int LANGUAGE_US_ENGLISH = 1;
constexpr int LANGUAGE_FRENCH = 2;
constexpr int LANGUAGE_GERMAN = 3;
constexpr int LANGUAGE_ITALIAN = 4;
constexpr int LANGUAGE_SPANISH = 5;
constexpr int LANGUAGE_DANISH = 6;
constexpr int LANGUAGE_DUTCH = 7;
constexpr int LANGUAGE_NORWEGIAN = 8;
constexpr int LANGUAGE_PORTUGUESE = 9;
constexpr int LANGUAGE_SWEDISH = 10;
constexpr int LANGUAGE_COUNT = 11;

// The current language id; -1 while none is loaded (texts then come out in English).
int current_language();

// Formats the template into `out` (at most out_size bytes with the terminator). Returns a pointer
// into `out` just past the template's leading blanks; `out` itself when it is null or empty.
char* lang_format(char* out, size_t out_size, const char* format_template, ...);
char* lang_vformat(char* out, size_t out_size, const char* format_template, va_list args);

// The same for a fixed char array, whose size is taken from its type:
//   char text[100]; lang_format(text, "<%d - goals> goals", goals);
template <size_t N, typename... Args>
inline char* lang_format(char (&out)[N], const char* format_template, Args... args) {
  return lang_format(static_cast<char*>(out), N, format_template, args...);
}
