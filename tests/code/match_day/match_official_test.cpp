// The referee's judgements: misconduct, his starting score, fouls and offences with their cards,
// the challenges he lets go in the areas, and offside.
#include "code/match_day/match_official.h"

#include <gtest/gtest.h>

#include <memory>

#include "code/database/db_people_records.h"
#include "code/match/match_eng.h"
#include "framework/utils.h"

namespace {

class MisconductJudgementTest : public ::testing::Test {
 protected:
  MisconductJudgementTest() {
    utils_seed_random(1);
    p_.engine = engine_.get();
    p_.formation_slot = 4;
  }

  uint8_t judge(int kind, int exempt = 0) {
    uint8_t result = 77;
    engine_->official_card_check(&p_, &result, kind, exempt);
    return result;
  }

  std::unique_ptr<KZ3_MATCH_ENGINE> engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
  MATCH_PLAYER& p_ = engine_->players[0][4];
};

// With no fouls before, the kinds weigh 4 (temper, incident), 10 (dissent), 7 (conduct) and 100
// (violence); the outcomes below need no lucky draw.
TEST_F(MisconductJudgementTest, CardsByKind) {
  struct Case {
    int kind;
    bool on_pitch;
    int exempt;
    uint8_t result;
    int16_t performance;
    uint8_t cautions;
    uint8_t first_reason;
    int clock;
  };
  const Case cases[] = {
      {4, true, 0, 4, 5100, 0, 12, 0},    // violence: sent off
      {5, true, 0, 4, 5100, 0, 12, 0},
      {4, false, 0, 0, 6100, 0, 12, 0},   // a substitute: no card, the reason kept
      {5, true, 1, 0, 6100, 0, 12, 0},    // exempt: no card either
      {3, true, 0, 2, 5875, 1, 1, 0},     // conduct: a caution
      {3, true, 0, 2, 5988, 1, 1, 990},   // in the 90th minute it costs 225 x 45 / 90
      {3, false, 0, 0, 6100, 0, 0, 0},    // off the pitch nothing of conduct is kept
      {7, true, 0, 0, 6100, 0, 0, 0},     // no such kind
  };
  for (const Case& c : cases) {
    p_.performance = 6100;
    p_.cautions = 0;
    p_.red_cards = 0;
    p_.first_card_reason = p_.second_card_reason = 0;
    p_.formation_slot = c.on_pitch ? 4 : SLOT_BENCH;
    engine_->clock = static_cast<int16_t>(c.clock);
    EXPECT_EQ(judge(c.kind, c.exempt), c.result) << c.kind << " " << c.on_pitch;
    EXPECT_EQ(p_.performance, c.performance) << c.kind;
    EXPECT_EQ(p_.cautions, c.cautions) << c.kind;
    EXPECT_EQ(p_.first_card_reason, c.first_reason) << c.kind;
  }
}

// A second caution is a result of 3 and its reason goes to the second card.
TEST_F(MisconductJudgementTest, ASecondCaution) {
  p_.cautions = 1;
  p_.first_card_reason = 5;
  p_.fouls_committed = 0;
  int second = 0;
  for (int seed = 1; seed <= 50; ++seed) {
    utils_seed_random(seed);
    p_.cautions = 1;
    uint8_t result = judge(3);  // 7 against 2 + a draw below 8: a second caution 5 times in 8
    EXPECT_TRUE(result == 3 || result == 9) << int{result};
    if (result == 3) {
      ++second;
      EXPECT_EQ(p_.cautions, 2);
      EXPECT_EQ(p_.second_card_reason, 1);
    }
    EXPECT_EQ(p_.first_card_reason, 5);
  }
  EXPECT_GT(second, 0);
}

// A lenient referee (attribute 1 high) mostly lets a cautioned player's temper go with a word;
// attribute 1 at 1 never does, and strictness 20 (attribute 2) weighs two more.
TEST_F(MisconductJudgementTest, TheRefereesAttributes) {
  OFFICIAL referee{};
  referee.field_36 = 20;
  referee.ability = 10;
  engine_->official.official = &referee;
  EXPECT_EQ(official_attribute(&referee, 1), 20);
  EXPECT_EQ(official_attribute(&referee, 2), 10);
  EXPECT_EQ(official_attribute(&referee, 8), 0);
  int words = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    utils_seed_random(seed);
    p_.cautions = 1;
    if (judge(1) == 9 && p_.cautions == 1) ++words;
  }
  EXPECT_GE(words, 30);  // nineteen times in twenty
  referee.field_36 = 1;
  referee.ability = 20;
  for (int seed = 1; seed <= 40; ++seed) {
    utils_seed_random(seed);
    p_.cautions = 1;
    // 4 + 2 against 2 + a draw below 8: a second caution (3) or the word (9) by that draw only.
    uint8_t result = judge(1);
    EXPECT_TRUE(result == 3 || result == 9);
  }
}

