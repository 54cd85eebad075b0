// A player's move off the ball. With his side on the ball (or about to have it) he supports the
// attack: his set-piece spot at a dead ball, the loose ball he chases, runs into space, his shape
// position with wide and forward runs kept onside, the man he marks, a step back onside. Without
// it he defends: the loose ball, the offside trap, going for the ball, following his man, closing
// the ball down or taking his defensive position, the goalkeeper's gathering and covering. Every
// routine ends in one move (or a hold in his own zone) whose code goes into `current_action`.
//
// Choices this file makes where the rules leave them open:
// - the target row of a supporting run is kept onside: a row beyond the line the side's attackers
//   face is moved back to the row just short of it;
// - a side is "in its attacking shape" while the ball is in its attacking half;
// - the attacking pressure on a goalkeeper's area is the opponents' crowding (zone_pressure) of
//   the centre of the area's front row;
// - the line the offside trap steps up from is the one the player's own defenders form (the one
//   the opposing attackers face).
#include <algorithm>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_pl_bytes.h"
#include "code/match/match_services.h"
#include "code/tactics/formation.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NOBODY = 255;
constexpr uint64_t FREE_ROLE_RUNS = 0x200000;
constexpr uint64_t FORWARD_RUNS = 0x800000;
constexpr uint64_t WIDE_RUNS = 1ULL << 34;
constexpr uint64_t CLOSES_DOWN = 0x8000;
constexpr uint64_t CLOSES_WHEN_PRESSING = 0x2000;
constexpr int SPACE_AHEAD = 4;         // the space search kept to the opposing line
constexpr int SPACE_ANYWHERE = 4 | 8;  // ... without the penalty for going back
constexpr int16_t DEFENCE_OR_SWEEPER = POSITION_DEFENDER | POSITION_SWEEPER;
constexpr int16_t MIDFIELD_ROLES = POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER;

int goal_row_attacked(int side) { return side == 0 ? PITCH_ROWS - 1 : 0; }
int own_goal_row(int side) { return side == 0 ? 0 : PITCH_ROWS - 1; }
// A row moved n rows towards the side's own goal.
int deeper(int side, int row, int n) { return side == 0 ? row - n : row + n; }

// One move towards the zone (kept on the pitch), stored with its code; the ball codes run to it.
void go(MATCH_PLAYER& p, int column, int row, int16_t code) {
  int action = code == ACTION_TO_BALL || code == ACTION_GATHER_LOOSE ? ACTION_TO_BALL : ACTION_RUN;
  p.move_to(std::clamp(column, 0, PITCH_COLUMNS - 1), std::clamp(row, 0, PITCH_ROWS - 1), action, 0, 0);
  p.current_action = code;
}

void go_to_ball(MATCH_PLAYER& p, int16_t code = ACTION_TO_BALL) {
  go(p, p.engine->ball_col, p.engine->ball_row, code);
}

// He stays in his zone (his markers may follow him).
void hold(MATCH_PLAYER& p, int16_t code) { go(p, p.zone_column, p.zone_row, code); }

void step_back(MATCH_PLAYER& p) {
  p.step_back_onside(false);
  p.current_action = ACTION_STEP_BACK_ONSIDE;
}

bool in_ball_zone(const MATCH_PLAYER& p) {
  return p.zone_column == p.engine->ball_col && p.zone_row == p.engine->ball_row;
}

// A ball nobody has: the chaser runs to it (unless he hesitates); without a chaser the side's
// ball-winner does while no pass is in flight.
bool chase_loose_ball(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (e.possession_side != NOBODY) return false;
  if (e.ball_chaser == &p) {
    if (utils_random(20) + p.tick_rolls.movement == 0) return false;
  } else if (e.ball_chaser || !e.is_on_duty(p) || e.pass_ticks != 0) {
    return false;
  }
  go_to_ball(p);
  return true;
}

// The set-piece spot while a side waits to take a dead ball.
bool to_set_piece_spot(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (e.ball_state != -1 || e.possession_side == NOBODY) return false;
  int c = 0;
  int r = 0;
  e.set_piece_position(p, &c, &r);
  go(p, c, r, ACTION_TO_SHAPE);
  return true;
}

bool plays_man_marking(const MATCH_PLAYER& p) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  if (p.formation_slot < 0 || p.formation_slot >= FORMATION_SLOTS) return false;
  return (e.formations[p.side].marking[p.formation_slot] & MARKING_MAN) != 0;
}

