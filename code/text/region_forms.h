#pragma once
// The grammatical form that a region, continent or nationality word takes before the noun it
// qualifies, in a language: the noun kind (1 to 35, chosen by the caller for the sentence) gives
// the form index of the language's word table. 255 where the language has no forms.
#include <cstdint>

// Portuguese: 0 masculine singular, 1 feminine singular, 2 masculine plural, 3 feminine plural.
// Italian: 0 masculine singular, 1 masculine plural, 2 feminine singular, 3 feminine plural.
// Spanish: 1 masculine singular, 2 feminine singular, 3 masculine plural, 4 feminine plural.
// German, Dutch, Danish, Norwegian, Swedish: 1 for a person (kinds 12 and 13), else 0.
// English, US English, French and kinds outside 1 to 35: 255.
uint8_t region_name_form(uint8_t kind, int language);
