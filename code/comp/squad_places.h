#pragma once
// Players put into numbered places for the squad numbering and the registration: team selection
// picks the best player for each place's position mask.
#include <cstdint>

#include "code/database/position_flags.h"

struct CLUB;
struct STAFF;

// The selection options of the numbering and the registration.
constexpr int32_t SQUAD_SELECTION_OPTIONS = 0x5840;

// Puts the best candidates into places 1..place_count (11 starting places, then the rest) by the
// masks; `out` gets place_count entries, null for a place left empty.
void squad_select(STAFF* const* candidates, int count, const POSITION_FLAGS* masks, int place_count,
                  const CLUB* club, STAFF** out);
// The numbering's places 1-50: the selection of places 1..place_count, the candidates not
// selected in the empty places in their order (first those left among the selected places, then
// from the next place on), the places after the selected ones by birth date (earlier first, then
// by name), and the gaps closed so that the occupied places run from place 1 in their order.
void squad_fill_places(STAFF* const* candidates, int count, const POSITION_FLAGS* masks, int place_count,
                       const CLUB* club, STAFF** places);
