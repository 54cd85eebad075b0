// Generated non-playing staff of a new game.
#include "code/database/generated_staff.h"

#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

int32_t generated = 0;

int r(int n) { return utils_random(n); }

bool is_national_side(const CLUB& club) {
  return club.id >= db_club_count - 2 * db_nation_count;
}

bool played(const NATION* nation) { return nation && nation->flags != 0; }

// English clubs of reputation 500 or less are left as they are.
bool small_english_club(const CLUB& club) {
  return club.nation && club.nation->id == named_index::ENGLAND && club.reputation <= 500;
}

// A coach whose club does not list him shows that the club places and the people disagree: it is
// reported once, and the generation goes on.
void check_coaches() {
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& person = db_staff[i];
    if (person.club_job != JOB_COACH || !person.club) continue;
    bool listed = false;
    for (const STAFF* coach : person.club->coaches) listed = listed || coach == &person;
    if (!listed) {
      ERROR_REPORT();
      return;
    }
  }
}

bool staffed_club(const CLUB& club) {
  if (is_national_side(club) || !played(club.nation) || small_english_club(club)) return false;
  return club_linked_club(&club, nullptr, true) == nullptr;
}

// The next free spare record below the human managers, or null when there is none left.
STAFF* next_free_record() {
  int32_t index = db_staff_count - DB_HUMAN_MANAGERS - 1 - generated;
  if (generated >= DB_GENERATED_STAFF_LIMIT || index < 0 ||
      db_staff[index].record_state != RECORD_FREE_SPARE) {
    ERROR_REPORT();
    return nullptr;
  }
  ++generated;
  return &db_staff[index];
}

// An invented non-player of the nation, born 1940-1965.
STAFF* create_person(NATION* nation) {
  STAFF* person = next_free_record();
  if (!person) return nullptr;
  person->first_name = nation_random_first_name(nation);
  person->second_name = nation_random_second_name(nation);
  person->common_name = database_spare_common_name();
  person->nation = nation;
  person->record_state = RECORD_NON_PLAYER;
  int day = 1 + r(27);
  int month = r(11);
  int year = 1940 + r(26);
  person->birth_date.set(day, month, year);
  return person;
}

struct STAFF_KIND {
  int places;
  STAFF** (*places_of)(CLUB& club);
  JOB_CODE job;
};

// Fills the club's places of the kind up to its target; false when the free records ran out.
bool fill_places(CLUB& club, const STAFF_KIND& kind) {
  int target = (club.reputation + 500) * kind.places / 10000;
  if (target < 1) target = 1;
  if (target > kind.places) target = kind.places;
  STAFF** places = kind.places_of(club);
  int filled = 0;
  for (int i = 0; i < kind.places; ++i) filled += places[i] != nullptr;
  for (int slot = 0; filled < target && slot < kind.places; ++slot) {
    if (places[slot]) continue;
    STAFF* person = create_person(club.nation);
    if (!person) return false;
    places[slot] = person;
    person->club = &club;
    person->club_job = kind.job;
    ++filled;
  }
  return true;
}

bool wants_manager(const CLUB& club) {
  if (small_english_club(club)) return false;
  if (is_national_side(club)) return true;
  if (club.nation && club.division && played(club.nation) && club.reputation != 0) return true;
  return club.reputation > 7500;
}

// A manager for each club or side without one, free for any club to hire. He holds no national
// job: with no national side a national job would not survive the next load of the database.
bool create_managers() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB& club = db_clubs[i];
    if (club.manager || !wants_manager(club)) continue;
    STAFF* person = create_person(club.nation);
    if (!person) return false;
    person->club = nullptr;
    person->club_job = JOB_MANAGER;
    person->national_side = nullptr;
    person->national_job = JOB_NONE;
  }
  return true;
}

}  // namespace

int database_generate_staff() {
  generated = 0;
  check_coaches();
  const STAFF_KIND kinds[] = {
      {5, [](CLUB& club) { return club.coaches; }, JOB_COACH},
      {7, [](CLUB& club) { return club.scouts; }, JOB_SCOUT},
      {3, [](CLUB& club) { return club.physios; }, JOB_PHYSIO},
  };
  for (const STAFF_KIND& kind : kinds) {
    for (int32_t i = 0; i < db_club_count; ++i) {
      if (staffed_club(db_clubs[i]) && !fill_places(db_clubs[i], kind)) return 0;
    }
  }
  return create_managers() ? 1 : 0;
}

int32_t generated_staff_count() { return generated; }
