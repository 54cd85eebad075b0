// The competition screen's Seedings, Average Points and Team Stats views on competitions built
// for the test: the two column pairs of seeds with their reasons and links, the average-points
// table of two or three seasons with its Stage menu, and the clubs ranked by a statistic with the
// list kept until another statistic is chosen.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/screen_harness.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

class CompViewsTest : public ::testing::Test {
 protected:
  CompViewsTest() {
    harness_.push(base_);
    harness_.begin();
    league_.comp_record = test::CompWorld::comp(0);
    EXPECT_TRUE(comp_table_set(0, &league_));
  }
  ~CompViewsTest() override {
    harness_.end();
    sm().reset_all();
    comp_table_set(0, nullptr);
  }
  void open(int view) {
    comp_screens_open_competition_stage(test::CompWorld::comp(0), -2, -2);
    sm().set_value(COMP_CELL_VIEW, view);
    draw();
  }
  void draw() {
    sm().entry().dirty = 1;
    harness_.turn();
  }
  int16_t find_text(const std::string& text) {
    DISPLAY& d = sm().display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && text == d.object(i)->text) return i;
    return -1;
  }
  int16_t find_code(int32_t code, intptr_t data) {
    DISPLAY& d = sm().display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && d.object(i)->code == code && d.object_data(i) == data) return i;
    return -1;
  }
  int32_t click(int16_t object) {
    const int32_t result = sm().current_screen()->handle(object);
    draw();
    return result;
  }
  // The texts of the objects of the area's column, row by row.
  std::vector<std::string> column(int16_t area, int c) {
    return harness_.area_column(area, c);
  }
  std::string name(int c) { return "  " + std::string(test::CompWorld::club(c)->short_name); }

  test::CompWorld world_;
  test::ScreenHarness harness_;
  test::TestScreen base_;
  LEAGUE league_;
};

TEST(CompEntrantRows, TwoColumnsOfTheRowsThatFitOrOfHalfTheEntries) {
  struct CASE {
    int entries, fitting, rows;
  };
  for (const CASE c : {CASE{17, 10, 10}, CASE{17, 8, 9}, CASE{16, 8, 8}, CASE{0, 5, 5}, CASE{3, 1, 2}})
    EXPECT_EQ(comp_entrant_rows(c.entries, c.fitting), c.rows) << c.entries << " entries, " << c.fitting << " rows";
}

TEST_F(CompViewsTest, SeedsShowTheirReasonsAndLinkTheCompetitionsTheyCameThrough) {
  named_index::INTER_TOTO_CUP = 2;
  named_index::EUROPEAN_CHAMPIONS_CUP = 3;
  league_.club_entries = static_cast<COMP_CLUB_ENTRY*>(std::calloc(5, sizeof(COMP_CLUB_ENTRY)));
  league_.club_entry_count = league_.club_entry_capacity = 5;
  league_.club_entries[0] = {test::CompWorld::club(0), {1, 4}};
  league_.club_entries[1] = {test::CompWorld::club(1), {1, 5}};
  league_.club_entries[2] = {test::CompWorld::club(2), {0, 3}};  // not filled
  league_.club_entries[3] = {test::CompWorld::club(3), {1, 11}};
  league_.club_entries[4] = {test::CompWorld::club(4), {1, 9}};  // a reason without text
  open(COMP_VIEW_SEEDINGS);
  ASSERT_EQ(sm().get_value(COMP_CELL_VIEW), COMP_VIEW_SEEDINGS);
  EXPECT_GE(find_text("Seedings"), 0);
  EXPECT_LT(find_text("Qualifiers"), 0);
  const int16_t intertoto = find_text("Intertoto");
  ASSERT_GE(intertoto, 0);
  EXPECT_EQ(sm().display().object(intertoto)->code, 2000);
  EXPECT_EQ(sm().display().object_data(intertoto), reinterpret_cast<intptr_t>(test::CompWorld::comp(2)));
  EXPECT_GE(find_code(2000, reinterpret_cast<intptr_t>(test::CompWorld::comp(3))), 0);  // "European Cup"
  const int16_t pool = find_text("Pool 2");
  ASSERT_GE(pool, 0);
  EXPECT_EQ(sm().display().object(pool)->code, 0);
  const int16_t area = sm().display().object(pool)->area;
  EXPECT_EQ(column(area, 0), (std::vector<std::string>{name(0), name(1), name(3), name(4)}));
  EXPECT_EQ(column(area, 1), (std::vector<std::string>{"Intertoto", "European Cup", "Pool 2"}));
  EXPECT_LT(find_text(name(2)), 0);
  // A list of qualifiers offers no seedings: the view falls back to the table.
  league_.entrants_qualify = 1;
  draw();
  EXPECT_EQ(sm().get_value(COMP_CELL_VIEW), COMP_VIEW_TABLE);
}

// A table of three clubs; `seasons` 2 marks the third season's games byte 255.
COMP_AGGREGATE_ENTRY* average_table(int seasons, int16_t year) {
  auto* entries = static_cast<COMP_AGGREGATE_ENTRY*>(std::calloc(3, sizeof(COMP_AGGREGATE_ENTRY)));
  for (int i = 0; i < 3; ++i) {
    COMP_AGGREGATE_ENTRY e{};
    e.club_id = i == 1 ? -1 : test::CompWorld::club(i)->id;
    e.season = year;
    e.seasons[0] = {static_cast<int16_t>(40 + i), 30};
    e.seasons[1] = {static_cast<int16_t>(20 + i), 30};
    e.seasons[2] = {static_cast<int16_t>(seasons == 3 ? 10 : 0), static_cast<int8_t>(seasons == 3 ? 10 : -1)};
    e.value = 1.25F + static_cast<float>(i);
    entries[i] = e;
  }
  return entries;
}

