// The whole way from the league selection to a manager running a club, with the game's own
// new_game on the sample world: select England, start, name the manager, pass nationality and
// team, click a club, take control.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/modules.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/manager_screens.h"
#include "framework/display.h"
#include "framework/scrman.h"
#include "tests/code/screens/setup/setup_fixture.h"
#include "tests/support/graphics_env.h"

namespace {

constexpr int32_t DESELECT_ALL = 11, NAME = 12, CLUB_LINK = 2005, YES = 33, TAKE_CONTROL = 100;
SCREEN_MANAGER& sm() { return screen_manager; }

using SetupFlow = test::SetupGame;

TEST_F(SetupFlow, GameIsSelectedStartedAndTakenOver) {
  // The game's folder, where the tactics store finds its preset tactic files.
  const std::string data = test::sample_data_folder();
  test::ScopedFolder in_game(data.substr(0, data.find_last_of('/')));
  open_league_selection();
  draw();
  if (find(DESELECT_ALL) >= 0) press(DESELECT_ALL);
  ASSERT_NE(nation("England"), nullptr);
  press(NAME, reinterpret_cast<intptr_t>(nation("England")));
  ASSERT_EQ(foreground_leagues, 1);
  ASSERT_EQ(press(screen_forward), screen_redraw);
  ASSERT_EQ(game_running, 0);
  STAFF* m = reinterpret_cast<STAFF*>(sm().entry().manager);
  ASSERT_NE(m, nullptr);
  std::strcpy(m->first_name->text, "Dana");
  std::strcpy(m->second_name->text, "Fox");
  EXPECT_EQ(press(screen_forward), screen_redraw);  // Select Nationality
  EXPECT_EQ(press(screen_forward), screen_redraw);  // Select Team
  draw();
  EXPECT_TRUE(shows("Select Team"));
  const int16_t link = find(CLUB_LINK);
  ASSERT_GE(link, 0);
  CLUB* club = reinterpret_cast<CLUB*>(sm().display().object_data(link));
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(club->nation, default_nation);
  handle(link);  // the club opens its club screen, whose Take Control asks to take it over
  draw();
  EXPECT_TRUE(shows("Take Control"));
  press(TAKE_CONTROL);
  draw();
  EXPECT_TRUE(shows("Take control of"));
  EXPECT_EQ(press(YES), screen_close_dialog_chain);
  EXPECT_EQ(m->record_state, HUMAN_STATE_ACTIVE);
  EXPECT_EQ(club->manager, m);
  EXPECT_EQ(m->club, club);
}

}  // namespace
