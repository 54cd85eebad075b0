// Making one temporary player into the spare STAFF and PLAYER records: a name of the side's
// nation, an age, his job at the side, a playing record copied from a real player of the position
// group, an ability from the side's reputation, and the first empty squad place. Every draw comes
// from the runtime generator, which the fill has seeded; the draws can be kept and given again.
#pragma once
#include <cstdint>

#include "code/database/db_people_records.h"

struct CLUB;
struct NAME_ENTRY;
struct NATION;
struct VIRTUAL_YEAR_DATES;

// A player who is not young is up to 13 years older than a young one.
constexpr int VIRTUAL_OLDER_SPAN = 14;

// What the runtime generator gives one temporary player, in the order it is drawn: his names,
// his birth, the days he joined and his contract ends, his adaptability, the real player whose
// playing record he copies, and the ability taken off a young and a second-string player.
struct VIRTUAL_DRAWS {
  NAME_ENTRY* first_name = nullptr;
  NAME_ENTRY* second_name = nullptr;
  int32_t model = 0;
  int16_t birth_day = 0, joined_day = 0, end_day = 0;
  uint8_t older = 0;  // years older than a young player
  uint8_t adaptability = 0;
  uint8_t young_cut = 0, second_cut = 0;
};

// The draws of a player of the position group for the side, taken from the runtime generator.
VIRTUAL_DRAWS virtual_player_draws(const CLUB& side, int group, bool young, bool second_string);

// Asks for the real player the draws copy to be fetched into the cache ahead of the making.
void virtual_player_prefetch(const VIRTUAL_DRAWS& draws);

class VIRTUAL_MAKER {
 public:
  // A maker for the side; squad numbers run from the first in the order the players are made.
  VIRTUAL_MAKER(CLUB* side, bool young, int first_number);

  // Makes a player from the draws (a second-string player with `second_string`) in the records
  // of the ids and puts him in the side's first empty squad place; false (the records untouched)
  // when the side has no empty place or the ids lie beyond the spare records.
  bool make(const VIRTUAL_DRAWS& draws, int32_t staff_id, int32_t player_id, bool second_string);

 private:
  CLUB* side_;
  bool young_;
  int next_number_;
  int next_place_ = 0;  // the places before this one are filled
  // What every player of the side shares: his job, second nation, ability before the cuts, wage
  // and whether the side's division numbers its squads.
  bool national_;
  NATION* second_nation_;
  int ability_;
  bool numbered_;
  // The dates of his job at the side (a national side's or a club's), and the day of the year he is
  // made on.
  DATE STAFF::*joined_;
  DATE STAFF::*contract_end_;
  int16_t today_;
  // The dates of the year he is made in (kept for the year: they hang on nothing else).
  const VIRTUAL_YEAR_DATES* years_;
  // The person record every player of the side starts from: his nation, his job at the side, his
  // wage and his plain personal values; the first with the squad flags of a player of the side's
  // first mark, the second with those of its second string.
  STAFF shared_[2]{};
};
