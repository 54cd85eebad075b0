// The training edit session: the working copy of a club's schedules, assignments and coaching,
// its edits, its schedule files and its commit back to the training manager.
#include "code/training/training_edit_session.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/managers/human_manager.h"
#include "framework/message_box.h"

TRAINING_EDIT_SESSION::TRAINING_EDIT_SESSION(CLUB* club) : club_(club) {
  for (TRAINING_ASSIGNMENT& entry : entries_) entry = TRAINING_ASSIGNMENT{nullptr, 0};
  for (COACH_SLOT& slot : coaching_) slot = COACH_SLOT{-1, {}};
  STAFF* manager = club ? club_manager(club) : nullptr;
  if (!training_manager || !staff_is_human_manager(manager)) return;
  manager_ = manager;
  training_manager->copy_squad_assignments(club, entries_);
  for (int n = 0; n < TRAINING_MANAGER_SCHEDULES; ++n) schedules_[n] = *training_manager->get_manager_schedule(manager, n);
  training_manager->get_coaching(manager, coaching_);
}

int TRAINING_EDIT_SESSION::commit() {
  if (!training_manager || !manager_ || club_manager(club_) != manager_) return 0;
  // The weeks already trained count on the schedules the players trained under.
  for (const TRAINING_ASSIGNMENT& entry : entries_)
    if (entry.player) training_manager->update_player_training(entry.player, 0);
  for (int n = 0; n < TRAINING_MANAGER_SCHEDULES; ++n) *training_manager->get_manager_schedule(manager_, n) = schedules_[n];
  for (const TRAINING_ASSIGNMENT& entry : entries_)
    if (entry.player) training_manager->set_player_schedule(entry.player, entry.schedule);
  training_manager->set_coaching(manager_, coaching_);
  return 1;
}

int TRAINING_EDIT_SESSION::select_schedule(int n) {
  if (n < 0 || n >= TRAINING_MANAGER_SCHEDULES) {
    ERROR_REPORT();
    return 0;
  }
  current_ = static_cast<uint8_t>(n);
  return 1;
}

void TRAINING_EDIT_SESSION::note_schedule_change() {
  schedule_changed_[current_] = 1;
  changed_ = 1;
}

void TRAINING_EDIT_SESSION::replace_schedule(const TRAINING_SCHEDULE& schedule) {
  const int32_t number = schedules_[current_].number;
  schedules_[current_] = schedule;
  schedules_[current_].number = number;
  note_schedule_change();
}

void TRAINING_EDIT_SESSION::set_coaching(const COACHING_TABLE& table) {
  std::memcpy(coaching_, table, sizeof coaching_);
  changed_ = 1;
}

void TRAINING_EDIT_SESSION::set_player_schedule(const STAFF* player, int n) {
  if (!player || n < 0 || n >= TRAINING_MANAGER_SCHEDULES) return;
  for (TRAINING_ASSIGNMENT& entry : entries_) {
    if (entry.player != player) continue;
    entry.schedule = static_cast<uint8_t>(n);
    changed_ = 1;
    return;
  }
}

int TRAINING_EDIT_SESSION::count_players(int n) {
  if (n < 0 || n >= TRAINING_MANAGER_SCHEDULES) n = current_;
  return schedules_[n].count_players(entries_, TRAINING_ASSIGNMENTS, nullptr, nullptr);
}

int TRAINING_EDIT_SESSION::list_players(std::vector<TRAINING_ASSIGNMENT>* list, TRAINING_COMPARE compare) {
  if (!list) return 0;
  listed_.clear();
  listed_count_ = current().count_players(entries_, TRAINING_ASSIGNMENTS, &listed_, compare);
  *list = listed_;
  return listed_count_;
}

int TRAINING_EDIT_SESSION::load_schedule(const char* path) {
  if (!current().load_file(path)) return 0;
  note_schedule_change();
  if (human_manager_table && manager_) human_manager_table->add_recent_file(path, manager_, FILES_TRAINING);
  return 1;
}

int TRAINING_EDIT_SESSION::save_schedule(const char* path) {
  if (!current().save_file(path)) return 0;
  if (human_manager_table && manager_) human_manager_table->add_recent_file(path, manager_, FILES_TRAINING);
  return 1;
}

bool TRAINING_EDIT_SESSION::changed() const {
  return changed_ || std::any_of(std::begin(schedule_changed_), std::end(schedule_changed_), [](int32_t c) { return c != 0; });
}
