// Marking targets of a tick: who marks, the man-marking target first, the three trackers a player
// takes at most, the side in possession, the zones a marker looks at and the offside trap.
#include <gtest/gtest.h>

#include "code/match/match_eng.h"
#include "code/tactics/formation.h"
#include "framework/utils.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchMarkingTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchMarkingTest() {
    utils_seed_random(4);
    line_up();
    engine_->possession_side = AWAY;
    engine_->ball_col = 4;
    engine_->ball_row = 2;
    engine_->update_defensive_lines();
  }

  // The play loop's clearing before the assignment, then the assignment over the acting order.
  void assign() {
    engine_->draw_acting_order();
    for (auto& side : engine_->players) {
      for (MATCH_PLAYER& p : side) {
        p.tracker_count = 0;
        p.marking_target = nullptr;
      }
    }
    engine_->assign_marking();
  }
  void man_mark(int slot, const MATCH_PLAYER& target, uint8_t extra = 0) {
    FORMATION& f = engine_->formations[HOME];
    f.marking[slot] = static_cast<uint8_t>(MARKING_MAN | extra);
    f.set_slot_player(slot, target.staff);
  }
  // Every away player but `keep` to the far end of the pitch, out of every marker's sight.
  void clear_away(const MATCH_PLAYER* keep) {
    for (int n = 0; n < 11; ++n) {
      MATCH_PLAYER& p = player(AWAY, n);
      if (&p != keep) p.set_zone(n % 9, 11);
    }
  }
  // The home player's shape position for the tick.
  void shape_of(const MATCH_PLAYER& p, int* c, int* r) { engine_->shape_position(p, c, r); }
  int markers_of(int side) {
    int n = 0;
    for (const MATCH_PLAYER& p : engine_->players[side]) n += p.marking_target != nullptr;
    return n;
  }
};

TEST_F(MatchMarkingTest, AManMarkerTakesHisTargetUnlessHisSlotHasTheNoMarkingBit) {
  MATCH_PLAYER& marker = player(HOME, 2);
  MATCH_PLAYER& target = player(AWAY, 9);
  man_mark(2, target, MARKING_NONE);
  assign();
  EXPECT_EQ(marker.marking_target, nullptr);
  EXPECT_EQ(engine_->choose_marking_target(marker), nullptr);
  man_mark(2, target);
  for (int seed = 1; seed <= 10; ++seed) {
    utils_seed_random(seed);
    assign();
    EXPECT_EQ(marker.marking_target, &target);
    EXPECT_TRUE(target.is_tracked_by(&marker));
    EXPECT_EQ(engine_->choose_marking_target(marker), &target);
  }
  // Gone from the pitch, the target is no longer chosen; the scored choice takes over.
  engine_->zone_leave(target);
  target.formation_slot = SLOT_SUBSTITUTED;
  assign();
  EXPECT_NE(marker.marking_target, &target);
  EXPECT_NE(engine_->choose_marking_target(marker), &target);
}

TEST_F(MatchMarkingTest, AFourthMarkerKeepsTheTargetWithoutBeingEnteredAndLaterMarkersPassHimOver) {
  MATCH_PLAYER& target = player(AWAY, 9);
  for (int slot = 1; slot <= 4; ++slot) man_mark(slot, target);
  assign();
  EXPECT_EQ(target.tracker_count, 3);
  int entered = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(player(HOME, slot).marking_target, &target);
    entered += target.is_tracked_by(&player(HOME, slot));
  }
  EXPECT_EQ(entered, 3);
  // A midfielder whose shape position has the target alone in sight.
  MATCH_PLAYER& late = player(HOME, 6);
  int c = 0;
  int r = 0;
  shape_of(late, &c, &r);
  clear_away(&target);
  target.set_zone(c, r);
  late.tick_rolls.positioning = 0;
  engine_->defensive_line[AWAY] = static_cast<int8_t>(r);
  for (int seed = 1; seed <= 10; ++seed) {
    utils_seed_random(seed);
    target.tracker_count = 3;
    EXPECT_EQ(engine_->choose_marking_target(late), nullptr);
    target.tracker_count = 0;
    EXPECT_EQ(engine_->choose_marking_target(late), &target);
  }
}

