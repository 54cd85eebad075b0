// Croatia's competitions piece by piece on the small world: what a new game builds, the deciders
// of level neighbours (a swap, three level clubs, a relegated pair, the kept order after them),
// the calendar's 29 February row in a common and a leap year, the cup's entries, the season
// change's exchange with the lower divisions and the split of the second divisions by latitude.
#include "code/comp/nations/croatia/croatia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/nations/nation_clubs.h"
#include "tests/code/comp/nations/nation_results.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;
using test::empty_record;
using test::fixtures_of;
using test::played;

class CroatiaTest : public test::NationWorldTest {
 protected:
  void new_croatian_game() { new_nation_game("Croatia", false); }
  static CRO_A1* first() { return dynamic_cast<CRO_A1*>(division(CROATIAN_FIRST_DIVISION)); }
  static CRO_DIVISION* south() { return dynamic_cast<CRO_DIVISION*>(division(CROATIAN_A2_A_DIVISION)); }
  static CRO_DIVISION* north() { return dynamic_cast<CRO_DIVISION*>(division(CROATIAN_A2_B_DIVISION)); }
  static CRO_CUP* cup() { return dynamic_cast<CRO_CUP*>(comp_table_get(CROATIAN_CUP)); }

  // Every club has played its thirty games: each row two points below the one above, except the
  // rows listed, which are level with the row above; goals keep the order among level clubs.
  static void finish_table(CRO_DIVISION& league, std::initializer_list<int> level_with_above) {
    league.complete_rounds();
    int points = 80;
    for (int i = 0; i < league.team_count; ++i) {
      if (i > 0 && std::find(level_with_above.begin(), level_with_above.end(), i) == level_with_above.end())
        points -= 2;
      TABLE_BLOCK& t = league.table[i].total;
      t.played = static_cast<int8_t>(league.rounds);
      t.points = static_cast<int16_t>(points);
      t.goals_for = static_cast<int16_t>(60 - i);
      t.goals_against = 20;
    }
  }
  // The day after the league's last match day, as the evening step sees it.
  static void step_after_season(CRO_DIVISION& league, int days_after = 1) {
    league.process_day(league.schedule_date(league.match_days - 1).add_days(static_cast<int16_t>(days_after)), 1);
  }
  // The deciders' matches played so that the clubs listed win theirs (1-0 in both legs), in date
  // order, each leg once (a second leg may be filed only once the first is played).
  static void play_deciders(CRO_DIVISION& league, const std::vector<CLUB*>& winners) {
    const DATE from = DATE::from_day_month_year(1, 4, league.season + 1);
    const DATE to = DATE::from_day_month_year(30, 4, league.season + 1);
    std::set<std::tuple<int32_t, int32_t, int16_t>> done;
    MATCH_RECORD m = empty_record();
    for (int pass = 0; pass < 4; ++pass) {
      std::vector<FIXTURE> legs = fixtures_of(league, CRO_DIVISION::DECIDER_STAGE, from, to);
      std::sort(legs.begin(), legs.end(),
                [](const FIXTURE& a, const FIXTURE& b) { return a.year * 400 + a.day < b.year * 400 + b.day; });
      for (const FIXTURE& f : legs) {
        if (!done.insert({f.home_id, f.away_id, f.day}).second) continue;
        const bool home_wins = std::find(winners.begin(), winners.end(), f.home) != winners.end();
        FIXTURE result = played(f, home_wins ? 1 : 0, home_wins ? 0 : 1);
        league.process_fixture(&result, &m);
      }
    }
    EXPECT_FALSE(done.empty());
  }
};