// The third in front of the player's own goal.
bool in_front_of_goal_of(const MATCH_PLAYER& marked, int marker_side) {
  return marker_side == 0 ? marked.zone_row <= 2 : marked.zone_row >= PITCH_ROWS - 3;
}

// The space search of the kind; a found zone is the move with the code.
bool into_space(MATCH_PLAYER& p, int kind, int16_t code) {
  int8_t c = p.zone_column;
  int8_t r = p.zone_row;
  if (!p.engine->find_space(p, c, r, kind)) return false;
  if (code == ACTION_INTO_SPACE_LATE) p.performance = static_cast<int16_t>(p.performance + 7);
  go(p, c, r, code);
  return true;
}

// A run into space when the markers crowd him (more readily for a forward).
bool marked_run(MATCH_PLAYER& p) {
  float f = (2.5f - static_cast<float>(p.performance) * 0.0002f) * static_cast<float>(p.tracker_count) *
            static_cast<float>(p.tick_rolls.movement);
  bool forward = (p.get_position_flags() & POSITION_FORWARD) != 0;
  if (!(static_cast<float>(utils_random(forward ? 20 : 50)) < f)) return false;
  return into_space(p, SPACE_AHEAD, ACTION_INTO_SPACE_LATE);
}

bool runs_into_space(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (p.in_attacking_third()) {
    bool room = (p.zone_column >= 2 && p.zone_column <= 6) || p.zone_distance(e.ball_col, e.ball_row) > 2.0f;
    return room && marked_run(p);
  }
  if ((p.instruction_word() & FREE_ROLE_RUNS) && p.player &&
      utils_random_margin(p.player->free_role, 5) >= 0 &&
      into_space(p, SPACE_ANYWHERE, ACTION_INTO_SPACE_LATE))
    return true;
  return marked_run(p);
}

// A wide player told to get forward runs for the corner of the goal line on his flank.
void wide_run(const MATCH_PLAYER& p, int* tc, int* tr) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  int16_t general = p.get_position_flags();
  if (!(p.instruction_word() & WIDE_RUNS) || !(general & POSITION_FLANKS) ||
      !(p.get_actual_position_flags() & 0x78))
    return;
  const bool home = p.side == 0;
  const bool low_flank = (general & (home ? POSITION_LEFT : POSITION_RIGHT)) != 0;
  const bool high_flank = (general & (home ? POSITION_RIGHT : POSITION_LEFT)) != 0;
  bool ball_in_area = zone_in_penalty_area(home ? 1 : 0, e.ball_col, e.ball_row);
  if (low_flank && e.ball_col <= 5 && !ball_in_area) {
    *tc = 0;
    *tr = goal_row_attacked(p.side);
  } else if (high_flank && e.ball_col <= 1) {
    *tc = PITCH_COLUMNS - 1;
    *tr = goal_row_attacked(p.side);
  }
}

// A run towards the goal line: on the side's counter-attack, on his own instruction, or from
// behind the ball in the attacking half when few team-mates are ahead of him.
void forward_run(const MATCH_PLAYER& p, int* tc, int* tr) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const bool counter_side = (e.formations[p.side].team_instructions & TEAM_COUNTER_ATTACK_YES) != 0;
  const bool told = counter_side ? e.counter_attack_on[p.side] != 0 : (p.instruction_word() & FORWARD_RUNS) != 0;
  bool runs;
  if (told) {
    int16_t flags = p.get_position_flags();
    bool central = (flags & POSITION_CENTRE_KINDS) != 0;
    int bound = central && (flags & POSITION_DEFENDER) ? 20 : central && (flags & POSITION_DEFENSIVE_MIDFIELDER) ? 18 : 16;
    runs = utils_random(bound) < p.tick_rolls.movement;
  } else {
    bool behind = p.side == 0 ? p.zone_row >= 8 && p.zone_row < e.ball_row : p.zone_row <= 3 && p.zone_row > e.ball_row;
    runs = behind && p.tick_rolls.flair != 0 &&
           e.count_forward_players(p.zone_row, p.side, false) < utils_random(3) + 1;
  }
  if (!runs) return;
  *tc = (*tc + 4) / 2;
  *tr = goal_row_attacked(p.side);
}

// The man he marks (one row nearer his own goal and a column nearer the centre, to cut him off,
// unless the man is in front of goal, is man-marked, or wins the ball in the air).
bool follow_marked(MATCH_PLAYER& p, MATCH_PLAYER& m, bool man_marker, bool narrow_columns) {
  int c = m.zone_column;
  int r = m.zone_row;
  if (!in_front_of_goal_of(m, p.side) && !man_marker && static_cast<float>(utils_random(21)) > m.effective.jumping) {
    r = deeper(p.side, r, 1);
    if (narrow_columns) {
      c += c <= 2 ? 1 : c >= 6 ? -1 : 0;
    } else {
      c += c < 4 ? 1 : c > 4 ? -1 : 0;
    }
  }
  go(p, c, r, ACTION_FOLLOW_MARKED);
  return true;
}

