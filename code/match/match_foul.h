#pragma once
// The steps every foul or offence the referee gives goes through, whoever found it (a held-back
// offence called, a contest for a loose ball, a block that went wrong): its card event, the
// crowd and protest around the card, the restart it gives, and the commentary and tempers that
// follow.
#include <cstdint>

class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;

// One foul or offence as the referee judged it.
struct FOUL_CALL {
  MATCH_PLAYER* offender = nullptr;
  MATCH_PLAYER* victim = nullptr;  // null for an offence without one
  int level = 0;                   // the referee's result: 2..6 cards, 7 an indirect free kick
  int severity = 0;
  int action = -1;  // the offender's action code
  int column = 0;   // where it happened
  int row = 0;
  float temper_factor = 1.0f;
  // A penalty against him may also shake his form: one time in (his pressure byte +
  // `form_odds_extra`) by -rand(`form_drop`).
  bool penalty_shakes_form = false;
  int form_odds_extra = 0;
  int form_drop = 10;
  int foul_class = 0;  // the referee's class of the foul
};

// A dismissal of a well-known aggressive player of a computer-run club for a foul of class 5, 10
// or 11 is noted for after the match (kind 130, with the fouled player's staff id).
void note_rough_foul(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call);

// The card event of a referee's result: 2 caution, 3 second caution, 4 dismissal, 5 grave foul,
// 6 grave offence; any other result the warning (8458) when rand(7) + 2 is below the severity,
// else 0.
int foul_card_event(int level, int severity);
// Whether the result sends the offender off (3..6).
bool foul_sends_off(int level);
// Whether the zone lies in the penalty area the player's side defends.
bool in_own_penalty_area(int side, int column, int row);
// The fouled side's restart at the foul's zone: an indirect free kick for result 7, a penalty
// (the victim to take it, the offender's performance -500) when the foul lies in the offender's
// own penalty area, else a free kick. The ball goes there, nobody holds it and the fouled side
// has possession. True for a penalty.
bool foul_restart(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call);
// One time in four the crowd (when rand(severity) > rand(20) and `crowd_heard`) and the protest
// (8457); then the card event; a player sent off leaves the pitch.
void foul_card_sequence(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, int card_event,
                        bool crowd_heard);
// Unless the action is rash: one time in nine the side's reaction (8415, then one time in three
// 8416, and after a dismissal or a penalty the incident mark on `marked` and one time in
// `incident_odds` 8409); then the temper factor on the offender's side and his misconduct check.
void foul_aftermath(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, bool penalty, MATCH_PLAYER* marked,
                    int incident_odds);
// Whether the crowd of the side's club is heard (its nation's language byte is 8).
bool crowd_heard(const KZ3_MATCH_ENGINE& e, int side);
// After a free kick (not a penalty): the fouled side's taker named (8674 for an indirect free kick,
// else the side's 8057), and where he stands (8671 wide, 8672 central, 8673 for an indirect kick
// outside the area he attacks) when he is in his final third.
void free_kick_taker_events(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call);
// An offence of a player judged at once, without a victim (a handball, a block or an
// interception gone wrong): event 8168, the penalty appeal when no card follows, the restart, the
// card sequence, the free kick's taker and the offender side's reaction.
void settle_offence(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, MATCH_PLAYER* marked,
                    int incident_odds);
