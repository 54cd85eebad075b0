// England's league classes piece by piece: dates moved to their weekday, the Christmas rows of
// every weekday of 1 December, prize pools and television money by year and last division, the
// progress codes of the play-off divisions, a premier division short of clubs and the conference
// champions' ground test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "code/club/finance_manager.h"
#include "code/comp/calendar_rows.h"
#include "code/comp/comp_services.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/england/england.h"
#include "code/comp/nations/nation_calendar.h"
#include "framework/date.h"
#include "tests/code/comp/nations/england_world.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"

namespace {

using namespace named_index;

// A calendar of one row built for the season: the row's date.
DATE one_row(int season, const NATION_DAY& day) {
  LEAGUE league;
  league.season = static_cast<int16_t>(season);
  int16_t rows = 0;
  const NATION_DAY days[] = {day};
  SCHEDULE_DAY* schedule = nation_schedule(league, {nation_days(days)}, &rows, "test.cpp", 1);
  EXPECT_EQ(rows, 1);
  const DATE date = DATE::from_day_of_year(schedule[0].day, season + schedule[0].year_offset);
  std::free(schedule);
  return date;
}

TEST(EnglandCalendar, DatesMoveToTheNearestDayOfTheirWeekday) {
  struct CASE {
    NATION_DAY day;
    int season;
    int day_of_month, month, year;
  };
  const CASE cases[] = {
      {nation_day(16, NATION_DEC, NATION_SATURDAY, NATION_AFTERNOON), 2001, 15, NATION_DEC, 2001},
      // 31 January and 3 February land on the same Saturday in 2002; both rows are kept.
      {nation_day(31, NATION_JAN, NATION_SATURDAY, NATION_AFTERNOON), 2001, 2, NATION_FEB, 2002},
      {nation_day(3, NATION_FEB, NATION_SATURDAY, NATION_AFTERNOON), 2001, 2, NATION_FEB, 2002},
      {nation_day(28, NATION_MAY, NATION_MONDAY, NATION_EVENING), 2001, 27, NATION_MAY, 2002},
      {nation_day(25, NATION_DEC, NATION_EXACT, NATION_AFTERNOON), 2001, 25, NATION_DEC, 2001},
      {nation_day(1, NATION_JAN, NATION_EXACT, NATION_AFTERNOON), 2003, 1, NATION_JAN, 2004},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(one_row(c.season, c.day), DATE::from_day_month_year(c.day_of_month, c.month, c.year))
        << c.day.day << "/" << int(c.day.month) << " in " << c.season;
  // Every weekday code, every year: the day of that weekday at most three days away.
  for (int season = 1998; season < 2012; ++season)
    for (int8_t weekday = 0; weekday < 7; ++weekday) {
      const DATE moved = one_row(season, nation_day(16, NATION_DEC, weekday, NATION_AFTERNOON));
      const DATE nominal = DATE::from_day_month_year(16, NATION_DEC, season);
      EXPECT_EQ(moved.weekday(), weekday);
      EXPECT_LE(std::abs(moved.days_since(nominal)), 3) << season << " " << int(weekday);
    }
}

TEST(EnglandCalendar, ChristmasRowsFollowTheWeekdayOfTheFirstOfDecember) {
  struct ROW {
    int day;
    int month;
    uint8_t slot;
  };
  struct CASE {
    int weekday;
    ROW league[4];
    ROW conference[2];
  };
  constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
  constexpr int D = NATION_DEC, J = NATION_JAN;
  const CASE cases[] = {
      {NATION_MONDAY, {{20, D, A}, {27, D, A}, {30, D, E}, {3, J, A}}, {{23, D, A}, {26, D, A}}},
      {NATION_TUESDAY, {{21, D, A}, {26, D, A}, {28, D, A}, {1, J, A}}, {{21, D, E}, {26, D, A}}},
      {NATION_WEDNESDAY, {{22, D, A}, {26, D, A}, {29, D, A}, {1, J, A}}, {{26, D, A}, {29, D, E}}},
      {NATION_THURSDAY, {{23, D, A}, {26, D, A}, {30, D, A}, {1, J, A}}, {{26, D, A}, {28, D, E}}},
      {NATION_FRIDAY, {{21, D, E}, {26, D, A}, {31, D, A}, {4, J, E}}, {{27, D, A}, {30, D, E}}},
      {NATION_SATURDAY, {{22, D, E}, {26, D, A}, {28, D, E}, {1, J, A}}, {{26, D, A}, {28, D, A}}},
      {NATION_SUNDAY, {{26, D, A}, {28, D, E}, {2, J, A}, {5, J, E}}, {{26, D, A}, {29, D, A}}},
  };
  for (const CASE& c : cases) {
    int season = 2000;
    while (DATE::from_day_month_year(1, NATION_DEC, season).weekday() != c.weekday) ++season;
    SCOPED_TRACE(season);
    for (bool conference : {false, true}) {
      const NATION_DAYS rows = england_christmas_rows(season, conference);
      const ROW* expected = conference ? c.conference : c.league;
      ASSERT_EQ(rows.count, conference ? 2 : 4);
      for (int i = 0; i < rows.count; ++i) {
        const NATION_DAY& row = rows.days[i];
        EXPECT_EQ(row.day, expected[i].day) << i;
        EXPECT_EQ(row.month, expected[i].month) << i;
        EXPECT_EQ(row.time_slot, expected[i].slot) << i;
        EXPECT_EQ(row.weekday, NATION_EXACT);
        EXPECT_EQ(row.year_offset, row.month == NATION_JAN ? 1 : 0);
      }
    }
  }
}

// ---- Money and progress codes on the small world ----

std::map<const CLUB*, int32_t> tv_paid;
bool finance_exists() { return true; }
void add_tv_income(CLUB* club, int32_t amount) { tv_paid[club] += amount; }
int16_t codes_seen[3];
void stats_set_club_stage(COMP_STATS*, CLUB*, int16_t a, int16_t b, int16_t c) {
  codes_seen[0] = a;
  codes_seen[1] = b;
  codes_seen[2] = c;
}

class EnglandClassesTest : public test::EnglandWorldTest {
 protected:
  EnglandClassesTest() : saved_league_(league_services), saved_comp_(comp_services) {}
  // The game is freed while the game's own services are in place (its competitions free their
  // statistics through them), and only then are the services the test changed put back.
  ~EnglandClassesTest() override {
    free_game(1);
    league_services = saved_league_;
    comp_services = saved_comp_;
  }
  LEAGUE_SERVICES saved_league_;
  COMP_SERVICES saved_comp_;
};

TEST_F(EnglandClassesTest, PrizePoolsAndTelevisionMoneyByYear) {
  new_england_game(true);
  league_services.finance_exists = finance_exists;
  league_services.add_tv_income = add_tv_income;
  struct CASE {
    int32_t division;
    int32_t pool;
    int32_t until_1999, from_2000;
  };
  const CASE cases[] = {
      {ENGLISH_PREMIER_DIVISION, 52500000, 5000000, 12000000}, {ENGLISH_FIRST_DIVISION, 21000000, 1000000, -1},
      {ENGLISH_SECOND_DIVISION, 6000000, 300000, 2500000},     {ENGLISH_THIRD_DIVISION, 3000000, 200000, 1000000},
      {ENGLISH_CONFERENCE, 1265000, 100000, 100000},
  };
  for (const CASE& c : cases) {
    auto* league = dynamic_cast<NATION_LEAGUE*>(division(c.division));
    ASSERT_NE(league, nullptr) << c.division;
    EXPECT_EQ(league->prize_pool, c.pool);
    EXPECT_EQ(league->prize_mode, PRIZE_BY_POSITION);
    for (int year : {1999, 2000}) {
      current_date.year = static_cast<int16_t>(year);
      tv_paid.clear();
      league->pay_tv_money();
      const int32_t each = year == 1999 ? c.until_1999 : c.from_2000;
      if (each < 0) continue;  // the first division's by last division, below
      for (int i = 0; i < league->team_count; ++i)
        EXPECT_EQ(tv_paid[league->table[i].club], each) << league->comp_record->name << " " << year;
    }
  }
  // From 2000 the first division pays by the last division: the premier's relegated clubs most,
  // clubs from the first or second division less, others nothing.
  auto* first = dynamic_cast<NATION_LEAGUE*>(division(ENGLISH_FIRST_DIVISION));
  ASSERT_NE(first, nullptr);
  const int32_t last_divisions[] = {ENGLISH_PREMIER_DIVISION, ENGLISH_FIRST_DIVISION, ENGLISH_SECOND_DIVISION,
                                    ENGLISH_THIRD_DIVISION};
  const int32_t expected[] = {5877777, 4100000, 4100000, 0};
  for (int i = 0; i < 4; ++i) first->table[i].club->last_division = record_of(last_divisions[i]);
  tv_paid.clear();
  first->pay_tv_money();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tv_paid[first->table[i].club], expected[i]) << i;
}

TEST_F(EnglandClassesTest, PlayOffDivisionsMapTheirProgressCodes) {
  new_england_game(true);
  comp_services.stats_set_club_stage = stats_set_club_stage;
  struct CASE {
    int32_t division;
    int stage;
    int16_t in[3];
    int16_t out[3];
  };
  const CASE cases[] = {
      {ENGLISH_FIRST_DIVISION, -1, {5, 4, 6}, {5, 3, 6}},  // the play-off places as one
      {ENGLISH_FIRST_DIVISION, -1, {1, 2, 7}, {1, 2, 7}},
      {ENGLISH_SECOND_DIVISION, -1, {3, 6, 3}, {3, 3, 6}},
      {ENGLISH_FIRST_DIVISION, 0, {1, 2, 3}, {3, 4, 5}},   // the play-off rounds after the table
      {ENGLISH_FIRST_DIVISION, 0, {4, 0, 2}, {4, 0, 4}},
      {ENGLISH_FIRST_DIVISION, 1, {1, 2, 3}, {1, 2, 3}},   // no such stage
      {ENGLISH_THIRD_DIVISION, -1, {7, 7, 4}, {7, 4, 7}},  // one place lower in the third
      {ENGLISH_THIRD_DIVISION, -1, {3, 3, 8}, {3, 3, 8}},
      {ENGLISH_THIRD_DIVISION, 0, {1, 2, 3}, {4, 5, 6}},
  };
  for (const CASE& c : cases) {
    LEAGUE* league = division(c.division);
    codes_seen[0] = codes_seen[1] = codes_seen[2] = -99;
    league->set_club_stage(league->table[0].club, c.stage, c.in[0], c.in[1], c.in[2]);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(codes_seen[k], c.out[k]) << league->comp_record->name << " stage " << c.stage << " code " << k;
  }
}

TEST_F(EnglandClassesTest, APremierDivisionShortOfClubsPlaysNothing) {
  select("England");
  // One premier club goes down before the game is built: 19 are left.
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].division == record_of(ENGLISH_PREMIER_DIVISION)) {
      db_clubs[i].division = record_of(ENGLISH_FIRST_DIVISION);
      break;
    }
  ASSERT_EQ(new_game(0), 1);
  bool picker_box = false;
  for (const auto& box : test::take_message_boxes())
    picker_box |= box.find("eng_prm.cpp 84") != std::string::npos;
  EXPECT_TRUE(picker_box);
  int premier = 0, first = 0;
  test::SEASON_WATCH watch;
  watch.played = [&](const FIXTURE& f) {
    premier += f.comp == record_of(ENGLISH_PREMIER_DIVISION) ? 1 : 0;
    first += f.comp == record_of(ENGLISH_FIRST_DIVISION) ? 1 : 0;
  };
  test::play_slots(3 * 80, watch);
  EXPECT_EQ(premier, 0);
  EXPECT_GT(first, 0);
  test::take_message_boxes();
}

