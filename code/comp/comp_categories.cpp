// Which fixture calendar category a fixture, a club or a venue is filed under: friendlies and
// reserve matches by their two clubs, every other match by its competition's group.
#include "code/comp/comp_categories.h"

#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"

namespace {

constexpr int NO_CATEGORY = -1;
constexpr int CATEGORY_INTERNATIONAL = 1;
constexpr int CATEGORY_EUROPE = 3;

bool friendly_or_reserve(const CLUB_COMP* comp) {
  return comp && (FRIENDLY::is_friendly_comp(comp) || (named_index::RESERVE >= 0 && comp->id == named_index::RESERVE));
}

// A friendly or reserve match: by the two clubs.
int match_category(const FIXTURE* fixture, int none) {
  if (!fixture || !fixture->home || !fixture->away) {
    ERROR_REPORT();
    return none;
  }
  if (club_is_national_side(fixture->home) || club_is_national_side(fixture->away)) return CATEGORY_INTERNATIONAL;
  if (fixture->home->nation != fixture->away->nation) return none;
  int category = key_nation_category_of_nation(fixture->home->nation);
  return category >= 0 ? category : none;
}

// Any other competition: by its group.
int comp_category(const CLUB_COMP* comp, int none) {
  if (comp->nation) {
    int category = key_nation_category_of_nation(comp->nation);
    return category >= 0 ? category : none;
  }
  int entry = key_nation_of_comp(comp);
  // key_nation_of_comp falls back to Europe's group when the continent has none.
  bool fell_back = entry == KEY_NATION_EUROPE && comp->continent != key_nation_table[entry].continent;
  return fell_back ? none : key_nation_table[entry].category;
}

int fixture_category(const CLUB_COMP* comp, const FIXTURE* fixture, int none) {
  const CLUB_COMP* own = fixture ? fixture->comp : nullptr;
  if (!comp) comp = own;
  if (friendly_or_reserve(comp) || friendly_or_reserve(own)) return match_category(fixture, none);
  if (!comp) {
    ERROR_REPORT();
    return none;
  }
  return comp_category(comp, none);
}

}  // namespace

int comp_fixture_slot_category(const CLUB_COMP* comp, const FIXTURE* fixture) {
  return fixture_category(comp, fixture, CATEGORY_EUROPE);
}

int comp_fixture_find_category(const CLUB_COMP* comp, const FIXTURE* fixture) {
  return fixture_category(comp, fixture, NO_CATEGORY);
}

int comp_club_slot_category(const CLUB* club) {
  if (!club) return CATEGORY_EUROPE;
  int category = key_nation_category_of_nation(club->nation);
  if (category >= 0) return category;
  return club_is_national_side(club) ? 0 : CATEGORY_EUROPE;
}

int comp_venue_slot_category(const STADIUM* stadium) {
  const NATION* nation = stadium && stadium->city ? stadium->city->nation : nullptr;
  int category = key_nation_category_of_nation(nation);
  return category >= 0 ? category : CATEGORY_EUROPE;
}
