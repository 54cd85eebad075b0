// The grammar bytes of a story template's directives, taken from the values beside them.
#include "code/media/story_format.h"

namespace media {

void (*story_template_seen)(const char* key) = nullptr;

int directive_grammars(const char* key, const int* value_grammars, int values, int* out, int most) {
  auto grammar = [&](int k) { return k >= 0 && k < values ? value_grammars[k] : NEUTRAL_GRAMMAR; };
  int n = 0;
  int placeholder = 0;  // placeholders opened so far
  char previous = 0;
  for (const char* p = key; p && *p; previous = *p++) {
    if (*p == '<') {
      ++placeholder;
    } else if ((*p == '{' || *p == '[') && n < most) {
      out[n++] = previous == '>' && placeholder > 0 ? grammar(placeholder - 1) : grammar(placeholder);
    }
  }
  return n;
}

}  // namespace media
