// The fines as a game module: built empty or read from fine.dat, saved and freed, with the
// Evening step and the fines the absences ask for.
#include <new>

#include "code/absences/absence_services.h"
#include "code/fines/fine_manager.h"
#include "code/game/steps.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*process_day)() = nullptr;
  void (*fine_player)(STAFF*, CLUB*, int, int) = nullptr;
} saved;

void install_services() {
  if (!saved.saved) saved = {true, game_day_steps.fine_process_day, absence_services.fine_player};
  game_day_steps.fine_process_day = [] {
    if (current_fine_manager) current_fine_manager->process_day();
  };
  // A fine of n weeks' wages is the level n + 1.
  absence_services.fine_player = [](STAFF* player, CLUB*, int weeks, int reason) {
    if (current_fine_manager) current_fine_manager->fine_player(player, weeks + 1, reason);
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.fine_process_day = saved.process_day;
  absence_services.fine_player = saved.fine_player;
  saved.saved = false;
}

}  // namespace

bool fine_create(const char* archive) {
  fine_free();
  fine_register_texts();
  current_fine_manager = new (std::nothrow) FINE_MANAGER(archive);
  if (!current_fine_manager) return false;
  install_services();
  return true;
}

int fine_save(const char* archive) { return !current_fine_manager || current_fine_manager->save_to_disk(archive) ? 1 : 0; }

void fine_free() {
  delete current_fine_manager;
  current_fine_manager = nullptr;
  remove_services();
}
