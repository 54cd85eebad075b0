// The commentary of a pass: its description and cross flags, and the event its type, flags and
// situation choose.
#include <cstdlib>
#include <initializer_list>

#include "code/match/match_eng.h"
#include "code/match/match_pass.h"
#include "framework/utils.h"

namespace {

// The description flags in the order the commentary looks at them, with the offset each gives
// within its group of seven events.
struct FLAG_OFFSET {
  uint8_t flag;
  int offset;
};
constexpr FLAG_OFFSET FLAG_ORDER[] = {{0x10, 4}, {0x20, 5}, {0x40, 6}, {0x02, 1},
                                      {0x04, 2}, {0x01, 0}, {0x08, 3}};

// The offset of the first flag present; -1 for none.
int first_flag_offset(uint8_t flags) {
  for (const FLAG_OFFSET& f : FLAG_ORDER)
    if (flags & f.flag) return f.offset;
  return -1;
}

bool beyond_goal_line(int row) { return row < 0 || row >= PITCH_ROWS; }
bool to_keeper(const PASS_VIEW& v) {
  return v.receiver && v.receiver->get_position_flags() == POSITION_GOALKEEPER;
}

// Passes of types 11, 30, 31 and 60.
int family_event(const PASS_VIEW& v, uint8_t flags) {
  if ((flags & 0x80) && !(flags & 0x01)) return v.type == 11 || v.type == 31 ? 8522 : 8524;
  const int side = v.passer->side;
  const int high_end = side == 0 ? 1 : 0;
  if (v.type == 11 && v.receiver && v.dist < 2.0f && v.passer->in_penalty_area(high_end) &&
      v.receiver->in_penalty_area(high_end)) {
    return 8225;
  }
  int group = (v.first_time ? 1 : 0) + (v.into_space ? 2 : 0);
  int offset = first_flag_offset(flags);
  int base;
  int none;
  switch (v.type) {
    case 11: base = 8282; none = 8041; break;
    case 60: base = 8310; none = 8043; break;
    case 30: base = 8338; none = 8042; break;
    default: base = v.ball_state == 0 ? 8226 : 8254; none = 8039; break;
  }
  return offset < 0 ? none : base + 7 * group + offset;
}

int flag_rule_event(uint8_t flags) {
  static constexpr int EVENTS[] = {8366, 8367, 8368, 8369, 8370, 8371, 8372};
  int offset = first_flag_offset(flags);
  return offset < 0 ? 8050 : EVENTS[offset];
}

int special_event(uint8_t flags) {
  if ((flags & 0x80) && !(flags & 0x01)) return 8520;
  if (flags & 0x10) return 8661;
  if (flags & 0x02) return 8374;
  if (flags & 0x04) return 8375;
  if (flags & 0x01) return 8373;
  if (flags & 0x08) return 8376;
  return 8045;
}

int clearance_event(const PASS_VIEW& v) {
  const int side = v.passer->side;
  bool behind_own_goal = side == 0 ? v.to_row < 0 : v.to_row >= PITCH_ROWS;
  bool out = v.type == 9 ? behind_own_goal : beyond_goal_line(v.to_row);
  if (out) {
    bool wide = v.to_column != 4 && utils_random(4) != 0;
    if (v.type == 9) return wide ? 8462 : 8474;
    return wide ? 8461 : 8473;
  }
  if (v.type == 91) return 8047;
  return v.passer->in_penalty_area(side == 0 ? 0 : 1) ? 8048 : 8535;
}

int cross_event(const PASS_VIEW& v) {
  uint8_t c = cross_flags(v);
  int lift = v.type == 7 ? 12 : 0;
  int base;
  if (c & 0x01) {
    base = 8377;
  } else if (c & 0x02) {
    base = 8378;
  } else {
    return v.type == 7 ? 8676 : 8051;
  }
  // Within a wing: level, far, near; first-time six ids higher.
  int where = (c & 0x08) ? 4 : (c & 0x04) ? 2 : 0;
  return base + where + (v.first_time ? 6 : 0) + lift;
}

}  // namespace

bool is_pass_type(int type) {
  for (int t : PASS_TYPES)
    if (t == type) return true;
  return false;
}

bool is_set_piece_pass(int type) { return type == 52 || type == 54 || type == 55 || type == 90; }