bool offside(const MATCH_PLAYER& p) { return p.rows_past_line() >= 0; }

// The ball-winner of the tick: the side's active defender, or its goalkeeper on duty.
bool ball_winner(const MATCH_PLAYER& p) { return p.engine->is_on_duty(p); }

// The goalkeeper takes the loose ball in his zone.
void keeper_gathers(MATCH_PLAYER& k) {
  KZ3_MATCH_ENGINE& e = *k.engine;
  e.raise_player_event(8006, &k, nullptr);
  e.ball_state = 0;
  k.gain_possession();
  k.performance = static_cast<int16_t>(k.performance + 4);
  k.current_action = ACTION_GATHER_LOOSE;
}

bool loose_in_zone(const MATCH_PLAYER& p, int highest_state) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  return in_ball_zone(p) && e.possession_side == NOBODY && e.ball_state <= highest_state && e.pass_ticks == 0;
}

// The opponents crowding the front of the goalkeeper's area.
float pressure_on_area(const MATCH_PLAYER& k) {
  int row = k.side == 0 ? 1 : PITCH_ROWS - 2;
  return static_cast<float>(k.engine->zone_pressure(other_side(k.side), 4, row, true));
}

// The offside trap: a defender behind the ball steps up past the line his side holds.
bool step_up(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  const int other = other_side(p.side);
  const MATCH_PLAYER* h = e.ball_holder;
  if (!h || h->side == p.side) return false;
  int rolls = p.tick_rolls.positioning * p.tick_rolls.anticipation * p.tick_rolls.decisions;
  if (utils_random(25) >= rolls) return false;
  bool behind_ball = p.side == 0 ? p.zone_row < e.ball_row : p.zone_row > e.ball_row;
  const MATCH_PLAYER* front = e.foremost_player[other];
  if (!p.in_own_half() || !behind_ball || (front && e.rows_beyond_line(*front) >= 0)) return false;
  const int line = e.defensive_line[other];
  const int gap = p.zone_row - line;
  bool steps = (e.formations[p.side].team_instructions & TEAM_OFFSIDE_TRAP_YES) && gap >= -1 && gap <= 1;
  if (!steps) steps = utils_random(100) < p.tick_rolls.decisions * p.tick_rolls.vision && (gap == 1 || gap == -1);
  if (!steps) return false;
  go(p, p.zone_column, p.side == 0 ? line + 2 : line - 2, ACTION_STEP_UP);
  return true;
}

// An outfield player goes for the ball: the ball-winner when it is loose or its holder is through,
// else a central midfielder with the tackling and work rate for it.
bool goes_for_ball(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_PLAYER* h = e.ball_holder;
  bool loose_or_through = e.possession_side == NOBODY ||
                          (h && h->side != p.side && e.rows_beyond_line_at(h->side, h->zone_row) >= 0);
  bool team_chases = e.ball_chaser && e.ball_chaser->side == p.side;
  if (loose_or_through && !team_chases && ball_winner(p)) {
    go_to_ball(p);
    return true;
  }
  int16_t flags = p.get_position_flags();
  if (!(flags & POSITION_CENTRE_KINDS) || !(flags & MIDFIELD_ROLES)) return false;
  int reach = trunc_int(8.0f * p.zone_distance(e.ball_col, e.ball_row));
  const int32_t reached = utils_random(reach);
  if (reached >= utils_random(trunc_int(p.effective.tackling)) + p.tick_rolls.work_rate) return false;
  go_to_ball(p);
  return true;
}

// Whether the marker has stepped away from his man's line while his side plays the trap.
bool left_man_for_trap(const MATCH_PLAYER& p, const MATCH_PLAYER& m) {
  const KZ3_MATCH_ENGINE& e = *p.engine;
  const MATCH_PLAYER* h = e.ball_holder;
  if (!(e.formations[p.side].team_instructions & TEAM_OFFSIDE_TRAP_YES) || !h || h->side == p.side) return false;
  bool man_through = e.rows_beyond_line(m) >= 0;
  if (p.side == 0) return p.zone_row > 5 || (p.zone_row < e.ball_row && man_through);
  return p.zone_row < 6 || (p.zone_row > e.ball_row && man_through);
}

