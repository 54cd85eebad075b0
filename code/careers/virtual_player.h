// Making one temporary player into the spare STAFF and PLAYER records: a name of the side's
// nation, an age, his job at the side, a playing record copied from a real player of the position
// group, an ability from the side's reputation, and the first empty squad place. Every draw comes
// from the runtime generator, which the fill has seeded.
#pragma once
#include <cstdint>

struct CLUB;

struct VIRTUAL_MAKER {
  CLUB* side;
  bool young;
  int next_number;  // squad numbers run from 51 in the order the players are made

  // Makes a player of the position group (a second-string player with `second_string`) in the
  // records of the ids and puts him in the side's first empty squad place; false (the records
  // untouched) when the side has no empty place or the ids lie beyond the spare records.
  bool make(int group, int32_t staff_id, int32_t player_id, bool second_string);
};
