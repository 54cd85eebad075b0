// National sides, job codes and club staff places: finding a club's holders, counting and listing
// its squad with a linked reserve club's, and putting a person into and out of its places.
#include "code/database/club_staff.h"

#include <algorithm>

#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/database/db_tables.h"
#include "framework/message_box.h"

namespace {

// A run of places of a club: one place (chairman, manager, assistant manager) or an array.
struct PLACES {
  STAFF** first = nullptr;
  int count = 0;
};

// The staff places a job fills; none for 0, 14, 16, 17 and codes outside the table. For the
// playing jobs 12, 13 and 15 these are the staff places only; their squad place comes apart.
PLACES staff_places(CLUB& club, int job) {
  switch (job) {
    case JOB_CHAIRMAN:
      return {&club.chairman, 1};
    case JOB_MANAGING_DIRECTOR:
    case JOB_GENERAL_MANAGER:
    case JOB_DIRECTOR_OF_FOOTBALL:
      return {club.directors, CLUB_DIRECTOR_PLACES};
    case JOB_MANAGER:
    case JOB_PLAYER_MANAGER:
      return {&club.manager, 1};
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_MANAGER:
    case JOB_PLAYER_ASSISTANT_MANAGER:
      return {&club.assistant_manager, 1};
    case JOB_COACH:
    case JOB_PLAYER_COACH:
      return {club.coaches, CLUB_COACH_PLACES};
    case JOB_SCOUT:
      return {club.scouts, CLUB_SCOUT_PLACES};
    case JOB_PHYSIO:
      return {club.physios, CLUB_PHYSIO_PLACES};
    case JOB_PLAYER:
      return {club.squad, CLUB_SQUAD_PLACES};
    default:
      return {};
  }
}

// Playing jobs that hold a squad place beside their staff place.
bool job_has_squad_place(int job) {
  return job == JOB_PLAYER_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER ||
         job == JOB_PLAYER_COACH;
}

// The staff job a playing manager, assistant or coach keeps without a squad place.
int job_without_squad_place(int job) {
  switch (job) {
    case JOB_PLAYER_MANAGER:
      return JOB_MANAGER;
    case JOB_PLAYER_ASSISTANT_MANAGER:
      return JOB_ASSISTANT_MANAGER;
    default:
      return JOB_COACH;
  }
}

// Jobs that hold no place at a club: removing a person from one has nothing to empty.
bool job_holds_no_place(int job) {
  return job == JOB_NONE || job == JOB_RETIRED || job == JOB_PUNDIT;
}

int reduce_to_squad_job(int job) { return job_is_playing(job) ? JOB_PLAYER : JOB_NONE; }

// The first place that is empty (or, with `person`, holds him), or -1.
int first_free(const PLACES& places, const STAFF* person) {
  for (int i = 0; i < places.count; ++i) {
    if (!places.first[i] || (person && places.first[i] == person)) return i;
  }
  return -1;
}

int find_person(const PLACES& places, const STAFF* person) {
  for (int i = 0; i < places.count; ++i) {
    if (places.first[i] == person) return i;
  }
  return -1;
}

// The club's record in the table (the places are changed through it).
CLUB& mutable_club(const CLUB* club) { return db_clubs[club->id]; }

void write_joined_date(STAFF& person, const CLUB* club, const DATE* date) {
  if (!date) return;
  if (club_is_national_side(club)) {
    person.national_joined = *date;
  } else {
    person.club_joined = *date;
  }
}

// A squad member counts when his place is filled and he is not beyond the staff count.
bool counts(const STAFF* person) { return person && person->id < db_staff_count; }

// A player the club asked about has lent out: on loan elsewhere, under contract with this club.
bool lent_out_by(const STAFF* person, const CLUB* club) {
  if (!game_services.has_loan_contract || !game_services.has_loan_contract(person)) return false;
  if (person->club == club) return false;
  return game_services.main_contract_club && game_services.main_contract_club(person) == club->id;
}

// Counting members of one squad whose squad_flags share a bit with `mask` (everyone for 0).
int count_members(const CLUB& squad_club, const CLUB* asked, int mask, bool skip_lent_out) {
  int count = 0;
  for (const STAFF* person : squad_club.squad) {
    if (!counts(person)) continue;
    if (skip_lent_out && lent_out_by(person, asked)) continue;
    if (mask != 0 && (person->squad_flags & mask) == 0) continue;
    ++count;
  }
  return count;
}

int count_counting(STAFF* const* places, int count) {
  return static_cast<int>(std::count_if(places, places + count, counts));
}

// The club's places followed by its partner's: without a partner the club's places unchanged
// (gaps included) and empty entries after them; with one each side's filled places packed to the
// front (with `counting_only` only the counting people), the rest empty.
void list_with_partner(STAFF* const* own, STAFF* const* partner, int places, STAFF** out,
                       int out_size, bool counting_only) {
  std::fill(out, out + out_size, nullptr);
  if (!partner) {
    std::copy(own, own + std::min(places, out_size), out);
    return;
  }
  int n = 0;
  for (STAFF* const* side : {own, partner}) {
    for (int i = 0; i < places && n < out_size; ++i) {
      STAFF* person = side[i];
      if (person && (!counting_only || counts(person))) out[n++] = person;
    }
  }
}

bool club_missing(const CLUB* club) {
  if (club) return false;
  ERROR_REPORT();
  return true;
}

const CLUB* linked_partner(const CLUB* club) { return club_linked_club(club, nullptr, true); }

}  // namespace

