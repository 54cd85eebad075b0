// The competition history screen on competitions built for the test: the Winners columns by the
// placings and hosts (Gold, Silver, Bronze and Hosts for the Olympic tournament), the Records page
// (Most Times Winner has no page, a friendly lists no category), a category's page from its
// record, and another competition opened on the same pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/screens/comp/comp_history.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/screen_harness.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// A competition with the placings and hosts the test gives.
class PLACED_COMP : public test::TestComp {
 public:
  PLACED_COMP(CLUB_COMP* record, uint8_t placings, bool hosts)
      : TestComp(record, COMP_KIND_LEAGUE), placings_(placings), hosts_(hosts) {}
  uint8_t placings_count() override { return placings_; }
  bool has_host_nation() override { return hosts_; }

 private:
  uint8_t placings_;
  bool hosts_;
};

class CompHistoryTest : public ::testing::Test {
 protected:
  CompHistoryTest() {
    saved_history_ = db_club_comp_history;
    saved_count_ = db_club_comp_history_count;
    for (int i = 0; i < 3; ++i)
      history_.push_back({i, test::CompWorld::comp(0), static_cast<int16_t>(1999 + i), test::CompWorld::club(i),
                          test::CompWorld::club(i + 3), test::CompWorld::club(i + 6), test::CompWorld::club(i + 9)});
    history_.push_back({3, test::CompWorld::comp(1), 2000, test::CompWorld::club(20), nullptr, nullptr, nullptr});
    db_club_comp_history = history_.data();
    db_club_comp_history_count = static_cast<int32_t>(history_.size());
    harness_.push(base_);
    harness_.begin();
  }
  ~CompHistoryTest() override {
    harness_.end();
    sm().reset_all();
    for (int c = 0; c < 6; ++c) comp_table_set(c, nullptr);
    db_club_comp_history = saved_history_;
    db_club_comp_history_count = saved_count_;
    named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES = -1;
  }
  void run(int record, COMP* comp) { ASSERT_TRUE(comp_table_set(record, comp)); }
  void open(int record, bool keep = false) {
    comp_screens_open_history(test::CompWorld::comp(record), keep);
    draw();
  }
  void draw() {
    sm().entry().dirty = 1;
    harness_.turn();
  }
  int16_t find(const std::string& text) { return harness_.find_object(text); }
  int16_t find_code(int32_t code, intptr_t data) {
    DISPLAY& d = sm().display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && d.object(i)->code == code && d.object_data(i) == data) return i;
    return -1;
  }
  int32_t press(int32_t code, intptr_t data) {
    const int16_t object = find_code(code, data);
    EXPECT_GE(object, 0) << "code " << code;
    const int32_t result = object < 0 ? 0 : sm().current_screen()->handle(object);
    draw();
    return result;
  }
  intptr_t cell(int c) { return sm().get_value(c); }
  std::vector<std::string> winners_column(int c) {
    return harness_.area_column(static_cast<int16_t>(cell(COMP_HISTORY_CELL_WINNERS_AREA)), c);
  }
  std::string name(int c) { return "  " + std::string(test::CompWorld::club(c)->short_name); }

  test::CompWorld world_;
  std::vector<COMP_HISTORY> history_;
  COMP_HISTORY* saved_history_ = nullptr;
  int32_t saved_count_ = 0;
  test::ScreenHarness harness_;
  test::TestScreen base_;
};

TEST_F(CompHistoryTest, WinnersShowTheColumnsOfThePlacingsAndHosts) {
  struct CASE {
    uint8_t placings;
    bool hosts;
    int columns;
    std::vector<std::string> headings;
  };
  const CASE cases[] = {{2, false, 3, {"", "Winners", "Runners-up"}},
                        {2, true, 4, {"", "Winners", "Runners-up", "Hosts"}},
                        {3, false, 4, {"", "Winners", "Runners-up", "Third Place"}},
                        {3, true, 5, {"", "Winners", "Runners-up", "Third Place", "Hosts"}}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.placings) + (c.hosts ? " with hosts" : ""));
    PLACED_COMP comp(test::CompWorld::comp(0), c.placings, c.hosts);
    run(0, &comp);
    open(0);
    ASSERT_EQ(cell(COMP_HISTORY_CELL_PAGE), COMP_HISTORY_WINNERS);
    const auto area = static_cast<int16_t>(cell(COMP_HISTORY_CELL_WINNERS_AREA));
    EXPECT_EQ(sm().display().area_table[area].columns, c.columns);
    std::vector<std::string> headings;
    for (int col = 0; col < c.columns; ++col) {
      const std::vector<std::string> texts = harness_.area_column(area, col);
      headings.push_back(texts.empty() ? "" : texts[0]);
    }
    EXPECT_EQ(headings, c.headings);
    // This competition's seasons only, the latest first.
    EXPECT_EQ(winners_column(0), (std::vector<std::string>{"", "2001", "2000", "1999"}));
    EXPECT_EQ(winners_column(1), (std::vector<std::string>{"Winners", name(2), name(1), name(0)}));
    if (c.hosts) {
      EXPECT_EQ(winners_column(c.columns - 1)[1], name(11));
    }
    comp_table_set(0, nullptr);
  }
}

