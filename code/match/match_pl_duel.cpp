// The duel for a ball that has just come to a player: the opposing side's challenge, the referee's
// judgement of either player, a foul settled with its restart and commentary, and the challenger's
// share when the holder does not keep the ball.
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_duel.h"
#include "code/match/match_eng.h"
#include "code/match/match_foul.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_APPEAL = 8552;
constexpr int EVENT_WENT_DOWN = 8413;
constexpr int EVENT_RAN_LOOSE = 8001;

int16_t clamp_confidence(int v) { return static_cast<int16_t>(std::clamp(v, -200, 200)); }

// The foul event of a code; the holder's own code 56 is commented as 46.
int foul_event(int code, bool holder_offends) {
  switch (code) {
    case 1: return 8177;
    case 12: return 8180;
    case 19: case 33: return 8174;
    case 21: return 8176;
    case 34: return 8178;
    case 41: return 8175;
    case 42: return 8171;
    case 43: return 8172;
    case 44: return 8173;
    case 45: return 8170;
    case 46: return 8179;
    case 56: return holder_offends ? 8179 : 8169;
    default: return 8169;
  }
}

// In a watched match, two times in three, the judgement of a player in his own area who went in
// rashly, went down, or lost his head is commented, foul or not.
void comment_judgement(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& judged, int code, bool went_down,
                       const MATCH_PLAYER& challenger) {
  if (!e.viewed || !in_own_area(judged)) return;
  bool heated = is_rash_action(code) || went_down || utils_random(challenger.mood) < -10;
  if (heated && utils_random(3) != 0) e.raise_player_event(EVENT_APPEAL, &judged, nullptr);
}

// The commentary and tempers after a foul of the duel (blocks with a victim).
void foul_words(KZ3_MATCH_ENGINE& e, const FOUL_CALL& call, bool penalty, bool went_down) {
  if (is_rash_action(call.action)) return;
  if (!went_down) {
    foul_aftermath(e, call, penalty, nullptr, 2);
    return;
  }
  MATCH_PLAYER& f = *call.offender;
  e.raise_player_event(EVENT_WENT_DOWN, call.victim, nullptr);
  if (call.level == 4 || call.level == 5) f.incident_flag = 1;
  if ((foul_sends_off(call.level) || penalty) && utils_random(2) == 0) e.raise_team_event(8409, f.side);
  e.apply_temper_factor(f, call.temper_factor);
  f.check_misconduct(0);
}

// A foul of the duel judged now: its event, the card, the restart at the holder's zone, the
// free kick's taker and the words that follow.
void settle_foul(KZ3_MATCH_ENGINE& e, DUEL& d, FOUL_CALL& call, bool holder_offends) {
  MATCH_PLAYER& f = *call.offender;
  call.column = d.holder->zone_column;
  call.row = d.holder->zone_row;
  call.penalty_shakes_form = true;
  if (d.kind == DUEL_RUN) {
    call.form_odds_extra = 6;
    call.form_drop = 8;
  }
  e.raise_player_event(foul_event(call.action, holder_offends), &f, call.victim);
  int card = foul_card_event(call.level, call.severity);
  bool penalty = call.level != 7 && in_own_penalty_area(f.side, call.column, call.row);
  if (penalty && !card) {
    int appeal = utils_random(4);
    if (appeal < 2) e.raise_team_event(appeal == 0 ? 8425 : 8428, other_side(f.side));
  }
  foul_restart(e, call);
  if (card && d.notes_rough_foul && !holder_offends) note_rough_foul(e, call);
  if (card && !holder_offends && d.went_down && (call.action == 44 || call.action == 47)) {
    e.raise_player_event(call.action == 44 ? 8665 : 8666, &f, call.victim);
    if (foul_sends_off(call.level) || penalty) f.incident_flag = 1;
  }
  foul_card_sequence(e, call, card, crowd_heard(e, other_side(f.side)));
  if (!penalty) free_kick_taker_events(e, call);
  foul_words(e, call, penalty, d.went_down != 0);
  f.add_performance(-25);
}

