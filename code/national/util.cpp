// The national teams' shared helpers: records by id, named competitions and nations, and the
// squad fields of a person.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/national/internal.h"
#include "code/national/records.h"
#include "code/tactics/tactics.h"
#include "framework/game_entry.h"

namespace national_detail {

CLUB* club_at(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
NATION* nation_at(int32_t id) { return id >= 0 && id < db_nation_count ? &db_nations[id] : nullptr; }
STAFF* staff_at(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
CLUB_COMP* comp_at(int32_t id) { return id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr; }
bool comp_is(const CLUB_COMP* comp, int32_t index) { return comp && index >= 0 && comp->id == index; }
bool nation_is(const NATION* nation, int32_t index) { return nation && index >= 0 && nation->id == index; }

void clear_squad_bits(STAFF* person) {
  person->squad_flags = static_cast<uint8_t>(person->squad_flags & ~(SQUAD_NATIONAL | SQUAD_SECOND_NATIONAL));
}

void leave_match_selection(const CLUB* side, const STAFF* person) {
  if (tactics_data && side && person) tactics_data->remove_from_squad(side, person, false, false);
}

bool empty_slot_of(CLUB* side, const STAFF* person) {
  if (!side || !person) return false;
  for (STAFF*& slot : side->squad) {
    if (slot != person) continue;
    slot = nullptr;
    return true;
  }
  return false;
}

int injury_state(const STAFF* person) {
  return game_services.injury_state ? game_services.injury_state(person) : 0;
}

bool suspended(const STAFF* person, int32_t comp_id) {
  return comp_id >= 0 && game_services.is_suspended && game_services.is_suspended(person, comp_id);
}

bool controls_all(const STAFF* manager) {
  const int h = staff_human_index(manager);
  return h >= 0 && game_services.manager_controls_all_national_teams &&
         game_services.manager_controls_all_national_teams(h);
}

namespace {
constexpr uint8_t UNDER_21_PLAYED = 0x04;

STAFF_RUNTIME* runtime_of(const STAFF* person) {
  if (!person || !db_staff_runtime || person->id < 0 || person->id >= db_staff_runtime_count) return nullptr;
  return &db_staff_runtime[person->id];
}
}  // namespace

void mark_b_international(const STAFF* person) {
  if (STAFF_RUNTIME* r = runtime_of(person)) r->field_13 = 1;
}

void mark_under_21(const STAFF* person) {
  if (STAFF_RUNTIME* r = runtime_of(person)) r->flags = static_cast<uint8_t>(r->flags | UNDER_21_PLAYED);
}

bool played_under_21(const STAFF* person) {
  const STAFF_RUNTIME* r = runtime_of(person);
  return r && (r->flags & UNDER_21_PLAYED);
}

// The value is signed: a negative one becomes 0.
void settle_runtime_value(const STAFF* person) {
  if (STAFF_RUNTIME* r = runtime_of(person))
    r->field_9 = static_cast<uint8_t>(std::clamp<int>(static_cast<int8_t>(r->field_9), 0, 100));
}

void national_sort_squad(CLUB* side) {
  if (!side) return;
  auto rank = [](const STAFF* p) -> int64_t {
    if (!p) return INT64_MAX;
    if (!p->club) return INT64_MAX - 1;
    return int64_t{p->club->id} * 2 + ((p->squad_flags & SQUAD_NATIONAL) ? 0 : 1);
  };
  std::stable_sort(std::begin(side->squad), std::end(side->squad),
                   [&](const STAFF* a, const STAFF* b) { return rank(a) < rank(b); });
}

int32_t days_ago(const DATE& date) { return current_date.days_since(date); }

}  // namespace national_detail
