// The repair of a match squad that has more non-EU, foreign or over-age players than its
// competition allows: restricted starters make way for the best of the bench and the reserves
// where that costs least, then restricted substitutes make way for reserves.
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/nationality.h"
#include "code/selection/internal.h"

using namespace team_selection_detail;

namespace {

constexpr uint8_t RULE_NON_EU = 1;
constexpr uint8_t RULE_FOREIGN = 2;
constexpr uint8_t RULE_OVER_AGE = 3;

struct REPAIR {
  const CLUB* club;
  const STAFF* judge;
  const SQUAD_RULE& rule;
  int32_t options;
  MATCH_SQUAD_PICK& pick;
  const MATCH_MANAGER* side;

  int starters() const { return pick.slots.slot_count; }
  int total() const { return pick.slots.slot_count + pick.slots.extra_count; }
  bool restricted(const STAFF* p) const { return team_selection_is_restricted(p, club, rule); }
  int32_t rating(const STAFF* p, int j) const {
    if (!p) return RATING_NEVER_PICK;
    return team_selection_rate_player(p, p->player, nullptr, selection_slot(pick.slots, j), options,
                                      club, side, judge, -1, nullptr);
  }
  int count_restricted(int from, int to) const {
    int n = 0;
    for (int j = from; j < to; ++j) n += restricted(pick.squad[j]) ? 1 : 0;
    return n;
  }
  bool on_bench(const STAFF* p) const {
    for (int j = starters(); j < total(); ++j) {
      if (pick.squad[j] == p) return true;
    }
    return false;
  }
  void leave_reserves(const STAFF* p) {
    for (int i = 0; i < pick.reserve_count; ++i) {
      if (pick.reserves[i] == p) pick.reserves[i] = nullptr;
    }
  }
};

// The best of the pool for each of the slots `slots` (squad indexes) of the pick.
std::vector<STAFF*> proposals(const REPAIR& r, const std::vector<int>& slots,
                              const std::vector<STAFF*>& pool) {
  std::vector<POSITION_FLAGS> positions, seconds;
  std::vector<uint64_t> instructions;
  std::vector<uint8_t> markings;
  for (int j : slots) {
    SELECTION_SLOT s = selection_slot(r.pick.slots, j);
    positions.push_back(s.position);
    seconds.push_back(s.second_position);
    instructions.push_back(s.instructions);
    markings.push_back(s.marking);
  }
  SELECTION_SLOTS chosen;
  chosen.positions = positions.data();
  chosen.second_positions = seconds.data();
  chosen.instructions = instructions.data();
  chosen.markings = markings.data();
  chosen.team_instructions = r.pick.slots.team_instructions;
  chosen.slot_count = static_cast<int>(slots.size());
  std::vector<STAFF*> result(slots.size(), nullptr);
  team_selection_best_eleven(pool.data(), static_cast<int>(pool.size()), chosen, result.data(),
                             r.options, r.club, r.side, r.judge);
  return result;
}

// Of the slots not yet done, the one whose holder loses least by giving way to its proposal.
int least_loss(const REPAIR& r, const std::vector<int>& slots, const std::vector<STAFF*>& proposed,
               const std::vector<bool>& done) {
  int best = -1;
  int64_t best_loss = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (done[i]) continue;
    int j = slots[i];
    const int64_t held = r.rating(r.pick.squad[j], j);  // a rating may draw: the holder's first
    int64_t loss = held - r.rating(proposed[i], j);
    if (best < 0 || loss < best_loss) {
      best = static_cast<int>(i);
      best_loss = loss;
    }
  }
  return best;
}

std::vector<int> restricted_slots(const REPAIR& r, int from, int to) {
  std::vector<int> slots;
  for (int j = from; j < to; ++j) {
    if (r.restricted(r.pick.squad[j])) slots.push_back(j);
  }
  return slots;
}

std::vector<STAFF*> reserve_pool(const REPAIR& r) {
  std::vector<STAFF*> pool;
  for (int i = 0; i < r.pick.reserve_count; ++i) {
    STAFF* p = r.pick.reserves[i];
    if (p && !r.on_bench(p)) pool.push_back(p);
  }
  return pool;
}

