// The placement of every restart kind: each player on the pitch goes to his zone for the restart
// (from his side's shape table, or a run or hold instruction's spot at set pieces near goal),
// players of the attacking side are stepped back onside where the restart asks, and the taker
// gains the ball with his facing and confidence.
//
// Choices this file makes where the rules leave them open:
// - the corner taker goes to the flag on the side of the pitch where the ball went out (column 0
//   for columns 0..3, column 8 for 5..8; from column 4 a draw picks, 0 the left flag), and either
//   side's taker faces along the goal line into the pitch (90 from column 0, 270 from column 8);
// - the kick-off taker faces from his own zone towards the centre of the goal his side attacks.
#include <algorithm>

#include "code/match/match_eng.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr uint8_t NOBODY = 255;
constexpr int ATTACKING = 1;
constexpr int DEFENDING = 0;
constexpr int16_t TAKER_CONFIDENCE = 200;

// A column one either side of c, or c itself half of the time.
int column_near(int c) {
  int left = utils_random(2);
  return c - left + utils_random(2);
}

// Column 3, 4 or 5 (4 half of the time).
int centre_column() { return column_near(4); }

// Row 0 or 1 at the home goal, 10 or 11 at the away goal.
int goal_line_row(bool away_goal) {
  int r = utils_random(2);
  return away_goal ? PITCH_ROWS - 1 - r : r;
}

// The restart is lost to full play: the match goes on in quick play from the current minute.
void to_quick_play(KZ3_MATCH_ENGINE& e, bool report, int line) {
  if (report) error_report("match_eng_restart.cpp", line);
  e.mode = MATCH_MODE_QUICK;
}

// Every player on the pitch, home side first, in squad order.
template <typename EACH>
void each_on_pitch(KZ3_MATCH_ENGINE& e, EACH each) {
  for (auto& squad : e.players)
    for (MATCH_PLAYER& p : squad)
      if (p.on_pitch()) each(p);
}

// Placed in his zone; with the check, stepped back to just onside; then settled for the restart.
void place(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p, int column, int row, bool onside_check) {
  p.set_zone(column, row);
  if (onside_check) {
    e.update_defensive_lines();
    if (e.rows_beyond_line(p) >= 0) p.step_back_onside(true);
  }
  p.set_busy_ticks(0);
}

// The taker of the restart kind for the side; none when nobody on the pitch may take it (the
// choice is asked to pass over nobody, so that it reports none instead of failing).
MATCH_PLAYER* restart_taker(KZ3_MATCH_ENGINE& e, int side, int kind) {
  static const uint8_t NOBODY_USED[MATCH_SIDES][MATCH_SQUAD] = {};
  if (kind != RESTART_PENALTY) return e.choose_restart_taker(side, kind, NOBODY_USED);
  for (const MATCH_PLAYER& p : e.players[side])
    if (p.on_pitch()) return e.choose_restart_taker(side, kind, nullptr);
  return nullptr;
}

// The taker on the ball in its zone with the confidence of a set piece.
void take_ball_in(MATCH_PLAYER& taker, int column, int row) {
  taker.set_zone(column, row);
  taker.gain_possession();
  taker.set_confidence(TAKER_CONFIDENCE);
}

// The target of a player at a corner or a free kick near goal: a runner of the taking side, and
// a player of the other side told to hold, goes to the goal the taking side attacks (near the
// reference column or in the centre) or to the halfway line; everybody else takes his table
// target for the reference zone.
void set_piece_target(KZ3_MATCH_ENGINE& e, const MATCH_PLAYER& p, int taking, int ref_column,
                      int ref_row, bool near_reference, int* column, int* row) {
  bool attacking = p.side == taking;
  int instruction = attacking ? p.run_instruction() : p.hold_instruction();
  if (instruction == (attacking ? 1 : 4)) {
    *column = near_reference ? column_near(ref_column) : centre_column();
    *row = goal_line_row(taking == 0);
  } else if (instruction == (attacking ? 2 : 3)) {
    *column = centre_column();
    *row = p.side == 0 ? 5 : 6;
  } else {
    e.shape_target(p, attacking ? ATTACKING : DEFENDING, ref_column, ref_row, column, row);
  }
}

}  // namespace