bool marks_man(MATCH_PLAYER& p) {
  MATCH_PLAYER* m = p.marking_target;
  if (!m || left_man_for_trap(p, *m)) return false;
  if (m->formation_slot == SLOT_NOT_SET_UP || (m->formation_slot >= SLOT_SENT_OFF && m->formation_slot <= SLOT_BENCH)) {
    p.marking_target = nullptr;
    return false;
  }
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (p.tick_rolls.anticipation != 0 && m == e.ball_chaser) {
    go_to_ball(p, ACTION_FOLLOW_MARKED);
    return true;
  }
  return follow_marked(p, *m, plays_man_marking(p), true);
}

// Whether he closes the ball down this tick, within his reach of it.
bool closes_down(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (e.possession_side == NOBODY || is_goalkeeper(p)) return false;
  if (utils_random(trunc_int(p.effective.teamwork + 0.5f)) == 0) return false;
  float reach = utils_random(10) < p.tick_rolls.work_rate ? 1.995f : 1.5f;
  if (p.tick_rolls.decisions == 0) reach *= 1.33f;
  if (p.tick_rolls.positioning == 0) reach *= 1.33f;
  if (p.temper > static_cast<float>(utils_random(150) + 30)) reach *= 1.33f;
  if (!(reach > p.zone_distance(e.ball_col, e.ball_row))) return false;
  uint64_t word = p.instruction_word();
  uint32_t team = e.formations[p.side].team_instructions;
  if ((word & CLOSES_DOWN) || ((word & CLOSES_WHEN_PRESSING) && (team & TEAM_PRESSING_YES)) ||
      (team & TEAM_MEN_BEHIND_BALL_YES))
    return true;
  if (p.get_position_flags() & DEFENCE_OR_SWEEPER) return false;
  return utils_random_margin(e.side_bytes[other_side(p.side)], 25) > 0 && !e.is_last_defender(p);
}

// The goalkeeper off the ball: the loose ball in his zone, else covering (or coming for the ball
// under pressure) when he is the ball-winner near his target. False when he does neither.
bool keeper_moves(MATCH_PLAYER& k, int tc, int tr) {
  KZ3_MATCH_ENGINE& e = *k.engine;
  if (loose_in_zone(k, BALL_HIGH)) {
    keeper_gathers(k);
    return true;
  }
  if (!ball_winner(k) || !(k.zone_distance(tc, tr) <= 1.5f)) return false;
  bool outside_area = !zone_in_penalty_area(k.side == 0 ? 0 : 1, tc, tr);
  bool alert = e.possession_side != NOBODY && (k.tick_rolls.decisions || k.tick_rolls.positioning);
  if ((outside_area || alert) && e.possession_side == NOBODY && pressure_on_area(k) > 2.5f) {
    go_to_ball(k, ACTION_GATHER_LOOSE);
  } else {
    go(k, tc, tr, ACTION_COVER);
  }
  return true;
}

// An outfield player in his own area guards the goal while his goalkeeper is tied up.
bool guards_goal(MATCH_PLAYER& p) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (e.possession_side == NOBODY || !in_own_area(p)) return false;
  if (!zone_in_penalty_area(p.side == 0 ? 0 : 1, e.ball_col, e.ball_row)) return false;
  MATCH_PLAYER* k = e.get_goalkeeper(p.side);
  if (!k) {
    ERROR_REPORT();
    fatal_exit();
    return true;
  }
  if (k->busy_ticks <= 1) return false;
  go(p, 4, own_goal_row(p.side), ACTION_GUARD_GOAL);
  return true;
}

// The ball-winner near the ball: he takes a loose ball in his zone, waits in the ball's zone, or
// runs to the target.
bool wins_ball(MATCH_PLAYER& p, int tc, int tr) {
  KZ3_MATCH_ENGINE& e = *p.engine;
  if (!ball_winner(p)) return false;
  bool near = (e.possession_side == NOBODY && p.in_own_half()) ||
              (p.tick_rolls.work_rate != 0 && p.zone_distance(tc, tr) < 2.0f);
  if (!near) return false;
  if (loose_in_zone(p, BALL_HIGH)) {
    p.performance = static_cast<int16_t>(p.performance + 4);
    p.current_action = ACTION_TO_BALL;
    bool at_goal = p.zone_column >= 3 && p.zone_column <= 5 &&
                   (p.side == 0 ? p.zone_row >= PITCH_ROWS - 2 : p.zone_row <= 1);
    e.raise_player_event(e.play_flag_e && at_goal ? 8467 : 8006, &p, nullptr);
    e.ball_state = 0;
    p.gain_possession();
  } else if (in_ball_zone(p)) {
    hold(p, ACTION_WAIT_FOR_BALL);
  } else {
    go(p, tc, tr, ACTION_TO_BALL);
  }
  return true;
}

