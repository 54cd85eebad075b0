#include <algorithm>
#include <new>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/people/development.h"
#include "framework/message_box.h"

namespace {
std::vector<int16_t> recorded;

// Every live player of the game: the playing records of the staff table.
std::vector<PLAYER*> live_players() {
  std::vector<PLAYER*> players;
  players.reserve(static_cast<size_t>(db_staff_count));
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (db_staff[i].player) players.push_back(db_staff[i].player);
  return players;
}

bool by_ability(const PLAYER* a, const PLAYER* b) {
  if (a->current_ability != b->current_ability) return a->current_ability < b->current_ability;
  if (a->potential_ability != b->potential_ability) return a->potential_ability < b->potential_ability;
  return a->id < b->id;
}
}  // namespace

const std::vector<int16_t>& development_recorded_abilities() { return recorded; }

void development_set_recorded(std::vector<int16_t> abilities) {
  std::sort(abilities.begin(), abilities.end());
  recorded = std::move(abilities);
}

bool development_record_abilities() {
  if (!recorded.empty()) return true;
  try {
    std::vector<int16_t> abilities;
    for (const PLAYER* player : live_players()) abilities.push_back(int16_t{player->current_ability});
    development_set_recorded(std::move(abilities));
    return true;
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();
    return false;
  }
}

bool development_redistribute() {
  if (recorded.empty()) return true;
  try {
    std::vector<PLAYER*> players = live_players();
    std::sort(players.begin(), players.end(), by_ability);
    const size_t count = players.size();
    for (size_t i = 0; i < count; ++i) {
      // With as many players as recorded abilities place i takes value i; otherwise the value of
      // the same rank in the recorded distribution.
      const size_t place = count == recorded.size() ? i : i * recorded.size() / count;
      PLAYER* player = players[i];
      player->current_ability = std::min(recorded[place], int16_t{player->potential_ability});
    }
    return true;
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();
    return false;
  }
}
