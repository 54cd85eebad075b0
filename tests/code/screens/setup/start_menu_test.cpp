// The start menu's automatic steps: -load as typed, the quick-start batch and the auto set-up
// file, which is taken only from the folder key or the switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "code/game/auto_setup.h"
#include "code/screens/setup/start_menu.h"
#include "code/game/start_arguments.h"
#include "framework/game_entry.h"
#include "platform/files.h"
#include "tests/support/test_env.h"

namespace {

std::vector<std::string> loaded;
std::vector<std::string> built;  // "<file>|<quick-start name>"
int auto_setup_answer = 1;

// The start-up with a command line as typed and the game builders replaced by recorders.
class StartUp {
 public:
  explicit StartUp(const std::string& typed) : autosetup_("KZ3_AUTOSETUP", nullptr), qstart_("KZ3_QSTART", folder.file("qstart").c_str()) {
    platform::make_folder(folder.file("qstart"));
    start_arguments_set(typed.c_str());
    command_line = typed;
    for (char& c : command_line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    loaded.clear();
    built.clear();
    auto_setup_answer = 1;
    game_builders.load_game_data = [](const char* path) {
      loaded.push_back(path);
      return 1;
    };
    game_builders.auto_setup_game = [](const char* path, const char* name) {
      built.push_back(std::string(path) + "|" + (name ? name : ""));
      return auto_setup_answer;
    };
    game_builders.free_game = [](int) { return 1; };
    test::take_message_boxes();
  }
  ~StartUp() {
    game_builders_reset();
    start_arguments_set("");
    command_line.clear();
  }
  test::TempFolder folder;

 private:
  test::ScopedEnv autosetup_;
  test::ScopedEnv qstart_;
};

TEST(StartUp, LoadFileKindsByExtension) {
  struct Case {
    const char* name;
    int kind;
  };
  const Case cases[] = {{"game.sav", 1}, {"My Game.SAV", 1}, {"/x/quick.qst", 2}, {"notes.txt", 0},
                        {"save.sav.txt", 0}, {"noextension", 0}};
  for (const Case& c : cases) EXPECT_EQ(load_file_kind(c.name), c.kind) << c.name;
}

// A quoted name with blanks and capitals loads as typed, and only once.
TEST(StartUp, QuotedLoadWithBlanksLoadsOnce) {
  StartUp s("-nosound -load \"/Saves/My Club Game.sav\" -seed 3");
  EXPECT_EQ(start_menu_automatic_step(), -5);
  EXPECT_EQ(loaded, (std::vector<std::string>{"/Saves/My Club Game.sav"}));
  EXPECT_EQ(restored_game, 1);
  EXPECT_EQ(start_menu_automatic_step(), 0);
  EXPECT_EQ(loaded.size(), 1u);
}

TEST(StartUp, LoadOfAnotherKindIsIgnored) {
  StartUp s("-load notes.txt");
  EXPECT_EQ(start_menu_automatic_step(), 0);
  EXPECT_TRUE(loaded.empty());
}

// Two auto set-up files match the batch's pattern; one already has its quick-start game.
TEST(StartUp, BatchBuildsOnlyTheMissingQuickStartGames) {
  StartUp s("");
  ASSERT_TRUE(platform::make_folder(s.folder.file("setups")));
  test::write_file(s.folder.file("setups/first.cfg"), "FOREGROUND_LEAGUES=ENG\n");
  test::write_file(s.folder.file("setups/second.cfg"), "FOREGROUND_LEAGUES=ENG\n");
  test::write_file(s.folder.file("qstart/first.qst"), "x");
  test::write_file(s.folder.file("quick_start.cfg"), "# games to build\nAUTO_SETUP=" + s.folder.path() + "/setups/*.cfg\n");
  EXPECT_EQ(quick_start_batch(s.folder.file("quick_start.cfg").c_str()), 0);
  EXPECT_EQ(built, (std::vector<std::string>{s.folder.file("setups/second.cfg") + "|second"}));

  // A build that fails is reported and counted.
  built.clear();
  auto_setup_answer = 0;
  test::write_file(s.folder.file("quick_start.cfg"), "AUTO_SETUP=" + s.folder.path() + "/setups/second.cfg\n");
  EXPECT_EQ(quick_start_batch(s.folder.file("quick_start.cfg").c_str()), 1);
  const std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].find("unable to process the auto setup file '" + s.folder.file("setups/second.cfg") + "'"),
            std::string::npos);
  EXPECT_EQ(quick_start_batch(s.folder.file("missing.cfg").c_str()), 1);
}

// auto_setup.cfg in the current folder is never read; the folder key or the switch name it.
TEST(StartUp, AutoSetupComesOnlyFromTheFolderKeyOrTheSwitch) {
  StartUp s("");
  test::write_file(s.folder.file("auto_setup.cfg"), "FOREGROUND_LEAGUES=ENG\n");
  {
    test::ScopedFolder here(s.folder.path());
    EXPECT_STREQ(auto_setup_file_path(), "");
    EXPECT_EQ(start_menu_automatic_step(), 0);
    EXPECT_TRUE(built.empty());
  }
  {
    test::ScopedEnv key("KZ3_AUTOSETUP", s.folder.path().c_str());
    EXPECT_EQ(start_menu_automatic_step(), -5);
    EXPECT_EQ(built, (std::vector<std::string>{s.folder.file("auto_setup.cfg") + "|"}));
  }
  built.clear();
  test::write_file(s.folder.file("England Game.cfg"), "FOREGROUND_LEAGUES=ENG\n");
  start_arguments_set(("-autosetup \"" + s.folder.file("England Game.cfg") + "\"").c_str());
  // A failed build leaves the start menu up with a report.
  auto_setup_answer = 0;
  EXPECT_EQ(start_menu_automatic_step(), -4);
  EXPECT_EQ(built, (std::vector<std::string>{s.folder.file("England Game.cfg") + "|"}));
  EXPECT_FALSE(test::take_message_boxes().empty());
  // The switch acts once.
  EXPECT_EQ(start_menu_automatic_step(), 0);
}

}  // namespace
