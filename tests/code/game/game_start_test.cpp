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

namespace {

// game.cfg as the options write it: magic, flags, language, currency, days, folder, font.
std::string options_file(uint32_t flags, int32_t font, const std::string& font_name) {
  std::string bytes(535, '\0');
  auto put = [&bytes](size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
  };
  put(0, 0x1553117C);
  put(4, flags);
  bytes[13] = 30;
  put(275, static_cast<uint32_t>(font));
  bytes.replace(279, font_name.size(), font_name);
  return bytes;
}

// The program reads its options when it starts: the stored font set changes what it draws, a
// good file stays as it was, a damaged one is removed.
TEST(GameStart, TheStoredOptionsAreTakenAtStartUp) {
  test::TempFolder folder;
  std::vector<std::string> environment = {"KZ_LOCK_FILE=" + folder.file("game.lock"),
                                          "KZ_SETTINGS=" + folder.file("settings.cfg"),
                                          "KZ3_PREFS=" + folder.path(),
                                          "KZ3_PICTURES=" + folder.file("no pictures"),
                                          "KZ_SCREENSHOT=" + folder.file("shot.png")};
  std::string errors;
  auto run = [&] {
    EXPECT_EQ(test::run_program(test::game_program("kz0102"), {"-nosound"}, environment, &errors), 0) << errors;
    return test::read_file(folder.file("shot.png"));
  };
  const std::string futuristic = run();
  EXPECT_FALSE(platform::path_exists(folder.file("game.cfg")));
  const uint32_t windowed_defaults = 0x212552A9 ^ 0x8 ^ 0x10;
  const std::string traditional = options_file(windowed_defaults, -1, "Traditional");
  test::write_file(folder.file("game.cfg"), traditional);
  EXPECT_NE(run(), futuristic);
  EXPECT_EQ(test::read_file(folder.file("game.cfg")), traditional);
  test::write_file(folder.file("game.cfg"), traditional.substr(0, 8));
  EXPECT_EQ(run(), futuristic);
  EXPECT_FALSE(platform::path_exists(folder.file("game.cfg")));
}

}  // namespace
