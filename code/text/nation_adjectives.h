#pragma once
// Nationality and continent adjectives that agree with the noun they qualify: in Portuguese,
// Italian and Spanish the word takes the gender and number of the noun, and in Danish and Swedish
// a player is spoken of by the noun for a person of his nation. The caller names the noun by its
// kind (code/text/region_forms.h); kind 0 asks for the record's own adjective. The words come from
// fixed tables (not the language database); put the result into a lang_format argument.
#include <cstdint>

struct NATION;
struct CONTINENT;

// Writes the nation's adjective for the noun kind in the current language into `out` (at least 50
// bytes). 1 when served; 0 without a buffer, a nation or with a smaller capacity (the buffer, when
// given, is always made an empty text first).
int nation_adjective(const NATION* nation, char* out, int16_t capacity, uint8_t kind);
// The same for a continent (its adjective is the record's second name).
int continent_adjective(const CONTINENT* continent, char* out, int16_t capacity, uint8_t kind);

// The grammar byte that goes with a region's name (regions 1 to 14) in the current language.
uint8_t region_name_grammar(uint8_t region);
