// The world's distribution of current abilities recorded when development first runs, and every
// player's ability mapped back onto it by rank after a development pass.
#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/people/development.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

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

// Beyond this many pairs of values the order is sorted by comparison.
constexpr size_t MOST_PAIRS = size_t{1} << 22;

// The places 0..n-1 ordered by current ability, then potential ability, then place, by one stable
// counting pass over the pair of values (the values are small integers, so this is far quicker
// than a comparison sort). `count` and `out` are the pass's work space, kept between passes.
void ability_order(const std::vector<int16_t>& current, const std::vector<int16_t>& potential,
                   std::vector<uint32_t>& count, std::vector<uint32_t>& out) {
  const size_t n = current.size();
  out.resize(n);
  if (n == 0) return;
  const auto [c_low, c_high] = std::minmax_element(current.begin(), current.end());
  const auto [p_low, p_high] = std::minmax_element(potential.begin(), potential.end());
  const size_t c_base = static_cast<size_t>(*c_low), p_base = static_cast<size_t>(*p_low);
  const size_t p_span = static_cast<size_t>(*p_high - *p_low) + 1;
  const size_t pairs = (static_cast<size_t>(*c_high - *c_low) + 1) * p_span;
  if (pairs > MOST_PAIRS) {
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint32_t>(i);
    std::stable_sort(out.begin(), out.end(), [&](uint32_t a, uint32_t b) {
      return current[a] != current[b] ? current[a] < current[b] : potential[a] < potential[b];
    });
    return;
  }
  const auto key = [&](size_t i) {
    return (static_cast<size_t>(current[i]) - c_base) * p_span + (static_cast<size_t>(potential[i]) - p_base);
  };
  count.assign(pairs, 0);
  for (size_t i = 0; i < n; ++i) ++count[key(i)];
  uint32_t place = 0;
  for (uint32_t& c : count) place += std::exchange(c, place);
  for (size_t i = 0; i < n; ++i) out[count[key(i)]++] = static_cast<uint32_t>(i);
}

// The players' abilities by place, read once from their records, and their order, with the space
// they take kept from one pass to the next.
struct ABILITIES {
  std::vector<int16_t> current, potential;
  std::vector<uint32_t> count, order;

  void read(const std::vector<PLAYER*>& players) {
    current.resize(players.size());
    potential.resize(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
      current[i] = players[i]->current_ability;
      potential[i] = players[i]->potential_ability;
    }
    ability_order(current, potential, count, order);
  }
};
ABILITIES abilities;

// With KZ_CHECK_DEVELOPMENT set, the players handed to the redistribution are checked against a
// walk of the staff table, and the run ends with an error when they differ.
void check_players(const std::vector<PLAYER*>& players) {
  static const bool on = platform::env_switch_on("KZ_CHECK_DEVELOPMENT");
  if (!on || players == live_players()) return;
  error_report_detail(__FILE__, __LINE__, "the players handed to the redistribution differ from the staff table's");
  fatal_exit();
}
}  // namespace

const std::vector<int16_t>& development_recorded_abilities() { return recorded; }

namespace {
// The values in ascending order by a count of each: abilities are small whole numbers, so one
// counting pass is far quicker than a comparison sort, and equal values are alike whatever their
// order.
void sort_by_count(std::vector<int16_t>& values) {
  if (values.empty()) return;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const int base = *low;
  std::vector<uint32_t> count(static_cast<size_t>(*high - base) + 1, 0);
  for (const int16_t v : values) ++count[static_cast<size_t>(v - base)];
  auto at = values.begin();
  for (size_t k = 0; k < count.size(); ++k)
    at = std::fill_n(at, count[k], static_cast<int16_t>(base + static_cast<int>(k)));
}
}  // namespace

void development_set_recorded(std::vector<int16_t> abilities) {
  sort_by_count(abilities);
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
    return development_redistribute(live_players());
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();
    return false;
  }
}

bool development_redistribute(const std::vector<PLAYER*>& players) {
  if (recorded.empty()) return true;
  try {
    check_players(players);
    abilities.read(players);
    const std::vector<uint32_t>& order = abilities.order;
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
