// The fixture row and the league progress graph on the small world's English competitions: labels
// by competition, marks and aggregates, result letters, the score with or without its link, the
// venue line; the graph's points, its club list and its choice of the plotted clubs.
#include <gtest/gtest.h>

#include <string>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/league.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/comp/progress_graph.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/utils_text.h"
#include "framework/scrman.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/screen_harness.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

class FixtureRowTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    sm().entry_counts[0] = 1;
    sm().slots[0][0].display = sm().local_display.get();
    league_ = next_league_fixture(0, 90);
    ASSERT_NE(league_.home, nullptr);
  }
  void TearDown() override { sm().reset_all(); }

  // The row's objects by column: the texts joined, the last code and data.
  struct CELL {
    std::string text;
    int32_t code = 0;
    intptr_t data = 0;
  };
  CELL cells_[FIXTURE_ROW_COLUMNS];
  int32_t rows_ = 0;
  std::string venue_;

  void add(const FIXTURE& f) {
    DISPLAY& d = sm().display();
    d.reset(1);
    const int16_t area = d.add_area(110, 145, 780, 535, FIXTURE_ROW_COLUMNS, fixture_row_widths, 10, nullptr, 1, 0, -1);
    rows_ = 0;
    ASSERT_EQ(comp_screens_add_fixture_row(&f, area, &rows_, 2), 1);
    for (CELL& c : cells_) c = CELL{};
    venue_.clear();
    for (int16_t i = 0; i < d.object_count; ++i) {
      const GUIO& o = d.object_table[i];
      if (o.area != area) continue;
      if (o.row == 1) {
        venue_ = o.text;
        continue;
      }
      CELL& c = cells_[o.column];
      c.text += o.text;
      if (o.code) {
        c.code = o.code;
        c.data = o.data;
      }
    }
  }

  FIXTURE league_;
};

TEST_F(FixtureRowTest, EachPartOfTheRowShowsWhatItsCasesAsk) {
  LEAGUE* league = league_cast(comp_table_get(league_.comp_id));
  ASSERT_NE(league, nullptr);
  const LEAGUE_TABLE_ROW* away_row = league->find_row(league_.away);
  ASSERT_NE(away_row, nullptr);
  const std::string away_place = utils_ordinal_text(static_cast<uint32_t>(away_row->position + 1), 255);

  // An unplayed league fixture: both positions as progress links with the fixture, "v" to watch.
  add(league_);
  EXPECT_EQ(cells_[8].text, away_place);
  EXPECT_EQ(cells_[8].code, 2);
  EXPECT_EQ(cells_[8].data, reinterpret_cast<intptr_t>(&league_));
  EXPECT_EQ(cells_[2].text, league_.home->short_name);
  EXPECT_EQ(cells_[2].code, FIXTURE_LINK_CLUB);
  EXPECT_EQ(cells_[4].text, "v");
  EXPECT_EQ(cells_[4].code, FIXTURE_LINK_WATCH);
  EXPECT_EQ(rows_, 1);

  // A club no longer in the table has no label, not a wrong one.
  FIXTURE f = league_;
  for (int32_t c = 0; c < db_club_count && f.home == league_.home; ++c)
    if (db_clubs[c].nation && !league->find_row(&db_clubs[c])) f.home = &db_clubs[c];
  add(f);
  EXPECT_EQ(cells_[0].text, "");
  EXPECT_EQ(cells_[8].text, away_place);

  // The first leg shows the marks, the second the aggregate.
  f = league_;
  f.home_outcome = 1;
  f.away_outcome = static_cast<uint8_t>(-2);
  add(f);
  EXPECT_EQ(cells_[1].text, "w");
  EXPECT_EQ(cells_[7].text, "2");
  f.home_aggregate = 3;
  f.away_aggregate = 4;
  add(f);
  EXPECT_EQ(cells_[1].text, "3");
  EXPECT_EQ(cells_[7].text, "4");

  // After extra time the extra-time score and its letters; no stored match: no link.
  f = league_;
  f.home_goals = f.away_goals = 1;
  f.home_extra_time = 2;
  f.away_extra_time = 1;
  f.home_outcome = 3;
  f.match_number = 7;
  add(f);
  EXPECT_EQ(cells_[4].text, "2    :    1");
  EXPECT_EQ(cells_[4].code, 0);
  EXPECT_EQ(cells_[3].text, "e");

  // Postponed: P on both sides, no link; abandoned: A, linked to its match.
  f = league_;
  f.home_goals = FIXTURE_POSTPONED;
  add(f);
  EXPECT_EQ(cells_[4].text, "P    :    P");
  EXPECT_EQ(cells_[4].code, 0);
  f.home_goals = FIXTURE_ABANDONED;
  f.match_number = 12;
  add(f);
  EXPECT_EQ(cells_[4].text, "A    :    A");
  EXPECT_EQ(cells_[4].code, FIXTURE_LINK_PLAYED);
  EXPECT_EQ(cells_[4].data, 12);

  // A neutral venue adds its line.
  f = league_;
  for (int32_t s = 0; s < db_stadium_count && !f.stadium; ++s)
    if (db_stadiums[s].city) f.stadium = &db_stadiums[s];
  ASSERT_NE(f.stadium, nullptr);
  f.reserved = 1;
  add(f);
  EXPECT_EQ(rows_, 2);
  EXPECT_EQ(venue_, std::string(f.stadium->name) + ", " + f.stadium->city->name);
}

