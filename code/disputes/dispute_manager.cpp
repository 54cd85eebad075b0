// The complaints: filing one, the queries, withdrawal and the committee's hearings each Evening.
#include "code/disputes/dispute_manager.h"

#include <algorithm>

#include "code/absences/absence_services.h"
#include "code/absences/awol_manager.h"
#include "code/absences/conduct.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/game/loop.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

DISPUTE_MANAGER* current_dispute_manager = nullptr;

namespace {
// A team-mate who sides with the club: loyal to it and unprofessional enough to show it.
bool sides_with_club(const STAFF& mate) { return utils_random(mate.loyalty) > 5 && utils_random(mate.professionalism) == 0; }
}  // namespace

DISPUTE_MANAGER::DISPUTE_MANAGER(const char* archive) {
  if (archive && load_from_disk(archive)) return;
  disputes_.clear();
  states_.assign(static_cast<size_t>(std::max(db_staff_count, 0)), 0);
}

uint8_t* DISPUTE_MANAGER::state_of(const STAFF* person) {
  if (!person || person->id < 0 || static_cast<size_t>(person->id) >= states_.size()) return nullptr;
  return &states_[static_cast<size_t>(person->id)];
}
const uint8_t* DISPUTE_MANAGER::state_of(const STAFF* person) const {
  return const_cast<DISPUTE_MANAGER*>(this)->state_of(person);
}

void DISPUTE_MANAGER::raise_dispute(STAFF* player, CLUB* club, int reason, int flag) {
  uint8_t* state = state_of(player);
  if (!state || !player->player || *state || !transfer_system_change_in_force) return;
  if (awol_manager && awol_manager->is_awol(player, true)) return;
  *state = 1;
  ++filed_count;
  career_event(CAREER_DISPUTE, player, player->club);
  conduct_cut_reputations(player, 20);
  conduct_club_turns_against(player, player->club, flag == 0 ? sides_with_club : nullptr);
  const uint8_t ruling = flag == 0 || utils_random(10) == 0 ? 0 : static_cast<uint8_t>(flag);
  disputes_.push_back({player->id, club ? club->id : -1,
                       current_date.add_days(static_cast<int16_t>(utils_random(20) + 2)), ruling});
  dispute_post_news(player, club ? club : player->club, DISPUTE_FILED, reason, flag);
}

int DISPUTE_MANAGER::get_dispute(STAFF* person, bool test_only) {
  uint8_t* state = state_of(person);
  if (!state || !*state) return 0;
  if (!transfer_system_change_in_force || (!test_only && !conduct_main_contract(person))) {
    *state = 0;
    return 0;
  }
  return *state;
}

int32_t DISPUTE_MANAGER::find_dispute(const STAFF* person) const {
  const uint8_t* state = state_of(person);
  if (!state || !*state) return -1;
  for (const DISPUTE_RECORD& r : disputes_)
    if (r.player_id == person->id) return r.club_id;
  return -1;
}

void DISPUTE_MANAGER::remove_dispute(STAFF* person) {
  uint8_t* state = state_of(person);
  if (!state || !*state) return;
  *state = 0;
  const auto at =
      std::find_if(disputes_.begin(), disputes_.end(), [&](const DISPUTE_RECORD& r) { return r.player_id == person->id; });
  if (at != disputes_.end()) disputes_.erase(at);
}

void DISPUTE_MANAGER::rule(const DISPUTE_RECORD& record) {
  if (record.player_id < 0 || record.player_id >= db_staff_count) return;
  STAFF* player = &db_staff[record.player_id];
  CLUB* club = player->club;
  if (!club || club->id != record.club_id) return;
  if (record.ruling != 0) {
    dispute_post_news(player, club, DISPUTE_DISMISSED, 0, 0);
    return;
  }
  ++upheld_count;
  career_event(CAREER_DISPUTE_UPHELD, player, club);
  absence_services.add_free_transfer_staff(player, 0, -1);
  if (club->manager && staff_favours_staff(club->manager, player)) staff_remove_favoured_staff(player, club->manager);
  if (club_is_favoured_staff(club, player)) club_remove_favoured_staff(club, player);
  if (club->manager) staff_add_disliked_staff(player, club->manager, true);
  club_add_disliked_staff(club, player, true);
  dispute_post_news(player, club, DISPUTE_UPHELD, 0, 0);
}

void DISPUTE_MANAGER::process_day() {
  std::vector<DISPUTE_RECORD> due;
  std::erase_if(disputes_, [&](const DISPUTE_RECORD& r) {
    if (!(r.hearing < current_date)) return false;
    due.push_back(r);
    return true;
  });
  for (const DISPUTE_RECORD& r : due) {
    rule(r);
    if (r.player_id >= 0 && static_cast<size_t>(r.player_id) < states_.size()) states_[static_cast<size_t>(r.player_id)] = 0;
  }
}
