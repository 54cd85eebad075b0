// Bringing a fitness record up to date as its callers do it inline: a record brought today is
// left alone, and one whose refresh would change nothing but its date (a fit player's days of
// rest outside his club's close season, the refresh most asks find) is only dated, without the
// call of the full refresh. Included by the fitness sources that refresh records.
#pragma once
#include "code/database/db_people_records.h"
#include "code/fitness/injury_manager.h"
#include "framework/game_entry.h"

namespace fitness_rest {

constexpr int FULL = 10000;  // full fitness and condition

// Whether days of rest leave a record's full fitness as it is: while his training load does not
// outweigh his natural fitness by more than 83 (the day's gain is not negative) and its floor
// stays at most full.
[[gnu::always_inline]] inline bool fitness_stays_full(const FITNESS_RECORD& r, const PLAYER& player) {
  constexpr int MOST_NATURAL_FITNESS = 68;  // the floor (25 * nf / 20 + 15) * 100 is at most full
  constexpr int MOST_LOAD_OVER_NATURAL = 83;
  return r.fitness == FULL && player.natural_fitness <= MOST_NATURAL_FITNESS &&
         r.training_load - player.natural_fitness <= MOST_LOAD_OVER_NATURAL;
}

// Whether days of rest leave a record at full fitness and condition as it is: its condition stays
// full while his fitness level does not turn the day's gain below nothing.
[[gnu::always_inline]] inline bool keeps_full(const FITNESS_RECORD& r, const PLAYER& player) {
  constexpr int MOST_FITNESS_LEVEL = 3500;  // 1.4 - 0.0004 * level is not negative
  return r.match_condition == FULL && r.fitness_level <= MOST_FITNESS_LEVEL && fitness_stays_full(r, player);
}

}  // namespace fitness_rest

// The refresh would split its days as days of rest alone and leave the record as it is: no
// injury, brought earlier this year (none of the days fall before it), full fitness and condition
// that rest keeps full, and no club or one that the season kept for today shows outside its close
// season. A club not kept for today is left to the full refresh, which keeps its season.
[[gnu::always_inline]] inline bool INJURY_MANAGER::rest_leaves_unchanged(const STAFF& person,
                                                                         const FITNESS_RECORD& r) const {
  const DATE refreshed = r.refreshed;
  if (r.current_injury != -1 || refreshed.year != current_date.year || refreshed.day > current_date.day) return false;
  if (!fitness_rest::keeps_full(r, *person.player)) return false;
  const SEASON_CACHE& c = season_cache_;
  return !person.club || (c.club == person.club && c.day == current_date && c.running != 0);
}

[[gnu::always_inline]] inline void INJURY_MANAGER::refresh_record(STAFF& person, FITNESS_RECORD& r) {
  if (r.refreshed == current_date) return;
  if (!rest_leaves_unchanged(person, r)) return bring_up_to_date(person, r);
  if (rest_checked_) return check_unchanged_refresh(person, r);
  r.refreshed = current_date;
}
