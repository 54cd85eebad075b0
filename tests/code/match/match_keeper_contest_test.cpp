// Balls into a goal mouth contested by its goalkeeper: nothing, a near miss, the woodwork, a save
// or a goal (an own goal at the player's own end), and a goal called back for an offence held
// back for advantage.
#include <gtest/gtest.h>

#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match/match_shot.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchKeeperContestTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchKeeperContestTest() {
    message_box_log().clear();
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    line_up();
  }
  ~MatchKeeperContestTest() override { message_box_log().clear(); }

  const MATCH_EVENT* raised_event(int id) const {
    for (int i = 0; i < handler_.list_count; ++i)
      if (handler_.list[i].id == id) return &handler_.list[i];
    return nullptr;
  }
  bool was_raised(int id) const { return raised_event(id) != nullptr; }
  // The ball played by the player into a goal mouth with play running.
  void ball_into_mouth(MATCH_PLAYER& p, int row) {
    if (engine_->ball_holder) engine_->ball_holder->lose_possession();
    engine_->restart = RESTART_NONE;
    engine_->ball_col = 4;
    engine_->ball_row = static_cast<int8_t>(row);
    engine_->ball_state = 0;
    engine_->ball_roll = 0;
    engine_->play_flag_e = 0;
    engine_->possession_side = 255;
    handler_.list_count = 0;
    p.set_zone(4, row == -1 ? 1 : PITCH_ROWS - 2);
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

// With a tied-up goalkeeper (save value 0) every ball on target is a goal; about 14 draws in 100
// are on target, a few hit the woodwork or go close, and the rest leave the ball, the score and
// every counter as they were.
TEST_F(MatchKeeperContestTest, EveryOutcomeOfTheDrawKeepsItsBooks) {
  MATCH_PLAYER& p = player(HOME, 9);
  MATCH_PLAYER& k = player(AWAY, 0);
  int goals = 0, woodwork = 0, close = 0, nothing = 0;
  const int tries = 2000;
  for (int seed = 1; seed <= tries; ++seed) {
    ball_into_mouth(p, PITCH_ROWS);
    k.busy_ticks = 2;
    engine_->team_stats[HOME].goals = 0;
    p.shots = p.shots_on_target = 0;
    utils_seed_random(seed);
    match_services.contest_goalkeeper(&p, true, 1.0f);
    if (was_raised(8191)) {
      ++goals;
      EXPECT_EQ(engine_->team_stats[HOME].goals, 1);
      EXPECT_EQ(engine_->restart, RESTART_KICK_OFF);
      EXPECT_EQ(engine_->possession_side, AWAY);
      EXPECT_EQ(p.shots_on_target, 1);
    } else if (was_raised(8138) || was_raised(8139)) {
      ++woodwork;
      EXPECT_EQ(engine_->play_flag_e, 1);
      EXPECT_TRUE(was_raised(8476));
    } else if (handler_.list_count > 0) {
      ++close;
      EXPECT_GE(handler_.list[0].id, 8134);
      EXPECT_LE(handler_.list[0].id, 8137);
      EXPECT_EQ(engine_->restart, RESTART_NONE);
    } else {
      ++nothing;
      EXPECT_EQ(engine_->team_stats[HOME].goals, 0);
      EXPECT_EQ(p.shots_on_target, 0);
      EXPECT_EQ(engine_->ball_row, PITCH_ROWS);
      EXPECT_EQ(engine_->restart, RESTART_NONE);
    }
    EXPECT_EQ(p.shots, 1);
  }
  EXPECT_GT(goals, tries * 10 / 100);
  EXPECT_LT(goals, tries * 18 / 100);
  EXPECT_GT(woodwork, 0);
  EXPECT_GT(close, 0);
  EXPECT_GT(nothing, tries / 2);
}

// At his own goal mouth a player's ball on target beats his own goalkeeper for the other side;
// when he is the goalkeeper himself every ball on target goes in. The goal's words are the other
// side's and name him (the second player, of his own side).
TEST_F(MatchKeeperContestTest, AnOwnGoalCountsForTheOtherSide) {
  for (int who : {9, 0}) {
    SCOPED_TRACE(who);
    MATCH_PLAYER& p = player(HOME, who);
    player(HOME, 0).busy_ticks = 0;
    int own_goals = 0;
    for (int seed = 1; seed <= 300; ++seed) {
      ball_into_mouth(p, -1);
      if (who == 0) p.set_zone(4, 0);
      const uint8_t away_goals = engine_->team_stats[AWAY].goals;
      const uint8_t shots = p.shots;
      utils_seed_random(seed);
      p.contest_own_goalkeeper(1.0f);
      EXPECT_EQ(p.shots, shots);
      const MATCH_EVENT* goal = raised_event(8191);
      if (!goal) continue;
      ++own_goals;
      const MATCH_EVENT named = *goal;
      EXPECT_EQ(named.side, AWAY);
      EXPECT_EQ(named.player, -1);
      EXPECT_EQ(named.second_player, p.squad_index);
      EXPECT_EQ(named.second_side, HOME);
      EXPECT_TRUE(was_raised(8141));
      EXPECT_EQ(engine_->team_stats[AWAY].goals, away_goals + 1);
      EXPECT_EQ(engine_->team_stats[HOME].goals, 0);
      EXPECT_EQ(engine_->restart, RESTART_KICK_OFF);
      EXPECT_EQ(engine_->possession_side, HOME);
      EXPECT_EQ(p.goals, 0);
    }
    // The goalkeeper's own ball on target (about 14 in 100) always goes in.
    EXPECT_GT(own_goals, who == 0 ? 300 / 10 : 0);
  }
}

// A player's third goal of the match is his hat-trick; his first for the club a milestone.
TEST_F(MatchKeeperContestTest, AThirdGoalAndAFirstClubGoalAreAnnounced) {
  MATCH_PLAYER& p = player(HOME, 9);
  for (int seed = 1; seed <= 200; ++seed) {
    ball_into_mouth(p, PITCH_ROWS);
    player(AWAY, 0).busy_ticks = 2;
    p.goals = 2;
    p.debut = 0;
    p.club_goals = 0;
    p.international_goals = p.career_goals = p.career_counter = p.season_goals = -1000;
    utils_seed_random(seed);
    p.contest_opposing_goalkeeper(1.0f);
    if (!was_raised(8191)) continue;
    EXPECT_EQ(p.goals, 3);
    EXPECT_EQ(p.club_goals, 1);
    EXPECT_TRUE(was_raised(8468));
    EXPECT_TRUE(was_raised(8149));
    EXPECT_TRUE(was_raised(8207));
    return;
  }
  ADD_FAILURE() << "no goal in 200 contests";
}

TEST_F(MatchKeeperContestTest, AGoalUnderAdvantageNeverChangesTheScore) {
  MATCH_PLAYER& p = player(HOME, 9);
  MATCH_PLAYER& offender = player(AWAY, 5);
  int called = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    ball_into_mouth(p, PITCH_ROWS);
    player(AWAY, 0).busy_ticks = 2;
    engine_->clear_held_offence();
    offender.set_zone(4, 6);
    engine_->hold_offence(19, &offender, &p, 0, 2, 4, 6, 0, 1);
    p.goals = 0;
    p.club_goals = 7;
    const uint8_t shots = p.shots;
    utils_seed_random(seed);
    p.contest_opposing_goalkeeper(1.0f);
    EXPECT_EQ(p.shots, shots);
    EXPECT_EQ(engine_->team_stats[HOME].goals, 0);
    EXPECT_EQ(p.goals, 0);
    EXPECT_EQ(p.club_goals, 7);
    if (!was_raised(8191)) continue;
    ++called;
    EXPECT_TRUE(was_raised(8429));
    EXPECT_NE(engine_->restart, RESTART_KICK_OFF);
    EXPECT_EQ(engine_->offence_offender, nullptr);
  }
  EXPECT_GT(called, 0);
}

