// The fixture tree of a cup: the tie arrays of every round, the link from each tie to the tie its
// winner goes on to, the entering teams placed in their first round's ties, and the placing code
// of a club knocked out in each round.
#include <cstdlib>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/database/db_world_records.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {
constexpr int16_t NONE = -1;
}  // namespace

void cup_clear_tie(CUP_TIE& tie) {
  tie.home = tie.away = CUP_SIDE_OPEN;
  tie.home_outcome = tie.away_outcome = 0;
  tie.next_tie = NONE;
  tie.next_side = 0;
  tie.home_feeder = tie.away_feeder = NONE;
  tie.home_feeder_round = tie.away_feeder_round = NONE;
  tie.next_round = NONE;
  for (auto& block : tie.scores)
    for (uint8_t& b : block) b = 255;
  tie.extra_matches = tie.first_leg_done = tie.state = 0;
}

namespace {

bool has_feeder(const CUP_TIE& tie) { return tie.home_feeder != NONE || tie.away_feeder != NONE; }

// Links the tie's winner into a free side of the target (random side first); false when both
// sides have feeders.
bool link_to(CUP_TIE& from, int16_t from_index, int16_t from_round, CUP_TIE& target, int16_t target_index,
             int16_t target_round) {
  const bool away_first = utils_random(2) == 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool home = away_first ? attempt == 1 : attempt == 0;
    if ((home ? target.home_feeder : target.away_feeder) != NONE) continue;
    cup_set_feeder(target, home, from_index, from_round);
    from.next_tie = target_index;
    from.next_side = home ? 1 : 0;
    from.next_round = target_round;
    return true;
  }
  return false;
}

// The first tie from `start` on (wrapping) that passes the test, or -1.
template <class TEST>
int first_tie_from(int start, int count, TEST test) {
  for (int step = 0; step < count; ++step) {
    const int t = (start + step) % count;
    if (test(t)) return t;
  }
  return -1;
}
}  // namespace

bool CUP::allocate_ties(bool allow_empty_rounds) {
  if (!rounds || meetings <= 0) {
    ERROR_REPORT();
    return false;
  }
  free_ties();
  ties = static_cast<CUP_TIE**>(std::calloc(static_cast<size_t>(meetings), sizeof(CUP_TIE*)));
  if (!ties) {
    ERROR_REPORT();
    return false;
  }
  for (int r = 0; r < meetings; ++r) {
    // A round without ties (unless allowed), or entering teams beyond the entries, cannot be built.
    const CUP_ROUND& row = rounds[r];
    const int entering_end = row.first_entering + row.entering_count;
    if (row.tie_count < (allow_empty_rounds ? 0 : 1) || row.first_entering < 0 || row.entering_count < 0 ||
        entering_end > team_count) {
      ERROR_REPORT();
      free_ties();
      return false;
    }
    ties[r] = static_cast<CUP_TIE*>(std::calloc(static_cast<size_t>(row.tie_count > 0 ? row.tie_count : 1), sizeof(CUP_TIE)));
    if (!ties[r]) {
      ERROR_REPORT();
      free_ties();
      return false;
    }
  }
  for (int i = 0; entries && i < team_count; ++i) entries[i].fate = CUP_FATE_IN;
  round_to_arrange = round_to_draw = 0;
  if (!active) return true;
  for (int r = 0; r < meetings; ++r)
    for (int t = 0; t < rounds[r].tie_count; ++t) cup_clear_tie(ties[r][t]);
  return true;
}

int CUP::map_fixture_tree() {
  if (!allocate_ties(false)) return -1;
  if (!active) return 1;
  const int n = has_third_place() ? meetings - 1 : meetings;
  for (int k = 0; k + 1 < n; ++k)
    if (!link_round(k, n)) return -1;
  for (int k = 0; k < n; ++k)
    if (!place_entering_teams(k)) return -1;
  store_placing_codes(n);
  return 1;
}

