// Where a zone lies on the pitch's 9 x 12 grid: the penalty areas, the wide columns, the attacking
// thirds and the direction from one zone to another, inline: the player routines ask them at every
// step.
#pragma once
#include <cstdint>

namespace zone_direction_detail {
// Directions by column difference -8..8 and row difference -11..11, filled by
// zone_directions_init.
extern int16_t directions[2 * 8 + 1][2 * 11 + 1];
}  // namespace zone_direction_detail

// Columns 2..6 of rows 10..11 (high_end 1) or rows 0..1.
inline bool zone_in_penalty_area(int high_end, int column, int row) {
  if (column < 2 || column > 6) return false;
  return high_end == 1 ? row >= 10 && row <= 11 : row >= 0 && row <= 1;
}
// Rows 9..11 for the home side, 0..2 for the away side; no row for any other side value.
inline bool in_attacking_third(int side, int row) {
  if (side == 0) return row >= 9;
  if (side == 1) return row <= 2;
  return false;
}
// Columns 0..1 and 7..8.
inline bool is_wide_column(int column) { return column < 2 || column > 6; }

// The angle between two directions, folded into 0..180. Directions less than a whole turn apart
// (any two of 0..359) are their own remainder of a turn, without the division.
inline int folded_angle(int a, int b) {
  const int difference = a - b;
  const int d = difference > -360 && difference < 360 ? difference : difference % 360;
  const int size = d < 0 ? -d : d;
  return size > 180 ? 360 - size : size;
}
// The widened facing test's tolerance lies in 30..135 degrees (MATCH_PLAYER::faces_zone).
constexpr int LEAST_FACING_TOLERANCE = 30;
constexpr int WIDEST_FACING_TOLERANCE = 135;

// Fills the zone direction table; done once, at the first set-up of an engine.
void zone_directions_init();
// The direction in whole degrees for a column difference -8..8 and a row difference -11..11
// (0 towards higher rows, 90 towards higher columns); 0 outside the table.
inline int16_t zone_direction(int column_difference, int row_difference) {
  if (column_difference < -8 || column_difference > 8) return 0;
  if (row_difference < -11 || row_difference > 11) return 0;
  return zone_direction_detail::directions[column_difference + 8][row_difference + 11];
}
