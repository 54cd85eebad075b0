// A goalkeeper holding (or losing) the ball he caught, whether he stands between the ball and his
// goal, the foot a player strikes with, and the angle tests of facing and turning.
#include <algorithm>
#include <cstdlib>

#include "code/match/match_eng.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {

constexpr int EVENT_HELD = 8162;
constexpr int EVENT_FUMBLED = 8163;
constexpr int EVENT_SPILLED = 8559;


// Set-piece kinds are struck without a foot.
bool takes_no_foot(int kind) {
  switch (kind) {
    case 3: case 51: case 52: case 53: case 54: case 55: case 57: case 61: case 90: case 91: case 92:
      return true;
    default:
      return false;
  }
}

}  // namespace

void MATCH_PLAYER::shift_form(int8_t step) {
  if (change_form(step)) update_match_values(false);
}

int MATCH_PLAYER::gather_ball(int16_t margin) {
  if (!engine) return 0;
  KZ3_MATCH_ENGINE& e = *engine;
  float handling = effective.handling + static_cast<float>(player ? player->consistency : 0);
  if (margin > 1000 || utils_random_margin(trunc_int(handling), 20) >= 0) {
    e.raise_player_event(EVENT_HELD, this, nullptr);
    return 1;
  }
  // The ball gets away: it runs loose from his zone, now and then over a line, and only one time
  // in 2,000 is he its shooter (a goal-mouth contest).
  auto runs_loose = [&](int spread) {
    bool keep = utils_random(10) != 0;
    MATCH_PLAYER* shooter = !keep && utils_random(200) == 0 ? this : nullptr;
    e.place_loose_ball(zone_column, zone_row, spread, side, keep, true, shooter);
  };
  if (utils_random(8) < tick_rolls.decisions) {
    e.raise_player_event(EVENT_FUMBLED, this, nullptr);
    add_busy_ticks(utils_random(2));
    runs_loose(3);
    return 0;
  }
  e.raise_player_event(EVENT_SPILLED, this, nullptr);
  add_busy_ticks(utils_random(3));
  runs_loose(1);
  performance = static_cast<int16_t>(performance - 250);
  int pressure = staff ? staff->pressure : 0;
  if (utils_random(30 * pressure + 20) == 0) shift_form(static_cast<int8_t>(-utils_random(3)));
  return 0;
}

bool MATCH_PLAYER::in_reach_of(int column, int row) const {
  if (zone_column == column && zone_row == row) return true;
  if (!engine) return false;
  int goal_row = side == 0 ? 0 : PITCH_ROWS - 1;
  // The plain difference of the two directions: 355 and 5 lie 350 apart here.
  int to_goal = engine->direction_between(column, row, 4, goal_row);
  int to_him = engine->direction_between(column, row, zone_column, zone_row);
  if (std::abs(to_goal - to_him) >= tick_rolls.agility + 10) return false;
  return zone_distance_between(column, row, 4, goal_row) >= zone_distance_between(column, row, zone_column, zone_row);
}

int8_t MATCH_PLAYER::choose_foot(int kind, int from_column, int from_row, int to_column, int to_row,
                                 float reach, int16_t* penalty) const {
  *penalty = 0;
  if (takes_no_foot(kind)) return 2;
  int direction = engine ? engine->direction_between(from_column, from_row, to_column, to_row)
                         : zone_direction(to_column - from_column, to_row - from_row);
  auto t = static_cast<int16_t>(direction - facing);
  int size = std::abs(static_cast<int>(t));
  if (size > 180) size = 360 - size;
  int l = t < 0 ? -size : size;
  int w = trunc_int(90.0f - (reach * 18.0f - effective.technique));
  if (l >= -w && l <= w) return static_cast<int8_t>(stronger_foot);
  bool left = l > w;
  int rating = player ? (left ? player->left_foot : player->right_foot) : 20;
  *penalty = static_cast<int16_t>(240 - 12 * rating);
  return left ? 0 : 1;
}

bool MATCH_PLAYER::faces_zone(int column, int row, bool widened, float reach, float base_distance,
                              int8_t* blockers) const {
  return engine && faces_zone_at(facing_angle_to(column, row), column, row, widened, reach, base_distance, blockers);
}

// The angle is 0 for a zone straight ahead, below every tolerance.
bool MATCH_PLAYER::faces_zone_at(int angle, int column, int row, bool widened, float reach,
                                 float base_distance, int8_t* blockers) const {
  if (!engine) return false;
  const KZ3_MATCH_ENGINE& e = *engine;
  int tolerance = 75;
  if (widened) {
    bool cross = e.is_cross_target(*this, column, row);
    float base = cross ? 4.0f * tick_rolls.vision + 10.0f * reach + 60.0f
                       : 5.0f * tick_rolls.vision + 10.0f * reach + 40.0f;
    float beyond = 20.0f * (zone_distance(column, row) - base_distance) - 50.0f;
    tolerance = std::clamp(trunc_int(base) - trunc_int(beyond), LEAST_FACING_TOLERANCE, WIDEST_FACING_TOLERANCE);
  }
  if (angle >= tolerance) return false;
  if (!blockers) return true;
  int count = e.count_route_blockers(zone_column, zone_row, column, row);
  *blockers = static_cast<int8_t>(count);
  return tick_rolls.vision >= utils_random(count * count);
}

bool MATCH_PLAYER::can_turn_to(int column, int row) const {
  if (zone_column == column && zone_row == row) return false;
  int direction = engine ? engine->direction_between(zone_column, zone_row, column, row)
                         : zone_direction(column - zone_column, row - zone_row);
  if (direction == facing) return true;
  return folded_angle(facing, direction) < trunc_int(2.25f * tick_rolls.agility + 45.0f);
}
