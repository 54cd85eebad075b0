// Game Settings on its working copy (the language row, the modes that fix values, auto save,
// Cancel and Ok), the hall of fame's tables, file and screen, and the Disk Full and No Memory
// texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/game/config.h"
#include "code/managers/hall_of_fame.h"
#include "code/screens/setup/game_settings_screen.h"
#include "code/screens/setup/hall_of_fame_screen.h"
#include "code/screens/setup/status_screens.h"
#include "framework/display.h"
#include "framework/langlib.h"
#include "framework/scrman.h"
#include "tests/code/screens/setup/setup_fixture.h"

namespace {

using test::SetupGame;

constexpr int32_t CANCEL = 40, OK = 41, CURRENCY = 43, OPTION = 44, AUTO_SAVE = 45;
SCREEN_MANAGER& sm() { return screen_manager; }

using GameSettings = SetupGame;

TEST_F(GameSettings, SingleLanguageHidesItsRowAndLowersThePanel) {
  ASSERT_FALSE(lang_is_available(2));  // the sample language database holds English only
  open_game_settings(0);
  draw();
  EXPECT_FALSE(shows("Language"));
  // The panel is the first object (no click-catching area in mode 0).
  const GUIO* panel = sm().display().object(0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->y1, 62);
  EXPECT_TRUE(shows("Version: "));
}

// What each mode lets change: database size and matches stored are fixed from the bar, and the
// restricted bar fixes the drop-downs too.
TEST_F(GameSettings, ModesFixTheirValues) {
  struct Case {
    int mode;
    bool database, currency, auto_save;
  } cases[] = {{1, true, true, true}, {2, false, true, true}, {3, false, false, false}};
  for (const Case& c : cases) {
    open_game_settings(c.mode);
    draw();
    const uint32_t other_size = (game_settings_copy()->flags & option_database_minimum) ? option_database_normal
                                                                                         : option_database_minimum;
    EXPECT_EQ(find(OPTION, other_size) >= 0, c.database) << c.mode;
    EXPECT_EQ(find(CURRENCY) >= 0, c.currency) << c.mode;
    EXPECT_EQ(find(AUTO_SAVE) >= 0, c.auto_save) << c.mode;
    click(CANCEL);
  }
}

TEST_F(GameSettings, AutoSaveAndOkApplyTheCopyCancelDoesNot) {
  options_->flags = (options_->flags & ~option_auto_save_every) | option_auto_save_never;
  open_game_settings(1);
  EXPECT_EQ(press(AUTO_SAVE, 30), screen_redraw_again);
  GAME_CONFIG* copy = game_settings_copy();
  EXPECT_TRUE(copy->flags & option_auto_save_every);
  EXPECT_FALSE(copy->flags & option_auto_save_never);
  EXPECT_EQ(copy->auto_save_days, 30);
  draw();
  EXPECT_TRUE(shows("Every Month"));
  EXPECT_TRUE(options_->flags & option_auto_save_never);  // nothing applied yet
  click(CANCEL);
  EXPECT_TRUE(options_->flags & option_auto_save_never);

  open_game_settings(1);
  press(AUTO_SAVE, 90);
  press(OPTION, option_auto_save_never);
  EXPECT_TRUE(game_settings_copy()->flags & option_auto_save_never);
  press(AUTO_SAVE, 7);
  click(OK);
  EXPECT_TRUE(options_->flags & option_auto_save_every);
  EXPECT_EQ(options_->auto_save_days, 7);
}

using HallOfFame = SetupGame;

TEST_F(HallOfFame, TablesKeepTheBestHundredInOrderAndSurviveTheirFile) {
  HALL_OF_FAME fame;
  const DATE date = DATE::from_day_month_year(5, 4, 2003);
  for (int i = 0; i < 120; ++i) fame.add(3, ("Manager " + std::to_string(i)).c_str(), "Club", date, i);
  EXPECT_FALSE(fame.add(3, "Too Few", "", date, 5));
  EXPECT_EQ(fame.entry(3, 0)->points, 119);
  EXPECT_EQ(fame.entry(3, 99)->points, 20);
  EXPECT_EQ(fame.entry(3, 100), nullptr);
  EXPECT_EQ(fame.entry(4, 0), nullptr);
  const std::string file = folder_.file("fame.bin");
  ASSERT_TRUE(fame.save(file.c_str()));
  HALL_OF_FAME read;
  ASSERT_TRUE(read.load(file.c_str()));
  EXPECT_STREQ(read.entry(3, 0)->name, "Manager 119");
  EXPECT_EQ(read.entry(3, 5)->year, 2003);
  // Merging a file in keeps the best of both.
  HALL_OF_FAME other;
  other.add(3, "Best Ever", "Club", date, 1000);
  ASSERT_TRUE(other.merge(file.c_str()));
  EXPECT_STREQ(other.entry(3, 0)->name, "Best Ever");
  EXPECT_STREQ(other.entry(3, 1)->name, "Manager 119");
  // A damaged file changes nothing.
  test::write_file(file, std::vector<uint8_t>{'K', 'Z', 'H', 'F', 1, 0, 0, 0});
  EXPECT_FALSE(other.merge(file.c_str()));
  EXPECT_FALSE(read.load(file.c_str()));
  EXPECT_STREQ(read.entry(3, 0)->name, "Manager 119");
  ASSERT_TRUE(fame.export_text(folder_.file("fame.txt").c_str()));
  EXPECT_NE(test::read_file(folder_.file("fame.txt")).find("Manager 119  Club  5/5/2003  119"), std::string::npos);
}

// The rows drawn: 20 for an empty table, every entry for a fuller one.
int rows_with_points() {
  DISPLAY& d = sm().display();
  int rows = 0;
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO* o = d.object(i);
    if (o && (std::strcmp(o->text, "------") == 0 || std::strcmp(o->text, "7") == 0)) ++rows;
  }
  return rows;
}

TEST_F(HallOfFame, ScreenShowsTwentyRowsOfAnEmptyTable) {
  open_hall_of_fame();
  draw();
  EXPECT_EQ(rows_with_points(), 20);
  for (int i = 0; i < 30; ++i) hall_of_fame->add(0, "Name", "", DATE::from_day_month_year(1, 0, 2002), 7);
  draw();
  EXPECT_EQ(rows_with_points(), 30);
}

using StatusScreens = SetupGame;

TEST_F(StatusScreens, DiskFullAndNoMemoryNameTheOperation) {
  open_disk_full(2);
  draw();
  EXPECT_TRUE(shows("to save the game."));
  EXPECT_TRUE(shows(status_screens_drive()));
  EXPECT_EQ(press(51), screen_finish);  // a plain screen before the game runs
  open_no_memory(7);
  draw();
  EXPECT_TRUE(shows("to continue the game."));
}

}  // namespace
