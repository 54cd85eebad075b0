// The small questions the engine's routines ask of a match player: his instructions from the
// 64-bit instruction word, the opponent he man-marks, his trackers and where he stands on the
// pitch for his side.
#include <gtest/gtest.h>

#include "code/match/match_eng.h"
#include "tests/code/match/match_world.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;
constexpr int GOAL_SLOT = 0;
constexpr int DEFENDER_SLOT = 3;
constexpr int FORWARD_SLOT = 9;  // of the default 4-4-2

class MatchAccessorsTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchAccessorsTest() {
    for (int side = 0; side < 2; ++side) {
      for (int n = 0; n < MATCH_SQUAD; ++n) {
        put(world_.make_player(world_.person(side * MATCH_SQUAD + n)), side,
            n < 11 ? n : SLOT_BENCH, n);
      }
    }
  }

  MATCH_PLAYER& player(int side, int n) { return engine_->players[side][n]; }
};

// Run, hold and counter instructions read their bits of the low word; the high word's bits
// (bit 32, bit 34) are bits of their own and answer none of them.
TEST_F(MatchAccessorsTest, InstructionsFromTheSixtyFourBitWord) {
  struct Case {
    int slot;
    uint32_t low, high;
    int run, hold, counter;
  };
  const Case cases[] = {
      {DEFENDER_SLOT, 0x20000, 0, 1, 0, 0},
      {GOAL_SLOT, 0x20000, 0, 1, 0, 0},  // a run forward even for a goalkeeper
      {DEFENDER_SLOT, 0x40000000, 0, 2, 0, 0},
      {GOAL_SLOT, 0x40000000, 0, 0, 0, 0},
      {DEFENDER_SLOT, 0x80000000, 0, 0, 3, 0},  // bit 31
      {GOAL_SLOT, 0x80000000, 0, 0, 0, 0},
      {DEFENDER_SLOT, 0x80000, 0, 0, 4, 0},
      {DEFENDER_SLOT, 0x800000, 0, 0, 0, 1},
      {DEFENDER_SLOT, 0, 0x5, 0, 0, 0},  // bits 32 and 34
  };
  FORMATION& formation = engine_->formations[HOME];
  for (const Case& c : cases) {
    formation.player_instructions[c.slot][0] = c.low;
    formation.player_instructions[c.slot][1] = c.high;
    const MATCH_PLAYER& p = player(HOME, c.slot);
    EXPECT_EQ(p.instruction_word(), uint64_t{c.high} << 32 | c.low);
    EXPECT_EQ(p.run_instruction(), c.run) << std::hex << c.low << " " << c.high;
    EXPECT_EQ(p.hold_instruction(), c.hold) << std::hex << c.low << " " << c.high;
    EXPECT_EQ(p.counter_instruction(), c.counter) << std::hex << c.low << " " << c.high;
  }
  // A side told to counter-attack counters when the side does, whatever the player's word says.
  formation.team_instructions = TEAM_COUNTER_ATTACK_YES;
  formation.player_instructions[DEFENDER_SLOT][0] = 0x800000;
  engine_->counter_attack_on[HOME] = 0;
  EXPECT_EQ(player(HOME, DEFENDER_SLOT).counter_instruction(), 0);
  engine_->counter_attack_on[HOME] = 1;
  EXPECT_EQ(player(HOME, DEFENDER_SLOT).counter_instruction(), 1);
  // Off the pitch he has no word.
  EXPECT_EQ(player(HOME, 15).instruction_word(), 0u);
}

// A slot that man-marks names the opponent; marking him by position, an alert marker (decisions
// roll not 0) lets him go when the opponents push forward or the opponent has left his position
// for anything but the attack.
TEST_F(MatchAccessorsTest, TheManMarkingTarget) {
  MATCH_PLAYER& marker = player(HOME, DEFENDER_SLOT);
  MATCH_PLAYER& target = player(AWAY, FORWARD_SLOT);
  struct Case {
    uint8_t marking;
    bool target_plays;
    int8_t decisions_roll;
    uint8_t strength;            // the opponents' strength flag
    POSITION_FLAGS target_actual;  // 0: as his general position
    bool found;
  };
  const POSITION_FLAGS WIDE_MIDFIELD = POSITION_MIDFIELDER | POSITION_LEFT;
  const POSITION_FLAGS WIDE_FORWARD = POSITION_FORWARD | POSITION_LEFT;
  const uint8_t NAMED = MARKING_MAN | MARKING_NAMED_OPPONENT;
  const uint8_t BY_POSITION = MARKING_MAN | MARKING_OPPONENT_BY_POSITION;
  const Case cases[] = {
      {MARKING_ZONAL | MARKING_NAMED_OPPONENT, true, 0, 0, 0, false},
      {NAMED, true, 1, 2, WIDE_MIDFIELD, true},  // a named opponent is always followed
      {NAMED, false, 0, 0, 0, false},           // ... when he plays
      {BY_POSITION, true, 0, 2, WIDE_MIDFIELD, true},
      {BY_POSITION, true, 1, 0, 0, true},
      {BY_POSITION, true, 1, 2, 0, false},
      {BY_POSITION, true, 1, 0, WIDE_MIDFIELD, false},
      {BY_POSITION, true, 1, 0, WIDE_FORWARD, true},
  };
  engine_->formations[HOME].slot_players[DEFENDER_SLOT] = target.staff->id;
  FORMATION& theirs = engine_->formations[AWAY];
  const POSITION_FLAGS general = theirs.get_position(FORWARD_SLOT, false);
  for (const Case& c : cases) {
    engine_->formations[HOME].marking[DEFENDER_SLOT] = c.marking;
    target.formation_slot = c.target_plays ? FORWARD_SLOT : SLOT_SUBSTITUTED;
    marker.tick_rolls.decisions = c.decisions_roll;
    engine_->strength_flag[AWAY] = c.strength;
    theirs.set_position(FORWARD_SLOT, c.target_actual ? c.target_actual : general, true);
    int n = static_cast<int>(&c - cases);
    EXPECT_EQ(marker.man_marking_target(), c.found ? &target : nullptr) << n;
  }
}

