// A player's action of the tick: a tired player rests, a player whose side is not on the ball may
// drop off, a coasting side's players near the opposing goal stand, a tied-up player waits, the
// ball holder decides what to do with the ball (and may act again once he has released it), and
// everybody else moves with or without his side's ball. His markers may follow him whenever he
// stays put.
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NOBODY = 255;

// A tick of rest: he stands, is tied up for at least a tick and gets some breath back.
void rest(MATCH_PLAYER& p) {
  p.current_action = ACTION_WAIT;
  if (p.busy_ticks == 0) p.set_busy_ticks(1);
  p.condition = std::min(p.condition + static_cast<float>(utils_random(5) + 5), 10000.0f);
}

// Whether the ball lies in the penalty area the side attacks with the ball alive.
bool ball_alive_in_attacked_area(const KZ3_MATCH_ENGINE& e, int side) {
  return e.ball_state != -1 && zone_in_penalty_area(side == 0 ? 1 : 0, e.ball_col, e.ball_row);
}

// Whether the player's side is as good as on the ball with nobody holding it: its player chases
// the latest pass, or the ball lies alive in the area it attacks.
bool side_about_to_have_ball(const KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p) {
  return (e.ball_chaser && e.ball_chaser->side == p.side) || ball_alive_in_attacked_area(e, p.side);
}

// Step 2 of the action: a player whose side is not on the ball may drop off for a tick.
bool drops_off(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (e.possession_side == p.side) return false;
  if (e.possession_side == NOBODY && side_about_to_have_ball(e, p)) return false;
  if (utils_random(20) != 0 || p.tick_rolls.work_rate != 0) return false;
  p.tracker_check();
  p.performance = static_cast<int16_t>(p.performance - 15);
  rest(p);
  return true;
}

// Step 3: a coasting side's player near the opposing goal stands for a tick.
bool coasts(MATCH_PLAYER& p) {
  if (p.engine->team_approach[p.side] != 5) return false;
  float d = p.distance_to_goal();
  if (!(static_cast<float>(utils_random(12)) > d) || p.tick_rolls.work_rate >= utils_random(10)) return false;
  p.tracker_check();
  rest(p);
  return true;
}

}  // namespace

void MATCH_PLAYER::tracker_check() {
  if (!engine) return;
  for (int n = 0; n < tracker_count && n < 3; ++n) {
    MATCH_PLAYER* t = trackers[n];
    if (!t || !engine->is_available(t, zone_column, zone_row)) continue;
    if (tick_rolls.marking * tick_rolls.movement <= utils_random(900) + 50) match_services.move_without_team_ball(t);
  }
}

void MATCH_PLAYER::act() {
  if (!engine || side >= MATCH_SIDES || !on_pitch()) return;
  KZ3_MATCH_ENGINE& e = *engine;
  for (;;) {
    const bool holder = e.ball_holder == this;
    const bool keeper = is_goalkeeper(*this);
    if (!holder && !keeper) {
      float breath = static_cast<float>(utils_random(10)) + condition / 128.0f;
      if (breath <= static_cast<float>(utils_random(65))) {
        tracker_check();
        current_action = ACTION_WAIT;
        return;
      }
      if (drops_off(*this) || coasts(*this)) return;
    }
    if (!holder) {
      if (busy_ticks != 0) {
        tracker_check();
        current_action = ACTION_WAIT;
        return;
      }
      bool with_ball = e.possession_side == side ||
                       (e.possession_side == NOBODY && side_about_to_have_ball(e, *this));
      if (with_ball) {
        match_services.move_with_team_ball(this, 1);
      } else {
        match_services.move_without_team_ball(this);
      }
      return;
    }
    tracker_check();
    match_services.on_ball_decision(this, 0);
    e.play_flag_d = 0;
    bool released = e.ball_holder != this && current_action != ACTION_AFTER_SHOT && busy_ticks == 0 &&
                    e.restart == RESTART_NONE && tick_rolls.movement != 0;
    if (!released || utils_random_margin(trunc_int(effective.anticipation), 5) <= 0) return;
  }
}

int MATCH_PLAYER::drift_column(int column) {
  if (is_goalkeeper(*this)) return column;
  if (2 * tick_rolls.positioning >= utils_random(21)) return column;
  const int16_t flags = get_position_flags();
  const bool home = side == 0;
  auto pulled = [](bool free, uint8_t rating) { return free && utils_random_margin(rating, 41) > 0; };
  int left = pulled(!(flags & POSITION_LEFT), player ? player->left_side : 0) ? (home ? 1 : 7) : column;
  int centre = pulled(!(flags & POSITION_CENTRE_KINDS), player ? player->centre : 0) ? 4 : column;
  int right = pulled(!(flags & POSITION_RIGHT), player ? player->right_side : 0) ? (home ? 7 : 1) : column;
  return (left + centre + right) / 3;
}
