// Tactic files from the tactics screen, answers fed as the file screen leaves them: a round trip,
// locks for oneself and Save For another manager, the lock questions, and paths that would leave
// the manager's tactic folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/managers/human_manager.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/tactics/formation_lock.h"
#include "code/tactics/tactics.h"
#include "framework/scrman.h"
#include "platform/files.h"
#include "tests/code/screens/tactics/tactics_fixture.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

class TacticFiles : public test::TacticsScreenTest {
 protected:
  void open_for(STAFF* manager) {
    sm().reset_all();
    sm().entry_counts[0] = 1;
    sm().slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(manager);
    sm().slots[0][0].display = sm().local_display.get();
    ASSERT_EQ(tactics_screens_open(manager->club, 0, nullptr, 1, -1, 0), 1);
    dialogs.clear();
  }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  // The last message's subtitle and text.
  std::string last_message() const { return dialogs.empty() ? "" : dialogs.back().subtitle + ": " + dialogs.back().text; }
  void save_as(const std::string& name) {
    press(TACTICS_SAVE_AS);
    answer_path(TACTICS_SAVE_PATH, path(name));
  }
};

TEST_F(TacticFiles, ASavedFormationLoadsBackAsItWasSavedAndJoinsTheRecentFiles) {
  const auto clubs = english_clubs();
  STAFF* a = take_club(0, clubs[0]);
  open_for(a);
  ASSERT_EQ(tactics_screens_set_preset(data(), 3), 1);
  data().current.formation.set_position(9, POSITION_ATTACKING_MIDFIELDER | POSITION_LEFT, true);
  const FORMATION saved = data().current.formation;
  press(TACTICS_SAVE_AS);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "Save Formation");
  EXPECT_EQ(dialogs[0].folder, folder_);
  EXPECT_EQ(dialogs[0].extension, ".tct");
  EXPECT_EQ(answer_path(dialogs[0].code, path("Wing Play.tct")), screen_redraw);
  EXPECT_EQ(dialogs.size(), 1u) << last_message();
  EXPECT_TRUE(platform::path_exists(path("Wing Play.tct")));
  EXPECT_STREQ(data().current.formation.name, "Wing Play");
  EXPECT_EQ(data().current.formation.saved_flag, 1);

  ASSERT_EQ(tactics_screens_set_preset(data(), 0), 1);
  data().current.formation.saved_flag = 1;
  press(TACTICS_LOAD);
  ASSERT_EQ(dialogs.back().code, TACTICS_LOAD_PATH);
  answer_path(TACTICS_LOAD_PATH, path("Wing Play.tct"));
  const FORMATION& loaded = data().current.formation;
  EXPECT_EQ(std::memcmp(loaded.general_positions, saved.general_positions, sizeof(saved.general_positions)), 0);
  EXPECT_EQ(std::memcmp(loaded.extra_positions, saved.extra_positions, sizeof(saved.extra_positions)), 0);
  EXPECT_EQ(std::memcmp(loaded.spots, saved.spots, sizeof(saved.spots)), 0);
  EXPECT_EQ(std::memcmp(loaded.player_instructions, saved.player_instructions, sizeof(saved.player_instructions)), 0);
  EXPECT_EQ(loaded.team_instructions, saved.team_instructions);
  char recent[HUMAN_PATH];
  ASSERT_EQ(tactics_screens_recent_file(0, recent, sizeof(recent)), 1);
  EXPECT_EQ(std::string(recent), path("Wing Play.tct"));

  // Save is offered once the loaded formation changes, and writes to its own file.
  data().current.formation.set_position(9, POSITION_FORWARD | POSITION_LEFT, false);
  ASSERT_EQ(data().current.formation.saved_flag, 0);
  const size_t before = dialogs.size();
  press(TACTICS_SAVE);
  EXPECT_EQ(dialogs.size(), before) << last_message();
  FORMATION again;
  ASSERT_TRUE(again.load_from_disk(path("Wing Play.tct").c_str(), true, false));
  EXPECT_EQ(again.get_position(9, false), POSITION_FORWARD | POSITION_LEFT);
}

TEST_F(TacticFiles, AFileSavedForAnotherManagerIsHisAlone) {
  const auto clubs = english_clubs();
  STAFF* a = take_club(0, clubs[0]);
  STAFF* b = take_club(1, clubs[1]);
  ASSERT_TRUE(human_manager_table->set_password("alpha", a));
  ASSERT_TRUE(human_manager_table->set_password("beta", b));
  open_for(a);
  press(TACTICS_SAVE_FOR + 0);  // without a manager nothing opens
  EXPECT_TRUE(dialogs.empty());
  sm().set_value(TACTICS_CELL_SAVE_FOR, reinterpret_cast<intptr_t>(b));
  answer_path(TACTICS_SAVE_PATH, path("For B.tct"));
  ASSERT_TRUE(dialogs.empty()) << last_message();
  char lock[FORMATION_LOCK_BYTES], creator[200];
  ASSERT_TRUE(formation_read_header(path("For B.tct").c_str(), lock, creator, false));
  EXPECT_TRUE(formation_lock_belongs_to(lock, b));
  EXPECT_FALSE(formation_lock_present(data().current.formation.password));  // his own formation stays unlocked
  const std::string named = std::string(creator);
  EXPECT_FALSE(named.empty());

  // A cannot load, overwrite or delete it; each message names the creator stored in the file.
  const FORMATION before = data().current.formation;
  answer_path(TACTICS_LOAD_PATH, path("For B.tct"));
  EXPECT_EQ(last_message(), "Unable To Load: The formation \"For B.tct\" has been locked by " + named + ".");
  EXPECT_EQ(std::memcmp(&data().current.formation, &before, sizeof(before)), 0);
  sm().set_value(TACTICS_CELL_SAVE_FOR, 0);
  answer_path(TACTICS_SAVE_PATH, path("For B.tct"));
  EXPECT_EQ(last_message(), "Unable To Save: The formation \"For B.tct\" has been locked by " + named +
                                ". Please save the formation with a different file name.");
  answer_path(TACTICS_DELETE_PATH, path("For B.tct"));
  EXPECT_EQ(last_message(), "Unable To Delete: The formation \"For B.tct\" has been locked by " + named + ".");
  EXPECT_TRUE(platform::path_exists(path("For B.tct")));

  // B loads it.
  open_for(b);
  answer_path(TACTICS_LOAD_PATH, path("For B.tct"));
  EXPECT_TRUE(dialogs.empty()) << last_message();
  EXPECT_STREQ(data().current.formation.name, "For B");
}

