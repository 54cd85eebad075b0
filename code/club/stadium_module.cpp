// The stadium manager as a module of the game: its row's functions and the services it answers
// while it exists (each entry's earlier value comes back when it goes).
#include "code/club/stadium_module.h"

#include <new>

#include "code/club/stadium_manager.h"
#include "code/comp/league_services.h"
#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "framework/date.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*process_day)(const DATE&);
  void (*set_fixture_venue)(int32_t, FIXTURE*, int32_t);
  int32_t (*attendance)(const FIXTURE*, int32_t[3]);
} saved;

void install_services() {
  if (!saved.saved)
    saved = {true, game_day_steps.stadium_process_day, league_services.set_fixture_venue, match_services.attendance};
  game_day_steps.stadium_process_day = [](const DATE& date) {
    if (current_stadium_manager) current_stadium_manager->process_day(date);
  };
  league_services.set_fixture_venue = [](int32_t mode, FIXTURE* fixture, int32_t stadium_id) {
    if (current_stadium_manager) current_stadium_manager->set_fixture_venue(mode, fixture, stadium_id);
  };
  match_services.attendance = [](const FIXTURE* fixture, int32_t figures[3]) -> int32_t {
    ATTENDANCE crowd{0, 0, 0};
    if (current_stadium_manager) current_stadium_manager->attendance(fixture, &crowd);
    figures[0] = crowd.total;
    figures[1] = crowd.home;
    figures[2] = crowd.away;
    return crowd.total;
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.stadium_process_day = saved.process_day;
  league_services.set_fixture_venue = saved.set_fixture_venue;
  match_services.attendance = saved.attendance;
  saved.saved = false;
}

}  // namespace

bool stadium_create(const char*) {
  stadium_free();
  current_stadium_manager = new (std::nothrow) STADIUM_MANAGER();
  if (!current_stadium_manager) return false;
  install_services();
  return true;
}

int stadium_save(const char*) { return current_stadium_manager ? current_stadium_manager->save() : 1; }

void stadium_free() {
  delete current_stadium_manager;
  current_stadium_manager = nullptr;
  closed_english_stadium = -1;
  remove_services();
}