TEST_F(CompHistoryTest, TheOlympicTournamentShowsItsMedals) {
  named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES = 0;
  PLACED_COMP comp(test::CompWorld::comp(0), 3, true);
  run(0, &comp);
  open(0);
  const auto area = static_cast<int16_t>(cell(COMP_HISTORY_CELL_WINNERS_AREA));
  std::vector<std::string> headings;
  for (int col = 1; col < 5; ++col) headings.push_back(harness_.area_column(area, col).at(0));
  EXPECT_EQ(headings, (std::vector<std::string>{"Gold", "Silver", "Bronze", "Hosts"}));
}

TEST_F(CompHistoryTest, RecordsLeadToTheirCategoryPagesAndMostTimesWinnerToNone) {
  PLACED_COMP comp(test::CompWorld::comp(0), 2, false);
  comp.stats = new COMP_STATS(&comp);
  run(0, &comp);
  open(0);
  EXPECT_EQ(press(COMP_HISTORY_CODE_PAGE, COMP_HISTORY_RECORDS), screen_redraw);
  EXPECT_GE(find("All Time"), 0);
  EXPECT_GE(find("  Top Goalscorer"), 0);
  EXPECT_EQ(press(COMP_HISTORY_CODE_CATEGORY, RECORD_MOST_TIMES_WINNER), 0);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_PAGE), COMP_HISTORY_RECORDS);
  EXPECT_EQ(press(COMP_HISTORY_CODE_RECORDS_VIEW, 2), screen_redraw);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_RECORDS_VIEW), 2);
  EXPECT_GE(find("Current"), 0);
  EXPECT_EQ(press(COMP_HISTORY_CODE_CATEGORY, RECORD_LOWEST_ATTENDANCE), screen_redraw);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_PAGE), COMP_HISTORY_ATTENDANCES);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_ATTENDANCES), RECORD_LOWEST_ATTENDANCE);
  EXPECT_GE(find("Lowest Attendance"), 0);
  delete comp.stats;
  comp.stats = nullptr;
}

TEST_F(CompHistoryTest, RecordCategoriesMapToTheirPages) {
  struct CASE {
    int category, page, cell;
  };
  for (const CASE c : {CASE{1, 0, 0}, CASE{2, COMP_HISTORY_TEAMS, COMP_HISTORY_CELL_TEAMS},
                       CASE{5, COMP_HISTORY_TEAMS, COMP_HISTORY_CELL_TEAMS},
                       CASE{6, COMP_HISTORY_ATTENDANCES, COMP_HISTORY_CELL_ATTENDANCES},
                       CASE{10, COMP_HISTORY_RESULTS, COMP_HISTORY_CELL_RESULTS},
                       CASE{14, COMP_HISTORY_SEQUENCES, COMP_HISTORY_CELL_SEQUENCES},
                       CASE{15, COMP_HISTORY_PLAYERS, COMP_HISTORY_CELL_PLAYERS},
                       CASE{22, COMP_HISTORY_PLAYERS, COMP_HISTORY_CELL_PLAYERS}}) {
    int category_cell = -1;
    EXPECT_EQ(comp_screens_record_page(c.category, &category_cell), c.page) << c.category;
    EXPECT_EQ(category_cell, c.cell) << c.category;
  }
}

TEST_F(CompHistoryTest, AFriendlysRecordsListNoCategory) {
  PLACED_COMP friendly(test::CompWorld::comp(5), 2, false);
  friendly.stats = new COMP_STATS(&friendly);
  run(5, &friendly);
  open(5);
  EXPECT_EQ(press(COMP_HISTORY_CODE_PAGE, COMP_HISTORY_RECORDS), screen_redraw);
  EXPECT_LT(find_code(COMP_HISTORY_CODE_CATEGORY, RECORD_TOP_SCORER), 0);
  delete friendly.stats;
  friendly.stats = nullptr;
}

TEST_F(CompHistoryTest, AnotherCompetitionOpensOnTheSamePagesAndCategories) {
  PLACED_COMP first(test::CompWorld::comp(0), 2, false), second(test::CompWorld::comp(1), 2, false);
  run(0, &first);
  run(1, &second);
  open(0);
  EXPECT_EQ(press(COMP_HISTORY_CODE_PAGE, COMP_HISTORY_PLAYERS), screen_redraw);
  sm().set_value(COMP_HISTORY_CELL_PLAYERS, RECORD_ASSISTS);
  sm().set_value(COMP_HISTORY_CELL_RESULTS, RECORD_HIGHEST_SCORING);
  const int depth = sm().entry().screen_count;
  // What the chooser's entry does.
  comp_screens_open_history(test::CompWorld::comp(1), true);
  draw();
  EXPECT_EQ(sm().entry().screen_count, depth + 1);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_RECORD), reinterpret_cast<intptr_t>(test::CompWorld::comp(1)));
  EXPECT_EQ(cell(COMP_HISTORY_CELL_PAGE), COMP_HISTORY_PLAYERS);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_PLAYERS), RECORD_ASSISTS);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_RESULTS), RECORD_HIGHEST_SCORING);
  EXPECT_EQ(cell(COMP_HISTORY_CELL_TEAMS), RECORD_TEAM_GOALS);
  // Its own winners on the Winners page.
  EXPECT_EQ(press(COMP_HISTORY_CODE_PAGE, COMP_HISTORY_WINNERS), screen_redraw);
  EXPECT_EQ(winners_column(1), (std::vector<std::string>{"Winners", name(20)}));
}

}  // namespace