CLUB* nation_national_side(const NATION* nation) {
  if (!nation || !db_clubs || !db_nations) {
    ERROR_REPORT();
    return nullptr;
  }
  return &db_clubs[db_main_national_side_id(nation->id)];
}

CLUB* nation_second_side(const NATION* nation) {
  if (!nation || !db_clubs || !db_nations) {
    ERROR_REPORT();
    return nullptr;
  }
  return &db_clubs[db_second_national_side_id(nation->id)];
}

bool club_national_test_missing() {
  club_missing(nullptr);
  return false;
}

int staff_human_index(const STAFF* person) {
  return staff_is_human_manager(person) ? person->id - (db_staff_count - DB_HUMAN_MANAGERS) : -1;
}

STAFF* human_manager_record(int h) {
  int32_t id = db_staff_count - DB_HUMAN_MANAGERS + h;
  if (!db_staff || h < 0 || h >= DB_HUMAN_MANAGERS || id < 0) return nullptr;
  return &db_staff[id];
}

bool job_is_not_player(int job) { return job != JOB_PLAYER; }

void staff_set_club_job(STAFF* person, int job) {
  if (!person) return;
  person->club_job = static_cast<int8_t>(job);
  staff_contract_standing_changed(person);
}

bool job_is_playing(int job) {
  return job == JOB_PLAYER || job == JOB_PLAYER_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER ||
         job == JOB_PLAYER_COACH;
}

bool club_job_slot_free(const CLUB* club, int job, const STAFF* person) {
  if (club_missing(club)) return false;
  PLACES places = staff_places(mutable_club(club), job);
  if (!person || places.count == 0) {
    ERROR_REPORT();
    return false;
  }
  if (first_free(places, person) < 0) return false;
  if (!job_has_squad_place(job)) return true;
  return first_free(staff_places(mutable_club(club), JOB_PLAYER), person) >= 0;
}

bool club_add_staff(CLUB* club, STAFF* person, int job, const DATE* date, bool set_job,
                    bool squad_only) {
  if (club_missing(club)) return false;
  if (!person) {
    ERROR_REPORT();
    return false;
  }
  if (staff_is_human_manager(person) && job != JOB_MANAGER) return false;
  if (squad_only) job = reduce_to_squad_job(job);
  if (person->player && person->player->current_ability > 85 &&
      !human_controls_club(club, 0, 1, nullptr, nullptr)) {
    if (job == JOB_ASSISTANT_MANAGER) job = JOB_PLAYER_ASSISTANT_MANAGER;
    if (job == JOB_COACH) job = JOB_PLAYER_COACH;
  }
  // Every place is found before any is written, so a failed addition changes nothing.
  STAFF** staff_place = nullptr;
  STAFF** squad_place = nullptr;
  if (job != JOB_NONE) {
    PLACES places = staff_places(*club, job);
    int free_place = first_free(places, nullptr);
    if (free_place < 0) return false;  // taken, full, or a job without places
    staff_place = &places.first[free_place];
    if (job_has_squad_place(job)) {
      PLACES squad = staff_places(*club, JOB_PLAYER);
      int free_squad = first_free(squad, nullptr);
      if (free_squad >= 0) {
        squad_place = &squad.first[free_squad];
      } else {
        job = job_without_squad_place(job);
      }
    }
  }
  if (staff_place) *staff_place = person;
  if (squad_place) *squad_place = person;
  write_joined_date(*person, club, date);
  if (set_job) {
    if (club_is_national_side(club)) {
      person->national_side = club;
      person->national_job = static_cast<int8_t>(job);
    } else {
      person->club = club;
      staff_set_club_job(person, job);
    }
    staff_club_standing_changed(person);
  }
  return true;
}

bool club_remove_staff(CLUB* club, STAFF* person, const DATE* date, bool clear_club,
                       bool squad_only) {
  if (!club) return false;
  if (!person) {
    ERROR_REPORT();
    return false;
  }
  bool national = club_is_national_side(club);
  int job = national ? person->national_job : person->club_job;
  if (squad_only) job = reduce_to_squad_job(job);
  // Both places are found before either is emptied, so a failed removal changes nothing.
  STAFF** staff_place = nullptr;
  STAFF** squad_place = nullptr;
  if (!job_holds_no_place(job)) {
    PLACES places = staff_places(*club, job);
    int held = find_person(places, person);
    if (held < 0) return false;
    staff_place = &places.first[held];
    if (job_has_squad_place(job)) {
      PLACES squad = staff_places(*club, JOB_PLAYER);
      int in_squad = find_person(squad, person);
      if (in_squad < 0) return false;
      squad_place = &squad.first[in_squad];
    }
  }
  if (staff_place) *staff_place = nullptr;
  if (squad_place) *squad_place = nullptr;
  if (job == JOB_MANAGER && national && !club_is_second_national_side(club) && club->nation) {
    CLUB* second = nation_second_side(club->nation);
    if (second && second->manager == person) second->manager = nullptr;
  }
  write_joined_date(*person, club, date);
  if (clear_club) {
    if (national) person->national_side = nullptr;
    else person->club = nullptr;
    staff_club_standing_changed(person);
  }
  return true;
}

