// The contract manager: construction and date marks, contract slots, the lookups of a person's
// contracts, signing, releases and the release clauses that a season's end sets off.
#include "code/contracts/manager.h"
#include "code/contracts/module.h"

#include <algorithm>
#include <new>

#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/system.h"

CONTRACT_MANAGER* current_contract_manager = nullptr;

namespace {

void report_no_memory(const char* what, int line) {
  debug_info_box("Memory Allocation Error",
                 "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by a lack "
                 "of system memory, you can increase the amount of memory available by freeing up more diskspace "
                 "(for virtual memory), closing other active programs or upgrading your hardware.",
                 __FILE__, line, what);
}

STAFF_RUNTIME* runtime_of(const STAFF* person) { return CONTRACT_MANAGER::runtime_record(person); }

// A human-run club whose staff is about to change brings its manager's scouts and its coaching
// up to date.
void human_club_staff_changes(CLUB* club) {
  if (!club || !human_controls_club(club, 1, 1)) return;
  if (STAFF* manager = club_manager(club); manager && market_services.update_scouts) market_services.update_scouts(manager);
  if (market_services.update_club_coaches) market_services.update_club_coaches(club);
}

// A player from outside the EU who renews at a Portuguese club after nearly two years there may
// take Portuguese nationality: a Brazilian always does, anyone else one time in three.
void portuguese_by_residence(STAFF* person, const CLUB* club) {
  constexpr int RESIDENCE_DAYS = 100 * 7;
  if (!nation_is(club->nation, {named_index::PORTUGAL}) || staff_is_eu_national(person, club->nation)) return;
  if (current_date.days_since(person->club_joined) <= RESIDENCE_DAYS) return;
  if (nation_is(person->nation, {named_index::BRAZIL}) || utils_random(3) == 0) person->second_nation = club->nation;
}

}  // namespace

CLUB* contracts_club_by_id(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

void contracts_update_wage_bill(CLUB* club) {
  if (club && market_services.update_wage_bill) market_services.update_wage_bill(club);
}

bool decision_date_before(const DECISION_DATE& a, const DECISION_DATE& b) {
  if (a.date != b.date) return a.date < b.date;
  return a.slot < b.slot;
}

bool squad_status_offer_before(const SQUAD_STATUS_OFFER& a, const SQUAD_STATUS_OFFER& b) {
  if (a.person != b.person) return a.person < b.person;
  if (a.club != b.club) return a.club < b.club;
  return a.manager < b.manager;
}

const DATE& contract_mark(int mark) {
  if (current_contract_manager) return current_contract_manager->marks[mark];
  static DATE computed;
  computed = current_date.add_days(CONTRACT_MARK_DAYS[mark]);
  return computed;
}

// KZ_CHECK_CONTRACT_INDEX=1 checks the Evening's index from the run-in on.
CONTRACT_MANAGER::CONTRACT_MANAGER(const char* archive) : check_index(platform::env_switch_on("KZ_CHECK_CONTRACT_INDEX")) {
  set_first_marks(current_date);
  set_change_marks(current_date);
  if (archive) load_ok_ = load_from_disk(archive);
}

void CONTRACT_MANAGER::set_first_marks(const DATE& today) {
  for (int i = 0; i < CHANGE_MARK_FIRST; ++i) marks[i] = today.add_days(CONTRACT_MARK_DAYS[i]);
}

void CONTRACT_MANAGER::set_change_marks(const DATE& today) {
  for (int i = CHANGE_MARK_FIRST; i < CONTRACT_MARKS; ++i) marks[i] = today.add_days(CONTRACT_MARK_DAYS[i]);
}

// ---- Slots ----

// The first free slot at or above the hint, or the array's size when none is free. The hint stays
// on the slot given, as its caller may not fill it. Check mode scans from slot 0 as well and, on a
// difference (a slot freed by a write straight into the array), counts it, reports it and gives
// the slot the full scan finds.
size_t CONTRACT_MANAGER::first_free_slot() {
  size_t i = std::min(free_hint_, contracts.size());
  while (i < contracts.size() && contracts[i].staff_id != -1) ++i;
  if (check_index) {
    size_t scanned = 0;
    while (scanned < i && contracts[scanned].staff_id != -1) ++scanned;
    if (scanned != i) {
      ++index_mismatches;
      error_report_detail(__FILE__, __LINE__, "contract pass: a free contract slot lies below the slots' hint");
      i = scanned;
    }
  }
  free_hint_ = i;
  return i;
}

int32_t CONTRACT_MANAGER::get_free_staff_contract_space(bool append) {
  if (!append) {
    if (const size_t i = first_free_slot(); i < contracts.size()) return static_cast<int32_t>(i);
  }
  const auto count = static_cast<int32_t>(contracts.size());
  if (count >= contracts_capacity) {
    try {
      contracts.reserve(static_cast<size_t>(contracts_capacity) + CONTRACT_GROWTH);
    } catch (const std::bad_alloc&) {
      report_no_memory("CONTRACT_MANAGER::get_free_staff_contract_space() : cannot create space", __LINE__);
      return -1;
    }
    contracts_capacity += CONTRACT_GROWTH;
  }
  contracts.push_back(STAFF_CONTRACT::empty());
  return count;
}

int32_t CONTRACT_MANAGER::add_staff_contract(STAFF* person, int32_t value) {
  STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime) return -1;
  const int32_t slot = get_free_staff_contract_space(true);
  if (slot < 0) return -1;
  runtime->main_contract = slot;
  watch(person);
  contracts[static_cast<size_t>(slot)].staff_id = person->id;
  contracts[static_cast<size_t>(slot)].initialise(person, value);
  return slot;
}

