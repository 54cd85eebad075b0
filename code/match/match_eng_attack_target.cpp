// Where the player on the ball plays it: every team-mate on the pitch is weighed as a receiver
// (his space, his runs, the offside line, the pressure where the ball would land, the holder's
// feet, the passing style and the flanks his instructions ask for), the ball goes to his feet or
// into the space near him, and the pass type follows from the distance and the situation. A
// later candidate takes the choice only when strictly better.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/match/match_check_mode.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr int64_t NO_SCORE = -100000;
constexpr uint64_t BIT_STYLE_TEAM = 1ULL << 0;
constexpr uint64_t BIT_RUNS = 1ULL << 32;
constexpr uint64_t BIT_CROSSES = 1ULL << 34;
constexpr uint32_t TEAM_OFFSIDE_TRAP = 0x400;

int64_t trunc64(float v) {
  if (v >= 9.0e18f) return std::numeric_limits<int64_t>::max();
  if (v <= -9.0e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}
int32_t saturate32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
bool final_rows(int side, int row) { return side == 0 ? row >= 9 : row <= 2; }
// Whether row a is further towards the goal the side attacks than row b.
bool ahead_of(int side, int a, int b) { return side == 0 ? a > b : a < b; }

// How readily the holder's nation plays the long ball: 1.0 for the British Isles and Norway, 0.6
// for Sweden, Denmark and Germany, 0.2 for any other nation or none.
float nation_factor(const STAFF* person) {
  using namespace named_index;
  const NATION* n = person ? person->nation : nullptr;
  if (nation_is(n, {ENGLAND, SCOTLAND, WALES, NORTHERN_IRELAND, REPUBLIC_OF_IRELAND, NORWAY})) return 1.0f;
  if (nation_is(n, {SWEDEN, DENMARK, GERMANY})) return 0.6f;
  return 0.2f;
}

// What stays the same for every candidate.
struct HOLDER {
  KZ3_MATCH_ENGINE& e;
  MATCH_PLAYER& h;
  int side;
  int from_c, from_r;
  int kind;
  float space;
  float k;  // the nation's long-ball factor
  uint64_t word;
  uint32_t team_word;
  bool keeper;
  bool ball_in_attacked_area;
  bool ball_in_own_area;
  int64_t league;  // the competition's weight on short and long balls
  // The side's two key-role players (null for none).
  STAFF* first_role;
  STAFF* second_role;
  // The side's players ahead of each row, worked out when a candidate first asks: nobody moves
  // while the candidates are weighed.
  mutable bool forward_known = false;
  mutable uint8_t forward[PITCH_ROWS] = {};
  int forward_of(int row) const {
    if (!on_grid(0, row)) return e.count_forward_players(row, side, false);
    if (!forward_known) {
      e.forward_players_by_row(side, forward);
      forward_known = true;
    }
    if (match_check_kept() && forward[row] != e.count_forward_players(row, side, false))
      match_check_failed("the attack target's count of the players ahead of a row");
    return forward[row];
  }
};

// The side's key-role players as the holder weighs his team-mates: the same for each of them.
void key_roles(HOLDER& x) {
  CLUB* club = x.e.side_club(x.side);
  const bool reserve = !x.e.side_first_team(x.side);
  x.first_role = match_services.key_role_player(club, 0, reserve);
  x.second_role = match_services.key_role_player(club, 1, reserve);
}

// One candidate receiver's working values. Only the scores some steps leave alone start at 0: each
// other value is written by the step that works it out before a later step reads it, so a
// candidate's values are not cleared as a block (a string store, slow to start for a few words,
// at every candidate).
struct OPTION {
  explicit OPTION(MATCH_PLAYER* candidate) : c(candidate) {}
  MATCH_PLAYER* c;
  int64_t t31 = 0, t60 = 0, t7 = 0, t8 = 0;
  int8_t blockers = 0;
  bool into_space = false;
  bool keeper;
  float s;
  int pressure;
  int64_t bound;
  int64_t v;
  int64_t t11, t30;
  int tc, tr;
  int q;
  float d;
  bool in_attacked_area;  // the target
  bool in_own_area;
  bool cross_target;  // the target is one for a cross from the holder
};

// The space around a zone: the distance to the nearest outfield opponent (5000 for none).
float space_at(const HOLDER& x, int c, int r) { return x.e.nearest_distance(other_side(x.side), c, r, true); }

// The space around the zone and the opponents' pressure on it, which is wanted of the zone the
// ball would go to: one scan gives both.
void space_and_pressure_at(const HOLDER& x, OPTION& o, int c, int r) {
  const KZ3_MATCH_ENGINE::SPACE_AND_PRESSURE sp = x.e.space_and_pressure(other_side(x.side), c, r);
  o.s = sp.nearest;
  o.pressure = sp.pressure;
}

// Steps of the candidate's base: his space bound, his base value and his run.
void base_values(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  int64_t b = trunc64(5000.0f + 50.0f * o.s * o.s);
  if (c.in_attacking_third()) {
    b -= 1500;
  } else if (c.in_own_half()) {
    b += c.in_own_third() ? 10000 : 3000;
  }
  o.v = o.keeper ? 0 : trunc64((c.condition + static_cast<float>(c.performance) - 15000.0f) * 0.25f);
  if (!c.in_own_half()) {
    bool runs = (x.word & BIT_RUNS) != 0;
    int status = x.e.clear_run_status(c);
    int step = status == 1 ? 2000 : status == 2 ? 4000 : 0;
    int times = step ? (runs ? 2 : 1) : (runs ? 1 : 0);
    if (!step) step = 500;
    b -= step * times;
    o.v += step * times;
  }
  o.bound = b;
}

// The type scores before the target: the competition, the key roles, the finishers in the area
// and the passing style.
void type_scores(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  o.t11 = x.league;
  o.t30 = -4 * x.league;
  auto first_role_absent = [&] {
    MATCH_PLAYER* m = x.first_role ? x.e.managers[x.side].find_match_player(x.first_role) : nullptr;
    return !m || !m->on_pitch();
  };
  if (x.first_role && c.staff == x.first_role) {
    o.v += 1000;
  } else if (x.second_role && c.staff == x.second_role && first_role_absent()) {
    o.v += 1000;
  } else {
    int64_t vision = trunc64(5.0f * c.effective.vision * c.effective.vision);
    o.t11 += vision;
    o.t60 = vision;
  }
  if (c.in_penalty_area(x.side == 0 ? 1 : 0)) {
    int64_t finisher = trunc64(5.0f * c.effective.finishing * c.effective.finishing) +
                       trunc64(5.0f * c.effective.technique * c.effective.pace);
    o.t11 += finisher;
    o.t60 += finisher;
  }
  if (x.h.in_attacking_third()) return;
  uint64_t w = (x.word & BIT_STYLE_TEAM) ? x.team_word : x.word;
  uint64_t longest = (x.word & BIT_STYLE_TEAM) ? 8 : 0x10;
  uint64_t longer = (x.word & BIT_STYLE_TEAM) ? 4 : 8;
  uint64_t shorter = (x.word & BIT_STYLE_TEAM) ? 2 : 4;
  if (w & longest) {
    o.t11 -= 1000;
    o.t30 += 1000;
  } else if (w & longer) {
    o.t11 -= 750;
    o.t30 += 500;
  } else if (w & shorter) {
    o.t11 += 250;
    o.t30 -= 250;
  }
}

// The target: his zone, or the space he runs into when he and the holder see it.
void choose_target(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  o.tc = c.zone_column;
  o.tr = c.zone_row;
  if (o.keeper) return;
  float m = 38.0f * c.tick_rolls.pace * c.tick_rolls.anticipation * x.h.tick_rolls.vision;
  int64_t draw_bound = std::clamp<int64_t>(6 * o.bound, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (static_cast<float>(utils_random_any(static_cast<int32_t>(draw_bound))) > 0.1f * m) return;
  int8_t col = c.zone_column;
  int8_t row = c.zone_row;
  if (!x.e.find_space(c, col, row, 0)) return;
  int tc = std::clamp<int>(col, 0, PITCH_COLUMNS - 1);
  int tr = std::clamp<int>(row, 0, PITCH_ROWS - 1);
  if (tc == c.zone_column && tr == c.zone_row) return;
  o.tc = tc;
  o.tr = tr;
  o.into_space = true;
  space_and_pressure_at(x, o, tc, tr);
  if (c.get_position_flags() & POSITION_FORWARD) o.v += 50 * c.tick_rolls.pace * c.tick_rolls.anticipation;
}

// How far offside he is (a measure q) and what it costs him.
void offside_measure(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  int q = x.e.rows_beyond_line(c) + 1;
  uint32_t opponents_word = x.e.formations[other_side(x.side)].team_instructions;
  if (q >= -1 && (opponents_word & TEAM_OFFSIDE_TRAP) && x.h.tick_rolls.decisions != 0 &&
      c.tick_rolls.movement < utils_random(50)) {
    ++q;
  }
  if (x.kind == 54) {
    q = -4;
  } else if (q >= 0) {
    q = static_cast<int8_t>(q * q + 1);
    if (c.tick_rolls.movement < utils_random(10 * q + 10))
      o.v -= static_cast<int64_t>(400 * x.h.tick_rolls.vision + 500) * q * q;
  }
  o.q = q;
}

// The target zone: the pressure on it, the holder's foot and the set-piece deliveries.
void target_zone(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  o.in_attacked_area = zone_in_penalty_area(x.side == 0 ? 1 : 0, o.tc, o.tr);
  o.in_own_area = zone_in_penalty_area(x.side == 0 ? 0 : 1, o.tc, o.tr);
  o.cross_target = x.e.is_cross_target(x.h, o.tc, o.tr);
  o.d = zone_distance_between(x.from_c, x.from_r, o.tc, o.tr);
  o.v += 2000 - 400 * o.pressure;
  if (o.in_attacked_area && o.pressure < 3 && o.q < 1) {
    int free = 3 - o.pressure;
    o.v += 100 * free * free * free;
  }
  int16_t weak = 0;
  if (x.h.choose_foot(93, x.from_c, x.from_r, o.tc, o.tr, o.d, &weak) != x.h.stronger_foot)
    o.v -= utils_random(400 * x.h.weak_foot_gap);
  if (x.kind != 52 && x.kind != 55) return;
  const MATCH_ATTRIBUTES& a = c.effective;
  if (o.in_attacked_area) {
    o.v += trunc64(4000.0f - 1000.0f * c.distance_to_goal() + 100.0f * a.jumping);
  } else if (o.d < 3.0f && o.pressure <= 2) {
    float base = o.pressure == 0 ? 3000.0f : 2000.0f;
    o.v += trunc64(100.0f * a.flair + 50.0f * a.finishing + 50.0f * a.crossing + base);
  }
}

// The receiver's jumping as the holder weighs a high cross against a low one, damped towards 10: the
// high cross wins once the damped jumping passes 12.5, that is for a receiver who jumps 16 or more.
// Undamped, the line at 12.5 sat between the divisions' own levels, so the top division crossed
// high nearly three times in four and the foot of the pyramid one time in five, and the headers
// from the goal mouth (on target more often than any other shot) gave the best sides far more
// shots on target than the rest.
constexpr float CROSS_JUMPING_LEVEL = 10.0f;
constexpr float CROSS_JUMPING_WEIGHT = 0.4f;

float cross_jumping(const MATCH_PLAYER& receiver) {
  return CROSS_JUMPING_LEVEL + (receiver.effective.jumping - CROSS_JUMPING_LEVEL) * CROSS_JUMPING_WEIGHT;
}

// Long balls, goalkeepers as receivers, the holder in goal, the own penalty area and crosses.
// False when the goalkeeper is passed over.
bool long_and_deep(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  const int dec = x.h.tick_rolls.decisions;
  if (o.s > 1.5f && !o.in_attacked_area) {
    o.t30 -= trunc64(700.0f * static_cast<float>(dec + 5) / x.k);
    o.t31 = -trunc64(500.0f * static_cast<float>(dec + 5) / x.k);
  } else if (!o.into_space) {
    float n = static_cast<float>(30 - x.h.tick_rolls.vision) * (10.0f - c.effective.jumping) * x.k;
    o.t30 -= trunc64(40.0f * n);
    o.t31 = -trunc64(20.0f * n);
  }
  if (o.keeper) {
    if (!x.h.in_own_half() && utils_random(100000) != 0) return false;
    if (!x.h.in_own_third()) o.v -= trunc64(1000.0f * static_cast<float>(dec) * (o.s + 0.1f));
    o.t31 -= 1000 + 2200 * dec;
    o.t30 -= 2000 + 5000 * dec;
    o.t60 -= 1500 * dec;
  }
  if (x.keeper) o.v -= 1000;
  if (x.ball_in_own_area) {
    if (o.s < 2.0f && x.keeper && c.in_own_half()) o.v -= 2000;
    if (o.in_own_area) o.v -= trunc64(20000.0f * static_cast<float>(dec) * o.s * o.s);
  }
  if (o.in_own_area) o.v -= trunc64(static_cast<float>(32 * dec + 200) * o.s);
  if (o.cross_target) {
    float cross = 100.0f * x.h.effective.crossing;
    float jump = 100.0f * cross_jumping(c);
    o.t8 = trunc64(cross + static_cast<float>(dec) * (jump + 500.0f) * 0.1f);
    o.t7 = trunc64(cross + static_cast<float>(dec) * (3000.0f - jump) * 0.1f);
    if (x.word & BIT_CROSSES) {
      int64_t team = trunc64(100.0f * x.h.effective.teamwork + 500.0f);
      o.t8 += team;
      o.t7 += team;
    }
    o.t30 -= 2000;
    o.t60 -= 2000;
    o.t11 -= 2000;
  }
  return true;
}

// The flanks the holder's instructions favour, and the ball near or in the attacked area.
void flanks_and_areas(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  const bool home = x.side == 0;
  if ((x.word & 0x40) && (home ? c.zone_column <= 2 : c.zone_column >= 6)) o.v += 1000;
  if ((x.word & 0x100) && (home ? c.zone_column >= 6 : c.zone_column <= 2)) o.v += 1000;
  if ((x.word & 0x80) && !c.in_wide_column() && !o.cross_target) o.v += 1000;
  if (x.ball_in_attacked_area && !o.in_attacked_area) {
    o.v -= 4000;
    o.s = 0.0f;
  } else if (o.in_attacked_area && !x.ball_in_attacked_area) {
    o.s = o.s * o.s + 1.0f;
  } else if (!x.ball_in_attacked_area && !o.in_attacked_area) {
    bool ball_final = final_rows(x.side, x.from_r);
    bool target_final = final_rows(x.side, o.tr);
    bool across = ball_final && target_final &&
                  ((x.from_c >= 6 && o.tc <= 1) || (x.from_c <= 2 && o.tc >= 7));
    if (across) {
      o.v -= 2000;
      o.s = 0.0f;
    }
  }
  if (!ahead_of(x.side, o.tr, x.from_r) && c.in_own_half()) {
    o.t30 -= 5000;
    o.t60 -= 3000;
    o.t31 -= 3000;
  }
}

// The way the pass goes and the room the receiver has at the end of it.
void direction_and_room(const HOLDER& x, OPTION& o) {
  MATCH_PLAYER& c = *o.c;
  const int rows = std::abs(o.tr - x.from_r);
  if (ahead_of(x.side, x.from_r, o.tr)) {
    o.s -= static_cast<float>(rows) - 0.5f;
    if (o.s < 0.0f) {
      o.v -= trunc64(500.0f * o.s * o.s);
      o.s = 0.0f;
    }
  } else {
    int n = x.forward_of(o.tr);
    if (n == 0) {
      o.s = 2.0f * o.s + 1.0f;
    } else if ((o.tc < 2 || o.tc > 6) && !c.in_own_half() && (c.instruction_word() & BIT_CROSSES)) {
      o.s = 1.5f * o.s + 1.0f;
    }
  }
  if (o.q >= 0) {
    o.s -= static_cast<float>(o.q);
    if (o.s < 0.0f) {
      o.v -= trunc64(200.0f * o.s * o.s);
      o.s = 0.0f;
    }
  }
  o.v += trunc64(100.0f * o.s * o.s);
  const int vision = x.h.tick_rolls.vision;
  const bool ahead = ahead_of(x.side, o.tr, x.from_r);
  const bool target_final = final_rows(x.side, o.tr);
  if (!ahead && o.s < 3.1f && !target_final && (x.h.tick_rolls.decisions != 0 || vision != 0)) {
    int64_t t = c.in_own_third() ? trunc64(1500.0f - 375.0f * o.s) : trunc64(1000.0f - 250.0f * o.s);
    o.v -= t * (rows + 1);
  } else if (o.s < 2.0f && c.in_own_half()) {
    o.v -= 1500;
  } else if (!o.keeper) {
    const int64_t room = trunc64(static_cast<float>(vision + 10) * o.s * o.s);
    o.v += room;
    bool space = x.e.has_space_ahead(c);
    if (!target_final && !c.in_own_half()) {
      if (space) {
        o.v += 8 * vision + 80;
      } else if (x.e.run_ahead_clear(c, 0)) {
        o.v += 20 * vision + 200;
      }
    } else if (target_final) {
      if (space) {
        o.v += 20 * vision + 200;
      } else if (x.e.run_ahead_clear(c, 0)) {
        o.v += 50 * vision + 500;
      }
    }
    if (ahead) o.v += room;
  }
  if (c.busy_ticks >= 2) o.v -= 50 * c.busy_ticks * c.busy_ticks * (vision + 4);
}

// The pass type and the candidate's total for the kind; false when no type fits.
bool type_and_total(const HOLDER& x, const OPTION& o, int64_t r, int64_t t11, int64_t t30,
                    int* type, int64_t* total) {
  const float d = o.d;
  const float long_reach = 5.0f - (21.0f - x.h.effective.strength) / 6.0f;
  const bool long_ball = d >= 4.0f && d <= long_reach;
  const bool cross = o.cross_target && d >= 1.0f && d <= 5.0f;
  const bool cross_range = d >= 1.0f && d <= 5.0f;
  auto set = [&](int t, int64_t score) {
    *type = t;
    *total = r + score;
    return true;
  };
  auto only_if = [&](bool fits, int64_t score) {
    *type = x.kind;
    *total = fits ? r + score : NO_SCORE;
    return true;
  };
  switch (x.kind) {
    case -1: {
      if (x.e.ball_state == BALL_HIGH) return d <= 2.0f && set(61, 0);
      int best_type = 0;
      int64_t best = NO_SCORE;
      auto consider = [&](bool fits, int t, int64_t score) {
        if (fits && score > best) {
          best = score;
          best_type = t;
        }
      };
      consider(long_ball, 30, t30);
      consider(cross, 8, o.t8);
      consider(cross, 7, o.t7);
      consider(d <= 2.0f && x.e.ball_state < 3, 11, t11);
      consider(d >= 3.0f && d <= 4.0f, 60, o.t60);
      consider(d >= 1.5f && d <= 3.0f, 31, o.t31);
      return best_type != 0 && set(best_type, best);
    }
    case 6: case 8: return only_if(cross_range, o.t8);
    case 7: return only_if(cross_range, o.t7);
    case 11: return only_if(d <= 2.0f, t11);
    case 30: case 90: return only_if(long_ball, t30);
    case 31: return only_if(d >= 1.5f && d <= 3.0f, o.t31);
    case 52: {
      bool delivery = d >= 3.0f && d <= 5.5f && o.tc >= 2 && o.tc <= 6 && (o.tr < 3 || o.tr > 8);
      return set(52, delivery ? o.t60 : t11);
    }
    case 54: return only_if(d <= 1.0f + 0.1f * x.h.effective.byte65, 0);
    case 55: return set(55, long_ball ? t30 : t11);
    case 60: return only_if(d >= 3.0f && d <= 4.0f, o.t60);
    case 61: return only_if(d <= 2.0f, 0);
    default: return set(x.kind, 0);
  }
}

// The candidate's total (false: he is passed over).
bool weigh(const HOLDER& x, OPTION& o, int* type, int64_t* total) {
  MATCH_PLAYER& c = *o.c;
  if (x.keeper && ahead_of(x.side, x.from_r, c.zone_row)) return false;
  // The facing test comes for every kind but the throw-in and kind 55; a receiver it cannot pass
  // is passed over before the space around him is looked at.
  const bool facing_test = x.kind != 54 && x.kind != 55;
  const int angle = facing_test ? x.h.facing_angle_to(c.zone_column, c.zone_row) : 0;
  if (facing_test && angle >= WIDEST_FACING_TOLERANCE) return false;
  o.keeper = is_goalkeeper(c);
  space_and_pressure_at(x, o, c.zone_column, c.zone_row);
  if (facing_test && !x.h.faces_zone_at(angle, c.zone_column, c.zone_row, true, x.space, o.s, &o.blockers)) return false;
  base_values(x, o);
  type_scores(x, o);
  choose_target(x, o);
  offside_measure(x, o);
  target_zone(x, o);
  if (!long_and_deep(x, o)) return false;
  flanks_and_areas(x, o);
  direction_and_room(x, o);
  int b = utils_random(o.blockers);
  int64_t g = static_cast<int64_t>(b) * b;
  o.t31 -= 155 * g;
  o.t60 -= 155 * g;
  int64_t t11 = o.t11 - 500 * g;
  int64_t t30 = o.t30 - 25 * g;
  int64_t r = o.v;
  int professionalism = x.h.staff ? x.h.staff->professionalism : 0;
  if (utils_random(professionalism + 1) == 0) {
    if (staff_dislikes_staff(x.h.staff, c.staff)) return false;
    if (staff_favours_staff(x.h.staff, c.staff)) r += 1000;
  }
  return type_and_total(x, o, r, t11, t30, type, total);
}

}  // namespace

MATCH_PLAYER* KZ3_MATCH_ENGINE::choose_attack_target(int from_column, int from_row, int8_t* pass_type,
                                                     uint8_t* into_space, int8_t* target_column,
                                                     int8_t* target_row, int32_t* value, int kind) {
  restart = RESTART_NONE;
  MATCH_PLAYER* h = ball_holder;
  int64_t best = 0;
  if (h) best = 3 * (h->move_value - 1000);
  const int32_t lower = utils_random(500);
  best = best - lower + utils_random(500);
  *value = saturate32(best);
  if (!h) return nullptr;
  if (!h->in_own_half() && clear_run_status(*h) == 1 && h->faces_goal()) return nullptr;
  const int side = h->side;
  const int32_t reputation = fixture && fixture->comp ? fixture->comp->reputation : 0;
  HOLDER x{*this, *h, side, from_column, from_row, kind, 0.0f, nation_factor(h->staff),
           h->instruction_word(), formations[side].team_instructions, is_goalkeeper(*h),
           zone_in_penalty_area(side == 0 ? 1 : 0, from_column, from_row),
           zone_in_penalty_area(side == 0 ? 0 : 1, from_column, from_row),
           fixture && fixture->comp ? 25 * static_cast<int64_t>(reputation - 12) : 0,
           nullptr, nullptr};
  x.space = space_at(x, h->zone_column, h->zone_row);
  key_roles(x);
  MATCH_PLAYER* chosen = nullptr;
  for (MATCH_PLAYER& c : players[side]) {
    if (!c.on_pitch() || &c == h) continue;
    OPTION o(&c);
    int type = 0;
    int64_t total = 0;
    if (!weigh(x, o, &type, &total) || total <= best) continue;
    best = total;
    *value = saturate32(total);
    *pass_type = static_cast<int8_t>(type);
    *into_space = o.into_space ? 1 : 0;
    *target_column = static_cast<int8_t>(o.tc);
    *target_row = static_cast<int8_t>(o.tr);
    chosen = &c;
  }
  return chosen;
}