TEST_F(FixtureRowTest, FriendliesAndCupsLabelTheirClubsByDivisionOrNation) {
  // A friendly of two clubs of one nation: their divisions, linked to them.
  FIXTURE f = league_;
  f.comp_id = named_index::FRIENDLY;
  f.comp = &db_club_comps[named_index::FRIENDLY];
  add(f);
  EXPECT_EQ(cells_[0].text, league_.home->division->abbreviation);
  EXPECT_EQ(cells_[0].code, FIXTURE_LINK_COMPETITION);
  // Against a club of another nation: the nations' abbreviations, linked to their national sides.
  for (int32_t c = 0; c < db_club_count; ++c)
    if (db_clubs[c].nation && db_clubs[c].nation != league_.home->nation && db_clubs[c].division) {
      f.away = &db_clubs[c];
      break;
    }
  add(f);
  EXPECT_EQ(cells_[0].text, league_.home->nation->abbreviation);
  EXPECT_EQ(cells_[0].code, FIXTURE_LINK_CLUB);
  EXPECT_EQ(cells_[8].text, f.away->nation->abbreviation);

  // A national cup: the division of a first team; a reserve side has none and links as a reserve.
  ASSERT_GE(named_index::ENGLISH_FA_CUP, 0);
  COMP* cup = comp_table_get(named_index::ENGLISH_FA_CUP);
  ASSERT_NE(cup, nullptr);
  f = league_;
  f.comp_id = named_index::ENGLISH_FA_CUP;
  f.comp = cup->comp_record;
  f.stage_index = 255;
  add(f);
  EXPECT_EQ(cells_[0].text, league_.home->division->abbreviation);
  f.home_first_team = 0;
  add(f);
  EXPECT_EQ(cells_[0].text, "");
  EXPECT_EQ(cells_[2].code, FIXTURE_LINK_RESERVE_SIDE);
}

TEST(FixtureRowLink, APackedStageLinkKeepsCompetitionIdsOf512AndUp) {
  const uint32_t link = fixture_row_stage_link(700, 1044, 3);
  EXPECT_EQ(link >> 22, 700u);
  EXPECT_EQ((link >> 11) & 0x7FF, 1044u);
  EXPECT_EQ(link & 0x7FF, 3u);
}

// ---- The league progress graph ----

