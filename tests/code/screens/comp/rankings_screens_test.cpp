// The world rankings and UEFA coefficients screens, opened through the menu bar's entries on a new
// game of the sample world: the ranking built through its entry in pages with the page control, one empty
// page without a ranking, and the coefficients of a seeding with the season's second year in two
// digits and the competitions' headings as links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/international/rankings.h"
#include "code/screens/comp/rankings_screens.h"
#include "code/screens/menubar/menubar.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"
#include "tests/code/screens/game_screen_fixture.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

TEST(RankingsPages, ThePageControlMovesByOneOrTenWithinThePages) {
  struct CASE {
    int32_t code, page, last, expected;
  };
  for (const CASE c : {CASE{RANKINGS_CODE_BACK_TEN, 5, 20, 1}, CASE{RANKINGS_CODE_BACK_TEN, 12, 20, 2},
                       CASE{RANKINGS_CODE_BACK_TEN, 11, 20, 1}, CASE{RANKINGS_CODE_BACK, 2, 20, 1},
                       CASE{RANKINGS_CODE_BACK, 7, 20, 6}, CASE{RANKINGS_CODE_FORWARD, 20, 20, 20},
                       CASE{RANKINGS_CODE_FORWARD, 3, 20, 4}, CASE{RANKINGS_CODE_FORWARD_TEN, 15, 20, 20},
                       CASE{RANKINGS_CODE_FORWARD_TEN, 5, 20, 15}})
    EXPECT_EQ(comp_screens_rankings_page(c.code, c.page, c.last), c.expected)
        << "code " << c.code << " on page " << c.page;
}

class RankingsScreens : public test::GameScreenTest {
 protected:
  ~RankingsScreens() override {
    fifa_rankings_install(nullptr);
    uefa_seeding_install(nullptr);
  }
  int16_t find_text(const std::string& text) { return harness_.find_object(text); }
  // Opens the screen as the menu bar's command does.
  void open_from_menu(int32_t command) {
    if (command == menubar_fifa_rankings) game_hooks.comp_screens_open_world_rankings();
    if (command == menubar_uefa_coefficients) game_hooks.comp_screens_open_coefficients();
    draw();
  }
  int rows_per_page() {
    const int16_t first = find_text("1st");
    EXPECT_GE(first, 0);
    return first < 0 ? 0 : display().area_table[display().object(first)->area].rows;
  }
  static std::string nation_name(int n) { return db_nations[n].name; }
};

TEST_F(RankingsScreens, WithoutARankingTheScreenShowsOneEmptyPage) {
  const size_t boxes = message_box_log().size();
  open_from_menu(menubar_fifa_rankings);
  ASSERT_EQ(sm().current_screen()->draw, comp_screens_draw_world_rankings);
  EXPECT_GE(find_text("FIFA World Rankings"), 0);
  EXPECT_EQ(cell(RANKINGS_CELL_PAGES), 1);
  EXPECT_EQ(cell(RANKINGS_CELL_COUNT), 0);
  EXPECT_EQ(message_box_log().size(), boxes);
}

