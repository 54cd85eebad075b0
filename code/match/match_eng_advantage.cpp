// Advantage: an offence held back while the fouled side keeps the ball, dropped once that side
// has gone past it and called back when the advantage comes to nothing; and the referee's marks
// at the end of every match.
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/db_people_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_foul.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NOBODY = 255;
constexpr uint8_t OFFSIDE = 8;

// The foul event of a held offence with a victim, by the offence's action code.
int held_foul_event(int action) {
  switch (action) {
    case 1: return 8452;
    case 12: return 8455;
    case 19:
    case 33: return 8449;
    case 21: return 8451;
    case 34: return 8453;
    case 41: return 8450;
    case 42: return 8446;
    case 43: return 8447;
    case 44: return 8448;
    case 45: return 8445;
    case 46: return 8454;
    default: return 8444;
  }
}

// The ball's row has passed the offence's row in the fouled side's direction of attack.
bool gone_past(const KZ3_MATCH_ENGINE& e) {
  if (!e.offence_offender) return false;
  return e.offence_offender->side == 1 ? e.ball_row > e.offence_row : e.ball_row < e.offence_row;
}

bool fouled_side_on_ball(const KZ3_MATCH_ENGINE& e) {
  return e.ball_holder && e.offence_offender && e.ball_holder->side == other_side(e.offence_offender->side);
}

// The fouled side has the ball and has gone past the offence: the advantage is over.
bool advantage_gained(const KZ3_MATCH_ENGINE& e) { return fouled_side_on_ball(e) && gone_past(e); }

void call_offside(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& offender) {
  e.raise_player_event(8430, &offender, nullptr);
  ++e.team_stats[offender.side].offsides;
  ++offender.offsides;
  e.ball_col = e.offence_col;
  e.ball_row = e.offence_row;
  e.restart = RESTART_INDIRECT_FREE_KICK;
  e.possession_side = static_cast<uint8_t>(other_side(offender.side));
  e.ball_holder = nullptr;
}

void call_foul(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& offender) {
  FOUL_CALL call;
  call.offender = &offender;
  // The victim may have left the pitch since; a penalty then has no named taker.
  call.victim = e.offence_victim && e.offence_victim->on_pitch() ? e.offence_victim : nullptr;
  call.severity = e.offence_arg_b;
  call.action = e.offence_action;
  call.column = e.offence_col;
  call.row = e.offence_row;
  uint8_t level = e.offence_kind;
  if (e.offence_victim) {
    e.official_judge_foul(&offender, call.victim, &level, e.offence_arg_a, e.offence_arg_b,
                          e.offence_arg_c, &call.temper_factor, 0);
    // The foul's words name the fouled player even when he has left the pitch since.
    e.raise_player_event(held_foul_event(e.offence_action), &offender, e.offence_victim);
  } else {
    e.official_judge_offence(&offender, &level, e.offence_arg_a, e.offence_arg_b, e.offence_arg_c,
                             &call.temper_factor);
    e.raise_player_event(8443, &offender, nullptr);
  }
  call.level = level;
  int card = foul_card_event(call.level, call.severity);
  bool penalty = foul_restart(e, call);
  foul_card_sequence(e, call, card, true);
  if (!penalty) e.raise_team_event(8057, other_side(offender.side));
  foul_aftermath(e, call, penalty, &offender, 7);
}

}  // namespace

void KZ3_MATCH_ENGINE::hold_offence(int action, MATCH_PLAYER* offender, MATCH_PLAYER* victim,
                                    int arg_c, int kind, int column, int row, int arg_a, int arg_b) {
  if (offence_offender || !offender) return;
  offence_action = static_cast<int16_t>(action);
  offence_offender = offender;
  offence_victim = victim;
  offence_arg_c = static_cast<uint8_t>(arg_c);
  offence_kind = static_cast<uint8_t>(kind);
  offence_col = static_cast<int8_t>(column);
  offence_row = static_cast<int8_t>(row);
  offence_arg_a = static_cast<uint8_t>(arg_a);
  offence_arg_b = static_cast<uint8_t>(arg_b);
}

void KZ3_MATCH_ENGINE::clear_held_offence() {
  offence_kind = 0;
  offence_col = offence_row = -1;
  offence_arg_a = offence_arg_b = NOBODY;
  offence_action = -1;
  offence_offender = offence_victim = nullptr;
  offence_arg_c = 0;
}

bool KZ3_MATCH_ENGINE::advantage_pending() {
  if (!offence_kind || !offence_offender) return false;
  if (!fouled_side_on_ball(*this)) return true;
  if (!gone_past(*this)) return true;
  clear_held_offence();
  return false;
}

uint8_t KZ3_MATCH_ENGINE::advantage_side() const {
  return offence_offender ? static_cast<uint8_t>(other_side(offence_offender->side)) : NOBODY;
}

uint8_t KZ3_MATCH_ENGINE::advantage_check_for_restart() {
  if (!offence_offender) return 1;
  if (possession_side == offence_offender->side) return 2;
  if (offence_kind != OFFSIDE && possession_side < MATCH_SIDES &&
      zone_in_penalty_area(possession_side == 0 ? 1 : 0, offence_col, offence_row)) {
    return 2;
  }
  if (utils_random(200) == 0) return 2;
  clear_held_offence();
  return 1;
}

bool KZ3_MATCH_ENGINE::call_held_offence() {
  MATCH_PLAYER* offender = offence_offender;
  if (!offender) return false;
  if (restart != RESTART_NONE) {
    if (advantage_gained(*this)) {
      clear_held_offence();
      return false;
    }
    raise_team_event(8432, offender->side);
  }
  // An offender who has left the pitch since is not called back.
  bool called = offender->on_pitch();
  if (called && offence_kind == OFFSIDE) {
    call_offside(*this, *offender);
  } else if (called) {
    call_foul(*this, *offender);
  }
  clear_held_offence();
  return called;
}

bool KZ3_MATCH_ENGINE::advantage_step() {
  if (!offence_offender) return false;
  if (restart != RESTART_NONE) {
    if (advantage_gained(*this)) {
      clear_held_offence();
      return false;
    }
    return utils_random(5) == 0 && call_held_offence();
  }
  if (utils_random(7) != 0) return false;
  raise_team_event(8431, advantage_side());
  return call_held_offence();
}

void KZ3_MATCH_ENGINE::give_referee_marks() {
  const OFFICIAL* record = official.official;
  if (!record || record->id == -1 || !fixture || !fixture->comp) return;
  if (FRIENDLY::is_friendly_comp(fixture->comp)) return;
  REFEREE_MARKS marks;
  marks.official_id = record->id;
  int reds = team_stats[0].red_cards + team_stats[1].red_cards;
  int yellows = team_stats[0].yellow_cards + team_stats[1].yellow_cards;
  int mark = official.score / 1000;
  if (reds >= 3) {
    mark -= 2;
  } else if (reds == 2) {
    mark -= 1;
  } else if (reds == 0) {
    mark += 1;
  }
  if (yellows > 5) {
    mark -= 1;
  } else if (yellows < 3) {
    mark += 1;
  }
  if (mark < 4 && utils_random(500) != 0) mark = 4;
  if (mark > 8 && utils_random(25) != 0) mark = 8;
  if (mark < 1) mark = 1;
  if (mark > 10) mark = 10;
  marks.red_cards = static_cast<uint8_t>(reds);
  marks.yellow_cards = static_cast<uint8_t>(yellows);
  marks.mark = static_cast<uint8_t>(mark);
  match_services.add_match_rating(marks);
}
