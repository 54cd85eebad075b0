// The league selection: the memory check of each added nation and of Select All, the lower
// divisions, the counts and the default nation, and what Next starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/key_nation.h"
#include "code/database/db_world_records.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/screens/setup/start_menu.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/manager_screens.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "tests/code/screens/setup/setup_fixture.h"

namespace {

using test::SetupGame;

constexpr int32_t SELECT_ALL = 10, DESELECT_ALL = 11, NAME = 12, LOWER = 56, SEASON_ITEM = 15;

std::vector<NATION*> group_nations() {
  std::vector<NATION*> nations;
  for (int e = KEY_NATION_FIRST_NATION; e < KEY_NATION_COUNT; ++e)
    if (key_nation_table[e].nation) nations.push_back(key_nation_table[e].nation);
  return nations;
}

class LeagueSelection : public SetupGame {
 public:
  LeagueSelection() {
    open_league_selection();
    clear();
  }
  // De-Select All, offered while a nation is selected.
  void clear() {
    draw();
    if (find(DESELECT_ALL) >= 0) {
      EXPECT_EQ(handle(find(DESELECT_ALL)), screen_redraw_again);
    }
    EXPECT_EQ(leagues_selected, 0);
  }
  // Clicks the names of the first n group nations; the number of clicks that selected.
  int select_names(int n) {
    int selected = 0;
    const std::vector<NATION*> nations = group_nations();
    for (int i = 0; i < n && i < static_cast<int>(nations.size()); ++i) {
      press(NAME, reinterpret_cast<intptr_t>(nations[static_cast<size_t>(i)]));
      if (nations[static_cast<size_t>(i)]->flags) ++selected;
    }
    return selected;
  }
};

TEST_F(LeagueSelection, MemoryAllowsSixteenNationsAt112Mb) {
  ASSERT_GE(group_nations().size(), 17u);
  memory_mb = 112;
  EXPECT_EQ(select_names(17), 16);
  EXPECT_EQ(leagues_selected, 16);
  EXPECT_EQ(foreground_leagues, 16);
  const std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Not enough memory to select that many leagues"), std::string::npos);
}

TEST_F(LeagueSelection, DontCheckRamLiftsTheLimit) {
  command_line += " -dontcheckram";
  memory_mb = 112;
  EXPECT_EQ(select_names(17), 17);
}

// Select All is offered while at most 14 nations are SELECTED and memory allows 16 nations.
TEST_F(LeagueSelection, SelectAllNeedsRoomForSixteen) {
  struct Case {
    int32_t memory;
    int selected;
    bool active;
  } cases[] = {{112, 0, true}, {112, 14, true}, {112, 15, false}, {111, 0, false}, {111, 14, false}};
  for (const Case& c : cases) {
    clear();
    memory_mb = 1000;
    select_names(c.selected);
    memory_mb = c.memory;
    draw();
    EXPECT_EQ(find(SELECT_ALL) >= 0, c.active) << c.memory << " MB, " << c.selected << " selected";
  }
  memory_mb = 112;
  EXPECT_EQ(press(SELECT_ALL), screen_redraw_again);
  EXPECT_EQ(foreground_leagues, static_cast<int32_t>(group_nations().size()));
  EXPECT_EQ(default_nation, key_nation_default_nation());
}

TEST_F(LeagueSelection, LowerDivisionsOfAnUnselectedNationSelectIt) {
  NATION* with_lower = nullptr;
  for (NATION* n : group_nations())
    if (!with_lower && key_nation_lower_divisions_text(n, nullptr, 0)) with_lower = n;
  ASSERT_NE(with_lower, nullptr);
  EXPECT_EQ(press(LOWER, reinterpret_cast<intptr_t>(with_lower)), screen_redraw_again);
  EXPECT_EQ(with_lower->flags, NATION_SELECTED | NATION_LOWER_DIVISIONS);
  EXPECT_EQ(leagues_selected, 1);
  EXPECT_EQ(default_nation, with_lower);
  // Clearing the default nation passes the default on to the next SELECTED one.
  NATION* other = group_nations().back();
  press(NAME, reinterpret_cast<intptr_t>(other));
  press(NAME, reinterpret_cast<intptr_t>(with_lower));
  EXPECT_EQ(with_lower->flags, 0);
  EXPECT_EQ(default_nation, other);
}

int new_games = 0;

TEST_F(LeagueSelection, OneNationStartsTheGameTwoAskForTheSeason) {
  new_games = 0;
  game_builders.new_game = [](int) {
    ++new_games;
    game_running = 1;
    return 1;
  };
  NATION* england = nation("England");
  NATION* norway = nation("Norway");
  ASSERT_TRUE(england && norway);
  EXPECT_EQ(press(screen_forward), 0);  // nothing selected: nothing happens
  press(NAME, reinterpret_cast<intptr_t>(england));
  EXPECT_EQ(press(screen_forward), screen_redraw);
  EXPECT_EQ(new_games, 1);
  EXPECT_EQ(fresh_game, 1);
  EXPECT_EQ(game_running, 0);  // the game runs once setup has finished
  // Manager Status, then the new manager's name.
  draw();
  EXPECT_TRUE(shows("Enter Name"));
  game_builders_reset();
}

TEST_F(LeagueSelection, StartSeasonListsSelectedNationsMarkedOnTheDefault) {
  NATION* england = nation("England");
  NATION* norway = nation("Norway");
  ASSERT_TRUE(england && norway);
  press(NAME, reinterpret_cast<intptr_t>(norway));
  press(NAME, reinterpret_cast<intptr_t>(england));
  EXPECT_EQ(press(screen_forward), screen_redraw);
  draw();
  EXPECT_TRUE(shows("Select Start Season"));
  const int england_entry = key_nation_find_entry(england), norway_entry = key_nation_find_entry(norway);
  const KEY_NATION& e = key_nation_table[england_entry];
  const KEY_NATION& n = key_nation_table[norway_entry];
  char english[60], norwegian[60];
  if (e.two_year_season) std::snprintf(english, sizeof english, "England %02d/%02d", e.season_start.year % 100, (e.season_start.year + 1) % 100);
  else std::snprintf(english, sizeof english, "England %d", e.season_start.year);
  if (n.two_year_season) std::snprintf(norwegian, sizeof norwegian, "Norway %02d/%02d", n.season_start.year % 100, (n.season_start.year + 1) % 100);
  else std::snprintf(norwegian, sizeof norwegian, "Norway %d", n.season_start.year);
  EXPECT_TRUE(shows(english)) << english;
  EXPECT_TRUE(shows(norwegian)) << norwegian;
  EXPECT_TRUE(shows("England 01/02"));
  // The default (Norway, selected first) is marked: it is no button of its own.
  EXPECT_EQ(default_nation, norway);
  EXPECT_EQ(press(SEASON_ITEM, reinterpret_cast<intptr_t>(england)), screen_redraw_again);
  EXPECT_EQ(default_nation, england);
}

}  // namespace
