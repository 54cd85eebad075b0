// The scouting as a game module: built fresh or read from scout_manager.dat, saved and freed, with
// the Evening pass, the look at every played match, the match day's question whether scouts want
// a fixture played in full, the two people chosen for comparison and the market's short lists.
#include <new>

#include "code/club/coach_report.h"
#include "code/game/hooks.h"
#include "code/game/steps.h"
#include "code/match_day/match_day.h"
#include "code/scouts/scout_manager.h"
#include "code/transfers/market_services.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*process_day)() = nullptr;
  MATCH_DAY_AFTER_STEP after_match = nullptr;
  bool (*watches)(const FIXTURE*) = nullptr;
  STAFF* (*chosen)(int) = nullptr;
  void (*add)(STAFF*, STAFF*) = nullptr;
  bool (*is_on)(const STAFF*, const STAFF*) = nullptr;
  void (*remove)(STAFF*, STAFF*) = nullptr;
  void (*update)(STAFF*) = nullptr;
  void (*note_move)(STAFF*, CLUB*) = nullptr;
} saved;

SCOUT_MANAGER* m() { return current_scout_manager; }

void install_services() {
  MARKET_SERVICES& ms = market_services;
  if (!saved.saved)
    saved = {true,
             game_day_steps.scout_process_day,
             match_day_services.scouts,
             match_day_services.scout_watches,
             game_hooks.scout_chosen_player,
             ms.add_to_scout_shortlist,
             ms.is_on_scout_shortlist,
             ms.remove_from_scout_shortlist,
             ms.update_scouts,
             ms.scouts_note_move};
  game_day_steps.scout_process_day = [] {
    if (m()) m()->process_day();
  };
  match_day_services.scouts = [](FIXTURE* fixture, MATCH_RECORD* record) {
    if (m()) m()->process_match(fixture, record);
  };
  match_day_services.scout_watches = [](const FIXTURE* fixture) { return m() && m()->fixture_interests_scouts(fixture); };
  game_hooks.scout_chosen_player = [](int which) { return m() ? m()->get_manager_pointer(which) : nullptr; };
  ms.add_to_scout_shortlist = [](STAFF* person, STAFF* manager) {
    if (m() && manager) m()->add_to_shortlist(person, manager);
  };
  ms.is_on_scout_shortlist = [](const STAFF* person, const STAFF* manager) {
    return m() && manager && m()->is_on_shortlist(person, manager);
  };
  ms.remove_from_scout_shortlist = [](STAFF* person, STAFF* manager) {
    if (m() && manager) m()->remove_from_shortlist(person, manager);
  };
  ms.update_scouts = [](STAFF* manager) {
    if (m() && manager) m()->update_scouts(manager);
  };
  // A player who joins a club needs no more scouting by it.
  ms.scouts_note_move = [](STAFF* person, CLUB* club) {
    if (m() && club) m()->remove_report(person, club);
  };
}

void remove_services() {
  if (!saved.saved) return;
  MARKET_SERVICES& ms = market_services;
  game_day_steps.scout_process_day = saved.process_day;
  match_day_services.scouts = saved.after_match;
  match_day_services.scout_watches = saved.watches;
  game_hooks.scout_chosen_player = saved.chosen;
  ms.add_to_scout_shortlist = saved.add;
  ms.is_on_scout_shortlist = saved.is_on;
  ms.remove_from_scout_shortlist = saved.remove;
  ms.update_scouts = saved.update;
  ms.scouts_note_move = saved.note_move;
  saved.saved = false;
}

}  // namespace

bool scouts_create(const char* archive) {
  scouts_free();
  scouts_register_texts();
  // The coaches' reports on players, asked for like the scouts' own.
  coach_register_texts();
  current_scout_manager = new (std::nothrow) SCOUT_MANAGER(archive);
  if (!current_scout_manager) return false;
  install_services();
  return true;
}

int scouts_save(const char* archive) {
  return !current_scout_manager || current_scout_manager->save_to_disk(archive) ? 1 : 0;
}

void scouts_free() {
  delete current_scout_manager;
  current_scout_manager = nullptr;
  scout_watched_clubs.clear();
  remove_services();
}