// The challenger's words when he wins the ball; false when a goalkeeper's catch got away.
bool winner_words(KZ3_MATCH_ENGINE& e, DUEL& d) {
  MATCH_PLAYER& c = *d.challenger;
  MATCH_PLAYER& h = *d.holder;
  if (d.code == ACTION_KEEPER_CATCH) {
    auto margin = static_cast<int16_t>(std::clamp(d.challenge - d.attack, -32768, 32767));
    return c.gather_ball(margin) != 0;
  }
  bool appeal = (is_rash_action(d.code) || d.went_down || utils_random(c.mood) < -10) && in_own_area(c);
  if (appeal && utils_random(2) == 0) {
    e.raise_player_event(foul_event(d.code, false), &c, &h);
    if (d.kind == DUEL_SHOT) {
      int draw = utils_random(50);
      e.raise_team_event(draw == 0 ? 8427 : draw == 1 ? 8426 : 8424, h.side);
    } else if (d.kind != DUEL_RECEIVE) {
      // The holder's side appeals: a claim on the even draws up to 10.
      int draw = utils_random(50);
      bool claim = draw <= 10 && draw % 2 == 0;
      e.raise_team_event(claim ? 8427 : draw == 1 ? 8426 : 8424, h.side);
    } else if (d.state < BALL_HIGH) {
      int draw = utils_random(50);
      bool claim = draw == 0 || draw == 2 || draw == 5 || draw == 6 || draw == 9;
      e.raise_player_event(claim ? 8427 : draw == 1 ? 8426 : 8424, &c, &h);
    }
    return true;
  }
  switch (d.code) {
    case 41: e.raise_player_event(8033, &c, &h); break;
    case 19: case 33: case 45: e.raise_player_event(8034, &c, &h); break;
    case 42: case 43: e.raise_player_event(8036, &c, &h); break;
    case 34: case 44: e.raise_player_event(8528, &c, &h); break;
    case 21: case 46: {
      bool beaten = static_cast<float>(utils_random(6)) + c.effective.jumping + 3.0f < h.effective.jumping;
      e.raise_player_event(beaten ? 8548 : 8029, &c, &h);
      break;
    }
    default: break;
  }
  return true;
}

// The ball the challenger won runs loose when his confidence is low; true when it did.
bool runs_loose(KZ3_MATCH_ENGINE& e, DUEL& d) {
  MATCH_PLAYER& c = *d.challenger;
  int floor = d.code == 19 ? 400 : d.code == 33 || d.code == 45 ? 250 : 100;
  if (c.confidence >= floor || d.state == BALL_HIGH || d.state == -1) return false;
  MATCH_PLAYER& h = *d.holder;
  bool restart = e.place_loose_ball(h.zone_column, h.zone_row, 1, c.side, false, true, nullptr);
  d.ran_clean = !restart;
  if (!restart) {
    const bool works = c.tick_rolls.work_rate > utils_random(10);
    int n = 3 - (works ? 1 : 0) - (c.tick_rolls.agility > utils_random(10) ? 1 : 0);
    c.set_busy_ticks(utils_random(n));
  } else if (d.went_down && (h.in_penalty_area(h.side == 0 ? 1 : 0) || d.clear_chance)) {
    h.commit_offence();
  }
  return true;
}

// The figures of a ball won from its holder: the tackle, the credit (less for a ball that ran
// loose, and on a run less in midfield) and on a run the key tackle that stopped a chance.
void holder_beaten_figures(DUEL& d) {
  MATCH_PLAYER& c = *d.challenger;
  MATCH_PLAYER& h = *d.holder;
  ++c.tackles_won;
  bool back = (c.get_position_flags() & (POSITION_DEFENDER | POSITION_SWEEPER)) != 0;
  int credit = d.ran_clean ? (back ? 120 : 240) : (back ? 200 : 400);
  if (d.kind == DUEL_HOLD || d.kind == DUEL_SHOT) {
    c.add_performance(credit);
    h.add_busy_ticks(d.holder_ticks);
    if (d.kind == DUEL_SHOT && h.in_penalty_area(h.side == 0 ? 1 : 0)) ++c.key_tackles;
    return;
  }
  if (h.zone_row >= 3 && h.zone_row <= 8) credit = trunc_int(static_cast<float>(credit) * 0.85f);
  c.add_performance(credit);
  if (d.chance || c.zone_distance(4, c.side == 0 ? 0 : PITCH_ROWS - 1) <= 1.0f || c.engine->is_last_defender(c)) {
    ++c.key_tackles;
    c.add_performance(300);
    if (utils_random(c.match_form * 30 + 50) == 0) c.shift_form(static_cast<int8_t>(utils_random(5)));
  }
  h.add_busy_ticks(d.holder_ticks);
}

// The figures of a won duel: credit by how the ball was won, the aerial counters, and the key
// tackle or header that stopped a player facing goal.
void winner_figures(DUEL& d, bool loose) {
  if (d.kind != DUEL_RECEIVE) {
    holder_beaten_figures(d);
    return;
  }
  MATCH_PLAYER& c = *d.challenger;
  MATCH_PLAYER& h = *d.holder;
  h.add_busy_ticks(d.holder_ticks);
  int credit = loose ? 120 : 200;
  c.add_performance(credit);
  bool high = d.state == BALL_HIGH;
  if (!high) {
    bool back = (c.get_position_flags() & (POSITION_DEFENDER | POSITION_SWEEPER)) != 0;
    c.add_performance(back ? credit : 2 * credit);
    ++c.tackles_won;
  } else {
    ++c.aerial_duels;
    ++c.aerial_won;
    c.add_performance(40);
    c.current_action = ACTION_WON_IN_AIR;
    ++h.aerial_duels;
    h.add_performance(-10);
  }
  if (c.in_last_ditch_position() && h.faces_goal()) {
    c.add_performance(300);
    ++(high ? c.key_aerials : c.key_tackles);
    if (utils_random(30 * c.match_form + 70) == 0) c.shift_form(static_cast<int8_t>(utils_random(high ? 2 : 3)));
  }
}

