// The transfer market's object: building and freeing it, a new game's set-up, the rules table,
// and storing, linking and deleting offers and counter-proposals.
#include "code/transfers/manager.h"

#include <algorithm>
#include <new>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/lookups.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "code/transfers/shortlists.h"
#include "code/transfers/sort_orders.h"
#include "framework/main.h"
#include "framework/message_box.h"

TRANSFER_MANAGER* current_transfer_manager = nullptr;

using market::club_of;
using market::human;
using market::staff_of;

namespace {

constexpr int HUMAN_ANSWER_DAYS = 28;
constexpr int HUMAN_COUNTER_DAYS = 14;
constexpr int COMPUTER_COUNTER_DAYS = 2;
constexpr uint8_t MANY_CAPS = 13;
constexpr uint8_t SOME_CAPS = 5;
constexpr uint16_t MANY_CAPS_HISTORY = 0x3FFF;
constexpr uint16_t SOME_CAPS_HISTORY = 0x1FFF;


void report_no_memory(const char* what, int line) {
  debug_info_box("Memory Allocation Error",
                 "Unable to allocate requested memory.\nDebug Info: <%s - File debug info>\nThis is caused by a lack "
                 "of system memory, you can increase the amount of memory available by freeing up more diskspace "
                 "(for virtual memory), closing other active programs or upgrading your hardware.",
                 __FILE__, line, what);
}

void tell(MARKET_EVENT_KIND kind, const TRANSFER_OFFER& offer) {
  if (!market_observer) return;
  const STAFF* person = staff_of(offer.person_id);
  const int32_t from = person ? market_services.contract_club(person) : -1;
  market_observer(MARKET_EVENT{kind, offer.person_id, from, offer.club_id, offer.fee, offer.id, offer.state, offer.loan});
}

}  // namespace

TRANSFER_MANAGER::TRANSFER_MANAGER() : shortlists_(std::make_unique<SHORTLIST_MANAGER>()) {
  current_day_ = DATE::from_day_of_year(0, 0);
  setup_transfer_rules();
  staff_info_.assign(static_cast<size_t>(std::max(db_staff_count, 0)), TRANSFER_STAFF_INFO{});
  exchange_counts_.assign(staff_info_.size(), 0);
  club_info_.assign(static_cast<size_t>(std::max(db_club_count, 0)), TRANSFER_CLUB_INFO{});
}

TRANSFER_MANAGER::~TRANSFER_MANAGER() = default;

// Everything that a load fills goes back to a new game's empty state.
void TRANSFER_MANAGER::release() {
  offers_.clear();
  person_slots_.clear();
  negotiations_.clear();
  offer_count_ = negotiation_count_ = carrying_negotiations_ = 0;
  for (std::vector<int32_t>& list : decision_lists_) list.clear();
  decision_index_ = current_tod_ = 0;
  current_day_ = DATE::from_day_of_year(0, 0);
  shortlists_ = std::make_unique<SHORTLIST_MANAGER>();
  next_transfer_id_ = 0;
  past_transfers_.clear();
  std::fill(staff_info_.begin(), staff_info_.end(), TRANSFER_STAFF_INFO{});
  std::fill(exchange_counts_.begin(), exchange_counts_.end(), 0);
  instalments_.clear();
  next_sale_clauses_.clear();
  first_team_apps_.clear();
  international_apps_.clear();
  std::fill(club_info_.begin(), club_info_.end(), TRANSFER_CLUB_INFO{});
  future_transfers_.clear();
  free_transfer_list_.clear();
  work_permits_.clear();
  loan_terms_.clear();
}

