// What of the match day concerns the human managers (the fixtures they watch and the groups of
// interest to them), and whether a match played in the background runs the full engine.
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_categories.h"
#include "code/comp/comp_queries.h"
#include "code/comp/comp_table.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/round_codes.h"
#include "code/comp/tableless.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/game/game.h"
#include "code/managers/human_manager.h"
#include "code/match_day/match_day.h"

namespace {

// The human manager of record h when he plays the game (state 1), else null.
STAFF* active_manager(int h) {
  STAFF* m = human_manager_record(h);
  return m && m->record_state == 1 ? m : nullptr;
}

bool in_comp(int32_t comp_id, const CLUB* club) {
  COMP* comp = comp_id >= 0 ? comp_table_get(comp_id) : nullptr;
  return comp && club && comp_has_club(comp, club);
}

const CLUB* national_side_of(const NATION* nation) {
  if (!nation || nation->id < 0 || nation->id >= db_nation_count) return nullptr;
  const int32_t id = db_main_national_side_id(nation->id);
  return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

bool leagues_selected(const NATION* nation) { return nation && nation->flags != 0; }

bool national_side_of_selected_nation(const CLUB* club) {
  return club && club_is_national_side(club) && leagues_selected(club->nation);
}

// A national competition: the first active human manager (from the last record down) whose club
// belongs to its nation decides; a cup tie or his own league interests him.
bool national_comp_interest(const FIXTURE& f) {
  if (comp_is_tableless(f.comp)) return false;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    const STAFF* m = active_manager(h);
    if (!m || !m->club || m->club->nation != f.comp->nation) continue;
    const bool cup_tie = f.home->division != f.comp && f.home->last_division != f.comp;
    return cup_tie || m->club->division == f.comp;
  }
  return false;
}

// The continent of an international competition without one of its own record.
int32_t continent_of_tournament(int32_t id) {
  using namespace named_index;
  if (id == WORLD_CUP_AFRICAN_QUALIFYING_SECTION || id == AFRICAN_CUP_OF_NATIONS) return AFRICA;
  if (id == WORLD_CUP_ASIAN_QUALIFYING_SECTION) return ASIA;
  if (id == WORLD_CUP_CONCACAF_QUALIFYING_SECTION) return NORTH_AMERICA;
  if (id == WORLD_CUP_EUROPEAN_QUALIFYING_SECTION || id == EUROPEAN_FOOTBALL_CHAMPIONSHIP ||
      id == EUROPEAN_CHAMPIONSHIP_QUALIFYING)
    return EUROPE;
  if (id == WORLD_CUP_OCEANIA_QUALIFYING_SECTION) return OCEANIA;
  if (id == WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION || id == COPA_AMERICA) return SOUTH_AMERICA;
  return -1;
}

bool on_continent(const NATION* nation, int32_t continent) {
  return nation && nation->continent && nation->continent->id == continent;
}

// An international competition: a human manager's national side takes part, or his nation or his
// club's lies on its continent, or his club's national side takes part.
bool international_interest(const FIXTURE& f) {
  int32_t continent = f.comp->continent ? f.comp->continent->id : continent_of_tournament(f.comp_id);
  if (continent < 0 && f.comp_id != named_index::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES) return true;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    const STAFF* m = active_manager(h);
    if (!m) continue;
    const NATION* club_nation = m->club ? m->club->nation : nullptr;
    if (in_comp(f.comp_id, national_side_of(m->nation)) || in_comp(f.comp_id, national_side_of(club_nation))) return true;
    if (continent >= 0 && (on_continent(club_nation, continent) || on_continent(m->nation, continent))) return true;
  }
  return false;
}

// The continents of the key nations whose leagues are selected (the mode decision's table).
bool continent_marked[256];
bool continents_armed = false;

void arm_continents() {
  std::memset(continent_marked, 0, sizeof continent_marked);
  for (const KEY_NATION& entry : key_nation_table) {
    if (!entry.nation || !(entry.nation->flags & 2) || !entry.nation->continent) continue;
    const int32_t c = entry.nation->continent->id;
    if (c >= 0 && c < 256) continent_marked[c] = true;
  }
  continents_armed = true;
}

bool human_runs(const CLUB* club) { return club && human_controls_club(club, 1, 1); }

// A side, or its linked club, is a human manager's.
bool human_side(const CLUB* club) {
  if (!club) return false;
  if (human_runs(club)) return true;
  int is_main = 1;
  return human_runs(club_linked_club(club, &is_main, false));
}

bool in_human_division(const FIXTURE& f) {
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    const STAFF* m = active_manager(h);
    if (!m || !m->club || !m->club->division) continue;
    if (m->club->division == f.home->division || m->club->division == f.away->division) return true;
  }
  return false;
}

