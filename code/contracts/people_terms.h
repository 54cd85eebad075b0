// Small questions about a person that the contract terms ask again and again: his natural
// positions, his fixed share of greed (his id over the staff count), his reputation and the
// contract's days left.
#pragma once
#include <algorithm>
#include <cstdint>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "framework/game_entry.h"

inline bool natural_goalkeeper(const PLAYER* p) { return p && p->goalkeeper == 20; }
inline bool natural_defender(const PLAYER* p) { return p && p->defender == 20; }
inline bool natural_midfielder(const PLAYER* p) { return p && p->midfielder == 20; }
inline bool natural_attacking_midfielder(const PLAYER* p) { return p && p->attacking_midfielder == 20; }
inline bool natural_striker(const PLAYER* p) { return p && p->attacker == 20; }
inline bool plays_forward(const PLAYER* p) {
  return p && (p->midfielder >= 15 || p->attacking_midfielder >= 15 || p->attacker >= 15);
}

// A number in 0..1 fixed for each person: his id over the number of staff records.
inline double person_share(const STAFF* person) {
  return static_cast<double>(person->id) / std::max(db_staff_count, 1);
}

inline int player_reputation(const STAFF* person) { return person->player ? person->player->current_reputation : 0; }
inline int world_reputation(const STAFF* person) { return person->player ? person->player->world_reputation : 0; }

// Days from today to the date (negative once past).
inline int32_t days_until(const DATE& date) {
  const DATE copy = date;
  return copy.days_since(current_date);
}
