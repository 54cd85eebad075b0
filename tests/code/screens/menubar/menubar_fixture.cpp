// The menu bar's running test game: the recorders put in place of the modules above the bar, the
// human managers seated at PCs, and clicks, events and answers driven through the screen manager.
#include "tests/code/screens/menubar/menubar_fixture.h"

#include <cstdio>
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/managers/chat.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "tests/support/graphics_env.h"

namespace test {

std::vector<std::string> MenuBarGame::calls;
int MenuBarGame::unread_news = 0;
bool MenuBarGame::on_holiday = false;
int32_t MenuBarGame::activity_clock = 0;
int MenuBarGame::save_result = 1;

namespace {
void record(const std::string& line) { MenuBarGame::calls.push_back(line); }

std::string number(intptr_t value) { return std::to_string(static_cast<long long>(value)); }

void install_recorders() {
  game_hooks_reset();
  GAME_HOOKS& h = game_hooks;
  h.news_unread_count = [](STAFF*, int) { return MenuBarGame::unread_news; };
  h.news_screen_open = [](STAFF*, int) { record("news_screen_open"); };
  h.human_is_on_holiday = [](STAFF*) { return MenuBarGame::on_holiday; };
  h.human_set_on_holiday = [](int on, STAFF*) {
    MenuBarGame::on_holiday = on != 0;
    record("holiday " + number(on));
  };
  h.human_activity_clock = [](STAFF*) { return MenuBarGame::activity_clock; };
  h.human_set_activity_clock = [](int32_t clock, STAFF*) { MenuBarGame::activity_clock = clock; };
  h.save_game_data = [](const char* path, int type) {
    record(std::string("save ") + path + " " + number(type));
    return MenuBarGame::save_result;
  };
  h.setup_open_disk_full = [](int mode) { record("disk full " + number(mode)); };
  h.setup_open_manager_status = [] { record("manager status"); };
  h.setup_open_no_memory = [](int mode) { record("no memory " + number(mode)); };
  h.file_screens_open_file = [](const char* title, const char*, const char* extension, const char* name,
                                uint16_t, uint16_t, int32_t purpose, int save) {
    record(std::string("file ") + title + " " + extension + " '" + name + "' " + number(purpose) + " " +
           number(save));
  };
  h.file_screens_open_message = [](const char* title, const char* subtitle, const char* text, int mode,
                                   uint16_t, uint16_t, int32_t purpose) {
    record(std::string("message ") + title + " | " + subtitle + " | " + text + " | " + number(mode) + " " +
           number(purpose));
  };
  h.staff_screens_open_profile = [](STAFF* person, int page, int view, int option) {
    record("profile " + number(person ? person->id : -1) + " " + number(page) + " " + number(view) + " " +
           number(option));
  };
  h.club_screens_open_club = [](CLUB* club, int page, int, int, int) { record("club " + number(club->id) + " " + number(page)); };
  h.search_screens_open = [](intptr_t search) { record("search " + number(search)); };
  h.find_screens_open_find = [](int kind) { record("find " + number(kind)); };
}
}  // namespace

MenuBarGame::MenuBarGame()
    : data_("KZ3_DATA", sample_data_folder().c_str()),
      fonts_("VQ_DATA", sample_data_folder().c_str()),
      prefs_("KZ3_PREFS", folder_.path().c_str()),
      pictures_("KZ3_PICTURES", folder_.file("none").c_str()),
      history_("KZ3_HISTORY", folder_.file("no history").c_str()),
      keyboard_("LC_ALL", "en_GB"),
      harness_(true) {
  command_line = "-nosound -windowed";
  install_recorders();
  calls.clear();
  unread_news = 0;
  on_holiday = false;
  activity_clock = 0;
  save_result = 1;
  options_ = std::make_unique<GAME_CONFIG>();
  current_game_config = options_.get();
  game_started = game_created = 1;
  game_has_save_name = 0;
  match_since_save = 0;
  save_disk_full = save_no_memory = 0;
  current_date = DATE::from_day_month_year(1, 6, 2001);
  last_save_date = current_date;
  for (MENUBAR_STATE& s : menubar_states) s = MENUBAR_STATE{};
  manager_chat_reset();
  take_message_boxes();
}

MenuBarGame::~MenuBarGame() {
  screen_manager.reset_all();
  current_game_config = nullptr;
  options_.reset();
  game_hooks_reset();
  game_started = game_created = 0;
  command_line.clear();
}

STAFF& MenuBarGame::play_as(int h, const std::string& first, const std::string& second) {
  STAFF& manager = world_.human_manager(h);
  manager.record_state = 1;
  world_.set_names(manager, first, second, "");
  screen_manager.entry().manager = reinterpret_cast<MANAGER_KEY>(&manager);
  return manager;
}

void MenuBarGame::run_club_with_player(STAFF*& manager, STAFF*& player) {
  manager = &play_as(0);
  manager->club = &world_.club(0);
  world_.club(0).manager = manager;
  player = &world_.make_player(world_.person(5), 100, 3000);
  world_.set_names(*player, "Tom", "Reed", "");
  player->club = &world_.club(0);
  player->club_job = JOB_PLAYER;
  world_.club(0).squad[5] = player;
}

STAFF& MenuBarGame::add_manager_to_pc(int h, bool done) {
  STAFF& manager = world_.human_manager(h);
  manager.record_state = 1;
  world_.set_names(manager, "Manager", std::to_string(h), "");
  SCREEN_MANAGER& s = screen_manager;
  int16_t& count = s.entry_counts[s.current_player];
  MANAGER_ENTRY& entry = s.slots[s.current_player][count++];
  entry.manager = reinterpret_cast<MANAGER_KEY>(&manager);
  entry.display = s.local_display.get();
  entry.done = done;
  return manager;
}

void MenuBarGame::push_screen(bool must_see) {
  screen_.draw = [this] { menubar_build(4, hold_); };
  screen_.handle = [](int16_t event) {
    if (int32_t result = menubar_handle(event)) return result;
    return menubar_handle_common(event);
  };
  harness_.push(screen_, must_see);
  harness_.begin();
}

void MenuBarGame::rebuild() {
  screen_manager.entry().dirty = 1;
  turn();
}

int32_t MenuBarGame::click(const std::string& text) {
  int16_t index = find(text);
  EXPECT_GE(index, 0) << "no object " << text;
  if (index < 0) return 0;
  return handle(index);
}

int32_t MenuBarGame::handle(int16_t event) { return last_result_ = screen_manager.current_screen()->handle(event); }

MENUBAR_STATE& MenuBarGame::state() {
  MENUBAR_STATE* s = menubar_state(nullptr);
  EXPECT_NE(s, nullptr);
  return s ? *s : menubar_states[0];
}

int32_t MenuBarGame::answer(int32_t purpose, intptr_t answer) {
  screen_manager.dialog_purpose = purpose;
  screen_manager.dialog_answer = answer;
  screen_manager.returning = 1;
  int32_t result = handle(-1);
  screen_manager.returning = 0;
  return result;
}

}  // namespace test