int scout_test(const FIXTURE& f) { return match_day_services.scout_watches(&f) ? 0 : 1; }

// The category's key nation decides: the international groups, the continental club groups of a
// marked continent and the nations whose leagues are selected play in full.
int category_mode(const FIXTURE& f) {
  const int category = comp_fixture_slot_category(f.comp, &f);
  int k = key_nation_find_category(category);
  if (k < 0) k = category;
  if (k == 0 || k == 1) return 0;
  if (k >= 3 && k <= 7 && f.comp && f.comp->continent && f.comp->continent->id >= 0 &&
      f.comp->continent->id < 256 && continent_marked[f.comp->continent->id])
    return 0;
  if (k >= 0 && k < KEY_NATION_COUNT && leagues_selected(key_nation_table[k].nation)) return 0;
  return scout_test(f);
}

}  // namespace

void match_day_reset_mode_table() { continents_armed = false; }

bool match_day_fixture_of_interest(const FIXTURE* fixture) {
  using namespace named_index;
  if (!fixture || !fixture->comp || !fixture->home || !fixture->away) return false;
  const FIXTURE& f = *fixture;
  if (f.comp_id == named_index::FRIENDLY || f.comp_id == RESERVE)
    return national_side_of_selected_nation(f.home) || national_side_of_selected_nation(f.away);
  if (f.comp_id == _B__INTERNATIONAL || f.comp_id == UNDER_21_INTERNATIONAL) return false;
  if (FRIENDLY::is_friendly_comp(f.comp)) {
    for (int h = 0; h < DB_HUMAN_MANAGERS; ++h)
      if (const STAFF* m = active_manager(h); m && in_comp(f.comp_id, m->club)) return true;
    return false;
  }
  if (f.comp_id == INTER_TOTO_CUP && comp_round_base(f.round_code) != 150) return false;
  if (f.comp->nation) return national_comp_interest(f);
  return international_interest(f);
}

int match_day_choose_mode(const FIXTURE* fixture) {
  using namespace named_index;
  if (!continents_armed) arm_continents();
  if (!game_started || !fixture || !fixture->home || !fixture->away) return 1;
  const FIXTURE& f = *fixture;
  if (human_side(f.home) || human_side(f.away)) return 0;
  if (f.comp_id == FIFA_CLUB_WORLD_CHAMPIONSHIP || f.comp_id == WORLD_CLUB_CUP) return 0;
  if (f.comp_id == WELSH_PREMIER_CUP) {
    const bool british = (ENGLAND >= 0 && leagues_selected(&db_nations[ENGLAND])) ||
                         (WALES >= 0 && leagues_selected(&db_nations[WALES]));
    if (british) return 0;
  }
  if (f.comp_id == RESERVE) return scout_test(f);
  if (in_human_division(f)) return 0;
  if ((!club_is_national_side(f.away) && f.comp_id == named_index::FRIENDLY) || f.comp_id == INTER_TOTO_CUP)
    return f.home->reputation + f.away->reputation > 12000 ? 0 : scout_test(f);
  return category_mode(f);
}

// ---- The human managers' interest ----

int MATCH_DAY::mark_human_interest() {
  if (human_manager_table) human_manager_table->drop_unwatchable_fixtures();
  watched_categories_ = watched_groups_ = 0;
  interest_ = 0;
  for (MATCH_DAY_CATEGORY& category : categories_) {
    category.watched = 0;
    for (int32_t g = category.first_group; g >= 0 && g <= category.last_group; ++g) mark_group(category, groups_[g]);
  }
  return 1;
}

void MATCH_DAY::mark_group(MATCH_DAY_CATEGORY& category, MATCH_DAY_GROUP& group) {
  group.interest = group.watched = 0;
  if (group.comp_id >= 0) {
    for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
      const STAFF* m = human_manager_record(h);
      if (!m) continue;
      if (in_comp(group.comp_id, m->club) || in_comp(group.comp_id, m->national_side)) group.interest = interest_ = 1;
    }
  }
  for (int32_t i = group.first_fixture; i <= group.last_fixture; ++i) {
    MATCH_DAY_FIXTURE& f = fixtures_[i];
    const FIXTURE& c = f.copy;
    f.watched = human_controls_club(c.home, 0, c.home_first_team) || human_controls_club(c.away, 0, c.away_first_team) ||
                (human_manager_table && human_manager_table->any_manager_watches(c));
    if (f.watched) {
      if (!category.watched) ++watched_categories_;
      if (!group.watched) ++watched_groups_;
      category.watched = group.watched = group.interest = interest_ = 1;
    } else if (match_day_fixture_of_interest(&c)) {
      group.interest = interest_ = 1;
    }
  }
}
