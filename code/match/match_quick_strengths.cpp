// The quick simulation's seven team strengths, built every minute from the players on the pitch,
// and the performance credits that its outcomes give the players by position class.
#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_quick.h"
#include "code/database/position_flags.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/utils.h"

namespace {

// The seven values of one player: defence, attack, finishing, keeping, aggression, aerial attack,
// aerial defence (the order of QUICK_STRENGTH); an eighth lane, always 0, lets the lanes run
// together.
constexpr int LANES = 8;
// Four lanes held in one register, so that a player's values never pass through memory between
// the steps that build them. Every row of four lanes read lies on a 16-byte line: each read is one
// aligned load, which the arithmetic takes straight from memory.
typedef float FOUR_LANES __attribute__((vector_size(16)));
FOUR_LANES four_lanes(const float* lanes) {
  FOUR_LANES v;
  std::memcpy(&v, __builtin_assume_aligned(lanes, 16), sizeof v);
  return v;
}
// Lanes 0-3 (defence, attack, finishing, keeping) and 4-7.
struct PLAYER_VALUES {
  FOUR_LANES low;
  FOUR_LANES high;
};
// Four whole-number sums; each lane takes a value times its share truncated toward zero, as a
// cast to int does.
typedef int32_t FOUR_SUMS __attribute__((vector_size(16)));
FOUR_SUMS shared(FOUR_LANES values, const float* share) {
  return __builtin_convertvector(values * four_lanes(share), FOUR_SUMS);
}

// x a from 16 up, x b below 6, x c at 6..9.
float triple(int byte, float a, float b, float c) {
  if (byte >= 16) return a;
  if (byte < 6) return b;
  if (byte <= 9) return c;
  return 1.0f;
}

// The factor of the first band whose floor the value reaches, bands listed from the top; 1 when
// none is reached, or when the band's factor is 1.
struct BAND {
  int floor;
  float factor;
};
template <size_t N>
float band(int value, const BAND (&bands)[N]) {
  for (const BAND& b : bands)
    if (value >= b.floor) return b.factor;
  return 1.0f;
}

constexpr int LOWEST = -100000;

// The seven values of a player before his condition counts: each value is this plus his
// condition, with its constant added where the value's sum has it.
void values_before_condition(const MATCH_ATTRIBUTES& a, uint8_t foul_byte, float (&x)[LANES]) {
  // The foul tendency is stored in a byte before it counts.
  const auto foul = static_cast<float>(foul_byte);
  x[QUICK_DEFENCE] = (a.tackling + a.positioning + a.pace + a.anticipation + 50.0f) * 0.5f + 48.0f;
  x[QUICK_ATTACK] = (2.0f * a.vision + 2.0f * a.passing + a.flair + a.heading + 1.5f * a.crossing + 50.0f) * 0.5f;
  x[QUICK_FINISHING] = (a.dribbling + a.acceleration + 1.5f * a.movement + 2.0f * a.finishing +
                        1.5f * a.anticipation + a.heading + a.pace + 50.0f) * 0.5f;
  x[QUICK_KEEPING] = (a.reflexes + a.positioning + a.handling + 50.0f) * 0.5f + 50.0f;
  x[QUICK_AGGRESSION] = (foul + a.aggression + 50.0f) * 0.5f + 50.0f;
  x[QUICK_AERIAL_DEFENCE] = (a.jumping + a.positioning + a.handling + 50.0f) * 0.5f + 50.0f;
  x[QUICK_AERIAL_ATTACK] = (a.jumping + a.positioning + a.heading + 50.0f) * 0.5f + 50.0f;
  x[LANES - 1] = 0.0f;
}

// Each value plus the condition, its constant (attack 57, finishing 76) and -100, in that order:
// adding 0 to the others changes nothing that the -100 leaves, so lanes 4-7, whose constants are
// all 0, add none (a sum of -0 made +0 by it is -100 all the same).
PLAYER_VALUES with_condition(const float (&x)[LANES], float cond) {
  alignas(16) constexpr float CONSTANT[LANES] = {0.0f, 57.0f, 76.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  return PLAYER_VALUES{four_lanes(x) + cond + four_lanes(CONSTANT) - 100.0f, four_lanes(x + 4) + cond - 100.0f};
}

// How one value (defence, attack or finishing) is adjusted by the player's record: what is added,
// then each factor in turn, in the order they are applied.
class ADJUSTMENT {
 public:
  ADJUSTMENT(QUICK_VALUES_KEPT& kept, int value) : kept_(kept), value_(value) {}
  void add(float amount) { kept_.added[added_++][value_] = amount; }
  // A factor of 1 changes nothing and is left out: the lane's other factors keep their order.
  void times(float factor) {
    if (factor == 1.0f) return;
    kept_.factors[factors_++][value_] = factor;
  }

 private:
  QUICK_VALUES_KEPT& kept_;
  int value_;
  int added_ = 0;
  int factors_ = 0;
};

void clear_adjustments(QUICK_VALUES_KEPT& kept) {
  for (auto& lanes : kept.added) std::fill(std::begin(lanes), std::end(lanes), 0.0f);
  for (auto& lanes : kept.factors) std::fill(std::begin(lanes), std::end(lanes), 1.0f);
}

// The three adjusted values side by side: each lane adds and multiplies in its own order (adding
// 0 and multiplying by 1 change nothing), and the lanes' chains run together. The factor rows are
// taken written out one after another: the rows past the lane's own factors are 1, so the product
// is the one its own factors give, with no loop on the count; the players' chains do not depend on
// each other and overlap. The last rows, which hardly any player fills, are taken only when some
// lane has a factor there (multiplying by 1 changes nothing), which shortens the chain of nearly
// every player. Keeping, the fourth lane, rides along: it adds 0 and is multiplied by 1, which
// leaves it as it was (a zero's sign aside, which no share's whole number keeps).
constexpr size_t FACTOR_ROWS = std::extent_v<decltype(QUICK_VALUES_KEPT::factors)>;
constexpr size_t SHORT_FACTOR_ROWS = 7;
template <size_t FIRST, size_t... ROW>
FOUR_LANES times_rows(FOUR_LANES v, const float (&rows)[FACTOR_ROWS][4], std::index_sequence<ROW...>) {
  ((v = v * four_lanes(rows[FIRST + ROW])), ...);
  return v;
}

// Whether some lane has a factor other than 1 past the first SHORT_FACTOR_ROWS rows.
bool long_factors(const QUICK_VALUES_KEPT& kept) {
  for (size_t row = SHORT_FACTOR_ROWS; row < FACTOR_ROWS; ++row)
    for (float factor : kept.factors[row])
      if (factor != 1.0f) return true;
  return false;
}

void adjust(FOUR_LANES& values, const QUICK_VALUES_KEPT& kept) {
  FOUR_LANES v = values;
  for (const auto& lanes : kept.added) v = v + four_lanes(lanes);
  v = times_rows<0>(v, kept.factors, std::make_index_sequence<SHORT_FACTOR_ROWS>{});
  if (kept.long_factors)
    v = times_rows<SHORT_FACTOR_ROWS>(v, kept.factors, std::make_index_sequence<FACTOR_ROWS - SHORT_FACTOR_ROWS>{});
  values = v;
}

void adjust_defence(ADJUSTMENT dv, const PLAYER& r, QUICK_CLASS c) {
  const float ca_factor[QUICK_CLASSES + 1] = {0.01f, 0.1f, 0.1f, 0.028f, 0.01f, 0.01f, 0.01f, 0.01f};
  dv.add(static_cast<float>(r.influence / 4));
  dv.add(static_cast<float>(r.current_ability) * ca_factor[c]);
  dv.times(triple(r.marking, 1.05f, 0.95f, 0.98f));
  dv.times(triple(r.stamina, 1.05f, 0.9f, 0.95f));
  dv.times(triple(r.work_rate, 1.02f, 0.95f, 0.98f));
  dv.times(triple(r.tackling, 1.05f, 0.95f, 0.98f));
  dv.times(triple(r.anticipation, 1.05f, 0.95f, 0.98f));
  dv.times(triple(r.jumping, 1.02f, 0.95f, 0.98f));
  dv.times(triple(r.heading, 1.02f, 0.95f, 0.98f));
  dv.times(band(r.pace + r.acceleration, {{36, 1.02f}, {20, 1.0f}, {10, 0.98f}, {LOWEST, 0.9f}}));
}

void adjust_attack(ADJUSTMENT av, const PLAYER& r, QUICK_CLASS c) {
  const float ca_factor[QUICK_CLASSES + 1] = {0.01f, 0.01f, 0.01f, 0.0125f, 0.21f, 0.26f, 0.1f, 0.01f};
  av.add(static_cast<float>(r.current_ability) * ca_factor[c]);
  av.times(band(r.work_rate, {{16, 1.05f}, {6, 1.0f}, {LOWEST, 0.92f}}));
  av.times(band(r.stamina, {{16, 1.02f}, {6, 1.0f}, {LOWEST, 0.95f}}));
  av.times(band(r.field_53, {{16, 1.1f}, {6, 1.0f}, {LOWEST, 0.9f}}));
  av.times(triple(r.passing, 1.15f, 0.8f, 0.92f));
  av.times(triple(r.creativity, 1.15f, 0.8f, 0.92f));
  av.times(band(r.technique + r.pace + r.dribbling + r.acceleration,
                {{76, 1.08f}, {66, 1.05f}, {51, 1.02f}, {36, 1.0f}, {26, 0.98f}, {LOWEST, 0.92f}}));
  av.times(band(r.anticipation, {{16, 1.1f}, {10, 1.0f}, {LOWEST, 0.95f}}));
  av.times(triple(r.off_the_ball, 1.05f, 0.95f, 0.98f));
  av.times(band(r.teamwork, {{16, 1.02f}, {10, 1.0f}, {LOWEST, 0.95f}}));
}

void adjust_finishing(ADJUSTMENT fv, const PLAYER& r, QUICK_CLASS c) {
  const float ca_factor[QUICK_CLASSES + 1] = {0.01f, 0.01f, 0.01f, 0.015f, 0.06f, 0.11f, 0.2f, 0.01f};
  fv.add(static_cast<float>(r.current_ability) * ca_factor[c]);
  fv.times(triple(r.work_rate, 1.02f, 0.95f, 0.98f));
  fv.times(triple(r.stamina, 1.02f, 0.95f, 0.98f));
  fv.times(band(r.field_53, {{16, 1.05f}, {11, 1.02f}, {6, 1.0f}, {LOWEST, 0.92f}}));
  fv.times(band(r.long_shots, {{16, 1.04f}, {11, 1.02f}, {6, 1.0f}, {LOWEST, 0.98f}}));
  fv.times(band(r.pace + r.dribbling + r.acceleration + r.technique,
                {{76, 1.08f}, {66, 1.05f}, {51, 1.02f}, {25, 0.95f}, {10, 0.85f}, {LOWEST, 0.65f}}));
  fv.times(triple(r.anticipation, 1.08f, 0.9f, 0.97f));
  fv.times(band(r.off_the_ball, {{16, 1.08f}, {11, 1.02f}, {6, 1.0f}, {LOWEST, 0.92f}}));
  fv.times(band(r.technique, {{16, 1.05f}}));
}

// The drift of the performance per minute and the share of each value, by position class.
struct CLASS_ROW {
  int drift;
  int high;  // from this performance (after the drift) it falls by 5, below it rises by 5
  alignas(16) float share[LANES];  // the order of QUICK_STRENGTH; the eighth lane 0
};
constexpr CLASS_ROW CLASS_ROWS[QUICK_CLASSES] = {
    {3, 7921, {0.16f, 0.0f, 0.0f, 2.0f, 0.1f, 0.0f, 0.16f}},         // GK
    {13, 5941, {1.05f, 0.2f, 0.1f, 0.25f, 0.5f, 0.75f, 0.5f}},       // SW
    {13, 5941, {1.0f, 0.15f, 0.1f, 0.2f, 0.5f, 0.75f, 0.5f}},        // D
    {12, 5611, {0.85f, 0.255f, 0.235f, 0.15f, 0.5f, 0.75f, 0.5f}},   // DM
    {8, 6271, {0.4f, 0.75f, 0.68f, 0.05f, 0.5f, 0.75f, 0.5f}},       // M
    {11, 6930, {0.15f, 1.2f, 0.95f, 0.02f, 0.5f, 0.75f, 0.35f}},     // AM
    {25, 7591, {0.05f, 1.02f, 1.5f, 0.02f, 0.5f, 1.5f, 0.2f}},       // F
};

// A class's row as the player's kept values hold it (no shares for no class).
void keep_class_row(QUICK_VALUES_KEPT& kept, int8_t c) {
  const bool classed = c >= 0 && c < QUICK_CLASSES;
  const CLASS_ROW* row = classed ? &CLASS_ROWS[c] : nullptr;
  kept.shares = row ? row->share : nullptr;
  kept.drift = row ? row->drift : 0;
  kept.high = row ? row->high : 0;
}

void drift_performance(MATCH_PLAYER& p, const QUICK_VALUES_KEPT& kept) {
  int perf = p.performance - kept.drift;
  perf += perf >= kept.high ? -5 : 5;
  p.performance = static_cast<int16_t>(perf);
}

// The player's kept values worked out again from what they come from, `c`, `foul` and `record`
// among them. Out of line: it runs only when something has changed.
[[gnu::noinline]] const QUICK_VALUES_KEPT& take_kept_values(QUICK_VALUES_KEPT& kept, const MATCH_PLAYER& p, int8_t c,
                                                           const PLAYER* record) {
  const auto foul = static_cast<uint8_t>(p.foul_tendency(nullptr));
  kept.attributes = p.effective;
  kept.serial = p.effective_serial;
  kept.player = record;
  kept.position_class = c;
  kept.foul = foul;
  kept.temper = p.temper;
  kept.provocations = p.provocations;
  kept.kept = 1;
  const auto speed = static_cast<float>(30 - (p.player ? p.player->stamina : 0));
  if (record) {
    const auto consistency = static_cast<float>(record->consistency);
    const float bounds[4] = {consistency, 20.0f, consistency, 20.0f};
    std::copy(std::begin(bounds), std::end(bounds), kept.draw_bounds);
    for (int lane = 0; lane < 4; ++lane) kept.draw_reciprocals[lane] = remainder_reciprocal(bounds[lane]);
  }
  for (int band = 0; band < 4; ++band) kept.run_cost[band] = MATCH_PLAYER::run_cost(speed, band);
  values_before_condition(p.effective, foul, kept.before_condition);
  keep_class_row(kept, c);
  if (record) {
    clear_adjustments(kept);
    const auto klass = static_cast<QUICK_CLASS>(c);
    adjust_defence(ADJUSTMENT(kept, QUICK_DEFENCE), *record, klass);
    adjust_attack(ADJUSTMENT(kept, QUICK_ATTACK), *record, klass);
    adjust_finishing(ADJUSTMENT(kept, QUICK_FINISHING), *record, klass);
    kept.long_factors = long_factors(kept) ? 1 : 0;
  }
  return kept;
}

// The player's kept values, worked out again when anything they come from has changed: his
// position class `c`, his record, his temper and provocations (which give his foul tendency) or his
// attributes. While quick play runs (`serial_stands`) every write of the attributes counts up their
// serial. Inline: every player on the pitch asks every minute, and almost always nothing has changed.
[[gnu::always_inline]] inline const QUICK_VALUES_KEPT& kept_values(QUICK_VALUES_KEPT& kept, const MATCH_PLAYER& p,
                                                                   int8_t c, bool serial_stands) {
  const PLAYER* record = p.staff->player ? p.player : nullptr;
  if (kept.kept && kept.position_class == c && kept.player == record && kept.provocations == p.provocations &&
      std::bit_cast<uint32_t>(kept.temper) == std::bit_cast<uint32_t>(p.temper) &&
      (serial_stands ? kept.serial == p.effective_serial
                     : std::memcmp(&kept.attributes, &p.effective, sizeof kept.attributes) == 0))
    return kept;
  return take_kept_values(kept, p, c, record);
}

// An inconsistent player's defence, attack and finishing may each fall by a quarter: two draws
// for each, in that order, below his consistency and below 20 (a consistency of 0 draws nothing
// and is 0). The falls are taken together as one product of the lanes (a lane that does not fall
// is multiplied by 1, which changes nothing): the lanes that fall make a mask, bit k for lane k,
// and the mask picks the row of factors, without a branch on the draws.
static_assert(QUICK_DEFENCE == 0 && QUICK_ATTACK == 1 && QUICK_FINISHING == 2 && QUICK_KEEPING == 3);
constexpr int CONSISTENCY_DRAWS = 6;
constexpr int FALLING_LANES = 3;
constexpr float FALLEN = 0.75f;
struct FALL_ROWS {
  alignas(16) float of[1 << FALLING_LANES][4];
};
constexpr FALL_ROWS fall_rows() {
  FALL_ROWS rows{};
  for (int mask = 0; mask < 1 << FALLING_LANES; ++mask)
    for (int lane = 0; lane < 4; ++lane) rows.of[mask][lane] = (mask >> lane & 1) ? FALLEN : 1.0f;
  return rows;
}
constexpr FALL_ROWS FALLS = fall_rows();
template <typename DRAW>
FOUR_LANES falls_one_by_one(int consistency, DRAW draw) {
  int falling = 0;
  for (int lane = 0; lane < FALLING_LANES; ++lane) {
    const int a = consistency > 0 ? draw(consistency) : 0;
    falling |= (a < draw(20)) << lane;
  }
  return four_lanes(FALLS.of[falling]);
}

// The falls drawn one at a time from the sequence.
struct SINGLE_FALLS {
  FOUR_LANES falls(const QUICK_VALUES_KEPT& kept) {
    return falls_one_by_one(kept.player->consistency, [](int32_t n) { return utils_random(n); });
  }
};

// The falls drawn straight from the table. A consistency above 0 takes its six draws as two rows
// of four side by side, the first four and the last four, each lane's bound the row of kept bounds
// (his consistency, 20, his consistency, 20), and each lane's draw below his consistency meets
// its draw below 20 side by side.
struct RUN_FALLS {
  RANDOM_RUN& run;
  FOUR_LANES remainders(const int32_t* next, FOUR_LANES bounds, FOUR_LANES reciprocals) const {
    RANDOM_FOUR_INTS entries;
    std::memcpy(&entries, next, sizeof entries);
    return four_remainders_by_reciprocal(entries + run.mixer, bounds, reciprocals);
  }
  FOUR_LANES falls(const QUICK_VALUES_KEPT& kept) {
    const int consistency = kept.player->consistency;
    if (consistency == 0) return falls_one_by_one(0, [this](int32_t n) { return run.draw_small(n); });
    const FOUR_LANES bounds = four_lanes(kept.draw_bounds);
    const FOUR_LANES reciprocals = four_lanes(kept.draw_reciprocals);
    const FOUR_LANES first = remainders(run.next, bounds, reciprocals);
    const FOUR_LANES last = remainders(run.next + 2, bounds, reciprocals);
    run.next += CONSISTENCY_DRAWS;
    // Lane k: the draw below his consistency and the draw below 20 for value k; the fourth lane
    // meets itself and never falls.
    const FOUR_LANES below_consistency = __builtin_shuffle(first, last, RANDOM_FOUR_INTS{0, 2, 6, 5});
    const FOUR_LANES below_20 = __builtin_shuffle(first, last, RANDOM_FOUR_INTS{1, 3, 7, 5});
    // A lane that falls takes 1 less the quarter its mask keeps (0.75, exact); the rest take 1.
    constexpr FOUR_LANES STAND{1.0f, 1.0f, 1.0f, 1.0f};
    constexpr FOUR_LANES QUARTER{1.0f - FALLEN, 1.0f - FALLEN, 1.0f - FALLEN, 1.0f - FALLEN};
    const RANDOM_FOUR_INTS falling = below_consistency < below_20;
    return STAND - reinterpret_cast<FOUR_LANES>(falling & reinterpret_cast<RANDOM_FOUR_INTS>(QUARTER));
  }
};

void scale(int16_t& strength, float factor) { strength = static_cast<int16_t>(quick_scale(strength, factor)); }

// The domestic boost of attack in the leagues of some nations.
float domestic_attack(int32_t nation_id) {
  using namespace named_index;
  struct NATION_FACTOR {
    const int32_t* nation;
    float factor;
  };
  // One table for every call.
  static constexpr NATION_FACTOR factors[] = {{&GERMANY, 1.15f}, {&SCOTLAND, 1.15f}, {&BELGIUM, 1.15f},
                                              {&SWEDEN, 1.25f},  {&NORWAY, 1.05f},   {&ENGLAND, 1.05f},
                                              {&HOLLAND, 1.1f},  {&DENMARK, 1.1f},   {&PORTUGAL, 1.1f},
                                              {&FRANCE, 1.1f}};
  for (const NATION_FACTOR& f : factors)
    if (*f.nation >= 0 && *f.nation == nation_id) return f.factor;
  return 1.0f;
}

// A home club below this reputation is a small one, whose attack and finishing rise at home: every
// club outside a top division, so that the divisions below it score about as often as it does.
constexpr int SMALL_CLUB_REPUTATION = 5000;

// The side's attack, finishing and defence scaled for the fixture: a domestic league, a friendly,
// a small home club, the reputations of the two clubs and the score so far. The home side's attack
// rises by about a sixth, so that home sides win as often as in real leagues.
// Inline on the caller's values, which stay in registers through the three chains of steps.
[[gnu::always_inline]] inline void fixture_factors(const KZ3_MATCH_ENGINE& e, int side, int16_t& attack,
                                                   int16_t& finishing, int16_t& defence) {
  const FIXTURE* fixture = e.fixture;
  const CLUB* home = fixture ? fixture->home : nullptr;
  const CLUB* away = fixture ? fixture->away : nullptr;
  const QUICK_FIXTURE_TERMS& terms = e.quick_fixture_terms();
  if (terms.domestic) scale(attack, terms.domestic_attack);
  scale(attack, 1.05f);
  scale(finishing, 1.02f);
  if (terms.friendly) scale(attack, 1.1f);
  if (!home || !away) return;
  if (home->reputation < SMALL_CLUB_REPUTATION) {
    scale(attack, 1.04f);
    scale(finishing, 1.15f);
  }
  const int d = home->reputation - away->reputation;
  const bool no_goal = e.team_stats[side].goals == 0;
  if (side == 0) {
    if (d > 1000) {
      scale(attack, 1.18f);
      scale(finishing, 1.02f);
      scale(defence, 1.02f);
    } else if (d <= -250) {
      scale(defence, 1.02f);
      scale(attack, 1.12f);
    } else {
      scale(attack, 1.18f);
      scale(finishing, 1.01f);
      scale(defence, 1.01f);
    }
    // The favourites at home: (from d, finishing without a goal yet, defence).
    struct FAVOURITE {
      int from;
      float finishing, defence;
    };
    for (const FAVOURITE& f : {FAVOURITE{1251, 1.02f, 1.05f}, FAVOURITE{751, 1.02f, 1.03f}, FAVOURITE{251, 1.01f, 1.02f}}) {
      if (d < f.from) continue;
      if (no_goal) scale(finishing, f.finishing);
      scale(defence, f.defence);
      break;
    }
  } else if (d < -750 && no_goal) {
    scale(finishing, 1.02f);
    scale(defence, 1.01f);
  }
}

// The better eleven's edge: a side's attack and defence rise by ABILITY_EDGE times its eleven's
// lead in mean current ability, as a share of the two elevens' abilities together, and the other
// side's fall by as much. Two equal elevens play as before; without it the better side (an eleven
// forty points or more above the other) wins only three league matches in five, where fully
// played matches and real leagues give it two in three or more.
constexpr float ABILITY_EDGE = 0.3f;

// The mean current ability of the side's players on the pitch (0 for none), kept with the
// pickers' view of the side.
float eleven_ability(const KZ3_MATCH_ENGINE& e, int side) {
  int count = 0;
  e.quick_pick_entries(side, &count);
  return e.quick_picks_ability[side];
}

float ability_edge(const KZ3_MATCH_ENGINE& e, int side) {
  const float own = eleven_ability(e, side);
  const float other = eleven_ability(e, 1 - side);
  return own + other > 0.0f ? 1.0f + ABILITY_EDGE * (own - other) / (own + other) : 1.0f;
}

// The side's sums: each player on the pitch, in squad order as the pickers keep the side (with
// his position class), spends his condition and takes his values, adjusted by his record, then his
// consistency falls, the drift and his part of the sums, which run in registers four lanes at a
// time. A player without a person is left out, the rest of the side still counting.
struct SIDE_SUMS {
  FOUR_SUMS low{};
  FOUR_SUMS high{};
  bool missing_person = false;
  bool from_run = false;
};

// The side's players with a person beside their kept values: the list kept from the side's last
// strengths while it stands, else taken afresh. Every player's kept values are made good before the
// sums are built from them: what the values come from (his attributes, temper, provocations, record
// and class) is written by neither his condition's spending nor the drift of his performance, so
// each player's values are the ones he would have taken at his turn, and the sums' loop calls
// nothing, its constants and running sums staying in registers.
const QUICK_SIDE_PLAYERS& side_players(KZ3_MATCH_ENGINE& e, int side, const QUICK_PICK_ENTRY* entries, int on_pitch) {
  QUICK_SIDE_PLAYERS& players = e.quick_side[side];
  if (players.stands && players.writes == e.effective_writes) return players;
  const bool serial_stands = e.places_kept != 0;
  players.count = 0;
  players.missing_person = 0;
  for (int k = 0; k < on_pitch; ++k) {
    const QUICK_PICK_ENTRY& entry = entries[k];
    MATCH_PLAYER& p = e.players[side][entry.index];
    if (!p.staff) {
      players.missing_person = 1;
      continue;
    }
    players.kept[players.count] = &kept_values(e.quick_kept[side][entry.index], p, entry.position_class, serial_stands);
    players.player[players.count++] = &p;
  }
  players.writes = e.effective_writes;
  players.stands = serial_stands;
  return players;
}

template <typename FALLS_DRAWN>
SIDE_SUMS side_sums(const QUICK_SIDE_PLAYERS& players, FALLS_DRAWN drawn) {
  FOUR_SUMS low{}, high{};
  for (int k = 0; k < players.count; ++k) {
    MATCH_PLAYER& p = *players.player[k];
    const QUICK_VALUES_KEPT& kept = *players.kept[k];
    p.spend(kept.run_cost[MATCH_PLAYER::run_band(p.condition)]);
    PLAYER_VALUES values = with_condition(kept.before_condition, p.condition / 100.0f);
    if (kept.player) {
      adjust(values.low, kept);
      values.low = values.low * drawn.falls(kept);
    }
    const float* shares = kept.shares;
    if (!shares) continue;
    drift_performance(p, kept);
    low += shared(values.low, shares);
    high += shared(values.high, shares + 4);
  }
  return SIDE_SUMS{low, high, players.missing_person != 0, std::is_same_v<FALLS_DRAWN, RUN_FALLS>};
}

}  // namespace

void KZ3_MATCH_ENGINE::quick_team_strengths(int side) {
  // The drift of each player's performance reads it.
  quick_pay_credits(side);
  // The side's draws run as one, straight from the table, wherever a run long enough for every
  // player's draws starts before the sequence wraps.
  int on_pitch = 0;
  const QUICK_PICK_ENTRY* entries = quick_pick_entries(side, &on_pitch);
  const QUICK_SIDE_PLAYERS& players = side_players(*this, side, entries, on_pitch);
  RANDOM_RUN run;
  const SIDE_SUMS sums_of_side = random_run_begin(CONSISTENCY_DRAWS * on_pitch, run)
                                     ? side_sums(players, RUN_FALLS{run})
                                     : side_sums(players, SINGLE_FALLS{});
  if (sums_of_side.from_run) random_run_end(run);
  const bool missing_person = sums_of_side.missing_person;
  // Reported once, after the side's draws.
  if (missing_person && !missing_person_reported) ERROR_REPORT();
  if (missing_person) missing_person_reported = 1;
  int sums[LANES];
  std::memcpy(sums, &sums_of_side.low, sizeof sums_of_side.low);
  std::memcpy(sums + 4, &sums_of_side.high, sizeof sums_of_side.high);
  const float edge = ability_edge(*this, side);
  for (int k : {QUICK_DEFENCE, QUICK_ATTACK}) sums[k] = quick_scale(sums[k], edge);
  int16_t strengths[7];
  for (int k = 0; k < 7; ++k) strengths[k] = static_cast<int16_t>(sums[k]);
  fixture_factors(*this, side, strengths[QUICK_ATTACK], strengths[QUICK_FINISHING], strengths[QUICK_DEFENCE]);
  for (int k = 0; k < 7; ++k) quick_strengths[k][side] = strengths[k];
}

QUICK_FIXTURE_TERMS KZ3_MATCH_ENGINE::take_quick_fixture_terms() const {
  const CLUB* home = fixture ? fixture->home : nullptr;
  const CLUB_COMP* comp = fixture ? fixture->comp : nullptr;
  QUICK_FIXTURE_TERMS terms{1, 0, 0, 1.0f};
  terms.domestic = home && comp && home->nation && home->nation == comp->nation;
  if (terms.domestic) terms.domestic_attack = domestic_attack(home->nation->id);
  terms.friendly = !comp || FRIENDLY::is_friendly_comp(comp);
  return terms;
}

void KZ3_MATCH_ENGINE::forget_quick_values() {
  for (auto& side : quick_kept)
    for (QUICK_VALUES_KEPT& kept : side) kept.kept = 0;
  for (QUICK_SIDE_PLAYERS& players : quick_side) players.stands = 0;
  quick_terms.kept = 0;
}

// A list that the side's next strengths would use is the one its kept picks give (picks to be taken
// afresh drop the list first).
bool KZ3_MATCH_ENGINE::kept_side_players_hold(int side) const {
  const QUICK_SIDE_PLAYERS& list = quick_side[side];
  if (!list.stands || list.writes != effective_writes || !places_kept || quick_picks_stale || !quick_picks_taken[side])
    return true;
  int count = 0;
  bool missing = false;
  for (int k = 0; k < quick_picks_count[side]; ++k) {
    const int i = quick_picks[side][k].index;
    if (!players[side][i].staff) {
      missing = true;
      continue;
    }
    if (count >= list.count || list.player[count] != &players[side][i] || list.kept[count] != &quick_kept[side][i])
      return false;
    ++count;
  }
  return count == list.count && missing == (list.missing_person != 0);
}

bool KZ3_MATCH_ENGINE::kept_quick_values_hold() const {
  for (int side = 0; side < MATCH_SIDES; ++side)
    if (!kept_side_players_hold(side)) return false;
  if (quick_terms.kept) {
    const QUICK_FIXTURE_TERMS fresh = take_quick_fixture_terms();
    if (fresh.domestic != quick_terms.domestic || fresh.friendly != quick_terms.friendly ||
        std::bit_cast<uint32_t>(fresh.domestic_attack) != std::bit_cast<uint32_t>(quick_terms.domestic_attack))
      return false;
  }
  for (int side = 0; side < MATCH_SIDES; ++side) {
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      const QUICK_VALUES_KEPT& kept = quick_kept[side][i];
      const MATCH_PLAYER& p = players[side][i];
      if (!p.on_pitch() || !p.staff) continue;
      QUICK_VALUES_KEPT fresh{};
      kept_values(fresh, p, static_cast<int8_t>(quick_class(p)), false);
      if (!kept.kept || kept.position_class != fresh.position_class || kept.foul != fresh.foul ||
          kept.player != fresh.player ||
          std::memcmp(&kept.attributes, &fresh.attributes, sizeof kept.attributes) != 0 ||
          std::memcmp(kept.before_condition, fresh.before_condition, sizeof kept.before_condition) != 0 ||
          std::memcmp(kept.run_cost, fresh.run_cost, sizeof kept.run_cost) != 0 || kept.shares != fresh.shares ||
          kept.drift != fresh.drift || kept.high != fresh.high)
        return false;
      if (kept.player && (std::memcmp(kept.added, fresh.added, sizeof kept.added) != 0 ||
                          std::memcmp(kept.draw_bounds, fresh.draw_bounds, sizeof kept.draw_bounds) != 0 ||
                          std::memcmp(kept.draw_reciprocals, fresh.draw_reciprocals, sizeof kept.draw_reciprocals) != 0 ||
                          std::memcmp(kept.factors, fresh.factors, sizeof kept.factors) != 0 ||
                          kept.long_factors != fresh.long_factors))
        return false;
    }
  }
  return true;
}

