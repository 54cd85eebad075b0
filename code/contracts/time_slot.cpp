// The contract manager's share of each time slot: the Morning's date marks, the Evening's walk
// over every person (value, loans and trials that end, contracts that turn rolling) and the due
// contract decisions at the end of every slot.
#include <algorithm>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "code/database/club_questions.h"
#include "code/database/database_load.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/offer.h"
#include "code/transfers/observer.h"

namespace {

bool promise_lapsed(const SQUAD_STATUS_OFFER& p, const DATE& today) {
  const STAFF* manager = p.manager >= 0 && p.manager < db_staff_count ? &db_staff[p.manager] : nullptr;
  const int days = 2 * (25 - (manager ? manager->loyalty : 0));
  const DATE date = p.date;
  return date.add_days(static_cast<int16_t>(days)) < today;
}


// Whether a computer club keeps a player of this squad status by offering him a new contract.
bool status_rule(const STAFF& person, const STAFF_CONTRACT& c) {
  const PLAYER* p = person.player;
  switch (c.squad_status()) {
    case 1: return true;
    case 2:
    case 3: return p && (p->current_reputation > 6750 || (person.age < 24 && p->potential_ability > 100));
    case 5: return p && p->potential_ability > 100;
    default: return false;
  }
}

bool human_club(const CLUB* club) { return club && human_controls_club(club, 0, 1); }

bool dislikes(const STAFF* who, const STAFF* person) {
  if (!who || !who->preferences) return false;
  for (const STAFF* s : who->preferences->disliked_staff)
    if (s == person) return true;
  return false;
}
bool club_dislikes(const CLUB* club, const STAFF* person) {
  for (const STAFF* s : club->disliked_staff)
    if (s == person) return true;
  return false;
}

void leave_squad(CLUB* club, STAFF* person) {
  for (STAFF*& place : club->squad)
    if (place == person) place = nullptr;
}


bool retiring(const STAFF* person) {
  return market_services.on_retirement_list && market_services.on_retirement_list(person);
}

}  // namespace

// The person's market value: every Evening for the players of human-run clubs while their
// contract asks for it, on odd days for everyone else's players, every Evening for staff.
void CONTRACT_MANAGER::refresh_value(STAFF* person, STAFF_CONTRACT* c, const DATE& today) {
  CLUB* k = c ? contracts_club_by_id(c->club_id) : nullptr;
  const bool playing = job_is_playing(person->club_job);
  if (k && c && playing && human_run_in_pass(k)) {
    if ((c->listing & LISTING_VALUE_REVIEW) && person->player)
      person->value = capped_pass_value(person, k, *c);
  } else if (playing) {
    if (today.day % 2 == 1 && c) refresh_computer_club_value(person, *c, k);
  } else if (c) {
    c->listing = static_cast<uint8_t>(c->listing | LISTING_VALUE_REVIEW);
    person->value = pass_player_value(person, k, *c);
  }
  // Written only when it changes: most of those without a contract are worth nothing already.
  if ((!k || !c) && person->value != 0) person->value = 0;
}

// Computer clubs renew their wanted players' contracts ahead of the new transfer system.
// Only on the Evenings when the change is exactly one of the change marks away; that is known
// once for the whole pass, ahead of each person's dates.
void CONTRACT_MANAGER::renew_before_change(STAFF* person, const STAFF_CONTRACT& c, CLUB* club) {
  if (!change_on_mark_ || !club) return;
  const DATE start = c.start_date;
  if (!(start.add_days(180) < current_date) || !(c.end_date < marks[MARK_1095])) return;
  if (club_dislikes(club, person) || dislikes(club->manager, person) || human_club(club) || person->age >= 32)
    return;
  if (status_rule(*person, c)) offer_contract(person, nullptr, nullptr, -1, 1.0f, 2);
}

// A long fixed-term contract: on the day its protected period ends a computer club renews a
// wanted player, and a human manager hears of it.
void CONTRACT_MANAGER::protected_period_ends(STAFF* person, const STAFF_CONTRACT& c, CLUB* club) {
  int anniversary = 0;
  if (c.is_protected(&anniversary) || !anniversary || retiring(person) || person->club_job != JOB_PLAYER) return;
  if (!human_club(club) && person->age < 32 && status_rule(*person, c)) offer_contract(person, nullptr, nullptr, -1, 1.0f, 2);
  if (human_club(club)) post_contract_expiring_news(&c, 7, free_to_leave_on(person, marks[MARK_182]), true);
}

