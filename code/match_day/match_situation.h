#pragma once
// How a side reads its match: the figures the judgement takes from the engine, the clubs and the
// competition, and the judgement itself (a situation code with the side's attack need). Kept apart
// from the engine so that the rule can be read and checked over a table of match states.
#include <cstdint>

// One side's view of its match. Goals are over both legs in a second leg.
struct SITUATION_INPUT {
  bool setup_done = false;  // the engine's set-up is complete (strengths from the players on)
  int side = 0;             // 0 home, 1 away
  int goals_for = 0;
  int goals_against = 0;
  bool first_leg = false;   // the round's leg digit is 3
  bool second_leg = false;  // the first leg's result is known
  bool away_goals = false;  // the side would go through on away goals
  int clock = 0;            // ticks, 11 a minute
  int period_end = 0;       // 495, 990, 1155 or 1320
  int crowd = 0;            // the side's crowd factor
  int opposition_crowd = 0;
  int reputation = 0;       // the side's club
  int opposition_reputation = 0;
  int strength = 0;         // players' perceived abilities x 50 / 11 (with setup_done)
  int opposition_strength = 0;
  int territory[3] = {};    // ticks with the ball in rows 0-3, 4-7, 8-11
  int on_pitch = 11;        // the side's players on the pitch
  int opposition_on_pitch = 11;
  bool same_nation = false;
  bool competition_record = false;  // the fixture has a competition record
  // The competition is the club's division and keeps statistics: the run and table factors.
  bool league_figures = false;
  int run_value = 0;        // f: negative for a winless run, positive for an unbeaten one
  int position = -1;  // the club's table position, -1 without a record
  int opposition_position = -1;
  int team_count = 0;
  int competition_reputation = 0;
  bool rival = false;  // the club is one of the opposition's rivals
  bool has_record = false;  // the manager has non-playing data
  int attacking = 0;        // his attacking style
  int8_t stored_code = 0;   // the code the engine kept from the previous judgement
  float stored_need = 0;
};

struct SITUATION_JUDGEMENT {
  int8_t code = 2;
  float need = 1.0f;
  bool store = true;  // false: the stored code stands and no need is stored
};

SITUATION_JUDGEMENT judge_situation(const SITUATION_INPUT& in);

// The run value f of a club's statistics: the winless run (when at least 2, latest game under
// 30 days ago) as minus the larger of it and twice the losing run, else the unbeaten run (at least
// 2, latest game under 10 days ago) as the larger of it and twice the winning run; 0 otherwise.
int situation_run_value(int winless, int lost, int winless_days, int unbeaten, int won,
                        int unbeaten_days);
