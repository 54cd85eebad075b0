// The retirement day: the Evening pass over the retirement list (announcements, cancellations and
// retirements), what becomes of a retired person (non-playing staff, a coach, a renewed member of
// staff, or a retiree waiting to come back as a new player), and leaving the playing staff and
// every job.
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/absences/awol_manager.h"
#include "code/absences/conduct.h"
#include "code/careers/player_stats.h"
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attribute_lists.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_identity.h"
#include "code/database/staff_runtime.h"
#include "code/disputes/dispute_manager.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/fitness/injury_manager.h"
#include "code/comp/league_services.h"
#include "code/jobs/job_market.h"
#include "code/people/people_services.h"
#include "code/retirements/player_regen.h"
#include "code/retirements/regen_services.h"
#include "code/retirements/retirement_parts.h"
#include "code/tactics/tactics.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {
constexpr int HUMAN_SLOTS = 16;
constexpr uint8_t STATUS_BITS = 0x0F;

bool human_slot(const STAFF* s) { return s->id >= db_staff_count - HUMAN_SLOTS; }

uint8_t runtime_status(const STAFF* s) {
  return db_staff_runtime && s->id < db_staff_runtime_count ? db_staff_runtime[s->id].level_flags & STATUS_BITS : 0;
}

bool changed_club(const STAFF* s, const RETIREMENT_ENTRY& e) {
  return (e.club_id == -1 && s->club) || (s->club && s->club->id != e.club_id);
}

// A new signing who is settling in keeps playing.
bool settling_in(const STAFF* s) {
  const STAFF_CONTRACT* c = conduct_main_contract(s);
  return current_date.days_since(s->club_joined) < 210 && s->age < 38 && c && !c->transfer_listed() &&
         c->grievances == 0;
}

// The job a retiring player keeps, by the code he held: a playing job becomes its staff job.
int8_t job_after_playing(int8_t job) {
  switch (job) {
    case JOB_PLAYER_MANAGER: return JOB_MANAGER;
    case JOB_PLAYER_ASSISTANT_MANAGER: return JOB_ASSISTANT_MANAGER;
    case JOB_PLAYER_COACH: return JOB_COACH;
    case JOB_NONE:
    case JOB_RETIRED: return job;
    default: return JOB_RETIRED;
  }
}
bool keeps_side(int8_t job) { return job == JOB_MANAGER || job == JOB_ASSISTANT_MANAGER || job == JOB_COACH; }

void leave_squad(CLUB* side, STAFF* s) {
  if (!side) return;
  if (tactics_data) {
    tactics_data->remove_from_squad(side, s, true, true);
    tactics_data->remove_from_squad(side, s, false, true);
  }
  for (STAFF*& place : side->squad)
    if (place == s) {
      place = nullptr;
      break;
    }
}

void clear_places(STAFF** places, int count, const STAFF* s) {
  for (int i = 0; i < count; ++i)
    if (places[i] == s) places[i] = nullptr;
}

void leave_side_job(STAFF* s, CLUB* side, int8_t job) {
  if (!side) return;
  switch (job) {
    case JOB_CHAIRMAN:
      if (side->chairman == s) side->chairman = nullptr;
      break;
    case JOB_MANAGING_DIRECTOR: clear_places(side->directors, 3, s); break;
    case JOB_MANAGER:
    case JOB_PLAYER_MANAGER:
      if (side->manager != s) break;
      if (human_slot(s) && job == JOB_MANAGER) regen_services.remove_club_offers(side);
      // The job market takes the post over (nothing without one).
      if (league_services.remove_manager) league_services.remove_manager(side, REMOVAL_RETIRED, 0, 0);
      if (club_is_active(side) && league_services.add_job_vacancy) league_services.add_job_vacancy(side);
      if (side->manager == s) side->manager = nullptr;
      break;
    case JOB_ASSISTANT_MANAGER:
      if (side->assistant_manager == s) side->assistant_manager = nullptr;
      break;
    case JOB_COACH:
    case JOB_PLAYER_COACH:
      clear_places(side->coaches, 5, s);
      if (conduct_human_club(side)) market_services.update_club_coaches(side);
      break;
    case JOB_SCOUT:
      clear_places(side->scouts, 7, s);
      if (conduct_human_club(side) && side->manager) market_services.update_scouts(side->manager);
      break;
    case JOB_PHYSIO: clear_places(side->physios, 3, s); break;
    default: break;
  }
}
}  // namespace

void PLAYER_REGEN::retire_from_playing_staff(STAFF* s) {
  leave_squad(s->club, s);
  leave_squad(s->national_side, s);
  if (s->club_job >= JOB_CHAIRMAN && s->club_job <= JOB_PHYSIO) return;
  staff_set_club_job(s, job_after_playing(s->club_job));
  s->national_job = job_after_playing(s->national_job);
  if (!keeps_side(s->club_job)) s->club = nullptr;
  if (!keeps_side(s->national_job)) s->national_side = nullptr;
}

void PLAYER_REGEN::leave_all_jobs(STAFF* s) {
  leave_side_job(s, s->club, s->club_job);
  s->club = nullptr;
  leave_side_job(s, s->national_side, s->national_job);
  s->national_side = nullptr;
  staff_set_club_job(s, JOB_NONE);
  s->national_job = JOB_NONE;
}

