// The team routines of full play that run every tick or at every stoppage: the acting order, the
// loose ball, the counter-attack flag, a side's cohesion and its man-marking with each player's
// direct opponent.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences_prefetch.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "code/contracts/staff_contract.h"
#include "framework/random_discard.h"
#include "framework/utils.h"

namespace {

int other(int side) { return 1 - side; }


int acting_weight(const MATCH_PLAYER& p) {
  float rolls = static_cast<float>(p.tick_rolls.pace + p.tick_rolls.anticipation);
  return static_cast<int>(rolls * (static_cast<float>(p.match_ability) * 0.005f + 0.5f) * p.condition);
}

// The acting order's key: the first player (the ball holder at a restart) ahead, then the higher
// weight, then home before away and squad order, the tie-break that keeps one order on every build.
// Side and squad index tell the players apart, so no two keys are equal.
constexpr size_t ACTING_PLACES = sizeof(KZ3_MATCH_ENGINE::order) / sizeof(MATCH_PLAYER*);
static_assert(MATCH_SIDES * MATCH_SQUAD <= ACTING_PLACES);
uint64_t acting_key(const MATCH_PLAYER& p, bool first, int weight) {
  const uint32_t descending = 0xFFFFFFFFu - (static_cast<uint32_t>(weight) ^ 0x80000000u);
  const auto squad = static_cast<uint8_t>(static_cast<int>(p.squad_index) + 128);
  const uint64_t tie = uint64_t{p.side} << 8 | squad;
  return uint64_t{first ? 0u : 1u} << 48 | uint64_t{descending} << 16 | tie;
}

// The players' keys as doubles, exact below 2^53 (the keys lie below 2^49), two to a lane pair. A
// player's place in the order is the number of keys below his (the keys all differ), counted over
// every pair two at a time without a branch: a tick's keys come in no order a branch could
// foretell, and a sort's comparisons, mostly mispredicted, cost more than counting the pairs. The
// pairs past the last key are filled out with a key above every other, below none: up to both
// sides' elevens the count runs over a fixed number of pairs, written out in full.
typedef double TWO_KEYS __attribute__((vector_size(16)));
typedef int64_t TWO_COUNTS __attribute__((vector_size(16)));
struct ACTING_KEYS {
  static constexpr int PAIRS = (ACTING_PLACES + 1) / 2;
  static constexpr int ELEVENS_PAIRS = MATCH_SIDES * 11 / 2;
  TWO_KEYS pairs[PAIRS];
  int used = 0;  // pairs counted over
  void set(int n, uint64_t key) { pairs[n / 2][n % 2] = static_cast<double>(key); }
  void close(int count) {
    used = std::max((count + 1) / 2, ELEVENS_PAIRS);
    for (int n = count; n < 2 * used; ++n) pairs[n / 2][n % 2] = 0x1p60;
  }
  // Over FIXED pairs, or over the pairs used for FIXED = 0.
  template <int FIXED>
  int below_in(double key) const {
    const TWO_KEYS mine = {key, key};
    TWO_COUNTS counts = {0, 0};
    const int counted = FIXED > 0 ? FIXED : used;
    for (int k = 0; k < counted; ++k) counts += pairs[k] < mine;  // -1 in a lane whose key is below
    return static_cast<int>(-(counts[0] + counts[1]));
  }
  int below(int n) const {
    const double key = pairs[n / 2][n % 2];
    return used == ELEVENS_PAIRS ? below_in<ELEVENS_PAIRS>(key) : below_in<0>(key);
  }
};

}  // namespace

