#pragma once
// Text helpers on Windows-1252 texts: comparing names as a user expects (without regard to accents
// and case), changing the case of a character, ordinal numbers and number words in the current
// language, and breaking a caption at its middle blank.
#include <cstdint>

// Compares two texts without regard to accents (except in Swedish, where accented letters are
// letters of their own) and, unless respect_case is set, to letter case. Compares at most
// max_length characters when it is not 0. -1, 0 or 1; a missing text sorts first.
int utils_compare_text(const char* a, const char* b, int respect_case, int max_length);

// The character's other case form (Windows-1252); codes below 32 are returned unchanged.
unsigned char utils_upper_char(unsigned char c);
unsigned char utils_lower_char(unsigned char c);
// The character without its accent (a near letter for letters such as Æ, Ø and ß).
unsigned char utils_unaccented_char(unsigned char c);

// The ordinal of the number in the current language ("1st", "1er", ...). Form: 1 day of the
// month, 2 feminine, others masculine. The text lies in a shared buffer that the next call
// overwrites; 0 is reported and gives "".
const char* utils_ordinal_text(uint32_t number, uint8_t form);

// The number as a word ("seven" or "Seven") for 0 to 20, as digits above; into a buffer of at least
// 50 bytes. 1, or 0 (reported) without a buffer or with a shorter one.
int utils_number_words(uint32_t number, char* out, uint16_t length, int lower_case);

// Replaces the blank nearest the middle of the text with a line feed (the left one at equal
// distance; never the first character). 1 when a blank was replaced, else 0.
int utils_split_at_middle_space(char* text, int search_left, int search_right);
