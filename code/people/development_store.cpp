// The world's distribution of current abilities recorded when development first runs, and every
// player's ability mapped back onto it by rank after a development pass.
#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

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

// One stable counting pass: the places 0..n-1 (in the order of `in`, or in their own order when it
// is empty) ordered by their value. The values are small integers, so this is far quicker than a
// comparison sort.
std::vector<uint32_t> counted_order(const std::vector<uint32_t>& in, const std::vector<int16_t>& value) {
  const size_t n = value.size();
  std::vector<uint32_t> out(n);
  if (n == 0) return out;
  const auto [low, high] = std::minmax_element(value.begin(), value.end());
  const int base = *low;
  std::vector<uint32_t> next(static_cast<size_t>(*high - base + 1), 0);
  for (const int16_t v : value) ++next[static_cast<size_t>(v - base)];
  uint32_t place = 0;
  for (uint32_t& count : next) place += std::exchange(count, place);
  for (size_t k = 0; k < n; ++k) {
    const uint32_t i = in.empty() ? static_cast<uint32_t>(k) : in[k];
    out[next[static_cast<size_t>(value[i] - base)]++] = i;
  }
  return out;
}

// The players' abilities by place, read once from their records.
struct ABILITIES {
  std::vector<int16_t> current, potential;

  explicit ABILITIES(const std::vector<PLAYER*>& players) : current(players.size()), potential(players.size()) {
    for (size_t i = 0; i < players.size(); ++i) {
      current[i] = players[i]->current_ability;
      potential[i] = players[i]->potential_ability;
    }
  }
  // The places ordered by current ability, then potential ability, then staff order.
  std::vector<uint32_t> order() const { return counted_order(counted_order({}, potential), current); }
};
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
    const std::vector<PLAYER*> players = live_players();
    const ABILITIES abilities(players);
    const std::vector<uint32_t> order = abilities.order();
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
      // With as many players as recorded abilities place i takes value i; otherwise the value of
      // the same rank in the recorded distribution. Only a record whose ability moves is written
      // (the walk by rank would otherwise touch every record out of order).
      const size_t place = count == recorded.size() ? i : i * recorded.size() / count;
      const uint32_t at = order[i];
      const int16_t ability = std::min(recorded[place], abilities.potential[at]);
      if (ability != abilities.current[at]) players[at]->current_ability = ability;
    }
    return true;
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();
    return false;
  }
}
