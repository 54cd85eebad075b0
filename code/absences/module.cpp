// The absences as a game module: built empty or read from awol.dat, saved and freed, with the
// Evening review and the answers the people update, the injuries and the market ask of them.
#include <new>

#include "code/absences/awol_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/game/steps.h"
#include "code/people/people_services.h"
#include "code/transfers/market_services.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*daily)() = nullptr;
  bool (*people_is_awol)(const STAFF*) = nullptr;
  void (*people_send_awol)(STAFF*) = nullptr;
  void (*consider_awol)(STAFF*) = nullptr;
  void (*add_absence)(STAFF*, CLUB*) = nullptr;
  bool (*fitness_is_awol)(const STAFF*) = nullptr;
  void (*fitness_send_awol)(STAFF*, int) = nullptr;
  bool (*market_is_awol)(const STAFF*) = nullptr;
  void (*market_send_awol)(STAFF*, CLUB*) = nullptr;
  void (*market_end_awol)(STAFF*) = nullptr;
} saved;

bool absent(const STAFF* person) { return awol_manager && awol_manager->is_awol(const_cast<STAFF*>(person)); }

void install_services() {
  if (!saved.saved)
    saved = {true,
             game_day_steps.awol_daily_update,
             people_services.is_awol,
             people_services.send_awol,
             people_services.consider_awol,
             people_services.add_absence,
             fitness_services.is_awol,
             fitness_services.send_awol,
             market_services.is_awol,
             market_services.send_awol,
             market_services.end_awol};
  game_day_steps.awol_daily_update = [] {
    if (awol_manager) awol_manager->daily_update();
  };
  people_services.is_awol = fitness_services.is_awol = market_services.is_awol = absent;
  people_services.send_awol = [](STAFF* person) {
    if (awol_manager) awol_manager->send_awol(person, nullptr, AWOL_PLAIN);
  };
  people_services.consider_awol = [](STAFF* person) {
    if (awol_manager) awol_manager->miss_training(person);
  };
  people_services.add_absence = [](STAFF* person, CLUB* club) {
    if (awol_manager) awol_manager->fitness_worry(person, club);
  };
  fitness_services.send_awol = [](STAFF* person, int kind) {
    if (awol_manager) awol_manager->send_awol(person, nullptr, kind);
  };
  market_services.send_awol = [](STAFF* person, CLUB* wanted) {
    if (awol_manager) awol_manager->send_awol(person, wanted, AWOL_REFUSED_MOVE);
  };
  market_services.end_awol = [](STAFF* person) {
    if (awol_manager) awol_manager->end_awol(person);
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.awol_daily_update = saved.daily;
  people_services.is_awol = saved.people_is_awol;
  people_services.send_awol = saved.people_send_awol;
  people_services.consider_awol = saved.consider_awol;
  people_services.add_absence = saved.add_absence;
  fitness_services.is_awol = saved.fitness_is_awol;
  fitness_services.send_awol = saved.fitness_send_awol;
  market_services.is_awol = saved.market_is_awol;
  market_services.send_awol = saved.market_send_awol;
  market_services.end_awol = saved.market_end_awol;
  saved.saved = false;
}

}  // namespace

bool awol_create(const char* archive) {
  awol_free();
  awol_register_texts();
  awol_manager = new (std::nothrow) AWOL_MANAGER(archive);
  if (!awol_manager) return false;
  install_services();
  return true;
}

int awol_save(const char* archive) { return !awol_manager || awol_manager->save_to_disk(archive) ? 1 : 0; }

void awol_free() {
  delete awol_manager;
  awol_manager = nullptr;
  remove_services();
}