TEST_F(MatchKeeperContestTest, ABallTurnedBehindIsACornerForTheSideAttackingThatGoal) {
  // Saves by a goalkeeper at his best: with enough tries some go behind for a corner to the side
  // attacking that goal, at either end.
  struct Case {
    int side, row;
    bool own;
  };
  for (Case c : {Case{HOME, PITCH_ROWS, false}, Case{AWAY, -1, false}, Case{HOME, -1, true}}) {
    SCOPED_TRACE(testing::Message() << c.side << " " << c.row);
    MATCH_PLAYER& p = player(c.side, 9);
    MATCH_PLAYER& k = player(c.row == PITCH_ROWS ? AWAY : HOME, 0);
    k.set_zone(4, c.row == PITCH_ROWS ? PITCH_ROWS - 1 : 0);
    int corners = 0;
    for (int seed = 1; seed <= 600 && corners == 0; ++seed) {
      ball_into_mouth(p, c.row);
      k.busy_ticks = 0;
      k.action_rating[39] = 900;
      k.action_rating[40] = 900;
      utils_seed_random(seed);
      if (c.own) {
        p.contest_own_goalkeeper(1.0f);
      } else {
        p.contest_opposing_goalkeeper(1.0f);
      }
      if (engine_->restart != RESTART_CORNER) continue;
      ++corners;
      EXPECT_EQ(engine_->possession_side, other_side(k.side));
      EXPECT_EQ(engine_->ball_row, c.row);
    }
    EXPECT_EQ(corners, 1);
  }
}

}  // namespace
