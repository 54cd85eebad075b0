// The profile screen tests' game: a human manager at an English club seated at PC 0.
#include "tests/code/screens/staff/profile_fixture.h"

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"

namespace test {

void ProfileScreenTest::SetUp() {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  game_started = 1;
  saved_hooks_ = game_hooks;
  const FIXTURE f = next_league_fixture();
  ASSERT_NE(f.home, nullptr);
  club_ = f.home;
  manager_ = human_manager_record(15);
  manager_->record_state = 1;
  manager_->club = club_;
  kept_manager_ = club_->manager;
  club_->manager = manager_;
  SCREEN_MANAGER& sm = screen_manager;
  sm.entry_counts[0] = 1;
  sm.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(manager_);
  sm.slots[0][0].display = sm.local_display.get();
  sm.current_player = 0;
}

void ProfileScreenTest::TearDown() {
  // The screens' own close callbacks free the lists their cells hold.
  screen_manager.close_player_screens();
  screen_manager.reset_all();
  if (club_) club_->manager = kept_manager_;
  if (manager_) {
    manager_->record_state = 0;
    manager_->club = nullptr;
  }
  game_hooks = saved_hooks_;
  game_started = 0;
}

bool ProfileScreenTest::follow(int32_t code, STAFF* person) {
  SCREEN* before = screen_manager.current_screen();
  const int16_t link = screen_manager.add_button(300, 300, 400, 320, 0x30, 0, 12, 1, 0, "link", code,
                                                 reinterpret_cast<intptr_t>(person));
  menubar_handle_common(link);
  return screen_manager.current_screen() && screen_manager.current_screen() != before;
}

void ProfileScreenTest::draw() {
  screen_manager.display().reset(1);
  screen_manager.current_screen()->draw();
}

bool ProfileScreenTest::shows(const std::string& text) { return harness_.find_object(text) >= 0; }

bool ProfileScreenTest::shows_part(const std::string& text) {
  DISPLAY& d = screen_manager.display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (const char* t = guio_get_attributes(d.object_table[i]).text; t && std::string(t).find(text) != std::string::npos)
      return true;
  return false;
}

STAFF* ProfileScreenTest::league_player() {
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& other = db_clubs[c];
    if (&other == club_ || other.division != club_->division) continue;
    for (STAFF* p : other.squad)
      if (p && p->player && p->club_job == JOB_PLAYER && p->player->goalkeeper != 20) return p;
  }
  return nullptr;
}

intptr_t ProfileScreenTest::cell(int n) { return screen_manager.get_value(n); }

int16_t ProfileScreenTest::area_of(const std::string& text) {
  const int16_t object = harness_.find_object(text);
  return object >= 0 ? screen_manager.display().object(object)->area : -1;
}

int16_t ProfileScreenTest::object_at(int16_t area, int column, int row) {
  DISPLAY& d = screen_manager.display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (const GUIO* o = d.object(i); o && o->area == area && o->column == column && o->row == row) return i;
  return -1;
}

int ProfileScreenTest::label_row(int16_t area, const std::string& label) {
  DISPLAY& d = screen_manager.display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (const GUIO* o = d.object(i); o && o->area == area && o->column == 0 && label == o->text) return o->row;
  return -1;
}

}  // namespace test
