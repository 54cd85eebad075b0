// The shoot-out that settles a tie level at the end of play: a penalty shoot-out, or a 35-yard
// shoot-out in which the taker runs at the goalkeeper for a few moves before he shoots. Each call
// of play while it runs makes one step: the preparation, one kick, or the conclusion, which
// writes the kicks scored into the fixture.
//
// Choices this file makes where the rules leave them open:
// - a penalty's taker is put on the spot (column 4 of the row before the goal line his side
//   attacks) and the goalkeeper on that goal line, since the kick is struck from there;
// - a kick that finds no taker on the pitch counts as taken and missed;
// - both kinds of kick go to the shot in its shoot-out mode (4), the one mode in which a shot
//   counts the kick and its goal for the shoot-out.
#include <algorithm>
#include <iterator>

#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

constexpr int KICKS_EACH = 5;
constexpr int TAKERS = 11;
constexpr uint8_t NOBODY = 255;
constexpr int8_t NO_TAKER = -1;
// The shot kinds and modes of a kick.
constexpr int PENALTY_KICK = 51;
constexpr int OPEN_KIND = -1;  // 255 as a signed byte: the shot kind that suits
constexpr int SHOOTOUT_MODE = 4;
// The on-the-ball decision of a 35-yard taker (1 when he shoots).
constexpr int SHOOTOUT_DECISION = 4;
// The moves a 35-yard taker may make before he must shoot.
constexpr int LONG_RUN_ROUNDS = 5;
constexpr int WAITING_TICKS = 10;
// The states of a running and a decided shoot-out of each kind.
constexpr int8_t LONG_RUNNING = 2;
constexpr int8_t LONG_DECIDED = 3;
constexpr int8_t PENALTIES_RUNNING = 5;
constexpr int8_t PENALTIES_DECIDED = 6;

bool long_kind(int kind) { return kind == SHOOTOUT_LONG; }

// The taker of the side's next kick; null when the kick has nobody on the pitch.
MATCH_PLAYER* next_taker(KZ3_MATCH_ENGINE& e, int side) {
  const int8_t index = e.shootout_takers[side][e.shootout_kicks_taken[side] % TAKERS];
  if (index < 0 || index >= MATCH_SQUAD) return nullptr;
  MATCH_PLAYER& p = e.players[side][index];
  return p.on_pitch() ? &p : nullptr;
}

// How much the kick weighs on the taker: his pressure value, and the commentary of a kick that
// must be scored or that wins the shoot-out (not in sudden death).
int kick_pressure(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& taker, int side) {
  const int other = other_side(side);
  const int a = taker.player ? taker.player->field_53 : 0;
  const int k = e.shootout_kicks_left[side];
  int p = (200 - utils_random(a) * (k + 4)) * 2;
  const int own = e.team_stats[side].shootout_goals;
  const int theirs = e.team_stats[other].shootout_goals;
  if (theirs > k + own - 1) {
    if (!e.shootout_sudden_death) e.raise_player_event(8197, &taker, nullptr);
    p += utils_random(trunc_int(2.25f * static_cast<float>(p)));
  } else if (own + 1 > theirs + e.shootout_kicks_left[other]) {
    if (!e.shootout_sudden_death) e.raise_player_event(8198, &taker, nullptr);
    p += utils_random(trunc_int(0.75f * static_cast<float>(p)));
  }
  return p;
}

void penalty_kick(MATCH_PLAYER& taker, MATCH_PLAYER* keeper, int pressure) {
  const bool home = taker.side == 0;
  if (keeper) keeper->set_zone(4, home ? PITCH_ROWS - 1 : 0);
  taker.set_zone(4, home ? PITCH_ROWS - 2 : 1);
  int kind = PENALTY_KICK;
  int event = 0;
  const int shot = match_services.shot_score(&taker, &kind, &event);  // draws, before the pressure
  const int score = shot - utils_random(pressure);
  match_services.shoot(&taker, PENALTY_KICK, score, event, SHOOTOUT_MODE, 0);
}

