// The training screen tests' game: a human manager at an English club with his own training folder
// and his squad on his schedules, the screen opened from his club screen, and recorders in place
// of the message and file screens.
#include "tests/code/screens/training/training_fixture.h"

#include <cstdlib>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/managers/human_manager.h"
#include "code/training/training_manager.h"

namespace test {

std::vector<TRAINING_DIALOG> TrainingScreenTest::dialogs;

namespace {
STAFF* injured_player = nullptr;
}

TrainingScreenTest::TrainingScreenTest() {
  kept_hooks_ = game_hooks;
  kept_injury_state_ = game_services.injury_state;
  dialogs.clear();
  game_hooks.file_screens_open_message = [](const char* title, const char* subtitle, const char* text, int mode,
                                            uint16_t, uint16_t, int32_t request) {
    dialogs.push_back({title, subtitle, text, "", "", mode, request});
  };
  game_hooks.file_screens_open_file = [](const char* title, const char* folder, const char*, const char* name, uint16_t,
                                         uint16_t, int32_t request, int save) {
    dialogs.push_back({title, "", "", folder, name ? name : "", save, request});
  };
  club_ = english_club(0);
  EXPECT_NE(club_, nullptr);
  if (!club_) return;
  STAFF* manager = run(club_);
  HUMAN_MANAGER_INFO* r = human_manager_table->record(manager);
  EXPECT_NE(r, nullptr);
  if (r) std::snprintf(r->training_folder, sizeof r->training_folder, "%s", folder_.path().c_str());
  training_manager->reset_squad_training(manager, nullptr, club_);
}

TrainingScreenTest::~TrainingScreenTest() {
  // The screens' close callbacks run as when the loop ends, so that nothing they own is left.
  screen_manager.close_player_screens();
  game_services.injury_state = kept_injury_state_;
  injured_player = nullptr;
  game_hooks = kept_hooks_;
}

void TrainingScreenTest::open_training() {
  open(club_);
  ASSERT_EQ(press(CLUB_CODE_TRAINING), screen_redraw);
  ASSERT_EQ(screen_manager.current_screen()->draw, training_screens_draw_training);
  draw();
}

std::vector<STAFF*> TrainingScreenTest::squad() const {
  std::vector<STAFF*> players;
  for (STAFF* p : club_->squad)
    if (p && p->player && p->id < db_staff_count) players.push_back(p);  // temporary players do not train
  return players;
}

std::vector<std::string> TrainingScreenTest::listed_names() {
  const auto area = static_cast<int16_t>(cell(TRAINING_CELL_LIST_AREA));
  if (area < 0) return {};
  return area_column(area, 2);
}

void TrainingScreenTest::click(int32_t code, intptr_t data) {
  const int16_t index = find(code, data);
  ASSERT_GE(index, 0) << "no object with code " << code;
  harness_.click_object(index);
  draw();
}

int32_t TrainingScreenTest::drop_player(STAFF* player, int16_t target) {
  const int16_t name = find(TRAINING_PLAYER, reinterpret_cast<intptr_t>(player));
  EXPECT_GE(name, 0);
  if (name < 0) return INT32_MIN;
  return drag(name, target);
}

int32_t TrainingScreenTest::answer(int32_t request, intptr_t value) {
  SCREEN_MANAGER& sm = screen_manager;
  sm.dialog_purpose = request;
  sm.dialog_answer = value;
  sm.returning = 1;
  const int32_t result = sm.current_screen()->handle(-1);
  sm.returning = 0;
  // A screen that closed is taken off by the loop, not drawn again.
  if (result != screen_close_dialog) draw();
  return result;
}

int32_t TrainingScreenTest::answer_path(int32_t request, const std::string& path) {
  auto* copy = static_cast<char*>(std::malloc(path.size() + 1));
  std::memcpy(copy, path.c_str(), path.size() + 1);
  return answer(request, reinterpret_cast<intptr_t>(copy));
}

bool TrainingScreenTest::active(const std::string& text) {
  DISPLAY& d = display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (d.object(i) && trimmed(text) == trimmed(d.object(i)->text) && d.object(i)->code != 0) return true;
  return false;
}

void TrainingScreenTest::injure(STAFF* player) {
  injured_player = player;
  game_services.injury_state = [](const STAFF* p) { return p == injured_player ? 2 : 0; };
}

}  // namespace test
