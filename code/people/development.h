#pragma once
// Player development days: three times a year a player's character drifts, his reputations age
// past his peak, and his current ability and attributes move by his age, ratings, fitness,
// injuries and his club's coaching. After a people update in which any ability changed, every
// current ability is mapped back onto the distribution the world had when development was first
// used (recorded per game and saved with it), so the world keeps its overall quality.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/database/db_people_records.h"

struct CLUB;
struct STAFF;

constexpr int16_t age_ability_table[13] = {-15, -13, -11, -9, -8, -6, -4, 5, 8, 10, 12, 13, 14};

// The byte of the player's attribute code k (the byte at 26 + k of the record), k 1..43.
uint8_t& development_attribute(PLAYER& player, int k);

// The age at which the player peaks, by his position ratings.
int development_peak_age(const PLAYER& player);

// The development day of one person; true when his ability changed (the day then needs the
// redistribution). A person without playing data is reported and skipped.
bool development_day(STAFF* person);

// A positive ability change after his club's coaching: kept within the old change +-5 and 2..25 at
// a club; a fifth of it without one.
int development_coached_change(const STAFF& person, int change);

// ---- the recorded distribution ----
// The recorded abilities of the game (sorted ascending); empty until the first development day.
const std::vector<int16_t>& development_recorded_abilities();
// Records the current abilities of every player when nothing is recorded yet; false (reported)
// when memory runs short.
bool development_record_abilities();
// Puts a saved (or, with none, empty) record in place.
void development_set_recorded(std::vector<int16_t> abilities);
// Maps every player's current ability onto the recorded distribution: the players sorted by
// current then potential ability take the recorded values in order (scaled by rank when players
// have come or gone), never above their potential. False (reported) when memory runs short.
bool development_redistribute();
// The playing records of the staff table in its order, as the people walk gathers them, with each
// one's abilities read as he is gathered: the walk changes a player's abilities only in his own
// day, so what it read then is what the redistribution after it would read again.
struct DEVELOPMENT_PLAYERS {
  // Room for the most players a gathering may hold; the first `count` are gathered.
  std::vector<PLAYER*> records;
  std::vector<int16_t> current, potential;
  size_t count = 0;

  // A new gathering of up to `most` players (the room is kept from one gathering to the next).
  void start(size_t most) {
    count = 0;
    make_room(most);
  }
  // Room for up to `most` players in all, those gathered kept.
  void make_room(size_t most) {
    if (records.size() >= most) return;
    records.resize(most);
    current.resize(most);
    potential.resize(most);
  }
  // Written in place, without the growth check of an append: the walk adds every player of the
  // staff table this way each day.
  void add(PLAYER* player) {
    records[count] = player;
    current[count] = player->current_ability;
    potential[count] = player->potential_ability;
    ++count;
  }
};
// The same for the gathered players. With KZ_CHECK_DEVELOPMENT set, the records are checked
// against a walk of the staff table and their abilities against those gathered, and the run ends
// with an error when they differ.
bool development_redistribute(const DEVELOPMENT_PLAYERS& players);