TEST_F(TacticFiles, LockingAsksForTheSaveThatMakesItTakeEffectAndHisLockedFileStaysHis) {
  STAFF* a = take_club(0, english_clubs()[0]);
  ASSERT_TRUE(human_manager_table->set_password("alpha", a));
  open_for(a);
  press(TACTICS_LOCK);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].title, "Lock Formation");
  EXPECT_EQ(dialogs[0].code, TACTICS_ASK_SAVE);
  EXPECT_TRUE(formation_lock_belongs_to(data().current.formation.password, a));
  answer(TACTICS_ASK_SAVE, 2);
  ASSERT_EQ(dialogs.back().code, TACTICS_SAVE_PATH);
  answer_path(TACTICS_SAVE_PATH, path("Mine.tct"));
  ASSERT_EQ(dialogs.size(), 2u) << last_message();
  EXPECT_EQ(data().current.formation.password_flag, 1);
  // Saving over his own locked file succeeds; its lock is his.
  answer_path(TACTICS_SAVE_PATH, path("Mine.tct"));
  EXPECT_EQ(dialogs.size(), 2u) << last_message();
  // Unlock asks again since the file is locked; Lock once more on a locked file does not ask.
  press(TACTICS_UNLOCK);
  EXPECT_EQ(dialogs.back().title, "Unlock Formation");
  EXPECT_FALSE(formation_lock_present(data().current.formation.password));
  const size_t asked = dialogs.size();
  press(TACTICS_LOCK);
  EXPECT_EQ(dialogs.size(), asked);
  EXPECT_TRUE(formation_lock_present(data().current.formation.password));
}

TEST_F(TacticFiles, PathsThatLeaveTheTacticFolderWriteNothingAndFailAsTheFileCouldNotBeUsed) {
  STAFF* a = take_club(0, english_clubs()[0]);
  open_for(a);
  const std::string outside = platform::make_temp_folder("kz-tactics-outside");
  ASSERT_FALSE(outside.empty());
  const std::string escapes[] = {path("../x.tct"), outside + "/x.tct", path("a\\b.tct"), path("sub/x.tct"), "x.tct"};
  for (const std::string& answer : escapes) {
    dialogs.clear();
    answer_path(TACTICS_SAVE_PATH, answer);
    ASSERT_EQ(dialogs.size(), 1u) << answer;
    EXPECT_EQ(dialogs[0].subtitle, "Unable To Save") << answer;
    answer_path(TACTICS_LOAD_PATH, answer);
    EXPECT_EQ(dialogs.back().subtitle, "Unable To Load") << answer;
    answer_path(TACTICS_DELETE_PATH, answer);
    EXPECT_EQ(dialogs.back().subtitle, "Unable To Delete") << answer;
  }
  std::vector<platform::DirectoryEntry> entries;
  EXPECT_FALSE(platform::path_exists(folder_ + "/../x.tct"));
  for (const std::string& folder : {folder_, outside}) {
    ASSERT_TRUE(platform::list_folder(folder, entries));
    for (const auto& e : entries) EXPECT_EQ(e.name.find(".tct"), std::string::npos) << folder << "/" << e.name;
  }
  // A formation whose name is no plain file name is not saved by Save either.
  std::snprintf(data().current.formation.name, sizeof(data().current.formation.name), "../../x");
  data().current.formation.file_flag = 1;
  data().current.formation.saved_flag = 0;
  dialogs.clear();
  press(TACTICS_SAVE);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].subtitle, "Unable To Save");
  platform::remove_tree(outside);
}

TEST_F(TacticFiles, AFailedLoadLeavesTheFormationAsItWasAndUndoUnavailable) {
  STAFF* a = take_club(0, english_clubs()[0]);
  open_for(a);
  const FORMATION before = data().current.formation;
  const std::string bad = path("Broken.pct");
  const char junk[] = "not a formation";
  ASSERT_TRUE(platform::write_file_atomically(bad, junk, sizeof(junk)));
  EXPECT_EQ(tactics_screens_load_tactic(data(), bad.c_str(), 1), 0);
  EXPECT_EQ(std::memcmp(&data().current.formation, &before, sizeof(before)), 0);
  EXPECT_EQ(data().undo_available, 0);
}

}  // namespace
