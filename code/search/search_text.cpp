// Whether a fragment occurs in a text, compared as the language compares letters, for the
// searches, the find screens and the news filter.
#include "code/search/search_text.h"

#include <cstring>

#include "framework/message_box.h"
#include "framework/utils_text.h"

bool search_text_contains(const char* text, const char* fragment) {
  if (!text || !fragment) {
    ERROR_REPORT();
    return false;
  }
  size_t n = std::strlen(fragment), m = std::strlen(text);
  if (n == 0) return true;
  for (size_t start = 0; start + n <= m; ++start) {
    if (utils_compare_text(text + start, fragment, 0, static_cast<int>(n)) == 0) return true;
  }
  return false;
}