// The 35-yard start: the taker in the centre circle's row (a column towards his stronger foot when
// his other foot is weak), the goalkeeper on his line, everybody else out of the way.
void place_long_kick(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& taker, MATCH_PLAYER* keeper) {
  const bool home = taker.side == 0;
  const int others_column = home ? 0 : PITCH_COLUMNS - 1;
  const int others_row = home ? 0 : PITCH_ROWS - 1;
  for (auto& squad : e.players) {
    for (MATCH_PLAYER& p : squad) {
      if (!p.on_pitch() || &p == &taker || &p == keeper) continue;
      p.set_zone(others_column, others_row);
      p.set_busy_ticks(WAITING_TICKS);
    }
  }
  if (keeper) keeper->set_zone(4, home ? PITCH_ROWS - 1 : 0);
  int column = 4;
  if (taker.weak_foot_gap > 3) {
    // Towards the side of the stronger foot: right-footed home takers move to a higher column.
    const bool right = taker.stronger_foot == 1;
    const int step = utils_random(2);
    column = right == home ? 4 + step : 4 - step;
  }
  taker.set_zone(column, home ? 7 : 4);
  taker.facing = home ? 0 : 180;
}

bool run_goes_on(const KZ3_MATCH_ENGINE& e) { return e.restart == RESTART_NONE && e.ball_state != -1; }

void long_kick(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& taker, MATCH_PLAYER* keeper, int pressure) {
  place_long_kick(e, taker, keeper);
  taker.set_confidence(std::clamp(200 - utils_random(pressure), -200, 200));
  for (int round = 0; round < LONG_RUN_ROUNDS; ++round) {
    if (keeper) match_services.move_without_team_ball(keeper);
    bool finished = false;
    if (run_goes_on(e)) finished = match_services.on_ball_decision(&taker, SHOOTOUT_DECISION) != 0;
    taker.add_busy_ticks(-1);
    if (keeper) keeper->add_busy_ticks(-1);
    if (!run_goes_on(e) || finished || !taker.has_ball()) break;
  }
  if (!taker.has_ball() || !run_goes_on(e)) return;
  int kind = OPEN_KIND;
  int event = 0;
  const int score = match_services.shot_score(&taker, &kind, &event);
  match_services.shoot(&taker, kind, score, event, SHOOTOUT_MODE, 0);
}

}  // namespace

void match_shootout_step(KZ3_MATCH_ENGINE* engine) {
  if (!engine) return;
  const bool penalties = engine->shootout_state >= SHOOT_OUT_PENALTIES_DUE;
  engine->shootout_step(penalties ? SHOOTOUT_PENALTIES : SHOOTOUT_LONG);
}

void KZ3_MATCH_ENGINE::shootout_step(int kind) {
  switch (shootout_state) {
    case SHOOT_OUT_LONG_DUE:
    case SHOOT_OUT_PENALTIES_DUE: prepare_shootout(kind); return;
    case LONG_RUNNING:
    case PENALTIES_RUNNING: shootout_kick(kind); return;
    case LONG_DECIDED:
    case PENALTIES_DECIDED: conclude_shootout(); return;
    default: return;
  }
}

void KZ3_MATCH_ENGINE::prepare_shootout(int kind) {
  clear_held_offence();
  if (handler) {
    shootout_saved_mode = handler->display_mode;
    handler->display_mode = 0;
  }
  shootout_next_side = long_kind(kind) ? 1 : static_cast<uint8_t>(utils_random(2));
  pass_ticks = 0;
  pass_receiver = nullptr;
  ball_roll = 0;
  ball_state = 0;
  last_pass_receiver = last_passer = passer_in_flight = ball_chaser = nullptr;
  pass_quality = 0;
  last_pass_arg_a = last_pass_arg_b = NOBODY;
  for (int side = 0; side < MATCH_SIDES; ++side) {
    shootout_kicks_left[side] = KICKS_EACH;
    shootout_kicks_taken[side] = 0;
  }
  choose_shootout_takers();
  shootout_sudden_death = 0;
  shootout_state = long_kind(kind) ? LONG_RUNNING : PENALTIES_RUNNING;
}