void TRANSFER_MANAGER::setup_transfer_rules() {
  deadline_dates_.clear();
  kept_fixture_rules_ = {};
  for (int i = 0; i < TRANSFER_RULES_COUNT; ++i) {
    transfer_rules_[i] = transfer_rules_create(i);
    const TRANSFER_RULES* rules = transfer_rules_[i].get();
    for (int w = 0; rules && w < rules->window_count(); ++w) {
      deadline_dates_.push_back(&rules->window(w)->open);
      deadline_dates_.push_back(&rules->window(w)->close);
    }
  }
  std::stable_sort(deadline_dates_.begin(), deadline_dates_.end(), compare_window_dates);
}

void TRANSFER_MANAGER::start_new_game() {
  release();
  for (int32_t id = 0; id < db_staff_count; ++id) {
    STAFF& person = db_staff[id];
    TRANSFER_STAFF_INFO& info = staff_info_[id];
    if (person.caps > MANY_CAPS)
      info.national_history = MANY_CAPS_HISTORY;
    else if (person.caps > SOME_CAPS)
      info.national_history = SOME_CAPS_HISTORY;
    if (person.club && person.club_job == JOB_PLAYER && needs_work_permit(&person, person.club, false))
      set_up_work_permit(&person);
  }
  std::stable_sort(work_permits_.begin(), work_permits_.end(), compare_work_permits);
  shortlists_->start_new_game();
}

int32_t TRANSFER_MANAGER::take_transfer_id() {
  const int32_t id = next_transfer_id_;
  if (next_transfer_id_ < INT32_MAX) ++next_transfer_id_;
  return id;
}

TRANSFER_RULES* TRANSFER_MANAGER::rules(int rules_id) const {
  return rules_id >= 0 && rules_id < TRANSFER_RULES_COUNT ? transfer_rules_[rules_id].get() : nullptr;
}

TRANSFER_RULES* TRANSFER_MANAGER::rules_for_nation(const NATION* nation) const {
  if (!nation) return nullptr;
  for (const auto& rules : transfer_rules_)
    if (rules && rules->nation() == nation) return rules.get();
  return nullptr;
}

TRANSFER_STAFF_INFO* TRANSFER_MANAGER::staff_info(int32_t staff_id) {
  return staff_id >= 0 && static_cast<size_t>(staff_id) < staff_info_.size() ? &staff_info_[staff_id] : nullptr;
}

TRANSFER_CLUB_INFO* TRANSFER_MANAGER::club_info(int32_t club_id) {
  return club_id >= 0 && static_cast<size_t>(club_id) < club_info_.size() ? &club_info_[club_id] : nullptr;
}

// The saved byte keeps counting as it always has; the full count is the one asked.
void TRANSFER_MANAGER::raise_exchange_count(int32_t staff_id) {
  if (TRANSFER_STAFF_INFO* info = staff_info(staff_id)) {
    ++info->exchange_count;
    ++exchange_counts_[static_cast<size_t>(staff_id)];
  }
}

void TRANSFER_MANAGER::lower_exchange_count(int32_t staff_id) {
  TRANSFER_STAFF_INFO* info = staff_info(staff_id);
  if (info && info->exchange_count > 0) --info->exchange_count;
  if (info && exchange_counts_[static_cast<size_t>(staff_id)] > 0) --exchange_counts_[static_cast<size_t>(staff_id)];
}

TRANSFER_OFFER* TRANSFER_MANAGER::get_offer_slot(int32_t slot) const {
  return slot >= 0 && slot < offers_size() ? offers_[slot].get() : nullptr;
}

TRANSFER_OFFER* TRANSFER_MANAGER::get_negotiation_slot(int32_t slot) const {
  return slot >= 0 && slot < negotiations_size() ? negotiations_[slot].get() : nullptr;
}

// A full array grows by 50 empty slots; without the memory the game cannot go on.
void TRANSFER_MANAGER::grow_offers() {
  try {
    offers_.resize(offers_.size() + OFFER_ARRAY_STEP);
  } catch (const std::bad_alloc&) {
    report_no_memory("TRANSFER_MANAGER::add_transfer_offer() - Unable to reallocate the transfer offer array",
                     __LINE__);
    fatal_exit();
  }
}

