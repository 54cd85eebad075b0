// How the press's story texts fill a template: each value says its own grammar byte, and every
// grammar directive of the template takes the byte of the value it stands beside, so the caller
// passes only the values, in template order.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/lang_format.h"

namespace media {

// Persons, scores, numbers and adjectives carry the neutral grammar byte.
constexpr int NEUTRAL_GRAMMAR = 100;

// A text value with the grammar byte of its word.
struct WORD {
  const char* text = "";
  int grammar = NEUTRAL_GRAMMAR;
};

// Seen with every template a story text formats (a test lists them; null in play).
extern void (*story_template_seen)(const char* key);

// The grammar bytes of the template's directives, in order: a directive right after a
// placeholder's '>' takes the byte of that placeholder's value, any other the byte of the next
// placeholder's value (the rule lang_format reads them by). Returns how many (at most `most`).
int directive_grammars(const char* key, const int* value_grammars, int values, int* out, int most);

namespace story_format_detail {
inline const char* printf_value(const WORD& w) { return w.text; }
inline int printf_value(int n) { return n; }
inline int grammar_of(const WORD& w) { return w.grammar; }
inline int grammar_of(int) { return NEUTRAL_GRAMMAR; }
}  // namespace story_format_detail

// Formats the template with the values (WORDs and ints), the directives' grammar bytes first.
template <typename... VALUES>
void story_format(char* out, size_t size, const char* key, const VALUES&... values) {
  using namespace story_format_detail;
  if (story_template_seen) story_template_seen(key);
  const int grammars[] = {grammar_of(values)..., 0};
  int g[16] = {};
  const int n = directive_grammars(key, grammars, static_cast<int>(sizeof...(VALUES)), g, 16);
#define KZ_VALUES printf_value(values)...
  switch (n) {
    case 0:
      lang_format(out, size, key, KZ_VALUES);
      break;
    case 1:
      lang_format(out, size, key, g[0], KZ_VALUES);
      break;
    case 2:
      lang_format(out, size, key, g[0], g[1], KZ_VALUES);
      break;
    case 3:
      lang_format(out, size, key, g[0], g[1], g[2], KZ_VALUES);
      break;
    case 4:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], KZ_VALUES);
      break;
    case 5:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], KZ_VALUES);
      break;
    case 6:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], KZ_VALUES);
      break;
    case 7:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], KZ_VALUES);
      break;
    case 8:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], KZ_VALUES);
      break;
    case 9:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], KZ_VALUES);
      break;
    case 10:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], KZ_VALUES);
      break;
    case 11:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], KZ_VALUES);
      break;
    case 12:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], KZ_VALUES);
      break;
    case 13:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12],
                  KZ_VALUES);
      break;
    case 14:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12],
                  g[13], KZ_VALUES);
      break;
    case 15:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12],
                  g[13], g[14], KZ_VALUES);
      break;
    default:
      lang_format(out, size, key, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12],
                  g[13], g[14], g[15], KZ_VALUES);
      break;
  }
#undef KZ_VALUES
}

}  // namespace media
