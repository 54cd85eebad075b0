// The disputes as a game module: built empty or read from dispute.dat, saved and freed, with the
// Evening hearings and the answers the people update asks of them.
#include <new>

#include "code/disputes/dispute_manager.h"
#include "code/game/steps.h"
#include "code/people/people_services.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*process_day)() = nullptr;
  int32_t (*dispute_club)(const STAFF*) = nullptr;
  void (*remove_dispute)(STAFF*) = nullptr;
  void (*dispute_withdrawn)(STAFF*, CLUB*) = nullptr;
} saved;

void install_services() {
  if (!saved.saved)
    saved = {true, game_day_steps.dispute_process_day, people_services.dispute_club, people_services.remove_dispute,
             people_services.dispute_withdrawn};
  game_day_steps.dispute_process_day = [] {
    if (current_dispute_manager) current_dispute_manager->process_day();
  };
  people_services.dispute_club = [](const STAFF* person) -> int32_t {
    return current_dispute_manager ? current_dispute_manager->find_dispute(person) : -1;
  };
  people_services.remove_dispute = [](STAFF* person) {
    if (current_dispute_manager) current_dispute_manager->remove_dispute(person);
  };
  people_services.dispute_withdrawn = [](STAFF* person, CLUB* club) {
    dispute_post_news(person, club, DISPUTE_WITHDRAWN, 0, 0);
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.dispute_process_day = saved.process_day;
  people_services.dispute_club = saved.dispute_club;
  people_services.remove_dispute = saved.remove_dispute;
  people_services.dispute_withdrawn = saved.dispute_withdrawn;
  saved.saved = false;
}

}  // namespace

bool dispute_create(const char* archive) {
  dispute_free();
  dispute_register_texts();
  current_dispute_manager = new (std::nothrow) DISPUTE_MANAGER(archive);
  if (!current_dispute_manager) return false;
  install_services();
  return true;
}

int dispute_save(const char* archive) {
  return !current_dispute_manager || current_dispute_manager->save_to_disk(archive) ? 1 : 0;
}

void dispute_free() {
  delete current_dispute_manager;
  current_dispute_manager = nullptr;
  remove_services();
}
