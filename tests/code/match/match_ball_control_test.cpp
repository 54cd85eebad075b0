// Ball control and the angles of play: a goalkeeper holding, fumbling or spilling the ball he
// caught, whether he stands between the ball and his goal, the foot a player strikes with, the
// facing test with its widened tolerance and blockers, and turning.
#include <gtest/gtest.h>

#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchBallControlTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchBallControlTest() {
    utils_seed_random(3);
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
  }
  bool raised(int id) const {
    for (int i = 0; i < handler_.list_count; ++i)
      if (handler_.list[i].id == id) return true;
    return false;
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

TEST_F(MatchBallControlTest, AGoalkeeperHoldsFumblesOrSpillsTheBallHeCaught) {
  MATCH_PLAYER& k = player(HOME, 0);
  k.set_zone(4, 1);
  k.effective.handling = 0.0f;
  k.player->consistency = 1;  // handling draw rand(1) = 0: he holds only when rand(20) is 0
  struct Case {
    int16_t margin;
    int8_t decisions;
    int held_at_least, held_at_most;
    int event_when_lost;
    int performance_when_lost;
  };
  const Case cases[] = {
      {1001, 0, 40, 40, 0, 0},         // beyond 1000 he holds without a draw
      {1000, 0, 0, 10, 8559, -250},    // the draw: he spills (decisions 0 never fumbles)
      {1000, 8, 0, 10, 8163, 0},       // rand(8) < 8: he fumbles, at no cost
  };
  for (const Case& c : cases) {
    int held = 0;
    utils_seed_random(c.margin + c.decisions);
    for (int n = 1; n <= 40; ++n) {
      handler_.list_count = 0;
      k.tick_rolls.decisions = c.decisions;
      k.performance = 5000;
      k.busy_ticks = 0;
      engine_->restart = RESTART_NONE;
      engine_->ball_col = 4;
      engine_->ball_row = 1;
      engine_->ball_holder = nullptr;
      if (k.gather_ball(c.margin) == 1) {
        ++held;
        EXPECT_TRUE(raised(8162));
        EXPECT_EQ(k.performance, 5000);
        continue;
      }
      EXPECT_TRUE(raised(c.event_when_lost)) << c.margin << " draw " << n;
      EXPECT_EQ(k.performance, 5000 + c.performance_when_lost);
      EXPECT_EQ(engine_->ball_holder, nullptr);
    }
    EXPECT_GE(held, c.held_at_least) << c.margin;
    EXPECT_LE(held, c.held_at_most) << c.margin;
  }
}

TEST_F(MatchBallControlTest, AGoalkeeperReachesTheBallOnlyBetweenItAndHisGoal) {
  MATCH_PLAYER& k = player(HOME, 0);
  struct Case {
    int keeper_col, keeper_row;
    int8_t agility;
    int ball_col, ball_row;
    bool reaches;
  };
  const Case cases[] = {
      {4, 5, 0, 4, 5, true},    // in the ball's zone, whatever his rolls
      {4, 1, 0, 4, 3, true},    // straight between the ball and his goal
      {4, 5, 20, 4, 3, false},  // behind the ball
      {5, 1, 10, 4, 3, false},  // 27 degrees off the line to goal: beyond agility 10 + 10
      {5, 1, 20, 4, 3, true},   // within agility 20 + 10, and nearer than the goal
      {0, 4, 20, 4, 6, false},  // far off the line between the ball and his goal
  };
  for (const Case& c : cases) {
    k.set_zone(c.keeper_col, c.keeper_row);
    k.tick_rolls.agility = c.agility;
    EXPECT_EQ(k.in_reach_of(c.ball_col, c.ball_row), c.reaches)
        << c.keeper_col << "," << c.keeper_row << " ball " << c.ball_col << "," << c.ball_row;
  }
}

TEST_F(MatchBallControlTest, TheFootFollowsTheTargetsSideAndTheWeakerFootCosts) {
  MATCH_PLAYER& p = player(HOME, 6);
  p.set_zone(4, 5);
  p.stronger_foot = 1;
  // Directions from (4, 5): (4, 6) 0, (5, 5) 90, (3, 5) 270, (4, 4) 180.
  struct Case {
    int kind;
    int16_t facing;
    int to_col, to_row;
    float reach, technique;
    uint8_t left, right;
    int foot;
    int16_t penalty;
  };
  const Case cases[] = {
      {57, 0, 5, 5, 1.0f, 1.0f, 1, 1, 2, 0},       // a set-piece kind takes no foot
      {52, 0, 3, 5, 1.0f, 1.0f, 1, 1, 2, 0},
      {56, 0, 3, 5, 1.0f, 1.0f, 1, 1, 0, 228},     // 56 takes one: 270 off is +90, the left
      {11, 0, 3, 5, 1.0f, 20.0f, 1, 1, 1, 0},      // technique 20, reach 1: 92 either side
      {11, 0, 3, 5, 1.0f, 1.0f, 20, 1, 0, 0},      // the left foot rated 20 costs nothing
      {11, 90, 4, 6, 1.0f, 1.0f, 20, 1, 1, 228},   // -90: the right foot, rated 1
      {11, 0, 4, 6, 4.0f, 1.0f, 5, 5, 1, 0},       // straight ahead: his stronger foot
      {11, 0, 4, 4, 1.0f, 20.0f, 5, 10, 0, 180},   // straight behind: 180 > 92, the left
  };
  for (const Case& c : cases) {
    p.facing = c.facing;
    p.effective.technique = c.technique;
    p.player->left_foot = c.left;
    p.player->right_foot = c.right;
    int16_t penalty = -1;
    int foot = p.choose_foot(c.kind, 4, 5, c.to_col, c.to_row, c.reach, &penalty);
    EXPECT_EQ(foot, c.foot) << "kind " << c.kind << " to " << c.to_col << "," << c.to_row;
    EXPECT_EQ(penalty, c.penalty) << "kind " << c.kind << " to " << c.to_col << "," << c.to_row;
  }
}

TEST_F(MatchBallControlTest, FacingAZoneWithTheWidenedToleranceAndTheBlockersOnTheRoute) {
  MATCH_PLAYER& p = player(HOME, 6);
  p.set_zone(4, 5);
  p.facing = 0;
  p.tick_rolls.vision = 0;
  // (6, 4) lies at about 117 degrees: beyond 75, within a widened tolerance clamped to 135.
  EXPECT_TRUE(p.faces_zone(4, 8, false, 0.0f, 0.0f, nullptr));
  EXPECT_FALSE(p.faces_zone(6, 4, false, 0.0f, 0.0f, nullptr));
  EXPECT_TRUE(p.faces_zone(6, 4, true, 0.0f, 5000.0f, nullptr));
  // Beyond the base distance the tolerance falls to its floor of 30: (6, 8) lies 34 degrees off.
  EXPECT_TRUE(p.faces_zone(6, 8, false, 0.0f, 0.0f, nullptr));
  EXPECT_FALSE(p.faces_zone(6, 8, true, 0.0f, 0.0f, nullptr));
  EXPECT_TRUE(p.faces_zone(4, 8, true, 0.0f, 0.0f, nullptr));
  // Three opponents on the route: counted, and seen past only with the vision to do it.
  engine_->possession_side = HOME;
  for (int n = 1; n <= 3; ++n) player(AWAY, n).set_zone(4, 6 + n % 2);
  int8_t blockers = -1;
  p.tick_rolls.vision = 9;
  EXPECT_TRUE(p.faces_zone(4, 8, false, 0.0f, 0.0f, &blockers));
  EXPECT_EQ(blockers, 3);
  p.tick_rolls.vision = 0;
  int seen = 0;
  for (int seed = 1; seed <= 90; ++seed) {
    utils_seed_random(seed);
    seen += p.faces_zone(4, 8, false, 0.0f, 0.0f, &blockers);
  }
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 30);  // rand(9) must be 0
}

