// What an Evening pass keeps of each club: whether a human manager runs it, and its manager as the
// players' values read him. Asked once a club a pass; at the start of the walk for every club of
// the table at once, so that the records' loads of many clubs are under way together in place of
// one club's chain of loads when its first player comes.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"

namespace {

// A club run by the computer whatever its manager's record says: its manager is none of the human
// managers' records (found by where he is in the staff table, without reading his record) and it
// is no second national side (which may follow its main side's manager).
bool computer_run(const CLUB* club) {
  const STAFF* manager = club->manager;
  const STAFF* humans = db_staff ? db_staff + (db_staff_count - DB_HUMAN_MANAGERS) : nullptr;
  const bool human_record = manager && humans && manager >= humans && manager < db_staff + db_staff_count;
  return !human_record && club->id < db_club_count - db_nation_count;
}

// How many clubs apart the stages of the clubs' walk work: the club's record is asked for, then
// its manager's, then his non-playing record, each while the stage behind reads clubs already in.
constexpr int32_t STAGE = 8;

// Always inlined: a function made of nothing but prefetches is taken for one without effects, and
// a call to it not inlined first is dropped.
[[gnu::always_inline]] inline void prefetch_club(const CLUB& club) {
  __builtin_prefetch(&club.id);
  __builtin_prefetch(&club.manager);
}

[[gnu::always_inline]] inline void prefetch_manager(const CLUB& club) {
  if (const STAFF* m = club.manager) {
    __builtin_prefetch(&m->id);
    __builtin_prefetch(&m->club);
    __builtin_prefetch(&m->non_player);
  }
}

[[gnu::always_inline]] inline void prefetch_eye(const CLUB& club) {
  if (const STAFF* m = club.manager; m && m->non_player) {
    __builtin_prefetch(&m->non_player->current_ability);
    __builtin_prefetch(&m->non_player->judging_potential);
  }
}

}  // namespace

// Whether a human manager runs the club, asked once a club in each Evening pass: a pass changes
// no club's manager (a change of clubs during it asks again).
bool CONTRACT_MANAGER::human_run_in_pass(const CLUB* club) {
  const size_t at = pass_club_place(club);
  if (at >= human_run_.size()) return human_controls_club(club, 1, 1);
  if (human_run_[at] == HUMAN_RUN_UNKNOWN) human_run_[at] = !computer_run(club) && human_controls_club(club, 1, 1) ? 1 : 0;
  return human_run_[at] == 1;
}

void CONTRACT_MANAGER::forget_pass_clubs() {
  pass_clubs_forgotten_ = true;
  std::fill(human_run_.begin(), human_run_.end(), HUMAN_RUN_UNKNOWN);
  std::fill(club_judges_.begin(), club_judges_.end(), CLUB_JUDGE{});
  window_judges_.forget();
}

// The clubs the computer runs are known to be no human's (the others are asked at their first
// use, as before); with `judges`, every club's manager is taken as the values read him, and its
// terms (its strength and nation's rules). All are what the pass would take at a club's first use:
// nothing the walk does before then changes them without the pass forgetting its clubs, and
// nothing it does changes a club's strength or nation.
void CONTRACT_MANAGER::take_pass_clubs(bool judges) {
  if (!db_clubs || db_club_count <= 0) return;
  const auto clubs = static_cast<size_t>(db_club_count);
  if (human_run_.size() < clubs || (judges && club_judges_.size() < clubs)) return;
  const auto count = static_cast<int32_t>(clubs);
  const int32_t behind = (judges ? 3 : 1) * STAGE;
  for (int32_t i = 0; i < count + behind; ++i) {
    if (i < count) prefetch_club(db_clubs[i]);
    if (judges && i >= STAGE && i - STAGE < count) prefetch_manager(db_clubs[i - STAGE]);
    if (judges && i >= 2 * STAGE && i - 2 * STAGE < count) prefetch_eye(db_clubs[i - 2 * STAGE]);
    const int32_t at = i - behind;
    if (at < 0 || at >= count) continue;
    const CLUB& club = db_clubs[at];
    int8_t& human = human_run_[static_cast<size_t>(at)];
    if (human == HUMAN_RUN_UNKNOWN && computer_run(&club)) human = 0;
    if (!judges) continue;
    take_club_judge(&club);
    take_value_terms(&club);
  }
}