// Out of contract for more than a month, an unhappy player (or one who decided to leave) goes:
// a playing manager, assistant or coach keeps his post alone, anyone else to the free list.
bool CONTRACT_MANAGER::long_out_of_contract(STAFF* person, STAFF_CONTRACT& c, CLUB* club, const DATE& today) {
  const DATE end = c.end_date;
  if (!(end.add_days(31) < today) || !(c.is_unhappy() || c.leaving) || open_offer_for(person)) return false;
  const bool computer = !human_club(club);
  if (!computer) post_contract_end_news(person, 1, false);
  const int job = person->club_job;
  int staff_job = 0;
  if (job == JOB_PLAYER_MANAGER) staff_job = JOB_MANAGER;
  else if (job == JOB_PLAYER_ASSISTANT_MANAGER && computer) staff_job = JOB_ASSISTANT_MANAGER;
  else if (job == JOB_PLAYER_COACH && computer) staff_job = JOB_COACH;
  if (staff_job && person->club) {
    leave_squad(person->club, person);
    staff_set_club_job(person, staff_job);
    forget_pass_clubs(person, nullptr, nullptr);
  }
  // Anyone else goes onto the free-transfer list with the free transfers.
  return true;
}

// A contract running down: a player may decide to leave at its end, and a computer club renews
// on the date marks (renewals.cpp). True ends the person's Evening.
bool CONTRACT_MANAGER::running_down(STAFF* person, STAFF_CONTRACT& c, CLUB* club, const DATE& today) {
  if (c.leaving) return false;
  const DATE start = c.start_date;
  if (c.contract_type() != CONTRACT_FIXED || !(start.add_days(93) < today) || staff_has_agreed_future_transfer(person))
    return false;
  const int state = c.get_renewal_state();
  if (state != 0 && state != 14 && person->player && person->club_job == JOB_PLAYER && !retiring(person)) {
    if (!club || !club->nation) return true;
    const PLAYER& p = *person->player;
    const bool moves_freely = nation_work_permit_free(club->nation);
    const bool small_club = !person->club || person->club->reputation <= 4750 || person->age >= 23;
    if (p.current_reputation > 3750 && p.world_reputation > 1750 && person->loyalty < 15 && person->age > 18 &&
        person->age < 31 && moves_freely && small_club && (c.is_unhappy() || (c.flags & CONTRACT_FLAG_WANTS_TO_LEAVE))) {
      c.leaving = 1;
      c.clear_flags(CONTRACT_FLAG_WANTS_TO_LEAVE);
      post_player_leaving_news(&c, nullptr);
      return true;
    }
  }
  renew_running_down(person, c, club, state);
  return false;
}

void report_contract_event(MARKET_EVENT_KIND kind, const STAFF_CONTRACT& c) {
  if (!market_observer) return;
  MARKET_EVENT e{};
  e.kind = kind;
  e.person_id = c.staff_id;
  e.from_club = c.club_id;
  e.to_club = c.club_id;
  e.fee = c.wage;
  e.offer_id = -1;
  e.state = static_cast<int8_t>(c.contract_type());
  const DATE end = c.end_date;
  e.end_day = end.day;
  e.end_year = end.year;
  market_observer(e);
}

void CONTRACT_MANAGER::process_time_slot(const DATE& today, int slot, int process_people) {
  if (slot == 0) set_first_marks(today);
  if (slot == 2) {
    // Squad-status promises lapse after twice (25 - the manager's loyalty) days.
    auto& promises = squad_status_offers;
    promises.erase(std::remove_if(promises.begin(), promises.end(),
                                  [&today](const SQUAD_STATUS_OFFER& p) { return promise_lapsed(p, today); }),
                   promises.end());
    std::sort(promises.begin(), promises.end(), squad_status_offer_before);
    if (process_people == 1) {
      if (today < transfer_system_change) set_change_marks(today);
      change_on_mark_ = false;
      for (int i = CHANGE_MARK_FIRST; i < CONTRACT_MARKS; ++i) change_on_mark_ = change_on_mark_ || marks[i] == transfer_system_change;
      human_run_.assign(static_cast<size_t>(std::max(db_club_count, 0)), HUMAN_RUN_UNKNOWN);
      club_terms_.assign(static_cast<size_t>(std::max(db_club_count, 0)), CLUB_VALUE_TERMS{});
      club_judges_.assign(static_cast<size_t>(std::max(db_club_count, 0)), CLUB_JUDGE{});
      size_kept_views();
      if (walk_told) walk_told(true);
      evening_walk(today);
      if (walk_told) walk_told(false);
      club_terms_.clear();
      club_judges_.clear();
    }
    if (today.day == 36 || today.day == 200) compact_decisions();
    if (check_index && !contract_offers.chains_hold()) {
      ++index_mismatches;
      error_report_detail(__FILE__, __LINE__, "contract pass: a person's chain of offers misses or holds the wrong ones");
    }
  }
  sort_decisions();
  run_due_decisions(today, slot);
}