// The last man of his side in his own area with opponents about waits there.
bool waits_in_area(const MATCH_PLAYER& p) {
  if (!in_own_area(p) || p.tick_rolls.positioning == 0) return false;
  const MATCH_ZONE& z = p.engine->zones[p.zone_column][p.zone_row];
  return z.occupant_count[other_side(p.side)] > 0 && z.occupant_count[p.side] == 1;
}

}  // namespace

void MATCH_PLAYER::move_with_team_ball(int) {
  if (!engine || side >= MATCH_SIDES || !on_pitch()) return;
  KZ3_MATCH_ENGINE& e = *engine;
  current_action = ACTION_RUN;
  const bool man_marker = plays_man_marking(*this);
  if (to_set_piece_spot(*this) || chase_loose_ball(*this) || runs_into_space(*this)) return;
  int tc = 0;
  int tr = 0;
  e.shape_position(*this, &tc, &tr);
  tc = drift_column(tc);
  wide_run(*this, &tc, &tr);
  forward_run(*this, &tc, &tr);
  if (tick_rolls.movement != 0) {
    int beyond = e.rows_beyond_line_at(side, tr);
    if (beyond >= 0) tr = deeper(side, tr, beyond + 1);
  }
  if (MATCH_PLAYER* m = marking_target) {
    if (m->formation_slot == SLOT_NOT_SET_UP || m->formation_slot == SLOT_BENCH) {
      ERROR_REPORT();
    } else if (follow_marked(*this, *m, man_marker && tick_rolls.positioning, false)) {
      return;
    }
  }
  int rows = rows_past_line();
  bool steps_back = false;
  if (rows >= 0) {
    const int32_t behind = utils_random(5 * rows);
    steps_back = behind + tick_rolls.movement > utils_random(3);
  }
  if (steps_back) {
    step_back(*this);
    return;
  }
  const bool at_target = zone_column == tc && zone_row == tr;
  if (at_target && is_goalkeeper(*this) && tick_rolls.positioning != 0) {
    hold(*this, ACTION_HOLD_POSITION);
    return;
  }
  bool looks_for_space;
  if (at_target) {
    bool attacking_shape = !ball_in_own_half();
    looks_for_space = tick_rolls.positioning == 0 && !attacking_shape;
  } else {
    looks_for_space = tick_rolls.flair > utils_random(trunc_int(effective.teamwork + 10.0f));
  }
  if (looks_for_space) {
    bool defends = (get_position_flags() & DEFENCE_OR_SWEEPER) != 0;
    if (tick_rolls.movement != 0 ? into_space(*this, SPACE_AHEAD, ACTION_INTO_SPACE_LATE)
                                 : tracker_count > 0 && !defends && into_space(*this, SPACE_AHEAD, ACTION_INTO_SPACE))
      return;
  }
  if (at_target) {
    hold(*this, ACTION_HOLD_POSITION);
  } else {
    go(*this, tc, tr, ACTION_TO_SHAPE);
  }
}

void MATCH_PLAYER::move_without_team_ball() {
  if (!engine || side >= MATCH_SIDES || !on_pitch()) return;
  KZ3_MATCH_ENGINE& e = *engine;
  if (chase_loose_ball(*this)) return;
  current_action = ACTION_RUN;
  if (to_set_piece_spot(*this)) return;
  const bool keeper = is_goalkeeper(*this);
  if (!keeper && (step_up(*this) || goes_for_ball(*this) || marks_man(*this))) return;
  const bool closing = closes_down(*this);
  int tc = e.ball_col;
  int tr = e.ball_row;
  if (!closing) {
    e.shape_position(*this, &tc, &tr);
    tc = drift_column(tc);
  }
  if (keeper ? keeper_moves(*this, tc, tr) : guards_goal(*this)) return;
  if (offside(*this) && tick_rolls.movement != 0) {
    step_back(*this);
    return;
  }
  if (wins_ball(*this, tc, tr)) return;
  if (waits_in_area(*this)) {
    hold(*this, ACTION_WAIT_FOR_BALL);
  } else if (zone_column == tc && zone_row == tr) {
    hold(*this, closing ? ACTION_TO_BALL : ACTION_HOLD_POSITION);
  } else {
    go(*this, tc, tr, closing ? ACTION_TO_BALL : ACTION_TO_SHAPE);
  }
}
