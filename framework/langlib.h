#pragma once
// The language database language.ldb: the translations of every English template into up to eleven
// languages. One language at a time is loaded into a table sorted by the template, in which
// lang_format looks each template up. Language ids are in framework/lang_format.h.
#include <cstddef>
#include <cstdint>
#include <string>

// One record of the loaded language.
struct LANGUAGE_ENTRY {
  std::string key;          // the template, without blanks and braces, backslash-n as a newline
  std::string conversions;  // the placeholders' printf conversions joined by '~'
  std::string text;         // the translation; byte 0x08 marks where an argument goes
  int32_t order[10] = {};   // for the n-th argument marker, the placeholder whose text goes there
};

// The byte that stands for an argument in a translation.
constexpr char LANGUAGE_ARGUMENT_MARKER = '\x08';

// Sizes of the file's fields.
constexpr int LANGUAGE_TEXT_SIZE = 550;
constexpr int LANGUAGE_CONVERSIONS_SIZE = 30;
constexpr int LANGUAGE_ORDER_COUNT = 10;

// Start-up: remembers the database's path, chooses the language from the keyboard layout and loads
// it. 1 when a language was loaded, 0 on failure (reported; no language is loaded then).
int select_language_by_keyboard(const char* path);

// Loads the language (replacing the loaded one); with show_progress the progress display runs.
// When the file lacks the language, its first available language is loaded instead. 1 on success,
// 0 on failure; a failed load leaves the language that was loaded before working.
int load_language(int id, int show_progress);

// 1 when the database offers the language, else 0.
int lang_is_available(int id);

// Copies the loaded language's record of the template into `result`; its position in the table
// goes to *index_out when given. 1 when found, 0 when not (result untouched).
int lang_lookup(LANGUAGE_ENTRY& result, const char* format_template, int32_t* index_out);

// Frees the loaded language; no language is current afterwards.
void unload_language();

// The text of the last failure, for diagnostics.
const char* lang_last_error();

// The language id that a keyboard layout's language identifier chooses (low 10 bits the primary
// language, bits 10-15 the sublanguage).
int language_for_keyboard_layout(uint16_t layout_language);

// The progress display used while a language loads with show_progress (the screen manager
// installs it): caption, entries done, entries in all.
using LANGUAGE_PROGRESS = void (*)(const char* caption, int done, int total);
void lang_set_progress_display(LANGUAGE_PROGRESS progress);

// Writes the template's placeholder conversions joined by '~' (as the database stores them) into
// `out`; false when they do not fit or the template has more than ten placeholders.
bool lang_template_conversions(const char* format_template, char* out, size_t out_size);

// The loaded table (for the formatter): the record of the template or nullptr.
const LANGUAGE_ENTRY* lang_find(const char* format_template);
