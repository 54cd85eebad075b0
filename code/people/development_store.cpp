#include <algorithm>
#include <cstdint>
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

// The players' order by current ability, then potential ability, then staff order, as one number
// per player (sorting numbers is far quicker than following pointers into the records).
uint64_t order_key(const PLAYER& player, int32_t staff_id) {
  const auto biased = [](int16_t value) { return static_cast<uint64_t>(static_cast<int32_t>(value) + 32768); };
  return biased(player.current_ability) << 48 | biased(player.potential_ability) << 32 | static_cast<uint32_t>(staff_id);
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
    // The keys' low bits index `players`, gathered in the same pass.
    std::vector<PLAYER*> players = live_players();
    std::vector<uint64_t> order(players.size());
    for (size_t i = 0; i < players.size(); ++i) order[i] = order_key(*players[i], static_cast<int32_t>(i));
    std::sort(order.begin(), order.end());
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
      // With as many players as recorded abilities place i takes value i; otherwise the value of
      // the same rank in the recorded distribution.
      const size_t place = count == recorded.size() ? i : i * recorded.size() / count;
      PLAYER* player = players[static_cast<uint32_t>(order[i])];
      player->current_ability = std::min(recorded[place], int16_t{player->potential_ability});
    }
    return true;
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();
    return false;
  }
}
