// The sides' team routines: acting order, loose ball, counter-attack, cohesion, direct opponents,
// restart takers with and without shoot-out marks, space and closing down.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "code/comp/fixture.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/byte_list.h"
#include "framework/utils.h"
#include "tests/code/match/match_world.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

// Both sides in the default 4-4-2 (slots 0 goalkeeper, 1-4 defenders right, left, left-centre,
// right-centre, 5-7 midfielders left-centre, right, right-centre, 8-9 forwards left-centre and
// right-centre, 10 left midfielder). Players are placed by the tests, squad index = slot.
class MatchPhasesTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchPhasesTest() { utils_seed_random(3); }

  // The side's player in the slot (squad index = slot), standing in the zone when one is given.
  MATCH_PLAYER& place(int side, int slot, int col = -1, int row = -1) {
    STAFF& person = world_.make_player(world_.person(side * 20 + slot));
    MATCH_PLAYER& p = put(person, side, slot, slot);
    p.condition = 10000.0f;
    p.match_ability = 100;
    if (col >= 0) engine_->zone_enter(p, col, row);
    return p;
  }
  void place_side(int side) {
    for (int slot = 0; slot < 11; ++slot) place(side, slot);
  }
  MATCH_PLAYER& player(int side, int n) { return engine_->players[side][n]; }
};

TEST_F(MatchPhasesTest, ActingOrderPutsTheBallHolderFirstAtARestartElseByWeight) {
  const int rolls[][2] = {{3, 3}, {9, 9}, {3, 3}, {0, 0}};  // pace + anticipation per slot
  for (int side = 0; side < 2; ++side) {
    for (int slot = 0; slot < 4; ++slot) {
      MATCH_PLAYER& p = place(side, slot);
      p.tick_rolls.pace = static_cast<int8_t>(rolls[slot][0]);
      p.tick_rolls.anticipation = static_cast<int8_t>(rolls[slot][1]);
    }
  }
  player(AWAY, 1).tick_rolls.pace = 10;  // the heaviest of all
  auto order = [&] {
    std::vector<std::pair<int, int>> out;
    for (int n = 0; n < engine_->order_count; ++n)
      out.emplace_back(engine_->order[n]->side, engine_->order[n]->squad_index);
    return out;
  };
  using ORDER = std::vector<std::pair<int, int>>;
  for (int seed = 1; seed <= 5; ++seed) {
    utils_seed_random(seed);
    engine_->draw_acting_order();
    // Equal weights: home before away, then squad order, whatever the draw.
    EXPECT_EQ(order(), (ORDER{{1, 1}, {0, 1}, {0, 0}, {0, 2}, {1, 0}, {1, 2}, {0, 3}, {1, 3}}));
    // The order takes one draw of two for each squad place.
    const int32_t after = utils_random(1000);
    utils_seed_random(seed);
    for (int i = 0; i < MATCH_SQUAD; ++i) utils_random(2);
    EXPECT_EQ(utils_random(1000), after) << "seed " << seed;
  }
  engine_->restart = RESTART_THROW_IN;
  engine_->ball_holder = &player(AWAY, 3);
  engine_->draw_acting_order();
  EXPECT_EQ(order(), (ORDER{{1, 3}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}}));
  // An odd number of players on the pitch: the same order without the one gone off.
  engine_->restart = RESTART_NONE;
  engine_->ball_holder = nullptr;
  player(HOME, 3).formation_slot = -1;
  engine_->draw_acting_order();
  EXPECT_EQ(order(), (ORDER{{1, 1}, {0, 1}, {0, 0}, {0, 2}, {1, 0}, {1, 2}, {1, 3}}));
}

