// Brazil's state championships piece by piece on the small world: the twelve a new game builds,
// the knock-out seeded by the table, the period format's tables and final, and the champions'
// entries into the champions cup.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/cup.h"
#include "code/comp/cup_stage.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/league_stage.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_texts.h"
#include "tests/code/comp/nations/language_keys.h"
#include "tests/code/comp/nations/nation_results.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class BrazilTest : public test::NationWorldTest {
 protected:
  void SetUp() override {
    test::NationWorldTest::SetUp();
    new_nation_game("Brazil", false);
  }
  static BRA_REG* state(int s) { return dynamic_cast<BRA_REG*>(league_of(*BRA_STATES[s].key)); }
  static BRA_REG* state_named(const char* name) {
    for (int s = 0; s < BRA_STATE_COUNT; ++s)
      if (std::string(BRA_STATES[s].class_name) == name) return state(s);
    return nullptr;
  }
};

TEST_F(BrazilTest, ANewGameBuildsTheTwelveStatesFromTheirLinkedClubs) {
  EXPECT_TRUE(test::take_message_boxes().empty());
  const int clubs[BRA_STATE_COUNT] = {10, 15, 17, 14, 12, 10, 16, 12, 10, 12, 10, 16};
  const int days[BRA_STATE_COUNT] = {18, 15, 17, 13, 22, 18, 15, 22, 18, 22, 18, 15};
  for (int s = 0; s < BRA_STATE_COUNT; ++s) {
    BRA_REG* league = state(s);
    ASSERT_NE(league, nullptr) << BRA_STATES[s].class_name;
    EXPECT_EQ(league->team_count, clubs[s]) << BRA_STATES[s].class_name;
    EXPECT_EQ(league->match_days, days[s]) << BRA_STATES[s].class_name;
    EXPECT_EQ(league->season, current_date.year);
    EXPECT_EQ(league->ruling_body, 7);
    EXPECT_EQ(league->league_flags, LEAGUE_QUALIFY_B);
    for (int i = 0; i < league->team_count; ++i) {
      ASSERT_NE(league->table[i].club, nullptr);
      EXPECT_EQ(league->table[i].club->regional_division, league->comp_record);
    }
    // The calendar lies in the season's own year, February to June.
    for (int d = 0; d < league->match_days; ++d) {
      const DATE date = league->schedule_date(d);
      EXPECT_EQ(date.year, league->season) << BRA_STATES[s].class_name << " day " << d;
      EXPECT_GE(date.month(), 1);
      EXPECT_LE(date.month(), 5);
    }
  }
}

// The top four meet 1st-4th and 2nd-3rd, seeded by their places: a level tie after both legs
// sends the better-placed club on.
TEST_F(BrazilTest, ALevelSemiFinalSendsTheBetterPlacedClubOn) {
  BRA_REG* bahia = state_named("bra_reg_bahia");
  ASSERT_NE(bahia, nullptr);
  bahia->season_done = 1;
  bahia->next_stage();
  ASSERT_EQ(bahia->last_stage, 0);
  CUP* knock_out = cup_cast(bahia->get_stage(0));
  ASSERT_NE(knock_out, nullptr);
  ASSERT_EQ(knock_out->team_count, 4);
  const int places[4] = {1, 4, 2, 3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(knock_out->entries[k].club, bahia->table[places[k] - 1].club);
    EXPECT_EQ(knock_out->entries[k].seed, places[k] - 1);
  }
  EXPECT_EQ(test::copy_of(knock_out->rounds[0].round_code), 130);
  EXPECT_EQ(test::copy_of(knock_out->rounds[1].round_code), 150);
  EXPECT_EQ(knock_out->rounds[1].winner_prize, 150000);
  EXPECT_EQ(test::copy_of(knock_out->rounds[0].rules[1]), CUP_RULE_HIGHER_SEED | FIXTURE_RULE_NO_AWAY_GOALS);
  // Both legs of the semi-final of the 1st and the 4th end 1-1.
  CLUB* first = bahia->table[0].club;
  const DATE from = DATE::from_day_month_year(20, NATION_MAY, bahia->season);
  const DATE to = DATE::from_day_month_year(10, NATION_JUN, bahia->season);
  for (int16_t leg_code : {133, 134}) {
    // The second leg is read again once the first is played: it carries the tie's seeding rule.
    std::vector<FIXTURE> legs = test::fixtures_of(*bahia, 0, from, to);
    const auto leg = std::find_if(legs.begin(), legs.end(), [&](const FIXTURE& f) {
      return f.round_code == leg_code && (f.home == first || f.away == first);
    });
    ASSERT_NE(leg, legs.end()) << leg_code;
    EXPECT_EQ(leg->home, leg_code == 133 ? first : bahia->table[3].club);
    FIXTURE f = test::played(*leg, 1, 1);
    bahia->process_fixture(&f, nullptr);
  }
  EXPECT_EQ(knock_out->entries[0].fate, CUP_FATE_IN);
  EXPECT_EQ(knock_out->entries[1].fate, CUP_FATE_OUT);
  test::take_message_boxes();
}

