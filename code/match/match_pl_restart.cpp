// The taker of a pending restart plays it at once: a throw-in, corner, goal kick or indirect free
// kick goes to the receiver the attack target finds (or to the restart's own spot when there is
// none worth it), a penalty and a free kick near goal are struck at goal; a kick-off is decided
// like open play.
#include <algorithm>

#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr int KIND_CORNER = 52;
constexpr int KIND_THROW_IN = 54;
constexpr int KIND_INDIRECT = 55;
constexpr int KIND_GOAL_KICK = 90;
constexpr int SHOT_PENALTY = 51;
constexpr int SHOT_FREE_KICK = 53;
constexpr int32_t LEAST_DELIVERY_VALUE = 2000;

// The restart's own spot for a delivery nobody is worth receiving.
void fallback_spot(const MATCH_PLAYER& p, int kind, int* column, int* row) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const bool home = p.side == 0;
  switch (kind) {
    case KIND_THROW_IN:
      *row = std::clamp(e.ball_row + (home ? 1 : -1), 0, PITCH_ROWS - 1);
      *column = e.ball_col == 0 ? utils_random(4) : PITCH_COLUMNS - 1 - utils_random(4);
      break;
    case KIND_CORNER:
      *column = 5 - utils_random(3);
      *row = home ? PITCH_ROWS - 1 : 0;
      break;
    case KIND_GOAL_KICK:
      *column = 7 - utils_random(7);
      *row = home ? 6 + utils_random(3) : 5 - utils_random(3);
      break;
    default:
      *column = 4;
      *row = home ? e.defensive_line[0] - 2 : e.defensive_line[1] + 2;
      break;
  }
}

// A delivery of the kind to the receiver the attack target finds from the ball's zone.
void deliver(MATCH_PLAYER& p, int kind) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  int8_t type = 0;
  uint8_t into_space = 0;
  int8_t col = 0;
  int8_t row = 0;
  int32_t value = 0;
  MATCH_PLAYER* receiver = e.choose_attack_target(e.ball_col, e.ball_row, &type, &into_space, &col, &row, &value, kind);
  bool needs_worth = kind == KIND_GOAL_KICK || kind == KIND_INDIRECT;
  if (!receiver || (needs_worth && value < LEAST_DELIVERY_VALUE)) {
    receiver = nullptr;
    int c = 0;
    int r = 0;
    fallback_spot(p, kind, &c, &r);
    col = static_cast<int8_t>(c);
    row = static_cast<int8_t>(r);
  }
  p.current_action = static_cast<int16_t>(kind);
  p.make_pass(kind, receiver, into_space, col, row);
}

// A set piece struck at goal, one time in a hundred in its other manner.
void strike(MATCH_PLAYER& p, int kind, int rare_mode) {
  int shot_kind = kind;
  int event = 0;
  int score = match_services.shot_score(&p, &shot_kind, &event);
  int mode = utils_random(100) == 0 ? rare_mode : 1;
  match_services.shoot(&p, shot_kind, score, event, mode, 0);
}

// A free kick near the centre of goal is shot when the taker's set-piece draw beats the distance.
bool shoots_free_kick(const MATCH_PLAYER& p) {
  float d = p.distance_to_goal();
  if (p.zone_column < 2 || p.zone_column > 6 || !(d < 3.1f)) return false;
  int draw = (utils_random(trunc_int(p.effective.set_pieces + 20.0f)) + p.tick_rolls.flair) / 3;
  return d < static_cast<float>(draw);
}

}  // namespace

bool MATCH_PLAYER::take_set_piece() {
  KZ3_MATCH_ENGINE& e = *engine;
  const int kind = e.restart;
  if (kind < RESTART_THROW_IN || kind > RESTART_KICK_OFF) return false;
  e.restart = RESTART_NONE;
  switch (kind) {
    case RESTART_THROW_IN: deliver(*this, KIND_THROW_IN); return true;
    case RESTART_CORNER: deliver(*this, KIND_CORNER); return true;
    case RESTART_GOAL_KICK: deliver(*this, KIND_GOAL_KICK); return true;
    case RESTART_PENALTY: strike(*this, SHOT_PENALTY, 5); return true;
    case RESTART_FREE_KICK:
      if (shoots_free_kick(*this)) {
        e.last_restart = RESTART_FREE_KICK;
        strike(*this, SHOT_FREE_KICK, 6);
      } else {
        deliver(*this, KIND_INDIRECT);
      }
      return true;
    case RESTART_INDIRECT_FREE_KICK: deliver(*this, KIND_INDIRECT); return true;
    default: return false;  // the kick-off is played as open play
  }
}
