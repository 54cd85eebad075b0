// What an Evening pass keeps of each club: whether a human manager runs it, and its manager as the
// players' values read him. Asked once a club a pass; at the start of the walk for every club of
// the table at once, so that the records' loads of many clubs are under way together in place of
// one club's chain of loads when its first player comes.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "framework/message_box.h"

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
// no club's manager but through a move, which forgets the clubs it may change. The check mode asks
// a kept answer afresh and reports one that differs.
bool CONTRACT_MANAGER::human_run_in_pass(const CLUB* club) {
  const size_t at = pass_club_place(club);
  if (at >= human_run_.size()) return human_controls_club(club, 1, 1);
  int8_t& kept = human_run_[at];
  if (kept == HUMAN_RUN_UNKNOWN || check_index) {
    const int8_t now = !computer_run(club) && human_controls_club(club, 1, 1) ? 1 : 0;
    if (kept != HUMAN_RUN_UNKNOWN && kept != now) {
      ++index_mismatches;
      error_report_detail(__FILE__, __LINE__, "contract pass: whether a human runs a club changed unseen");
    }
    kept = now;
  }
  return kept == 1;
}

// What the pass keeps of a club reads its manager (who he is, whether he is one of the human
// managers, his club and his eye) and, for a nation's second side, its main side's manager. A move
// (a loan, trial or contract ending, a playing post given up) changes who manages a side, or where
// its manager is, only at the clubs the person leaves or joins and at the sides he manages
// himself: his club, and his national side with its nation's other side (which may share its
// manager). Those are forgotten; what the pass keeps of every other club still holds.
void CONTRACT_MANAGER::forget_pass_clubs(const STAFF* person, const CLUB* left, const CLUB* contract_club) {
  forget_pass_club(left);
  forget_pass_club(contract_club);
  forget_pass_club(person->club);
  if (const CLUB* national = person->national_side) {
    forget_pass_club(national);
    if (national->nation) {
      forget_pass_club(nation_national_side(national->nation));
      forget_pass_club(nation_second_side(national->nation));
    }
  }
  window_judges_.forget();
  if (check_index) check_pass_clubs();
}

// While the walk follows the due list, those filed with a club the list took as the computer's are
// off it: the club is asked again at once (as their steps would ask it), and found run by a human
// the walk goes on through everyone after.
void CONTRACT_MANAGER::forget_pass_club(const CLUB* club) {
  const size_t at = club ? pass_club_place(club) : human_run_.size();
  if (at >= human_run_.size()) return;
  human_run_[at] = HUMAN_RUN_UNKNOWN;
  if (at < club_judges_.size()) club_judges_[at] = CLUB_JUDGE{};
  if (walking_by_list_ && due_list_.computer_run(static_cast<int32_t>(at)) && human_run_in_pass(club))
    list_left_behind_ = true;
}

void CONTRACT_MANAGER::check_pass_clubs() {
  const size_t clubs = std::min(human_run_.size(), static_cast<size_t>(std::max(db_club_count, 0)));
  for (size_t at = 0; at < clubs; ++at) {
    if (human_run_[at] != HUMAN_RUN_UNKNOWN) human_run_in_pass(&db_clubs[at]);
    if (at < club_judges_.size() && club_judges_[at].known) take_club_judge(&db_clubs[at]);
  }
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
