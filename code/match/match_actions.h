#pragma once
// The action codes a match player stores in `current_action` and that the engine's routines take
// as their action argument. Codes 0..62 are rated actions (each has its `action_rating`); the rest
// are movement and state codes. ACTION_RUN (-1, a plain move) is declared with the match player.
#include <cstdint>

constexpr int16_t ACTION_KEEPER_CATCH = 1;      // the goalkeeper catches the ball; his claim
constexpr int16_t ACTION_CLEARANCE = 9;         // a clearance or a ball played into space
constexpr int16_t ACTION_CONTROL = 12;          // control and carry on; a fair challenge
constexpr int16_t ACTION_CONTROL_PRESSED = 13;  // control under pressure
constexpr int16_t ACTION_TAKE_ON = 15;          // take on the opponent in his own zone
constexpr int16_t ACTION_HOLD = 16;             // shield the ball
constexpr int16_t ACTION_DRIBBLE = 17;          // run with the ball into the next zone
constexpr int16_t ACTION_DRIBBLE_AT_PACE = 18;  // the same at pace
constexpr int16_t ACTION_HEADER = 21;           // a header; a challenge in the air
constexpr int16_t ACTION_INTERCEPTION = 36;     // an outfield player cuts out a pass
constexpr int16_t ACTION_HANDLING = 37;         // handling the ball
constexpr int16_t ACTION_KEEPER_TAKE = 41;      // the goalkeeper's other take of the ball
constexpr int16_t ACTION_PENALTY_KICK = 51;
constexpr int16_t ACTION_FIRST_TIME_FINISH = 59;
constexpr int16_t ACTION_SET_UP = 101;          // set up, nothing done yet
constexpr int16_t ACTION_WAIT = 103;            // rest or wait
constexpr int16_t ACTION_TO_SHAPE = 104;        // go to the shape position
constexpr int16_t ACTION_PASS = 108;            // a pass to a team-mate; its release challenge
constexpr int16_t ACTION_INTO_SPACE = 105;
constexpr int16_t ACTION_INTO_SPACE_LATE = 106;
constexpr int16_t ACTION_STEP_BACK_ONSIDE = 107;
constexpr int16_t ACTION_AFTER_SHOT = 109;
constexpr int16_t ACTION_REFUSED_TURN = 111;    // a move refused: he cannot turn to the target
constexpr int16_t ACTION_COVER = 113;
constexpr int16_t ACTION_HOLD_POSITION = 118;
constexpr int16_t ACTION_GUARD_GOAL = 120;
constexpr int16_t ACTION_STEP_UP = 122;         // step up with the offside line
constexpr int16_t ACTION_WON_IN_AIR = 123;
constexpr int16_t ACTION_TO_BALL = 256;         // go to the ball (also a move argument)
constexpr int16_t ACTION_GATHER_LOOSE = 259;
constexpr int16_t ACTION_WAIT_FOR_BALL = 260;
constexpr int16_t ACTION_FOLLOW_MARKED = 261;

// Rash challenges and offences: 37, 42..50, 96 and 97.
constexpr bool is_rash_action(int code) {
  return code == 37 || (code >= 42 && code <= 50) || code == 96 || code == 97;
}