TEST_F(CompViewsTest, AveragePointsShowTheSeasonsTotalsAndAverage) {
  league_.aggregate_entries = average_table(2, 2001);
  league_.aggregate_count = 3;
  open(COMP_VIEW_AVERAGE_POINTS);
  ASSERT_EQ(sm().get_value(COMP_CELL_VIEW), COMP_VIEW_AVERAGE_POINTS);
  const int16_t heading = find_text("2000/2001");
  ASSERT_GE(heading, 0);
  const int16_t area = sm().display().object(heading)->area;
  EXPECT_EQ(sm().display().area_table[area].columns, 7);
  EXPECT_EQ(column(area, 2), (std::vector<std::string>{"2000/2001", "40", "42"}));
  EXPECT_EQ(column(area, 3), (std::vector<std::string>{"2001/2002", "20", "22"}));
  EXPECT_EQ(column(area, 4), (std::vector<std::string>{"Total", "60", "64"}));
  EXPECT_EQ(column(area, 5), (std::vector<std::string>{"Played", "60", "60"}));
  EXPECT_EQ(column(area, 6), (std::vector<std::string>{"Average", "1.250", "3.250"}));
  // The empty entry is skipped and not numbered.
  EXPECT_EQ(column(area, 0), (std::vector<std::string>{"", "1", "2"}));
  EXPECT_EQ(column(area, 1), (std::vector<std::string>{"", name(0), name(2)}));
  EXPECT_LT(find_code(COMP_CODE_STAGE_ITEM, 0), 0);  // no stage keeps a table: no menu
}

TEST_F(CompViewsTest, AStageWithItsOwnTableIsChosenFromTheStageMenu) {
  league_.aggregate_entries = average_table(2, 2001);
  league_.aggregate_count = 3;
  league_.stage_count = 2;
  auto* stage = new LEAGUE();
  stage->stage_code = 1000;
  stage->aggregate_entries = average_table(3, 2001);
  stage->aggregate_count = 3;
  league_.set_stage(0, new LEAGUE());  // no table
  league_.set_stage(1, stage);
  open(COMP_VIEW_AVERAGE_POINTS);
  EXPECT_LT(find_code(COMP_CODE_STAGE_ITEM, comp_stage_round_data(0, 0)), 0);
  const int16_t item = find_code(COMP_CODE_STAGE_ITEM, comp_stage_round_data(1, 0));
  ASSERT_GE(item, 0);
  EXPECT_GE(find_code(COMP_CODE_STAGE_ITEM, comp_stage_round_data(-1, 0)), 0);
  EXPECT_EQ(click(item), screen_redraw);
  EXPECT_EQ(sm().get_value(COMP_CELL_AVERAGE_STAGE), 1);
  const int16_t third = find_text("1999/2000");
  ASSERT_GE(third, 0);
  EXPECT_EQ(sm().display().area_table[sm().display().object(third)->area].columns, 8);
  // A stage that lost its table shows the main object's.
  sm().set_value(COMP_CELL_AVERAGE_STAGE, 0);
  draw();
  EXPECT_EQ(sm().get_value(COMP_CELL_AVERAGE_STAGE), -1);
  EXPECT_LT(find_text("1999/2000"), 0);
  league_.free_stages();
}

TEST_F(CompViewsTest, TeamStatsRankTheClubsAndKeepTheListUntilAnotherStatisticIsChosen) {
  league_.stats = new COMP_STATS(&league_);
  for (int c = 0; c < 80; ++c) league_.stats->add_club_record(test::CompWorld::club(c))->goals = static_cast<uint8_t>(c < 20 ? 0 : c);
  open(COMP_VIEW_TEAM_STATS);
  ASSERT_EQ(sm().get_value(COMP_CELL_VIEW), COMP_VIEW_TEAM_STATS);
  EXPECT_GE(find_text("Form"), 0);  // the heading
  EXPECT_EQ(sm().get_value(COMP_CELL_TEAM_COUNT), 75);  // every club has a form; at most 75
  const int16_t goals = find_code(COMP_CODE_TEAM_STAT, CLUB_STAT_GOALS);
  ASSERT_GE(goals, 0);
  EXPECT_EQ(click(goals), screen_redraw);
  // Clubs without a goal are left off.
  EXPECT_EQ(sm().get_value(COMP_CELL_TEAM_COUNT), 60);
  const auto area = static_cast<int16_t>(sm().get_value(COMP_CELL_TEAM_AREA));
  const std::vector<std::string> values = column(area, 3);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.front(), "79");
  EXPECT_EQ(column(area, 0).front(), "1st");
  // The same statistic again keeps the list.
  const intptr_t list = sm().get_value(COMP_CELL_TEAM_LIST);
  EXPECT_EQ(click(find_code(COMP_CODE_TEAM_STAT, CLUB_STAT_GOALS)), 0);
  EXPECT_EQ(sm().get_value(COMP_CELL_TEAM_LIST), list);
  delete league_.stats;
  league_.stats = nullptr;
}

}  // namespace