TEST_F(CroatiaTest, ANewGameBuildsThreeLeaguesAndTheCup) {
  new_croatian_game();
  EXPECT_TRUE(test::take_message_boxes().empty());
  const struct {
    CRO_DIVISION* league;
    int32_t prize_pool;
    int32_t above, below;
  } cases[] = {{first(), 4080000, -1, CROATIAN_A2_A_DIVISION},
               {south(), 1360000, CROATIAN_FIRST_DIVISION, CROATIAN_A2_B_DIVISION},
               {north(), 1360000, CROATIAN_A2_A_DIVISION, -1}};
  for (const auto& c : cases) {
    ASSERT_NE(c.league, nullptr);
    SCOPED_TRACE(c.league->profile().source);
    EXPECT_EQ(c.league->team_count, 16);
    EXPECT_EQ(c.league->match_days, 30);
    EXPECT_EQ(c.league->prize_pool, c.prize_pool);
    EXPECT_EQ(c.league->comp_above, c.above);
    EXPECT_EQ(c.league->comp_below, c.below);
    EXPECT_EQ(c.league->tie_breaks[0], TIE_HEAD_TO_HEAD);
    EXPECT_TRUE(c.league->league_flags & LEAGUE_ROUNDS_IN_ORDER);
    EXPECT_EQ(c.league->decider_pending, 1);
    EXPECT_EQ(c.league->placings_done, 1);
    EXPECT_EQ(c.league->ruling_body, 33);
  }
  // The cup: the 32 second-division clubs with drawn seeds, then the first division with seed 0,
  // entering in the first round.
  CRO_CUP* croatian_cup = cup();
  ASSERT_NE(croatian_cup, nullptr);
  ASSERT_EQ(croatian_cup->team_count, 48);
  for (int i = 0; i < 48; ++i) {
    const CLUB_COMP* division = croatian_cup->entries[i].club->division;
    if (i < 32) {
      EXPECT_TRUE(division == south()->comp_record || division == north()->comp_record) << i;
      EXPECT_GE(croatian_cup->entries[i].seed, 0);
      EXPECT_LT(croatian_cup->entries[i].seed, 50);
    } else {
      EXPECT_EQ(division, first()->comp_record) << i;
      EXPECT_EQ(croatian_cup->entries[i].seed, 0);
    }
  }
  EXPECT_EQ(croatian_cup->meetings, 6);
  EXPECT_EQ(test::copy_of(croatian_cup->rounds[1].first_entering), 32);
  EXPECT_EQ(test::copy_of(croatian_cup->rounds[1].entering_count), 16);
  EXPECT_EQ(croatian_cup->prize_pool, 100000);
}