void KZ3_MATCH_ENGINE::shootout_kick(int kind) {
  restart = RESTART_NONE;
  if (shootout_kicks_left[0] == 0 && shootout_kicks_left[1] == 0) {
    shootout_kicks_left[0] = shootout_kicks_left[1] = 1;
    shootout_sudden_death = 1;
  }
  const int side = shootout_next_side < MATCH_SIDES ? shootout_next_side : 0;
  MATCH_PLAYER* taker = next_taker(*this, side);
  ++shootout_kicks_taken[side];
  if (taker) {
    MATCH_PLAYER* keeper = get_goalkeeper(other_side(side));
    taker->set_busy_ticks(0);
    if (keeper) keeper->set_busy_ticks(0);
    shootout_used[side][taker->squad_index] = 1;
    taker->gain_possession();
    ball_state = 0;
    const int pressure = kick_pressure(*this, *taker, side);
    if (long_kind(kind)) {
      long_kick(*this, *taker, keeper, pressure);
    } else {
      penalty_kick(*taker, keeper, pressure);
    }
  }
  --shootout_kicks_left[side];
  shootout_next_side = static_cast<uint8_t>(other_side(side));
  const int g0 = team_stats[0].shootout_goals;
  const int g1 = team_stats[1].shootout_goals;
  if (g0 > g1 + shootout_kicks_left[1] || g1 > g0 + shootout_kicks_left[0])
    shootout_state = long_kind(kind) ? LONG_DECIDED : PENALTIES_DECIDED;
}

void KZ3_MATCH_ENGINE::conclude_shootout() {
  const uint8_t g0 = team_stats[0].shootout_goals;
  const uint8_t g1 = team_stats[1].shootout_goals;
  raise_team_event(8196, g0 > g1 ? 0 : 1);
  if (fixture) {
    fixture->home_penalties = g0;
    fixture->away_penalties = g1;
  }
  shootout_state = 0;
  if (handler) handler->display_mode = shootout_saved_mode;
}

void KZ3_MATCH_ENGINE::choose_shootout_takers() {
  for (auto& side_marks : shootout_used) std::fill(std::begin(side_marks), std::end(side_marks), uint8_t{0});
  for (auto& side_takers : shootout_takers) std::fill(std::begin(side_takers), std::end(side_takers), NO_TAKER);
  for (int side = 0; side < MATCH_SIDES; ++side) {
    const bool human = side_under_human_control(side);
    for (int n = 0; n < TAKERS; ++n) {
      MATCH_PLAYER* taker = human ? stored_shootout_taker(side, n) : nullptr;
      if (!taker) taker = computer_shootout_taker(side);
      if (!taker) continue;
      shootout_takers[side][n] = taker->squad_index;
      shootout_used[side][taker->squad_index] = 1;
    }
  }
}

// The human manager's order for the kick, kept by the tactics store; none when the place is empty
// or names a player who is not on the pitch (never picked, taken off or sent off).
MATCH_PLAYER* KZ3_MATCH_ENGINE::stored_shootout_taker(int side, int kick) {
  const int slot = match_services.shootout_taker_slot(side_club(side), kick, !side_first_team(side));
  if (slot < 0 || slot >= MATCH_SQUAD || !players[side][slot].on_pitch()) return nullptr;
  return &players[side][slot];
}

// The computer's penalty taker among the side's players who have not kicked yet; once everybody
// able has kicked the marks start again, and a side with nobody able at all gives the kick to its
// first player on the pitch.
MATCH_PLAYER* KZ3_MATCH_ENGINE::computer_shootout_taker(int side) {
  if (MATCH_PLAYER* p = choose_restart_taker(side, RESTART_PENALTY, shootout_used)) return p;
  std::fill(std::begin(shootout_used[side]), std::end(shootout_used[side]), uint8_t{0});
  if (MATCH_PLAYER* p = choose_restart_taker(side, RESTART_PENALTY, shootout_used)) return p;
  for (MATCH_PLAYER& p : players[side])
    if (p.on_pitch()) return &p;
  return nullptr;
}
