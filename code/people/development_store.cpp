// The world's distribution of current abilities recorded when development first runs, and every
// player's ability mapped back onto it by rank after a development pass.
#include <algorithm>
#include <cstdint>
#include <cstring>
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

// Every live player of the game: the playing records of the staff table, with their abilities.
DEVELOPMENT_PLAYERS live_players() {
  DEVELOPMENT_PLAYERS players;
  players.start(static_cast<size_t>(std::max(db_staff_count, 0)));
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (db_staff[i].player) players.add(db_staff[i].player);
  return players;
}

// Beyond this many pairs of values the order is sorted by comparison.
constexpr size_t MOST_PAIRS = size_t{1} << 22;

// The lowest and the highest of the first n values (n at least 1), eight at a time lane by lane
// and then across the lanes and the values left over.
typedef int16_t EIGHT_VALUES __attribute__((vector_size(16)));
std::pair<int16_t, int16_t> span_of(const std::vector<int16_t>& values, size_t n) {
  constexpr size_t LANES = sizeof(EIGHT_VALUES) / sizeof(int16_t);
  EIGHT_VALUES low = EIGHT_VALUES{} + values[0], high = low;
  size_t i = 0;
  for (; i + LANES <= n; i += LANES) {
    EIGHT_VALUES v;
    std::memcpy(&v, values.data() + i, sizeof v);
    low = v < low ? v : low;
    high = v > high ? v : high;
  }
  int16_t lowest = values[0], highest = values[0];
  for (size_t lane = 0; lane < LANES; ++lane) {
    lowest = std::min(lowest, int16_t{low[lane]});
    highest = std::max(highest, int16_t{high[lane]});
  }
  for (; i < n; ++i) {
    lowest = std::min(lowest, values[i]);
    highest = std::max(highest, values[i]);
  }
  return {lowest, highest};
}

// Calls take(i, rank) for every place i of the abilities with its rank in the order by current
// ability, then potential ability, then place. The values are small integers: one counting pass
// over the pairs of values gives each place its rank in place order (each pair's first rank,
// counted up as its places come), far quicker than a comparison sort and without a walk by rank;
// beyond MOST_PAIRS pairs the order is sorted by comparison. The work space is kept from one pass
// to the next.
struct RANKING {
  std::vector<uint32_t> count, keys, order;

  template <typename TAKE>
  void by_rank(const DEVELOPMENT_PLAYERS& players, TAKE take) {
    const std::vector<int16_t>& current = players.current;
    const std::vector<int16_t>& potential = players.potential;
    const size_t n = players.count;
    if (n == 0) return;
    const auto [c_low, c_high] = span_of(current, n);
    const auto [p_low, p_high] = span_of(potential, n);
    const size_t p_span = static_cast<size_t>(p_high - p_low) + 1;
    const size_t pairs = (static_cast<size_t>(c_high - c_low) + 1) * p_span;
    if (pairs > MOST_PAIRS) {
      order.resize(n);
      for (size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(i);
      std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return current[a] != current[b] ? current[a] < current[b] : potential[a] < potential[b];
      });
      for (size_t rank = 0; rank < n; ++rank) take(order[rank], rank);
      return;
    }
    // A pair's key, its place among the pairs by current then potential ability: the products
    // wrap for negative values, and the difference comes out within the pairs.
    const size_t origin = static_cast<size_t>(c_low) * p_span + static_cast<size_t>(p_low);
    keys.resize(n);
    count.assign(pairs, 0);
    for (size_t i = 0; i < n; ++i) {
      const auto key = static_cast<uint32_t>(static_cast<size_t>(current[i]) * p_span + static_cast<size_t>(potential[i]) - origin);
      keys[i] = key;
      ++count[key];
    }
    uint32_t place = 0;
    for (uint32_t& c : count) place += std::exchange(c, place);
    for (size_t i = 0; i < n; ++i) take(i, count[keys[i]]++);
  }
};
RANKING ranking;

// The recorded value each rank of `count` players (at least one) takes: the value of the same
// rank in the recorded distribution, at rank * recorded / count, the places worked out in steps of
// the quotient and its remainder rather than by a division for each rank.
std::vector<int16_t> scaled;
const std::vector<int16_t>& values_by_rank(size_t count) {
  if (count == recorded.size()) return recorded;
  scaled.resize(count);
  const size_t whole = recorded.size() / count, part = recorded.size() % count;
  size_t place = 0, rest = 0;
  for (size_t rank = 0; rank < count; ++rank) {
    scaled[rank] = recorded[place];
    place += whole;
    rest += part;
    if (rest >= count) {
      rest -= count;
      ++place;
    }
  }
  return scaled;
}

// With KZ_CHECK_DEVELOPMENT set, the players handed to the redistribution and their abilities are
// checked against a walk of the staff table, and the run ends with an error when they differ. The
// switch is read at each redistribution (once a day at most).
void check_players(const DEVELOPMENT_PLAYERS& players) {
  if (!platform::env_switch_on("KZ_CHECK_DEVELOPMENT")) return;
  const DEVELOPMENT_PLAYERS live = live_players();
  const auto same = [n = players.count](const auto& a, const auto& b) { return std::equal(a.begin(), a.begin() + n, b.begin()); };
  if (players.count == live.count && same(players.records, live.records) && same(players.current, live.current) &&
      same(players.potential, live.potential))
    return;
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
    DEVELOPMENT_PLAYERS live = live_players();
    live.current.resize(live.count);
    development_set_recorded(std::move(live.current));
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

bool development_redistribute(const DEVELOPMENT_PLAYERS& players) {
  if (recorded.empty()) return true;
  try {
    check_players(players);
    if (players.count == 0) return true;
    // With as many players as recorded abilities rank i takes value i; otherwise the value of the
    // same rank in the recorded distribution. Only a record whose ability moves is written, and
    // in staff order.
    const std::vector<int16_t>& values = values_by_rank(players.count);
    ranking.by_rank(players, [&](size_t at, size_t rank) {
      const int16_t ability = std::min(values[rank], players.potential[at]);
      if (ability != players.current[at]) players.records[at]->current_ability = ability;
    });
    return true;
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();
    return false;
  }
}
