// The start and manager screens' test game: folders, options and the sample database set up, and
// screens drawn, searched, pressed and answered through the screen manager.
#include "tests/code/screens/setup/setup_fixture.h"

#include <cstdlib>
#include <cstring>

#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/database_load.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/screens/confirm_dialog.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/game/modules.h"
#include "code/managers/human_manager.h"
#include "code/screens/setup/league_selection.h"
#include "framework/display.h"
#include "framework/os.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "tests/support/graphics_env.h"
#include "tests/support/net_env.h"
#include "tests/support/world_fixture.h"

namespace test {

int32_t SetupGame::memory_mb = 1000;
std::vector<std::string> SetupGame::messages;

SetupGame::SetupGame()
    : data_("KZ3_DATA", sample_data_folder().c_str()),
      fonts_("VQ_DATA", sample_data_folder().c_str()),
      prefs_("KZ3_PREFS", folder_.path().c_str()),
      pictures_("KZ3_PICTURES", folder_.file("none").c_str()),
      history_("KZ3_HISTORY", folder_.path().c_str()),
      // A second PC started by a network test keeps the loopback settings it was given.
      settings_("KZ_SETTINGS", is_peer_process() ? std::getenv("KZ_SETTINGS") : folder_.file("settings.cfg").c_str()),
      keyboard_("LC_ALL", "en_GB"),
      harness_(true) {
  command_line = "-nosound -windowed";
  memory_mb = 1000;
  league_selection_memory_mb = [] { return memory_mb; };
  options_ = std::make_unique<GAME_CONFIG>();
  current_game_config = options_.get();
  game_running = 0;
  // The start menus' date.
  current_date = DATE::from_day_month_year(1, 0, 2001);
  EXPECT_TRUE(database_load_from_folder(sample_data_folder().c_str()));
  EXPECT_TRUE(key_nation_setup());
  human_manager_create(nullptr);
  messages.clear();
  game_hooks.file_screens_open_message = [](const char* title, const char* subtitle, const char* text, int mode,
                                            uint16_t colour1, uint16_t colour2, int32_t purpose) {
    messages.push_back(text);
    confirm_dialog_open(title, subtitle, text, mode, colour1, colour2, purpose);
  };
  take_message_boxes();
  harness_.push(base_);
  harness_.begin();
}

SetupGame::~SetupGame() {
  screen_manager.reset_all();
  free_game(0);
  current_game_config = nullptr;
  options_.reset();
  game_hooks_reset();
  league_selection_memory_mb = os_available_memory_mb;
  game_started = game_created = game_running = 0;
  command_line.clear();
}

void SetupGame::draw() {
  screen_manager.entry().dirty = 1;
  harness_.turn();
}

int16_t SetupGame::find(int32_t code, intptr_t data) {
  DISPLAY& d = screen_manager.display();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO* o = d.object(i);
    if (o && o->code == code && (data == INTPTR_MIN || d.object_data(i) == data)) return i;
  }
  return -1;
}

bool SetupGame::shows(const std::string& text) {
  DISPLAY& d = screen_manager.display();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const GUIO* o = d.object(i);
    if (o && std::strstr(o->text, text.c_str())) return true;
  }
  return false;
}

int32_t SetupGame::handle(int16_t event) { return screen_manager.current_screen()->handle(event); }

int32_t SetupGame::press(int32_t code, intptr_t data) {
  draw();
  const int16_t index = find(code, data);
  EXPECT_GE(index, 0) << "no object with code " << code;
  return index < 0 ? 0 : handle(index);
}

NATION* SetupGame::nation(const char* name) {
  for (int32_t i = 0; i < db_nation_count; ++i)
    if (std::strcmp(db_nations[i].name, name) == 0) return &db_nations[i];
  return nullptr;
}

STAFF* SetupGame::active_manager(int h, const char* first, const char* second, const char* password) {
  STAFF* m = human_manager_record(h);
  m->record_state = 1;
  std::snprintf(m->first_name->text, sizeof m->first_name->text, "%s", first);
  std::snprintf(m->second_name->text, sizeof m->second_name->text, "%s", second);
  human_manager_table->set_password(password, m);
  return m;
}

void SetupGame::click(int32_t code, intptr_t data) {
  draw();
  const int16_t index = find(code, data);
  ASSERT_GE(index, 0) << "no object with code " << code;
  harness_.click_object(index);
  harness_.turn();
}

void SetupGame::close_message() { click(3); }

int32_t SetupGame::returned(int32_t purpose, intptr_t answer) {
  SCREEN_MANAGER& s = screen_manager;
  s.dialog_purpose = purpose;
  s.dialog_answer = answer;
  s.returning = 1;
  const int32_t result = handle(-1);
  s.returning = 0;
  return result;
}

}  // namespace test
