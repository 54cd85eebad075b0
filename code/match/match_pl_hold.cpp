// The ball holder shields the ball (action 16), or wastes time with it late in a match his side
// leads: the opposing side's challenge, the referee's look at it, the ball won or run loose, and
// the holder's confidence, his side's touches and the words of a hold.
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_duel.h"
#include "code/match/match_eng.h"
#include "framework/utils.h"

namespace {

constexpr int CONTEXT_NONE = 255;
constexpr int HOLD_ADVANTAGE_ODDS = 30;

bool in_attacked_area(const MATCH_PLAYER& p) { return p.in_penalty_area(p.side == 0 ? 1 : 0); }

// The closing words of a hold that did not follow a hold.
void hold_words(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, bool time_wasting, const DUEL& d) {
  if (e.ball_state == -1 || p.current_action == ACTION_HOLD) return;
  int id;
  if (time_wasting) {
    id = 8499;
  } else if (d.challenger) {
    id = 8557;
  } else {
    bool watched = (p.get_position_flags() & POSITION_GOALKEEPER) || p.in_attacking_third() ||
                   e.zone_pressure(p.side, p.zone_column, p.zone_row, true) != 0;
    id = watched ? 8000 : 8670;
  }
  e.raise_player_event(id, &p, id == 8557 ? d.challenger : nullptr);
  e.ball_state = 0;
}

}  // namespace

void MATCH_PLAYER::hold_ball(bool time_wasting) {
  if (!engine || engine->ball_holder != this) return;
  KZ3_MATCH_ENGINE& e = *engine;
  float spent = 10000.0f - static_cast<float>(trunc_int(condition));
  const int fatigue = utils_random(trunc_int(spent * spent / 50000.0f));
  if (time_wasting) {
    e.apply_side_temper_factor(other_side(side), 2.25f);
    e.side_bytes[side] = static_cast<uint8_t>(e.side_bytes[side] + 10);
  }
  DUEL d;
  d.kind = DUEL_HOLD;
  d.holder = this;
  d.holder_code = ACTION_HOLD;
  d.state = e.ball_state;
  d.attack = utils_random(confidence + action_rating[ACTION_HOLD] - fatigue - utils_random(50 * e.ball_state));
  if (duel_challenge(e, d)) {
    if (d.challenge >= d.attack || utils_random(5) == 0) {
      if (duel_foul(e, d, false, CONTEXT_NONE, HOLD_ADVANTAGE_ODDS) == DUEL_FOUL_GIVEN) return;
    }
    if (duel_challenger_share(e, d)) return;
  }
  if (!in_attacked_area(*this) && utils_random(mood) < -10) {
    scale_temper(1.05f);
    e.raise_team_event(8477, side);
  }
  e.count_touch(side);
  set_confidence(std::clamp(d.attack + confidence - d.challenge, -200, 200));
  if (d.challenger) d.challenger->add_busy_ticks(d.challenger_ticks);
  hold_words(e, *this, time_wasting, d);
}