TEST_F(MatchMarkingTest, TheSideInPossessionMarksOnlyNearItsOwnGoalOrWithMenBehindTheBall) {
  engine_->possession_side = HOME;
  for (int row = 3; row <= 11; row += 4) {
    engine_->ball_row = static_cast<int8_t>(row);
    for (int seed = 1; seed <= 5; ++seed) {
      utils_seed_random(seed);
      assign();
      EXPECT_EQ(markers_of(HOME), 0) << "ball in row " << row;
    }
  }
  engine_->ball_row = 4;
  engine_->formations[HOME].set_team_instruction(TEAM_MEN_BEHIND_BALL_YES);
  int markers = 0;
  for (int seed = 1; seed <= 5; ++seed) {
    utils_seed_random(seed);
    assign();
    markers += markers_of(HOME);
  }
  EXPECT_GT(markers, 0);
}

TEST_F(MatchMarkingTest, OnlyTheZonesAroundTheShapePositionCountExceptForTheBallHolderNearby) {
  MATCH_PLAYER& marker = player(HOME, 3);
  MATCH_PLAYER& o = player(AWAY, 9);
  marker.tick_rolls.positioning = 0;
  int c = 0;
  int r = 0;
  shape_of(marker, &c, &r);
  clear_away(&o);
  engine_->defensive_line[AWAY] = 0;  // nobody is beyond the away attackers' line
  struct Case {
    int dc, dr;
    bool considered;
  };
  const Case cases[] = {{0, 0, true}, {1, 1, true}, {-1, -1, true}, {2, 0, false}, {0, 2, false}, {-2, 1, false}};
  for (const Case& k : cases) {
    int col = c + k.dc;
    int row = r + k.dr;
    if (col < 0 || col >= PITCH_COLUMNS || row < 0 || row >= PITCH_ROWS) continue;
    SCOPED_TRACE(testing::Message() << "offset " << k.dc << "," << k.dr);
    o.set_zone(col, row);
    engine_->defensive_line[AWAY] = static_cast<int8_t>(row);
    EXPECT_EQ(engine_->choose_marking_target(marker) == &o, k.considered);
  }
  // Two rows from the shape position but within 2.0 of the marker himself: the ball holder counts.
  int row = r + 2 < PITCH_ROWS ? r + 2 : r - 2;
  marker.set_zone(c, row > r ? row - 1 : row + 1);
  o.set_zone(c, row);
  engine_->ball_holder = &o;
  engine_->ball_col = static_cast<int8_t>(c);
  engine_->ball_row = static_cast<int8_t>(row);
  EXPECT_EQ(engine_->choose_marking_target(marker), &o);
  // A team-mate on the ball is nobody to mark.
  engine_->ball_holder = &player(HOME, 4);
  player(HOME, 4).set_zone(c, row);
  o.set_zone(8, 11);
  EXPECT_EQ(engine_->choose_marking_target(marker), nullptr);
}

TEST_F(MatchMarkingTest, WithTheOffsideTrapAnOpponentLevelWithTheLineIsLeftToTheTrap) {
  MATCH_PLAYER& marker = player(HOME, 2);
  MATCH_PLAYER& o = player(AWAY, 8);
  int c = 0;
  int r = 0;
  shape_of(marker, &c, &r);
  clear_away(&o);
  o.set_zone(c, r);
  engine_->defensive_line[AWAY] = static_cast<int8_t>(r);  // level with the line
  ASSERT_EQ(o.rows_past_line(), 0);
  struct Case {
    bool trap;
    int8_t positioning;
    bool marked;
  };
  const Case cases[] = {{true, 5, false}, {true, 0, true}, {false, 5, true}, {false, 0, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "trap " << k.trap << " positioning " << int{k.positioning});
    engine_->formations[HOME].set_team_instruction(k.trap ? TEAM_OFFSIDE_TRAP_YES : TEAM_OFFSIDE_TRAP_NO);
    marker.tick_rolls.positioning = k.positioning;
    EXPECT_EQ(engine_->choose_marking_target(marker) == &o, k.marked);
  }
  // One row beyond the line he is never marked.
  engine_->defensive_line[AWAY] = static_cast<int8_t>(r + 1);
  engine_->formations[HOME].set_team_instruction(TEAM_OFFSIDE_TRAP_NO);
  if (r + 1 < PITCH_ROWS) {
    ASSERT_GT(o.rows_past_line(), 0);
    EXPECT_EQ(engine_->choose_marking_target(marker), nullptr);
  }
}

}  // namespace