TEST_F(MatchAccessorsTest, TrackersLeaveTheLastInTheGap) {
  MATCH_PLAYER& p = player(HOME, 9);
  MATCH_PLAYER* a = &player(AWAY, 2);
  MATCH_PLAYER* b = &player(AWAY, 3);
  MATCH_PLAYER* c = &player(AWAY, 4);
  p.trackers[0] = a, p.trackers[1] = b, p.trackers[2] = c;
  p.tracker_count = 3;
  p.remove_tracker(a);
  EXPECT_EQ(p.tracker_count, 2);
  EXPECT_EQ(p.trackers[0], c);
  EXPECT_EQ(p.trackers[1], b);
  EXPECT_FALSE(p.is_tracked_by(a));
  p.remove_tracker(a);  // not among them: nothing moves
  EXPECT_EQ(p.tracker_count, 2);
  EXPECT_TRUE(p.is_tracked_by(b));
}

// The home side defends row 0 and the away side row 11: each side's thirds and halves mirror.
TEST_F(MatchAccessorsTest, ThirdsAndHalvesForEachSide) {
  struct Case {
    int row;
    bool own_third, own_half, final_third, attacking_third;
  };
  const Case cases[] = {
      {0, true, true, false, false},  {2, true, true, false, false},
      {3, false, true, false, false}, {5, false, true, false, false},
      {6, false, false, false, false}, {8, false, false, true, false},
      {9, false, false, true, true},  {11, false, false, true, true},
  };
  for (int side : {HOME, AWAY}) {
    MATCH_PLAYER& p = player(side, 6);
    for (const Case& c : cases) {
      p.zone_row = static_cast<int8_t>(side == HOME ? c.row : 11 - c.row);
      EXPECT_EQ(p.in_own_third(), c.own_third) << side << " " << c.row;
      EXPECT_EQ(p.in_own_half(), c.own_half) << side << " " << c.row;
      EXPECT_EQ(p.in_final_third(), c.final_third) << side << " " << c.row;
      EXPECT_EQ(p.in_attacking_third(), c.attacking_third) << side << " " << c.row;
      engine_->ball_row = p.zone_row;
      EXPECT_EQ(p.ball_in_own_half(), c.own_half) << side << " " << c.row;
    }
  }
  for (int column = 0; column < PITCH_COLUMNS; ++column) {
    EXPECT_EQ(is_wide_column(column), column < 2 || column > 6) << column;
  }
}

// Rows beyond his side's defensive line, counted towards the goal his side attacks; on the ball
// he is past nobody. In the last ditch near the centre of his own goal line, or as the deepest.
TEST_F(MatchAccessorsTest, TheDefensiveLineAndTheLastDitch) {
  MATCH_PLAYER& home = player(HOME, 6);
  MATCH_PLAYER& away = player(AWAY, 6);
  engine_->defensive_line[HOME] = 3;
  engine_->defensive_line[AWAY] = 8;
  home.zone_row = 7;
  away.zone_row = 2;
  EXPECT_EQ(home.rows_past_line(), 4);
  EXPECT_EQ(away.rows_past_line(), 6);
  engine_->ball_holder = &away;
  EXPECT_EQ(away.rows_past_line(), 0);

  MATCH_PLAYER& deepest = player(HOME, 2);
  engine_->deepest_player[HOME] = &deepest;
  deepest.zone_column = 4, deepest.zone_row = 2;
  home.zone_column = 4, home.zone_row = 1;
  EXPECT_TRUE(home.in_last_ditch_position());  // beside his goal
  home.zone_row = 3;
  EXPECT_FALSE(home.in_last_ditch_position());
  deepest.zone_row = 4;
  EXPECT_TRUE(home.in_last_ditch_position());  // nobody behind him
  away.zone_column = 4, away.zone_row = 10;
  EXPECT_TRUE(away.in_last_ditch_position());
}

}  // namespace
