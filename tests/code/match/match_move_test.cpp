// Player movement and possession: the step towards a target and what it costs, the moves that
// only tie a player up, the run with the ball over the touchline, a loose ball reached, the gain
// of the ball with its credits, the goalkeeper who holds it, the placement into a full zone, and
// the way a player faces.
#include <gtest/gtest.h>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchMoveTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchMoveTest() {
    utils_seed_random(7);
    message_box_log().clear();
    line_up();
    engine_->possession_side = 255;
    engine_->ball_col = 4;
    engine_->ball_row = 6;
  }
};

TEST_F(MatchMoveTest, MovesThatOnlyTieThePlayerUp) {
  MATCH_PLAYER& p = player(HOME, 5);
  p.set_zone(4, 4);
  struct Case {
    const char* what;
    int column, row, action;
    bool turnable;
    int8_t rolls;  // agility, positioning and anticipation
    int16_t action_after;
  };
  const Case cases[] = {
      {"a move to his own zone", 4, 4, ACTION_RUN, true, 5, ACTION_SET_UP},
      {"a turn he cannot make with every roll at 0", 6, 8, ACTION_RUN, false, 0, ACTION_REFUSED_TURN},
  };
  for (const Case& c : cases) {
    match_services.can_turn_to = c.turnable ? [](const MATCH_PLAYER*, int, int) { return true; }
                                            : [](const MATCH_PLAYER*, int, int) { return false; };
    p.tick_rolls.agility = p.tick_rolls.positioning = p.tick_rolls.anticipation = c.rolls;
    p.current_action = ACTION_SET_UP;
    p.busy_ticks = 0;
    p.condition = 10000.0f;
    p.move_to(c.column, c.row, c.action, 0, 0);
    EXPECT_EQ(p.busy_ticks, 1) << c.what;
    EXPECT_EQ(p.zone_column, 4) << c.what;
    EXPECT_EQ(p.zone_row, 4) << c.what;
    EXPECT_EQ(p.condition, 10000.0f) << c.what;
    EXPECT_EQ(p.current_action, c.action_after) << c.what;
  }
  // One row back from his own goal line is no move at all.
  MATCH_PLAYER& keeper = player(HOME, 0);
  keeper.busy_ticks = 0;
  keeper.step_back_onside(false);
  EXPECT_EQ(keeper.zone_row, 0);
  EXPECT_EQ(keeper.busy_ticks, 1);
  EXPECT_EQ(zone_lists_fault(), "");
}

TEST_F(MatchMoveTest, AStepGoesOneZoneTowardsTheTargetAndAFastPlayerSometimesTwo) {
  MATCH_PLAYER& p = player(AWAY, 5);
  p.set_zone(4, 4);
  p.tick_rolls.pace = 0;  // rand(1000) < 0 never: one step
  p.move_to(6, 8, ACTION_RUN, 0, 0);
  EXPECT_EQ(p.zone_column, 5);
  EXPECT_EQ(p.zone_row, 5);
  p.tick_rolls.pace = 32;  // 1024: always two
  p.move_to(6, 8, ACTION_RUN, 0, 0);
  EXPECT_EQ(p.zone_column, 6);
  EXPECT_EQ(p.zone_row, 7);
  p.move_to(6, 8, ACTION_RUN, 0, 0);  // never past the target
  EXPECT_EQ(p.zone_column, 6);
  EXPECT_EQ(p.zone_row, 8);
  // Without a foremost player the away side's front counts as row 9: from row 5 on he is it.
  EXPECT_EQ(engine_->foremost_player[AWAY], &p);
  engine_->foremost_player[AWAY] = &player(AWAY, 9);  // in row 8
  p.tick_rolls.pace = 0;
  p.move_to(6, 11, ACTION_RUN, 0, 0);
  EXPECT_EQ(engine_->foremost_player[AWAY], &player(AWAY, 9));  // row 9 is behind row 8
  p.move_to(6, 2, ACTION_RUN, 0, 0);
  p.move_to(6, 2, ACTION_RUN, 0, 0);
  EXPECT_EQ(engine_->foremost_player[AWAY], &p);  // row 7 is ahead of it
  EXPECT_EQ(zone_lists_fault(), "");
}

