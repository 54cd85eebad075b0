// What a league's table settles: reachable positions and fates, the prize money, the exchange of
// clubs between two divisions and the European places of a top division.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/comp/league_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "tests/code/comp/comp_world.h"
#include "tests/code/comp/league_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::TestLeague;

std::map<int32_t, int32_t> income;

class LeagueFatesTest : public ::testing::Test {
 protected:
  LeagueFatesTest() {
    test::take_message_boxes();
    income.clear();
  }
  ~LeagueFatesTest() override {
    league_services = LEAGUE_SERVICES{};
    named_index::EUROPE = named_index::EUROPEAN_CHAMPIONS_CUP = named_index::UEFA_CUP = -1;
    club_runtime_free();
    test::take_message_boxes();
  }
  CompWorld world;
};

CLUB* club(int c) { return CompWorld::club(c); }

// Twenty clubs, three up and three down, one game left for every club: the points by row.
void last_day_table(TestLeague& league, int seventeenth, int eighteenth) {
  league.promoted_places = league.relegated_places = 3;
  for (int row = 0; row < 16; ++row) league.set_row(row, 80 - 3 * row, 37);
  league.set_row(16, seventeenth, 37);
  league.set_row(17, eighteenth, 37);
  league.set_row(18, 20, 37);
  league.set_row(19, 18, 37);
}

