// The Windows-1252 character table behind accent- and case-blind comparison and case changes, and
// ordinals, number words and caption splitting in the current language.
#include "framework/utils_text.h"

#include <cstdio>
#include <cstring>

#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

// For every Windows-1252 code: the unaccented form, the upper-case form and the lower-case form.
struct CHARACTER_FORMS {
  unsigned char plain;
  unsigned char upper;
  unsigned char lower;
};

struct CHARACTER_TABLE {
  CHARACTER_FORMS forms[256];

  // An upper-case letter and its lower-case partner, both unaccenting to the base letter.
  void pair(int upper, int lower, char base) {
    forms[upper] = {static_cast<unsigned char>(base - 'a' + 'A'), static_cast<unsigned char>(upper),
                    static_cast<unsigned char>(lower)};
    forms[lower] = {static_cast<unsigned char>(base), static_cast<unsigned char>(upper),
                    static_cast<unsigned char>(lower)};
  }

  CHARACTER_TABLE() {
    for (int c = 0; c < 256; ++c) {
      auto same = static_cast<unsigned char>(c < 32 ? ' ' : c);
      forms[c] = {same, same, same};
    }
    for (char c = 'a'; c <= 'z'; ++c) pair(c - 'a' + 'A', c, c);
    // The accented letters 192-221 and 224-253 (except × and ÷), each with its base letter.
    static const char bases[] = "aaaaaaaceeeeiiiidnooooo_ouuuuy";
    for (int i = 0; i < 30; ++i) {
      if (bases[i] != '_') pair(192 + i, 224 + i, bases[i]);
    }
    pair(138, 154, 's');  // Š š
    pair(140, 156, 'o');  // Œ œ
    pair(159, 255, 'y');  // Ÿ ÿ
    forms[223] = {'s', 223, 223};  // ß
    // Irregular entries kept from the established table.
    forms[162].plain = 'c';   // ¢
    forms[255].upper = 160;   // ÿ
    forms[160] = {'Y', 160, 255};
  }
};

const CHARACTER_TABLE& character_table() {
  static const CHARACTER_TABLE table;
  return table;
}

char ordinal_buffer[100];

const char* const number_words_lower[21] = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
    "nineteen", "twenty"};
const char* const number_words_capital[21] = {
    "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
    "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen",
    "Nineteen", "Twenty"};

// French ordinals are written directly: "1er" / "1ère" and "%dème".
const char* french_ordinal(uint32_t n, uint8_t form) {
  if (n == 1) {
    std::snprintf(ordinal_buffer, sizeof(ordinal_buffer), "%s", form == 2 ? "1\xE8re" : "1er");  // 1ère
  } else if (form == 1) {
    std::snprintf(ordinal_buffer, sizeof(ordinal_buffer), "%u", n);
  } else {
    std::snprintf(ordinal_buffer, sizeof(ordinal_buffer), "%u\xE8me", n);  // ème
  }
  return ordinal_buffer;
}

}  // namespace

unsigned char utils_upper_char(unsigned char c) { return c < 32 ? c : character_table().forms[c].upper; }

unsigned char utils_lower_char(unsigned char c) { return c < 32 ? c : character_table().forms[c].lower; }

unsigned char utils_unaccented_char(unsigned char c) { return character_table().forms[c].plain; }

int utils_compare_text(const char* a, const char* b, int respect_case, int max_length) {
  if (!a) return b ? -1 : 0;
  if (!b) return 1;
  const CHARACTER_FORMS* forms = character_table().forms;
  bool fold_accents = current_language() != LANGUAGE_SWEDISH;
  auto* p = reinterpret_cast<const unsigned char*>(a);
  auto* q = reinterpret_cast<const unsigned char*>(b);
  for (int n = 1; *p && *q; ++p, ++q, ++n) {
    unsigned char x = *p;
    unsigned char y = *q;
    if (fold_accents) {
      x = forms[x].plain;
      y = forms[y].plain;
    }
    if (!respect_case) {
      x = forms[x].lower;
      y = forms[y].lower;
    }
    if (x != y) return x < y ? -1 : 1;
    if (max_length && n == max_length) return 0;
  }
  if (!*p && !*q) return 0;
  return *p ? 1 : -1;
}

const char* utils_ordinal_text(uint32_t number, uint8_t form) {
  ordinal_buffer[0] = 0;
  if (number == 0) {
    error_report("utils.cpp", 966);
    return ordinal_buffer;
  }
  int language = current_language();
  if (language == LANGUAGE_FRENCH) return french_ordinal(number, form);
  bool plain = (form == 1 && (language == LANGUAGE_ITALIAN || language == LANGUAGE_PORTUGUESE ||
                              language == LANGUAGE_DUTCH)) ||
               (form == 3 && language == LANGUAGE_SWEDISH);
  if (plain) {
    std::snprintf(ordinal_buffer, sizeof(ordinal_buffer), "%u", number);
    return ordinal_buffer;
  }
  uint32_t tens = number % 100;
  const char* ordinal_template = "<%d - number>th";
  if (tens < 10 || tens > 20) {
    switch (number % 10) {
      case 1: ordinal_template = "<%d - number>st"; break;
      case 2: ordinal_template = "<%d - number>nd"; break;
      case 3: ordinal_template = "<%d - number>rd"; break;
      default: break;
    }
  }
  lang_format(ordinal_buffer, ordinal_template, static_cast<int>(number));
  return ordinal_buffer;
}

int utils_number_words(uint32_t number, char* out, uint16_t length, int lower_case) {
  if (!out) {
    error_report("utils.cpp", 1115);
    return 0;
  }
  if (length < 50) {
    error_report("utils.cpp", 1122);
    return 0;
  }
  if (number <= 20) {
    lang_format(out, length, lower_case ? number_words_lower[number] : number_words_capital[number]);
  } else {
    std::snprintf(out, length, "%u", number);
  }
  return 1;
}

int utils_split_at_middle_space(char* text, int search_left, int search_right) {
  if (!text || !*text) return 0;
  int length = static_cast<int>(std::strlen(text));
  int left = length / 2;
  int right = length / 2;
  while (left > 0 || right < length) {
    if (search_left && left > 0 && text[left] == ' ') {
      text[left] = '\n';
      return 1;
    }
    if (search_right && right < length && text[right] == ' ') {
      text[right] = '\n';
      return 1;
    }
    --left;
    ++right;
  }
  return 0;
}
