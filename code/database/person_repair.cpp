// Makes every person consistent after a load: with his club, his nations, his jobs and the data
// those jobs need.
#include "code/database/person_repair.h"

#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/nationality.h"
#include "framework/date.h"
#include "framework/utils.h"

namespace {

// A name table's blank entry (empty text) among the records the files hold, found once per
// repair; the human managers' own blank entries at the end of the table are never shared.
class BLANK_NAME {
 public:
  BLANK_NAME(NAME_ENTRY* table, int32_t count) : table_(table), count_(count) {}
  NAME_ENTRY* get() {
    if (!searched_) {
      searched_ = true;
      for (int32_t i = 0; i < count_ && !blank_; ++i) {
        if (table_[i].text[0] == '\0') blank_ = &table_[i];
      }
    }
    if (blank_) return blank_;
    // No blank entry: a random name of the table.
    return count_ > 0 ? &table_[utils_random(count_)] : nullptr;
  }

 private:
  NAME_ENTRY* table_;
  int32_t count_;
  bool searched_ = false;
  NAME_ENTRY* blank_ = nullptr;
};

int32_t file_names(int32_t count) { return count - DB_HUMAN_MANAGERS; }

void leave_squad(STAFF& person, CLUB* club) {
  if (!club) return;
  for (STAFF*& place : club->squad) {
    if (place == &person) place = nullptr;
  }
}

bool job_needs_non_playing_data(int job) { return job >= JOB_CHAIRMAN && job <= JOB_PHYSIO; }
bool job_plays_and_manages(int job) {
  return job == JOB_PLAYER_MANAGER || job == JOB_PLAYER_ASSISTANT_MANAGER ||
         job == JOB_PLAYER_COACH;
}

// Drops the parts of a job the person has no data for.
void check_job(STAFF& person, int8_t& job) {
  if (job_needs_non_playing_data(job) && !person.non_player) job = JOB_NONE;
  if (job_plays_and_manages(job) && !person.non_player) job = JOB_PLAYER;
  if (job == JOB_PLAYER && !person.player) {
    job = JOB_NONE;
    leave_squad(person, person.club);
  }
}

void leave_extinct_club(STAFF& person) {
  if (!person.club || person.club->nation) return;
  club_remove_staff(person.club, &person, nullptr, true, false);
  person.club = nullptr;
}

void move_reserves_to_first_team(STAFF& person) {
  if ((person.squad_flags & SQUAD_RESERVES) && person.club &&
      !club_passes_nation_rule(person.club)) {
    person.squad_flags = static_cast<uint8_t>((person.squad_flags & ~SQUAD_RESERVES) |
                                              SQUAD_FIRST_TEAM);
  }
}

void settle_unattached_date(STAFF& person) {
  if (person.non_player && !person.club && !person.national_side &&
      person.club_joined < DATE::from_day_of_year(0, 1998)) {
    person.club_joined = DATE::from_day_month_year(1, 8, 1997);
  }
}

void check_national_manager(STAFF& person) {
  if (person.national_job == JOB_MANAGER && !person.non_player) {
    if (person.national_side && person.national_side->manager == &person) {
      person.national_side->manager = nullptr;
    }
    person.national_job = JOB_NONE;
    person.national_side = nullptr;
  }
  if (person.national_job == JOB_NONE) person.national_side = nullptr;
}

void give_nation(STAFF& person) {
  if (person.nation) return;
  if (person.club && person.club->nation) {
    person.nation = person.club->nation;
  } else if (person.national_side && person.national_side->nation) {
    person.nation = person.national_side->nation;
  } else if (db_nation_count > 0) {
    person.nation = &db_nations[utils_random(db_nation_count)];
  }
}

void leave_national_job(STAFF& person) {
  if (person.national_side) {
    club_remove_staff(person.national_side, &person, nullptr, true, false);
  }
  person.national_job = JOB_NONE;
  person.national_side = nullptr;
}

bool national_job_needs_side(int job) {
  return (job >= JOB_CHAIRMAN && job <= JOB_PLAYER_ASSISTANT_MANAGER) || job == JOB_PLAYER_COACH;
}

}  // namespace

void repair_people(bool new_game) {
  BLANK_NAME blank_first(db_first_names, file_names(db_first_name_count));
  BLANK_NAME blank_second(db_second_names, file_names(db_second_name_count));
  BLANK_NAME blank_common(db_common_names, file_names(db_common_name_count));
  for (int32_t i = 0; i < db_staff_count - DB_HUMAN_MANAGERS; ++i) {
    STAFF& person = db_staff[i];
    if (person.record_state == RECORD_FREE_SPARE) continue;
    leave_extinct_club(person);
    move_reserves_to_first_team(person);
    if (person.caps == 0) person.international_goals = 0;
    settle_unattached_date(person);
    if (person.club_job == JOB_RESERVE_MANAGER) person.club_job = JOB_ASSISTANT_MANAGER;
    if (person.national_job == JOB_RESERVE_MANAGER) person.national_job = JOB_ASSISTANT_MANAGER;
    check_national_manager(person);
    give_nation(person);
    check_job(person, person.club_job);
    if (!person.first_name) person.first_name = blank_first.get();
    if (!person.second_name) person.second_name = blank_second.get();
    if (!person.common_name) person.common_name = blank_common.get();
    check_job(person, person.national_job);
    if (new_game && person.non_player && person.national_job != JOB_NONE &&
        person.national_job != JOB_MANAGER) {
      leave_national_job(person);
    }
    if (national_job_needs_side(person.national_job) &&
        (!person.nation || !person.national_side)) {
      person.national_job = JOB_NONE;
      person.national_side = nullptr;
    }
  }
}
