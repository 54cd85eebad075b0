// What a defender brings to a challenge (its strength by challenge code, and the ticks it ties
// both players up), and a player's attempt to block a shot that passes his zone.
#include <algorithm>

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_foul.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int8_t CODE_MISTIMED = 45;
constexpr int8_t REFUSED = -20;
constexpr int BLOCK_WON = 400;

// A goalkeeper who comes for the ball (in his hands, 1, or at the attacker's feet, 41) and is
// beaten is tied up for a draw below KEEPER_RECOVERY ticks, so at most one: tied up for two or
// more he cannot save, and the attacker who beat him lobs almost every such ball into the empty
// net, near half a goal a match between evenly matched professional sides.
constexpr int KEEPER_RECOVERY = 2;

// The tie-up ticks of a challenge code: the player challenged, then the challenger; false for a
// code that has none.
bool tie_up_ticks(int code, int8_t* t1, int8_t* t2) {
  auto set = [&](int a, int b) {
    *t1 = static_cast<int8_t>(a);
    *t2 = static_cast<int8_t>(b);
    return true;
  };
  switch (code) {
    case 1:
    case 41: return set(1, utils_random(KEEPER_RECOVERY));
    case 12: return set(0, 0);
    case 19:
    case 33:
    case 45: return set(2, 2);
    case 21: return set(1, 2);
    case 34: return set(utils_random(2) + 1, 2);
    case 36:
    case 37:
    case 43: return set(0, 2);
    case 42:
    case 46: return set(utils_random(2), 2);
    case 44: return set(5, 2);
    case 47: return set(utils_random(4) + 1, 2);
    case 49: return set(utils_random(4) + 1, 0);
    case 50: return set(utils_random(2) + 1, 2);
    default: return false;
  }
}

// Far from his own goal a defender without aggression shies away from the challenge.
bool shies_away(const MATCH_PLAYER& p, int code) {
  if (code == 21 || code == 37 || in_own_area(p)) return false;
  float d = p.zone_distance(4, p.side == 0 ? 0 : PITCH_ROWS - 1);
  return utils_random_margin(trunc_int(p.effective.aggression + 2.0f), trunc_int(2.0f * d)) < 0;
}

// The block's type and rating: a rash handling now and then, else what his position and the
// ball's height allow.
int block_rating(MATCH_PLAYER& p, int state, int* type) {
  bool keeper = is_goalkeeper(p);
  bool own_area = in_own_area(p);
  if (!(keeper && own_area)) {
    int personal = p.staff ? p.staff->field_92 : 0;
    if (utils_random(200 * personal + 500 * (own_area ? 1 : 0) + 100) == 0) {
      *type = ACTION_HANDLING;
      return 2 * p.action_rating[ACTION_HANDLING];
    }
  }
  if (state == BALL_HIGH) {
    *type = keeper ? ACTION_KEEPER_CATCH : ACTION_HEADER;
  } else if (!keeper) {
    *type = ACTION_INTERCEPTION;
  } else {
    *type = state == 3 && utils_random(4) != 0 ? ACTION_KEEPER_CATCH : ACTION_KEEPER_TAKE;
  }
  return p.action_rating[*type];
}

}  // namespace

int MATCH_PLAYER::angle_to_ball_direction() const {
  int a = engine ? (facing - engine->ball_direction) % 360 : 0;
  if (a < 0) a = -a;
  return a > 180 ? 360 - a : a;
}

bool MATCH_PLAYER::faces_goal() const {
  int goal_row = side == 0 ? PITCH_ROWS - 1 : 0;
  if (zone_row == goal_row && zone_column >= 3 && zone_column <= 5) return true;
  int direction = zone_direction(4 - zone_column, goal_row - zone_row);
  int a = (facing - direction) % 360;
  if (a < 0) a = -a;
  if (a > 180) a = 360 - a;
  return a < 75;
}

