#pragma once
// The pass types a player strikes the ball with, and the commentary a pass raises.
#include <cstdint>

class KZ3_MATCH_ENGINE;
class MATCH_PLAYER;

// The eighteen pass types (action codes); 52, 54, 55 and 90 are set pieces.
constexpr int PASS_TYPES[] = {6, 7, 8, 9, 11, 30, 31, 52, 54, 55, 60, 61, 62, 90, 91, 92, 93, 94};
bool is_pass_type(int type);
bool is_set_piece_pass(int type);
// Types 6, 7, 8 and 94.
bool is_cross_pass(int type);

// What a pass looks like to the commentary.
struct PASS_VIEW {
  const MATCH_PLAYER* passer = nullptr;
  const MATCH_PLAYER* receiver = nullptr;
  int type = 0;
  int from_column = 0, from_row = 0;
  int to_column = 0, to_row = 0;
  float dist = 0.0f;
  bool into_space = false;
  bool first_time = false;
  int ball_state = 0;  // before the pass
};

// The description flags: 0x80 to a goalkeeper, 0x01 forward, 0x08 backward, 0x02 / 0x04 square
// towards the passer's left / right, 0x10 into the attacked penalty area, 0x20 / 0x40 out to the
// left / right wing (from the attacking third, or more than three rows forward).
uint8_t pass_description(const PASS_VIEW& v);
// The cross flags: 0x01 from the passer's left, 0x02 from his right; 0x08 to the near side, 0x04
// to the far side.
uint8_t cross_flags(const PASS_VIEW& v);
// The commentary event of the pass by its type (0 for none).
int pass_event(const PASS_VIEW& v);
// The long ball's commentary event by the passer's third and wing (0 for none); with `run` the
// same words for a run with the ball, placed by thirds of four rows.
int long_ball_event(const MATCH_PLAYER& passer, bool run = false);
// A distance as the commentary carries it: truncate(9 x d + 2.5) down to a multiple of 5, at
// least 1.
int flight_value(float dist);

// The receiver's first touch: the pass value after the ball's roll (kept in 16 bits; a damp or
// snowy pitch takes more), and the cost of receiving the ball at the angle between his facing and
// its direction (none facing it, most with his back to a high ball).
int16_t pass_arrival_value(int16_t value, int roll, int pitch);
int reception_angle_penalty(int angle, int state);
