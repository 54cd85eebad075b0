// The match engine's block: the distance and direction tables, construction and destruction, the
// reset, formations read in place, zones, small player accessors, fixture rules and team stats.
#include "code/match/match_eng.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "code/comp/fixture.h"
#include "code/match/match_events.h"
#include "framework/byte_list.h"
#include "tests/code/match/event_fixture.h"

namespace {

TEST(MatchTablesTest, DistancesAreThoseOfTheTableNotTheGeometry) {
  struct Case {
    int rows, columns;
    float distance;
  } cases[] = {
      {0, 0, 0.0f},   {1, 1, 1.41f}, {3, 5, 5.56f},  {5, 3, 5.56f},   {4, 6, 6.9f},
      {3, 8, 8.3f},   {11, 8, 13.6f}, {11, 0, 11.0f}, {12, 0, 1000.0f}, {0, 9, 1000.0f},
      {-1, 0, 1000.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zone_distance_table(c.rows, c.columns), c.distance) << c.rows << "," << c.columns;
  }
  // Between zones the differences are taken absolutely; a stale zone 12 rows away is 1000.
  EXPECT_EQ(zone_distance_between(2, 9, 7, 6), 5.56f);
  EXPECT_EQ(zone_distance_between(4, -1, 4, 11), 1000.0f);
  // Every pair of zones, on the grid or off it, takes the table at its absolute differences.
  for (int c1 = -2; c1 <= 10; ++c1)
    for (int r1 = -2; r1 <= 13; ++r1)
      for (int c2 = -2; c2 <= 10; ++c2)
        for (int r2 = -2; r2 <= 13; ++r2)
          ASSERT_EQ(zone_distance_between(c1, r1, c2, r2), zone_distance_table(std::abs(r2 - r1), std::abs(c2 - c1)))
              << c1 << "," << r1 << " to " << c2 << "," << r2;
  // Between zones on the grid, a zone's base and the other's index find the same distance.
  for (int c1 = 0; c1 < PITCH_COLUMNS; ++c1)
    for (int r1 = 0; r1 < PITCH_ROWS; ++r1)
      for (int c2 = 0; c2 < PITCH_COLUMNS; ++c2)
        for (int r2 = 0; r2 < PITCH_ROWS; ++r2)
          ASSERT_EQ(zone_distance_at(zone_distance_base(c1, r1), zone_distance_index(c2, r2)),
                    zone_distance_between(c1, r1, c2, r2))
              << c1 << "," << r1 << " to " << c2 << "," << r2;
}

TEST(MatchTablesTest, DirectionsAreWholeDegreesClockwiseFromTheRows) {
  zone_directions_init();
  struct Case {
    int columns, rows, degrees;
  } cases[] = {
      {0, 0, 0},    {1, 1, 45},    {0, -1, 180}, {1, 0, 90},   {-1, 1, 315}, {1, -1, 135},
      {-1, -1, 225}, {-1, 0, 270}, {1, 2, 26},   {2, 1, 63},   {8, -11, 143}, {-8, 11, 323},
      {9, 0, 0},    {0, 12, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zone_direction(c.columns, c.rows), c.degrees) << c.columns << "," << c.rows;
  }
}

class MatchEngineTest : public ::testing::Test {
 protected:
  std::unique_ptr<KZ3_MATCH_ENGINE> engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
};

TEST_F(MatchEngineTest, ConstructionBuildsOnlyTheMembers) {
  for (auto& side : engine_->players) {
    for (MATCH_PLAYER& p : side) {
      EXPECT_EQ(p.formation_slot, SLOT_NOT_SET_UP);
      EXPECT_EQ(static_cast<uint8_t>(p.formation_slot), 251);
      EXPECT_EQ(p.squad_index, -1);
      EXPECT_EQ(p.zone_slot, -1);
      EXPECT_EQ(p.busy_ticks, -1);
      EXPECT_EQ(p.performance, 6100);
      EXPECT_EQ(p.match_rating, 6);
      EXPECT_EQ(p.first_name_id, -1);
      EXPECT_EQ(p.staff, nullptr);
      EXPECT_EQ(p.engine, nullptr);
      EXPECT_FALSE(p.on_pitch());
    }
  }
  EXPECT_EQ(engine_->formations[1].shape, FORMATION_DEFAULT_SHAPE);
  EXPECT_EQ(engine_->kickoff_formations[0].shape, FORMATION_DEFAULT_SHAPE);
  EXPECT_EQ(engine_->player_notes, nullptr);
  EXPECT_EQ(engine_->handler, nullptr);
  // No formation attached: the slot lists hold no flags.
  EXPECT_EQ(engine_->general_positions[0], match_no_positions);
  EXPECT_EQ(engine_->actual_positions[1], match_no_positions);
  EXPECT_EQ(engine_->general_flags_of(engine_->players[0][0]), 0);
}

// A player built over memory that held anything is, byte for byte, one built over zeroed memory:
// construction leaves nothing of what lay there before.
TEST(MatchPlayerConstructionTest, APlayerBuiltOverUsedMemoryIsOneBuiltOverZeroedMemory) {
  alignas(MATCH_PLAYER) unsigned char used[sizeof(MATCH_PLAYER)];
  alignas(MATCH_PLAYER) unsigned char zeroed[sizeof(MATCH_PLAYER)] = {};
  std::memset(used, 0xA5, sizeof used);
  MATCH_PLAYER* over_used = new (used) MATCH_PLAYER;
  MATCH_PLAYER* over_zeroed = new (zeroed) MATCH_PLAYER;
  EXPECT_EQ(std::memcmp(used, zeroed, sizeof used), 0);
  EXPECT_EQ(over_used->performance, 6100);
  over_used->~MATCH_PLAYER();
  over_zeroed->~MATCH_PLAYER();
}

// An engine frees the handler it made, never the match screen's handler, and its notes go with
// it (the sanitizer build and the leak checker see the difference).
TEST_F(MatchEngineTest, DestructionFreesOnlyWhatTheEngineOwns) {
  test::ScopedEvents events;
  MATCH_EVENT_HANDLER screen_handler(1);
  engine_->handler = &screen_handler;
  engine_->owns_handler = 0;
  engine_->player_notes = &engine_->notes_kept;
  engine_->player_notes->append("note", 4);
  engine_.reset();
  EXPECT_EQ(screen_handler.display_mode, 1);

  auto owning = std::make_unique<KZ3_MATCH_ENGINE>();
  owning->handler = new MATCH_EVENT_HANDLER(0);
  owning->owns_handler = 1;
  owning.reset();
}

TEST_F(MatchEngineTest, TheResetGivesEveryMemberItsStartingValue) {
  engine_->clock = 700;
  engine_->event_raised[1][437] = 1;
  engine_->team_stats[0].goals = 3;
  engine_->team_stats[0].captain = 4;
  engine_->possession_ticks[5][4] = 99;
  engine_->ball_holder = &engine_->players[0][3];
  engine_->players[1][2].side = 1;
  ASSERT_TRUE(engine_->zone_enter(engine_->players[1][2], 4, 6));
  ASSERT_EQ(engine_->zone(4, 6).occupant_count[1], 1);
  // The first and the last zone of the grid too: the reset clears every zone.
  ASSERT_TRUE(engine_->zone_enter(engine_->players[0][0], 0, 0));
  ASSERT_TRUE(engine_->zone_enter(engine_->players[0][1], PITCH_COLUMNS - 1, PITCH_ROWS - 1));
  engine_->reset_match_state();
  EXPECT_EQ(engine_->clock, 0);
  EXPECT_EQ(engine_->period_end, FIRST_HALF_END);
  EXPECT_EQ(engine_->event_raised[1][437], 0);
  EXPECT_EQ(engine_->team_stats[0].goals, 0);
  EXPECT_EQ(engine_->team_stats[0].captain, 4);
  EXPECT_EQ(engine_->possession_ticks[5][4], 0);
  EXPECT_EQ(engine_->ball_holder, nullptr);
  EXPECT_EQ(engine_->zone(4, 6).occupant_count[1], 0);
  EXPECT_EQ(engine_->zone(4, 6).occupants[1][0], nullptr);
  EXPECT_EQ(engine_->zone(0, 0).occupant_count[0], 0);
  EXPECT_EQ(engine_->zone(PITCH_COLUMNS - 1, PITCH_ROWS - 1).occupant_count[0], 0);
  EXPECT_EQ(engine_->zone(PITCH_COLUMNS - 1, PITCH_ROWS - 1).occupants[0][0], nullptr);
  EXPECT_EQ(engine_->players_on_pitch[1], 11);
  EXPECT_EQ(engine_->last_instruction_tick[0], 10000);
  EXPECT_EQ(static_cast<uint8_t>(engine_->team_approach[1]), 255);
  EXPECT_EQ(static_cast<uint8_t>(engine_->last_touch_side), 255);
  EXPECT_EQ(engine_->side_marker[0], 255);
  EXPECT_EQ(engine_->manager_values[1], -1000.0f);
  EXPECT_EQ(engine_->man_of_the_match, -1);
  EXPECT_EQ(engine_->offence_action, -1);
  EXPECT_EQ(engine_->offence_arg_a, 255);
  EXPECT_EQ(engine_->ball_direction, 180);
  EXPECT_EQ(engine_->last_shot_minute, -1);
  EXPECT_EQ(engine_->last_shot_value, -1);
}

TEST_F(MatchEngineTest, FormationsAreReadInPlace) {
  engine_->attach_formations();
  EXPECT_EQ(engine_->general_positions[1], engine_->formations[1].general_positions);
  EXPECT_EQ(engine_->actual_positions[0], engine_->formations[0].extra_positions);
  EXPECT_EQ(engine_->set_piece_tables[0], engine_->formations[0].zone_grids);
  EXPECT_EQ(engine_->set_piece_tables[1], engine_->formations[1].mirrored_zone_grids);

  MATCH_PLAYER& p = engine_->players[1][4];
  p.side = 1;
  engine_->formations[1].general_positions[4] = POSITION_SWEEPER | POSITION_CENTRE;
  engine_->formations[1].extra_positions[4] = POSITION_DEFENDER | POSITION_CENTRE;
  const struct {
    int8_t slot;
    int16_t general;
  } cases[] = {{4, 0x202}, {0, 0x1}, {10, 0x90}, {11, 0}, {SLOT_BENCH, 0}, {SLOT_INJURED, 0}};
  for (const auto& c : cases) {
    p.formation_slot = c.slot;
    EXPECT_EQ(engine_->general_flags_of(p), c.general) << int{c.slot};
  }
  p.formation_slot = 4;
  EXPECT_EQ(engine_->actual_flags_of(p), 0x204);
  p.previous_slot = 0;
  EXPECT_EQ(engine_->previous_slot_flags_of(p), POSITION_GOALKEEPER);
}

TEST_F(MatchEngineTest, LeavingAZoneMovesItsLastOccupantIntoTheGap) {
  MATCH_PLAYER* home = engine_->players[0];
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(engine_->zone_enter(home[i], 2, 5));
  MATCH_ZONE& zone = engine_->zone(2, 5);
  EXPECT_EQ(&engine_->zones[2][5], &zone);  // column-major
  EXPECT_EQ(zone.occupant_count[0], 3);
  EXPECT_EQ(home[2].zone_slot, 2);
  EXPECT_EQ(home[2].zone_column, 2);
  EXPECT_EQ(home[2].zone_row, 5);

  ASSERT_TRUE(engine_->zone_leave(home[0]));
  EXPECT_EQ(zone.occupant_count[0], 2);
  EXPECT_EQ(zone.occupants[0][0], &home[2]);
  EXPECT_EQ(home[2].zone_slot, 0);
  EXPECT_EQ(zone.occupants[0][1], &home[1]);
  EXPECT_EQ(home[0].zone_slot, -1);
  EXPECT_FALSE(engine_->zone_leave(home[0]));  // in no zone

  ASSERT_TRUE(engine_->zone_leave(home[1]));  // the last one leaves without a move
  EXPECT_EQ(zone.occupants[0][0], &home[2]);
  EXPECT_EQ(home[2].zone_slot, 0);

  EXPECT_FALSE(engine_->zone_enter(home[3], 9, 0));
  EXPECT_FALSE(engine_->zone_enter(home[3], 0, 12));
  EXPECT_FALSE(engine_->zone_enter(home[2], 3, 3));  // already in a zone
  for (int i = 3; i < 13; ++i) ASSERT_TRUE(engine_->zone_enter(home[i], 2, 5));
  EXPECT_EQ(zone.occupant_count[0], 11);
  EXPECT_FALSE(engine_->zone_enter(home[13], 2, 5));  // a full list
  EXPECT_EQ(zone.occupant_count[1], 0);
}

TEST_F(MatchEngineTest, SmallPlayerAccessors) {
  engine_->attach_formations();
  MATCH_PLAYER& p = engine_->players[1][3];
  p.engine = engine_.get();
  p.side = 1;
  p.tick_rolls.positioning = 7;
  p.tick_rolls.marking = 2;
  const struct {
    int8_t slot;
    uint8_t marking;
    int8_t roll;
  } rolls[] = {{3, MARKING_DEFAULT, 7}, {3, MARKING_MAN | MARKING_NAMED_OPPONENT, 2},
               {SLOT_BENCH, MARKING_DEFAULT, 2}};
  for (const auto& c : rolls) {
    p.formation_slot = c.slot;
    engine_->formations[1].marking[3] = c.marking;
    EXPECT_EQ(p.marking_roll(), c.roll) << int{c.slot} << "/" << int{c.marking};
  }
  const struct {
    int8_t column, row;
    bool high_end, low_end;
  } areas[] = {{2, 10, true, false}, {6, 11, true, false}, {4, 0, false, true},
               {1, 11, false, false}, {7, 1, false, false}, {4, 9, false, false}};
  for (const auto& c : areas) {
    p.zone_column = c.column;
    p.zone_row = c.row;
    EXPECT_EQ(p.in_penalty_area(1), c.high_end) << int{c.column} << "," << int{c.row};
    EXPECT_EQ(p.in_penalty_area(0), c.low_end) << int{c.column} << "," << int{c.row};
  }
  p.zone_column = 1;
  p.zone_row = 2;
  EXPECT_EQ(p.zone_distance(6, 5), 5.56f);
  engine_->team_stats[0].goals = 2;
  engine_->team_stats[1].goals = 1;
  EXPECT_EQ(p.own_goals(), 1);
  EXPECT_EQ(p.opponent_goals(), 2);
}

TEST_F(MatchEngineTest, FixtureRules) {
  FIXTURE fixture;
  engine_->fixture = &fixture;
  fixture.rules = 0x80;
  const struct {
    int16_t period_end;
    bool golden;
  } cases[] = {{FIRST_HALF_END, false}, {SECOND_HALF_END, false},
               {EXTRA_FIRST_HALF_END, true}, {EXTRA_SECOND_HALF_END, true}, {1, true}};
  for (const auto& c : cases) {
    engine_->period_end = c.period_end;
    EXPECT_EQ(engine_->golden_goal_applies(), c.golden) << c.period_end;
  }
  fixture.rules = 0x7F;
  EXPECT_FALSE(engine_->golden_goal_applies());
  EXPECT_FALSE(engine_->is_simulated_fixture());
  fixture.comp_id = -2;
  EXPECT_TRUE(engine_->is_simulated_fixture());
}

TEST(TeamStatsTest, TheFourShareArraysFollowEachOther) {
  EXPECT_EQ(offsetof(TEAM_STATS, captain), 17u);
  EXPECT_EQ(offsetof(TEAM_STATS, possession), 18u);
  EXPECT_EQ(offsetof(TEAM_STATS, zone_share_attack), 23u);
  EXPECT_EQ(offsetof(TEAM_STATS, zone_share_middle), 28u);
  EXPECT_EQ(offsetof(TEAM_STATS, zone_share_defence), 33u);
  EXPECT_EQ(offsetof(TEAM_STATS, passes), 38u);
}

}  // namespace