TEST_F(MatchPhasesTest, LooseBallRollsOneZoneAlongOneAxis) {
  struct Case {
    int8_t roll;
    int16_t direction;
    int8_t restart;
    bool held;
    int8_t col, row, roll_after, state_after;
  };
  const Case cases[] = {
      {3, 320, 0, false, 4, 6, 2, 1},   // exactly 320: a row up the pitch
      {3, 220, 0, false, 4, 4, 2, 1},   // exactly 220: a row down
      {3, 90, 0, false, 5, 5, 2, 1},
      {3, 270, 0, false, 3, 5, 2, 1},
      {3, 45, 0, false, 5, 5, 2, 1},    // a diagonal moves along one axis only
      {3, 135, 0, false, 5, 5, 2, 1},
      {3, 0, 0, false, 4, 6, 2, 1},
      {0, 0, 0, false, 4, 5, 0, 2},     // no roll left
      {-2, 0, 0, false, 4, 5, -2, 2},   // a negative roll never moves
      {3, 0, 0, true, 4, 5, 3, 2},      // somebody has it
      {3, 0, RESTART_CORNER, false, 4, 5, 0, 0},
  };
  for (const Case& c : cases) {
    engine_->ball_col = 4;
    engine_->ball_row = 5;
    engine_->ball_roll = c.roll;
    engine_->ball_state = 2;
    engine_->ball_direction = c.direction;
    engine_->restart = c.restart;
    engine_->ball_holder = c.held ? &place(HOME, 5) : nullptr;
    engine_->roll_ball();
    SCOPED_TRACE(testing::Message() << int{c.roll} << " " << c.direction);
    EXPECT_EQ(engine_->ball_col, c.col);
    EXPECT_EQ(engine_->ball_row, c.row);
    EXPECT_EQ(engine_->ball_roll, c.roll_after);
    EXPECT_EQ(engine_->ball_state, c.state_after);
  }
  engine_->ball_holder = nullptr;
  engine_->restart = 0;
  // One step left moves one time in two.
  int moved = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    utils_seed_random(seed);
    engine_->ball_row = 5;
    engine_->ball_roll = 1;
    engine_->roll_ball();
    moved += engine_->ball_row == 6;
  }
  EXPECT_GT(moved, 70);
  EXPECT_LT(moved, 130);
  // Over the line: the restart is decided with the side that touched it last.
  engine_->ball_row = 11;
  engine_->ball_roll = 2;
  engine_->last_touch_side = AWAY;
  engine_->roll_ball();
  EXPECT_EQ(engine_->ball_row, 12);
  EXPECT_EQ(engine_->restart, RESTART_CORNER);
  EXPECT_EQ(engine_->possession_side, HOME);
}

TEST_F(MatchPhasesTest, CounterAttackNeedsOpponentsDeepInTheOwnHalf) {
  // Away players in the away half only: the home side's sum is 0.
  for (int slot = 1; slot <= 8; ++slot) place(AWAY, slot, slot, 7);
  for (int seed = 1; seed <= 30; ++seed) {
    utils_seed_random(seed);
    engine_->check_counter_attack(HOME);
    EXPECT_EQ(engine_->counter_attack_on[HOME], 0);
  }
  // Eight on the home goal line weigh 6 each: 48, above any threshold 30..44.
  for (int slot = 1; slot <= 8; ++slot) {
    engine_->zone_leave(player(AWAY, slot));
    engine_->zone_enter(player(AWAY, slot), slot, 0);
  }
  for (int seed = 1; seed <= 30; ++seed) {
    utils_seed_random(seed);
    engine_->check_counter_attack(HOME);
    EXPECT_EQ(engine_->counter_attack_on[HOME], 1);
  }
}

TEST_F(MatchPhasesTest, EveryRepeatedPositionCostsFiveHundredCohesion) {
  place_side(HOME);
  match_services.captain_slot = [](const CLUB*, bool, bool) { return 255; };
  engine_->update_cohesion(HOME);
  int distinct = engine_->team_cohesion[HOME];
  FORMATION& shape = engine_->formations[HOME];
  shape.set_position(2, shape.get_position(1, false), false);
  engine_->update_cohesion(HOME);
  EXPECT_EQ(engine_->team_cohesion[HOME], distinct - 500);
  shape.set_position(3, shape.get_position(1, false), false);
  engine_->update_cohesion(HOME);
  EXPECT_EQ(engine_->team_cohesion[HOME], distinct - 1000);
  // The captain's leadership does not count for his side.
  match_services.captain_slot = [](const CLUB*, bool, bool) { return 5; };
  engine_->update_cohesion(HOME);
  EXPECT_EQ(engine_->team_cohesion[HOME], distinct - 1000 - player(HOME, 5).leadership_score());
}

