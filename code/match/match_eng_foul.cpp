// The steps shared by every foul the referee gives in full play: the card event, the restart, the
// card with the crowd and the protest, and the reaction of the offender's side.
#include "code/match/match_foul.h"

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_CROWD = 8437;
constexpr int EVENT_PROTEST = 8457;
constexpr int EVENT_PENALTY = 8058;
constexpr int EVENT_WARNING = 8458;

}  // namespace

int foul_card_event(int level, int severity) {
  switch (level) {
    case 2: return 8185;
    case 3: return 8183;
    case 4: return 8184;
    case 5: return 8182;
    case 6: return 8181;
    default: return utils_random(7) + 2 < severity ? EVENT_WARNING : 0;
  }
}

bool foul_sends_off(int level) { return level >= 3 && level <= 6; }

bool in_own_penalty_area(int side, int column, int row) {
  return zone_in_penalty_area(side == 0 ? 0 : 1, column, row);
}

bool foul_restart(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call) {
  MATCH_PLAYER& f = *call.offender;
  int fouled = other_side(f.side);
  bool penalty = false;
  if (call.level == 7) {
    e.restart = RESTART_INDIRECT_FREE_KICK;
  } else if (in_own_penalty_area(f.side, call.column, call.row)) {
    penalty = true;
    e.restart = RESTART_PENALTY;
    e.penalty_taker = call.victim;
    f.performance = static_cast<int16_t>(f.performance - 500);
  } else {
    e.restart = RESTART_FREE_KICK;
  }
  e.ball_col = static_cast<int8_t>(call.column);
  e.ball_row = static_cast<int8_t>(call.row);
  e.ball_holder = nullptr;
  e.possession_side = static_cast<uint8_t>(fouled);
  if (penalty) e.raise_team_event(EVENT_PENALTY, fouled);
  return penalty;
}

void foul_card_sequence(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, int card_event,
                        bool crowd_heard) {
  if (!card_event) return;
  MATCH_PLAYER& f = *call.offender;
  if (utils_random(4) == 0) {
    bool loud = utils_random(call.severity) > utils_random(20);
    if (loud && crowd_heard && e.handler) e.handler->add_event(EVENT_CROWD, &e, 0, 0, -1, -1, 0);
    e.raise_player_event(EVENT_PROTEST, &f, nullptr);
  }
  e.raise_player_event(card_event, &f, nullptr);
  if (foul_sends_off(call.level) && f.on_pitch()) e.player_lost(f, 0);
}

void foul_aftermath(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, bool penalty, MATCH_PLAYER* marked,
                    int incident_odds) {
  if (is_rash_action(call.action)) return;
  MATCH_PLAYER& f = *call.offender;
  if (utils_random(9) == 0) {
    e.raise_team_event(8415, f.side);
    if (utils_random(3) == 0) e.raise_team_event(8416, f.side);
    if (foul_sends_off(call.level) || penalty) {
      if (marked) marked->incident_flag = 1;
      if (utils_random(incident_odds) == 0) e.raise_team_event(8409, f.side);
    }
  }
  e.apply_temper_factor(f, call.temper_factor);
  f.check_misconduct(0);
}
