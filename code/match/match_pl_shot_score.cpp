// How good a shot is: the kind of shot a player takes from where he stands and how the ball comes
// to him, its score against distance, angle, pressure, fatigue, weather and the goalkeeper's
// position, the strength the save is measured against; and the goalkeeper's save score.
#include <algorithm>
#include <cstdlib>

#include "code/match/match_actions.h"
#include "code/match/match_shot.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_NO_SHOT = 8065;
constexpr int EVENT_PENALTY_KICK = 8063;
constexpr int EVENT_LOB = 8093;
constexpr int EVENT_FREE_KICK_RARE = 8637;
constexpr int KEEPER_RATING = 39;
constexpr int KEEPER_SECOND_RATING = 40;
// Beyond this distance from goal, outside the area, a shot is one from distance.
constexpr float LONG_RANGE = 2.2f;

// The commentary of each kind: plain, from distance, from a tight angle.
struct SHOT_EVENTS {
  int kind, plain, from_distance, tight_angle;
};
constexpr SHOT_EVENTS SHOT_EVENT_TABLE[] = {
    {3, 8082, 8106, 8120},  {5, 8081, 8105, 8119},  {22, 8070, 8098, 8112}, {23, 8089, 8109, 8123},
    {24, 8083, 8107, 8121}, {25, 8086, 8108, 8122}, {26, 8073, 8099, 8113}, {27, 8075, 8101, 8115},
    {28, 8077, 8103, 8117}, {29, 8078, 8104, 8118}, {53, 8126, 8111, 8125}, {57, 8092, 8110, 8124},
};

int rating(const MATCH_PLAYER& p, int kind) { return kind >= 0 && kind < ACTION_RATINGS ? p.action_rating[kind] : 0; }

int shot_event(int kind, bool from_distance, bool tight_angle) {
  if (kind == SHOT_LOB) return EVENT_LOB;
  for (const SHOT_EVENTS& e : SHOT_EVENT_TABLE) {
    if (e.kind != kind) continue;
    if (tight_angle) return e.tight_angle;
    if (from_distance) return e.from_distance;
    if (kind == SHOT_FREE_KICK && utils_random(3) == 0) return EVENT_FREE_KICK_RARE;
    return e.plain;
  }
  return EVENT_NO_SHOT;
}

// What the shooter sees of the goalkeeper he faces.
struct SHOT_VIEW {
  MATCH_PLAYER* keeper = nullptr;
  bool keeper_in_goal = false;  // a goalkeeper by his position, not an outfield player in goal
  int g = 0;                    // the goalkeeper factor (a signed byte)
  float dist = 0.0f;
  bool facing = false;
  int goal_row = 0;
};

SHOT_VIEW look_at_goal(MATCH_PLAYER& p) {
  SHOT_VIEW v;
  KZ3_MATCH_ENGINE& e = *p.engine;
  v.keeper = e.get_goalkeeper(other_side(p.side));
  v.keeper_in_goal = keeper_in_goal(v.keeper);
  int vision = p.tick_rolls.vision;
  int g = -10 - 2 * vision;
  if (v.keeper) {
    bool on_line = v.keeper->zone_row == 0 || v.keeper->zone_row == PITCH_ROWS - 1;
    if (!on_line && v.keeper_in_goal) g = 2 * (vision + 5);
    if (v.keeper_in_goal && p.zone_distance(v.keeper->zone_column, v.keeper->zone_row) < 1.0f) g -= vision;
  }
  v.g = static_cast<int8_t>(g);
  v.goal_row = p.side == 0 ? PITCH_ROWS - 1 : 0;
  v.dist = p.distance_to_goal();
  v.facing = p.faces_goal();
  return v;
}

bool in_attacked_area(const MATCH_PLAYER& p) { return p.in_penalty_area(p.side == 0 ? 1 : 0); }