STAFF* club_manager(const CLUB* club) {
  if (club_missing(club)) return nullptr;
  if (club->manager) return club->manager;
  const CLUB* partner = linked_partner(club);
  if (partner && partner->manager) return partner->manager;
  if (club_is_second_national_side(club) && club->nation) {
    return club_manager(nation_national_side(club->nation));
  }
  return nullptr;
}

STAFF* club_assistant_manager(const CLUB* club) {
  if (club_missing(club)) return nullptr;
  if (club->assistant_manager) return club->assistant_manager;
  const CLUB* partner = linked_partner(club);
  return partner ? partner->assistant_manager : nullptr;
}

uint8_t club_count_squad(const CLUB* club, int kind, bool skip_lent_out) {
  if (club_missing(club)) return 0;
  int is_main = 0;
  const CLUB* partner = club_linked_club(club, &is_main, true);
  int count;
  if (partner) {
    // A linked pair: the reserves of a main club are its reserve club's squad, the first team of
    // a reserve club is its own squad; anything else is the two squads together.
    if (kind == SQUAD_RESERVES && is_main) {
      count = count_members(*partner, club, 0, skip_lent_out);
    } else if (kind == SQUAD_FIRST_TEAM && !is_main) {
      count = count_members(*club, club, 0, skip_lent_out);
    } else {
      count = count_members(*club, club, 0, skip_lent_out) +
              count_members(*partner, club, 0, skip_lent_out);
    }
  } else if (club_passes_nation_rule(club)) {
    count = count_members(*club, club, kind, skip_lent_out);
  } else {
    count = count_members(*club, club, 0, skip_lent_out);
  }
  return static_cast<uint8_t>(count);
}

int club_count_coaches(const CLUB* club) {
  if (club_missing(club)) return 0;
  const CLUB* partner = linked_partner(club);
  return count_counting(club->coaches, CLUB_COACH_PLACES) +
         (partner ? count_counting(partner->coaches, CLUB_COACH_PLACES) : 0);
}

int club_count_physios(const CLUB* club) {
  if (club_missing(club)) return 0;
  const CLUB* partner = linked_partner(club);
  return count_counting(club->physios, CLUB_PHYSIO_PLACES) +
         (partner ? count_counting(partner->physios, CLUB_PHYSIO_PLACES) : 0);
}

bool club_coaches_with_linked(const CLUB* club, STAFF* out[CLUB_COACH_PLACES]) {
  if (club_missing(club)) return false;
  const CLUB* partner = linked_partner(club);
  list_with_partner(club->coaches, partner ? partner->coaches : nullptr, CLUB_COACH_PLACES, out,
                    CLUB_COACH_PLACES, false);
  return true;
}

bool club_scouts_with_linked(const CLUB* club, STAFF* out[CLUB_SCOUT_PLACES]) {
  if (club_missing(club)) return false;
  const CLUB* partner = linked_partner(club);
  list_with_partner(club->scouts, partner ? partner->scouts : nullptr, CLUB_SCOUT_PLACES, out,
                    CLUB_SCOUT_PLACES, false);
  return true;
}

bool club_squad_with_linked(const CLUB* club, STAFF** out, bool want_100) {
  if (club_missing(club) || !out) return false;
  const CLUB* partner = linked_partner(club);
  list_with_partner(club->squad, partner ? partner->squad : nullptr, CLUB_SQUAD_PLACES, out,
                    want_100 ? 2 * CLUB_SQUAD_PLACES : CLUB_SQUAD_PLACES, true);
  return true;
}

void staff_set_flags(STAFF* person, uint8_t value) {
  if (!person) return;
  constexpr uint8_t club_field = SQUAD_FIRST_TEAM | SQUAD_RESERVES;
  constexpr uint8_t national_field = SQUAD_NATIONAL | SQUAD_SECOND_NATIONAL;
  if (value & club_field) {
    person->squad_flags = static_cast<uint8_t>((person->squad_flags & national_field) |
                                               (value & club_field));
  } else {
    person->squad_flags = static_cast<uint8_t>((person->squad_flags & club_field) |
                                               (value & national_field));
  }
}

int8_t staff_contract_code(const STAFF* person, const CLUB* club) {
  if (!club || !person || person->id >= db_staff_count) return 0;
  if (club->id >= db_club_count - 2 * db_nation_count) return 0;  // a national side
  if (!game_services.club_contract_last_byte) return 0;
  int last_byte = game_services.club_contract_last_byte(person, club);
  if (last_byte < 0) return 0;
  return static_cast<int8_t>((last_byte & 0x0F) - 10);
}
