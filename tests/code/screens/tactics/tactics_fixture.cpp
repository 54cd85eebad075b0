// The tactics screen tests' game: a human manager at an English club, his squad and folder, and
// recorders in place of the message and file screens.
#include "tests/code/screens/tactics/tactics_fixture.h"

#include <cstdlib>
#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/managers/human_manager.h"
#include "code/screens/tactics/screen_data.h"
#include "code/tactics/tactics.h"
#include "framework/scrman.h"
#include "platform/files.h"

namespace test {

std::vector<TACTICS_DIALOG> TacticsScreenTest::dialogs;

void TacticsScreenTest::SetUp() {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  game_started = 1;
  saved_hooks_ = game_hooks;
  dialogs.clear();
  game_hooks.file_screens_open_message = [](const char* title, const char* subtitle, const char* text, int mode,
                                            uint16_t, uint16_t, int32_t code) {
    dialogs.push_back({title, subtitle, text, "", "", "", mode, code});
  };
  game_hooks.file_screens_open_file = [](const char* title, const char* folder, const char* extension,
                                         const char* name, uint16_t, uint16_t, int32_t code, int save) {
    dialogs.push_back({title, "", "", folder, extension, name ? name : "", save, code});
  };
  folder_ = platform::make_temp_folder("kz-tactics-test");
  ASSERT_FALSE(folder_.empty());
}

void TacticsScreenTest::TearDown() {
  screen_manager.reset_all();
  for (int i = 0; i < 2; ++i) {
    if (kept_clubs_[i]) kept_clubs_[i]->manager = kept_managers_[i];
    if (STAFF* m = managers_[i]) {
      m->record_state = 0;
      m->club = nullptr;
      m->first_name = m->second_name = nullptr;
    }
  }
  game_hooks = saved_hooks_;
  game_started = 0;
  platform::remove_tree(folder_);
}

STAFF* TacticsScreenTest::take_club(int i, CLUB* club) {
  STAFF* m = human_manager_record(15 - i);
  managers_[i] = m;
  m->record_state = 1;
  m->club = club;
  // Named like the first player of his squad, so that the files he saves name their creator.
  const STAFF* namesake = club->squad[0];
  m->first_name = namesake->first_name;
  m->second_name = namesake->second_name;
  kept_clubs_[i] = club;
  kept_managers_[i] = club->manager;
  club->manager = m;
  give_folder(m, folder_);
  if (i == 0) {
    SCREEN_MANAGER& sm = screen_manager;
    sm.entry_counts[0] = 1;
    sm.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(m);
    sm.slots[0][0].display = sm.local_display.get();
    sm.current_player = 0;
  }
  return m;
}

void TacticsScreenTest::give_folder(STAFF* manager, const std::string& folder) {
  HUMAN_MANAGER_INFO* r = human_manager_table->record(manager);
  ASSERT_NE(r, nullptr);
  for (TACTIC_SLOT& slot : r->slots) std::snprintf(slot.folder, sizeof(slot.folder), "%s", folder.c_str());
}

std::vector<CLUB*> TacticsScreenTest::english_clubs() {
  // The two sides of the first league fixture ahead.
  const FIXTURE f = next_league_fixture();
  if (!f.home || !f.away) {
    ADD_FAILURE() << "no league fixture ahead";
    return {&db_clubs[0], &db_clubs[1]};
  }
  return {f.home, f.away};
}

void TacticsScreenTest::fill_squad(CLUB* club) {
  int row = 0;
  for (STAFF* p : club->squad) {
    if (row == TACTICS_SQUAD) break;
    if (p && p->player) tactics_data->set_squad_player(club, row++, p, false);
  }
}

TACTICS_SCREEN_DATA& TacticsScreenTest::data() {
  return *reinterpret_cast<TACTICS_SCREEN_DATA*>(screen_manager.get_value(0));
}

int32_t TacticsScreenTest::press(int32_t command) {
  SCREEN_MANAGER& sm = screen_manager;
  sm.pending_command = static_cast<int16_t>(command);
  const int32_t result = sm.current_screen()->handle(-1);
  sm.pending_command = 0;
  return result;
}

int32_t TacticsScreenTest::answer(int32_t code, intptr_t value) {
  SCREEN_MANAGER& sm = screen_manager;
  sm.dialog_purpose = code;
  sm.dialog_answer = value;
  sm.returning = 1;
  const int32_t result = sm.current_screen()->handle(-1);
  sm.returning = 0;
  return result;
}

int32_t TacticsScreenTest::answer_path(int32_t code, const std::string& path) {
  auto* copy = static_cast<char*>(std::malloc(path.size() + 1));
  std::memcpy(copy, path.c_str(), path.size() + 1);
  return answer(code, reinterpret_cast<intptr_t>(copy));
}

void TacticsScreenTest::close_dialog() {
  SCREEN_MANAGER& sm = screen_manager;
  for (int c = 0; c < screen_cell_count; ++c)
    if (sm.current_screen()->cells[c].owned) sm.set_value(c, 0);
  MANAGER_ENTRY& e = sm.entry();
  SCREEN* dialog = e.last;
  e.last = e.current = dialog->earlier;
  if (e.last) e.last->later = nullptr;
  if (e.first == dialog) e.first = nullptr;
  if (dialog->must_see) --e.must_see_count;
  --e.screen_count;
  delete dialog;
}

void TacticsScreenTest::draw() {
  screen_manager.display().reset(1);
  screen_manager.current_screen()->draw();
}

bool TacticsScreenTest::shows(const std::string& text) { return harness_.find_object(text) >= 0; }

}  // namespace test