void KZ3_MATCH_ENGINE::draw_acting_order() {
  // A draw for each squad place says whose player there (home or away) is listed first, but the
  // keys below tell every player apart by his side and squad place, so the listing order decides
  // nothing: the draws are taken and the players listed side by side.
  utils_random_discard(2, MATCH_SQUAD);
  // At a restart only the ball holder's place counts; the others keep the tie-break order.
  const bool at_restart = restart != RESTART_NONE;
  const MATCH_PLAYER* holder = at_restart ? ball_holder : nullptr;
  MATCH_PLAYER* listed[ACTING_PLACES];
  ACTING_KEYS keys;
  int count = 0;
  for (auto& side : players) {
    for (MATCH_PLAYER& p : side) {
      if (!p.on_pitch()) continue;
      keys.set(count, acting_key(p, &p == holder, at_restart ? 0 : acting_weight(p)));
      listed[count++] = &p;
    }
  }
  keys.close(count);
  for (int i = 0; i < count; ++i) order[keys.below(i)] = listed[i];
  order_count = static_cast<int8_t>(count);
}

void KZ3_MATCH_ENGINE::roll_ball() {
  if (ball_holder || ball_chaser || ball_roll == 0) return;
  if (restart != RESTART_NONE) {
    ball_roll = 0;
    ball_state = 0;
    return;
  }
  bool moves = ball_roll > 1 || (ball_roll == 1 && utils_random(2) == 0);
  if (moves) {
    --ball_roll;
    if (ball_state != 0) --ball_state;
    int d = ball_direction;
    if (d > 220 && d < 320) {
      --ball_col;
    } else if (d > 40 && d < 140) {
      ++ball_col;
    } else if (d > 130 && d < 230) {
      --ball_row;
    } else if (d < 50 || d > 310) {
      ++ball_row;
    }
  }
  if (ball_col < 0 || ball_col >= PITCH_COLUMNS || ball_row < 0 || ball_row >= PITCH_ROWS)
    ball_out(last_touch_side);
}

void KZ3_MATCH_ENGINE::check_counter_attack(int side) {
  counter_attack_on[side] = 0;
  int sum = 0;
  for (int depth = 1; depth <= 6; ++depth) {
    int row = side == 0 ? 6 - depth : 5 + depth;
    for (int column = 0; column < PITCH_COLUMNS; ++column)
      sum += zones[column][row].occupant_count[other(side)] * depth;
  }
  if (utils_random(15) + 30 < sum) counter_attack_on[side] = 1;
}

namespace {

constexpr int32_t GRIEVANCES_THAT_SPREAD = 0x17A0B;

// Whether the player's discontent weighs on the side this time (the draws in their order).
bool spreads_discontent(const MATCH_PLAYER& p) {
  const STAFF* staff = p.staff;
  const CLUB* club = staff ? staff->club : nullptr;
  const STAFF_CONTRACT* contract = club ? match_services.club_contract(staff, club) : nullptr;
  if (!contract || !p.player) return false;
  return utils_random(20) < rated(p.player->influence) &&
         utils_random(7000) < p.player->current_reputation &&
         rated(staff->professionalism) < utils_random(6) &&
         club->reputation - 750 < p.player->current_reputation &&
         (contract->grievances & GRIEVANCES_THAT_SPREAD) != 0;
}

}  // namespace

void KZ3_MATCH_ENGINE::update_cohesion(int side) {
  team_cohesion[side] = 0;
  strength_flag[side] = 0;
  int captain_slot =
      match_services.captain_slot(side_club(side), !side_first_team(side), false);
  const MATCH_PLAYER* captain =
      captain_slot >= 0 && captain_slot < MATCH_SQUAD ? &players[side][captain_slot] : nullptr;
  uint32_t positions_seen = 0;
  int cohesion = 0;
  for (MATCH_PLAYER& p : players[side]) {
    if (!p.on_pitch()) continue;
    // His match values read his likes and dislikes after the walk: asked for ahead.
    if (p.staff) prefetch_preferences(*p.staff);
    uint32_t bit = formation_shape_bit(static_cast<POSITION_FLAGS>(p.get_position_flags()));
    if (bit & positions_seen) cohesion -= 500;
    positions_seen |= bit;
    int leadership = p.leadership_score();
    bool is_captain = &p == captain;
    if (spreads_discontent(p)) {
      if (is_captain) {
        cohesion -= 3 * leadership;
      } else {
        cohesion -= utils_random(rated(p.staff->professionalism)) != 0 ? leadership : 2 * leadership;
      }
    }
    if (!is_captain) cohesion += leadership;
  }
  team_cohesion[side] = static_cast<int16_t>(cohesion);
  // Every player of the side takes the same captain's terms and side's terms: the first works them
  // out, the rest take them kept.
  captain_terms_side = -1;
  side_terms_side = -1;
  captain_terms_keeping = 1;
  for (MATCH_PLAYER& p : players[side]) {
    if (p.on_pitch()) p.update_match_values(true);
  }
  captain_terms_keeping = 0;
}