void KZ3_MATCH_ENGINE::place_throw_in() {
  int taking = possession_side;
  if (taking >= MATCH_SIDES) return;
  ++team_stats[taking].throw_ins;
  // The zone of the throw (a ball still held would move with its holder as he is placed).
  int column = std::clamp<int>(ball_col, 0, PITCH_COLUMNS - 1);
  int row = std::clamp<int>(ball_row, 0, PITCH_ROWS - 1);
  ball_col = static_cast<int8_t>(column);
  ball_row = static_cast<int8_t>(row);
  MATCH_PLAYER* taker = restart_taker(*this, taking, RESTART_THROW_IN);
  each_on_pitch(*this, [&](MATCH_PLAYER& p) {
    int c;
    int r;
    shape_target(p, p.side == taking ? ATTACKING : DEFENDING, column, row, &c, &r);
    place(*this, p, c, r, false);
  });
  if (!taker) return to_quick_play(*this, true, __LINE__);
  take_ball_in(*taker, column, row);
  taker->facing = column == 0 ? 90 : 270;
}

void KZ3_MATCH_ENGINE::place_corner() {
  int taking = possession_side;
  if (taking >= MATCH_SIDES) return;
  ++team_stats[taking].corners;
  last_restart = RESTART_CORNER;
  possession_side = NOBODY;
  int goal_row = taking == 0 ? PITCH_ROWS - 1 : 0;
  int flag = ball_col < 4 ? 0 : ball_col > 4 ? PITCH_COLUMNS - 1 : utils_random(2) * 8;
  each_on_pitch(*this, [&](MATCH_PLAYER& p) {
    int c;
    int r;
    set_piece_target(*this, p, taking, 4, goal_row, false, &c, &r);
    place(*this, p, c, r, false);
  });
  MATCH_PLAYER* taker = restart_taker(*this, taking, RESTART_CORNER);
  if (!taker) return to_quick_play(*this, true, __LINE__);
  take_ball_in(*taker, flag, goal_row);
  taker->facing = flag == 0 ? 90 : 270;
}

void KZ3_MATCH_ENGINE::place_free_kick() {
  int taking = possession_side;
  if (taking >= MATCH_SIDES) return;
  ++team_stats[taking].free_kicks;
  if (ball_holder) ball_holder->lose_possession();
  possession_side = NOBODY;
  bool deep = taking == 0 ? ball_row < 3 : ball_row > 8;
  // The ball is kept on the pitch (a deep free kick's ball never leaves it in play).
  ball_col = static_cast<int8_t>(std::clamp<int>(ball_col, 0, PITCH_COLUMNS - 1));
  ball_row = static_cast<int8_t>(std::clamp<int>(ball_row, 0, PITCH_ROWS - 1));
  if (deep) {
    each_on_pitch(*this, [&](MATCH_PLAYER& p) {
      int c;
      int r;
      shape_target(p, ATTACKING, 4, 6, &c, &r);
      if (p.side != taking && c == ball_col && r == ball_row) {
        int away = taking == 0 ? 1 : -1;  // away from the taking side's goal
        r = (r + away < 0 || r + away >= PITCH_ROWS) ? r - away : r + away;
      }
      place(*this, p, c, r, p.side == taking);
    });
  } else {
    int ref_column = centre_column();
    bool near_goal = taking == 0 ? ball_row >= 7 : ball_row <= 4;
    int reach = near_goal ? 4 : 3;
    int ref_row = std::clamp(taking == 0 ? ball_row + reach : ball_row - reach, 0, PITCH_ROWS - 1);
    last_restart = near_goal ? RESTART_INDIRECT_FREE_KICK : -1;
    each_on_pitch(*this, [&](MATCH_PLAYER& p) {
      int c;
      int r;
      if (near_goal) {
        set_piece_target(*this, p, taking, ref_column, ref_row, true, &c, &r);
      } else {
        shape_target(p, p.side == taking ? ATTACKING : DEFENDING, ref_column, ref_row, &c, &r);
      }
      place(*this, p, c, r, true);
    });
  }
  MATCH_PLAYER* taker = restart_taker(*this, taking, restart);
  if (!taker) return to_quick_play(*this, true, __LINE__);
  ball_state = 0;
  take_ball_in(*taker, ball_col, ball_row);
  taker->face_towards(ball_col, ball_row, 4, taking == 0 ? 10 : 1);
}

