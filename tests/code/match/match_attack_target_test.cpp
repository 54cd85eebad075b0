// The choice of where the player on the ball plays it: the keep-the-ball baseline, the holder who
// goes for goal himself, a goalkeeper never passing backwards, the throw-in's short reach, and the
// pass type always fitting the distance it is chosen for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "code/match/match_eng.h"
#include "code/match/match_pass.h"
#include "framework/utils.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;

class MatchAttackTargetTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchAttackTargetTest() {
    utils_seed_random(8);
    engine_->mode = MATCH_MODE_FULL;
    for (int side = 0; side < 2; ++side)
      for (int n = 0; n <= 10; ++n) player(side, n).performance = 7500;
  }
  // The holder on the ball in his zone; the result of the choice from the ball's zone.
  struct CHOICE {
    MATCH_PLAYER* receiver = nullptr;
    int8_t type = 0;
    uint8_t into_space = 0;
    int8_t col = -1, row = -1;
    int32_t value = 0;
  };
  CHOICE choose(MATCH_PLAYER& h, int kind) {
    engine_->restart = RESTART_NONE;
    engine_->ball_state = 0;
    h.gain_possession();
    h.move_value = 0;
    engine_->update_defensive_lines();
    CHOICE c;
    c.receiver = engine_->choose_attack_target(h.zone_column, h.zone_row, &c.type, &c.into_space, &c.col,
                                               &c.row, &c.value, kind);
    return c;
  }
};

TEST_F(MatchAttackTargetTest, TheForemostFreeAttackerFacingGoalKeepsTheBallAtTheBaseline) {
  line_up();
  MATCH_PLAYER& h = player(HOME, 10);
  h.set_zone(4, 9);
  h.facing = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    utils_seed_random(seed);
    for (int n = 1; n <= 10; ++n) player(1, n).set_zone(8, 11);  // nobody in his way
    CHOICE c = choose(h, -1);
    EXPECT_EQ(c.receiver, nullptr);
    EXPECT_GE(c.value, -3000 - 499);  // 3 x (0 - 1000) - rand(500) + rand(500)
    EXPECT_LE(c.value, -3000 + 499);
  }
}

TEST_F(MatchAttackTargetTest, AGoalkeeperNeverPassesToATeamMateBehindTheBall) {
  MATCH_PLAYER& k = player(HOME, 0);
  MATCH_PLAYER& behind = player(HOME, 2);
  MATCH_PLAYER& ahead = player(HOME, 3);
  k.set_zone(4, 1);
  behind.set_zone(4, 0);
  ahead.set_zone(3, 3);
  int to_ahead = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    utils_seed_random(seed);
    CHOICE c = choose(k, 55);  // a kind without the facing test
    EXPECT_NE(c.receiver, &behind);
    to_ahead += c.receiver == &ahead;
  }
  EXPECT_GT(to_ahead, 0);
}

TEST_F(MatchAttackTargetTest, AThrowInGoesOnlyToTeamMatesWithinTheThrowersReach) {
  MATCH_PLAYER& h = player(HOME, 7);
  h.set_zone(0, 5);
  // Team-mates 1, 2 and 3 zones away, one of them far beyond the opponents' line (never offside).
  player(HOME, 8).set_zone(1, 5);
  player(HOME, 9).set_zone(0, 7);
  player(HOME, 10).set_zone(0, 8);
  engine_->update_defensive_lines();
  struct Case {
    float byte65;
    float reach;
  };
  for (const Case& r : {Case{0.0f, 1.0f}, Case{10.0f, 2.0f}, Case{20.0f, 3.0f}}) {
    h.effective.byte65 = r.byte65;
    int chosen = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      utils_seed_random(seed);
      CHOICE c = choose(h, 54);
      if (!c.receiver) continue;
      ++chosen;
      EXPECT_EQ(c.type, 54);
      EXPECT_LE(zone_distance_between(0, 5, c.col, c.row), r.reach) << "byte65 " << r.byte65;
    }
    EXPECT_GT(chosen, 0) << "byte65 " << r.byte65;
  }
}

// Wherever the players stand, the chosen type is a pass type and fits the distance it is chosen
// for in open play.
TEST_F(MatchAttackTargetTest, TheOpenPlayTypeAlwaysFitsTheDistance) {
  MATCH_PLAYER& h = player(HOME, 6);
  int chosen = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    utils_seed_random(seed);
    for (int side = 0; side < 2; ++side)
      for (int n = 1; n <= 10; ++n) player(side, n).set_zone(utils_random(9), utils_random(12));
    h.facing = static_cast<int16_t>(utils_random(360));
    CHOICE c = choose(h, -1);
    if (!c.receiver) continue;
    ++chosen;
    ASSERT_TRUE(is_pass_type(c.type)) << int{c.type};
    float d = zone_distance_between(h.zone_column, h.zone_row, c.col, c.row);
    float long_reach = 5.0f - (21.0f - h.effective.strength) / 6.0f;
    switch (c.type) {
      case 11: EXPECT_LE(d, 2.0f); break;
      case 30: EXPECT_TRUE(d >= 4.0f && d <= long_reach) << d; break;
      case 7:
      case 8: EXPECT_TRUE(d >= 1.0f && d <= 5.0f) << d; break;
      case 60: EXPECT_TRUE(d >= 3.0f && d <= 4.0f) << d; break;
      case 31: EXPECT_TRUE(d >= 1.5f && d <= 3.0f) << d; break;
      default: ADD_FAILURE() << "open play chose type " << int{c.type};
    }
    EXPECT_EQ(c.receiver->side, HOME);
    EXPECT_NE(c.receiver, &h);
  }
  EXPECT_GT(chosen, 100);
}

}  // namespace