// ---- The period format ----

struct PAYMENT {
  CLUB* club;
  int32_t amount;
};
std::vector<PAYMENT> payments;
void record_payment(CLUB* club, int32_t amount) { payments.push_back({club, amount}); }

// A fixture of round index 10 belongs to the first period, one of round 11 to the second, whose
// table it creates; the statistics count each match once and the fixture keeps its stage index.
TEST_F(BrazilTest, RoundTenIsTheFirstPeriodAndRoundElevenTheSecond) {
  BRA_REG_PERIOD* rio = dynamic_cast<BRA_REG_PERIOD*>(state_named("bra_reg_rio"));
  ASSERT_NE(rio, nullptr);
  EXPECT_EQ(rio->last_stage, -1);
  const DATE from = DATE::from_day_month_year(1, NATION_FEB, rio->season);
  const DATE to = DATE::from_day_month_year(10, NATION_JUN, rio->season);
  std::vector<FIXTURE> fixtures = test::fixtures_of(*rio, -1, from, to);
  ASSERT_EQ(fixtures.size(), 132u);
  COMP_STATS* stats = rio->stats;
  std::vector<CLUB*> winners;
  for (int round : {10, 11}) {
    const auto it = std::find_if(fixtures.begin(), fixtures.end(), [round](const FIXTURE& f) { return f.round_index == round; });
    ASSERT_NE(it, fixtures.end());
    FIXTURE f = test::played(*it, 2, 0);
    MATCH_RECORD match = test::empty_record();
    EXPECT_EQ(rio->process_fixture(&f, &match), 1);
    EXPECT_EQ(f.stage_index, 255);
    EXPECT_EQ(rio->stats, stats);
    const int period = round == 10 ? BRA_REG_PERIOD::FIRST_PERIOD : BRA_REG_PERIOD::SECOND_PERIOD;
    ASSERT_EQ(rio->last_stage, period);
    for (int k = 0; k <= period; ++k) {
      LEAGUE* table = league_cast(rio->get_stage(k));
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(table->stage_code, 1081 + k);
      EXPECT_EQ(table->find_row(f.home)->total.played, k == period ? 1 : 0) << round << " " << k;
    }
    winners.push_back(f.home);
    const auto wins = std::count(winners.begin(), winners.end(), f.home);
    EXPECT_EQ(rio->find_row(f.home)->total.points, 3 * wins);
    EXPECT_EQ(stats->find_club(f.home)->games, wins);
  }
  test::take_message_boxes();
}

// A club that wins both periods is champion without a final: the league pays the final's prizes
// to its first two clubs.
TEST_F(BrazilTest, OneClubWinningBothPeriodsIsChampionWithoutAFinal) {
  BRA_REG_PERIOD* minas = dynamic_cast<BRA_REG_PERIOD*>(state_named("bra_reg_minas_gerais"));
  ASSERT_NE(minas, nullptr);
  minas->build_period(0);
  minas->build_period(1);
  CLUB* winner = minas->table[5].club;
  for (int k = 0; k <= 1; ++k) league_cast(minas->get_stage(k))->find_row(winner)->total.points = 30;
  minas->find_row(winner)->total.points = 60;
  minas->sort_table();
  minas->season_done = 1;
  minas->next_stage();
  EXPECT_EQ(minas->stage_count, 2);
  EXPECT_EQ(minas->last_stage, 1);
  EXPECT_FALSE(minas->has_stage(2));
  EXPECT_EQ(minas->find_row(winner)->fate, FATE_CHAMPIONS);
  payments.clear();
  const auto kept = league_services.add_competition_income;
  league_services.add_competition_income = record_payment;
  minas->record_final_placings();
  league_services.add_competition_income = kept;
  ASSERT_EQ(payments.size(), 2u);
  EXPECT_EQ(payments[0].club, winner);
  EXPECT_EQ(payments[0].amount, 350000);
  EXPECT_EQ(payments[1].club, minas->table[1].club);
  EXPECT_EQ(payments[1].amount, 100000);
  // The next season brings the three stages back.
  minas->new_season();
  EXPECT_EQ(minas->stage_count, 3);
  EXPECT_EQ(minas->last_stage, -1);
  EXPECT_EQ(minas->team_count, 12);
  test::take_message_boxes();
}

