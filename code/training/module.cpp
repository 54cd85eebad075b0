// The training manager as a game module: built fresh or from training.dat, saved and freed; while
// it exists it moves the week on each day and answers the training entries of the game's service
// tables (a player brought up to date before he plays or is hurt, his schedule for the people
// update, his training taken off around a rebalance, a club's coaches after staff changes).
#include <new>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "code/people/people_services.h"
#include "code/training/training_manager.h"
#include "code/transfers/market_services.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*daily_update)(const DATE&) = nullptr;
  void (*update_player_training)(STAFF*) = nullptr;
  void (*apply_training_changes)(STAFF*, int) = nullptr;
  bool (*training_schedule)(const STAFF*, PLAYER_TRAINING_VIEW*) = nullptr;
  bool (*fit_training_schedule)(const STAFF*, PLAYER_TRAINING_VIEW*) = nullptr;
  bool (*has_heavy_schedule)(const STAFF*) = nullptr;
  void (*update_club_coaches)(CLUB*) = nullptr;
} saved;

bool trains(const STAFF* person) { return training_manager && training_manager->record(person); }

bool schedule_view(const STAFF* person, PLAYER_TRAINING_VIEW* out) {
  return training_view_of(trains(person) ? training_manager->get_player_schedule(person) : nullptr, out);
}

// His schedule when he is known not to be out injured.
bool fit_schedule_view(const STAFF* person, PLAYER_TRAINING_VIEW* out) {
  return training_manager && training_manager->fit_player_view(person, out);
}

void install_services() {
  if (!saved.saved)
    saved = {true,
             game_day_steps.training_daily_update,
             match_services.update_player_training,
             game_services.apply_training_changes,
             people_services.training_schedule,
             people_services.fit_training_schedule,
             people_services.has_heavy_schedule,
             market_services.update_club_coaches};
  game_day_steps.training_daily_update = [](const DATE& date) {
    if (training_manager) training_manager->daily_update(date);
  };
  match_services.update_player_training = [](STAFF* person) {
    if (training_manager) training_manager->update_trained_player(person);
  };
  game_services.apply_training_changes = [](STAFF* person, int restore) {
    if (trains(person)) training_manager->apply_training_changes(person, restore);
  };
  people_services.training_schedule = schedule_view;
  people_services.fit_training_schedule = fit_schedule_view;
  people_services.has_heavy_schedule = [](const STAFF* person) {
    return trains(person) && training_manager->has_heavy_schedule(person);
  };
  market_services.update_club_coaches = [](CLUB* club) {
    if (training_manager) training_manager->update_club_coaches(club, nullptr);
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.training_daily_update = saved.daily_update;
  match_services.update_player_training = saved.update_player_training;
  game_services.apply_training_changes = saved.apply_training_changes;
  people_services.training_schedule = saved.training_schedule;
  people_services.fit_training_schedule = saved.fit_training_schedule;
  people_services.has_heavy_schedule = saved.has_heavy_schedule;
  market_services.update_club_coaches = saved.update_club_coaches;
  saved.saved = false;
}

}  // namespace

bool training_create(const char* archive) {
  training_free();
  training_manager = new (std::nothrow) TRAINING_MANAGER(archive);
  if (!training_manager) return false;
  install_services();
  return true;
}

int training_save(const char* archive) { return !training_manager || training_manager->save_to_disk(archive) ? 1 : 0; }

void training_free() {
  delete training_manager;
  training_manager = nullptr;
  remove_services();
}
