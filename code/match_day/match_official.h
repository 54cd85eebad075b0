#pragma once
// The referee inside one match. The record and his judgement of a player's misconduct are in
// place; his other decisions (fouls, offences, offside) and the decision score come with the
// officials.
#include <cstdint>

class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;
struct OFFICIAL;

// Attribute 1..7 of a referee's record (bytes 36..42), 0 for another number.
int official_attribute(const OFFICIAL* official, int number);

class MATCH_OFFICIAL {
 public:
  MATCH_OFFICIAL() = default;
  MATCH_OFFICIAL(const MATCH_OFFICIAL&) = delete;
  MATCH_OFFICIAL& operator=(const MATCH_OFFICIAL&) = delete;

  // The card for a player's misconduct of `kind` (1..5 his temper, 6 an incident he was part
  // of): 0 nothing, 2 caution, 3 second caution, 4 dismissal, 9 let go with a word. With
  // `exempt` set he is judged but shown no card. Writes his performance, cautions and card
  // reasons.
  void judge_misconduct(MATCH_PLAYER* player, uint8_t* result, int kind, int exempt);

  KZ3_MATCH_ENGINE* engine = nullptr;
  OFFICIAL* official = nullptr;  // null when the match has no referee
  int16_t score = 0;             // the decision score
};