// A facing shot at a low ball becomes a lob when the goalkeeper is caught out.
bool lob_chance(MATCH_PLAYER& p, const SHOT_VIEW& v) {
  const MATCH_PLAYER* k = v.keeper;
  bool beyond = k && (p.side == 0 ? p.zone_row > k->zone_row : p.zone_row < k->zone_row);
  if (!(p.tick_rolls.vision > utils_random(3)) && !beyond) return false;
  if (k && k->busy_ticks > 1 && in_attacked_area(p)) return true;
  if (!v.keeper_in_goal) return true;
  if (k->zone_distance(4, v.goal_row) >= 2.0f && p.zone_distance(k->zone_column, k->zone_row) >= 1.0f)
    return true;
  return utils_random_margin(p.move_value, 2000) > 0 && v.dist < 1.5f;
}

// The kind that suits the ball as it comes to him, each candidate drawing its rating and taking
// over only with a strictly higher draw; -1 when he has no shot.
int choose_kind(MATCH_PLAYER& p, const SHOT_VIEW& v) {
  int best = -1;
  int best_draw = 0;
  auto candidate = [&](int kind, int value) {
    int draw = utils_random(value);
    if (best < 0 || draw > best_draw) {
      best = kind;
      best_draw = draw;
    }
  };
  auto low_drive = [&] {
    const auto base = rating(p, 29);
    const int32_t lower = utils_random(500);
    candidate(29, base - lower + utils_random(150));
  };
  int state = p.engine->ball_state;
  switch (state) {
    case 0:
      if (!v.facing) return -1;
      candidate(22, rating(p, 22));
      candidate(26, rating(p, 26) + 20 * v.g);
      if (v.dist >= 1.5f) candidate(28, rating(p, 28));
      low_drive();
      candidate(23, rating(p, 23));
      return best;
    case 1:
      if (!v.facing) return -1;
      candidate(27, rating(p, 27) + 22 * v.g);
      low_drive();
      candidate(22, rating(p, 22));
      candidate(25, rating(p, 25));
      return best;
    case 2:
    case 3:
      if (!v.facing) return state == 3 ? SHOT_VOLLEY : -1;
      candidate(27, rating(p, 27) + 22 * v.g);
      candidate(24, rating(p, 24));
      return best;
    case BALL_HIGH:
      return v.facing ? SHOT_HEADER : SHOT_VOLLEY;
    default:
      return -1;
  }
}

// A volley on the turn suffers for each of agility, balance and technique below 15.
int awkward_penalty(const MATCH_PLAYER& p) {
  int s = 0;
  for (float value : {p.effective.agility, p.effective.balance, p.effective.technique})
    if (value < 15.0f) s += utils_random(trunc_int(667.0f * value - 10000.0f));
  return s;
}

// The score and strength of the strike itself, before angle and distance.
int strike_score(MATCH_PLAYER& p, int kind, int* strength) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  int64_t worn = 10000 - trunc_int(p.condition);
  int fatigue = utils_random(static_cast<int32_t>(std::min<int64_t>(worn * worn / 50000, INT32_MAX)));
  if (kind == SHOT_LOB) {
    int f5 = fatigue / 5;
    const int32_t tired = utils_random(f5);
    *strength = p.move_value / 2 - tired + utils_random(p.confidence / 5) + 210;
    const auto base = rating(p, SHOT_LOB);
    const int32_t up = utils_random(10);
    return base + p.confidence / 5 - f5 + p.move_value + up - utils_random(10);
  }
  *strength = kind == SHOT_FREE_KICK ? 0 : p.move_value / 2 + p.confidence - fatigue;
  const auto base = rating(p, kind);
  const int32_t tired = utils_random(fatigue);
  int s = base - tired + utils_random(p.confidence);
  bool volley_high = kind == SHOT_VOLLEY && e.ball_state == BALL_HIGH;
  bool volley_bouncing = kind == SHOT_VOLLEY && e.ball_state == 3;
  if (volley_high || volley_bouncing) {
    *strength -= volley_high ? 300 : 250;
    s += awkward_penalty(p);
    s += volley_high ? 30 * p.tick_rolls.flair - 400 : 20 * (p.tick_rolls.flair - 15);
  }
  if (kind == SHOT_FIRST_TIME) {
    float x = (200.0f - 7.5f * p.effective.agility) * static_cast<float>(3 - e.ball_state);
    int d = utils_random(trunc_int(x));
    s -= d;
    *strength -= d;
  } else if (!volley_bouncing) {
    int d = utils_random(400);
    s -= d;
    *strength -= d;
  }
  const int32_t moving = utils_random(p.move_value);
  return moving + utils_random(s);
}