int32_t CONTRACT_MANAGER::slot_of(const STAFF_CONTRACT* contract) const {
  if (contracts.empty() || contract < contracts.data() || contract >= contracts.data() + contracts.size()) return -1;
  return static_cast<int32_t>(contract - contracts.data());
}

void CONTRACT_MANAGER::free_slot(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(contracts.size())) return;
  watch(contracts[static_cast<size_t>(index)].staff_id);
  contracts[static_cast<size_t>(index)] = STAFF_CONTRACT::empty();
  free_hint_ = std::min(free_hint_, static_cast<size_t>(index));
}

// ---- Lookups ----

STAFF_CONTRACT* CONTRACT_MANAGER::get_loan_contract(const STAFF* person) {
  const STAFF_RUNTIME* runtime = runtime_of(person);
  return runtime ? contract_at(runtime->loan_contract) : nullptr;
}

STAFF_CONTRACT* CONTRACT_MANAGER::unloaned_contract(const STAFF* person) {
  const STAFF_RUNTIME* runtime = runtime_of(person);
  return runtime && !contract_at(runtime->loan_contract) ? contract_at(runtime->main_contract) : nullptr;
}

CLUB_CONTRACTS CONTRACT_MANAGER::club_contracts(const STAFF* person, const CLUB* club) {
  CLUB_CONTRACTS k;
  const STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime) return k;
  k.main = contract_at(runtime->main_contract);
  k.loan = contract_at(runtime->loan_contract);
  if (k.main) k.at_club = contract_with(k.main, k.loan, club);
  return k;
}

STAFF_CONTRACT* CONTRACT_MANAGER::contract_with(STAFF_CONTRACT* main, STAFF_CONTRACT* loan, const CLUB* club) {
  for (int pass = 0; pass < 2 && club; ++pass) {
    if (main->club_id == club->id) return main;
    if (loan && loan->club_id == club->id) return loan;
    // The second club of a linked pair answers for its first club; a club without the pair's mark
    // has no first club to ask.
    if (!club->linked_club_flag) return nullptr;
    int main_out = 1;
    const CLUB* first = club_linked_club(club, &main_out, true);
    club = first && main_out == 0 ? first : nullptr;
  }
  return nullptr;
}

// The loan slot is read only when the main contract is not with the club asked.
STAFF_CONTRACT* CONTRACT_MANAGER::get_club_contract(const STAFF* person, const CLUB* club) {
  const STAFF_RUNTIME* runtime = club ? runtime_of(person) : nullptr;
  STAFF_CONTRACT* main = runtime ? contract_at(runtime->main_contract) : nullptr;
  if (!main) return nullptr;
  if (main->club_id == club->id) return main;
  return contract_with(main, contract_at(runtime->loan_contract), club);
}

int32_t CONTRACT_MANAGER::get_wage(const STAFF* person) {
  const STAFF_CONTRACT* main = get_contract(person);
  return main ? main->wage : 0;
}

// ---- Changes ----

