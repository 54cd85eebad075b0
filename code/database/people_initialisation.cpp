// People initialisation: the walk over every person, the values every person has (names, club
// dates, personal values, nation), and the conversion of the stored ratings into intrinsic values.
#include "code/database/people_initialisation.h"

#include <cstdio>

#include "code/database/attribute_lists.h"
#include "code/database/db_progress.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/person_values.h"
#include "code/game/game.h"
#include "code/database/staff_runtime.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

char diagnostic[160];

int r(int n) { return utils_random(n); }

// People drawn for the placeholders have no name links yet.
void name_person(STAFF& person) {
  if (!person.common_name) person.common_name = database_spare_common_name();
  if (!person.first_name) person.first_name = nation_random_first_name(person.nation);
  if (!person.second_name) person.second_name = nation_random_second_name(person.nation);
}

bool club_in_europe(const CLUB* club) {
  const CONTINENT* continent = club->nation ? club->nation->continent : nullptr;
  return continent && continent->id == named_index::EUROPE;
}

void set_club_dates(STAFF& person, const DATE& today) {
  if (!person.club) {
    person.club_joined = today;
  } else if (person.club_joined.year < 1970) {
    person.club_joined = DATE::from_day_of_year(0, 1996);
  } else if (person.club_joined == DATE::from_day_of_year(1, 1996) && club_in_europe(person.club) &&
             !staff_is_eu_national(&person, person.club->nation)) {
    // Foreigners of the European leagues joined a season or two before the game starts.
    int back = r(2);
    person.club_joined = DATE::from_day_of_year(1, today.year - back - 1);
  }
  if (person.club && !person.club->nation) person.club = nullptr;
  DATE latest = game_start_date.subtract_weeks(5);
  if (latest < person.club_joined) person.club_joined = latest;
  // Contract ends to be set again by the contracts of the new game.
  const DATE unset = DATE::from_day_of_year(31, 1900);
  if (!value_in(person.club_contract_end.year, 1999, 2010)) person.club_contract_end = unset;
  if (!value_in(person.national_contract_end.year, 1999, 2010))
    person.national_contract_end = unset;
}

int lower_of_two_draws() {
  int a = 1 + r(20);
  int b = 1 + r(20);
  return a < b ? a : b;
}
int mean_of_two_draws() {
  int a = 1 + r(20);
  int b = 1 + r(20);
  return (a + b) / 2;
}

// The eight personal values 1-20, in record order: a missing (-1) value is drawn evenly, any other
// invalid one by the value's own spread.
void set_personal_values(STAFF& person) {
  uint8_t* values[8] = {&person.adaptability,  &person.ambition, &person.determination,
                        &person.loyalty,       &person.pressure, &person.professionalism,
                        &person.field_92,      &person.temperament};
  for (int i = 0; i < 8; ++i) {
    uint8_t& value = *values[i];
    if (value_in(value, 1, 20)) continue;
    bool temperament = i == 7;
    if (value == 0xFF) {
      value = static_cast<uint8_t>(temperament ? 10 + r(11) : 5 + r(16));
    } else if (temperament) {
      int a = 5 + r(11);
      int b = 5 + r(11);
      value = static_cast<uint8_t>((a + b) / 2);
    } else {
      bool low = i == 0 || i == 3 || i == 6;
      value = static_cast<uint8_t>(low ? lower_of_two_draws() : mean_of_two_draws());
    }
  }
}

// The national character moves byte 92 and the temperament.
void apply_national_character(STAFF& person) {
  if (!person.nation) return;
  uint8_t* both[2] = {&person.field_92, &person.temperament};
  int code = person.nation->national_character;
  for (int i = 0; i < 2; ++i) {
    int value = *both[i];
    if (code == 4 || code == 12) {
      value -= r(15);
      value += r(8);
      value -= r(5);
    } else if (code == 11) {
      value += r(8);
      value -= r(5);
    } else if (code == 13) {
      value -= r(5);
    } else if ((code == 6 || code == 8) && i == 0) {
      value -= r(10);
    }
    *both[i] = static_cast<uint8_t>(clamp_value(value, 1, 20));
  }
}

