// From the effective attributes to what the action routines read: the penalty for playing out of
// position, the bounds of the tick rolls and one rating per action code.
#include <algorithm>
#include <cmath>
#include <utility>

#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"

namespace {

constexpr int WIDE = POSITION_FLANKS;
constexpr uint64_t INSTRUCTION_FREE_ROLE = 0x200000;

bool has(int flags, int bits) { return (flags & bits) != 0; }

// The goalkeeping rating: 20 for a natural, else three quarters of the rating plus 5.
int keeper_rating(const PLAYER& pl) {
  int gk = rated(pl.goalkeeper);
  return gk < 16 ? static_cast<int>(gk * 0.75f + 5.0f) : 20;
}

int midfield_rating(const PLAYER& pl) {
  return std::max(rated(pl.midfielder), rated(pl.attacking_midfielder) - 5);
}

// The rating of the role that G (his general position) names, or -1 when G names none with a
// rating of its own (the goalkeeper is counted apart).
int general_role_rating(const PLAYER& pl, int g, int t, uint64_t instructions) {
  if (has(g, POSITION_SWEEPER)) return rated(pl.sweeper);
  if (has(g, POSITION_DEFENDER)) return rated(pl.defender);
  if (has(g, POSITION_DEFENSIVE_MIDFIELDER)) {
    if (!has(g, WIDE) || !has(t, WIDE)) return rated(pl.defensive_midfielder);
    if (has(t, 0x78)) return rated(pl.wing_back);
    if (has(t, 0x06)) return rated(pl.defender);
    return rated(pl.defensive_midfielder);
  }
  if (has(g, POSITION_MIDFIELDER)) return midfield_rating(pl);
  if (has(g, POSITION_ATTACKING_MIDFIELDER)) {
    if (has(g, WIDE) || has(t, WIDE)) return rated(pl.attacking_midfielder);
    // A central attacking midfielder: the product of his attacking-midfield rating and his
    // forward (or free-role) rating.
    int second = (instructions & INSTRUCTION_FREE_ROLE) ? rated(pl.free_role) : rated(pl.attacker);
    return static_cast<int>(rated(pl.attacking_midfielder) * second * 0.05f - 0.5f);
  }
  if (has(g, POSITION_FORWARD)) return rated(pl.attacker);
  return -1;
}

// The rating of the first role of T (his actual position), -1 when it has none.
int actual_role_rating(const PLAYER& pl, int t) {
  if (has(t, POSITION_SWEEPER)) return rated(pl.sweeper);
  if (has(t, POSITION_DEFENDER)) return rated(pl.defender);
  if (has(t, POSITION_DEFENSIVE_MIDFIELDER)) return rated(pl.defensive_midfielder);
  if (has(t, POSITION_MIDFIELDER)) return midfield_rating(pl);
  if (has(t, POSITION_ATTACKING_MIDFIELDER)) return rated(pl.attacking_midfielder);
  if (has(t, POSITION_FORWARD)) return rated(pl.attacker);
  return -1;
}

// The rating of the side of a position, -1 when it names no side.
int side_rating(const PLAYER& pl, int flags) {
  int right = rated(pl.right_side), left = rated(pl.left_side), centre = rated(pl.centre);
  if (has(flags, POSITION_LEFT)) return left;
  if (has(flags, POSITION_LEFT_CENTRE)) return std::max(centre, left / 2);
  if (has(flags, POSITION_CENTRE)) return centre;
  if (has(flags, POSITION_RIGHT_CENTRE)) return std::max(centre, right / 2);
  if (has(flags, POSITION_RIGHT)) return right;
  return -1;
}

int role_penalty(int rating, float weight) { return static_cast<int>((20 - rating) * weight); }

// His side's count of players pushed forward: an attacking midfielder or a forward in the middle
// lanes who is by his general position something less.
int pushed_forward(int g, int t) {
  if (!has(t, POSITION_CENTRE_KINDS)) return 0;
  int count = 0;
  if (has(t, POSITION_ATTACKING_MIDFIELDER) && !has(g, 0x60)) count += 1;
  if (has(t, POSITION_FORWARD) && !has(g, POSITION_FORWARD)) count += 2;
  return count;
}

// The bound of a player's flair roll: the square of his flair and form, damped towards a middling
// bound. Squared, the bound ran about 11 for a top-division forward against 5 at the foot of the
// pyramid, and flair feeds most of a shot's appeal (long shots, the flash of inspiration, the
// midfielder's try), so the best sides shot from farther out and more freely (28 shots a match at
// the top against 21 at the foot, nearly all the gap on target); damped, the more gifted player
// still tries more, but every division sees a real league's shots.
constexpr float FLAIR_LIMIT_LEVEL = 8.0f;
constexpr float FLAIR_LIMIT_WEIGHT = 0.3f;

float flair_limit(float flair) {
  return FLAIR_LIMIT_LEVEL + (flair * flair * 0.05f - FLAIR_LIMIT_LEVEL) * FLAIR_LIMIT_WEIGHT;
}

int8_t tick_limit(float value) { return static_cast<int8_t>(std::clamp<int>(static_cast<int>(value), 2, 127)); }

int T(float x) { return static_cast<int>(10.0f * x + 0.5f); }
int T2(float x) { return static_cast<int>(20.0f * x + 0.5f); }
int Q(float x) { return static_cast<int>((x * x + 1.0f) / 2.0f); }
int Q2(float x) { return static_cast<int>((2.0f * x * x + 1.0f) / 2.0f); }

// The rating of an action code before the position penalty.
[[gnu::always_inline]] inline int base_rating(int code, const MATCH_ATTRIBUTES& m, int kp) {
  switch (code) {
    case 0:
    case 1:
      return (Q(kp) + T(m.handling) + T(m.positioning) + T(m.jumping) + T(m.decisions) +
              T(m.anticipation)) / 6;
    case 2: case 3: case 57: case 61: return T(m.heading);
    case 4: return (T(m.balance) + T(m.heading)) / 2;
    case 5: return (Q(m.agility) + Q(m.flair) + Q(m.technique) + Q(m.balance) + 100) / 5;
    case 6: case 7: case 8: return T(m.crossing);
    case 9: case 62: return (T(m.passing) + 200) / 2;
    case 10: case 30: case 60: return Q(m.passing);
    case 11: return (T2(m.passing) + 200) / 3;
    case 12: return Q(m.technique);
    case 13: return T(m.technique);
    case 14: return (Q(m.technique) + T(m.technique)) / 2;
    case 15: return (T(m.strength) + T(m.technique) + T(m.agility) + T(m.balance)) / 4;
    case 16: return (T(m.strength) + T(m.technique) + T(m.balance)) / 3;
    case 17: return static_cast<int>((Q(m.technique) + T2(m.technique) + T(m.acceleration)) * 20.0f / 87.0f);
    case 18:
      return static_cast<int>((T2(m.pace) + T2(m.dribbling) + Q(m.dribbling) + T(m.technique)) *
                              2.0f / 13.0f);
    case 19: return (T(m.balance) + T(m.anticipation) + Q2(m.tackling) + Q(m.pace)) / 5;
    case 20: return (T(m.agility) + T(m.balance)) / 2;
    case 21: return Q(m.jumping);
    case 22: case 23: return T(m.finishing);
    case 24: return (Q(m.technique) + T(m.finishing)) / 2;
    case 25: return (T(m.finishing) + T(m.technique)) / 2;
    case 26: case 27: return (Q2(m.technique) + T2(m.finishing) + T(m.passing)) / 5;
    case 28: return (Q2(m.technique) + T2(m.finishing) + T(m.passing) + Q(m.flair)) / 6;
    case 29: return (T(m.finishing) + T(m.strength)) / 2;
    case 31: case 32: return (Q(m.technique) + T(m.passing)) / 2;
    case 33: return (T(m.balance) + T(m.anticipation) + Q2(m.tackling)) / 4;
    case 34: return Q(m.tackling);
    case 35: return static_cast<int>(Q(m.bravery) * 10.0f / 11.0f);
    case 36: return static_cast<int>((T(m.anticipation) + T(m.agility)) * 0.4f);
    case 38: return (Q(m.strength) + T(m.balance)) / 2;
    case 39: case 40: return (Q(kp) + T(m.handling) + T(m.agility)) / 3;
    case 41: return (Q(kp) + T(m.handling) + T(m.bravery)) / 3;
    case 43: case 46: return (T2(m.strength) + 400) / 2;
    case 44: case 45: return 400;
    case 51: return (T(m.byte56) + 200) / 2;
    case 52: return Q(m.byte34);
    case 53: case 55: return Q(m.set_pieces);
    case 54: return T(m.byte65);
    case 56: return (Q(m.strength) + Q(m.balance)) / 2;
    case 58: return (T2(m.finishing) + 300) / 5;
    case 59: return (Q(m.bravery) + Q(m.agility)) / 2;
    default: return 200;  // 37, 42, 47..50
  }
}

// The rating rescaled with the position penalty p, by the kind of action.
[[gnu::always_inline]] inline int rescaled(int code, int v, int p) {
  auto t = [](float x) { return static_cast<int>(x); };
  switch (code) {
    case 0: case 1: case 41: return t(p * 10.0f + 250.0f + v * 2.5f);
    case 3: case 4: case 5: case 22: case 23: case 24: case 25: case 26: case 27: case 28:
    case 29: case 53: case 57:
      return t(p * 3.0f + 418.0f + v * 0.13f);
    case 6: case 7: case 8: case 10: case 11: case 30: case 31: case 32: case 60: case 61:
      return t(v * 2.1f + p * 2.5f + 75.0f);
    case 15: case 16: case 17: case 18: return t(v * 2.25f + p * 2.5f + 75.0f);
    case 20: case 51: case 52: case 54: case 55: case 56: return t(v * 1.8f + 50.0f);
    case 21: case 59: return t(v * 3.5f);
    case 39: case 40: return t(p * 7.0f + 210.0f + v * 0.775f);
    default: return t(p * 5.0f + 225.0f + v * 0.5f);
  }
}

}  // namespace