// From outside columns 3..5 the angle narrows with the rows left to the goal line; true for a
// tight angle.
bool angle_penalty(const MATCH_PLAYER& p, int kind, int* score, int* strength) {
  if (p.zone_column >= 3 && p.zone_column <= 5) return false;
  int rows = p.side == 0 ? PITCH_ROWS - p.zone_row : p.zone_row + 1;
  float t = static_cast<float>(rows) / static_cast<float>(std::abs(4 - p.zone_column));
  float t2 = t * t;
  int pen = trunc_int(std::max(25.0f, 740.0f - 2160.0f * t2));
  if (kind == SHOT_LOB) pen /= 3;
  *score -= utils_random(trunc_int(static_cast<float>(5 * pen) / std::max(1.0f, p.effective.technique)));
  *strength -= pen / 2;
  return t2 < 0.3f;
}

// A long shot on a slippery or snowy pitch, or in the wind, goes a little either way.
int weather_effect(const KZ3_MATCH_ENGINE& e, int kind) {
  if (kind == SHOT_PLACED) {
    if (e.pitch_condition == 2) return utils_random(4);
    if (e.pitch_condition == 32) return static_cast<int>(utils_random_margin(5, 5));
    return 0;
  }
  if (kind != 23 && kind != SHOT_CHIP && kind != SHOT_CURLED && kind != 29) return 0;
  switch (e.conditions.wind) {
    case 2: return static_cast<int>(utils_random_margin(2, 5));
    case 3: return static_cast<int>(utils_random_margin(5, 10));
    case 4: return static_cast<int>(utils_random_margin(10, 15));
    default: return 0;
  }
}

