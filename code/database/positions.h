#pragma once
// A player's positions: texts from his position and side ratings, his position set, and the
// playing-position title and descriptive noun of a position set with their grammar codes.
#include <cstdint>

#include "code/database/position_flags.h"

struct PLAYER;
struct STAFF;
struct CLUB;

// Styles of position_name.
constexpr int POSITION_TEXT_SHORT = 1;      // short codes with sides: "D/DM RC"
constexpr int POSITION_TEXT_FULL = 2;       // full names, sides in brackets: "Defender (Right)"
constexpr int POSITION_TEXT_NAMES = 3;      // full names without sides: "Defender"
constexpr int POSITION_TEXT_SORT_KEY = 4;   // sort letters of the first position and side: "C A"
constexpr int POSITION_TEXT_SORT_LETTER = 0;  // any other style: the first position's letter: "C"

// Writes the player's positions in the style into `out` (length bytes, at least 30; a longer text
// is cut). 1 on success; 0 with the error report without an output, without a player (the output
// is then emptied) or with a length under 30. The record is only read.
int position_name(const PLAYER* player, char* out, int16_t length, int style);

// The position set of a player from his natural positions (or his best ratings when none is
// natural); 0 for no person or a person without playing data.
POSITION_FLAGS player_position_code(const STAFF* person);

// How many of the club's 50 squad places hold a player whose position set is exactly `set`.
uint8_t club_count_position(const CLUB* club, POSITION_FLAGS set);

// Writes the playing-position title of the set ("Left Back", or "left back" without the
// capitalised flag) into `out` (length bytes) and returns the word's grammar code in the current
// language. No text and 0 when out is null.
uint8_t player_position_title(POSITION_FLAGS set, char* out, int capitalised, int16_t length);

// Writes the descriptive noun of a player of the set ("full back", "utility player") into `out`
// (length bytes, at least 30) and returns its grammar code; 0 with the error report for a length
// under 30.
uint8_t player_position_description(POSITION_FLAGS set, char* out, int16_t length);
