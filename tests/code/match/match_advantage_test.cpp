// The referee in play: advantage held and called back (a penalty with the victim to take it, an
// offside as an indirect free kick), nothing whistled meanwhile, and the referee's marks after the
// match.
#include <gtest/gtest.h>

#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;
constexpr int FOUL = 1;
constexpr int OFFSIDE = 8;

std::vector<REFEREE_MARKS>& marks_given() {
  static std::vector<REFEREE_MARKS> marks;
  return marks;
}

class MatchAdvantageTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchAdvantageTest() {
    utils_seed_random(8);
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    line_up();
    engine_->official.setup(engine_.get(), nullptr);
    marks_given().clear();
    match_services.add_match_rating = [](const REFEREE_MARKS& m) { marks_given().push_back(m); };
    referee_.id = 3;
    fixture_.comp = &db_club_comps[0];
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
  OFFICIAL referee_{};
};

TEST_F(MatchAdvantageTest, AHeldFoulInTheOffendersAreaIsCalledAsAPenaltyForTheVictim) {
  MATCH_PLAYER& offender = player(HOME, 2);
  MATCH_PLAYER& victim = player(AWAY, 9);
  offender.set_zone(4, 1);
  victim.set_zone(4, 1);
  engine_->hold_offence(34, &offender, &victim, 0, FOUL, 4, 1, 7, 3);
  // A second offence while one is held is not recorded.
  engine_->hold_offence(12, &player(AWAY, 8), &player(HOME, 5), 0, FOUL, 5, 7, 4, 1);
  EXPECT_EQ(engine_->offence_offender, &offender);
  EXPECT_EQ(engine_->advantage_side(), AWAY);
  int16_t before = offender.performance;
  EXPECT_TRUE(engine_->call_held_offence());
  EXPECT_EQ(engine_->restart, RESTART_PENALTY);
  EXPECT_EQ(engine_->penalty_taker, &victim);
  EXPECT_EQ(engine_->possession_side, AWAY);
  EXPECT_EQ(engine_->ball_col, 4);
  EXPECT_EQ(engine_->ball_row, 1);
  EXPECT_EQ(engine_->ball_holder, nullptr);
  EXPECT_LE(offender.performance, before - 500);
  EXPECT_EQ(engine_->team_stats[HOME].fouls, 1);
  EXPECT_EQ(victim.fouls_suffered, 1);
  EXPECT_EQ(engine_->offence_offender, nullptr);
  EXPECT_EQ(engine_->advantage_side(), 255);
  EXPECT_FALSE(engine_->call_held_offence());  // nothing is held any more
}

// A victim who has left the pitch since the foul takes no penalty, but the foul's words still name
// him (held action 34 reads as event 8453).
TEST_F(MatchAdvantageTest, AHeldFoulNamesItsVictimAfterHeHasLeftThePitch) {
  MATCH_PLAYER& offender = player(HOME, 2);
  MATCH_PLAYER& victim = player(AWAY, 9);
  offender.set_zone(4, 1);
  victim.set_zone(4, 1);
  engine_->hold_offence(34, &offender, &victim, 0, FOUL, 4, 1, 7, 3);
  victim.formation_slot = -1;
  EXPECT_TRUE(engine_->call_held_offence());
  EXPECT_EQ(engine_->penalty_taker, nullptr);
  const MATCH_EVENT* foul = nullptr;
  for (int i = 0; i < handler_.list_count; ++i)
    if (handler_.list[i].id == 8453) foul = &handler_.list[i];
  ASSERT_NE(foul, nullptr);
  const MATCH_EVENT named = *foul;
  EXPECT_EQ(named.player, offender.squad_index);
  EXPECT_EQ(named.second_player, victim.squad_index);
  EXPECT_EQ(named.second_side, AWAY);
}

TEST_F(MatchAdvantageTest, AHeldOffsideIsAnIndirectFreeKickCountedAsOffside) {
  MATCH_PLAYER& offender = player(AWAY, 9);
  offender.set_zone(3, 2);
  engine_->hold_offence(-1, &offender, nullptr, 0, OFFSIDE, 3, 2, 255, 255);
  engine_->ball_holder = &offender;
  EXPECT_TRUE(engine_->call_held_offence());
  EXPECT_EQ(engine_->restart, RESTART_INDIRECT_FREE_KICK);
  EXPECT_EQ(engine_->possession_side, HOME);
  EXPECT_EQ(engine_->ball_col, 3);
  EXPECT_EQ(engine_->ball_row, 2);
  EXPECT_EQ(engine_->ball_holder, nullptr);
  EXPECT_EQ(engine_->team_stats[AWAY].offsides, 1);
  EXPECT_EQ(offender.offsides, 1);
}

