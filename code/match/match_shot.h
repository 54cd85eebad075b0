#pragma once
// One attempt on goal, from the strike until the ball is dead, loose, with a player or in the net:
// the working values that the shot's routines share (the challenge on the shooter, the path, the
// outcome, the goalkeeper's save and the goal) and that its commentary reads.
#include <cstdint>

#include "code/match/match_eng.h"

// Shot kinds (action codes) with a meaning of their own.
constexpr int SHOT_HEADER = 3;
constexpr int SHOT_VOLLEY = 5;
constexpr int SHOT_PLACED = 22;
constexpr int SHOT_CHIP = 26;
constexpr int SHOT_CURLED = 27;
constexpr int SHOT_PENALTY = 51;
constexpr int SHOT_FREE_KICK = 53;
constexpr int SHOT_FIRST_TIME = 57;
constexpr int SHOT_LOB = 58;
// The score of a player who has no shot at all.
constexpr int SHOT_NONE = -1000;

// The shot's modes: open play, open play while an offence is held back for advantage, a kick of a
// shoot-out, and a penalty or direct free kick the referee orders to be taken again.
constexpr int SHOT_OPEN_PLAY = 1;
constexpr int SHOT_ADVANTAGE = 2;
constexpr int SHOT_SHOOT_OUT = 4;
constexpr int SHOT_RETAKE_PENALTY = 5;
constexpr int SHOT_RETAKE_FREE_KICK = 6;

// What `shot_path_check` found on the way.
constexpr int SHOT_CLEAR = 0;
constexpr int SHOT_BLOCKED = 1;
constexpr int SHOT_DEFLECTED = 2;

struct MATCH_SHOT {
  MATCH_PLAYER* shooter = nullptr;
  int kind = 0;
  int score = 0;
  int event = 0;
  int mode = SHOT_OPEN_PLAY;
  int pressers = 0;
  // The two strongest of the opponents closing him down as he shoots (null where there are fewer),
  // whom the commentary names.
  MATCH_PLAYER* presser_list[2] = {nullptr, nullptr};
  // The opposing goalkeeper, his save score, his situation (0 placed normally; 1 the ball from
  // behind him, 2 out of his reach, 3 outside his area, 4 a chip or curl faced off his line), and
  // whether he spills it.
  MATCH_PLAYER* keeper = nullptr;
  int save = 0;
  int situation = 0;
  bool spilled = false;
  bool great_keeper = false;
  bool good_keeper = false;
  // The opponent who challenged the shooter as he struck it; null when nobody did.
  MATCH_PLAYER* challenger = nullptr;
  float distance = 0.0f;  // zone distance to the centre of the attacked goal
  int yards = 0;          // the same in yards, down to a multiple of 5
  int threshold = 240;    // a score above it is on target (120 for a penalty)
  int set_piece_value = 6;
  int foot = 2;     // 0 left, 1 right, 2 none
  int variant = 0;  // the outcome's variant (0/1)
  int deflection = SHOT_CLEAR;
  int outcome = 0;  // 1, 14, 15 on target; 2..13 a miss
  // At the strike: the engine's build-up values, the shooter's strength, zone, move value and
  // action, whether he was under pressure, and whether his provider's key pass was credited.
  int32_t build_up_value = 0;
  int32_t build_up_aux = 0;
  int16_t shot_strength = 0;
  int8_t column = 0;
  int8_t row = 0;
  int16_t move_value = 0;
  int move_saved = 0;  // his move value as he struck the ball
  int entry_action = 0;
  bool pressure = false;
  bool key_pass_credited = false;
  int minute = 0;  // the clock's minute at the strike
  // The shooter's side's score situation asked as if this shot scores; `own` does not yet count
  // the goal.
  int own = 0;
  int opp = 0;
  bool away_flag = false;
  bool has_aggregate = false;
  bool is_leg_three = false;
  // A saved penalty described by the goalkeeper's penalty-save event.
  bool held = false;
  // The scorer's goal figures and goals were raised for this goal.
  bool scorer_credited = false;
};

// Whether the goalkeeper plays in goal: his general position is the goalkeeper's alone.
inline bool keeper_in_goal(const MATCH_PLAYER* keeper) { return keeper && is_goalkeeper(*keeper); }

// The points at which the shot hands over to its commentary (MATCH_SERVICES::shot_commentary).
// The shot raises every event its own steps name; these rules add the rest.
enum SHOT_COMMENTARY : int {
  SHOT_SHOOTER_SPECIAL,  // the shooter's first accepted special event
  SHOT_KEEPER_SPECIAL,   // the goalkeeper's
  SHOT_SAVE_SPECIALS,    // the shooter's two specials after a weak shot or a save, each tested
  SHOT_WEAK,             // a weak attempt (outcomes 2..4), modes 1 and 2
  SHOT_WIDE,             // wide (5..11)
  SHOT_NEAR_MISS,        // narrowly off target (12, 13)
  SHOT_KEEPER_REMARK,    // before the event of a miss 8..13, one time in 50
  SHOT_HELD,             // after a held save
  SHOT_GOAL,             // the goal's description and its provider
  SHOT_MILESTONE,        // the scorer's milestone and special (not for a deflected goal)
  SHOT_SCORE,            // what the goal means for the score, with the temper factors
  SHOT_TEAM_SPECIAL,     // the side's special (open play, once the side's goals count it)
  SHOT_CLUB_NATION,      // the crowd of a club whose nation asks for it
};

// ---- the stages of a shot (code/match/match_pl_shot_challenge.cpp, match_pl_save.cpp) ----
// The opposing challenge as the shot is struck; true when it ends the shot (a foul given or the
// ball won). A foul held back for advantage turns the shot's mode to SHOT_ADVANTAGE.
bool shot_challenge(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s);
// A shot on target meets the goalkeeper: held, parried, turned behind or a goal. True when the
// kick is to be taken again.
bool shot_meets_keeper(KZ3_MATCH_ENGINE& e, MATCH_SHOT& s);
// The row beyond the goal line the side attacks (12 for the home side, -1 for the away side).
int beyond_goal_line(int side);
// A corner for the side whose shot went behind: the ball beyond the goal line it attacks.
void corner_for(KZ3_MATCH_ENGINE& e, int side);
// The kick-off after a goal for the side that conceded it.
void kick_off_after_goal(KZ3_MATCH_ENGINE& e, int scoring_side);
// The scorer's five goal figures and his goals, by one either way (a goal counted or called back).
void move_goal_figures(MATCH_PLAYER& p, int step);
// The goalkeeper beaten by the scorer: his count of goals conceded and his motivation, unless his
// determination or composure shrugs it off.
void keeper_conceded_goal(MATCH_PLAYER& keeper, const MATCH_PLAYER& scorer);
// The score as the side that scored sees it, `own` counting the goal just scored.
struct GOAL_SCORE {
  int side = 0;
  int own = 0;
  int opp = 0;
  bool away_flag = false;      // the side now wins the tie on away goals
  bool has_aggregate = false;  // a tie over two legs
  bool is_leg_three = false;
};
// What the goal means for the score (code/match/match_goal_score.cpp): the side's team event and
// the temper it costs the other side; false when no remark applies.
bool goal_score_remark(KZ3_MATCH_ENGINE& e, const GOAL_SCORE& g);
// The milestone a goal reaches for the scorer (his figures already counting it): the event and its
// value; 0 when none.
int goal_milestone(MATCH_PLAYER& scorer, int32_t* value);