// A runner who lost the ball pays for it, most in his own area (where it may shake his form).
void runner_beaten(MATCH_PLAYER& h) {
  if (in_own_area(h)) {
    h.add_performance(-250);
    int pressure = h.staff ? h.staff->pressure : 0;
    if (utils_random(pressure * 30 + 20) == 0) h.shift_form(static_cast<int8_t>(-utils_random(3)));
  } else {
    h.add_performance(h.in_own_third() ? -100 : -20);
  }
}

}  // namespace

void turn_to_attack(MATCH_PLAYER& p) {
  int row = p.side == 0 ? std::min(p.zone_row + 3, PITCH_ROWS - 1) : std::max(p.zone_row - 3, 0);
  p.face_towards(p.zone_column, p.zone_row, 4, row);
}

bool duel_challenge(KZ3_MATCH_ENGINE& e, DUEL& d) {
  MATCH_PLAYER* holder_before = e.ball_holder;
  e.ball_holder = d.holder;
  d.challenger = e.get_opposition_challenge(d.holder, d.holder->side, d.holder_code, &d.holder_ticks,
                                            &d.challenger_ticks, &d.challenge, &d.code, &d.clear_chance, d.challenge_flag);
  if (!d.challenger) d.challenge = 0;
  match_services.record_challenge(&e, d.holder, d.holder_code, d.challenger, d.code, 0);
  e.ball_holder = holder_before;
  return d.challenger != nullptr;
}

DUEL_FOUL duel_foul(KZ3_MATCH_ENGINE& e, DUEL& d, bool holder_offends, int context, int advantage_odds) {
  MATCH_PLAYER& offender = holder_offends ? *d.holder : *d.challenger;
  MATCH_PLAYER& victim = holder_offends ? *d.challenger : *d.holder;
  int code = holder_offends ? d.holder_code : d.code;
  uint8_t foul_class = 0;
  int8_t severity = 0;
  uint8_t went_down = 0;
  uint8_t level = e.official_challenge_foul(&offender, &victim, code, context, &foul_class, &severity, &went_down);
  if (!holder_offends) d.went_down = went_down;
  comment_judgement(e, offender, code, went_down != 0, *d.challenger);
  if (level == 0) return DUEL_NO_FOUL;
  bool may_hold = holder_offends || !d.clear_chance;
  if (may_hold && utils_random(advantage_odds) == 0) {
    e.hold_offence(code, &offender, &victim, 0, level, d.holder->zone_column, d.holder->zone_row, foul_class, severity);
    return DUEL_FOUL_HELD;
  }
  FOUL_CALL call;
  call.offender = &offender;
  call.victim = &victim;
  call.severity = severity;
  call.action = code;
  call.foul_class = foul_class;
  e.official_judge_foul(&offender, &victim, &level, foul_class, severity, 0, &call.temper_factor, 0);
  call.level = level;
  settle_foul(e, d, call, holder_offends);
  return DUEL_FOUL_GIVEN;
}

void duel_offence(KZ3_MATCH_ENGINE& e, DUEL& d, uint8_t level, uint8_t severity, float factor) {
  FOUL_CALL call;
  call.offender = d.holder;
  call.level = level;
  call.severity = severity;
  call.action = d.holder_code;
  call.column = d.holder->zone_column;
  call.row = d.holder->zone_row;
  call.temper_factor = factor;
  call.penalty_shakes_form = true;
  settle_offence(e, call, nullptr, 2);
  d.holder->add_performance(-25);
}

void duel_challenger_commits(DUEL& d) {
  MATCH_PLAYER& c = *d.challenger;
  c.current_action = d.code;
  if (d.state != BALL_HIGH || d.kind != DUEL_RECEIVE) {
    ++c.challenges;
    int16_t flags = c.get_position_flags();
    bool wide_midfield = (flags & (0x10 | 0x20)) && (flags & (POSITION_LEFT | POSITION_RIGHT));
    c.add_performance(wide_midfield ? -59 : -70);
  }
}

bool duel_challenger_share(KZ3_MATCH_ENGINE& e, DUEL& d) {
  duel_challenger_commits(d);
  if (d.attack > d.challenge && !d.challenger_beats_holder) return false;
  duel_challenger_wins(e, d);
  return true;
}

void duel_challenger_wins(KZ3_MATCH_ENGINE& e, DUEL& d) {
  MATCH_PLAYER& c = *d.challenger;
  MATCH_PLAYER& h = *d.holder;
  if (!winner_words(e, d)) return;
  c.gain_possession();
  if (d.kind == DUEL_RUN) runner_beaten(h);
  c.set_confidence(clamp_confidence(d.challenge - d.attack - 200));
  bool loose = runs_loose(e, d);
  if (!loose) {
    if (e.ball_state >= 0 && e.ball_state <= 3) e.ball_state = 0;
    turn_to_attack(c);
  }
  if (d.kind == DUEL_RECEIVE || (!loose && d.kind != DUEL_SHOT)) c.note_dominance(d.code, h.side, &h);
  winner_figures(d, loose);
  bool commented = d.kind == DUEL_RECEIVE ? loose : d.ran_clean;
  if (commented && utils_random(7) == 0) e.raise_player_event(EVENT_RAN_LOOSE, &c, nullptr);
}
