// The careers manager as a game module: built with the new game's planning or read from
// retire.dat, saved and freed, with the Evening steps and the answers the match, the injuries, the
// market and the contracts ask of it.
#include <new>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/fitness/fitness_services.h"
#include "code/game/steps.h"
#include "code/match/match_services.h"
#include "code/retirements/player_regen.h"
#include "code/transfers/market_services.h"

namespace {

struct SAVED_SERVICES {
  bool saved = false;
  void (*process_retirements)() = nullptr;
  void (*process_regens)() = nullptr;
  void (*plan_retirements)() = nullptr;
  int (*retirement_state)(const STAFF*) = nullptr;
  void (*add_injury_retirement)(STAFF*, int) = nullptr;
  bool (*on_retirement_list)(const STAFF*) = nullptr;
  bool (*retirement_announced)(const STAFF*) = nullptr;
  bool (*has_spare_non_player)() = nullptr;
  bool (*take_spare_non_player)(int32_t values[3]) = nullptr;
  void (*return_spare_non_player)(int32_t, int32_t, int32_t) = nullptr;
} saved;

PLAYER_REGEN* regen() { return player_regen_data; }

void install_services() {
  if (!saved.saved)
    saved = {true,
             game_day_steps.regen_process_retirements,
             game_day_steps.regen_process_regens,
             game_day_steps.regen_plan_retirements,
             match_services.retirement_state,
             fitness_services.add_injury_retirement,
             market_services.on_retirement_list,
             market_services.retirement_announced,
             market_services.has_spare_non_player,
             market_services.take_spare_non_player,
             market_services.return_spare_non_player};
  game_day_steps.regen_process_retirements = [] {
    if (regen()) regen()->process_retirements();
  };
  game_day_steps.regen_process_regens = [] {
    if (regen()) regen()->process_regens();
  };
  game_day_steps.regen_plan_retirements = [] {
    if (regen()) regen()->plan_retirements();
  };
  match_services.retirement_state = [](const STAFF* person) { return PLAYER_REGEN::get_retirement_state(person); };
  fitness_services.add_injury_retirement = [](STAFF* person, int days) {
    if (regen()) regen()->add_injury_retirement(person, days);
  };
  market_services.on_retirement_list = [](const STAFF* person) { return regen() && regen()->is_listed(person); };
  market_services.retirement_announced = [](const STAFF* person) {
    return PLAYER_REGEN::get_retirement_state(person) == RETIREMENT_ANNOUNCED;
  };
  market_services.has_spare_non_player = [] { return regen() && regen()->has_spare_non_player(); };
  market_services.take_spare_non_player = [](int32_t values[3]) {
    if (!regen() || !regen()->has_spare_non_player()) return false;
    const SPARE_RECORD_ENTRY e = regen()->take_spare_non_player();
    values[0] = e.record_id;
    values[1] = e.nation_id;
    values[2] = e.second;
    return true;
  };
  market_services.return_spare_non_player = [](int32_t record, int32_t value, int32_t second) {
    if (regen() && record >= 0 && record < db_non_player_count) regen()->add_entry(record, value, second);
  };
}

void remove_services() {
  if (!saved.saved) return;
  game_day_steps.regen_process_retirements = saved.process_retirements;
  game_day_steps.regen_process_regens = saved.process_regens;
  game_day_steps.regen_plan_retirements = saved.plan_retirements;
  match_services.retirement_state = saved.retirement_state;
  fitness_services.add_injury_retirement = saved.add_injury_retirement;
  market_services.on_retirement_list = saved.on_retirement_list;
  market_services.retirement_announced = saved.retirement_announced;
  market_services.has_spare_non_player = saved.has_spare_non_player;
  market_services.take_spare_non_player = saved.take_spare_non_player;
  market_services.return_spare_non_player = saved.return_spare_non_player;
  saved.saved = false;
}

}  // namespace

bool player_regen_create(const char* archive) {
  player_regen_free();
  regen_register_texts();
  // The answers serve the constructor's planning too.
  install_services();
  player_regen_data = new (std::nothrow) PLAYER_REGEN(archive);
  if (!player_regen_data) {
    remove_services();
    return false;
  }
  return true;
}

int player_regen_save(const char* archive) {
  return !player_regen_data || player_regen_data->save_to_disk(archive) ? 1 : 0;
}

void player_regen_free() {
  delete player_regen_data;
  player_regen_data = nullptr;
  remove_services();
}
