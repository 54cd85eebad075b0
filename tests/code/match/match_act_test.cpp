// A player's action of the tick and his moves off the ball: who rests, stands or waits (and the
// markers who follow him), the moves with and without his side's ball by the code each ends in,
// and the column his shape target drifts to.
#include <gtest/gtest.h>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/tactics/formation.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;
constexpr uint8_t NOBODY = 255;

class MatchActTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchActTest() {
    utils_seed_random(3);
    message_box_log().clear();
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    line_up();
    engine_->update_defensive_lines();
    ball_with(nullptr, 4, 6);
  }
  ~MatchActTest() override { message_box_log().clear(); }

  // The ball in the zone, with the player (or nobody, a loose ball).
  void ball_with(MATCH_PLAYER* p, int col, int row) {
    engine_->restart = RESTART_NONE;
    engine_->ball_state = 0;
    engine_->pass_ticks = 0;
    engine_->ball_chaser = nullptr;
    if (engine_->ball_holder) engine_->ball_holder->lose_possession();
    engine_->possession_side = NOBODY;
    engine_->ball_col = static_cast<int8_t>(col);
    engine_->ball_row = static_cast<int8_t>(row);
    if (p) {
      p->set_zone(col, row);
      p->gain_possession();
    }
  }
  void ready(MATCH_PLAYER& p) {
    p.busy_ticks = 0;
    p.current_action = ACTION_SET_UP;
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

TEST_F(MatchActTest, WhoRestsStandsOrWaitsAndTheMarkersWhoFollowHim) {
  MATCH_PLAYER& holder = player(HOME, 6);
  ball_with(&holder, 4, 5);
  struct Case {
    const char* what;
    int side, index;
    float condition;
    int approach;
    int8_t busy;
    int rests_at_least, rests_at_most;  // of 100 ticks
  };
  const Case cases[] = {
      {"full condition never rests", HOME, 9, 10000.0f, 0, 0, 0, 0},
      {"a goalkeeper never rests or drops off", AWAY, 0, 0.0f, 0, 0, 0, 0},
      {"an exhausted player rests nearly always", HOME, 9, 0.0f, 0, 0, 80, 100},
      {"a tied-up player waits", HOME, 9, 10000.0f, 0, 2, 100, 100},
      {"a coasting side stands near the opposing goal", HOME, 9, 10000.0f, 5, 0, 20, 90},
  };
  for (const Case& c : cases) {
    MATCH_PLAYER& p = player(c.side, c.index);
    MATCH_PLAYER& marker = player(other_side(c.side), 3);
    int rests = 0;
    int followed = 0;
    engine_->team_approach[c.side] = static_cast<int8_t>(c.approach);
    p.tick_rolls.work_rate = 1;  // never drops off
    for (int n = 0; n < 100; ++n) {
      utils_seed_random(n);
      p.set_zone(c.index == 0 ? 4 : 3, c.side == HOME ? 10 : 11);
      marker.set_zone(3, c.side == HOME ? 8 : 9);
      ready(p);
      ready(marker);
      p.busy_ticks = c.busy;
      p.condition = c.condition;
      p.trackers[0] = &marker;
      p.tracker_count = 1;
      marker.marking_target = &p;
      p.act();
      if (p.current_action != ACTION_WAIT) continue;
      ++rests;
      followed += marker.zone_row != (c.side == HOME ? 8 : 9);
    }
    EXPECT_GE(rests, c.rests_at_least) << c.what;
    EXPECT_LE(rests, c.rests_at_most) << c.what;
    if (rests) {
      EXPECT_GT(followed, 0) << c.what << ": his marker stays behind";
    }
    p.tracker_count = 0;
    marker.marking_target = nullptr;
    engine_->team_approach[c.side] = 0;
  }
  EXPECT_EQ(zone_lists_fault(), "");
}

// Each move off the ball ends in one code: the situations that call for each of them.
TEST_F(MatchActTest, MovesOffTheBallEndInTheirCodes) {
  MATCH_PLAYER& keeper = player(HOME, 0);
  MATCH_PLAYER& back = player(HOME, 2);
  MATCH_PLAYER& striker = player(HOME, 10);
  MATCH_PLAYER& opponent = player(AWAY, 9);
  struct Case {
    const char* what;
    MATCH_PLAYER* p;
    int col, row;
    MATCH_PLAYER* holder;  // null: a loose ball at (4, 1)
    bool dead;
    bool chaser;
    int16_t code;
  };
  const Case cases[] = {
      {"the goalkeeper gathers a loose ball in his zone", &keeper, 4, 1, nullptr, false, false, ACTION_GATHER_LOOSE},
      {"the chaser runs to a loose ball", &striker, 4, 4, nullptr, false, true, ACTION_TO_BALL},
      {"a dead ball sends him to his set-piece spot", &back, 2, 2, &opponent, true, false, ACTION_TO_SHAPE},
      {"beyond the line he steps back onside", &striker, 4, 11, &player(HOME, 6), false, false, ACTION_STEP_BACK_ONSIDE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    utils_seed_random(5);
    handler_.list_count = 0;
    c.p->set_zone(c.col, c.row);
    ready(*c.p);
    c.p->tick_rolls = TICK_ROLLS{5, 5, 5, 9, 5, 5, 5, 5, 5, 5};
    c.p->tracker_count = 0;
    ball_with(c.holder, c.holder ? 4 : 4, c.holder ? 5 : 1);
    if (c.dead) engine_->ball_state = -1;
    if (c.chaser) engine_->ball_chaser = c.p;
    engine_->update_defensive_lines();
    c.p->act();
    EXPECT_EQ(c.p->current_action, c.code);
    if (c.code == ACTION_GATHER_LOOSE) {
      EXPECT_EQ(engine_->ball_holder, c.p);
      EXPECT_EQ(handler_.list[0].id, 8006);
    }
    if (c.code == ACTION_TO_BALL) {
      EXPECT_LT(c.p->zone_distance(4, 1), zone_distance_between(c.col, c.row, 4, 1));
    }
    if (c.code == ACTION_STEP_BACK_ONSIDE) {
      EXPECT_LT(c.p->zone_row, c.row);
    }
  }
  EXPECT_EQ(zone_lists_fault(), "");
}

// Defending without the ball: the offside trap steps up past the line, and a defender in his own
// area guards the goal while his goalkeeper is tied up.
TEST_F(MatchActTest, TheTrapStepsUpAndADefenderGuardsTheGoalForABusyGoalkeeper) {
  MATCH_PLAYER& back = player(HOME, 2);
  MATCH_PLAYER& holder = player(AWAY, 9);
  engine_->formations[HOME].team_instructions = engine_->formations[HOME].team_instructions | TEAM_OFFSIDE_TRAP_YES;
  utils_seed_random(8);
  ball_with(&holder, 4, 5);
  back.set_zone(3, 1);
  engine_->update_defensive_lines();
  ready(back);
  back.tick_rolls.pace = 0;
  back.act();
  EXPECT_EQ(back.current_action, ACTION_STEP_UP);
  EXPECT_EQ(back.zone_row, 2);  // towards the row two past the line (row 0 here)
  // The ball in his own area with an opponent on it and the goalkeeper tied up.
  ball_with(&holder, 4, 0);
  back.set_zone(3, 1);
  player(HOME, 0).busy_ticks = 3;
  engine_->active_defender[HOME] = nullptr;
  ready(back);
  back.act();
  EXPECT_EQ(back.current_action, ACTION_GUARD_GOAL);
  EXPECT_EQ(back.zone_column, 4);
  EXPECT_EQ(back.zone_row, 0);
  EXPECT_EQ(zone_lists_fault(), "");
}

TEST_F(MatchActTest, AMarkerFollowsHisManAndAGoalkeeperCovers) {
  MATCH_PLAYER& marker = player(HOME, 3);
  MATCH_PLAYER& man = player(AWAY, 9);
  MATCH_PLAYER& holder = player(AWAY, 6);
  MATCH_PLAYER& keeper = player(HOME, 0);
  int followed = 0;
  int covered = 0;
  for (int n = 0; n < 40; ++n) {
    utils_seed_random(n);
    ball_with(&holder, 4, 6);
    marker.set_zone(2, 2);
    man.set_zone(6, 4);
    ready(marker);
    marker.marking_target = &man;
    marker.tick_rolls.pace = 0;  // one step a move
    marker.effective.teamwork = 1.0f;  // rand(1) is 0: he never closes the ball down
    marker.act();
    if (marker.current_action == ACTION_FOLLOW_MARKED) {
      ++followed;
      EXPECT_EQ(marker.zone_column, 3);  // a step towards (5, 3), the man cut off from goal
      EXPECT_EQ(marker.zone_row, 3);
    }
    // The goalkeeper on duty near his target covers it.
    keeper.set_zone(4, 0);
    ready(keeper);
    engine_->keeper_on_duty[HOME] = 1;
    keeper.act();
    covered += keeper.current_action == ACTION_COVER || keeper.current_action == ACTION_HOLD_POSITION;
  }
  EXPECT_GT(followed, 30);
  EXPECT_GT(covered, 0);
}

TEST_F(MatchActTest, TheShapeColumnDriftsOnlyForThoseWhoLeaveTheirPositions) {
  MATCH_PLAYER& keeper = player(HOME, 0);
  MATCH_PLAYER& p = player(HOME, 6);
  for (int n = 0; n < 50; ++n) {
    utils_seed_random(n);
    EXPECT_EQ(keeper.drift_column(2), 2);
    p.tick_rolls.positioning = 10;  // 20 >= rand(21): kept
    EXPECT_EQ(p.drift_column(2), 2);
  }
  // Rated 20 on every side and with no positioning, he is pulled towards the flanks and centre.
  p.tick_rolls.positioning = 0;
  p.player->left_side = p.player->right_side = p.player->centre = 20;
  int moved = 0;
  for (int n = 0; n < 200; ++n) {
    utils_seed_random(n);
    int c = p.drift_column(2);
    EXPECT_GE(c, 1);
    EXPECT_LE(c, 5);
    moved += c != 2;
  }
  EXPECT_GT(moved, 0);
}

}  // namespace