int16_t MATCH_PLAYER::challenge_strength(int8_t* code, int8_t* first_ticks, int8_t* second_ticks) {
  *first_ticks = *second_ticks = 0;
  if (!engine) return 0;
  KZ3_MATCH_ENGINE& e = *engine;
  int c = *code;
  if (shies_away(*this, c)) return REFUSED;
  // A fair challenge for a ball nobody has is the engine's own slip; it is reported, and the
  // challenge is rated as one on a loose ball rather than ending the game.
  if (!e.ball_holder && c != 21 && c != 37 && !is_rash_action(c)) ERROR_REPORT();
  const int d = e.ball_holder == this ? confidence : 0;
  float spent = 10000.0f - static_cast<float>(trunc_int(condition));
  const int f = utils_random(trunc_int(spent * spent / 50000.0f));
  int a = 0;
  if (!e.ball_holder) a = utils_random((360 - 2 * angle_to_ball_direction()) / std::max(1, 5 - e.ball_state));
  int roll = e.ball_roll - 1;
  const int r = 20 * roll * roll * roll;
  int strength;
  if (is_goalkeeper(*this) && in_own_area(*this)) {
    c = e.ball_state == BALL_HIGH ? ACTION_KEEPER_CATCH : ACTION_KEEPER_TAKE;
    strength = action_rating[c] - f - d;
  } else {
    switch (c) {
      case 12:
      case 21: strength = action_rating[c] - r - f - a - d; break;
      case 19:
      case 33:
      case 34:
        strength = action_rating[c] - f - d;
        if (strength < 2 && utils_random(2) != 0) {
          c = CODE_MISTIMED;
          strength = action_rating[c] - f - d;
        }
        break;
      case 37: strength = action_rating[c] - d; break;
      case 42:
      case 43:
      case 44:
      case 45:
      case 46:
      case 47: strength = action_rating[c] - f - d; break;
      case 49:
      case 50: strength = action_rating[c] - d; break;
      default: strength = 0; break;
    }
  }
  *code = static_cast<int8_t>(c);
  if (!tie_up_ticks(c, first_ticks, second_ticks)) ERROR_REPORT();
  return static_cast<int16_t>(strength);
}

bool MATCH_PLAYER::block_shot(int value, float distance, int event_value, bool wall) {
  if (!engine) return false;
  KZ3_MATCH_ENGINE& e = *engine;
  if (e.get_goalkeeper(side) == this || e.ball_holder == this) return false;
  if (side != e.possession_side && tick_rolls.work_rate == 0) return false;
  static constexpr int REACH[] = {300, 400, 500, 1000, 1800};
  if (e.ball_state < 0 || e.ball_state > 4) {
    ERROR_REPORT();
    return false;
  }
  int n = utils_random(REACH[e.ball_state]);
  if (distance + 1.0f > 0.0f) n = trunc_int(static_cast<float>(n) / (distance + 1.0f));
  if (e.last_touch_side == side) {
    // The shot hits a team-mate of the shooter only by bad luck; he never tries to stop it.
    if (utils_random(n + 100) != 0) return false;
    e.raise_player_event(8030, this, nullptr);
    e.build_up_value -= 300;
    e.place_loose_ball(zone_column, zone_row, utils_random(e.ball_roll) + 1, side, false, true, this);
    return true;
  }
  int type = 0;
  int h = block_rating(*this, e.ball_state, &type);
  if (wall) h = trunc_int(static_cast<float>(h) * 0.85f);
  int w = utils_random(h) - value / 3 - n;
  if (w < -100) {
    add_busy_ticks(utils_random(2));
    return false;
  }
  if (w < 0) return false;
  bool hard = value > utils_random(150) + 200;
  uint8_t kind = 0;
  uint8_t severity = 0;
  int z = e.official_check_action(this, type, &kind, &severity);
  if (z != 0 && (utils_random(5) != 0 || hard)) {
    FOUL_CALL call;
    call.offender = this;
    call.severity = severity;
    call.action = type;
    call.column = zone_column;
    call.row = zone_row;
    uint8_t level = z;
    e.official_judge_offence(this, &level, kind, severity, hard ? 1 : 0, &call.temper_factor);
    call.level = level;
    settle_offence(e, call, this, 2);
    return true;
  }
  if (z != 0) e.hold_offence(type, this, nullptr, 0, z, zone_column, zone_row, kind, severity);
  if (w >= BLOCK_WON) {
    performance = static_cast<int16_t>(performance + 30);
    ++interceptions;
    add_busy_ticks(1);
    if (on_goal_line_centre(*this)) {
      e.raise_player_event(8190, this, nullptr, 0);
    } else if (wall) {
      e.raise_player_event(8662, this, nullptr, event_value);
    } else {
      e.raise_player_event(event_value == 5 ? 8038 : 8037, this, nullptr, event_value);
    }
    gain_possession();
    current_action = static_cast<int16_t>(type);
    return true;
  }
  MATCH_PLAYER* shooter = this;
  if (on_goal_line_centre(*this) && w > 200) {
    e.raise_player_event(8189, this, nullptr, 0);
    shooter = nullptr;
  } else if (wall) {
    e.raise_player_event(8664, this, nullptr, event_value);
  } else {
    e.raise_player_event(event_value == 5 ? 8069 : 8068, this, nullptr, event_value);
  }
  e.build_up_value -= 300;
  e.place_loose_ball(zone_column, zone_row, utils_random(3), side, false, true, shooter);
  performance = static_cast<int16_t>(performance + 20);
  ++interceptions;
  current_action = static_cast<int16_t>(type);
  add_busy_ticks(utils_random(2) + 1);
  return true;
}
