#pragma once
// The inside of the grammar engine, shared by the files that hold each language's word rules.
#include <cstddef>

#include "framework/grammar.h"

// One apply_grammar call: the work copy W of the text, the prefix P and suffix S that the rules
// set, or a whole replacement of W.
struct GRAMMAR_CALL {
  const char* text;    // the text as passed in
  const char* before;  // the before-word ("" for none)
  const char* after;   // the after-word ("" for none)
  int first;           // grammar byte of the before-word, as a signed byte
  int second;          // grammar byte of the after-word, as a signed byte
  char w[GRAMMAR_RESULT_SIZE];
  char prefix[GRAMMAR_RESULT_SIZE];
  char suffix[GRAMMAR_RESULT_SIZE];
  char replacement[GRAMMAR_RESULT_SIZE];
  bool replaced = false;  // `replacement` stands in place of W
  bool finished = false;  // `replacement` is the whole result (no prefix or suffix)
  GRAMMAR_UNKNOWN_WORDS unknown;
};

// The forms of one word rule by grammar byte: forms[b] for byte b below `columns`.
constexpr int GRAMMAR_MAX_COLUMNS = 10;
struct GRAMMAR_ROW {
  const char* words[3];  // the directive words the row answers (unused slots nullptr)
  const char* forms[GRAMMAR_MAX_COLUMNS];
};

// Helpers of the rule files.
bool grammar_is(const char* word, const char* name);
bool grammar_row_has(const GRAMMAR_ROW& row, const char* word);
// The row of `rows` that names the word, or nullptr.
const GRAMMAR_ROW* grammar_find_row(const GRAMMAR_ROW* rows, size_t count, const char* word);
// The row's form for the byte, or a single blank when the byte lies outside its columns.
const char* grammar_form(const GRAMMAR_ROW& row, int byte, int columns);
void grammar_copy(char* target, const char* text);  // cut to GRAMMAR_RESULT_SIZE
void grammar_set_prefix(GRAMMAR_CALL& call, const char* text);
void grammar_set_suffix(GRAMMAR_CALL& call, const char* text);
void grammar_replace(GRAMMAR_CALL& call, const char* text);
void grammar_capitalise(char* text);  // first character, as the C library's toupper does
void grammar_lower(char* text);       // every character, as the C library's tolower does
bool grammar_ends_with(const char* text, const char* end);
bool grammar_starts_with(const char* text, const char* start);
// "upper" and "lower" (no exceptions); true when the before-word was one of them.
bool grammar_case_rules(GRAMMAR_CALL& call);
// The verb form after the argument: a blank and the word for a singular byte, a blank and the
// plural for a plural byte, a single blank for any other byte.
const char* grammar_verb_form(const char* word, const char* plural, bool singular, bool plural_byte,
                              char* buffer);

// Each language's rules (the engine has run nothing yet; the rules set W, P, S or a replacement).
void grammar_english(GRAMMAR_CALL& call);
void grammar_dutch(GRAMMAR_CALL& call);
void grammar_danish(GRAMMAR_CALL& call);
void grammar_swedish(GRAMMAR_CALL& call);
void grammar_norwegian(GRAMMAR_CALL& call);
void grammar_french(GRAMMAR_CALL& call);
void grammar_italian(GRAMMAR_CALL& call);
void grammar_spanish(GRAMMAR_CALL& call);
void grammar_portuguese(GRAMMAR_CALL& call);
void grammar_german(GRAMMAR_CALL& call);
