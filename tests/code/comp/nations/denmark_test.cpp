// Denmark's competitions piece by piece on the small world: what a new game builds (the
// qualification league's clubs in the pool), the calendars of odd and even seasons, the exchange
// of the second division with the pool, and the cup's entries by group.
#include "code/comp/nations/denmark/denmark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "tests/code/comp/nations/nation_world.h"
#include "tests/support/test_env.h"

namespace {

using namespace named_index;

class DenmarkTest : public test::NationWorldTest {
 protected:
  void new_danish_game() { new_nation_game("Denmark", false); }
  static DEN_PRM* premier() { return dynamic_cast<DEN_PRM*>(division(DANISH_PREMIER_DIVISION)); }
  static DEN_DIVISION* first() { return dynamic_cast<DEN_DIVISION*>(division(DANISH_FIRST_DIVISION)); }
  static DEN_DIVISION* second() { return dynamic_cast<DEN_DIVISION*>(division(DANISH_SECOND_DIVISION)); }
  static DEN_CUP* cup() { return dynamic_cast<DEN_CUP*>(comp_table_get(DANISH_CUP)); }
  // The Danish clubs of the pool below the second division.
  static std::vector<CLUB*> pool() {
    std::vector<CLUB*> clubs;
    for (int32_t i = 0; i < db_club_count; ++i)
      if (db_clubs[i].division == record_of(A_LOWER_DIVISION) && db_clubs[i].nation == &db_nations[DENMARK])
        clubs.push_back(&db_clubs[i]);
    return clubs;
  }
  // The dates of a division's calendar for the season.
  static std::vector<DATE> days_of(LEAGUE& league, int16_t season) {
    const int16_t kept = league.season;
    league.season = season;
    int16_t count = 0, code = 0;
    auto* rows = static_cast<SCHEDULE_DAY*>(league.build_calendar(-1, &count, &code, nullptr));
    std::swap(rows, league.schedule);
    std::vector<DATE> dates;
    for (int i = 0; i < count; ++i) dates.push_back(league.schedule_date(i));
    std::swap(rows, league.schedule);
    std::free(rows);
    league.season = kept;
    return dates;
  }
};

TEST_F(DenmarkTest, ANewGameBuildsThreeDivisionsAndTheCupWithThePool) {
  // The generated world puts clubs in the qualification league; the game plays them in the pool.
  select("Denmark");
  EXPECT_GT(clubs_in(record_of(DANISH_KVALIFIKATIONSRAKKEN)), 0);
  const size_t pool_before = pool().size() + static_cast<size_t>(clubs_in(record_of(DANISH_KVALIFIKATIONSRAKKEN)));
  ASSERT_EQ(new_game(0), 1);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(clubs_in(record_of(DANISH_KVALIFIKATIONSRAKKEN)), 0);
  EXPECT_EQ(pool().size(), pool_before);
  ASSERT_NE(premier(), nullptr);
  ASSERT_NE(first(), nullptr);
  ASSERT_NE(second(), nullptr);
  const struct {
    LEAGUE* league;
    int teams, days, meetings;
    int32_t prize_pool;
    int32_t below;
  } cases[] = {{premier(), 12, 33, 3, 3900000, DANISH_FIRST_DIVISION},
               {first(), 16, 30, 2, 1360000, DANISH_SECOND_DIVISION},
               {second(), 16, 30, 2, 680000, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.teams);
    EXPECT_EQ(c.league->team_count, c.teams);
    EXPECT_EQ(c.league->match_days, c.days);
    EXPECT_EQ(c.league->meetings, c.meetings);
    EXPECT_EQ(c.league->prize_pool, c.prize_pool);
    EXPECT_EQ(c.league->comp_below, c.below);
    EXPECT_EQ(c.league->ruling_body, 8);
  }
  DEN_CUP* danish_cup = cup();
  ASSERT_NE(danish_cup, nullptr);
  ASSERT_EQ(danish_cup->team_count, 92);
  EXPECT_EQ(danish_cup->meetings, 8);
  EXPECT_EQ(danish_cup->prize_pool, 800000);
}

// The entries by group: 48 pool clubs, then the second, first and premier divisions; the calendar
// puts each group in its round.
TEST_F(DenmarkTest, TheCupEntersEachGroupInItsRound) {
  new_danish_game();
  DEN_CUP* danish_cup = cup();
  ASSERT_NE(danish_cup, nullptr);
  const struct {
    int from, to;
    int32_t division;
    int round;
  } groups[] = {{0, 48, A_LOWER_DIVISION, 0},         {48, 64, DANISH_SECOND_DIVISION, 0},
                {64, 72, DANISH_FIRST_DIVISION, 1},   {72, 80, DANISH_FIRST_DIVISION, 2},
                {80, 86, DANISH_PREMIER_DIVISION, 3}, {86, 92, DANISH_PREMIER_DIVISION, 4}};
  for (const auto& g : groups) {
    for (int i = g.from; i < g.to; ++i) EXPECT_EQ(danish_cup->entries[i].club->division, record_of(g.division)) << i;
    const CUP_ROUND& round = danish_cup->rounds[g.round];
    EXPECT_LE(test::copy_of(round.first_entering), g.from);
    EXPECT_GE(round.first_entering + round.entering_count, g.to);
  }
  // The less reputed division at home until the semi-finals; the semi-final two legs a week apart,
  // extra time and penalties only in the second; the final on the Thursday nearest 1 June.
  for (int r = 0; r < 8; ++r)
    EXPECT_EQ(test::copy_of(danish_cup->rounds[r].draw_options), r <= 5 ? CUP_DRAW_HOME_BY_DIVISION : 0) << r;
  const CUP_ROUND& semi = danish_cup->rounds[6];
  EXPECT_EQ(test::copy_of(semi.legs), 2);
  EXPECT_EQ(test::copy_of(semi.leg_gap), 7);
  EXPECT_EQ(test::copy_of(semi.rules[0]), 0);
  EXPECT_EQ(test::copy_of(semi.rules[1]), 3);
  const DATE final_day = danish_cup->match_date(7);
  const DATE first_june = DATE::from_day_month_year(1, 5, danish_cup->season + 1);
  EXPECT_EQ(final_day.weekday(), 3);
  EXPECT_LE(std::abs(final_day.day - first_june.day), 3);
  EXPECT_EQ(final_day.year, danish_cup->season + 1);
  EXPECT_EQ(test::copy_of(danish_cup->rounds[7].venue_rule), 4);
}

// With fewer than 48 pool clubs the other groups move up the list and the 92 are not filled: the
// season is not played.
TEST_F(DenmarkTest, ACupShortOfPoolClubsIsNotPlayed) {
  select("Denmark");
  std::vector<CLUB*> clubs = pool();
  ASSERT_GE(clubs.size(), 48u);
  for (size_t k = 47; k < clubs.size(); ++k) clubs[k]->division = nullptr;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].division == record_of(DANISH_KVALIFIKATIONSRAKKEN)) db_clubs[i].division = nullptr;
  ASSERT_EQ(new_game(0), 1);
  test::take_message_boxes();
  ASSERT_NE(cup(), nullptr);
  EXPECT_TRUE(cup()->shelved());
  EXPECT_TRUE(cup()->is_finished(0, 0));
}

