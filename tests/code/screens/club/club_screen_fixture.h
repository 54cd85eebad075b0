// The club screen's tests on a new game of the small world: a human manager put in charge of a
// club from this PC, English clubs found by their order, and the screen opened and searched.
#pragma once
#include <cstring>
#include <string>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "tests/code/screens/game_screen_fixture.h"

namespace test {

class ClubScreenTest : public GameScreenTest {
 protected:
  ~ClubScreenTest() override {
    if (manager_) {
      manager_->club->manager = kept_manager_;
      manager_->club = nullptr;
      manager_->record_state = 0;
    }
    screen_manager.slots[0][0].manager = 0;
  }

  static NATION* england() {
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (std::strcmp(db_nations[n].name, "England") == 0) return &db_nations[n];
    return nullptr;
  }
  // The n-th English club with a manager.
  static CLUB* english_club(int n) {
    for (int32_t i = 0; i < db_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c->nation == england() && c->manager && c->division && !club_is_national_side(c) && n-- == 0) return c;
    }
    return nullptr;
  }
  // The last human manager runs the club from this PC.
  STAFF* run(CLUB* club) {
    manager_ = human_manager_record(15);
    manager_->record_state = 1;
    manager_->club = club;
    kept_manager_ = club->manager;
    club->manager = manager_;
    screen_manager.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(manager_);
    return manager_;
  }

  void open(CLUB* club, int reserve = 0, int finances = 0, int penalty_takers = 0) {
    game_hooks.club_screens_open_club(club, reserve, 0, finances, penalty_takers);
    draw();
  }
  // Drags object `from` onto object `to`, hands it to the screen and draws again; the result.
  int32_t drag(int16_t from, int16_t to) {
    display().object(from)->drop_target = to;
    const int32_t result = screen_manager.current_screen()->handle(from);
    draw();
    return result;
  }
  // Whether an object shows the text, blanks around either ignored.
  static std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
  }
  bool shows(const std::string& text) {
    DISPLAY& d = display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && trimmed(text) == trimmed(d.object(i)->text)) return true;
    return false;
  }

  STAFF* manager_ = nullptr;
  STAFF* kept_manager_ = nullptr;
};

}  // namespace test