bool is_cross_pass(int type) { return type == 6 || type == 7 || type == 8 || type == 94; }

int flight_value(float dist) {
  int f = static_cast<int>(9.0f * dist + 2.5f);
  f -= f % 5;
  return f < 1 ? 1 : f;
}

uint8_t pass_description(const PASS_VIEW& v) {
  const int side = v.passer->side;
  const int forward = side == 0 ? 1 : -1;  // the row step towards the attacked goal
  const int dr = v.to_row - v.from_row;
  const int dc = v.to_column - v.from_column;
  uint8_t flags = to_keeper(v) ? 0x80 : 0;
  if (dr * forward > 0) flags |= 0x01;
  if (dr * forward < 0) flags |= 0x08;
  if (std::abs(dr) < 2 && std::abs(dc) >= std::abs(dr) && dc != 0) {
    bool towards_left = side == 0 ? dc < 0 : dc > 0;
    flags |= towards_left ? 0x02 : 0x04;
  }
  const int high_end = side == 0 ? 1 : 0;
  if (zone_in_penalty_area(high_end, v.to_column, v.to_row) &&
      !zone_in_penalty_area(high_end, v.from_column, v.from_row)) {
    flags |= 0x10;
  }
  if (in_attacking_third(side, v.from_row) || dr * forward > 3) {
    bool left_wing = side == 0 ? v.to_column < 2 && v.to_column < v.from_column
                               : v.to_column > 6 && v.to_column > v.from_column;
    bool right_wing = side == 0 ? v.to_column > 6 && v.to_column > v.from_column
                                : v.to_column < 2 && v.to_column < v.from_column;
    if (left_wing) {
      flags |= 0x20;
    } else if (right_wing) {
      flags |= 0x40;
    }
  }
  return flags;
}

uint8_t cross_flags(const PASS_VIEW& v) {
  const int side = v.passer->side;
  uint8_t flags = 0;
  if (side == 0 ? v.from_column < 3 : v.from_column > 5) flags |= 0x01;
  if (side == 0 ? v.from_column > 5 : v.from_column < 3) flags |= 0x02;
  int to_target = std::abs(v.to_column - v.from_column);
  int to_centre = std::abs(4 - v.from_column);
  if (to_target < to_centre) flags |= 0x08;
  if (to_target > to_centre) flags |= 0x04;
  return flags;
}

int pass_event(const PASS_VIEW& v) {
  uint8_t flags = pass_description(v);
  switch (v.type) {
    case 11: case 30: case 31: case 60: return family_event(v, flags);
    case 93: return flag_rule_event(flags);
    case 61: return special_event(flags);
    case 9: case 91: return clearance_event(v);
    case 6: case 7: case 8: case 94: return cross_event(v);
    case 52:
      if (v.dist < 3.0f) return 8496;
      return flags & 0x10 ? 8064 : 8497;
    case 54: return v.receiver ? 8059 : 8060;
    case 55: return v.to_column < 2 || v.to_column > 6 ? 8636 : 8061;
    case 62: return 8500;
    case 90: return 8062;
    case 92: return 8049;
    default: return 0;
  }
}

int long_ball_event(const MATCH_PLAYER& p, bool run) {
  const int side = p.side;
  bool left = side == 0 ? p.zone_column <= 1 : p.zone_column >= 7;
  bool right = side == 0 ? p.zone_column >= 7 : p.zone_column <= 1;
  // A run is placed by thirds of four rows, a pass by the attacking and own thirds of three.
  bool final_part = run ? p.in_final_third() : p.in_attacking_third();
  bool own_part = run ? (side == 0 ? p.zone_row <= 3 : p.zone_row >= 8) : p.in_own_third();
  if (final_part) {
    if (left) return 8544;
    if (right) return 8546;
    return p.in_penalty_area(side == 0 ? 1 : 0) ? 0 : 8545;
  }
  if (own_part) return left ? 8538 : right ? 8540 : 8539;
  if (left) return 8541;
  if (right) return 8543;
  bool centre_circle = p.zone_column >= 3 && p.zone_column <= 5 && (p.zone_row == 5 || p.zone_row == 6);
  if (!centre_circle) return 0;
  bool heard = run ? utils_random(2) != 0 : utils_random(2) == 0;
  return heard ? 8542 : 0;
}
