#pragma once
// The names of the fourteen regions of the world that searches, scouting reports and the
// continental bodies refer to: 1 Africa, 2 Asia, 3 Caribbean, 4 Central America, 5 Central
// Europe, 6 Eastern Europe, 7 Middle East, 8 North Africa, 9 North America, 10 Oceania,
// 11 Scandinavia, 12 South America, 13 Southern Europe, 14 UK & Ireland; as a name
// ("Scandinavia") or an adjective before a noun ("Scandinavian").
#include <cstdint>

constexpr int REGION_COUNT = 14;
constexpr int REGION_NAME_MINIMUM = 100;
// No grammatical form: the plain name or adjective.
constexpr int REGION_NO_FORM = -1;

// Writes the region's text in the current language into destination (size bytes, read as a signed
// 16-bit number; at least 100). Region: its low byte, signed; form: a noun kind of
// region_name_form (code/text/region_forms.h), its low byte counting, -1 for none.
//   In English and the other languages without adjective forms: form -1 gives the name, a form
//   the adjective.
//   In French, Italian, Spanish and Portuguese: form -1 gives the adjective; a form gives the
//   name in French, and in Italian, Spanish and Portuguese the adjective agreeing with the noun
//   (from the language's own table; the translated adjective when the kind has no column).
// 1 when written; 0 (destination emptied when given) for a region outside 1-14, no destination
// or a size below 100.
int region_name(int region, char* destination, int size, int form);

// The region ids 1-14 in the alphabetical order of their texts (region_name with the form, each
// compared respecting case): one shared array rebuilt by each call.
const uint8_t* regions_in_name_order(int form);
// The order of two entries of that array by their texts in the form; an id outside 1-14 (a
// missing entry) sorts after every present one. True when a sorts before b.
bool compare_region_names(uint8_t a, uint8_t b, int form);