// Two different period winners meet in a final, the first period's winner listed first.
TEST_F(BrazilTest, TwoPeriodWinnersMeetInTheFinal) {
  BRA_REG_PERIOD* parana = dynamic_cast<BRA_REG_PERIOD*>(state_named("bra_reg_parana"));
  ASSERT_NE(parana, nullptr);
  parana->build_period(0);
  parana->build_period(1);
  CLUB* first = parana->table[3].club;
  CLUB* second = parana->table[7].club;
  league_cast(parana->get_stage(0))->find_row(first)->total.points = 30;
  league_cast(parana->get_stage(1))->find_row(second)->total.points = 30;
  parana->season_done = 1;
  parana->next_stage();
  ASSERT_EQ(parana->last_stage, BRA_REG_PERIOD::FINAL);
  CUP* final = cup_cast(parana->get_stage(BRA_REG_PERIOD::FINAL));
  ASSERT_NE(final, nullptr);
  ASSERT_EQ(final->team_count, 2);
  EXPECT_EQ(final->entries[0].club, first);
  EXPECT_EQ(final->entries[1].club, second);
  EXPECT_EQ(final->rounds[0].winner_prize, 175000);
  test::take_message_boxes();
}

// ---- The champions cup's entries ----

// On equal points per game the later-named club of each comparison is entered: Central against
// North or Northeast, Northeast against North, Santa Catarina against Goias, and Pernambuco takes
// entry 8.
TEST(BrazilChampions, EqualPointsPerGameGoToTheLaterNamedClub) {
  CLUB clubs[BRA_CHAMPION_STATES] = {};
  struct CASE {
    float north, northeast, central, goias, santa, bahia, pern;
    int entry0, entry1, entry2, entry8;
  };
  const CASE cases[] = {
      {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, BRA_CENTRAL, BRA_SANTA, BRA_BAHIA, BRA_PERN},
      {2.5f, 2.0f, 2.0f, 2.5f, 2.0f, 2.5f, 2.0f, BRA_NORTH, BRA_GOIAS, BRA_PERN, BRA_BAHIA},
      {2.0f, 2.0f, 1.0f, 1.0f, 2.0f, 1.0f, 2.0f, BRA_NORTHEAST, BRA_SANTA, BRA_BAHIA, BRA_PERN},
      {2.5f, 2.0f, 2.5f, 1.0f, 1.0f, 1.0f, 1.0f, BRA_CENTRAL, BRA_SANTA, BRA_BAHIA, BRA_PERN},
      {1.0f, 2.0f, 1.5f, 1.0f, 1.0f, 1.0f, 1.0f, BRA_NORTHEAST, BRA_SANTA, BRA_BAHIA, BRA_PERN},
  };
  for (const CASE& c : cases) {
    BRA_CHAMPION champions[BRA_CHAMPION_STATES];
    for (int s = 0; s < BRA_CHAMPION_STATES; ++s) champions[s] = {&clubs[s], 1.0f};
    champions[BRA_NORTH].per_game = c.north;
    champions[BRA_NORTHEAST].per_game = c.northeast;
    champions[BRA_CENTRAL].per_game = c.central;
    champions[BRA_GOIAS].per_game = c.goias;
    champions[BRA_SANTA].per_game = c.santa;
    champions[BRA_BAHIA].per_game = c.bahia;
    champions[BRA_PERN].per_game = c.pern;
    CLUB* entries[BRA_CHAMPIONS_CUP_ENTRIES] = {};
    bra_champions_cup_entries(champions, entries);
    EXPECT_EQ(entries[0], &clubs[c.entry0]);
    EXPECT_EQ(entries[1], &clubs[c.entry1]);
    EXPECT_EQ(entries[2], &clubs[c.entry2]);
    EXPECT_EQ(entries[8], &clubs[c.entry8]);
    const int named[] = {BRA_RIO, BRA_SP, BRA_MINAS, BRA_GAUCHO, BRA_PARANA};
    for (int e = 3; e <= 7; ++e) EXPECT_EQ(entries[e], &clubs[named[e - 3]]);
  }
}

TEST(BrazilTexts, EveryFateTemplateIsALanguageKey) {
  const std::set<std::string> keys = test::language_keys();
  ASSERT_FALSE(keys.empty());
  for (const char* text : BRAZIL_FATE_TEMPLATES) EXPECT_EQ(keys.count(text), 1u) << text;
}

}  // namespace