// The condition of one diagonal step (distance 1.41) on each pitch and in each weather, as a
// factor of the cost on a normal pitch in fair weather.
TEST_F(MatchMoveTest, AStepCostsMoreOnAHeavyPitchAndInAStrongWind) {
  MATCH_PLAYER& p = player(HOME, 6);
  auto cost = [&](int pitch, int wind) {
    engine_->pitch_condition = static_cast<uint8_t>(pitch);
    engine_->conditions.wind = static_cast<uint8_t>(wind);
    p.set_zone(4, 4);
    p.tick_rolls.pace = 0;
    p.condition = 10000.0f;
    p.move_to(5, 5, ACTION_RUN, 0, 0);
    return 10000.0f - p.condition;
  };
  float base = cost(0, 0);
  ASSERT_GT(base, 0.0f);
  struct Case {
    int pitch, wind;
    float factor;
  };
  const Case cases[] = {{1, 0, 1.4f},  {2, 0, 1.2f},  {4, 0, 1.05f}, {8, 0, 1.45f}, {16, 0, 1.05f},
                        {32, 0, 1.15f}, {64, 0, 1.1f}, {0, 3, 1.05f}, {0, 4, 1.1f},  {8, 4, 1.595f},
                        {0, 2, 1.0f}};
  for (const Case& c : cases) EXPECT_NEAR(cost(c.pitch, c.wind) / base, c.factor, 1e-3) << c.pitch << " " << c.wind;
  // Out of his position by two lines or more, and working hard, the run costs more again.
  engine_->general_positions[HOME][6] = POSITION_DEFENDER;
  engine_->actual_positions[HOME][6] = POSITION_ATTACKING_MIDFIELDER;
  EXPECT_NEAR(cost(0, 0) / base, 1.25f - 0.005f * 10.0f, 1e-3);
}

TEST_F(MatchMoveTest, TheBallHolderCarriesTheBallAndOverTheTouchlineGivesAThrowIn) {
  MATCH_PLAYER& p = player(HOME, 5);
  p.set_zone(7, 5);
  p.gain_possession();
  p.move_to(8, 6, ACTION_DRIBBLE, 0, 0);
  EXPECT_EQ(engine_->ball_col, 8);
  EXPECT_EQ(engine_->ball_row, 6);
  EXPECT_EQ(engine_->ball_holder, &p);
  p.move_to(9, 6, ACTION_DRIBBLE, 0, 0);
  EXPECT_EQ(p.zone_column, 8);  // he stays on the pitch
  EXPECT_EQ(engine_->ball_col, 9);
  EXPECT_EQ(engine_->restart, RESTART_THROW_IN);
  EXPECT_EQ(engine_->possession_side, AWAY);
  EXPECT_EQ(engine_->ball_holder, nullptr);
  EXPECT_EQ(zone_lists_fault(), "");
}

TEST_F(MatchMoveTest, AStepOntoALooseBallTakesIt) {
  struct Case {
    int chaser_side;  // -1 nobody chases it
    bool takes;
    int16_t performance_gain;
  };
  const Case cases[] = {{-1, true, 4}, {AWAY, true, 28}, {HOME, false, 0}};
  for (const Case& c : cases) {
    MATCH_PLAYER& p = player(HOME, 7);
    p.set_zone(5, 5);
    if (engine_->ball_holder) engine_->ball_holder->lose_possession();
    engine_->ball_col = 5;
    engine_->ball_row = 6;
    engine_->ball_state = 0;
    engine_->ball_chaser = c.chaser_side < 0 ? nullptr : &player(c.chaser_side, 8);
    p.performance = 6000;
    p.move_to(5, 6, ACTION_TO_BALL, 0, 0);
    EXPECT_EQ(engine_->ball_holder == &p, c.takes) << c.chaser_side;
    EXPECT_EQ(p.performance, 6000 + c.performance_gain) << c.chaser_side;
  }
}

