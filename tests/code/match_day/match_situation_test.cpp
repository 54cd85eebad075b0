// A side's judgement of its match: a table of match states with the code and attack need they
// give, and the judgement read from a live engine (score, clock, legs, numbers on the pitch).
#include "code/match_day/match_situation.h"

#include <gtest/gtest.h>

#include "code/database/db_tables.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_manager.h"
#include "tests/code/match/match_world.h"

namespace {

// Two clubs of equal standing from different nations, at kick-off, the home side's view.
SITUATION_INPUT kick_off() {
  SITUATION_INPUT in;
  in.reputation = in.opposition_reputation = 5000;
  in.period_end = 495;
  return in;
}

SITUATION_INPUT at(int minute, int goals_for, int goals_against, int period_end = 990) {
  SITUATION_INPUT in = kick_off();
  in.clock = minute * 11;
  in.goals_for = goals_for;
  in.goals_against = goals_against;
  in.period_end = period_end;
  return in;
}

TEST(MatchSituation, CodesAndNeedsOverMatchStates) {
  struct Case {
    const char* what;
    SITUATION_INPUT in;
    int8_t code;
    float need;  // checked when not 0
  };
  SITUATION_INPUT level_second_leg = at(88, 2, 2);
  level_second_leg.second_leg = true;
  SITUATION_INPUT level_but_through = level_second_leg;
  level_but_through.away_goals = true;
  SITUATION_INPUT stronger = kick_off();
  stronger.reputation = 9000;
  stronger.opposition_reputation = 2000;
  SITUATION_INPUT bold_lead = at(50, 4, 0);
  bold_lead.has_record = true;
  bold_lead.attacking = 20;
  SITUATION_INPUT cautious_visitor = kick_off();
  cautious_visitor.side = 1;
  cautious_visitor.crowd = 8;
  const Case cases[] = {
      // Equal sides abroad: (25 x 1) x 0.04 x 0.9 for the other nation.
      {"an even kick-off", kick_off(), SITUATION_BALANCED, 0.9f},
      {"a far stronger side attacks", stronger, SITUATION_ATTACK, 0},
      {"a visitor before a hostile crowd is careful", cautious_visitor, SITUATION_PROTECT, 0},
      {"one goal down late in normal time", at(88, 1, 2), SITUATION_ATTACK, 10.0f},
      {"level on aggregate without the away goals", level_second_leg, SITUATION_ATTACK, 10.0f},
      {"level on aggregate and through on away goals", level_but_through, SITUATION_CAUTIOUS, 0},
      {"four goals up", at(50, 4, 0), SITUATION_PROTECT, 0},
      {"four goals up under an attacking manager", bold_lead, SITUATION_EASE_OFF, -1.0f},
      {"one goal down late in extra time plays on", at(118, 1, 2, 1320), SITUATION_ATTACK, 0},
  };
  for (const Case& c : cases) {
    SITUATION_JUDGEMENT j = judge_situation(c.in);
    EXPECT_EQ(j.code, c.code) << c.what << " (need " << j.need << ")";
    if (c.need != 0) {
      EXPECT_FLOAT_EQ(j.need, c.need) << c.what;
    }
    EXPECT_TRUE(j.store) << c.what;
  }
}

TEST(MatchSituation, PlayersCountOnlyOnceTheSetUpIsComplete) {
  SITUATION_INPUT in = kick_off();
  in.strength = 9000;  // the players on the pitch would make the side far stronger
  in.opposition_strength = 1000;
  EXPECT_FLOAT_EQ(judge_situation(in).need, judge_situation(kick_off()).need);
  in.setup_done = true;
  in.stored_need = 100;  // far from the new need: it is stored
  EXPECT_GT(judge_situation(in).need, 1.5f);
  // A man more on the pitch counts as two goals behind: the side presses (0.9 when even).
  SITUATION_INPUT more = kick_off();
  more.setup_done = true;
  more.strength = more.opposition_strength = 5000;
  more.opposition_on_pitch = 10;
  more.stored_need = 100;
  EXPECT_FLOAT_EQ(judge_situation(more).need, 0.9f * 1.2f * 1.2f);
}

TEST(MatchSituation, ANearbyNeedKeepsTheStoredCode) {
  SITUATION_INPUT in = kick_off();
  in.setup_done = true;
  in.strength = in.opposition_strength = 5000;
  in.stored_code = SITUATION_CAUTIOUS;
  in.stored_need = 1.2f;  // the new need 0.9 is within 0.5
  SITUATION_JUDGEMENT j = judge_situation(in);
  EXPECT_FALSE(j.store);
  EXPECT_EQ(j.code, SITUATION_CAUTIOUS);
  in.stored_need = 1.5f;
  EXPECT_TRUE(judge_situation(in).store);
}

TEST(MatchSituation, LeagueRunsAndTheTable) {
  // The run value: a winless run counts against, an unbeaten one for, only while recent.
  EXPECT_EQ(situation_run_value(3, 2, 5, 0, 0, 0), -4);
  EXPECT_EQ(situation_run_value(3, 2, 30, 4, 1, 3), 4);
  EXPECT_EQ(situation_run_value(1, 0, 5, 2, 3, 10), 0);
  // At home in the nation's league: the competition doubles the need, a good run raises it, a
  // bad one lowers it only before a crowd; a club chasing the leaders near the top pushes on.
  SITUATION_INPUT league = kick_off();
  league.same_nation = true;
  league.competition_record = true;
  league.league_figures = true;
  league.team_count = 20;
  float plain = judge_situation(league).need;
  EXPECT_FLOAT_EQ(plain, 2.0f);
  league.run_value = 5;
  EXPECT_FLOAT_EQ(judge_situation(league).need, plain * (1 + 25.0f / 75));
  league.run_value = -5;
  EXPECT_FLOAT_EQ(judge_situation(league).need, plain);
  league.run_value = 0;
  league.position = 2;
  league.opposition_position = 12;
  EXPECT_GT(judge_situation(league).need, plain);
}

// The judgement read from a live engine: the home side one goal down late on.
class MatchSituationEngineTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchSituationEngineTest() {
    MATCH_MANAGER& m = engine_->managers[0];
    m.engine = engine_.get();
    m.players = engine_->players[0];
    m.club = fixture_.home;
    m.opposition = fixture_.away;
    m.fixture = &fixture_;
    m.side = 0;
    engine_->period_end = SECOND_HALF_END;
  }
};

TEST_F(MatchSituationEngineTest, TheScoreAndClockOfTheEngine) {
  MATCH_MANAGER& m = engine_->managers[0];
  engine_->team_stats[1].goals = 1;
  engine_->clock = 89 * TICKS_PER_MINUTE;
  EXPECT_EQ(m.assess_situation(), SITUATION_ATTACK);
  EXPECT_FLOAT_EQ(engine_->attack_need[0], 10.0f);
  // Four goals up instead: the side protects its lead.
  engine_->team_stats[1].goals = 0;
  engine_->team_stats[0].goals = 4;
  EXPECT_EQ(m.assess_situation(), SITUATION_PROTECT);
  EXPECT_LE(engine_->attack_need[0], 0.3f);
  // A first leg lost 0-3 away: level on aggregate at home, the visitors' goal would decide.
  engine_->team_stats[0].goals = 3;
  fixture_.home_aggregate = 0;
  fixture_.away_aggregate = 3;
  engine_->team_stats[1].goals = 0;
  EXPECT_EQ(m.assess_situation(), SITUATION_ATTACK);
}

}  // namespace