void take_a_nation(STAFF& person) {
  if (person.nation) return;
  if (person.national_side && person.national_side->nation) {
    person.nation = person.national_side->nation;
  } else if (person.club && person.club->nation) {
    person.nation = person.club->nation;
  } else if (db_nation_count > 0) {
    person.nation = &db_nations[r(db_nation_count)];
  }
}

// A person without playing data gets a date of birth that makes him 29 to 75.
void set_staff_birth_date(STAFF& person, const DATE& today) {
  if (value_in(age_at(person.birth_date, today), 29, 75)) return;
  int day = 1 + r(27);
  int month = r(11);
  int year = value_in(person.age, 1901, 1966) ? person.age : 1940 + r(26);
  person.birth_date = DATE::from_day_month_year(day, month, year);
}

STAFF_RUNTIME* runtime_of(const STAFF& person) {
  int32_t id = static_cast<int32_t>(&person - db_staff);
  return db_staff_runtime && id < db_staff_runtime_count ? &db_staff_runtime[id] : nullptr;
}

void initialise_person(STAFF& person, const DATE& today) {
  name_person(person);
  set_club_dates(person, today);
  set_personal_values(person);
  apply_national_character(person);
  if (STAFF_RUNTIME* runtime = runtime_of(person)) runtime->level_flags &= 0xF0;
  take_a_nation(person);
  if (person.player) {
    initialise_player(person, today);
    if (STAFF_RUNTIME* runtime = runtime_of(person)) runtime->field_9 = 156;
  } else {
    set_staff_birth_date(person, today);
  }
  if (person.non_player) initialise_non_player(person);
  person.age = static_cast<int16_t>(age_at(person.birth_date, today));
}

// The intrinsic blocks of the working lists: players' entries 14-31, non-players' 13-20.
constexpr int PLAYER_INTRINSIC_FIRST = 14;
constexpr int PLAYER_INTRINSIC_END = 32;
constexpr int NON_PLAYER_INTRINSIC_END = 21;

// The stored 1-20 ratings of an intrinsic block become values around the person's ability.
void to_intrinsic(ATTRIBUTE_LIST_ENTRY* list, int first, int end, int ability) {
  for (int e = first; e < end; ++e) {
    list[e].value = static_cast<int16_t>(clamp_value(10 * list[e].value - ability, -200, 200) / 2);
  }
}

void convert_attributes(STAFF& person) {
  ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
  if (PLAYER* player = person.player) {
    // Only the intrinsic block is turned: the rest of his list is left in his record.
    player_intrinsic_list(player, list);
    to_intrinsic(list, PLAYER_INTRINSIC_FIRST, PLAYER_INTRINSIC_END, player->current_ability);
    player_intrinsic_list_store(player, list);
    player_fit_attributes_to_ability(&person);
    player_rebalance_attributes(&person);
  }
  if (NON_PLAYER* non_player = person.non_player) {
    int first = 0;
    non_player_attribute_list(non_player, &person, list, &first);
    to_intrinsic(list, first, NON_PLAYER_INTRINSIC_END, non_player->current_ability);
    non_player_attribute_list_store(non_player, &person, list);
    non_player_rebalance_attributes(&person);
  }
}

}  // namespace

int age_at(const DATE& birth, const DATE& date) {
  int age = date.year - birth.year;
  if (birth.day > date.day) --age;
  return age;
}

void set_people_diagnostic(const char* format, const char* text) {
  std::snprintf(diagnostic, sizeof(diagnostic), format, text);
}

const char* people_initialisation_diagnostic() { return diagnostic; }

void database_initialise_people(const DATE& current_date) {
  if (!db_staff || db_staff_count <= 0) {
    ERROR_REPORT();
    fatal_exit();
  }
  diagnostic[0] = '\0';
  int32_t step = db_staff_count / 100 > 0 ? db_staff_count / 100 : 1;
  int percent = 0;
  db_show_progress("Player Initialisation", percent, 100);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    initialise_person(db_staff[i], current_date);
    if ((i + 1) % step == 0) db_show_progress("Player Initialisation", ++percent, 100);
  }
  for (int32_t i = 0; i < db_staff_count; ++i) convert_attributes(db_staff[i]);
}