bool CONTRACT_MANAGER::sign_contract(const STAFF_CONTRACT& offered, int job) {
  STAFF_CONTRACT terms = offered;
  STAFF* person = terms.staff_id >= 0 && terms.staff_id < db_staff_count ? &db_staff[terms.staff_id] : nullptr;
  CLUB* club = contracts_club_by_id(terms.club_id);
  STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime || !club) {
    ERROR_REPORT();
    return false;
  }
  const bool trial = terms.contract_type() == CONTRACT_TRIAL;
  if (!person->club && !trial && !club_add_staff(club, person, job, &current_date, true, false)) return false;
  // The move between the job places is checked before anything changes, so that a refused move
  // leaves the contract and the wage bill as they were.
  const bool changes_job = job != person->club_job && !trial;
  if (changes_job && !club_job_slot_free(club, job, person)) {
    post_offer_cancelled_news(person, club);
    return false;
  }
  human_club_staff_changes(person->club);
  if (trial) {
    if (club_count_squad(club, 0, false) >= 50) {
      post_trial_cancelled_news(person, club);
      return false;
    }
    if (market_services.remove_club_virtual_players) market_services.remove_club_virtual_players(club);
    if (!club_add_staff(club, person, JOB_PLAYER, &current_date, true, false)) return false;
    const int32_t length = terms.end_date.days_since(terms.start_date);
    terms.start_date = current_date;
    terms.end_date = current_date.add_days(static_cast<int16_t>(std::clamp(length, 0, 3650)));
    terms.set_squad_status(8);
    staff_set_flags(person, 1);
  }
  if (!(terms.start_date < terms.end_date)) terms.end_date = terms.start_date.add_weeks(4);
  person->club_contract_end = terms.end_date;

  STAFF_CONTRACT* old = get_contract(person);
  int32_t slot;
  if (!old) {
    slot = get_free_staff_contract_space(false);
    if (slot < 0) return false;
    terms.leaving = 0;
    terms.leaving_to_club = -1;
    terms.reset_for_club(person, club);
  } else {
    slot = slot_of(old);
    if (old->club_id == terms.club_id) {
      terms.playing_time = old->playing_time;
      terms.satisfaction = old->satisfaction;
      terms.run_in_team = old->run_in_team;
      terms.run_out_of_team = old->run_out_of_team;
      terms.grievances = old->grievances;
      terms.flags = old->flags;
      terms.language_status = static_cast<uint8_t>((terms.language_status & 0xF0) | (old->language_status & 0x0F));
      terms.type = static_cast<uint8_t>((terms.type & ~CONTRACT_LINKED_SQUAD) | (old->type & CONTRACT_LINKED_SQUAD));
      terms.appearances = old->appearances;
      terms.leaving = 0;
      terms.leaving_to_club = -1;
      portuguese_by_residence(person, club);
    } else {
      terms.reset_for_club(person, club);
    }
  }
  contracts[static_cast<size_t>(slot)] = terms;
  runtime->main_contract = slot;
  watch(person);
  person->wage = terms.wage;
  if (person->player && terms.contract_type() == CONTRACT_FIXED) player_nudge_rating(person, 20, 0);
  contracts_update_wage_bill(club);
  // The press drops its stories about a person who has signed.
  if (market_services.remove_press_items) market_services.remove_press_items(person);
  report_contract_event(MARKET_CONTRACT_MADE, terms);
  if (changes_job) {
    CLUB* from = person->club;
    if (from && !club_remove_staff(from, person, nullptr, true, false)) {
      ERROR_REPORT();
      return false;
    }
    const DATE joined = person->club_joined;
    if (!club_add_staff(club, person, job, &joined, true, false)) {
      ERROR_REPORT();
      return false;
    }
  }
  return true;
}

void CONTRACT_MANAGER::release_contract(STAFF* person) {
  STAFF_RUNTIME* runtime = runtime_of(person);
  const STAFF_CONTRACT* main = get_contract(person);
  if (!runtime || !main) return;
  CLUB* club = contracts_club_by_id(main->club_id);
  free_slot(runtime->main_contract);
  runtime->main_contract = -1;
  watch(person);
  contracts_update_wage_bill(club);
}

void CONTRACT_MANAGER::release_loan_contract(STAFF* person) {
  STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime || !get_loan_contract(person)) return;
  free_slot(runtime->loan_contract);
  runtime->loan_contract = -1;
  watch(person);
}

// ---- Release clauses ----

void CONTRACT_MANAGER::set_clause_state(CLUB* club, CLUB_COMP* competition, int kind, bool need_45_days) {
  int main_out = 1;
  const CLUB* linked = club ? club_linked_club(club, &main_out, true) : nullptr;
  // Nothing is done for the second club of a linked pair.
  if (!club || (linked && main_out == 0)) return;
  for (CLUB* side : {club, const_cast<CLUB*>(linked)}) {
    if (!side) continue;
    for (STAFF* person : side->squad) {
      STAFF_CONTRACT* c = get_contract(person);
      if (!c || c->club_id != side->id || c->release_clause[kind] != CLAUSE_AGREED) continue;
      if (need_45_days && current_date < c->start_date.add_days(45)) continue;
      c->release_clause[kind] = CLAUSE_ACTIVATED;
      if (current_transfer_manager) current_transfer_manager->post_release_clause_news(*person, competition, kind, *c);
    }
  }
}

void CONTRACT_MANAGER::activate_release_clauses(CLUB* club, CLUB_COMP* competition) {
  set_clause_state(club, competition, CLAUSE_NON_PROMOTION, true);
}

void CONTRACT_MANAGER::check_release_clauses(CLUB* club, CLUB_COMP* competition) {
  set_clause_state(club, competition, CLAUSE_RELEGATION, false);
}

void CONTRACT_MANAGER::reset_release_clauses(CLUB* club, bool) {
  int main_out = 1;
  const CLUB* linked = club ? club_linked_club(club, &main_out, true) : nullptr;
  if (!club || (linked && main_out == 0)) return;
  for (const CLUB* side : {static_cast<const CLUB*>(club), linked}) {
    if (!side) continue;
    for (STAFF* person : side->squad) {
      STAFF_CONTRACT* c = get_contract(person);
      if (!c || c->club_id != side->id) continue;
      // Only the season clauses: a Minimum Fee clause in state 1 is in force and stays.
      for (const int kind : {CLAUSE_NON_PROMOTION, CLAUSE_RELEGATION})
        if (c->release_clause[kind] == CLAUSE_AGREED) c->release_clause[kind] = 0;
    }
  }
}
