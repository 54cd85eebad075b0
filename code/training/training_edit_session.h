// A working copy of one club's training for the training screen: the manager's ten schedules, his
// squad's assignments to them and his coaching table, edited apart from the game and written back
// only when committed.
#pragma once
#include <cstdint>
#include <vector>

#include "code/training/training_manager.h"

struct CLUB;

class TRAINING_EDIT_SESSION {
 public:
  // Copies the club's squad assignments and its human manager's schedules and coaching table; a
  // club no human manager runs gives an empty session (nothing to commit).
  explicit TRAINING_EDIT_SESSION(CLUB* club);

  // Settles every listed player's weeks on the schedules as they stand, then writes the ten
  // schedules back, then each player's schedule (in entry order), then the coaching table.
  // 1, or 0 when the club's manager no longer owns the schedules.
  int commit();
  // Makes schedule n (0-9) current; another value shows the error box and returns 0.
  int select_schedule(int n);
  int current_schedule() const { return current_; }
  CLUB* club() const { return club_; }
  // The club's human manager whose schedules these are (null: an empty session).
  STAFF* manager() const { return manager_; }
  TRAINING_SCHEDULE& schedule(int n) { return schedules_[n]; }
  TRAINING_SCHEDULE& current() { return schedules_[current_]; }
  // Copies a schedule over the current one (its number stays).
  void replace_schedule(const TRAINING_SCHEDULE& schedule);
  void set_coaching(const COACHING_TABLE& table);
  const COACHING_TABLE& coaching() const { return coaching_; }
  // Puts the player on schedule n; an unknown player or n outside 0-9 changes nothing.
  void set_player_schedule(const STAFF* player, int n);
  // The players following schedule n (-1: the current one).
  int count_players(int n);
  // Sorts the entries with the compare when given; with a list, fills it with the entries of the
  // current schedule and returns their count.
  int list_players(std::vector<TRAINING_ASSIGNMENT>* list, TRAINING_COMPARE compare);
  const TRAINING_ASSIGNMENT* entries() const { return entries_; }
  // A `.tsh` file into the current schedule, or the current schedule into one; a success becomes
  // the manager's most recent training file. 1 on success.
  int load_schedule(const char* path);
  int save_schedule(const char* path);
  bool schedule_changed(int n) const { return n >= 0 && n < TRAINING_MANAGER_SCHEDULES && schedule_changed_[n]; }
  // Whether anything at all was changed (the screen asks before dropping the changes).
  bool changed() const;

 private:
  void note_schedule_change();
  TRAINING_ASSIGNMENT entries_[TRAINING_ASSIGNMENTS];
  TRAINING_SCHEDULE schedules_[TRAINING_MANAGER_SCHEDULES];
  COACHING_TABLE coaching_;
  uint8_t current_ = 0;
  int32_t schedule_changed_[TRAINING_MANAGER_SCHEDULES] = {};
  int32_t changed_ = 0;
  CLUB* club_ = nullptr;
  STAFF* manager_ = nullptr;
  std::vector<TRAINING_ASSIGNMENT> listed_;
  int32_t listed_count_ = 0;
};