// The conference's champions go up only when their ground offers the third division's 6,000
// places with 1,000 seats, or their board can pay to build them; otherwise the third's last club
// stays up.
TEST_F(EnglandClassesTest, TheConferenceChampionsGroundDecidesTheirPromotion) {
  for (bool ground_passes : {true, false}) {
    SCOPED_TRACE(ground_passes);
    new_england_game(true);
    LEAGUE* third = division(ENGLISH_THIRD_DIVISION);
    LEAGUE* conference = division(ENGLISH_CONFERENCE);
    CLUB* champions = conference->table[0].club;
    CLUB* last = third->table[third->team_count - 1].club;
    conference->table[0].fate = FATE_CHAMPIONS;
    third->table[third->team_count - 1].fate = FATE_RELEGATED;
    champions->stadium->capacity = ground_passes ? 6000 : 5999;
    champions->stadium->seated_capacity = 1000;
    if (!ground_passes) {
      // The one place more would cost 750,050: a board with nothing in the bank and a chairman of
      // the least means (500,000 a level) refuses to build it.
      ASSERT_NE(current_finance_manager, nullptr);
      ASSERT_TRUE(champions->chairman && champions->chairman->non_player);
      current_finance_manager->get_club_finance(champions)->balance = 0;
      champions->chairman->non_player->resources = 1;
    }
    auto* premier = dynamic_cast<ENG_PRM*>(division(ENGLISH_PREMIER_DIVISION));
    ASSERT_NE(premier, nullptr);
    premier->promote_and_relegate(1);
    EXPECT_EQ(champions->division, record_of(ground_passes ? ENGLISH_THIRD_DIVISION : ENGLISH_CONFERENCE));
    EXPECT_EQ(last->division, record_of(ground_passes ? ENGLISH_CONFERENCE : ENGLISH_THIRD_DIVISION));
    EXPECT_EQ(third->table[third->team_count - 1].fate, ground_passes ? FATE_NONE : FATE_SAFE);
    free_game(1);
  }
}

}  // namespace