void PLAYER_REGEN::retire(STAFF* s, const RETIREMENT_ENTRY& e) {
  ++counts.retired;
  career_event(CAREER_RETIRED, s, s->club);
  if (on_retire) on_retire(s, e);
  regen_post_retirement_news(s, e);
  CLUB* club = s->club;
  regen_services.remove_person_offers(s);
  STAFF_CONTRACT* main = conduct_main_contract(s);
  if (s->player && s->non_player) {
    if (main) retirement_clear_playing_terms(*main);
  } else if (main && current_contract_manager) {
    current_contract_manager->release_contract(s);
  }
  regen_services.remove_from_national_squads(s);
  regen_services.drop_from_shortlists(s, club);
  fitness_services.review_interested_clubs(s, 0);
  if (club) fitness_services.raise_shortlist_review(club, 100);
  if (s->player) {
    retire_from_playing_staff(s);
    if (!s->club && current_contract_manager && conduct_main_contract(s))
      current_contract_manager->release_contract(s);
    if (awol_manager) {
      awol_manager->end_awol(s);
      awol_manager->end_absence(s);
    }
    if (current_dispute_manager) current_dispute_manager->remove_dispute(s);
    if (!s->non_player && spare_non_players_.size() > 2 && retirement_turns_to_coaching(s)) {
      const SPARE_RECORD_ENTRY record = take_spare_non_player();
      staff_set_non_player(*s, &db_non_players[record.record_id]);
      if (s->player->goalkeeper == 20) retirement_order_coaching(*s->non_player);
      non_player_rebalance_attributes(s);
      retirement_reputations_from_career(s, false);
    }
  }
  after_retirement(s);
  // The market hears of him once what becomes of him is settled.
  staff_club_standing_changed(s);
}

void PLAYER_REGEN::after_retirement(STAFF* s) {
  if (s->player && s->non_player) {
    // He carries on as non-playing staff; his playing record is free for a new player.
    if (player_stats_data) player_stats_data->remove_player(s->player);
    if (discipline_manager) discipline_manager->clear_ban_history(s);
    // Without a playing record he keeps no recurring injury either (a loaded game would drop it).
    if (injury_manager) {
      injury_manager->clear_history(s);
      injury_manager->reset_player(s->id);
    }
    add_spare_player(s, s->nation ? s->nation->id : utils_random(db_nation_count),
                     s->second_nation ? s->second_nation->id : -1);
    s->player = nullptr;
    set_retirement_state(s, RETIREMENT_NONE);
    s->record_state = RECORD_NON_PLAYER;
    STAFF_CONTRACT* main = conduct_main_contract(s);
    if (s->club && main) main->initialise(s, s->value);
    return;
  }
  DATE date = current_date;
  if (s->age >= 30) {
    const int day = current_date.day + utils_random(65) + 1;
    date = day > 365 ? DATE::from_day_of_year(static_cast<int16_t>(utils_random(35)), current_date.year + 1)
                     : DATE::from_day_of_year(static_cast<int16_t>(day), current_date.year);
  }
  set_retirement_state(s, RETIREMENT_WAITING);
  if (!s->non_player) {
    add_regen({s->id, date});
    return;
  }
  regen_services.clear_manager_stats(s);
  bool renew = false;
  if (s->club && s->club_job != JOB_MANAGER) {
    const int job = s->club_job;
    const bool board = job >= JOB_CHAIRMAN && job <= JOB_DIRECTOR_OF_FOOTBALL;
    if (human_controls_club(s->club, 1, 1)) renew = board;
    else if (utils_random(4) != 0) renew = true;
    else renew = board || job == JOB_SCOUT || job == JOB_PHYSIO;
  }
  if (renew) {
    renew_staff_member(s);
    ++counts.renewed;
    return;
  }
  leave_all_jobs(s);
  // Out of work from today.
  s->club_joined = current_date;
  add_regen({s->id, date});
}

void PLAYER_REGEN::process_retirements() {
  keep_sorted();
  const size_t steps = retirements_.size();
  size_t at = 0;
  for (size_t step = 0; step < steps && at < retirements_.size(); ++step) {
    RETIREMENT_ENTRY& entry = retirements_[at];
    if (!(entry.retire < current_date)) {
      if (entry.announced || !(entry.announce < current_date)) break;
      STAFF* s = &db_staff[entry.staff_id];
      if (get_retirement_state(s) != RETIREMENT_ANNOUNCED) {
        regen_post_announcement_news(s, entry);
        ++counts.announced;
        career_event(CAREER_RETIREMENT_ANNOUNCED, s, s->club);
      }
      entry.announced = 1;
      set_retirement_state(s, RETIREMENT_ANNOUNCED);
      ++at;
      continue;
    }
    const RETIREMENT_ENTRY e = entry;
    STAFF* s = &db_staff[e.staff_id];
    // The human managers never retire here.
    if (human_slot(s) || (s->age < 30 && e.reason != RETIRE_INJURY && (s->club || runtime_status(s) != 0))) {
      erase_retirement(at);
      continue;
    }
    const bool on_loan = current_contract_manager && current_contract_manager->get_loan_contract(s);
    if (on_loan || regen_services.in_transfer_talks(s) || (changed_club(s, e) && settling_in(s))) {
      set_retirement_state(s, RETIREMENT_NONE);
      ++counts.cancelled;
      erase_retirement(at);
      continue;
    }
    // The entry leaves the list before what becomes of him is settled.
    erase_retirement(at);
    retire(s, e);
  }
  sort_regens();
}
