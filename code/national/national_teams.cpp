// The national teams' object: made for a new game or from a saved game, the competitions each
// nation plays, the tournament squads in force and the questions about squad levels.
#include "code/national/national_teams.h"

#include <algorithm>
#include <cstdlib>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/league_services.h"
#include "code/comp/major_tournament.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/steps.h"
#include "code/national/internal.h"
#include "code/player_setup/player_setup.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

using namespace national_detail;

NATIONAL_TEAMS* current_national_teams = nullptr;
void (*national_squad_observer)(const CLUB* side, int level, const FIXTURE* fixture) = nullptr;
void (*national_moved_observer)(const CLUB* club, const DATE& date) = nullptr;

namespace {

constexpr uint8_t LEVEL_B_MAXIMUM = 24;

// The capacities of a pool's four groups: a full pool splits 1:3:3:3, a smaller one keeps all in
// group 0.
void set_capacities(POOL_GROUP (&groups)[POOL_GROUPS], int size, int full) {
  const int tenth = full / 10;
  for (int g = 0; g < POOL_GROUPS; ++g) {
    const int capacity = size < full ? (g == 0 ? size : 0) : (g == 0 ? tenth : 3 * tenth);
    groups[g] = POOL_GROUP{0, static_cast<uint8_t>(capacity), POOL_NO_SCORE};
  }
}

// The manager's call that raises the association's expectations of the nation's side.
void raise_expectations(const NATION* nation) {
  CLUB* side = nation ? nation_national_side(nation) : nullptr;
  if (side && league_services.set_expectations) league_services.set_expectations(side, 1);
}

}  // namespace

int32_t national_ordinary_club_count() { return std::max(0, db_club_count - 2 * db_nation_count); }

int national_pool_size(int nationals, bool youth) {
  return std::clamp(nationals, POOL_LEAST, youth ? YOUTH_POOL_FULL : MAIN_POOL_FULL);
}

NATIONAL_TEAMS::NATIONAL_TEAMS(const char* archive) {
  // A new game first applies the set-up file's retirements from international football, so that
  // its first squads already leave those players out; a saved game keeps them in the people.
  if (!archive && game_day_steps.player_setup_apply) game_day_steps.player_setup_apply(SETUP_INT_RETIREMENT);
  call_ups.assign(static_cast<size_t>(national_ordinary_club_count()), CLUB_CALL_UPS{});
  const int loaded = archive ? load_from_disk(archive) : 0;
  if (loaded < 0) {
    load_failed = true;
    return;
  }
  if (loaded == 0) init_new_game();
}

void NATIONAL_TEAMS::init_new_game() {
  const size_t nations = static_cast<size_t>(std::max(0, db_nation_count));
  records.assign(nations, NATION_TEAM_RECORD{});
  queued.assign(nations, -1);
  olympic.assign(nations, 0);
  tournament.clear();
  has_tournament_list = false;
  for (int32_t s = 0; s < db_staff_count; ++s) {
    STAFF& person = db_staff[s];
    if (person.nation && person.nation->id >= 0 && person.nation->id < db_nation_count) {
      NATION_TEAM_RECORD& r = records[static_cast<size_t>(person.nation->id)];
      r.nationals = static_cast<int16_t>(std::min<int>(r.nationals + 1, INT16_MAX));
    }
    // The squads stored in the database are discarded and picked afresh.
    if (person.national_side && job_is_playing(person.national_job)) {
      empty_slot_of(person.national_side, &person);
      person.national_side = nullptr;
      person.national_job = 0;
      clear_squad_bits(&person);
    }
  }
  int32_t main_total = 0, youth_total = 0;
  for (NATION_TEAM_RECORD& r : records) {
    r.current_competition = -1;
    r.main_start = main_total;
    r.main_size = static_cast<uint8_t>(national_pool_size(r.nationals, false));
    set_capacities(r.main_groups, r.main_size, MAIN_POOL_FULL);
    r.youth_start = youth_total;
    r.youth_size = static_cast<uint8_t>(national_pool_size(r.nationals, true));
    set_capacities(r.youth_groups, r.youth_size, YOUTH_POOL_FULL);
    main_total += r.main_size;
    youth_total += r.youth_size;
  }
  // The youth pools use the front part of an array as large as the main pools'.
  main_pool.assign(static_cast<size_t>(main_total), nullptr);
  youth_pool.assign(static_cast<size_t>(main_total), nullptr);
  build_player_pools();
  for (int32_t n = 1; n < db_nation_count; ++n) {
    const NATION* nation = &db_nations[n];
    if (!nation->continent) continue;
    select_squad(nation, SQUAD_LEVEL_MAIN, current_date, nullptr, false);
    select_squad(nation, SQUAD_LEVEL_SECOND, current_date, nullptr, false);
    NATION_TEAM_RECORD& r = records[static_cast<size_t>(n)];
    r.levels[SQUAD_LEVEL_MAIN].min_size = 0;
    r.levels[SQUAD_LEVEL_SECOND].min_size = 0;
    r.levels[SQUAD_LEVEL_B].max_size = LEVEL_B_MAXIMUM;
    r.levels[SQUAD_LEVEL_B].min_size = 0;
  }
}

