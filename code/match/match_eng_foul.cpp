// The steps shared by every foul the referee gives in full play: the card event, the restart, the
// card with the crowd and the protest, and the reaction of the offender's side.
#include "code/match/match_foul.h"

#include "code/comp/fixture.h"
#include "code/database/db_world_records.h"
#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_note.h"
#include "code/match/match_services.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "framework/byte_list.h"
#include "framework/random_margin.h"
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

namespace {

bool loaded_staff(const STAFF* person) { return person && person->id >= 0 && person->id < db_staff_count; }

// A player whose record, reputation and statistics mark him out as a hard man.
bool known_hard_man(const MATCH_PLAYER& f) {
  if (!f.player || !f.staff) return false;
  int s = trunc_int(match_services.stat_value(f.player, 11, 2, 6.5f));
  if (f.staff->professionalism >= s + 10) return false;
  if (15 - s + utils_random(5) >= f.player->aggression) return false;
  if (15 - s + utils_random(5) >= f.player->field_37) return false;
  if (utils_random(3500) + 3000 >= f.player->current_reputation) return false;
  return utils_random(3) + 1 < s;
}

}  // namespace

void note_rough_foul(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call) {
  const MATCH_PLAYER& f = *call.offender;
  if (!e.player_notes || (call.level != 4 && call.level != 5)) return;
  if (call.foul_class != 5 && call.foul_class != 10 && call.foul_class != 11) return;
  const STAFF* victim = call.victim ? call.victim->staff : nullptr;
  if (!loaded_staff(f.staff) || (victim && !loaded_staff(victim))) return;
  if (!f.club || human_controls_club(f.club, 0, 1) || !known_hard_man(f)) return;
  MATCH_NOTE note{};
  note.staff_id = f.staff->id;
  note.club_id = f.club->id;
  note.side = f.side;
  note.link = -1;
  note.kind = NOTE_ROUGH_FOUL;
  note.other_staff_id = victim ? victim->id : -1;
  e.player_notes->append(&note, sizeof note);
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
  if (penalty && call.penalty_shakes_form) {
    int pressure = f.staff ? f.staff->pressure : 0;
    if (utils_random(pressure + call.form_odds_extra) == 0) f.shift_form(static_cast<int8_t>(-utils_random(call.form_drop)));
  }
  if (penalty) e.raise_team_event(EVENT_PENALTY, fouled);
  return penalty;
}

void foul_card_sequence(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, int card_event,
                        bool crowd_heard) {
  if (!card_event) return;
  MATCH_PLAYER& f = *call.offender;
  if (utils_random(4) == 0) {
    bool loud = utils_random_margin(call.severity, 20) > 0;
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

bool crowd_heard(const KZ3_MATCH_ENGINE& e, int side) {
  if (!e.fixture) return false;
  const CLUB* club = side == 0 ? e.fixture->home : e.fixture->away;
  return club && club->nation && club->nation->main_language == 8;
}

void free_kick_taker_events(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call) {
  int fouled = other_side(call.offender->side);
  MATCH_PLAYER* taker = e.choose_restart_taker(fouled, e.restart, nullptr);
  if (!taker) {
    e.raise_team_event(8057, fouled);
    return;
  }
  bool indirect = call.level == 7;
  if (indirect) {
    e.raise_player_event(8674, taker, nullptr);
  } else {
    e.raise_team_event(8057, fouled);
  }
  if (!taker->in_final_third()) return;
  if (indirect) {
    if (!taker->in_penalty_area(taker->side == 0 ? 1 : 0)) e.raise_player_event(8673, taker, nullptr);
  } else {
    e.raise_player_event(call.column < 2 || call.column > 6 ? 8671 : 8672, taker, nullptr);
  }
}

void settle_offence(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, MATCH_PLAYER* marked,
                    int incident_odds) {
  MATCH_PLAYER& f = *call.offender;
  e.raise_player_event(8168, &f, nullptr);
  int card = foul_card_event(call.level, call.severity);
  bool penalty = call.level != 7 && in_own_penalty_area(f.side, call.column, call.row);
  if (penalty && !card) {
    int appeal = utils_random(4);
    if (appeal < 2) e.raise_team_event(appeal == 0 ? 8425 : 8428, other_side(f.side));
  }
  foul_restart(e, call);
  foul_card_sequence(e, call, card, crowd_heard(e, other_side(f.side)));
  if (!penalty) free_kick_taker_events(e, call);
  foul_aftermath(e, call, penalty, marked, incident_odds);
}
