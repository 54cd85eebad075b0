// Reserve fixtures: made from the first-team fixtures of the club divisions two days apart, kept
// only while both clubs can field a reserve side.
#include <initializer_list>
#include <utility>
#include <vector>

#include "code/comp/comp_util.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/comp/reserve_comp.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/people_names.h"
#include "framework/byte_list.h"
#include "framework/date.h"

namespace {

constexpr int FRIDAY = 4;
constexpr int16_t STAGE_PLAYOFF = 160;
constexpr int16_t STAGE_PLAYOFF_GROUP_1 = 1048;
constexpr int16_t STAGE_PLAYOFF_GROUP_2 = 1049;
constexpr int BOXING_DAY = 26;
constexpr int DECEMBER = 11;
constexpr int YOUNG_AGE = 21;
constexpr int YOUNG_PLAYERS_NEEDED = 15;
// A reserve side needs more than this many available players, or room in the squad.
constexpr int RESERVE_SIDE_PLAYERS = 10;
constexpr int SQUAD_FULL_ENOUGH = 36;
constexpr int SQUAD_ROOM_BASE = 14;
// The match word of a Belgian reserve match: four substitutes named, four used.
constexpr uint16_t BELGIAN_SUBSTITUTES = 0x44;

bool nation_is(const NATION* nation, int32_t id) { return nation && id >= 0 && nation->id == id; }
bool comp_is(const CLUB_COMP* comp, int32_t id) { return comp && id >= 0 && comp->id == id; }
bool club_of(const CLUB* club, int32_t nation) { return club && nation_is(club->nation, nation); }

// Turkish home clubs get reserve fixtures only in the Turkish top division (see the note).
bool turkish_home_barred(const FIXTURE& fixture) {
  return club_of(fixture.home, named_index::TURKEY) &&
         !comp_is(fixture.home->division, named_index::TURKISH_PREMIER_DIVISION);
}

bool fixture_may_have_reserves(const FIXTURE& fixture) {
  if (fixture.round_code != 0 || turkish_home_barred(fixture)) return false;
  const int16_t stage = fixture.stage_code;
  if (stage == STAGE_PLAYOFF || stage == STAGE_PLAYOFF_GROUP_1 || stage == STAGE_PLAYOFF_GROUP_2) return false;
  const DATE date = fixture_date(fixture);
  return !(date.month() == DECEMBER && date.day_of_month() == BOXING_DAY);
}

bool fully_fit(const STAFF* person) {
  int recovery = 0, length = 0;
  return !(game_services.current_injury && game_services.current_injury(person, &recovery, &length));
}

// Whether the club can field a reserve side on the date with `young_needed` players of 21 or less.
bool club_can_field_reserves(const CLUB* club, const DATE& date, int young_needed) {
  int empty = 0, counted = 0, young = 0, available = 0, available_counted = 0;
  for (const STAFF* person : club->squad) {
    if (!person) {
      ++empty;
      continue;
    }
    if (person->club != club || !fully_fit(person)) continue;
    const bool in_table = person->id < db_staff_count;
    counted += in_table;
    young += staff_age(person, date) <= YOUNG_AGE;
    if (!(person->squad_flags & SQUAD_FIRST_TEAM)) {
      ++available;
      available_counted += in_table;
    }
  }
  const bool enough = available > RESERVE_SIDE_PLAYERS ||
                      (counted <= SQUAD_FULL_ENOUGH && empty >= SQUAD_ROOM_BASE - available);
  const bool human_side_ready =
      !human_controls_club(club, 1, 1) || (available > RESERVE_SIDE_PLAYERS && available_counted >= 1);
  return enough && human_side_ready && young >= young_needed;
}

// The reserve ground of the club on the date: its second ground when free all day, else its home
// ground when free; null when neither is.
STADIUM* free_ground(const CLUB* club, const DATE& date) {
  for (STADIUM* ground : {club->second_stadium, club->stadium})
    if (ground && !fixture_calendar->stadium_in_use(ground, date.day, date.year, -1)) return ground;
  return nullptr;
}

// The reserve fixture that mirrors the first-team fixture on date R; false when no ground is free.
bool mirror_fixture(const FIXTURE& first_team, const DATE& reserve_date, FIXTURE* out) {
  FIXTURE q = first_team;
  const NATION* nation = first_team.comp ? first_team.comp->nation : nullptr;
  if (!nation_is(nation, named_index::TURKEY)) {
    std::swap(q.home, q.away);
    std::swap(q.home_id, q.away_id);
  }
  q.comp_id = named_index::RESERVE;
  q.comp = &db_club_comps[named_index::RESERVE];
  fixture_set_date(&q, reserve_date);
  q.home_first_team = q.away_first_team = 0;
  reserve_fixture_detach(&q, FIXTURE_TYPE_FRIENDLY);
  q.match_number = -1;
  q.match_word &= static_cast<uint16_t>(~(FIXTURE_B_INTERNATIONAL | FIXTURE_UNDER_21_INTERNATIONAL));
  STADIUM* ground = free_ground(q.home, reserve_date);
  if (!ground) return false;
  q.stadium = ground;
  q.stadium_id = ground->id;
  if (nation_is(nation, named_index::BELGIUM))
    q.match_word = static_cast<uint16_t>((q.match_word & 0xFF00) | BELGIAN_SUBSTITUTES);
  *out = q;
  return true;
}

// Copies of the stored fixtures of the date, slot and category, into `copies`.
void copy_fixtures(const DATE& date, int slot, int category, std::vector<FIXTURE>& copies) {
  copies.clear();
  BYTE_LIST* list = fixture_calendar->day_list(date, slot, category);
  for (BYTE_LIST_NODE* node = list ? list->head : nullptr; node; node = node->next)
    copies.push_back(*reinterpret_cast<const FIXTURE*>(node->data));
}

std::vector<FIXTURE> fixtures_of(const DATE& date, int slot, int category) {
  std::vector<FIXTURE> copies;
  copy_fixtures(date, slot, category, copies);
  return copies;
}

bool droppable(const FIXTURE& fixture) {
  using namespace named_index;
  for (int32_t id : {RESERVE, FRENCH_CFA, FRENCH_LOWER_DIVISION})
    if (id >= 0 && fixture.comp_id == id) return true;
  return false;
}

bool reserve_record_exists() {
  return db_club_comps && named_index::RESERVE >= 0 && named_index::RESERVE < db_comp_count;
}

}  // namespace

