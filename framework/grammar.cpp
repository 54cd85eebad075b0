// The grammar engine: the current language's rules run on one argument, French contractions, and
// the helpers that the rule files of the languages share.
#include "framework/grammar.h"

#include <cstring>

#include "framework/grammar_rules.h"
#include "framework/lang_format.h"

namespace {

char grammar_result[GRAMMAR_RESULT_SIZE];

// Appends the text to the result, cut at its end.
void append(char* target, size_t& used, const char* text) {
  while (*text && used + 1 < GRAMMAR_RESULT_SIZE) target[used++] = *text++;
  target[used] = 0;
}

void run_rules(GRAMMAR_CALL& call) {
  switch (current_language()) {
    case LANGUAGE_ENGLISH: grammar_english(call); break;
    case LANGUAGE_FRENCH: grammar_french(call); break;
    case LANGUAGE_GERMAN: grammar_german(call); break;
    case LANGUAGE_ITALIAN: grammar_italian(call); break;
    case LANGUAGE_SPANISH: grammar_spanish(call); break;
    case LANGUAGE_DANISH: grammar_danish(call); break;
    case LANGUAGE_DUTCH: grammar_dutch(call); break;
    case LANGUAGE_NORWEGIAN: grammar_norwegian(call); break;
    case LANGUAGE_PORTUGUESE: grammar_portuguese(call); break;
    case LANGUAGE_SWEDISH: grammar_swedish(call); break;
    default: break;  // US English and no language: the text stays as it is
  }
}

// French contracts "de le" and "à le" with the article: the first such pattern becomes "du" or
// "au".
void contract_french(char* text) {
  struct CONTRACTION {
    const char* from;
    const char* to;
  };
  static const CONTRACTION contractions[] = {
      {"de le ", "du "}, {"de Le ", "du "}, {"\xE0 le ", "au "}, {"\xE0 Le ", "au "}};  // à le, à Le
  for (const CONTRACTION& c : contractions) {
    char* found = std::strstr(text, c.from);
    if (!found) continue;
    size_t from = std::strlen(c.from);
    size_t to = std::strlen(c.to);
    std::memmove(found + to, found + from, std::strlen(found + from) + 1);
    std::memcpy(found, c.to, to);
    return;
  }
}

}  // namespace

// ---- Helpers shared by the rule files ----

bool grammar_is(const char* word, const char* name) { return std::strcmp(word, name) == 0; }

bool grammar_row_has(const GRAMMAR_ROW& row, const char* word) {
  for (const char* name : row.words) {
    if (name && grammar_is(word, name)) return true;
  }
  return false;
}

const GRAMMAR_ROW* grammar_find_row(const GRAMMAR_ROW* rows, size_t count, const char* word) {
  for (size_t i = 0; i < count; ++i) {
    if (grammar_row_has(rows[i], word)) return &rows[i];
  }
  return nullptr;
}

const char* grammar_form(const GRAMMAR_ROW& row, int byte, int columns) {
  if (byte < 0 || byte >= columns || !row.forms[byte]) return " ";
  return row.forms[byte];
}

void grammar_copy(char* target, const char* text) {
  size_t used = 0;
  target[0] = 0;
  append(target, used, text);
}

void grammar_set_prefix(GRAMMAR_CALL& call, const char* text) { grammar_copy(call.prefix, text); }
void grammar_set_suffix(GRAMMAR_CALL& call, const char* text) { grammar_copy(call.suffix, text); }

void grammar_replace(GRAMMAR_CALL& call, const char* text) {
  grammar_copy(call.replacement, text);
  call.replaced = true;
}

void grammar_capitalise(char* text) {
  if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

void grammar_lower(char* text) {
  for (char* p = text; *p; ++p) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  }
}

bool grammar_ends_with(const char* text, const char* end) {
  size_t n = std::strlen(text);
  size_t m = std::strlen(end);
  return n >= m && std::strcmp(text + n - m, end) == 0;
}

bool grammar_starts_with(const char* text, const char* start) {
  return std::strncmp(text, start, std::strlen(start)) == 0;
}

bool grammar_case_rules(GRAMMAR_CALL& call) {
  if (grammar_is(call.before, "upper")) {
    grammar_capitalise(call.w);
    return true;
  }
  if (grammar_is(call.before, "lower")) {
    grammar_lower(call.w);
    return true;
  }
  return false;
}

// ---- The engine ----

const char* apply_grammar_words(const char* text, const char* before_word, const char* after_word,
                                int first_byte, int second_byte, GRAMMAR_UNKNOWN_WORDS* unknown) {
  grammar_result[0] = 0;
  if (!text) return grammar_result;
  GRAMMAR_CALL call;
  call.text = text;
  call.before = before_word ? before_word : "";
  call.after = after_word ? after_word : "";
  call.first = static_cast<signed char>(first_byte & 0xFF);
  call.second = static_cast<signed char>(second_byte & 0xFF);
  grammar_copy(call.w, text);
  call.prefix[0] = call.suffix[0] = call.replacement[0] = 0;
  run_rules(call);
  if (unknown) *unknown = call.unknown;
  size_t used = 0;
  if (call.finished) {
    append(grammar_result, used, call.replacement);
    return grammar_result;
  }
  append(grammar_result, used, call.prefix);
  append(grammar_result, used, call.replaced ? call.replacement : call.w);
  append(grammar_result, used, call.suffix);
  if (current_language() == LANGUAGE_FRENCH) contract_french(grammar_result);
  return grammar_result;
}

const char* apply_grammar(const char* text, const char* before_word, const char* after_word,
                          int first_byte, int second_byte) {
  return apply_grammar_words(text, before_word, after_word, first_byte, second_byte, nullptr);
}