// The slot of a new offer: the same club's offer for the person (replaced), else the lowest empty
// slot; the first offer of another club for the person is the one to link with.
int32_t TRANSFER_MANAGER::find_store_slot(const TRANSFER_OFFER& offer, TRANSFER_OFFER** linked) {
  const bool had_none = !has_offers_for(offer.person_id);
  int32_t candidate = -1;
  int32_t seen = 0;
  *linked = nullptr;
  for (int32_t i = 0; i < offers_size(); ++i) {
    TRANSFER_OFFER* stored = offers_[i].get();
    if (!stored) {
      if (candidate < 0) candidate = i;
      if (seen >= offer_count_ || had_none) break;
      continue;
    }
    ++seen;
    if (stored->person_id != offer.person_id) continue;
    if (stored->club_id == offer.club_id)
      candidate = i;
    else if (!*linked)
      *linked = stored;
  }
  return candidate;
}

void TRANSFER_MANAGER::link_offer(TRANSFER_OFFER& stored, TRANSFER_OFFER* linked) {
  if (!linked) return;
  if (!linked->linked_offers) linked->linked_offers = std::make_shared<std::vector<int32_t>>(1, linked->id);
  linked->linked_offers->push_back(stored.id);
  stored.linked_offers = linked->linked_offers;
}

// A direct approach waits for the person's answer to his contract offer (a human bidder is asked
// again in 28 days); a human-run club answers within 28 days; a computer club when it chooses.
void TRANSFER_MANAGER::queue_first_decision(TRANSFER_OFFER& stored) {
  const CLUB* seller = market::seller_of(stored);
  if (stored.free_move) {
    stored.state = OFFER_PERSON_CONTRACT;
    if (human(club_of(stored.club_id))) schedule_decision(stored, HUMAN_ANSWER_DAYS, 0);
    return;
  }
  if (human(seller)) {
    schedule_decision(stored, HUMAN_ANSWER_DAYS, 0);
    return;
  }
  int days = 0, slots = 0;
  decision_delay(stored, &days, &slots);
  schedule_decision(stored, days, slots);
}

void TRANSFER_MANAGER::note_stored(const TRANSFER_OFFER& stored, const STAFF_CONTRACT* loan_terms) {
  if (stored.loan)
    post_loan_offer_news(stored, loan_terms);
  else
    post_new_bid_news(stored);
  TRANSFER_STAFF_INFO& info = staff_info_[stored.person_id];
  info.flags |= TRANSFER_INFO_IN_TALKS;
  ++info.offer_count;
  for (const EXCHANGE_ENTRY& e : stored.exchange_players) raise_exchange_count(e.staff_id);
  CLUB* bidder = club_of(stored.club_id);
  STAFF* person = staff_of(stored.person_id);
  if (human(bidder) && person->player) market_services.add_to_scout_shortlist(person, bidder->manager);
  tell(MARKET_OFFER_STORED, stored);
}

int32_t TRANSFER_MANAGER::add_transfer_offer(TRANSFER_OFFER& offer, const STAFF_CONTRACT* loan_terms) {
  if (!staff_of(offer.person_id) || !club_of(offer.club_id)) {
    ERROR_REPORT();
    return -1;
  }
  if (offer.fee == 0) offer.instalment_months = 0;
  if (offers_size() == offer_count_) grow_offers();
  TRANSFER_OFFER* linked = nullptr;
  const int32_t slot = find_store_slot(offer, &linked);
  if (slot < 0) {
    ERROR_REPORT();
    return -1;
  }
  if (offers_[slot]) delete_offer(offers_[slot].get());
  std::unique_ptr<TRANSFER_OFFER> stored = offer.copy_terms();
  stored->id = offer.id = slot;
  stored->negotiation = -1;
  stored->state = OFFER_NEW;
  stored->person_answer = ANSWER_NONE;
  stored->fee_kind_word &= ~OFFER_MEDICAL_FAILED;
  if (stored->public_offer == 2) stored->public_offer = 1;
  stored->transfer_id = offer.transfer_id = take_transfer_id();
  TRANSFER_OFFER& s = *stored;
  offers_[slot] = std::move(stored);
  person_slots_.add(s.person_id, slot);
  ++offer_count_;
  link_offer(s, linked);
  queue_first_decision(s);
  note_stored(s, loan_terms);
  return slot;
}