void KZ3_MATCH_ENGINE::quick_credit(int side, int amount, QUICK_CREDIT table) {
  // Every player on the pitch takes the amount times his class's factor, truncated toward zero as
  // quick_scale does (a factor of 0 adds 0): the products are taken four at a time from the side's
  // credit row and added to what the side owes, the rows past its players adding 0.
  int count = 0;
  quick_pick_entries(side, &count);
  const float* row = quick_credit_rows[side][table];
  const auto value = static_cast<float>(amount);
  const FOUR_LANES values{value, value, value, value};
  int32_t* owed = quick_owed[side];
  for (int k = 0; k < count; k += 4) {
    FOUR_SUMS four;
    std::memcpy(&four, owed + k, sizeof four);
    four += __builtin_convertvector(values * four_lanes(row + k), FOUR_SUMS);
    std::memcpy(owed + k, &four, sizeof four);
  }
  quick_owing[side] = 1;
}

void KZ3_MATCH_ENGINE::quick_pay_credits(int side) const {
  for (int s = 0; s < MATCH_SIDES; ++s) {
    if ((side >= 0 && s != side) || !quick_owing[s]) continue;
    int32_t* owed = quick_owed[s];
    MATCH_PLAYER* const* credited = quick_credited[s];
    for (int k = 0; k < quick_picks_count[s]; ++k)
      credited[k]->performance = static_cast<int16_t>(credited[k]->performance + owed[k]);
    std::fill(owed, owed + MATCH_SQUAD, 0);
    quick_owing[s] = 0;
  }
}
