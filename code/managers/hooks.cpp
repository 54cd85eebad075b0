// The human managers' answers to the menu bar and the database, the game's module row, and the
// club's assistant or best coach.
#include "code/managers/hooks.h"

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"

namespace {
HUMAN_MANAGER* table() { return human_manager_table; }

bool team_sheet(STAFF* manager, int32_t ids[16], int32_t positions[16]) {
  HOLIDAY_PICK* picks = table() ? table()->holiday_team_selection(manager) : nullptr;
  if (!picks) return false;
  for (int i = 0; i < HUMAN_HOLIDAY_SELECTION; ++i) {
    ids[i] = picks[i].staff_id;
    if (positions) positions[i] = picks[i].position;
  }
  return true;
}

bool match_state(STAFF* manager, int32_t ids[16]) { return team_sheet(manager, ids, nullptr); }

bool controls_all(STAFF* manager, int* too_small) {
  bool unavailable = false;
  bool all = table() && table()->controls_all_national_teams(manager, &unavailable);
  if (too_small) *too_small = unavailable ? 1 : 0;
  return all;
}
}  // namespace

void human_manager_fill_game_hooks(GAME_HOOKS& hooks) {
  hooks.human_locked_count = []() -> int32_t { return table() ? table()->locked_count() : 0; };
  hooks.human_is_on_holiday = [](STAFF* m) { return table() && table()->is_on_holiday(m); };
  hooks.human_set_on_holiday = [](int on, STAFF* m) {
    if (table()) table()->set_on_holiday(on, m);
  };
  hooks.human_controls_reserve_team = [](STAFF* m) { return table() && table()->controls_reserve_team(m); };
  hooks.human_set_controls_reserve_team = [](int on, STAFF* m) {
    if (table()) table()->set_controls_reserve_team(on, m);
  };
  hooks.human_controls_all_national_teams = controls_all;
  hooks.human_set_controls_all_national_teams = [](int on, STAFF* m) {
    if (table()) table()->set_controls_all_national_teams(on, m);
  };
  hooks.human_activity_clock = [](STAFF* m) -> int32_t { return table() ? table()->holiday_clock(m) : 0; };
  hooks.human_set_activity_clock = [](int32_t clock, STAFF* m) {
    if (table()) table()->set_holiday_clock(clock, m);
  };
  hooks.human_get_holiday_option = [](int n, STAFF* m) {
    return table() && table()->get_holiday_option(n, m) != 0;
  };
  hooks.human_match_state = match_state;
  hooks.human_team_sheet = team_sheet;
  hooks.human_is_watched_fixture = [](void* fixture) {
    return table() && fixture && table()->is_watched_fixture(*static_cast<FIXTURE*>(fixture));
  };
  hooks.human_set_watched_fixture = [](void* fixture) {
    return table() ? table()->set_watched_fixture(static_cast<FIXTURE*>(fixture)) : 0;
  };
}

void human_manager_install_services(bool installed) {
  GAME_SERVICES& s = game_services;
  if (!installed) {
    s.served_nickname = nullptr;
    s.manager_locked_out = s.manager_on_holiday = nullptr;
    s.manager_controls_reserve_team = s.manager_controls_all_national_teams = nullptr;
    return;
  }
  s.served_nickname = [](const STAFF* person) {
    return table() ? table()->nickname_quiet(person, nullptr) : nullptr;
  };
  s.manager_locked_out = [](int h) { return table() && table()->is_locked(human_manager_record(h)); };
  s.manager_on_holiday = [](int h) { return table() && table()->is_on_holiday(human_manager_record(h)); };
  s.manager_controls_reserve_team = [](int h) {
    return table() && table()->controls_reserve_team(human_manager_record(h));
  };
  s.manager_controls_all_national_teams = [](int h) {
    return table() && table()->controls_all_national_teams(human_manager_record(h));
  };
}

bool human_manager_create(const char* archive) {
  human_manager_free();
  human_manager_table = new HUMAN_MANAGER(archive);
  human_manager_install_services(true);
  return human_manager_table->record_count() == HUMAN_MANAGER_RECORDS;
}

int human_manager_save(const char* archive) {
  return human_manager_table ? human_manager_table->save_to_disk(archive) : 0;
}

void human_manager_free() {
  human_manager_install_services(false);
  delete human_manager_table;
  human_manager_table = nullptr;
}

STAFF* club_assistant_or_best_coach(const CLUB* club) {
  if (!club) return nullptr;
  if (club->assistant_manager) return club->assistant_manager;
  STAFF* best = nullptr;
  for (STAFF* coach : club->coaches) {
    if (!coach || !coach->non_player) continue;
    if (!best || coach->non_player->current_reputation > best->non_player->current_reputation) best = coach;
  }
  return best;
}
