// Loans put in force, recalled and ended, the squad a person belongs to at a club, and which posts
// a person may fill or be approached for.
#include "code/contracts/manager.h"
#include "code/comp/squad_manager.h"
#include "code/contracts/module.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/discipline_manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
// The registration state of a player kept off the competitions' lists while he is lent out.
constexpr uint8_t REGISTRATION_LENT_OUT = 0x10;
}  // namespace

bool CONTRACT_MANAGER::start_loan(const STAFF_CONTRACT& terms) {
  STAFF* person = terms.staff_id >= 0 && terms.staff_id < db_staff_count ? &db_staff[terms.staff_id] : nullptr;
  CLUB* loan_club = contracts_club_by_id(terms.club_id);
  STAFF_CONTRACT* main = get_contract(person);
  if (!person || !loan_club || !main || !person->club || !db_staff_runtime) {
    ERROR_REPORT();
    return false;
  }
  CLUB* home = person->club;
  if (market_services.close_club_spell) market_services.close_club_spell(person, -1, false, true, loan_club->id, false);
  // The main contract remembers which of the home club's squads he leaves.
  bool in_linked_squad = false;
  if (club_passes_nation_rule(home))
    in_linked_squad = !(person->squad_flags & SQUAD_FIRST_TEAM);
  else if (club_linked_club(home, nullptr, true))
    in_linked_squad = home->id != main->club_id;
  main->type = static_cast<uint8_t>(in_linked_squad ? main->type | CONTRACT_LINKED_SQUAD : main->type & ~CONTRACT_LINKED_SQUAD);
  // The loan club's temporary players make way for him; his own club picks its sides without him.
  if (market_services.remove_club_virtual_players) market_services.remove_club_virtual_players(loan_club);
  contracts_leave_match_squads(home, person);
  const DATE joined = person->club_joined;
  if (!club_add_staff(loan_club, person, JOB_PLAYER, &current_date, true, false)) {
    ERROR_REPORT();
    return false;
  }
  person->club_joined = joined;
  const int32_t slot = get_free_staff_contract_space(false);
  if (slot < 0) return false;
  contracts[static_cast<size_t>(slot)] = terms;
  db_staff_runtime[person->id].loan_contract = slot;
  watch(person);
  contracts_update_wage_bill(home);
  contracts_update_wage_bill(loan_club);
  report_contract_event(MARKET_CONTRACT_MADE, terms);
  return true;
}

void CONTRACT_MANAGER::end_loan(STAFF* person) {
  STAFF_CONTRACT* loan = get_loan_contract(person);
  if (!loan || !person->club) {
    ERROR_REPORT();
    return;
  }
  CLUB* loan_club = person->club;
  const STAFF_CONTRACT* main = get_contract(person);
  CLUB* home = main ? contracts_club_by_id(main->club_id) : nullptr;
  if (market_services.close_club_spell)
    market_services.close_club_spell(person, -1, false, false, home ? home->id : -1, false);
  // Bookings parked while he played abroad come back; those of the loan club's bodies go.
  if (discipline_manager) discipline_manager->restore_parked_bookings(person, home);
  contracts_leave_match_squads(loan_club, person);
  release_loan_contract(person);
  club_remove_staff(loan_club, person, nullptr, true, false);
  contracts_update_wage_bill(loan_club);
  contracts_update_wage_bill(home);
  if (!home) return;
  person->club = home;
  staff_set_flags(person, (main->type & CONTRACT_LINKED_SQUAD) ? SQUAD_RESERVES : SQUAD_FIRST_TEAM);
  // Kept in the linked side's squad places while away: he goes back to that side.
  if (CLUB* linked = club_linked_club(home, nullptr, true))
    for (const STAFF* place : linked->squad)
      if (place == person) person->club = linked;
  if (person->registration_state == REGISTRATION_LENT_OUT) person->registration_state = REGISTRATION_TAKEN_OFF;
}

void CONTRACT_MANAGER::recall_loan(STAFF* person, CLUB* club) {
  STAFF_CONTRACT* loan = get_loan_contract(person);
  if (!loan) {
    ERROR_REPORT();
    return;
  }
  // The loan ends tomorrow; the other club of the loan hears of it now.
  loan->end_date = current_date.add_days(1);
  loan->set_type(CONTRACT_LOAN_ENDING);
  watch(person);
  post_loan_ended_news(person, club);
}

int CONTRACT_MANAGER::get_squad_of(const STAFF* person, const CLUB* club) {
  if (!person || !club) {
    ERROR_REPORT();
    return 1;
  }
  const STAFF_CONTRACT* loan = get_loan_contract(person);
  const CLUB* linked = club_linked_club(club, nullptr, true);
  if (loan && loan->club_id != club->id && (!linked || loan->club_id != linked->id)) {
    if (linked) return 1;
    const STAFF_CONTRACT* main = get_contract(person);
    return main && (main->type & CONTRACT_LINKED_SQUAD) ? 2 : 1;
  }
  return person->squad_flags & 0x03;
}

bool CONTRACT_MANAGER::qualifies_for_role(int job, const STAFF* person) {
  if (!person) return false;
  const bool staff_data = person->non_player != nullptr;
  const int age = person->age;
  const int influence = person->player ? person->player->influence : 0;
  const bool coaching_age = age >= 30 && (staff_data || age > 36 || (person->ambition < 10 && influence > 11));
  const bool staff_fallback = staff_data && (person->club_job == JOB_MANAGER || person->club_job == JOB_ASSISTANT_MANAGER ||
                                             person->club_job == JOB_COACH);
  switch (job) {
    case JOB_ASSISTANT_MANAGER:
      return coaching_age || staff_fallback;
    case JOB_COACH:
      return (coaching_age && person->club_job != JOB_MANAGER && person->club_job != JOB_PHYSIO) || staff_fallback;
    case JOB_SCOUT:
      return staff_data && person->club_job == JOB_SCOUT;
    case JOB_PHYSIO:
      return staff_data && (person->club_job == JOB_PHYSIO || person->national_job == JOB_PHYSIO);
    case JOB_PLAYER:
      return person->player != nullptr;
    case JOB_PLAYER_ASSISTANT_MANAGER:
    case JOB_PLAYER_COACH:
      return person->player && (staff_data || age > 34 || (age >= 30 && influence > 11));
    default:
      return false;
  }
}

bool CONTRACT_MANAGER::is_offerable_job(int job) { return job == 0 || (job >= 6 && job <= 13) || job == 15; }

bool CONTRACT_MANAGER::may_be_approached(const STAFF* person) {
  return !(person && person->club && person->club_job >= JOB_CHAIRMAN && person->club_job <= JOB_DIRECTOR_OF_FOOTBALL);
}