bool CUP::link_round(int k, int n) {
  const int count = rounds[k].tie_count;
  const int next_count = rounds[k + 1].tie_count;
  const uint16_t next_rules = rounds[k + 1].rules[0];
  std::vector<int> order(static_cast<size_t>(count));
  for (int t = 0; t < count; ++t) order[static_cast<size_t>(t)] = t;
  if (next_count * 2 < count)
    for (int s = 0; s < count; ++s) {
      // The second place is drawn before the first.
      const auto second = static_cast<size_t>(utils_random(count));
      const auto first = static_cast<size_t>(utils_random(count));
      std::swap(order[first], order[second]);
    }
  CUP_TIE* next = ties[k + 1];
  for (int t : order) {
    CUP_TIE& tie = ties[k][t];
    int target;
    if (next_rules & CUP_RULE_FIXED_PAIRING) {
      target = t / 2 < next_count ? t / 2 : next_count - 1;
    } else {
      target = utils_random(next_count);
      if (next_rules & CUP_RULE_SEEDED) {
        const int empty = first_tie_from(target, next_count, [&](int x) { return !has_feeder(next[x]); });
        if (empty >= 0) target = empty;
      }
    }
    bool linked = false;
    for (int step = 0; step < next_count && !linked; ++step) {
      const int x = (target + step) % next_count;
      linked = link_to(tie, static_cast<int16_t>(t), static_cast<int16_t>(k), next[x], static_cast<int16_t>(x),
                       static_cast<int16_t>(k + 1));
    }
    if (!linked && !skip_a_round(tie, t, k, n)) return false;
  }
  return true;
}

// No tie of the next round has a free side: the winner goes two rounds on.
bool CUP::skip_a_round(CUP_TIE& tie, int t, int k, int n) {
  if (k >= n - 2) {
    ERROR_REPORT();
    return false;
  }
  const int count = rounds[k + 2].tie_count;
  CUP_TIE* later = ties[k + 2];
  const int start = utils_random(count);
  int target = first_tie_from(start, count, [&](int x) { return later[x].home_feeder == NONE; });
  bool home = target >= 0;
  if (target < 0) target = first_tie_from(start, count, [&](int x) { return later[x].away_feeder == NONE; });
  if (target < 0) {
    ERROR_REPORT();
    return false;
  }
  cup_set_feeder(later[target], home, static_cast<int16_t>(t), static_cast<int16_t>(k));
  tie.next_tie = static_cast<int16_t>(target);
  tie.next_side = home ? 1 : 0;
  tie.next_round = static_cast<int16_t>(k + 2);
  return true;
}

bool CUP::place_entering_teams(int k) {
  const CUP_ROUND& row = rounds[k];
  const int count = row.tie_count;
  CUP_TIE* round = ties[k];
  const auto side_free = [](int16_t team, int16_t feeder) { return team == CUP_SIDE_OPEN && feeder == NONE; };
  for (int j = 0; j < row.entering_count; ++j) {
    const int16_t entry = static_cast<int16_t>(row.first_entering + j);
    int start = 0;
    if (!(row.rules[0] & CUP_RULE_FIXED_PAIRING)) {
      start = utils_random(count);
      if (row.rules[0] & CUP_RULE_SEEDED) {
        const int empty = first_tie_from(start, count, [&](int x) {
          return round[x].home == CUP_SIDE_OPEN && round[x].away == CUP_SIDE_OPEN;
        });
        if (empty >= 0) start = empty;
      }
    }
    bool placed = false;
    for (int step = 0; step < count && !placed; ++step) {
      CUP_TIE& tie = round[(start + step) % count];
      const bool away_first = utils_random(2) == 0;
      const bool away_ok = side_free(tie.away, tie.away_feeder), home_ok = side_free(tie.home, tie.home_feeder);
      if (away_first ? away_ok : (!home_ok && away_ok)) {
        tie.away = entry;
        placed = true;
      } else if (home_ok) {
        tie.home = entry;
        placed = true;
      } else {
        swap_for_venue(tie);
      }
    }
    if (!placed) {
      ERROR_REPORT();
      return false;
    }
  }
  return true;
}

// A competition with a fixed venue plays its home club's ties there: the club whose ground it is
// goes home.
void CUP::swap_for_venue(CUP_TIE& tie) {
  if (venue_stadium_id == -1 || tie.home < 0 || tie.away < 0) return;
  const CLUB* away = entries[tie.away].club;
  if (!away || !away->stadium || away->stadium->id != venue_stadium_id) return;
  const int16_t home = tie.home;
  tie.home = tie.away;
  tie.away = home;
}

void CUP::store_placing_codes(int n) {
  for (int r = 0; r < n - 1; ++r) {
    const int16_t code = placing_code(r);
    rounds[r].placing_code = static_cast<uint8_t>(code > 255 ? 255 : code);
  }
}
