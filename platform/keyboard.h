#pragma once
// The language of the user's keyboard layout, as a language identifier of the kind the game's
// language choice reads: the low 10 bits the primary language, bits 10-15 the sublanguage.
#include <cstdint>

namespace platform {

// Taken from the user's locale (LC_ALL, LC_MESSAGES, LANG in that order); English (United
// Kingdom) when none is set or it names no language.
uint16_t keyboard_layout_language();

// The identifier of a locale name such as "de_DE.UTF-8", "en_US" or "sv"; English (United
// Kingdom) for a name that is empty, "C", "POSIX" or unknown.
uint16_t language_of_locale(const char* locale);

}  // namespace platform