TEST_F(MatchAdvantageTest, NothingIsWhistledWhileTheFouledSideKeepsTheBallUntilItHasGonePast) {
  MATCH_PLAYER& offender = player(HOME, 6);  // the home side fouls: the away side attacks row 0
  MATCH_PLAYER& carrier = player(AWAY, 7);
  engine_->hold_offence(34, &offender, &carrier, 0, FOUL, 4, 6, 7, 3);
  struct Case {
    MATCH_PLAYER* holder;
    int ball_row;
    bool pending;
  };
  const Case cases[] = {
      {nullptr, 5, true},            // nobody on the ball
      {&player(HOME, 5), 5, true},   // the offender's side on it
      {&carrier, 6, true},           // level with the offence
      {&carrier, 7, true},           // behind it
      {&carrier, 5, false},          // past it: the advantage is over and the offence dropped
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "ball row " << k.ball_row);
    engine_->ball_holder = k.holder;
    engine_->ball_row = static_cast<int8_t>(k.ball_row);
    uint8_t foul_class = 0;
    int8_t severity = 0;
    uint8_t made = 0;
    if (k.pending) {
      for (int seed = 1; seed <= 20; ++seed) {
        utils_seed_random(seed);
        EXPECT_EQ(engine_->official_challenge_foul(&player(HOME, 3), &carrier, 44, 255, &foul_class, &severity, &made), 0);
        uint8_t kind = 0;
        uint8_t sev = 0;
        EXPECT_EQ(engine_->official_check_action(&player(HOME, 3), 37, &kind, &sev), 0);
      }
    }
    EXPECT_EQ(engine_->advantage_pending(), k.pending);
  }
  EXPECT_EQ(engine_->offence_offender, nullptr);
}

TEST_F(MatchAdvantageTest, TheRefereesMarksFromHisScoreAndTheCards) {
  engine_->official.official = &referee_;
  struct Case {
    int16_t score;
    uint8_t reds, yellows;
    int low, high;  // the marks seen over the seeds
  };
  const Case cases[] = {
      {9400, 0, 0, 8, 10},  // 9 + 1 + 1 = 11: 10 one time in 25, else 8
      {6200, 0, 4, 7, 7},   // 6 + 1
      {7900, 3, 6, 4, 4},   // 7 - 2 - 1
      {1500, 2, 7, 1, 4},   // 1 - 1 - 1: 4 unless rand(500) is 0, then 1
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "score " << k.score);
    int tens = 0;
    int seen_low = 100;
    int seen_high = 0;
    for (int seed = 1; seed <= 500; ++seed) {
      utils_seed_random(seed);
      marks_given().clear();
      engine_->official.score = k.score;
      engine_->team_stats[HOME].red_cards = k.reds;
      engine_->team_stats[AWAY].yellow_cards = k.yellows;
      engine_->give_referee_marks();
      ASSERT_EQ(marks_given().size(), 1u);
      const REFEREE_MARKS& m = marks_given()[0];
      EXPECT_EQ(m.official_id, 3);
      EXPECT_EQ(m.red_cards, k.reds);
      EXPECT_EQ(m.yellow_cards, k.yellows);
      seen_low = std::min<int>(seen_low, m.mark);
      seen_high = std::max<int>(seen_high, m.mark);
      tens += m.mark == 10;
    }
    EXPECT_GE(seen_low, k.low);
    EXPECT_LE(seen_high, k.high);
    if (k.score == 9400) {
      EXPECT_EQ(seen_low, 8);
      EXPECT_GT(tens, 5);
      EXPECT_LT(tens, 40);
    }
  }
}

TEST_F(MatchAdvantageTest, NoMarksForAFriendlyOrWithoutAReferee) {
  engine_->give_referee_marks();  // no referee record
  referee_.id = -1;
  engine_->official.official = &referee_;
  engine_->give_referee_marks();
  referee_.id = 3;
  named_index::FRIENDLY = fixture_.comp->id;
  engine_->give_referee_marks();
  EXPECT_TRUE(marks_given().empty());
  named_index::FRIENDLY = -1;
  engine_->give_referee_marks();
  EXPECT_EQ(marks_given().size(), 1u);
}

}  // namespace
