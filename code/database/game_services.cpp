// The one set of services the database asks of the managers built above it, and the questions
// about human control, statistics and fitness that answer through it.
#include "code/database/game_services.h"

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

GAME_SERVICES game_services;

namespace {
bool ask(bool (*entry)(int), int h) { return entry && entry(h); }

// Whether the side's own manager is the manager tested, a human one who may decide now (or
// whose availability does not matter).
bool side_passes(const CLUB* side, const STAFF* manager, int ignore_availability) {
  int h = staff_human_index(manager);
  if (!manager || side->manager != manager || h < 0) return false;
  return ignore_availability ||
         (!ask(game_services.manager_locked_out, h) && !ask(game_services.manager_on_holiday, h));
}

bool controls(const CLUB* side, int ignore_availability, int first_team, const STAFF* manager,
              const void* force, bool slot_test) {
  if (!side || !db_staff || !db_clubs) return false;
  if (!manager) manager = side->manager;
  if (side_passes(side, manager, ignore_availability)) {
    if (first_team || force) return true;
    int h = staff_human_index(manager);
    if (club_is_national_side(side)) {
      return slot_test || ask(game_services.manager_controls_all_national_teams, h);
    }
    return ask(game_services.manager_controls_reserve_team, h);
  }
  if (!club_is_second_national_side(side)) return false;
  if (!side->nation) {
    ERROR_REPORT();
    return false;
  }
  const CLUB* main_side = nation_national_side(side->nation);
  if (!main_side) return false;
  return controls(main_side, ignore_availability, slot_test ? first_team : 0, manager, force,
                  slot_test);
}
}  // namespace

bool human_controls_club(const CLUB* side, int ignore_availability, int first_team,
                         const STAFF* manager, const void* force) {
  return controls(side, ignore_availability, first_team, manager, force, false);
}

bool slot_manager_controls_club(const CLUB* side, int ignore_availability, int first_team) {
  auto* manager = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  return manager && controls(side, ignore_availability, first_team, manager, nullptr, true);
}

int staff_years_since_played_for(const STAFF* person, const CLUB* club) {
  if (!person || !club) return -1;
  if (game_services.years_since_played_for) return game_services.years_since_played_for(person, club);
  return person->club == club ? 0 : -1;
}

float staff_stat_value(const PLAYER* player, int scope, int kind, float fallback) {
  constexpr int POINTS_PER_GAME = 20;
  if (game_services.player_stat_value) return game_services.player_stat_value(player, scope, kind, fallback);
  return kind == POINTS_PER_GAME ? fallback : 0.0f;
}

float staff_mean_rating() {
  return game_services.player_mean_rating ? game_services.player_mean_rating() : 6.8f;
}

int staff_fitness_level(int32_t staff_id) {
  return game_services.fitness_level ? game_services.fitness_level(staff_id) : 0;
}

int staff_injury_state(const STAFF* person) {
  return game_services.injury_state && person ? game_services.injury_state(person) : 0;
}

int staff_injury_state_seen(const STAFF* person) {
  return game_services.injury_state_seen && person ? game_services.injury_state_seen(person) : 0;
}

void staff_injury_states(STAFF* const* people, int count, int* states) {
  const GAME_SERVICES& g = game_services;
  if (g.injury_states) return g.injury_states(people, count, states);
  for (int i = 0; i < count; ++i) states[i] = staff_injury_state(people[i]);
}

void staff_suspensions(STAFF* const* people, int count, int32_t comp_id, bool* suspended) {
  const GAME_SERVICES& g = game_services;
  if (g.suspensions) return g.suspensions(people, count, comp_id, suspended);
  for (int i = 0; i < count; ++i) suspended[i] = g.is_suspended && g.is_suspended(people[i], comp_id);
}

void staff_away_with_national_squads(STAFF* const* people, int count, const DATE& date, const CLUB* asking,
                                     bool* away) {
  const GAME_SERVICES& g = game_services;
  if (g.away_with_national_squads) return g.away_with_national_squads(people, count, date, asking, away);
  for (int i = 0; i < count; ++i)
    away[i] = people[i] && g.away_with_national_squad && g.away_with_national_squad(people[i], date, asking);
}

FILE_LLIST* staff_injury_histories() { return game_services.injury_histories ? game_services.injury_histories() : nullptr; }
FILE_LLIST* staff_career_histories() { return game_services.career_histories ? game_services.career_histories() : nullptr; }

bool staff_fitness_up_to_date(const STAFF* person) {
  return !game_services.fitness_up_to_date || game_services.fitness_up_to_date(person);
}

bool staff_has_agreed_future_transfer(const STAFF* person) {
  return game_services.has_agreed_future_transfer && person && game_services.has_agreed_future_transfer(person);
}

void staff_contract_standing_changed(const STAFF* person) {
  if (game_services.contract_standing_changed && person) game_services.contract_standing_changed(person);
}

void staff_club_standing_changed(const STAFF* person) {
  if (game_services.staff_club_changed && person) game_services.staff_club_changed(person);
}
