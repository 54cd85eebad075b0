// The button grids of the start screens (the start menu, the start season and network play): every
// button is labelled in the screens' font, whole, inside its button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "code/database/db_world_records.h"
#include "code/game/modules.h"
#include "code/screens/setup/league_selection.h"
#include "code/screens/setup/network_lobby.h"
#include "code/screens/setup/start_menu.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/setup/setup_fixture.h"
#include "tests/support/graphics_env.h"

namespace {

using ButtonGrids = test::SetupGame;

const GUIO* labelled(const std::string& label) {
  DISPLAY& d = screen_manager.display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (const GUIO* o = d.object(i); o && guio_get_attributes(*o).text == label) return o;
  return nullptr;
}

TEST_F(ButtonGrids, EveryButtonIsLabelledWholeInTheScreensFont) {
  const test::ScopedEnv quick_start("KZ3_QSTART", folder_.file("qstart").c_str());
  struct CASE {
    const char* screen;
    std::function<void()> open;
    std::vector<std::string> labels;
  };
  const CASE cases[] = {
      // Headless, the start menus draw the menu once and end.
      {"start menu", [] { setup_main(); },
       {"Start New Game", "Quick Start Game", "Restore Saved Game", "Delete Saved Game", "Network Play",
        "Game Settings", "Hall Of Fame", "Game Credits", "Web Sites"}},
      {"start season",
       [] {
         for (const char* name : {"England", "Scotland"}) nation(name)->flags = 2;
         foreground_leagues = leagues_selected = 2;
         screen_manager.add_screen(start_season_draw, start_season_events, 0);
       },
       {"England 01/02", "Scotland 01/02"}},
      {"network play", [] { open_network_play(); },
       {"Start Network Game", "Quick Start Network Game", "Restore Network Game", "Join Network Game"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.screen);
    c.open();
    draw();
    test::save_screenshot(std::string("button_grid_") + c.screen);
    for (const std::string& label : c.labels) {
      SCOPED_TRACE(label);
      const GUIO* button = labelled(label);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->font, 3);
      const int width = font_text_width(button->font, label.c_str());
      EXPECT_GT(width, 0);
      EXPECT_LE(width, button->x2 - button->x1 + 1);
    }
  }
}

}  // namespace