// Turned beyond reach exactly where the widest widened tolerance (135 degrees, the most vision
// and the greatest base distance) does not face the zone: for every zone of the grid, from a zone
// in the middle and one in a corner, facing straight, diagonally, sideways and a whole turn round.
TEST_F(MatchBallControlTest, TurnedBeyondReachWhereNoWidenedToleranceFacesTheZone) {
  MATCH_PLAYER& p = player(HOME, 6);
  p.tick_rolls.vision = 127;
  struct CASE {
    int column, row;
    int16_t facing;
  };
  const CASE cases[] = {{4, 5, 0}, {4, 5, 45}, {4, 5, 135}, {4, 5, 270}, {0, 0, 0}, {0, 0, 200}, {8, 11, 359}, {8, 11, 720}};
  for (const CASE& c : cases) {
    p.set_zone(c.column, c.row);
    p.facing = c.facing;
    int turned = 0;
    for (int column = 0; column < PITCH_COLUMNS; ++column) {
      for (int row = 0; row < PITCH_ROWS; ++row) {
        const bool beyond = p.turned_beyond_reach(column, row);
        EXPECT_EQ(beyond, !p.faces_zone(column, row, true, 0.0f, 5000.0f, nullptr))
            << "from " << c.column << "," << c.row << " facing " << c.facing << " to " << column << "," << row;
        turned += beyond;
      }
    }
    EXPECT_GT(turned, 0) << "from " << c.column << "," << c.row << " facing " << c.facing;
  }
}

TEST_F(MatchBallControlTest, TurningIsLimitedByAgilityAndNeverIntoHisOwnZone) {
  MATCH_PLAYER& p = player(HOME, 6);
  p.set_zone(4, 5);
  p.facing = 0;
  struct Case {
    int col, row;
    int8_t agility;
    bool turns;
  };
  const Case cases[] = {
      {4, 5, 20, false},  // his own zone
      {4, 6, 0, true},    // already facing it
      {5, 5, 20, false},  // 90 degrees: the limit at agility 20 is 90
      {5, 6, 0, false},   // 45 degrees is not below the limit 45 at agility 0
      {5, 6, 1, true},    // ... but below 47 at agility 1
      {3, 6, 5, true},    // 315, 45 off: below 56
      {4, 4, 20, false},  // straight behind
  };
  for (const Case& c : cases) {
    p.tick_rolls.agility = c.agility;
    EXPECT_EQ(p.can_turn_to(c.col, c.row), c.turns) << c.col << "," << c.row << " agility " << int{c.agility};
  }
}

}  // namespace