// The bench picked again from the remaining substitutes and the reserves; who is left over
// becomes the reserve list.
void repick_bench(REPAIR& r) {
  std::vector<STAFF*> pool;
  for (int j = r.starters(); j < r.total(); ++j) {
    if (r.pick.squad[j]) pool.push_back(r.pick.squad[j]);
  }
  for (STAFF* p : reserve_pool(r)) pool.push_back(p);
  SELECTION_SLOTS bench = r.pick.slots;
  int n = r.starters();
  bench.positions = bench.positions ? bench.positions + n : nullptr;
  bench.second_positions = bench.second_positions ? bench.second_positions + n : nullptr;
  bench.instructions = bench.instructions ? bench.instructions + n : nullptr;
  bench.markings = bench.markings ? bench.markings + n : nullptr;
  bench.slot_count = r.pick.slots.extra_count;
  bench.extra_count = 0;
  team_selection_best_eleven(pool.data(), static_cast<int>(pool.size()), bench, r.pick.squad + n,
                             r.options, r.club, r.side, r.judge);
  int k = 0;
  for (STAFF* p : pool) {
    if (!r.on_bench(p) && k < r.pick.reserve_count) r.pick.reserves[k++] = p;
  }
  for (; k < r.pick.reserve_count; ++k) r.pick.reserves[k] = nullptr;
}

// Replaces `k` restricted starters by the best of the unrestricted substitutes and the reserves.
void replace_starters(REPAIR& r, int k) {
  std::vector<int> slots = restricted_slots(r, 0, r.starters());
  std::vector<STAFF*> pool;
  for (int j = r.starters(); j < r.total(); ++j) {
    STAFF* p = r.pick.squad[j];
    if (p && !r.restricted(p)) pool.push_back(p);
  }
  for (STAFF* p : reserve_pool(r)) pool.push_back(p);
  std::vector<STAFF*> proposed = proposals(r, slots, pool);
  std::vector<bool> done(slots.size(), false);
  bool moved_up = false;
  for (int step = 0; step < k; ++step) {
    int i = least_loss(r, slots, proposed, done);
    if (i < 0) break;
    done[i] = true;
    STAFF* in = proposed[i];
    r.pick.squad[slots[i]] = in;
    if (!in) continue;
    r.leave_reserves(in);
    for (int j = r.starters(); j < r.total(); ++j) {
      if (r.pick.squad[j] == in) {
        r.pick.squad[j] = nullptr;
        moved_up = true;
      }
    }
  }
  if (moved_up) repick_bench(r);
}

// Takes `count` restricted substitutes off the bench, each replaced by a reserve where one fits.
int clear_bench(REPAIR& r, int count) {
  std::vector<int> slots = restricted_slots(r, r.starters(), r.total());
  std::vector<STAFF*> proposed = proposals(r, slots, reserve_pool(r));
  std::vector<bool> done(slots.size(), false);
  int removed = 0;
  for (; removed < count; ++removed) {
    int i = least_loss(r, slots, proposed, done);
    if (i < 0) break;
    done[i] = true;
    r.pick.squad[slots[i]] = proposed[i];
    if (proposed[i]) r.leave_reserves(proposed[i]);
  }
  return removed;
}

}  // namespace

bool team_selection_is_restricted(const STAFF* person, const CLUB* club, const SQUAD_RULE& rule) {
  if (!person || !club || !club->nation) return false;
  switch (rule.kind) {
    case RULE_NON_EU:
      return staff_is_foreign(person, club->nation, true) &&
             !staff_is_eu_national(person, club->nation);
    case RULE_FOREIGN:
      return staff_is_foreign(person, club->nation, true);
    case RULE_OVER_AGE:
      return person->age > rule.age_limit;
    default:
      return false;
  }
}

int team_selection_enforce_squad_rule(const CLUB* club, const STAFF* judge, const SQUAD_RULE& rule,
                                      int32_t options, MATCH_SQUAD_PICK& pick,
                                      const MATCH_MANAGER* side) {
  if (!rule.kind || !pick.squad) return 0;
  if (rule.allowed >= rule.restricted_total) return rule.restricted_total;
  REPAIR r{club, judge, rule, options, pick, side};
  for (int i = 0; i < pick.reserve_count; ++i) {
    if (r.restricted(pick.reserves[i])) pick.reserves[i] = nullptr;
  }
  int starters = r.count_restricted(0, r.starters());
  int to_go;
  if (starters > rule.allowed) {
    replace_starters(r, starters - rule.allowed);
    to_go = r.count_restricted(r.starters(), r.total());
  } else {
    to_go = starters + r.count_restricted(r.starters(), r.total()) - rule.allowed;
  }
  return to_go - clear_bench(r, to_go);
}