TEST_F(MatchPhasesTest, DirectOpponentMirrorsRoleAndLane) {
  place_side(HOME);
  place_side(AWAY);
  struct Case {
    int slot;
    int8_t expected;
  };
  const Case cases[] = {
      {8, 4},   // forward left-centre: the defender right-centre
      {9, 3},   // forward right-centre: the defender left-centre
      {5, 7},   // midfielder left-centre: the midfielder right-centre
      {0, -1},  // a goalkeeper has none
  };
  for (const Case& c : cases) EXPECT_EQ(engine_->get_direct_opponent(HOME, c.slot), c.expected) << c.slot;
  player(HOME, 7).formation_slot = SLOT_SENT_OFF;
  EXPECT_EQ(engine_->get_direct_opponent(HOME, 7), -1);  // off the pitch
  // Without a mirror the nearest line and lane wins: the right back faces the left midfielder
  // rather than the right one.
  for (int slot = 1; slot <= 9; ++slot) {
    if (slot != 6) player(AWAY, slot).formation_slot = SLOT_BENCH;
  }
  EXPECT_EQ(engine_->get_direct_opponent(HOME, 1), 10);
  // A man-marking slot takes its opponent's person; one without an opponent none.
  FORMATION& shape = engine_->formations[HOME];
  shape.set_marking(8, 0x04);
  shape.set_marking(8, 0x10);
  shape.set_slot_player(8, world_.person(0).player ? &world_.person(0) : nullptr);
  for (int slot = 1; slot <= 9; ++slot) player(AWAY, slot).formation_slot = SLOT_BENCH;
  player(AWAY, 10).formation_slot = SLOT_BENCH;
  engine_->assign_man_marking();
  EXPECT_EQ(shape.get_slot_player(8), nullptr);
  player(AWAY, 4).formation_slot = 4;
  engine_->assign_man_marking();
  EXPECT_EQ(shape.get_slot_player(8), player(AWAY, 4).staff);
}

TEST_F(MatchPhasesTest, CornerTakersByTheListOfTheirSide) {
  place_side(HOME);
  for (int slot = 0; slot < 11; ++slot) player(HOME, slot).zone_column = 4;
  engine_->goalkeeper[HOME] = &player(HOME, 0);
  static STAFF* takers[2] = {};
  takers[0] = player(HOME, 3).staff;
  takers[1] = player(HOME, 6).staff;
  match_services.set_piece_taker = [](const CLUB*, int, int choice, bool) { return takers[choice]; };
  for (int s = 0; s < 11; ++s) player(HOME, s).effective.byte34 = 30.0f;  // far above the takers
  engine_->ball_row = 11;
  int second_wins = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    engine_->ball_col = 0;  // from the left the first choice always takes it
    utils_seed_random(seed);
    EXPECT_EQ(engine_->choose_restart_taker(HOME, RESTART_CORNER, nullptr), &player(HOME, 3));
    engine_->ball_col = 8;  // from the right the second wins when 9000 + r2 > 10000 - r1
    utils_seed_random(seed);
    int r1 = utils_random(1000);
    int r2 = utils_random(500);
    MATCH_PLAYER* expected = 9000 + r2 > 10000 - r1 ? &player(HOME, 6) : &player(HOME, 3);
    utils_seed_random(seed);
    MATCH_PLAYER* taker = engine_->choose_restart_taker(HOME, RESTART_CORNER, nullptr);
    EXPECT_EQ(taker, expected) << seed;
    second_wins += taker == &player(HOME, 6);
  }
  EXPECT_GT(second_wins, 0);
  EXPECT_LT(second_wins, 40);
}

TEST_F(MatchPhasesTest, GoalKickGoesToTheKeeperElseTheFirstOnThePitch) {
  place_side(HOME);
  EXPECT_EQ(engine_->choose_restart_taker(HOME, RESTART_GOAL_KICK, nullptr), &player(HOME, 0));
  player(HOME, 0).formation_slot = SLOT_SENT_OFF;
  EXPECT_EQ(engine_->choose_restart_taker(HOME, RESTART_GOAL_KICK, nullptr), &player(HOME, 1));
}

