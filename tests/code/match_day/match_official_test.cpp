// The referee's judgement of misconduct.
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

}  // namespace