// ---- competitions ----

CLUB_COMP* NATIONAL_TEAMS::get_current_competition(const NATION* nation) const {
  const NATION_TEAM_RECORD* r = record_of(nation);
  return r ? comp_at(r->current_competition) : nullptr;
}

void NATIONAL_TEAMS::set_current_competition(const NATION* nation, CLUB_COMP* comp) {
  NATION_TEAM_RECORD* r = record_of(nation);
  if (!r || !comp) {
    ERROR_REPORT();
    return;
  }
  CLUB_COMP* current = comp_at(r->current_competition);
  if (current && is_major_international_tournament(current)) {
    queued[static_cast<size_t>(nation->id)] = comp->id;
    return;
  }
  if (current && is_major_international_tournament(comp)) queued[static_cast<size_t>(nation->id)] = current->id;
  r->current_competition = comp->id;
  raise_expectations(nation);
}

void NATIONAL_TEAMS::end_competition(const NATION* nation) {
  NATION_TEAM_RECORD* r = record_of(nation);
  if (!r) return;
  int32_t& next = queued[static_cast<size_t>(nation->id)];
  r->current_competition = -1;
  if (next < 0) return;
  r->current_competition = next;
  next = -1;
  raise_expectations(nation);
}

void NATIONAL_TEAMS::end_continent_competitions(const CONTINENT* continent, bool european) {
  using named_index::EUROPE;
  auto forget = [&](int32_t id) {
    const CLUB_COMP* comp = comp_at(id);
    if (!comp) return false;
    return european ? (comp->continent && comp->continent->id == EUROPE) : comp->continent == nullptr;
  };
  for (int32_t n = 0; n < db_nation_count; ++n) {
    if (db_nations[n].continent != continent) continue;
    NATION_TEAM_RECORD& r = records[static_cast<size_t>(n)];
    int32_t& next = queued[static_cast<size_t>(n)];
    if (forget(r.current_competition)) r.current_competition = -1;
    if (forget(next)) next = -1;
    if (r.current_competition < 0 && next >= 0) {
      r.current_competition = next;
      next = -1;
      raise_expectations(&db_nations[n]);
    }
  }
}

void NATIONAL_TEAMS::leave_competition(CLUB_COMP* comp) {
  COMP* running = comp ? comp_table_of(comp) : nullptr;
  if (!running) return;
  CLUB** clubs = nullptr;
  const int16_t count = running->list_clubs(&clubs);
  for (int16_t i = 0; i < count && clubs; ++i) {
    CLUB* side = clubs[i];
    if (!side || !club_is_national_side(side) || !side->nation) continue;
    if (NATION_TEAM_RECORD* r = record_of(side->nation)) r->current_competition = -1;
  }
  std::free(clubs);
}

void NATIONAL_TEAMS::add_qualifier(CLUB* side, CLUB_COMP* comp) {
  if (side && comp) qualifiers.push_back(QUALIFIER_ENTRY{side, comp});
}

void NATIONAL_TEAMS::expire_competition_entries(const CLUB_COMP* comp) {
  if (!comp) return;
  const int16_t tomorrow = current_date.add_days(1).day;
  for (TOURNAMENT_SQUAD_ENTRY& e : tournament)
    if (e.comp_id == comp->id) e.expiry = tomorrow;
}

void NATIONAL_TEAMS::stamp_entries(const CLUB* side, const CLUB_COMP* comp) {
  if (!side || !comp) return;
  const int16_t tomorrow = current_date.add_days(1).day;
  for (TOURNAMENT_SQUAD_ENTRY& e : tournament)
    if (e.comp_id == comp->id && e.side_id == side->id) e.expiry = tomorrow;
}

int NATIONAL_TEAMS::list_tournament_competitions(std::vector<int32_t>& ids) const {
  int added = 0;
  for (const TOURNAMENT_SQUAD_ENTRY& e : tournament) {
    if (std::find(ids.begin(), ids.end(), e.comp_id) != ids.end()) continue;
    ids.push_back(e.comp_id);
    ++added;
  }
  return added;
}

