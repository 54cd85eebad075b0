// The engine's entry points to its referee. The challenge and card judgements go through the match
// services, whose defaults ask the referee; tests put their own judgement there.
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

uint8_t KZ3_MATCH_ENGINE::official_check_action(MATCH_PLAYER* player, int action, uint8_t* kind,
                                                uint8_t* severity) {
  *kind = 0;
  *severity = 0;
  return official.judge_player_offence(player, action, kind, severity) ? 1 : 0;
}

void KZ3_MATCH_ENGINE::official_judge_foul(MATCH_PLAYER* offender, MATCH_PLAYER* victim,
                                           uint8_t* level, int reason, int severity, int grave,
                                           float* factor, int mark) {
  official.judge_foul(offender, victim, level, reason, severity, grave, factor, mark);
}

void KZ3_MATCH_ENGINE::official_judge_offence(MATCH_PLAYER* offender, uint8_t* level, int reason,
                                              int severity, int grave, float* factor) {
  official.judge_offence(offender, level, reason, severity, grave, factor);
}

MATCH_PLAYER* KZ3_MATCH_ENGINE::official_offside_watch(int side, int from_row, int to_row,
                                                       MATCH_PLAYER* receiver) {
  return official.judge_offside(side, from_row, to_row, receiver);
}
