// The run-time records and club figures a new game fills in: every person's run-time record with
// his settling value, and the clubs' starting figures.
#include "code/game/new_game_tables.h"

#include <algorithm>
#include <cstring>

#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

void clear_runtime(STAFF_RUNTIME& runtime) {
  runtime = STAFF_RUNTIME{};
  runtime.main_contract = -1;
  runtime.loan_contract = -1;
  // The record is packed: its fields are written through the record, never through references.
  for (int e = 0; e < 5; ++e) runtime.entries[e].id = -1;
  for (int b = 0; b < 2; ++b)
    for (int l = 0; l < 5; ++l) runtime.links[b][l] = -1;
}

// How unsettled a player is who joined his club `days` before the current date: 0 once he has
// been there long enough for his adaptability, else about 26 (21 after 215 days) less his
// adaptability, at most 15% of his current ability.
uint8_t settling_value(STAFF& person, int32_t days) {
  const int a = static_cast<int8_t>(person.adaptability);
  if (days >= 415 - 10 * a) return 0;
  const int m = a / 2;  // a x 0.5 truncated toward zero
  int value = (days < 215 ? 26 : 21) - m - utils_random(m);
  value = std::min(value, static_cast<int>(person.player->current_ability * 0.15));
  if (!person.nation && named_index::ENGLAND >= 0 && named_index::ENGLAND < db_nation_count)
    person.nation = &db_nations[named_index::ENGLAND];
  return static_cast<uint8_t>(value);  // the stored byte keeps the low bits, as it always has
}

void fill_staff_runtime(STAFF& person, STAFF_RUNTIME& runtime) {
  clear_runtime(runtime);
  if (game_start_date < person.club_joined) person.club_joined = game_start_date;
  if (game_start_date < person.national_joined) person.national_joined = game_start_date;
  if (person.player && person.club) runtime.settling = settling_value(person, current_date.days_since(person.club_joined));
}

bool name_begins_like(const char* name, const char* model) { return std::strncmp(name, model, 6) == 0; }

int32_t at_least(int32_t value, int32_t floor) { return std::max(value, floor); }

void club_figures(CLUB& club) {
  club.owns_stadium = name_begins_like(club.name, "Brighton") || name_begins_like(club.name, "Wimbledon") ? 0 : 1;
  if (club.reputation <= 0) club_set_reputation(club, static_cast<int16_t>(1 + utils_random(4000)));
  const bool national = club_is_national_side(&club);
  const int32_t r2 = static_cast<int32_t>(club.reputation) * club.reputation;
  if (club.attendance <= 0) club.attendance = at_least(r2 / (national ? 1000 : 2000), 250);
  if (club.minimum_attendance <= 0)
    club.minimum_attendance = national ? at_least(r2 / 3350, 750) : at_least(r2 / 10000, 75);
  if (club.maximum_attendance <= 0)
    club.maximum_attendance = (national ? at_least(r2 / 500, 3250) : at_least(r2 / 1000, 12500)) + utils_random(7500);
  if (club.training_facilities < 1 || club.training_facilities > 20)
    club.training_facilities = static_cast<uint8_t>(std::clamp(club.reputation / 500, 1, 20));
}

}  // namespace

void new_game_fill_staff_runtime() {
  for (int32_t i = 0; i < db_staff_count && i < db_staff_runtime_count; ++i)
    fill_staff_runtime(db_staff[i], db_staff_runtime[i]);
}

void new_game_prepare_clubs() {
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    club.continental_comp = -1;
    for (STAFF* person : club.squad)
      if (person && !person->club) person->club = &club;
  }
}

void new_game_club_figures() {
  for (int32_t c = 0; c < db_club_count; ++c) club_figures(db_clubs[c]);
}
