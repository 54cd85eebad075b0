// The region names and adjectives, with the agreeing adjectives of the Romance languages, and the
// regions in name order.
#include "code/text/region_names.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <numeric>

#include "code/text/region_forms.h"
#include "framework/lang_format.h"
#include "framework/utils_text.h"

namespace {

constexpr int CARIBBEAN = 3;

struct REGION_WORDS {
  const char* name;
  const char* adjective;
};

constexpr REGION_WORDS region_words[REGION_COUNT] = {
    {"Africa", "African"},
    {"Asia", "Asian"},
    {"Caribbean", "Caribbean"},
    {"Central America", "Central American"},
    {"Central Europe", "Central European"},
    {"Eastern Europe", "Eastern European"},
    {"Middle East", "Middle Eastern"},
    {"North Africa", "North African"},
    {"North America", "North American"},
    {"Oceania", "Oceanic"},
    {"Scandinavia", "Scandinavian"},
    {"South America", "South American"},
    {"Southern Europe", "Southern European"},
    {"UK & Ireland", "UK & Irish"},
};

// The Caribbean's name and adjective carry notes so that they can be translated apart.
constexpr const char* CARIBBEAN_NAME = "Caribbean<%s COMMENT Region as in Europe>";
constexpr const char* CARIBBEAN_ADJECTIVE = "Caribbean<%s COMMENT Regionality as in European>";

// Adjectives that agree with their noun, as the language writes them (not translated): one row per
// region, one column per form of region_name_form.
// Italian: masculine singular, masculine plural, feminine singular, feminine plural.
constexpr const char* italian[REGION_COUNT][4] = {
    {"Africano", "Africani", "Africana", "Africane"},
    {"Asiatico", "Asiatici", "Asiatica", "Asiatiche"},
    {"Caraibico", "Caraibici", "Caraibica", "Caraibiche"},
    {"Centro Americano", "Centro Americani", "Centro Americana", "Centro Americane"},
    {"Centro Europeo", "Centro Europei", "Centro Europea", "Centro Europee"},
    {"Est Europeo", "Est Europei", "Est Europea", "Est Europee"},
    {"Medio Orientale", "Medio Orientali", "Medio Orientale", "Medio Orientali"},
    {"Nord Africano", "Nord Africani", "Nord Africana", "Nord Africane"},
    {"Nord Americano", "Nord Americani", "Nord Americana", "Nord Americane"},
    {"Oceanico", "Oceanici", "Oceanica", "Oceaniche"},
    {"Scandinavo", "Scandinavi", "Scandinava", "Scandinave"},
    {"Sud Americano", "Sud Americani", "Sud Americana", "Sud Americane"},
    {"Sud Europeo", "Sud Europei", "Sud Europea", "Sud Europee"},
    {"Britannico & Irlandese", "Britannici & Irlandesi", "Britannica & Irlandese", "Britanniche & Irlandesi"},
};

// Spanish: masculine singular (twice), feminine singular, masculine plural, feminine plural.
constexpr const char* spanish[REGION_COUNT][5] = {
    {"Africano", "Africano", "Africana", "Africanos", "Africanas"},
    // Asiático, Asiática, Asiáticos, Asiáticas
    {"Asi\xE1tico", "Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"},
    // Caribeño, Caribeña, Caribeños, Caribeñas
    {"Caribe\xF1o", "Caribe\xF1o", "Caribe\xF1" "a", "Caribe\xF1os", "Caribe\xF1" "as"},
    {"Centroamericano", "Centroamericano", "Centroamericana", "Centroamericanos", "Centroamericanas"},
    {"Centroeuropeo", "Centroeuropeo", "Centroeuropea", "Centroeuropeos", "Centroeuropeas"},
    {"Europeo del Este", "Europeo del Este", "Europea del Este", "Europeos del Este", "Europeas del Este"},
    {"De Oriente Medio", "De Oriente Medio", "De Oriente Medio", "De Oriente Medio", "De Oriente Medio"},
    {"Norteafricano", "Norteafricano", "Norteafricana", "Norteafricanos", "Norteafricanas"},
    {"Norteamericano", "Norteamericano", "Norteamericana", "Norteamericanos", "Norteamericanas"},
    // Oceánico, Oceánica, Oceánicos, Oceánicas
    {"Oce\xE1nico", "Oce\xE1nico", "Oce\xE1nica", "Oce\xE1nicos", "Oce\xE1nicas"},
    {"Escandinavo", "Escandinavo", "Escandinava", "Escandinavos", "Escandinavas"},
    {"Sudamericano", "Sudamericano", "Sudamericana", "Sudamericanos", "Sudamericanas"},
    {"De Europa del Sur", "De Europa del Sur", "De Europa del Sur", "De Europa del Sur", "De Europa del Sur"},
    // De las islas británicas
    {"De las islas brit\xE1nicas", "De las islas brit\xE1nicas", "De las islas brit\xE1nicas",
     "De las islas brit\xE1nicas", "De las islas brit\xE1nicas"},
};

// Portuguese: masculine singular, feminine singular, masculine plural, feminine plural.
constexpr const char* portuguese[REGION_COUNT][4] = {
    {"Africano", "Africana", "Africanos", "Africanas"},
    // Asiático, Asiática, Asiáticos, Asiáticas
    {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"},
    {"Caribenho", "Caribenha", "Caribenhos", "Caribenhas"},
    {"Centro-Americano", "Centro-Americana", "Centro-Americanos", "Centro-Americanas"},
    {"Centro-Europeu", "Centro-Europeia", "Centro-Europeus", "Centro-Europeias"},
    {"Leste-Europeu", "Leste-Europeia", "Leste-Europeus", "Leste-Europeias"},
    // Médio Oriental, Médio Orientais
    {"M\xE9" "dio Oriental", "M\xE9" "dio Oriental", "M\xE9" "dio Orientais", "M\xE9" "dio Orientais"},
    {"Norte Africano", "Norte Africana", "Norte Africanos", "Norte Africanas"},
    {"Norte Americano", "Norte Americana", "Norte Americanos", "Norte Americanas"},
    // Oceânico, Oceânica, Oceânicos, Oceânicas
    {"Oce\xE2nico", "Oce\xE2nica", "Oce\xE2nicos", "Oce\xE2nicas"},
    {"Escandinavo", "Escandinava", "Escandinavos", "Escandinavas"},
    {"Sul Americano", "Sul Americana", "Sul Americanos", "Sul Americanas"},
    {"Sul Europeu", "Sul Europeia", "Sul Europeus", "Sul Europeias"},
    // RU & Irlandês, Irlandesa, Irlandeses, Irlandesas
    {"RU & Irland\xEAs", "RU & Irlandesa", "RU & Irlandeses", "RU & Irlandesas"},
};

// The agreeing adjective of the language's table, or null when the language has no table or the
// noun kind no column.
const char* agreeing_adjective(int row, int language, uint8_t kind) {
  uint8_t column = region_name_form(kind, language);
  switch (language) {
    case LANGUAGE_ITALIAN: return column < 4 ? italian[row][column] : nullptr;
    case LANGUAGE_SPANISH: return column < 5 ? spanish[row][column] : nullptr;
    case LANGUAGE_PORTUGUESE: return column < 4 ? portuguese[row][column] : nullptr;
    default: return nullptr;
  }
}

// The English template to translate: the Romance languages ask for the adjective without a form
// (French for the name with one), the others for the name without a form and the adjective with one.
const char* region_template(int region, int language, bool with_form) {
  bool romance = language == LANGUAGE_FRENCH || language == LANGUAGE_ITALIAN || language == LANGUAGE_SPANISH ||
                 language == LANGUAGE_PORTUGUESE;
  bool adjective = romance ? !with_form || language != LANGUAGE_FRENCH : with_form;
  if (region == CARIBBEAN && !romance) return adjective ? CARIBBEAN_ADJECTIVE : CARIBBEAN_NAME;
  const REGION_WORDS& words = region_words[region - 1];
  return adjective ? words.adjective : words.name;
}

}  // namespace

int region_name(int region, char* destination, int size, int form) {
  auto number = static_cast<int8_t>(region & 0xFF);
  auto capacity = static_cast<int16_t>(size & 0xFFFF);
  auto kind = static_cast<uint8_t>(form & 0xFF);
  bool with_form = static_cast<int8_t>(kind) != REGION_NO_FORM;
  if (destination && capacity > 0) destination[0] = 0;
  if (number < 1 || number > REGION_COUNT || !destination || capacity < REGION_NAME_MINIMUM) return 0;
  int language = current_language();
  const char* agreeing = with_form ? agreeing_adjective(number - 1, language, kind) : nullptr;
  if (agreeing) {
    std::snprintf(destination, static_cast<size_t>(capacity), "%s", agreeing);
    return 1;
  }
  // The annotated templates take an empty text for their placeholder; the notes never show.
  lang_format(destination, static_cast<size_t>(capacity), region_template(number, language, with_form), "");
  return 1;
}

bool compare_region_names(uint8_t a, uint8_t b, int form) {
  char first[200], second[200];
  const bool has_a = region_name(a, first, sizeof first, form) != 0;
  const bool has_b = region_name(b, second, sizeof second, form) != 0;
  if (!has_a || !has_b) return has_a && !has_b;
  return utils_compare_text(first, second, 1, 0) < 0;
}

const uint8_t* regions_in_name_order(int form) {
  static uint8_t order[REGION_COUNT];
  std::iota(std::begin(order), std::end(order), uint8_t{1});
  std::stable_sort(std::begin(order), std::end(order),
                   [form](uint8_t a, uint8_t b) { return compare_region_names(a, b, form); });
  return order;
}
