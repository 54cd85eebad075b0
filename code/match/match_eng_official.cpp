// The engine's entry points to its referee. The challenge judgement is asked of the match
// services until the referee's own judgement of challenges exists.
#include "code/match/match_eng.h"
#include "code/match/match_services.h"

void KZ3_MATCH_ENGINE::official_card_check(MATCH_PLAYER* player, uint8_t* result, int kind,
                                           int exempt) {
  official.judge_misconduct(player, result, kind, exempt);
}

uint8_t KZ3_MATCH_ENGINE::official_challenge_foul(MATCH_PLAYER* challenger, MATCH_PLAYER* victim,
                                                  int action, int context, uint8_t* foul_class,
                                                  int8_t* severity, uint8_t* made_the_most) {
  *foul_class = 0;
  *severity = 0;
  *made_the_most = 0;
  return static_cast<uint8_t>(match_services.judge_challenge(
      &official, challenger, victim, action, context, foul_class, severity, made_the_most));
}
