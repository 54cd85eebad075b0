#pragma once
// The grammar engine: bends one argument text to the words around it in the current language
// (articles and prepositions agreeing with its gender and number, verb forms after it, possessives,
// letter case).
#include <cstddef>

// The size of the shared result buffer.
constexpr size_t GRAMMAR_RESULT_SIZE = 552;

// The text with the before-word's and the after-word's rules applied. The grammar bytes are the
// argument's gender, number or article class for the before-word (first) and the after-word
// (second); their meaning is the current language's, 100 is what untranslated texts pass and -1
// (0xFF) means the template had no directive. Returns a shared buffer that the next call
// overwrites; a null text gives "".
const char* apply_grammar(const char* text, const char* before_word, const char* after_word,
                          int first_byte, int second_byte);

// What apply_grammar_words tells its caller besides the result: a non-empty word that no rule of
// the language names is to be erased where the caller keeps it.
struct GRAMMAR_UNKNOWN_WORDS {
  bool before = false;
  bool after = false;
};
const char* apply_grammar_words(const char* text, const char* before_word, const char* after_word,
                                int first_byte, int second_byte, GRAMMAR_UNKNOWN_WORDS* unknown);

// Player-description phrases in their grammatical forms: when the phrase (the buffer's text) is in
// the language's table, the buffer gets form n (1 to 3); otherwise, or for another n, it stays.
// The result is cut to the buffer's size.
void norwegian_position_form(char* phrase, size_t size, int n);
void german_position_form(char* phrase, size_t size, int n);