void KZ3_MATCH_ENGINE::assign_man_marking() {
  for (int side = 0; side < MATCH_SIDES; ++side) {
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      const MATCH_PLAYER& p = players[side][i];
      if (!p.on_pitch()) continue;
      uint8_t marking = slot_marking(formations[side], p.formation_slot);
      if (!(marking & 0x10) || !(marking & 0x04)) continue;
      int8_t opponent = get_direct_opponent(side, i);
      // No direct opponent leaves the slot without a target.
      formations[side].set_slot_player(p.formation_slot,
                                       opponent >= 0 ? players[other(side)][opponent].staff : nullptr);
    }
  }
}

namespace {

// Each role or lane bit of Q with the bits an opponent needs to face it.
struct MIRROR {
  int bit;
  int needs;
};
constexpr MIRROR ROLE_MIRRORS[] = {{0x02, 0x40}, {0x04, 0x40}, {0x08, 0x20}, {0x10, 0x10},
                                   {0x20, 0x08}, {0x40, 0x06}};
constexpr MIRROR LANE_MIRRORS[] = {{0x80, 0x800}, {0x100, 0x400}, {0x200, 0x200},
                                   {0x400, 0x100}, {0x800, 0x80}};
constexpr int LANE_INDEX[] = {1, 3, 4, 5, 7};

bool mirrors(int q, int s) {
  for (const MIRROR& m : ROLE_MIRRORS)
    if ((q & m.bit) && !(s & m.needs)) return false;
  for (const MIRROR& m : LANE_MIRRORS)
    if ((q & m.bit) && !(s & m.needs)) return false;
  return true;
}

}  // namespace

int8_t KZ3_MATCH_ENGINE::get_direct_opponent(int side, int squad_index) const {
  const MATCH_PLAYER& p = players[side][squad_index];
  int q = p.on_pitch() ? p.get_position_flags() : 0;
  if (!p.on_pitch() || (q & POSITION_GOALKEEPER)) return -1;
  const MATCH_PLAYER* others = players[other(side)];
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    int s = others[i].on_pitch() ? others[i].get_position_flags() : 0;
    if (s != 0 && mirrors(q, s)) return static_cast<int8_t>(i);
  }
  int line = 0;
  int lane = 0;
  if (!formation_split_position(static_cast<POSITION_FLAGS>(q), &line, &lane)) return -1;
  int own_line = line - 1;
  int own_lane = LANE_INDEX[lane];
  int8_t best = -1;
  float best_distance = 0.0f;
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    if (!others[i].on_pitch()) continue;
    int s = others[i].get_position_flags();
    int their_line = 0;
    int their_lane = 0;
    if (s == POSITION_GOALKEEPER || !formation_split_position(static_cast<POSITION_FLAGS>(s), &their_line, &their_lane))
      continue;
    float d = zone_distance_table(std::abs(own_line - (7 - their_line)),
                                  std::abs(own_lane - (8 - LANE_INDEX[their_lane])));
    if (best < 0 || d < best_distance) {
      best = static_cast<int8_t>(i);
      best_distance = d;
    }
  }
  return best;
}

void KZ3_MATCH_ENGINE::add_side_performance(int side, int16_t amount) {
  for (MATCH_PLAYER& p : players[side]) {
    if (p.on_pitch()) p.performance = static_cast<int16_t>(p.performance + amount);
  }
}