bool TRANSFER_MANAGER::carries_exchange(const std::unique_ptr<TRANSFER_OFFER>& negotiation) {
  return negotiation && !negotiation->exchange_players.empty();
}

void TRANSFER_MANAGER::open_negotiation(TRANSFER_OFFER& offer, const TRANSFER_OFFER& terms, bool make_public) {
  if (make_public) {
    offer.public_offer = 1;
    shortlists_->mark_rival_interest(staff_of(offer.person_id), club_of(offer.club_id), offer.linked_offers);
  }
  if (offer.negotiation < 0 || offer.negotiation >= negotiations_size()) {
    auto empty = std::find(negotiations_.begin(), negotiations_.end(), nullptr);
    if (empty == negotiations_.end()) {
      negotiations_.resize(negotiations_.size() + OFFER_ARRAY_STEP);
      empty = negotiations_.end() - OFFER_ARRAY_STEP;
    }
    offer.negotiation = static_cast<int32_t>(empty - negotiations_.begin());
    offer.state = OFFER_COUNTERED;
  }
  std::unique_ptr<TRANSFER_OFFER>& place = negotiations_[offer.negotiation];
  if (!place) ++negotiation_count_;
  carrying_negotiations_ -= carries_exchange(place);
  place = terms.copy_terms();
  carrying_negotiations_ += carries_exchange(place);
  place->public_offer = make_public ? 1 : place->public_offer;
  place->id = offer.id;
  place->transfer_id = take_transfer_id();
  if (human(club_of(offer.club_id))) {
    if (offer.loan)
      post_loan_negotiation_news(offer);
    else
      post_counter_proposal_news(offer);
    schedule_decision(offer, HUMAN_COUNTER_DAYS, 0);
  } else {
    schedule_decision(offer, COMPUTER_COUNTER_DAYS, 0);
  }
}

void TRANSFER_MANAGER::remove_loan_terms(int32_t person, int32_t club) {
  loan_terms_.erase(std::remove_if(loan_terms_.begin(), loan_terms_.end(),
                                   [person, club](const STAFF_CONTRACT& c) {
                                     return c.staff_id == person && c.club_id == club;
                                   }),
                    loan_terms_.end());
}

void TRANSFER_MANAGER::delete_offer(TRANSFER_OFFER* offer) {
  if (!offer || get_offer_slot(offer->id) != offer) {
    ERROR_REPORT();
    return;
  }
  if (get_negotiation_slot(offer->negotiation)) {
    carrying_negotiations_ -= carries_exchange(negotiations_[offer->negotiation]);
    negotiations_[offer->negotiation].reset();
    --negotiation_count_;
  }
  if (offer->loan) remove_loan_terms(offer->person_id, offer->club_id);
  const STAFF* person = staff_of(offer->person_id);
  for (const EXCHANGE_ENTRY& e : offer->exchange_players) {
    if (person && person->club)
      market_services.remove_contract_offer(staff_of(e.staff_id), person->club, offer->id, offer->transfer_id);
    lower_exchange_count(e.staff_id);
  }
  market_services.remove_contract_offer(person, club_of(offer->club_id), offer->id, offer->transfer_id);
  TRANSFER_STAFF_INFO* info = staff_info(offer->person_id);
  if (info && info->offer_count > 0) --info->offer_count;
  person_slots_.remove(offer->person_id, offer->id);
  offers_[offer->id].reset();
  --offer_count_;
}