TEST_F(RankingsScreens, TheRankingIsPagedAndLeavesOutNationsWithoutAContinent) {
  FIFA_RANKINGS rankings;
  rankings.updated = DATE::from_day_month_year(14, 10, 2001);
  for (int n = 0; n < db_nation_count; ++n)
    rankings.entries.push_back({n, static_cast<float>(n % 7) + 0.5F});
  NATION& lost = db_nations[0];
  CONTINENT* continent = lost.continent;
  lost.continent = nullptr;
  fifa_rankings_install(&rankings);
  open_from_menu(menubar_fifa_rankings);
  test::save_screenshot("world_rankings");
  EXPECT_GE(find_text("November 2001"), 0);
  int on_continents = 0;
  for (int n = 0; n < db_nation_count; ++n) on_continents += db_nations[n].continent != nullptr;
  ASSERT_LT(on_continents, db_nation_count);
  EXPECT_EQ(cell(RANKINGS_CELL_COUNT), on_continents);
  const int rows = rows_per_page();
  ASSERT_GT(rows, 0);
  EXPECT_EQ(cell(RANKINGS_CELL_PAGES), (on_continents + rows - 1) / rows);
  EXPECT_LT(find_text("  " + nation_name(0)), 0);
  // Highest points first, as points x 10; the nation links its national side.
  const auto* entries = reinterpret_cast<const FIFA_RANKING_ENTRY*>(cell(RANKINGS_CELL_ENTRIES));
  for (int i = 1; i < cell(RANKINGS_CELL_COUNT); ++i) EXPECT_GE(entries[i - 1].points, entries[i].points);
  EXPECT_GE(find_text("65.00"), 0);
  EXPECT_GE(find_text("1st"), 0);
  // Ten pages on, then on to the last page at most; the page's first rank follows.
  ASSERT_GT(cell(RANKINGS_CELL_PAGES), 11);
  EXPECT_EQ(press(RANKINGS_CODE_FORWARD_TEN), screen_redraw);
  EXPECT_EQ(cell(RANKINGS_CELL_PAGE), 11);
  EXPECT_GE(find_text(utils_ordinal_text(static_cast<uint32_t>(10 * rows + 1), 0)), 0);
  EXPECT_EQ(press(RANKINGS_CODE_FORWARD_TEN), screen_redraw);
  EXPECT_EQ(cell(RANKINGS_CELL_PAGE), cell(RANKINGS_CELL_PAGES));
  lost.continent = continent;
}

TEST_F(RankingsScreens, ARankingOfTwicePageRowsHasTwoPagesAndOneMoreThree) {
  FIFA_RANKINGS rankings;
  fifa_rankings_install(&rankings);
  rankings.entries.push_back({1, 1.0F});
  open_from_menu(menubar_fifa_rankings);
  const int rows = rows_per_page();
  // The screen builds its sorted copy again once its cell is emptied.
  rankings.entries.assign(static_cast<size_t>(2 * rows), FIFA_RANKING_ENTRY{1, 1.0F});
  sm().set_value(RANKINGS_CELL_ENTRIES, 0);
  draw();
  EXPECT_EQ(cell(RANKINGS_CELL_PAGES), 2);
  rankings.entries.push_back({2, 2.0F});
  sm().set_value(RANKINGS_CELL_ENTRIES, 0);
  draw();
  EXPECT_EQ(cell(RANKINGS_CELL_PAGES), 3);
}

TEST_F(RankingsScreens, CoefficientsListTheSeedingWithTheSeasonAsTwoYears) {
  UEFA_SEEDING seeding;
  seeding.year = 2001;
  seeding.nations.push_back({&db_nations[1], 52.375F, 4, 3, 1});
  seeding.nations.push_back({&db_nations[2], 40.5F, 2, 2, 2});
  uefa_seeding_install(&seeding);
  open_from_menu(menubar_uefa_coefficients);
  ASSERT_EQ(sm().current_screen()->draw, comp_screens_draw_coefficients);
  test::save_screenshot("uefa_coefficients");
  EXPECT_GE(find_text("UEFA Coefficients"), 0);
  EXPECT_GE(find_text("2001/02"), 0);
  const int16_t ecc = find_text("ECC");
  ASSERT_GE(ecc, 0);
  EXPECT_EQ(display().object(ecc)->code, 2000);
  EXPECT_EQ(display().object_data(ecc), reinterpret_cast<intptr_t>(&db_club_comps[named_index::EUROPEAN_CHAMPIONS_CUP]));
  const auto area = static_cast<int16_t>(cell(COEFFICIENTS_CELL_AREA));
  EXPECT_EQ(area_column(area, 1), (std::vector<std::string>{"", "  " + std::string(db_nations[1].short_name),
                                                            "  " + std::string(db_nations[2].short_name)}));
  EXPECT_EQ(area_column(area, 2), (std::vector<std::string>{"ECC", "4", "2"}));
  EXPECT_EQ(area_column(area, 5), (std::vector<std::string>{"Coef.", "52.38", "40.50"}));
}

}  // namespace
