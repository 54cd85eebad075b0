// The reserve competition object, its two owned objects, their registration in comp_table and the
// reserve-result news posted for each played reserve match.
#include "code/comp/reserve_comp.h"

#include <new>

#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/record_utils.h"
#include "code/news/news.h"
#include "code/news/news_item.h"

RESERVE_COMP* reserve_comp = nullptr;
RESERVE_POOL_SOURCES reserve_pool_sources;

namespace {

CLUB_COMP* record_of(int32_t id) {
  return db_club_comps && id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
}

COMP* accompanying_object(int32_t id) {
  CLUB_COMP* record = record_of(id);
  if (!record) return nullptr;
  COMP* comp = new (std::nothrow) TABLELESS_COMP(record);
  if (comp) comp_table_enter(comp);
  return comp;
}

void enter_pool(int32_t id, COMP* pool) {
  if (pool && id >= 0) comp_table_set(id, pool);
}

// Takes the object out of comp_table when it is the one there.
void leave_table(const COMP* comp) {
  if (comp && comp_table_get(comp->comp_id()) == comp) comp_table_set(comp->comp_id(), nullptr);
}

// The side qualifies for the news when it is a reserve side, or the first team of the second
// club of a linked pair; the manager told is its club's, else the linked club's.
CLUB* club_told(const FIXTURE& fixture, bool home) {
  CLUB* club = home ? fixture.home : fixture.away;
  const bool reserve_side = (home ? fixture.home_first_team : fixture.away_first_team) == 0;
  int is_main = 1;
  CLUB* linked = club ? club_linked_club(club, &is_main, true) : nullptr;
  if (!club || (!reserve_side && !(linked && !is_main))) return nullptr;
  CLUB* told = NEWS::club_gets_news(club) ? club : (linked && NEWS::club_gets_news(linked) ? linked : nullptr);
  if (!told || reserve_side) return told;
  // A first-team side: nothing when its manager runs the reserve team himself.
  const int h = staff_human_index(told->manager);
  const bool runs_reserves =
      h >= 0 && game_services.manager_controls_reserve_team && game_services.manager_controls_reserve_team(h);
  return runs_reserves ? nullptr : told;
}

void post_result(const FIXTURE& fixture, bool home) {
  CLUB* told = club_told(fixture, home);
  if (!told || !news_store) return;
  NEWS_ITEM item(NEWS_RESERVE_RESULT, 0);
  RESULT_REF result;
  if (!record_fill_result(&fixture, home ? fixture.home : fixture.away, &result)) return;
  uint8_t cursor = 0;
  record_pack_result(&result, &item, &cursor);
  item.set_parameter(static_cast<int8_t>(cursor), home ? fixture.home_first_team == 0 : fixture.away_first_team == 0);
  item.set_parameter(static_cast<int8_t>(cursor + 1),
                     home ? fixture.away_first_team == 0 : fixture.home_first_team == 0);
  item.set_parameter(static_cast<int8_t>(cursor + 2), fixture.stadium_id);
  news_store->post_to_club(&item, told);
}

}  // namespace

RESERVE_COMP::RESERVE_COMP(CLUB_COMP* record) { comp_record = record; }

RESERVE_COMP::~RESERVE_COMP() {
  delete b_international;
  delete under_21;
}

int RESERVE_COMP::process_fixture(FIXTURE* fixture, MATCH_RECORD*) {
  if (!fixture || !fixture->home || club_is_national_side(fixture->home)) return 1;
  post_result(*fixture, true);
  post_result(*fixture, false);
  return 1;
}

void register_reserve_comps() {
  using namespace named_index;
  if (!reserve_comp) return;
  comp_table_set(RESERVE, reserve_comp);
  if (!reserve_comp->b_international) reserve_comp->b_international = accompanying_object(_B__INTERNATIONAL);
  if (!reserve_comp->under_21) reserve_comp->under_21 = accompanying_object(UNDER_21_INTERNATIONAL);
  COMP* french = FRENCH_FIRST_DIVISION >= 0 ? comp_table_get(FRENCH_FIRST_DIVISION) : nullptr;
  if (french && reserve_pool_sources.french_pool) {
    enter_pool(FRENCH_CFA, reserve_pool_sources.french_pool(french, 0));
    enter_pool(FRENCH_LOWER_DIVISION, reserve_pool_sources.french_pool(french, 1));
  }
  COMP* spanish = SPANISH_FIRST_DIVISION >= 0 ? comp_table_get(SPANISH_FIRST_DIVISION) : nullptr;
  if (spanish && reserve_pool_sources.spanish_pool)
    enter_pool(SPANISH_LOWER_DIVISION, reserve_pool_sources.spanish_pool(spanish));
}

bool reserve_comp_create(const char*) {
  reserve_comp_free();
  CLUB_COMP* record = record_of(named_index::RESERVE);
  if (!record) return true;
  reserve_comp = new (std::nothrow) RESERVE_COMP(record);
  if (!reserve_comp) return false;
  register_reserve_comps();
  return true;
}

void reserve_comp_free() {
  if (!reserve_comp) return;
  leave_table(reserve_comp->b_international);
  leave_table(reserve_comp->under_21);
  leave_table(reserve_comp);
  delete reserve_comp;
  reserve_comp = nullptr;
}

void reserve_comp_register_services() {
  fixture_services.reserve_schedule_fixtures = reserve_schedule_fixtures;
  fixture_services.arrange_accompanying_international = arrange_accompanying_international;
  reserve_news_register_text();
}