TEST_F(MatchMoveTest, GainingTheBallCreditsThePassAndEndsTheSetPieceInTheOwnHalf) {
  struct Case {
    int row;
    int16_t passer_gain;
    int8_t last_restart_after;
  };
  const Case cases[] = {{3, 96, 0}, {7, 120, 3}, {10, 150, 3}};
  for (const Case& c : cases) {
    MATCH_PLAYER& passer = player(HOME, 4);
    MATCH_PLAYER& receiver = player(HOME, 9);
    receiver.set_zone(4, c.row);
    engine_->passer_in_flight = &passer;
    engine_->last_restart = RESTART_CORNER;
    engine_->build_up_value = 100;
    engine_->last_touch_side = HOME;
    engine_->side_bytes[HOME] = 0;
    engine_->side_bytes[AWAY] = 15;
    passer.performance = 6000;
    passer.passes_completed = 0;
    receiver.gain_possession();
    EXPECT_EQ(passer.passes_completed, 1);
    EXPECT_EQ(passer.performance, 6000 + c.passer_gain) << c.row;
    EXPECT_EQ(engine_->build_up_value, 340);
    EXPECT_EQ(engine_->last_passer, &passer);
    EXPECT_EQ(engine_->last_pass_receiver, &receiver);
    EXPECT_EQ(engine_->passer_in_flight, nullptr);
    EXPECT_EQ(engine_->last_restart, c.last_restart_after) << c.row;
    EXPECT_EQ(engine_->possession_side, HOME);
    EXPECT_EQ(engine_->side_bytes[HOME], 1);
    EXPECT_EQ(engine_->side_bytes[AWAY], 5);
    EXPECT_EQ(engine_->play_flag_b, 1);
    EXPECT_EQ(engine_->play_flag_c, 0);
  }
  // The other side's touch wipes the build-up of the move.
  player(AWAY, 9).gain_possession();
  EXPECT_EQ(engine_->build_up_value, 0);
  EXPECT_EQ(engine_->ball_holder, &player(AWAY, 9));
  EXPECT_EQ(player(HOME, 9).confidence, 0);
}

TEST_F(MatchMoveTest, AGoalkeeperHoldsTheBallUnlessHisOwnSidePassedIt) {
  MATCH_PLAYER& keeper = player(AWAY, 0);
  keeper.set_zone(4, 10);
  for (bool own_pass : {false, true}) {
    engine_->ball_state = 0;
    engine_->play_flag_c = own_pass;
    keeper.facing = 45;
    keeper.gain_possession();
    EXPECT_EQ(engine_->ball_state, own_pass ? 0 : -1) << own_pass;
    EXPECT_EQ(keeper.facing, own_pass ? 45 : 180) << own_pass;
    keeper.lose_possession();
  }
}

TEST_F(MatchMoveTest, AFullZoneTakesNoTwelfthPlayer) {
  for (int n = 0; n < 11; ++n) player(HOME, n).set_zone(3, 3);
  ASSERT_EQ(engine_->zones[3][3].occupant_count[HOME], 11);
  MATCH_PLAYER& extra = player(HOME, 11);
  extra.engine = engine_.get();
  extra.side = HOME;
  extra.formation_slot = 0;
  extra.zone_slot = -1;
  extra.set_zone(3, 3);
  EXPECT_EQ(engine_->zones[3][3].occupant_count[HOME], 11);
  EXPECT_EQ(engine_->zones[3][3].occupant_count[AWAY], 0);  // the list's neighbour is untouched
  EXPECT_EQ(extra.zone_slot, -1);
  EXPECT_EQ(message_box_log().size(), 1u);
}

TEST_F(MatchMoveTest, FacingFromZoneToZone) {
  MATCH_PLAYER& p = player(HOME, 3);
  struct Case {
    int fc, fr, tc, tr;
    int right_foot, left_foot;
    int16_t facing;
  };
  const Case cases[] = {
      {0, 0, 0, 5, 10, 10, 0},     {4, 4, 8, 4, 10, 10, 90},  {4, 4, 4, 0, 10, 10, 180},
      {4, 4, 0, 4, 10, 10, 270},   {4, 11, 4, 11, 10, 10, 0}, {4, 0, 4, 0, 10, 10, 180},
      {4, 4, 8, 4, 20, 10, 110},   {0, 0, 0, 5, 1, 20, 322},  // the stronger left foot pulls left
  };
  p.tick_rolls.agility = p.tick_rolls.anticipation = 11;  // 121: no misjudgement
  for (const Case& c : cases) {
    p.player->right_foot = static_cast<uint8_t>(c.right_foot);
    p.player->left_foot = static_cast<uint8_t>(c.left_foot);
    p.face_towards(c.fc, c.fr, c.tc, c.tr);
    EXPECT_EQ(p.facing, c.facing) << c.fc << "," << c.fr << " to " << c.tc << "," << c.tr;
  }
  // With misjudgement the facing stays within 0..359.
  p.tick_rolls.agility = 0;
  p.player->right_foot = p.player->left_foot = 10;
  for (int n = 0; n < 200; ++n) {
    p.face_towards(4, 4, 4, 5);
    EXPECT_TRUE(p.facing >= 0 && p.facing < 360) << p.facing;
  }
}

}  // namespace