void KZ3_MATCH_ENGINE::place_goal_kick() {
  int taking = possession_side;
  if (taking >= MATCH_SIDES) return;
  MATCH_PLAYER* keeper = goalkeeper[taking];
  if (!keeper || !keeper->on_pitch()) return to_quick_play(*this, true, __LINE__);
  ball_col = 4;
  ball_row = static_cast<int8_t>(taking == 0 ? 0 : PITCH_ROWS - 1);
  if (ball_holder) ball_holder->lose_possession();
  each_on_pitch(*this, [&](MATCH_PLAYER& p) {
    int c;
    int r;
    shape_target(p, ATTACKING, 4, 6, &c, &r);
    place(*this, p, c, r, p.side == taking);
  });
  ball_state = 0;
  take_ball_in(*keeper, ball_col, ball_row);
  keeper->facing = ball_row == 0 ? 0 : 180;
}

void KZ3_MATCH_ENGINE::place_penalty() {
  int taking = possession_side;
  if (taking >= MATCH_SIDES) return;
  MATCH_PLAYER* taker = restart_taker(*this, taking, RESTART_PENALTY);
  if (!taker) return to_quick_play(*this, true, __LINE__);
  taker->gain_possession();
  taker->set_zone(4, taking == 0 ? PITCH_ROWS - 2 : 1);
  for (int i = 0; i < MATCH_SQUAD; ++i) {
    for (auto& squad : players) {
      MATCH_PLAYER& p = squad[i];
      if (!p.on_pitch() || &p == taker) continue;
      int c = p.zone_column;
      int r = p.zone_row;
      // The goalkeeper cache is filled every tick of play; without it the keeper is known by his
      // position.
      MATCH_PLAYER* keeper = goalkeeper[p.side];
      if (&p == keeper || (!keeper && is_goalkeeper(p))) {
        c = 4;
        r = p.side == 0 ? 0 : PITCH_ROWS - 1;
      } else if (r <= 1) {
        r = 2;
      } else if (r >= PITCH_ROWS - 2) {
        r = PITCH_ROWS - 3;
      }
      p.set_zone(c, r);
    }
  }
  for (auto& squad : players)
    for (MATCH_PLAYER& p : squad) p.set_busy_ticks(0);
}

void KZ3_MATCH_ENGINE::place_kick_off() {
  int taking = possession_side;
  possession_side = NOBODY;
  int centre_row = taking == 0 ? 5 : 6;
  ball_col = 4;
  ball_row = static_cast<int8_t>(centre_row);
  each_on_pitch(*this, [&](MATCH_PLAYER& p) {
    bool home = p.side == 0;
    int c;
    int r;
    shape_target(p, ATTACKING, 4, home ? 2 : 10, &c, &r);
    r = home ? std::min(r, 5) : std::max(r, 6);
    p.set_zone(c, r);
    p.face_towards(c, r, 4, home ? std::min(r + 3, PITCH_ROWS - 1) : std::max(r - 3, 0));
  });
  MATCH_PLAYER* taker = nullptr;
  if (taking < MATCH_SIDES) {
    float bound = 10000.0f;
    for (MATCH_PLAYER& p : players[taking]) {
      if (!p.on_pitch()) continue;
      float d = p.zone_distance(4, centre_row);
      if (d < bound) {
        taker = &p;
        bound = d;
      }
    }
  }
  if (!taker) return to_quick_play(*this, false, 0);
  taker->gain_possession();
  taker->facing = direction_between(taker->zone_column, taker->zone_row, 4,
                                    taking == 0 ? PITCH_ROWS - 1 : 0);
}
