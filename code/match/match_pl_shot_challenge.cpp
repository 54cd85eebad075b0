// The opposing challenge as a shot is struck: a foul the referee gives (a penalty in the area) or
// holds back for advantage, a tackle or block that wins the ball, or a challenge that comes too
// late and lets the shot go on.
#include "code/match/match_actions.h"
#include "code/match/match_duel.h"
#include "code/match/match_shot.h"

bool shot_challenge(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s) {
  MATCH_PLAYER& p = *s.shooter;
  DUEL d;
  d.kind = DUEL_SHOT;
  d.holder = &p;
  d.holder_code = ACTION_AFTER_SHOT;
  d.attack = s.score;
  d.state = e.ball_state;
  d.challenge_flag = s.situation != 0 ? 1 : 0;
  if (!duel_challenge(e, d)) return false;
  s.challenger = d.challenger;
  // A challenge weaker than the shooter's confidence is never a foul.
  if (d.challenge >= p.confidence) {
    DUEL_FOUL foul = duel_foul(e, d, false, -1, 50);
    if (foul == DUEL_FOUL_GIVEN) return true;
    if (foul == DUEL_FOUL_HELD) s.mode = SHOT_ADVANTAGE;
  }
  if (duel_challenger_share(e, d)) return true;
  d.challenger->add_busy_ticks(d.challenger_ticks);
  return false;
}