void CONTRACT_MANAGER::evening_person(STAFF* person, const DATE& today) {
  // Both contracts from one reading of his run-time record; read again only after a step that may
  // change them (a loan ending, an offer made ahead of the transfer-system change).
  CLUB_CONTRACTS k = club_contracts(person, nullptr);
  STAFF_CONTRACT* c = k.main;
  if (!game_running) {
    // The run-in before the game starts only turns ended contracts rolling.
    if (c && c->end_date == today && !c->is_rolling()) turn_rolling(*c);
    return;
  }
  refresh_value(person, c, today);
  if (STAFF_CONTRACT* loan = k.loan; loan && loan->end_date == today) {
    if (!person->club) {
      db_staff_runtime[person->id].loan_contract = -1;
      watch(person);
    } else {
      // A recalled loan was told of when it was recalled.
      if (loan->contract_type() != CONTRACT_LOAN_ENDING) post_contract_end_news(person, 6, false);
      report_contract_event(MARKET_CONTRACT_ENDED, *loan);
      const CLUB* loan_club = person->club;
      end_loan(person);
      forget_pass_clubs(person, loan_club, nullptr);
    }
    k = club_contracts(person, nullptr);
    c = k.main;
  }
  if (!c) return;
  CLUB* club = contracts_club_by_id(c->club_id);
  if (change_on_mark_ && today < transfer_system_change && person->player) {
    renew_before_change(person, *c, club);
    k.loan = get_loan_contract(person);
  }
  switch (c->contract_type()) {
    case CONTRACT_FIXED:
      if (marks[MARK_182] < c->end_date && !k.loan) {
        // Nothing else is due before the last half year; only a protected period ending.
        if (transfer_system_change_in_force) protected_period_ends(person, *c, club);
        return;
      }
      break;
    case CONTRACT_ROLLING:
      if (!k.loan && long_out_of_contract(person, *c, club, today)) return;
      break;
    default:
      break;
  }
  if (c->contract_type() != CONTRACT_ROLLING && running_down(person, *c, club, today)) return;
  c = get_contract(person);
  if (c && c->end_date == today) end_of_contract(person, c, today);
}

void CONTRACT_MANAGER::turn_rolling(STAFF_CONTRACT& c) {
  c.set_type(CONTRACT_ROLLING);
  watch(c.staff_id);
  report_contract_event(MARKET_CONTRACT_ROLLING, c);
}

void CONTRACT_MANAGER::end_of_contract(STAFF* person, STAFF_CONTRACT* c, const DATE&) {
  if (c->contract_type() == CONTRACT_TRIAL) {
    CLUB* club = contracts_club_by_id(c->club_id);
    const CLUB* left = person->club;
    post_contract_end_news(person, 5, false);
    report_contract_event(MARKET_CONTRACT_ENDED, *c);
    release_contract(person);
    if (club) club_remove_staff(club, person, nullptr, true, false);
    forget_pass_clubs(person, left, club);
    return;
  }
  if (c->contract_type() != CONTRACT_ROLLING) turn_rolling(*c);
  // A person who decided to leave and has no move in hand goes now.
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!c->leaving || get_loan_contract(person) || !market || market->get_person_offers(person->id, nullptr, false) > 0) return;
  post_contract_end_news(person, 2, true);
  const CLUB* left = person->club;
  CLUB* club = contracts_club_by_id(c->club_id);
  market->free_transfer_staff(person, club, 0, -1, false);
  forget_pass_clubs(person, left, club);
}