// The cases of the decider check: which rows play, and the table once the deciders are played.
TEST_F(CroatiaTest, LevelNeighboursPlayDecidersForTheHigherPlace) {
  const struct {
    const char* name;
    std::initializer_list<int> level;  // rows level with the row above
    std::vector<int> pairs;            // the first row of each decider pair
    bool lower_wins;                   // the lower-placed club wins its decider
  } cases[] = {
      {"swap", {1}, {0}, true},
      {"kept", {5}, {4}, false},
      {"three level", {1, 2}, {0}, true},
      {"relegated pair", {15}, {}, false},
      {"two deciders", {3, 9}, {2, 8}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    new_croatian_game();
    CRO_DIVISION& league = *south();
    finish_table(league, c.level);
    std::vector<CLUB*> order;
    for (int i = 0; i < 16; ++i) order.push_back(league.table[i].club);
    test::take_message_boxes();
    step_after_season(league);
    if (c.pairs.empty()) {
      // Settled at once: no stage, the check done and the prize money's turn come.
      EXPECT_EQ(league.last_stage, -1);
      EXPECT_EQ(league.decider_pending, 0);
      step_after_season(league, 2);
      EXPECT_EQ(league.placings_done, 1);
      EXPECT_EQ(comp_history_find(league.comp_record, 0), order[0]);
      EXPECT_EQ(league.table[14].fate, FATE_RELEGATED);
      EXPECT_EQ(league.table[15].fate, FATE_RELEGATED);
      free_game(1);
      continue;
    }
    ASSERT_EQ(league.last_stage, CRO_DIVISION::DECIDER_STAGE);
    EXPECT_EQ(league.decider_count, c.pairs.size());
    EXPECT_EQ(league.tie_breaks[0], TIE_KEEP_ORDER);
    CUP* deciders = cup_cast(league.get_stage(CRO_DIVISION::DECIDER_STAGE));
    ASSERT_NE(deciders, nullptr);
    ASSERT_EQ(deciders->team_count, static_cast<int16_t>(2 * c.pairs.size()));
    std::vector<CLUB*> winners;
    std::vector<CLUB*> expected = order;
    for (size_t p = 0; p < c.pairs.size(); ++p) {
      const int row = c.pairs[p];
      EXPECT_EQ(deciders->entries[2 * p].club, order[static_cast<size_t>(row)]);
      EXPECT_EQ(deciders->entries[2 * p + 1].club, order[static_cast<size_t>(row + 1)]);
      EXPECT_EQ(league.table[row].fate, FATE_PROMOTION_PLAY_OFF);
      winners.push_back(order[static_cast<size_t>(c.lower_wins ? row + 1 : row)]);
      if (c.lower_wins) std::swap(expected[static_cast<size_t>(row)], expected[static_cast<size_t>(row + 1)]);
    }
    play_deciders(league, winners);
    EXPECT_EQ(league.decider_pending, 0);
    EXPECT_EQ(league.season_done, 1);
    league.sort_table();
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(league.table[i].club, expected[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(league.table[i].position, i);
    }
    // A third club level with a pair keeps its place and plays nothing.
    if (c.level.size() == 2 && c.pairs.size() == 1) {
      EXPECT_EQ(league.table[2].club, order[2]);
    }
    // The next evening closes the season with the table as the deciders left it.
    step_after_season(league, 30);
    EXPECT_EQ(league.placings_done, 1);
    EXPECT_EQ(comp_history_find(league.comp_record, 0), expected[0]);
    EXPECT_EQ(league.table[0].fate, FATE_CHAMPIONS);
    EXPECT_TRUE(test::take_message_boxes().empty());
    free_game(1);
  }
}

// After the deciders the first tie-break keeps the order until the next season's rules.
TEST_F(CroatiaTest, TheKeptOrderLastsUntilTheNextSeason) {
  new_croatian_game();
  CRO_DIVISION& league = *north();
  finish_table(league, {7});
  step_after_season(league);
  ASSERT_EQ(league.tie_breaks[0], TIE_KEEP_ORDER);
  league.new_season();
  EXPECT_EQ(league.tie_breaks[0], TIE_HEAD_TO_HEAD);
  EXPECT_EQ(league.decider_count, 0);
  EXPECT_EQ(league.stage_count, 0);
  EXPECT_EQ(league.last_stage, -1);
  EXPECT_EQ(league.decider_pending, 1);
  test::take_message_boxes();
}

// The row of 29 February is 1 March in a common year and moves to the nearest Tuesday, with no
// box: 4 March 2003, 2 March 2004.
TEST_F(CroatiaTest, TheTwentyNinthOfFebruaryRowInACommonAndALeapYear) {
  new_croatian_game();
  CRO_DIVISION& league = *first();
  const struct {
    int16_t season;
    int day, month;
  } cases[] = {{2002, 4, 2}, {2003, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    test::take_message_boxes();
    league.season = c.season;
    int16_t count = 0, code = 0;
    auto* rows = static_cast<SCHEDULE_DAY*>(league.build_calendar(-1, &count, &code, nullptr));
    ASSERT_EQ(count, 30);
    std::swap(rows, league.schedule);
    const DATE row = league.schedule_date(18);
    std::swap(rows, league.schedule);
    std::free(rows);
    EXPECT_TRUE(row == DATE::from_day_month_year(c.day, c.month, c.season + 1));
    EXPECT_EQ(row.weekday(), 1);
    EXPECT_TRUE(test::take_message_boxes().empty());
  }
}

// Four clubs of the lower divisions (among the twelve most reputed) come up in the place of the
// second divisions' relegated clubs; with fewer than four nothing moves.
TEST_F(CroatiaTest, FourComeUpFromTheLowerDivisionsOrNone) {
  for (const int lower_clubs : {12, 3}) {
    SCOPED_TRACE(lower_clubs);
    new_croatian_game();
    std::vector<CLUB*> lower = nation_clubs_where([](const CLUB& c) {
      return c.nation == &db_nations[CROATIA] && c.division && c.division != first()->comp_record &&
             c.division != south()->comp_record && c.division != north()->comp_record;
    });
    ASSERT_GE(lower.size(), 12u);
    for (size_t k = static_cast<size_t>(lower_clubs); k < lower.size(); ++k) lower[k]->division = nullptr;
    for (CRO_DIVISION* league : {south(), north()})
      for (int i = 14; i < 16; ++i) league->table[i].fate = FATE_RELEGATED;
    first()->promote_from_lower();
    const int up = lower_clubs >= 4 ? 4 : 0;
    EXPECT_EQ(clubs_in(south()->comp_record), 16 + up - (up ? 2 : 0));
    EXPECT_EQ(clubs_in(north()->comp_record), 16 - (up ? 2 : 0));
    for (CRO_DIVISION* league : {south(), north()})
      for (int i = 14; i < 16; ++i)
        EXPECT_EQ(league->table[i].club->division == record_of(A_LOWER_DIVISION), up > 0) << i;
    free_game(1);
  }
}

// The split depends only on the grounds' latitude: the southern sixteen in A2A.
TEST_F(CroatiaTest, TheSecondDivisionsSplitByLatitude) {
  new_croatian_game();
  // Mix the divisions up first: the split must not depend on them.
  for (int i = 0; i < 4; ++i) std::swap(south()->table[i].club->division, north()->table[i].club->division);
  first()->split_second_divisions();
  double southern_most = -1000, northern_least = 1000;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const double latitude = nation_ground_latitude(&db_clubs[i], 0);
    if (db_clubs[i].division == south()->comp_record) southern_most = std::max(southern_most, latitude);
    if (db_clubs[i].division == north()->comp_record) northern_least = std::min(northern_least, latitude);
  }
  EXPECT_EQ(clubs_in(south()->comp_record), 16);
  EXPECT_EQ(clubs_in(north()->comp_record), 16);
  EXPECT_LE(southern_most, northern_least);
}

// A cup short of its 48 is not played that season.
TEST_F(CroatiaTest, ACupShortOfClubsIsNotPlayed) {
  new_croatian_game();
  first()->table[0].club->division = nullptr;
  cup()->new_season();
  EXPECT_TRUE(cup()->shelved());
  test::take_message_boxes();
}

}  // namespace