// The graph's line objects (box style 0x400) in the series colour: their start points.
std::vector<std::pair<int32_t, int32_t>> points_in(uint16_t colour) {
  std::vector<std::pair<int32_t, int32_t>> out;
  const DISPLAY& d = sm().display();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO& o = d.object_table[i];
    if (o.box_style == 0x400 && o.back_colour == colour && o.area == -1) {
      out.emplace_back(o.fixed_x1, o.fixed_y1);
      out.emplace_back(o.fixed_x2, o.fixed_y2);
    }
  }
  return out;
}

TEST_F(FixtureRowTest, TheGraphPlotsGameByGameAndAThirdClubReplacesTheSecond) {
  test::ScreenHarness graphics(true);
  sm().entry_counts[0] = 1;
  sm().slots[0][0].display = sm().local_display.get();
  LEAGUE* league = league_cast(comp_table_get(league_.comp_id));
  ASSERT_NE(league, nullptr);
  // Two games played: the first in last place (the table's sort gives the latest game its place).
  LEAGUE_TABLE_ROW* home = league->find_row(league_.home);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->position_history, nullptr);
  const int teams = league->team_count;
  home->total.played = 2;
  home->position_history[0] = static_cast<int8_t>(teams - 1);
  comp_screens_open_progress_graph(&league_);
  ASSERT_NE(sm().current_screen(), nullptr);
  ASSERT_EQ(sm().current_screen()->draw, comp_screens_draw_progress_graph);
  sm().current_screen()->draw();
  sm().display().redraw();
  test::save_screenshot("progress_graph");
  // Game 1 at x 135, last place at y 500; game 2 at x 135 + 470 / (rounds - 1).
  const auto first = points_in(colour_yellow);
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0], std::make_pair(135, 500));
  bool second_game = false;
  for (const auto& [x, y] : first) second_game = second_game || x == 135 + 470 / (league->rounds - 1);
  EXPECT_TRUE(second_game);
  // The league itself is neither sorted nor switched to another table.
  EXPECT_EQ(league->find_row(league_.home), home);

  // Picking: a third club replaces the second; the first again removes it; then the next pick is first.
  const CLUB* third = nullptr;
  for (int i = 0; i < teams && !third; ++i)
    if (league->table[i].club != league_.home && league->table[i].club != league_.away) third = league->table[i].club;
  ASSERT_NE(third, nullptr);
  auto click_club = [](const CLUB* club) {
    const DISPLAY& d = sm().display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object_table[i].code == PROGRESS_GRAPH_PICK && d.object_table[i].data == reinterpret_cast<intptr_t>(club)) {
        sm().current_screen()->handle(i);
        sm().display().reset(1);
        sm().current_screen()->draw();
        return;
      }
    ADD_FAILURE() << "no list entry for " << club->short_name;
  };
  click_club(third);
  EXPECT_EQ(sm().get_value(PROGRESS_CELL_FIRST), reinterpret_cast<intptr_t>(league_.home));
  EXPECT_EQ(sm().get_value(PROGRESS_CELL_SECOND), reinterpret_cast<intptr_t>(third));
  click_club(league_.home);
  EXPECT_EQ(sm().get_value(PROGRESS_CELL_FIRST), 0);
  click_club(league_.away);
  EXPECT_EQ(sm().get_value(PROGRESS_CELL_FIRST), reinterpret_cast<intptr_t>(league_.away));
  EXPECT_EQ(sm().get_value(PROGRESS_CELL_SECOND), reinterpret_cast<intptr_t>(third));

  // A league of one round divides by nothing: every game stands at the axis start.
  const int16_t rounds = league->rounds;
  league->rounds = 1;
  sm().display().reset(1);
  sm().current_screen()->draw();
  league->rounds = rounds;
  // Neither club in a table: no graph, the error box.
  FIXTURE stray = league_;
  stray.comp_id = named_index::FRIENDLY;
  stray.comp = &db_club_comps[named_index::FRIENDLY];
  test::take_message_boxes();
  const int16_t count = sm().entry().screen_count;
  comp_screens_open_progress_graph(&stray);
  EXPECT_EQ(sm().entry().screen_count, count);
  EXPECT_FALSE(test::take_message_boxes().empty());
}

}  // namespace
