// The menu bar's commands: the automatic save and saving by hand, exit and restart with their
// confirmations and refusals, holidays and the quiet PC, and the screens the menus open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/screens/confirm_dialog.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/scrman.h"
#include "tests/code/screens/menubar/menubar_fixture.h"

namespace {

using test::MenuBarGame;

// A path as the file screen leaves it: allocated, for the bar to free.
intptr_t chosen_path(const std::string& path) {
  char* copy = static_cast<char*>(std::malloc(path.size() + 1));
  std::memcpy(copy, path.c_str(), path.size() + 1);
  return reinterpret_cast<intptr_t>(copy);
}

TEST_F(MenuBarGame, TheAutomaticSave) {
  play_as(0);
  push_screen();
  turn();
  options_->set_option(option_auto_save_every);
  options_->set_auto_save_days(7);
  std::snprintf(options_->save_folder, sizeof(options_->save_folder), "%s/", folder_.path().c_str());
  std::snprintf(options_->save_name, sizeof(options_->save_name), "league");
  // A game without a save name asks for one.
  EXPECT_EQ(handle(-1), screen_redraw);
  EXPECT_EQ(last_call(), "file Auto Save Game .sav 'league' 58 0");
  // Cancelled: the automatic save is switched off and the options are written.
  EXPECT_EQ(answer(purpose_auto_save, 0), 0);
  EXPECT_NE(options_->flags & option_auto_save_never, 0u);
  std::string cfg = test::read_file(folder_.file("game.cfg"));
  ASSERT_EQ(cfg.size(), 535u);
  EXPECT_EQ(static_cast<uint8_t>(cfg[5]) & 0x10, 0x10);  // 0x1000 in the flags word
  // With a save name the game is saved once the days have passed.
  options_->set_option(option_auto_save_every);
  game_has_save_name = 1;
  last_save_date = current_date.subtract_days(6);
  calls.clear();
  EXPECT_EQ(handle(-1), 0);
  EXPECT_TRUE(calls.empty());
  last_save_date = current_date.subtract_days(7);
  EXPECT_EQ(handle(-1), 0);
  EXPECT_EQ(last_call(), "save " + folder_.path() + "/league.sav 22");
  // A failed save is reported once and not tried again that day.
  last_save_date = current_date.subtract_days(8);
  save_result = 0;
  EXPECT_EQ(handle(-1), screen_redraw);
  EXPECT_EQ(last_call(), "message Auto Save Game | Unable To Save | The saved game \"" + folder_.path() +
                             "/league.sav\" could not be saved. | 0 0");
  EXPECT_EQ(last_save_date, current_date);
  calls.clear();
  EXPECT_EQ(handle(-1), 0);
  EXPECT_TRUE(calls.empty());
  // A full disk opens the Disk Full screen and clears the flags.
  last_save_date = current_date.subtract_days(8);
  save_disk_full = 1;
  EXPECT_EQ(handle(-1), screen_redraw);
  EXPECT_EQ(last_call(), "disk full 2");
  EXPECT_EQ(save_disk_full, 0);
}

TEST_F(MenuBarGame, SavingByHand) {
  play_as(0);
  push_screen();
  turn();
  EXPECT_EQ(click("Save Game"), screen_redraw);
  EXPECT_EQ(last_call(), "file Save Game .sav '' 7 1");
  EXPECT_EQ(answer(purpose_save_game, chosen_path("/games/cup run.sav")), 0);
  EXPECT_EQ(last_call(), "save /games/cup run.sav 22");
  EXPECT_STREQ(options_->save_name, "cup run");
  // Another player's must-see screen refuses the save (the path is freed all the same).
  screen_manager.entry().must_see_count = 1;
  EXPECT_EQ(answer(purpose_save_game, chosen_path("/games/other.sav")), screen_redraw);
  EXPECT_EQ(last_call(), "message Tarvello 2001/02 | Unable To Save | The game cannot be saved while a player is on "
                         "a response screen. | 0 0");
  EXPECT_STREQ(options_->save_name, "cup run");
  // Not from a joined PC.
  screen_manager.entry().must_see_count = 0;
  screen_manager.entry().network_id = 2;
  calls.clear();
  EXPECT_EQ(handle(find("Save Game")), 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(MenuBarGame, ExitAsksFirstAndSavesWhenAMatchWasPlayed) {
  play_as(0);
  push_screen();
  turn();
  EXPECT_EQ(click("Exit Game"), screen_redraw);
  EXPECT_EQ(last_call(), "message Tarvello 2001/02 |  | Exit the game ? | 1 11");
  EXPECT_EQ(answer(purpose_exit, 1), 0);  // No
  // Saved today and no match since: the program ends at once.
  game_has_save_name = 1;
  EXPECT_EXIT(answer(purpose_exit, 2), ::testing::ExitedWithCode(0), "");
  // After a match the game is saved first.
  match_since_save = 1;
  EXPECT_EQ(answer(purpose_exit, 2), screen_redraw);
  EXPECT_EQ(last_call(), "file Save Game Before Exit .sav '' 55 0");
  EXPECT_EXIT(answer(purpose_save_before_exit, chosen_path("/games/a.sav")), ::testing::ExitedWithCode(0), "");
  save_result = 0;
  EXPECT_EQ(answer(purpose_save_before_exit, chosen_path("/games/a.sav")), screen_redraw);
  EXPECT_EQ(last_call(), "message Tarvello 2001/02 | Unable To Save | The saved game \"/games/a.sav\" could not be "
                         "saved. | 0 0");
  // Refused while a player answers a must-see screen; a joined PC only leaves the game.
  screen_manager.entry().must_see_count = 1;
  EXPECT_EQ(answer(purpose_exit, 2), screen_redraw);
  EXPECT_EQ(last_call(), "message Tarvello 2001/02 | Unable To Exit | The game cannot be exited while a player is on "
                         "a response screen. | 0 0");
  screen_manager.entry().must_see_count = 0;
  screen_manager.entry().network_id = 4;
  EXPECT_EQ(answer(purpose_exit, 2), screen_end_client);
  // A restart after a match saves first too; refused on a must-see screen.
  screen_manager.entry().network_id = 0;
  EXPECT_EQ(click("Restart Game"), screen_redraw);
  EXPECT_EQ(last_call(), "message Tarvello 2001/02 |  | Restart the game ? | 1 61");
  EXPECT_EQ(answer(purpose_restart, 2), screen_redraw);
  EXPECT_EQ(last_call(), "file Save Game Before Restart .sav 'a' 62 0");
  screen_manager.entry().must_see_count = 1;
  EXPECT_EQ(answer(purpose_restart, 2), screen_redraw);
  EXPECT_EQ(last_call(), "message Tarvello 2001/02 | Unable To Restart | The game cannot be restarted while a player "
                         "is on a response screen. | 0 0");
}

// A manager on holiday ends his turn 2 seconds after his last click; a PC without a manager 5
// seconds after the last click.
TEST_F(MenuBarGame, HolidaysAndTheQuietPc) {
  STAFF& manager = play_as(0);
  manager.club = &world_.club(0);
  static int reset_clubs = 0;
  game_hooks.shortlist_reset_club = [](CLUB*) { ++reset_clubs; };
  push_screen();
  turn();
  EXPECT_EQ(click("Go on Holiday"), screen_redraw);
  EXPECT_EQ(answer(purpose_holiday, 2), 0);
  EXPECT_TRUE(on_holiday);
  EXPECT_EQ(reset_clubs, 1);
  EXPECT_EQ(activity_clock, static_cast<int32_t>(harness_.now()));
  harness_.advance(1999);
  EXPECT_EQ(handle(-1), 0);
  harness_.advance(1);
  EXPECT_EQ(handle(-1), screen_finish);
  // A click restarts his two seconds.
  rebuild();
  harness_.advance(1500);
  handle(find("Competitions"));
  harness_.advance(1500);
  EXPECT_EQ(handle(-1), 0);
  // Alone on his PC, any click asks whether he is back; No sends him on holiday again.
  int16_t catcher = -1;
  for (int i = 0; i < screen_manager.display().object_count; ++i)
    if (object(static_cast<int16_t>(i)).code == menubar_holiday_catcher) catcher = static_cast<int16_t>(i);
  ASSERT_GE(catcher, 0);
  EXPECT_EQ(handle(catcher), screen_redraw);
  EXPECT_FALSE(on_holiday);
  char name[200];
  staff_name(&manager, name, sizeof(name), 1);
  EXPECT_EQ(last_call(), std::string("message ") + name + " | Please Confirm | Return from holiday ? | 1 42");
  EXPECT_EQ(answer(purpose_return_from_holiday, 1), 0);
  EXPECT_TRUE(on_holiday);
  // A PC without a manager.
  on_holiday = false;
  screen_manager.entry().manager = 0;
  harness_.advance(100);
  menubar_last_activity = menubar_seconds();
  harness_.advance(4000);
  EXPECT_EQ(handle(-1), 0);
  harness_.advance(1000);
  EXPECT_EQ(handle(-1), screen_finish);
}

// The menus' items open their screens through the entry points of the modules behind them.
TEST_F(MenuBarGame, MenuItemsOpenTheirScreens) {
  STAFF& manager = play_as(0);
  manager.club = &world_.club(0);
  push_screen();
  turn();
  struct CASE {
    const char* item;
    int32_t result;
    std::string call;
  } cases[] = {
      {"News", screen_redraw, "news_screen_open"},
      {"Player & Staff Search", screen_redraw, "search -1"},
      {"History", screen_redraw, "profile " + std::to_string(manager.id) + " 5 1 0"},
      {"Club", screen_redraw, "find 2"},
      {"Manager Status", screen_redraw, "manager status"},
  };
  for (const CASE& c : cases) {
    calls.clear();
    EXPECT_EQ(click(c.item), c.result) << c.item;
    if (!c.call.empty()) {
      EXPECT_EQ(last_call(), c.call) << c.item;
    }
  }
  // The arrows: nothing before the first or after the last screen.
  EXPECT_EQ(handle(find("(")), 0);
  EXPECT_EQ(handle(find(")")), 0);
  // Game Settings from a joined PC comes back as 1060: the screen is built again.
  screen_manager.pending_command = menubar_game_settings_joined;
  EXPECT_EQ(handle(-1), screen_redraw_again);
  screen_manager.pending_command = 0;
}

// Through the screen loop with the plain No/Yes dialog: No goes back to the screen, Yes ends the
// program with exit code 0.
TEST_F(MenuBarGame, ExitThroughTheDialog) {
  game_hooks.file_screens_open_message = confirm_dialog_open;
  game_started = 0;  // the start bar
  push_screen();
  turn();
  harness_.click_object(find("Exit\nGame"));
  turn();
  ASSERT_GE(find("Exit the game|?"), 0);  // the question mark kept with its word
  EXPECT_EQ(screen_manager.entry().must_see_count, 1);
  harness_.click_object(find("No"));
  turn();
  EXPECT_EQ(screen_manager.entry().must_see_count, 0);
  EXPECT_GE(find("Exit\nGame"), 0);
  harness_.click_object(find("Exit\nGame"));
  turn();
  EXPECT_EXIT(harness_.click_object(find("Yes")), ::testing::ExitedWithCode(0), "");
}

}  // namespace
