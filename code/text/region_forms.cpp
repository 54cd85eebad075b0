// The form index that each noun kind gives a region or nationality word in each language.
#include "code/text/region_forms.h"

#include "framework/lang_format.h"

namespace {

// The form index of each noun kind 1 to 35, as a digit per kind.
constexpr const char* germanic_forms = "00000000000110000000000000000000000";
constexpr const char* italian_forms = "23022300200011012303000200120000000";
constexpr const char* spanish_forms = "23221321223133132324111221321111322";
constexpr const char* portuguese_forms = "12110111112023122313000110210000110";

}  // namespace

uint8_t region_name_form(uint8_t kind, int language) {
  if (kind < 1 || kind > 35) return 255;
  const char* forms = nullptr;
  switch (language) {
    case LANGUAGE_GERMAN:
    case LANGUAGE_DANISH:
    case LANGUAGE_DUTCH:
    case LANGUAGE_NORWEGIAN:
    case LANGUAGE_SWEDISH: forms = germanic_forms; break;
    case LANGUAGE_ITALIAN: forms = italian_forms; break;
    case LANGUAGE_SPANISH: forms = spanish_forms; break;
    case LANGUAGE_PORTUGUESE: forms = portuguese_forms; break;
    default: return 255;
  }
  return static_cast<uint8_t>(forms[kind - 1] - '0');
}