TEST_F(LeagueFatesTest, OnTheLastDayOnlyClubsThatCannotReachSafetyGoDown) {
  struct {
    const char* name;
    int seventeenth, eighteenth;
    uint8_t fate17, fate18;
  } const cases[] = {
      {"18th best reachable: relegated", 30, 26, FATE_NONE, FATE_RELEGATED},
      {"17th still reachable: not yet", 28, 26, FATE_NONE, FATE_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestLeague league(20);
    last_day_table(league, c.seventeenth, c.eighteenth);
    league.qualify_by_table();
    EXPECT_EQ(league.table[16].fate, c.fate17);
    EXPECT_EQ(league.table[17].fate, c.fate18);
    EXPECT_EQ(league.table[19].fate, FATE_RELEGATED);
    EXPECT_EQ(league.table[17].best_position, c.fate18 == FATE_RELEGATED ? 18 : 17);
  }
}

// A table given again the rows its last quiet pass was given has its fates given as a fresh pass
// would, whatever changed beside the rows between the passes: another writer of a club's codes,
// the league's places, the order of the statistics' records.
TEST_F(LeagueFatesTest, ATableGivenAgainGivesWhatAFreshPassGivesWhateverChangedBesideTheRows) {
  struct {
    const char* name;
    void (*change)(TestLeague& league);
    uint8_t leader_fate;
  } const cases[] = {
      {"nothing", [](TestLeague&) {}, FATE_NONE},
      {"another writer's codes", [](TestLeague& league) { league.stats->set_progress(club(2), 9, 9, 9); }, FATE_NONE},
      {"a promotion place", [](TestLeague& league) { league.promoted_places = 1; }, FATE_PROMOTED},
      {"records ordered by form",
       [](TestLeague& league) {
         int32_t count = 0;
         std::free(league.stats->sort_clubs_by(CLUB_STAT_FORM, &count, 6));
       },
       FATE_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestLeague league(6);
    league.stats = new COMP_STATS(&league);
    league.league_flags = LEAGUE_PROMOTION;
    league.promoted_places = league.relegated_places = 0;
    const int points[6] = {27, 10, 9, 8, 7, 6};
    for (int row = 0; row < 6; ++row) league.set_row(row, points[row], 9);
    league.qualify_by_table();
    std::vector<uint8_t> first;
    for (int i = 0; i < 6; ++i)
      for (uint8_t code : league.stats->find_club(club(i))->progress) first.push_back(code);
    league.qualify_by_table();
    c.change(league);
    league.qualify_by_table();
    EXPECT_EQ(league.table[0].fate, c.leader_fate);
    EXPECT_EQ(league.stats->club_sort_key, COMP_STATS_BY_ID) << "as the pass's look-ups leave them";
    std::vector<uint8_t> again;
    for (int i = 0; i < 6; ++i)
      for (uint8_t code : league.stats->find_club(club(i))->progress) again.push_back(code);
    EXPECT_EQ(again, first);
  }
}

TEST_F(LeagueFatesTest, APendingDeciderKeepsBothClubsInTheRunning) {
  league_services.add_competition_income = [](CLUB* c, int32_t amount) { income[c->id] += amount; };
  for (int pending : {0, 1}) {
    SCOPED_TRACE(pending);
    income.clear();
    TestLeague league(4);
    league.prize_mode = PRIZE_BY_POSITION;
    league.prize_pool = 10000;
    league.decider_pending = pending;
    league.set_row(0, 12, 6);
    league.set_row(1, 12, 6);
    league.set_row(2, 6, 6);
    league.set_row(3, 3, 6);
    league.qualify_by_table();
    EXPECT_EQ(league.table[0].worst_position, pending ? 2 : 1);
    EXPECT_EQ(league.table[1].best_position, pending ? 1 : 2);
    EXPECT_EQ(league.table[0].fate, pending ? FATE_NONE : FATE_CHAMPIONS);
    // The season ends either way; only a settled one pays.
    EXPECT_TRUE(league.is_finished(0, 0));
    EXPECT_EQ(income.empty(), pending == 1);
  }
}

TEST_F(LeagueFatesTest, ThePoolIsSharedByPosition) {
  league_services.add_competition_income = [](CLUB* c, int32_t amount) { income[c->id] += amount; };
  TestLeague league(20);
  league.prize_mode = PRIZE_BY_POSITION;
  league.prize_pool = 1000000;
  league.pay_prize_money();
  EXPECT_EQ(income[league.table[0].club->id], 95220);
  EXPECT_EQ(income[league.table[19].club->id], 4761);
  EXPECT_EQ(league.prize_pool_for(4761), 999810);
  league.prize_mode = PRIZE_NONE;
  income.clear();
  league.pay_prize_money();
  EXPECT_TRUE(income.empty());
}

TEST_F(LeagueFatesTest, ClubsOutOfEveryZoneAreMarkedSafe) {
  TestLeague league(10);
  league.promoted_places = league.relegated_places = 2;
  league.league_flags |= LEAGUE_MARK_SAFE;
  for (int row = 0; row < 10; ++row) league.set_row(row, row ? 60 - 5 * row : 70, 16);
  league.qualify_by_table();
  EXPECT_EQ(league.table[4].fate, FATE_SAFE);
  EXPECT_EQ(league.table[2].fate, FATE_NONE);  // next to the promotion places
  EXPECT_EQ(league.table[7].fate, FATE_NONE);  // next to the relegation places
  EXPECT_EQ(league.table[0].fate, FATE_CHAMPIONS);
  // Without a title the top clubs go up, none is champion.
  league.league_flags = LEAGUE_PROMOTION;
  league.table[0].fate = FATE_NONE;
  league.qualify_by_table();
  EXPECT_EQ(league.table[0].fate, FATE_PROMOTED);
}

// The zones written out for every row: the top zones to the first rows not out of them, then the
// bottom zones from the bottom up to the first row holding a top zone.
int zone_by_table(const LEAGUE& league, int position) {
  std::vector<int> zones(static_cast<size_t>(league.team_count), -1);
  auto fate = [&](int i) { return league.table[i].fate; };
  for (int i = 0, counted = 0; i < league.team_count; ++i) {
    if (fate(i) == FATE_SAFE || fate(i) == FATE_EXCLUDED || fate(i) == FATE_RELEGATED) continue;
    if (counted >= league.promoted_places + league.playoff_up_places) break;
    zones[static_cast<size_t>(i)] = counted++ < league.promoted_places ? 0 : 1;
  }
  for (int i = league.team_count - 1, counted = 0; i >= 0; --i) {
    if (fate(i) == FATE_PROMOTED || fate(i) == FATE_PROMOTION_PLAY_OFF || fate(i) == FATE_CHAMPIONS) continue;
    if (zones[static_cast<size_t>(i)] != -1 || counted >= league.relegated_places + league.playoff_down_places) break;
    zones[static_cast<size_t>(i)] = counted++ < league.relegated_places ? 3 : 2;
  }
  return zones[static_cast<size_t>(position - 1)];
}

// Every table of six rows whose fates are none, safe or promoted, with up to two places in each
// zone: each position's zone, asked alone and worked out with all the others, is the one the
// written-out table gives.
TEST_F(LeagueFatesTest, AZoneIsTheOneTheWrittenOutTableGives) {
  constexpr int ROWS = 6;
  const uint8_t fates[] = {FATE_NONE, FATE_SAFE, FATE_PROMOTED};
  TestLeague league(ROWS);
  int differences = 0, all_differences = 0, zoned = 0;
  std::vector<int8_t> all;
  for (int places = 0; places < 81; ++places) {
    league.promoted_places = places % 3, league.playoff_up_places = places / 3 % 3;
    league.relegated_places = places / 9 % 3, league.playoff_down_places = places / 27;
    for (int pattern = 0; pattern < 729; ++pattern) {
      for (int row = 0, p = pattern; row < ROWS; ++row, p /= 3) league.table[row].fate = fates[p % 3];
      league.every_zone(all);
      ASSERT_EQ(all.size(), static_cast<size_t>(ROWS));
      for (int position = 1; position <= ROWS; ++position) {
        const int expected = zone_by_table(league, position);
        zoned += expected != -1;
        differences += league.zone_of(position) != expected;
        all_differences += all[static_cast<size_t>(position - 1)] != expected;
      }
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(all_differences, 0);
  EXPECT_GT(zoned, 0);
  EXPECT_EQ(league.zone_of(0), -1);
  EXPECT_EQ(league.zone_of(ROWS + 1), -1);
}

TEST_F(LeagueFatesTest, OneForOneExchangeLeavesAClubWithoutAPartner) {
  for (int expected : {-1, 2}) {
    SCOPED_TRACE(expected);
    TestLeague upper(4, 2, {TIE_GOAL_DIFFERENCE}, CompWorld::comp(0), 0);
    TestLeague lower(4, 2, {TIE_GOAL_DIFFERENCE}, CompWorld::comp(1), 4);
    for (int row = 0; row < 4; ++row) {
      upper.table[row].club->division = upper.comp_record;
      lower.table[row].club->division = lower.comp_record;
    }
    upper.table[2].fate = upper.table[3].fate = FATE_RELEGATED;
    lower.table[0].fate = FATE_CHAMPIONS;
    test::take_message_boxes();
    LEAGUE::move_clubs_between(&upper, &lower, 0, 1, expected, expected);
    EXPECT_EQ(club(2)->division, lower.comp_record);
    EXPECT_EQ(club(3)->division, upper.comp_record);  // no partner: stays
    EXPECT_EQ(club(4)->division, upper.comp_record);
    EXPECT_EQ(club(4)->last_division, lower.comp_record);
    EXPECT_EQ(upper.table[3].fate, FATE_RELEGATED);
    EXPECT_EQ(test::take_message_boxes().size(), expected == -1 ? 0u : 1u);
  }
}

TEST_F(LeagueFatesTest, ATopDivisionGivesItsNationsEuropeanPlaces) {
  ASSERT_TRUE(club_runtime_allocate(db_club_count));
  named_index::EUROPE = 0;
  named_index::EUROPEAN_CHAMPIONS_CUP = 2;
  named_index::UEFA_CUP = 3;
  league_services.nation_places = [](const NATION*, int* champions, int* uefa) {
    *champions = 2;
    *uefa = 3;
    return true;
  };
  TestLeague league(8);
  comp_table_set(league.comp_id(), &league);
  for (int row = 0; row < 8; ++row) {
    league.table[row].club->division = league.comp_record;
    league.set_row(row, 30 - 3 * row, 14);
  }
  league.qualify_by_table();
  const int32_t expected[] = {2, 2, 3, 3, -1, -1};
  for (int row = 0; row < 6; ++row) {
    const int32_t place = club_runtime_of(league.table[row].club->id)->continental_place;  // packed: by value
    EXPECT_EQ(place, expected[row]) << "position " << row + 1;
  }
  comp_table_set(league.comp_id(), nullptr);
}

}  // namespace
