// The fog of war: one human manager's knowledge of every person.
#include "code/managers/fog_of_war.h"

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/managers/fog_of_war_ties.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

uint8_t attribute_masking = 1;

namespace {
constexpr int PROGRESS_STEP = 1000;

void show_progress(int32_t done, int32_t total) {
  char text[100];
  screen_manager.show_progress(lang_format(text, "Initialising game data"), done, total, -1);
}

// Whether more than `days` days have passed since the date: a date three or more years back
// always has, a later date never has; only nearer dates are counted day by day.
bool unseen_longer_than(const DATE& seen, const DATE& today, int days) {
  if (today < seen) return false;
  if (today.year - seen.year >= 3) return true;
  return today.days_since(seen) > days;
}
}  // namespace

FOG_OF_WAR::FOG_OF_WAR(STAFF* manager)
    : manager_(manager), entries_(nullptr), count_(db_staff_count > 0 ? db_staff_count : 0) {
  entries_ = new ENTRY[count_];
  for (int32_t id = 0; id < count_; ++id) {
    if (manager && id % PROGRESS_STEP == 0) show_progress(id, count_);
    uint8_t level = manager ? initial_level(manager, &db_staff[id]) : 0;
    entries_[id] = {level, current_date};
  }
  if (manager) show_progress(count_, count_);
}

FOG_OF_WAR::~FOG_OF_WAR() { delete[] entries_; }

uint8_t FOG_OF_WAR::knowledge_of(const STAFF* person) const {
  if (!person || !manager_) return 0;
  if (!holds(person->id) || !attribute_masking) return KNOWLEDGE_FULL;
  if (fog_tied_to_club(person, manager_->club) || fog_in_national_side(manager_, person)) {
    return KNOWLEDGE_FULL;
  }
  return entries_[person->id].level;
}

void FOG_OF_WAR::see_person(const STAFF* person, const STAFF* scout) {
  if (!person || !holds(person->id)) return;
  ENTRY& entry = entries_[person->id];
  entry.last_seen = current_date;
  if (!scout || !scout->non_player) {
    entry.level = KNOWLEDGE_FULL;
    return;
  }
  if (entry.level == KNOWLEDGE_FULL) return;
  int judging = attribute_from_intrinsic(scout->non_player, scout->non_player->judging_ability);
  int r = utils_random(judging);
  if (judging < 15 && r == 0) {
    ++entry.level;
  } else {
    entry.level = entry.level == 0 && r < 6 ? 2 : KNOWLEDGE_FULL;
  }
}

void FOG_OF_WAR::decay() {
  if (!manager_) return;
  int32_t people = count_ < db_staff_count ? count_ : db_staff_count;
  for (int32_t id = 0; id < people; ++id) {
    ENTRY& entry = entries_[id];
    if (entry.level != 0 && unseen_longer_than(entry.last_seen, current_date, FOG_DAYS_REMEMBERED)) {
      entry.last_seen = current_date;
      --entry.level;
    }
    uint8_t least = least_level(manager_, &db_staff[id]);
    if (least > entry.level) entry.level = least;
  }
}

void FOG_OF_WAR::set_knowledge(const STAFF* person, uint8_t level) {
  if (person && holds(person->id)) entries_[person->id].level = level;
}

uint8_t FOG_OF_WAR::stored_level(int32_t staff_id) const {
  return holds(staff_id) ? entries_[staff_id].level : 0;
}

DATE FOG_OF_WAR::last_seen(int32_t staff_id) const {
  return holds(staff_id) ? entries_[staff_id].last_seen : DATE();
}

void FOG_OF_WAR::set_last_seen(int32_t staff_id, const DATE& date) {
  if (holds(staff_id)) entries_[staff_id].last_seen = date;
}

bool FOG_OF_WAR::write(ZIP_HANDLE* entry) const {
  int32_t id = manager_ ? manager_->id : -1;
  return zwrite(&id, 4, 1, entry) == 1 &&
         (count_ == 0 || zwrite(entries_, sizeof(ENTRY), count_, entry) == count_);
}

bool FOG_OF_WAR::read(ZIP_HANDLE* entry, STAFF* manager) {
  if (count_ > 0 && zread(entries_, sizeof(ENTRY), count_, entry) != count_) return false;
  for (int32_t id = 0; id < count_; ++id) {
    ENTRY& e = entries_[id];
    // A level outside 0-3 or a day outside the year is a damaged entry.
    if (e.level > KNOWLEDGE_FULL || e.last_seen.day < 0 || e.last_seen.day > 365) return false;
    e.last_seen = DATE::from_day_of_year(e.last_seen.day, e.last_seen.year);
  }
  manager_ = manager;
  return true;
}