float power(float x, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

void distance_penalty(const MATCH_PLAYER& p, int kind, float dist, int goal_row, int* score, int* strength) {
  bool beside_goal = p.zone_row == goal_row && (p.zone_column == 3 || p.zone_column == 5);
  if ((kind == SHOT_HEADER || kind == SHOT_FIRST_TIME) && dist >= 1.0f && !beside_goal) {
    float raw = power(dist + 2.0f, 8) / 3.0f;
    int pen = raw >= 0.0f && raw < 15000.0f ? trunc_int(raw) : 15000;
    *score -= utils_random(pen);
    *strength -= pen / 2;
    return;
  }
  if (dist == 0.0f || dist == 1.0f) {
    int bonus = dist == 0.0f ? 200 : 100;
    *score += bonus;
    *strength += bonus;
    return;
  }
  if (!(dist > 1.5f)) return;
  int pen = trunc_int(std::min(30000.0f, power(0.6f * dist + 1.5f, 7)));
  int v;
  float f;
  if (kind == SHOT_FREE_KICK) {
    v = pen / 15;
    f = 1.0f - p.effective.set_pieces * 0.05f;
  } else {
    // A drive from distance loses little of its aim, so a good share of shots come from outside
    // the area, as in real leagues.
    v = kind == SHOT_LOB ? pen / 20 : pen / 200;
    f = 1.0f - (static_cast<float>(p.tick_rolls.flair) + p.effective.long_shots) * 0.025f;
  }
  f = std::max(f, 0.2f);
  *strength -= v / 2;
  *score -= utils_random(trunc_int(std::min(30000.0f, static_cast<float>(v) * f)));
}

int16_t to_int16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace

int16_t MATCH_PLAYER::get_shot_score(int8_t* shot_type, int16_t* event) {
  if (!engine) return SHOT_NONE;
  KZ3_MATCH_ENGINE& e = *engine;
  SHOT_VIEW v = look_at_goal(*this);
  int kind = *shot_type;
  if (kind == SHOT_PENALTY) {
    *event = EVENT_PENALTY_KICK;
    return to_int16(utils_random(5 * action_rating[SHOT_PENALTY]) + 150);
  }
  if (kind != SHOT_FREE_KICK) {
    if (current_action == ACTION_FIRST_TIME_FINISH) {
      kind = SHOT_FIRST_TIME;
    } else {
      if (v.facing && e.ball_state < 3 && lob_chance(*this, v)) kind = SHOT_LOB;
      if (kind < 0) kind = choose_kind(*this, v);
      if (kind < 0) {
        *shot_type = SHOT_PLACED;
        *event = EVENT_NO_SHOT;
        return SHOT_NONE;
      }
    }
  }
  *shot_type = static_cast<int8_t>(kind);
  int strength = 0;
  int score = strike_score(*this, kind, &strength);
  bool tight = angle_penalty(*this, kind, &score, &strength);
  bool from_distance = v.dist > LONG_RANGE && !in_attacked_area(*this);
  if (from_distance) score += weather_effect(e, kind);
  if (!v.keeper_in_goal) {
    score += utils_random(500);
    strength += 250;
  }
  distance_penalty(*this, kind, v.dist, v.goal_row, &score, &strength);
  shot_strength = to_int16(strength);
  *event = static_cast<int16_t>(shot_event(kind, from_distance, tight));
  return to_int16(score);
}

int16_t MATCH_PLAYER::get_save_score(int from_column, int from_row, bool second_rating, int shot_type,
                                     uint8_t* situation, uint8_t* spilled) {
  *situation = 0;
  *spilled = 0;
  if (!engine) return 0;
  const KZ3_MATCH_ENGINE& e = *engine;
  int len = action_rating[second_rating ? KEEPER_SECOND_RATING : KEEPER_RATING];
  int K = len + 220;
  float gdist = zone_distance(e.ball_col, e.ball_row);
  // A controlled dive keeps at least three tenths of the reach.
  auto draw = [this](int x) {
    if (utils_random_margin(match_ability, 285) > 0)
      return trunc_int(0.3f * static_cast<float>(x) + static_cast<float>(utils_random(trunc_int(0.7f * static_cast<float>(x)))));
    return utils_random(x);
  };
  if (busy_ticks > 1 || !is_goalkeeper(*this)) return 0;
  int far_bonus = gdist > 2.1f ? 10 + trunc_int(0.35f * static_cast<float>(match_ability)) : 0;
  bool near_ball = gdist < 1.0f;
  bool on_line = zone_row == 0 || zone_row == PITCH_ROWS - 1;
  int h;
  if (shot_type == SHOT_PENALTY) {
    h = utils_random(K - utils_random(K));
  } else if (side == 0 ? from_row < zone_row : from_row > zone_row) {
    *situation = 1;
    h = 0;
  } else if (!in_own_area(*this)) {
    *situation = 3;
    h = 0;
  } else if (!in_reach_of(from_column, from_row)) {
    *situation = 2;
    h = draw(K) - 200;
  } else if (!on_line) {
    if (shot_type == SHOT_HEADER || shot_type == SHOT_VOLLEY) {
      h = draw(len + 70);
    } else if (shot_type == SHOT_CHIP || shot_type == SHOT_CURLED) {
      *situation = 4;
      h = draw(shot_type == SHOT_CHIP ? len + 70 : len + 20) + (near_ball ? 100 : 0);
    } else {
      h = draw(K) + far_bonus;
    }
  } else if (shot_type == SHOT_CHIP || shot_type == SHOT_CURLED) {
    h = draw(K) + (shot_type == SHOT_CHIP ? 75 : 125) + (near_ball ? 100 : 0);
  } else {
    h = draw(K) + far_bonus;
  }
  int m = utils_random(trunc_int(2.0f * effective.reflexes + static_cast<float>(goals_conceded) + 10.0f));
  int n = utils_random(trunc_int((2.0f - gdist) * static_cast<float>(e.ball_roll) * 10.0f));
  if (n >= m) {
    *spilled = 1;
    h = draw(h);
  }
  return to_int16(static_cast<int>(static_cast<double>(len / 6) + static_cast<double>(h) * 0.5714285714285714 + 20.0));
}