void reserve_fixture_detach(FIXTURE* fixture, uint8_t type) {
  fixture->broadcast = FIXTURE_NOT_TELEVISED;
  fixture->type = type;
  fixture->stage_index = 255;
  fixture->round_index = 0;
  fixture->stage_code = 0;
  fixture->round_code = 0;
}

bool reserve_fixture_viable(const FIXTURE& fixture, bool creating) {
  if (!fixture.home || !fixture.away) return false;
  if (creating && !fixture_may_have_reserves(fixture)) return false;
  const bool scottish_premier = comp_is(fixture.home->division, named_index::SCOTTISH_PREMIER_DIVISION);
  const int young_needed = scottish_premier || club_of(fixture.home, named_index::TURKEY) ? YOUNG_PLAYERS_NEEDED : 0;
  if (!club_passes_nation_rule(fixture.home) || !club_passes_nation_rule(fixture.away)) return false;
  const DATE date = fixture_date(fixture);
  return club_can_field_reserves(fixture.home, date, young_needed) &&
         club_can_field_reserves(fixture.away, date, young_needed);
}

void reserve_schedule_fixtures(const DATE& date) {
  if (!fixture_calendar || !reserve_record_exists()) return;
  const DATE reserve_date = date.weekday() == FRIDAY ? date.add_days(2) : date.subtract_days(2);
  for (int entry = 0; entry < KEY_NATION_COUNT; ++entry) {
    const KEY_NATION& group = key_nation_table[entry];
    if (!group.nation || !key_nation_is_active(entry) || nation_is(group.nation, named_index::FRANCE)) continue;
    for (int slot = 0; slot < FIX_MAN_SLOTS; ++slot)
      for (const FIXTURE& first_team : fixtures_of(date, slot, group.category)) {
        if (!comp_is_club_division(first_team.comp_id) || !reserve_fixture_viable(first_team, true)) continue;
        FIXTURE reserve;
        if (mirror_fixture(first_team, reserve_date, &reserve)) fixture_calendar->add_fixture(reserve, 1);
      }
  }
}

void reserve_drop_unfit_fixtures(const DATE& date, int slot) {
  if (!fixture_calendar) return;
  std::vector<FIXTURE> unfit;
  // Kept for the thread: each match day's slot copies its fixtures into the same storage.
  thread_local std::vector<FIXTURE> stored;
  for (int category = 0; category < fixture_calendar->category_count(); ++category) {
    copy_fixtures(date, slot, category, stored);
    for (const FIXTURE& fixture : stored)
      if (droppable(fixture) && !reserve_fixture_viable(fixture, false)) unfit.push_back(fixture);
  }
  for (const FIXTURE& fixture : unfit) fixture_calendar->remove_fixture(fixture);
}
