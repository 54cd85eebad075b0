// The game's start-up as a whole program: the window and the fonts on the sample data.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/graphics_env.h"
#include "tests/support/test_env.h"

namespace {

TEST(GameStart, StartsOnTheSampleDataAndFailsWithoutItsFonts) {
  test::TempFolder folder;
  std::vector<std::string> environment = {"KZ_LOCK_FILE=" + folder.file("game.lock"),
                                          "KZ_SETTINGS=" + folder.file("settings.cfg"),
                                          "KZ_SCREENSHOT=" + folder.file("last.png")};
  std::string errors;
  EXPECT_EQ(test::run_program(test::game_program("kz0102"), {"-windowed"}, environment, &errors), 0)
      << errors;
  // The last screen was written as a picture when the graphics shut down.
  EXPECT_EQ(test::read_file(folder.file("last.png")).substr(1, 3), "PNG");
  // A data folder without the fonts: the graphics refuse to start and the program ends non-zero.
  ASSERT_TRUE(platform::make_folder(folder.file("empty")));
  environment.push_back("VQ_DATA=" + folder.file("empty"));
  EXPECT_NE(test::run_program(test::game_program("kz0102"), {}, environment, &errors), 0);
  EXPECT_NE(errors.find("[Error] Unable to load the fonts"), std::string::npos) << errors;
}

// The game cannot run without its texts: a missing language.ldb ends the start-up with -1.
TEST(GameStart, MissingLanguageDatabaseIsFatal) {
  test::TempFolder folder;
  std::vector<std::string> environment = {"KZ_LOCK_FILE=" + folder.file("game.lock"),
                                          "KZ_SETTINGS=" + folder.file("settings.cfg"),
                                          "KZ3_DATA=" + folder.path()};
  std::string errors;
  EXPECT_EQ(test::run_program(test::game_program("kz0102"), {}, environment, &errors), 255);
  EXPECT_NE(errors.find("game_config.cpp 84"), std::string::npos) << errors;
}

}  // namespace