// Without a record the score starts at 5000; a referee of no ability at 5250.
TEST_F(MisconductJudgementTest, TheStartingScore) {
  OFFICIAL referee{};
  for (int seed = 1; seed <= 20; ++seed) {
    utils_seed_random(seed);
    engine_->official.setup(engine_.get(), nullptr);
    EXPECT_EQ(engine_->official.score, 5000);
    engine_->official.setup(engine_.get(), &referee);
    EXPECT_EQ(engine_->official.score, 5250);
  }
  referee.field_30 = 400;  // above every draw: the best start
  engine_->official.setup(engine_.get(), &referee);
  EXPECT_EQ(engine_->official.score, 7750);
}

// The card decisions that need no lucky draw: what they count, the result and the impact.
TEST_F(MisconductJudgementTest, CardsForFoulsAndOffences) {
  engine_->official.setup(engine_.get(), nullptr);
  MATCH_PLAYER& victim = engine_->players[1][9];
  victim.formation_slot = 9;
  struct Case {
    bool offence;  // judge_offence, else judge_foul
    bool on_pitch;
    uint8_t result_in;
    int severity;
    uint8_t result;
    float impact;
    uint8_t side_fouls, committed, suffered;
  };
  const Case cases[] = {
      {false, true, 7, 30, 7, 1.25f, 1, 1, 1},   // an indirect free kick: counted, no card
      {false, true, 0, 30, 0, 1.5f, 0, 0, 0},    // no foul: nothing counted
      {false, false, 1, 30, 1, 10.0f, 0, 0, 0},  // off the pitch: nothing but the impact
      {false, true, 1, 60, 4, 5.0f, 1, 1, 1},    // severity beyond every draw: sent off
      {false, true, 1, -5, 1, 1.5f, 1, 1, 1},    // below every draw: no card
      {true, true, 0, 30, 0, 1.5f, 1, 1, 0},     // an offence counts whatever the result
      {true, true, 1, 60, 4, 5.0f, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offence " << c.offence << " result " << int{c.result_in});
    engine_->team_stats[0].fouls = 0;
    p_.fouls_committed = p_.cautions = 0;
    victim.fouls_suffered = 0;
    p_.first_card_reason = 0;
    p_.formation_slot = c.on_pitch ? 4 : SLOT_BENCH;
    uint8_t result = c.result_in;
    float impact = 0.0f;
    if (c.offence) {
      engine_->official_judge_offence(&p_, &result, 4, c.severity, 0, &impact);
    } else {
      engine_->official_judge_foul(&p_, &victim, &result, 7, c.severity, 0, &impact, 0);
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(impact, c.impact);
    EXPECT_EQ(engine_->team_stats[0].fouls, c.side_fouls);
    EXPECT_EQ(p_.fouls_committed, c.committed);
    EXPECT_EQ(victim.fouls_suffered, c.suffered);
    if (c.result == 4) {
      EXPECT_EQ(p_.first_card_reason, c.offence ? 4 : 7);
    }
  }
}

// A rough challenge in a penalty area is let go two times in three before any other test; one
// that is not is nearly always a foul.
TEST_F(MisconductJudgementTest, ARoughChallengeInTheAreaIsMostlyLetGo) {
  MATCH_PLAYER& victim = engine_->players[1][9];
  victim.formation_slot = 9;
  p_.zone_column = victim.zone_column = 4;
  p_.zone_row = victim.zone_row = 1;
  engine_->official.setup(engine_.get(), nullptr);
  int fouls = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    utils_seed_random(seed);
    uint8_t foul_class = 0;
    int8_t severity = 0;
    uint8_t made = 0;
    uint8_t r = engine_->official.judge_challenge(&p_, &victim, 42, 255, &foul_class, &severity, &made);
    if (r) {
      ++fouls;
      EXPECT_EQ(foul_class, 4);
    }
  }
  EXPECT_GT(fouls, 60);
  EXPECT_LT(fouls, 140);
}

// A player level with the line is flagged only on rand(3) != 0 and when his movement roll is
// below rand(18): a roll of 18 or more never is; one row beyond it he mostly is.
TEST_F(MisconductJudgementTest, OffsideOfAPlayerLevelWithTheLine) {
  engine_->official.setup(engine_.get(), nullptr);
  engine_->defensive_line[0] = 8;
  MATCH_PLAYER& a = engine_->players[0][9];
  a.engine = engine_.get();
  a.side = 0;
  a.formation_slot = 9;
  a.zone_column = 4;
  struct Case {
    int row;
    int8_t movement;
    int low, high;  // flagged in 100 tries
  };
  const Case cases[] = {{8, 18, 0, 0}, {8, 0, 50, 80}, {9, 50, 40, 60}, {7, 0, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " movement " << int{c.movement});
    a.zone_row = static_cast<int8_t>(c.row);
    a.tick_rolls.movement = c.movement;
    int flagged = 0;
    for (int seed = 1; seed <= 100; ++seed) {
      utils_seed_random(seed);
      flagged += engine_->official_offside_watch(0, 5, 9, nullptr) == &a;
    }
    EXPECT_GE(flagged, c.low);
    EXPECT_LE(flagged, c.high);
  }
  // A ball played backwards, or short of the line, is never offside.
  a.zone_row = 10;
  a.tick_rolls.movement = 0;
  EXPECT_EQ(engine_->official_offside_watch(0, 9, 7, nullptr), nullptr);
  EXPECT_EQ(engine_->official_offside_watch(0, 5, 7, nullptr), nullptr);
}

}  // namespace
