// The operation bodies national classes share (a fixed prize pool with the cup's own calendar, the
// final placings handed to a stage, no first matches) and the fixed calendars' rows: the year
// offsets of league days and cup rounds and the kind of a day's picks.
#include <gtest/gtest.h>

#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_cup.h"
#include "code/comp/nations/nation_shared.h"
#include "framework/date.h"

namespace {

class TWO_ROUND_CUP : public CUP {
 public:
  explicit TWO_ROUND_CUP(bool has_rows) : has_rows_(has_rows) {}
  ~TWO_ROUND_CUP() override { free_season(); }
  void* build_calendar(int mode, int16_t* row_count, int16_t* code, int8_t*) override {
    *row_count = 0;
    if (!has_rows_ || mode != COMP_MAIN_OBJECT) return nullptr;
    *row_count = 2;
    *code = 160;
    return std::calloc(2, sizeof(CUP_ROUND));
  }

 private:
  bool has_rows_;
};

TEST(NationShared, ACupsFixedPoolTakesItsOwnCalendar) {
  TWO_ROUND_CUP cup(true);
  EXPECT_EQ(cup_rules_pool(cup, 1000000), 1);
  EXPECT_EQ(cup.prize_pool, 1000000);
  EXPECT_EQ(cup.meetings, 2);
  EXPECT_EQ(cup.stage_code, 160);
  EXPECT_NE(cup.rounds, nullptr);
  TWO_ROUND_CUP without(false);
  EXPECT_EQ(cup_rules_pool(without, 200000), -1);
  EXPECT_EQ(without.rounds, nullptr);
  EXPECT_EQ(comp_answer_yes(), 1);
  FIXTURE first_leg;
  first_leg.round_code = 120 + 3;
  FIXTURE single;
  single.round_code = 120;
  EXPECT_FALSE(comp_answer_not_first_match(&single, &first_leg));
  EXPECT_FALSE(comp_answer_not_first_match(&first_leg, &single));
}

// A cup round's dates fall in the next year from January to June unless the round gives its own
// year offset; its draw options and placing code go into the row.
TEST(NationShared, CupRoundsTakeTheirYearOffset) {
  NATION_CUP_ROUND table[3] = {
      {10, 5, NATION_JAN, NATION_EXACT, 20, NATION_JAN, NATION_EXACT, NATION_AFTERNOON, 0, {0, 0, 0}, 4, 2, 1, 2, 0, 0, 1, 0, 0, 0, 0},
      {20, 5, NATION_MAR, NATION_EXACT, 20, NATION_MAR, NATION_EXACT, NATION_AFTERNOON, 0, {0, 0, 0}, 4, 2, 1, 2, 0, 0, 1, 0, 0, 0, 0},
      {30, 5, NATION_SEP, NATION_EXACT, 20, NATION_OCT, NATION_EXACT, NATION_EVENING, 0, {0, 0, 0}, 4, 2, 1, 2, 0, 0, 1, 0, 0, 0, 0},
  };
  table[1].year_offset = 0;
  table[1].draw_options = CUP_DRAW_NATIONS_APART;
  table[1].placing_code = 7;
  table[2].year_offset = 1;
  CUP_ROUND* rows = nation_cup_rows(table, 3, 2001, "test.cpp", 1);
  ASSERT_NE(rows, nullptr);
  const DATE expected[3][2] = {
      {DATE::from_day_month_year(5, NATION_JAN, 2002), DATE::from_day_month_year(20, NATION_JAN, 2002)},
      {DATE::from_day_month_year(5, NATION_MAR, 2001), DATE::from_day_month_year(20, NATION_MAR, 2001)},
      {DATE::from_day_month_year(5, NATION_SEP, 2002), DATE::from_day_month_year(20, NATION_OCT, 2002)},
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(DATE::from_day_of_year(rows[i].draw_day, 2001 + rows[i].draw_year_offset), expected[i][0]) << i;
    EXPECT_EQ(DATE::from_day_of_year(rows[i].match_day, 2001 + rows[i].match_year_offset), expected[i][1]) << i;
    EXPECT_EQ(+rows[i].round_code, table[i].code);
  }
  EXPECT_EQ(+rows[0].draw_options, 0);
  EXPECT_EQ(+rows[1].draw_options, CUP_DRAW_NATIONS_APART);
  EXPECT_EQ(+rows[1].placing_code, 7);
  std::free(rows);
}

// League days: a summer season's months give the year offset, or the day gives its own; the
// picks of a day are written with their kind (2 unless the pattern says otherwise).
TEST(NationShared, LeagueDaysTakeTheirYearOffsetAndPickKind) {
  constexpr NATION_PICKS televised = {1, {{NATION_SUNDAY, NATION_AFTERNOON}}};
  constexpr NATION_PICKS plain = {2, {{NATION_FRIDAY, NATION_EVENING}, {NATION_MONDAY, NATION_EVENING}}, NATION_PICK_PLAIN};
  const NATION_DAY days[] = {
      nation_day(9, NATION_AUG, NATION_EXACT, NATION_AFTERNOON, &plain),
      nation_day(31, NATION_JAN, NATION_EXACT, NATION_AFTERNOON, &televised),
      nation_day_in(0, 15, NATION_MAR, NATION_EXACT, NATION_EVENING),
  };
  LEAGUE league;
  league.season = 2001;
  int16_t count = 0;
  SCHEDULE_DAY* rows = nation_schedule(league, {nation_days(days)}, &count, "test.cpp", 1);
  ASSERT_EQ(count, 3);
  league.schedule = rows;
  league.match_days = count;
  EXPECT_EQ(league.schedule_date(0), DATE::from_day_month_year(9, NATION_AUG, 2001));
  EXPECT_EQ(league.schedule_date(1), DATE::from_day_month_year(31, NATION_JAN, 2002));
  EXPECT_EQ(league.schedule_date(2), DATE::from_day_month_year(15, NATION_MAR, 2001));
  EXPECT_EQ(+rows[0].slots[0].kind, NATION_PICK_PLAIN);
  EXPECT_EQ(+rows[0].slots[1].kind, NATION_PICK_PLAIN);
  EXPECT_EQ(+rows[0].slots[1].weekday, NATION_MONDAY);
  EXPECT_EQ(+rows[0].slots[2].kind, MATCH_SLOT_UNUSED);
  EXPECT_EQ(+rows[1].slots[0].kind, NATION_PICK_TELEVISED);
  EXPECT_EQ(rows[2].slots[0].kind, MATCH_SLOT_UNUSED);
  EXPECT_EQ(rows[2].time_slot, NATION_EVENING);
  league.schedule = nullptr;
  std::free(rows);
}

class PLACINGS_COUNTER : public COMP {
 public:
  void record_final_placings() override { ++calls; }
  int calls = 0;
};

TEST(NationShared, FinalPlacingsComeFromTheStage) {
  PLACINGS_COUNTER main, stage;
  COMP* stages[1] = {&stage};
  main.stage_count = 1;
  placings_from_stage_n(main, 0);  // the stage is not there yet
  main.next_stages = stages;
  main.last_stage = 0;
  placings_from_stage_n(main, 0);
  placings_from_stage_n(main, 1);
  EXPECT_EQ(stage.calls, 1);
  EXPECT_EQ(main.calls, 0);
  main.next_stages = nullptr;
}

}  // namespace