// An odd season plays two midweek rounds in March, an even one ends in June; the premier
// division's Sundays but the last carry two television slots.
TEST_F(DenmarkTest, OddAndEvenSeasonsHaveTheirOwnSprings) {
  new_danish_game();
  const struct {
    LEAGUE* league;
    int16_t season;
    int last_month;  // 0-11
    int midweek;     // Wednesday rows
  } cases[] = {{premier(), 2001, 4, 2}, {premier(), 2002, 5, 1}, {first(), 2001, 4, 3},
               {first(), 2002, 5, 2},   {second(), 2003, 4, 3},  {second(), 2004, 5, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.league->team_count * 10000 + c.season);
    const std::vector<DATE> dates = days_of(*c.league, c.season);
    ASSERT_EQ(dates.size(), c.league == premier() ? 33u : 30u);
    int midweek = 0;
    for (const DATE& d : dates) midweek += d.weekday() == 2 ? 1 : 0;
    EXPECT_EQ(midweek, c.midweek);
    const DATE last = dates.back();
    EXPECT_EQ(last.year, c.season + 1);
    EXPECT_EQ(last.weekday(), 6);
    const DATE month_start = DATE::from_day_month_year(1, c.last_month, c.season + 1);
    const DATE month_end = DATE::from_day_month_year(1, c.last_month + 1, c.season + 1);
    EXPECT_TRUE(!(last < month_start) && last < month_end);
    for (size_t i = 1; i < dates.size(); ++i) EXPECT_TRUE(dates[i - 1] < dates[i]) << i;
  }
  DEN_PRM* top = premier();
  for (int i = 0; i < top->match_days; ++i) {
    const bool sunday = top->schedule_date(i).weekday() == 6;
    const bool picks = top->schedule[i].slots[0].kind != MATCH_SLOT_UNUSED;
    EXPECT_EQ(picks, sunday && i + 1 < top->match_days) << i;
  }
}

// Four pool clubs chosen among the twelve most reputed go up; the second division's relegated
// clubs, the lowest placed first and never more than come up, go down to the pool.
TEST_F(DenmarkTest, ThePoolSendsFourOfItsBestTwelveUp) {
  const struct {
    int pool_clubs;
    int up;
  } cases[] = {{48, 4}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pool_clubs);
    new_danish_game();
    std::vector<CLUB*> clubs = pool();
    std::sort(clubs.begin(), clubs.end(), [](CLUB* a, CLUB* b) { return a->reputation > b->reputation; });
    for (size_t k = static_cast<size_t>(c.pool_clubs); k < clubs.size(); ++k) clubs[k]->division = nullptr;
    clubs.resize(std::min(clubs.size(), static_cast<size_t>(c.pool_clubs)));
    const std::set<CLUB*> best(clubs.begin(), clubs.begin() + std::min<size_t>(12, clubs.size()));
    DEN_DIVISION* sec = second();
    for (int i = 12; i < 16; ++i) sec->table[i].fate = FATE_RELEGATED;
    premier()->exchange_lower_clubs();
    int up = 0;
    for (CLUB* club : clubs)
      if (club->division == sec->comp_record) {
        ++up;
        EXPECT_TRUE(best.count(club)) << club->name;
      }
    EXPECT_EQ(up, c.up);
    EXPECT_EQ(clubs_in(sec->comp_record), 16);
    // The lowest placed go down; a relegated club without a pool club for it stays up.
    for (int i = 12; i < 16; ++i) {
      const bool down = i >= 16 - c.up;
      EXPECT_EQ(sec->table[i].club->division == record_of(A_LOWER_DIVISION), down) << i;
      if (!down) {
        EXPECT_EQ(sec->table[i].fate, FATE_SAFE) << i;
      }
    }
    free_game(1);
  }
}

}  // namespace
