// A player on a pass's route trying to cut it out: whether he reaches it at all, handles it or
// fouls, wins it cleanly, or only touches it so that it runs loose. A team-mate of the passer can
// only get an unlucky touch.
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_foul.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_TEAM_MATE_TOUCH = 8030;
constexpr int EVENT_INTERCEPTED = 8031;
constexpr int EVENT_KEEPER_HOLDS = 8162;
constexpr int EVENT_KEEPER_PARRIES = 8404;
constexpr int EVENT_LOW_TOUCH = 8510;
constexpr int EVENT_TOUCH = 8049;
constexpr float DOMINANCE_SHARE = 0.725f;


bool keeper_in_own_area(const MATCH_PLAYER& p) {
  return p.get_position_flags() == POSITION_GOALKEEPER && p.in_penalty_area(p.side == 0 ? 0 : 1);
}

// How far he can get to the ball, before the distance; kind 5 becomes 4 once drawn. -1 for a kind
// the route walk never passes.
int reach(const MATCH_PLAYER& p, int8_t* kind) {
  if (*kind < 0 || *kind > 5) return -1;
  if (keeper_in_own_area(p)) return utils_random(trunc_int(2000.0f - p.effective.handling * 40.0f));
  static constexpr int RANGE[] = {500, 600, 700, 1000, 1800};
  if (*kind == 5) {
    *kind = 4;
    return utils_random(500000) + 200;
  }
  return utils_random(RANGE[*kind]);
}

// The action he meets the ball with: now and then a handball (never a goalkeeper in his area).
int16_t intercept_code(const MATCH_PLAYER& p, int kind) {
  bool keeper = p.get_position_flags() == POSITION_GOALKEEPER;
  bool own_area = p.in_penalty_area(p.side == 0 ? 0 : 1);
  if (!(keeper && own_area)) {
    int personal = p.staff ? p.staff->field_92 : 0;
    if (utils_random(personal * 200 + 500 * (own_area ? 1 : 0) + 100) == 0) return ACTION_HANDLING;
  }
  if (kind == 4) return keeper ? ACTION_KEEPER_CATCH : ACTION_HEADER;
  if (!keeper) return ACTION_INTERCEPTION;
  return kind == 3 && utils_random(4) != 0 ? ACTION_KEEPER_CATCH : ACTION_KEEPER_TAKE;
}

}  // namespace

void MATCH_PLAYER::note_dominance(int code, int opponent_side, const MATCH_PLAYER* second) {
  if (!engine || dominant_noted) return;
  KZ3_MATCH_ENGINE& e = *engine;
  if (opponent_side < 0 || opponent_side >= MATCH_SIDES || e.team_stats[opponent_side].goals != 0) return;
  int minute = e.clock / TICKS_PER_MINUTE;
  auto share = [](int won, int tries) {
    return tries ? static_cast<float>(won) / static_cast<float>(tries) : 0.0f;
  };
  bool dominant;
  int event;
  if (code == ACTION_HEADER) {
    dominant = utils_random(20) + 55 < minute && share(aerial_won, aerial_duels) > DOMINANCE_SHARE &&
               aerial_won >= 4 && key_aerials >= 1 && performance >= 6751;
    event = 8654;
  } else {
    dominant = utils_random(20) + 65 < minute && share(tackles_won, challenges) > DOMINANCE_SHARE &&
               key_tackles >= 2 && performance >= 6751;
    event = 8653;
  }
  if (!dominant) return;
  e.raise_player_event(event, this, second);
  dominant_noted = 1;
}

bool MATCH_PLAYER::try_intercept(int16_t quality, int8_t kind, float distance, uint8_t count) {
  if (!engine) return false;
  KZ3_MATCH_ENGINE& e = *engine;
  if (e.passer_in_flight == this) return false;
  if (e.possession_side != side && tick_rolls.work_rate * 2 < utils_random(6) && !in_own_third()) return false;
  int k = reach(*this, &kind);
  if (k < 0) {
    // The route walk hands only kinds 0..5; anything else is the engine's own slip.
    ERROR_REPORT();
    return false;
  }
  if (distance < 1.5f && kind >= 4) return false;
  if (distance + 1.0f > 0.0f) k = trunc_int(static_cast<float>(k) * static_cast<float>(e.ball_roll + 1) / (distance + 1.0f));
  if (e.last_touch_side == side) {
    if (utils_random(k + 100) != 0) return false;
    e.raise_player_event(EVENT_TEAM_MATE_TOUCH, this, nullptr);
    e.build_up_value -= 300;
    e.place_loose_ball(zone_column, zone_row, utils_random(e.ball_roll) + 1, side, false, true, this);
    return true;
  }
  int16_t code = intercept_code(*this, kind);
  int x = utils_random(action_rating[code]) - quality / 2 - k;
  if (x < -100) {
    add_busy_ticks(utils_random(2));
    return false;
  }
  if (x < 150) return false;
  uint8_t offence_class = 0;
  uint8_t severity = 0;
  uint8_t level = e.official_check_action(this, code, &offence_class, &severity);
  if (level != 0) {
    if (utils_random(10) == 0) {
      e.hold_offence(code, this, nullptr, 0, level, zone_column, zone_row, offence_class, severity);
    } else {
      FOUL_CALL call;
      call.offender = this;
      call.severity = severity;
      call.action = code;
      call.column = zone_column;
      call.row = zone_row;
      call.penalty_shakes_form = true;
      e.official_judge_offence(this, &level, offence_class, severity, 0, &call.temper_factor);
      call.level = level;
      settle_offence(e, call, nullptr, 2);
      return true;
    }
  }
  const bool keeper_area = keeper_in_own_area(*this);
  float clean = std::max(static_cast<float>(trunc_int(1500.0f - 100.0f * distance * distance + 100.0f * e.ball_roll)), 160.0f);
  if (static_cast<float>(x) >= clean && distance >= 1.0f && distance > static_cast<float>(e.ball_roll + 1)) {
    if (count) {
      performance = static_cast<int16_t>(performance + 28);
      ++interceptions;
    }
    add_busy_ticks(1);
    if (keeper_area) {
      e.raise_player_event(EVENT_KEEPER_HOLDS, this, nullptr);
    } else if (e.ball_state < BALL_HIGH) {
      e.raise_player_event(EVENT_INTERCEPTED, this, nullptr);
    }
    gain_possession();
    current_action = code;
    note_dominance(code, side == 0 ? 1 : 0, nullptr);
    return true;
  }
  if (count) {
    performance = static_cast<int16_t>(performance + 10);
    ++interceptions;
  }
  e.build_up_value -= 300;
  int spread = utils_random(e.ball_roll) + 1;
  if (keeper_area) {
    e.raise_player_event(EVENT_KEEPER_PARRIES, this, nullptr);
    bool keep = utils_random(10) != 0;
    MATCH_PLAYER* shooter = !keep && utils_random(200) == 0 ? this : nullptr;
    e.place_loose_ball(zone_column, zone_row, spread, side, keep, true, shooter);
  } else {
    e.raise_player_event(kind < 3 ? EVENT_LOW_TOUCH : EVENT_TOUCH, this, nullptr);
    e.place_loose_ball(zone_column, zone_row, spread, side, false, true, this);
  }
  add_busy_ticks(utils_random(2));
  current_action = code;
  return true;
}