bool NATIONAL_TEAMS::tournament_started(const CLUB* side, const CLUB_COMP* comp) const {
  for (const TOURNAMENT_SQUAD_ENTRY& e : tournament) {
    if (side && e.side_id != side->id) continue;
    if (comp && e.comp_id != comp->id) continue;
    if (e.from < current_date) return true;
  }
  return false;
}

// ---- squad levels ----

int NATIONAL_TEAMS::get_squad_level(const CLUB* side, bool second_squad) {
  if (side && club_is_second_national_side(side)) return second_squad ? SQUAD_LEVEL_B : SQUAD_LEVEL_SECOND;
  return second_squad ? SQUAD_LEVEL_B : SQUAD_LEVEL_MAIN;
}

NATION_TEAM_RECORD* NATIONAL_TEAMS::record_of(const NATION* nation) {
  if (!nation || nation->id < 0 || static_cast<size_t>(nation->id) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(nation->id)];
}

const NATION_TEAM_RECORD* NATIONAL_TEAMS::record_of(const NATION* nation) const {
  return const_cast<NATIONAL_TEAMS*>(this)->record_of(nation);
}

SQUAD_LEVEL_BLOCK* NATIONAL_TEAMS::level_of(const NATION* nation, int level) {
  NATION_TEAM_RECORD* r = record_of(nation);
  return r && level >= 0 && level < SQUAD_LEVELS ? &r->levels[level] : nullptr;
}

int NATIONAL_TEAMS::get_max_squad_size(const CLUB* side, bool second_squad) const {
  const NATION_TEAM_RECORD* r = side ? record_of(side->nation) : nullptr;
  return r ? r->levels[get_squad_level(side, second_squad)].max_size : 0;
}

int NATIONAL_TEAMS::get_min_squad_size(const CLUB* side, bool second_squad) const {
  const NATION_TEAM_RECORD* r = side ? record_of(side->nation) : nullptr;
  return r ? r->levels[get_squad_level(side, second_squad)].min_size : 0;
}

bool NATIONAL_TEAMS::is_squad_locked(const NATION* nation, int level) const {
  const SQUAD_LEVEL_BLOCK* b = const_cast<NATIONAL_TEAMS*>(this)->level_of(nation, level);
  return b && b->locked;
}

void NATIONAL_TEAMS::lock_squad(const NATION* nation, int level) {
  if (SQUAD_LEVEL_BLOCK* b = level_of(nation, level)) b->locked = 1;
}

int NATIONAL_TEAMS::get_free_additions(const NATION* nation, int level) const {
  const SQUAD_LEVEL_BLOCK* b = const_cast<NATIONAL_TEAMS*>(this)->level_of(nation, level);
  return b ? b->free_additions : 0;
}

void NATIONAL_TEAMS::clear_free_additions(const NATION* nation, int level) {
  if (SQUAD_LEVEL_BLOCK* b = level_of(nation, level)) b->free_additions = 0;
}

DATE NATIONAL_TEAMS::get_squad_until(const NATION* nation, int level) const {
  const SQUAD_LEVEL_BLOCK* b = const_cast<NATIONAL_TEAMS*>(this)->level_of(nation, level);
  return b ? b->until : DATE();
}

CLUB* NATIONAL_TEAMS::level_side(const NATION* nation, int level) {
  if (!nation) return nullptr;
  return level == SQUAD_LEVEL_SECOND ? nation_second_side(nation) : nation_national_side(nation);
}

uint8_t NATIONAL_TEAMS::level_bit(int level) { return level == SQUAD_LEVEL_B ? SQUAD_SECOND_NATIONAL : SQUAD_NATIONAL; }

bool NATIONAL_TEAMS::is_in_squad(const STAFF* person, const NATION* nation, int level) {
  if (!person || !person->national_side || !nation) return false;
  return person->national_side == level_side(nation, level) && (person->squad_flags & level_bit(level));
}

bool NATIONAL_TEAMS::is_national_or_all_star(const CLUB* side) {
  using namespace named_index;
  if (!side) return false;
  if (side->id >= national_ordinary_club_count() && side->id < db_club_count) return true;
  return (MLS_ALL_STARS_EAST >= 0 && side->id == MLS_ALL_STARS_EAST) ||
         (MLS_ALL_STARS_WEST >= 0 && side->id == MLS_ALL_STARS_WEST);
}

int national_team_player_level(const STAFF* person) {
  if (!person || !person->national_side) return 0xFF;
  if (club_is_second_national_side(person->national_side)) return SQUAD_LEVEL_SECOND;
  return (person->squad_flags & SQUAD_SECOND_NATIONAL) ? SQUAD_LEVEL_B : SQUAD_LEVEL_MAIN;
}