TEST_F(MatchPhasesTest, ShootOutMarksPassOverTheUsedAndTheKeeperComesLast) {
  for (int slot = 0; slot < 3; ++slot) place(HOME, slot).effective.byte56 = 10.0f;
  engine_->goalkeeper[HOME] = &player(HOME, 0);
  uint8_t used[2][MATCH_SQUAD] = {};
  MATCH_PLAYER* first = engine_->choose_restart_taker(HOME, RESTART_PENALTY, used);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, &player(HOME, 0));
  used[HOME][first->squad_index] = 1;
  MATCH_PLAYER* second = engine_->choose_restart_taker(HOME, RESTART_PENALTY, used);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, &player(HOME, 0));
  EXPECT_NE(second, first);
  used[HOME][second->squad_index] = 1;
  EXPECT_EQ(engine_->choose_restart_taker(HOME, RESTART_PENALTY, used), &player(HOME, 0));
  used[HOME][0] = 1;
  EXPECT_EQ(engine_->choose_restart_taker(HOME, RESTART_PENALTY, used), nullptr);
}

TEST_F(MatchPhasesTest, SpaceNeedsSevenAndAHalfAndTimeToLook) {
  MATCH_PLAYER& p = place(HOME, 5, 4, 5);
  int8_t col = 2;
  int8_t row = 3;
  p.tick_rolls.movement = 0;
  p.tick_rolls.anticipation = 0;
  EXPECT_FALSE(engine_->find_space(p, col, row, 0));
  EXPECT_EQ(col, 2);
  EXPECT_EQ(row, 3);
  // A ready opponent in every zone around him: no zone reaches 7.5.
  p.tick_rolls.movement = 1;
  int slot = 1;
  for (int r = 4; r <= 6; ++r)
    for (int c = 3; c <= 5; ++c) place(AWAY, slot++, c, r).busy_ticks = 0;
  EXPECT_FALSE(engine_->find_space(p, col, row, 0));
  EXPECT_EQ(col, 2);
  // The zone straight ahead emptied (its opponent one row further on): it is chosen.
  MATCH_PLAYER& ahead = player(AWAY, 8);
  ASSERT_EQ(ahead.zone_row, 6);
  ASSERT_EQ(ahead.zone_column, 4);
  engine_->zone_leave(ahead);
  engine_->zone_enter(ahead, 4, 7);
  EXPECT_TRUE(engine_->find_space(p, col, row, 0));
  EXPECT_EQ(col, 4);
  EXPECT_EQ(row, 6);
}

TEST_F(MatchPhasesTest, ClosingDownCountsTrackersTwiceAndSkipsTheIdle) {
  MATCH_PLAYER& p = place(HOME, 5, 4, 4);
  MATCH_PLAYER& tracker = place(AWAY, 3, 4, 4);
  tracker.busy_ticks = 9;  // a tracker counts whatever his busy count
  tracker.tick_rolls.marking = 8;
  tracker.tick_rolls.positioning = 8;
  p.trackers[0] = &tracker;
  p.tracker_count = 1;
  place(AWAY, 4, 4, 4).busy_ticks = -1;   // negative busy count: nothing
  MATCH_PLAYER& keeper = place(AWAY, 0, 4, 4);
  keeper.busy_ticks = 0;
  keeper.tick_rolls.positioning = 9;      // a goalkeeper: nothing
  MATCH_PLAYER& closer = place(AWAY, 6, 4, 4);
  closer.busy_ticks = 0;
  closer.tick_rolls.positioning = 3;
  int16_t pressure = 0;
  BYTE_LIST list;
  EXPECT_EQ(engine_->closing_down(p, pressure, &list), 3);
  // The tracker: (8 + 8) x 1.7 = 27; the other: 3 x 1.7 = 5.
  EXPECT_EQ(pressure, 27 + 5);
  ASSERT_EQ(list.count, 1);  // only strengths above 5 are listed
  int8_t copied_index = 0;
  std::memcpy(&copied_index, list.head->data + offsetof(MATCH_PLAYER, squad_index), 1);
  EXPECT_EQ(copied_index, 3);
  EXPECT_EQ(list.head->length, static_cast<int16_t>(sizeof(MATCH_PLAYER)));
}

}  // namespace
