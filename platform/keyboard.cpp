// The keyboard layout's language, read from the locale variables and turned into a language
// identifier (British English when none is known).
#include "platform/keyboard.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace platform {
namespace {

constexpr uint16_t english_united_kingdom = 0x0809;

struct LOCALE_LANGUAGE {
  const char* code;  // ISO 639 language code
  uint16_t primary;
};

constexpr LOCALE_LANGUAGE locale_languages[] = {
    {"da", 0x06}, {"de", 0x07}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C},
    {"it", 0x10}, {"nl", 0x13}, {"no", 0x14}, {"nb", 0x14}, {"nn", 0x14}, {"pt", 0x16},
    {"sv", 0x1D},
};

}  // namespace

uint16_t language_of_locale(const char* locale) {
  if (!locale || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
      !std::isalpha(static_cast<unsigned char>(locale[1]))) {
    return english_united_kingdom;
  }
  char code[3] = {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
                  static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1]))), 0};
  for (const LOCALE_LANGUAGE& entry : locale_languages) {
    if (std::strcmp(entry.code, code) != 0) continue;
    // Sublanguage 1 is the language's home country; English of the United States is the one
    // sublanguage the game tells apart.
    bool united_states = entry.primary == 0x09 && std::strncmp(locale + 2, "_US", 3) == 0;
    uint16_t sublanguage = entry.primary == 0x09 && !united_states ? 2 : 1;
    return static_cast<uint16_t>(entry.primary | (sublanguage << 10));
  }
  return english_united_kingdom;
}

uint16_t keyboard_layout_language() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return language_of_locale(value);
  }
  return english_united_kingdom;
}

}  // namespace platform