void MATCH_PLAYER::update_match_values(bool count_forward) {
  compute_effective_attributes();
  if (!player) return;
  const PLAYER& pl = *player;
  int g = get_position_flags();
  int t = get_actual_position_flags();

  int p = 0;
  if (has(g, POSITION_GOALKEEPER)) {
    p += 2 * keeper_rating(pl) - 40;
  } else if (int rating = general_role_rating(pl, g, t, instruction_word()); rating >= 0) {
    p += role_penalty(rating, -1.5f);
  }
  if (int rating = side_rating(pl, g); rating >= 0) p += rating - 20;
  if (has(g, 0x1000)) p += rated(pl.free_role) - 20;
  if (t != g) {
    if (int rating = actual_role_rating(pl, t); rating >= 0) p += role_penalty(rating, -0.75f);
    if (count_forward && engine && side < MATCH_SIDES) {
      engine->strength_flag[side] = static_cast<uint8_t>(engine->strength_flag[side] + pushed_forward(g, t));
    }
    if (int rating = side_rating(pl, t); rating >= 0) p += rating / 2 - 10;
    if (has(t, 0x1000)) p += rated(pl.free_role) / 2 - 10;
  }
  p = static_cast<int>((1.079f - 0.0395f * effective.byte66) * p);
  position_penalty = static_cast<int16_t>(p);

  const MATCH_ATTRIBUTES& m = effective;
  float third = p / 3.0f;
  tick_limits.pace = tick_limit(m.pace + 4.0f);
  tick_limits.decisions = tick_limit(m.decisions + 2.0f);
  tick_limits.positioning = tick_limit(third + m.positioning + 4.0f);
  tick_limits.movement = tick_limit(third + m.movement * 0.9f + 5.0f);
  tick_limits.marking = tick_limit(third + m.marking + 4.0f);
  float flair = match_form + m.flair - 10.0f;
  tick_limits.flair = tick_limit(flair_limit(flair));
  tick_limits.vision = tick_limit(third + m.vision * 0.8f + 5.0f);
  tick_limits.anticipation = tick_limit(third + m.anticipation + 5.0f);
  tick_limits.work_rate = tick_limit(m.work_rate + 2.0f);
  tick_limits.agility = tick_limit(m.agility + 5.0f);

  // Only full play's actions read the action ratings, and a quick match never turns to full play:
  // a quick engine's players go without them.
  if (!engine || engine->mode != MATCH_MODE_QUICK) take_action_ratings(p, keeper_rating(pl));
  draw_tick_rolls();
}

void MATCH_PLAYER::take_action_ratings(int p, int keeping) {
  const MATCH_ATTRIBUTES& m = effective;
  // Each code's rating written out on its own (the codes' cases folded in), not looked up by code.
  [&]<int... CODE>(std::integer_sequence<int, CODE...>) {
    ((action_rating[CODE] = static_cast<int16_t>(rescaled(CODE, base_rating(CODE, m, keeping), p))), ...);
  }(std::make_integer_sequence<int, ACTION_RATINGS>{});
}
