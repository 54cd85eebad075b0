// The personal terms of a deal and the two clubs' confirmations: contracts offered to the person
// and the exchange players, their answers, the clubs confirming, and the deal finalised (carried
// out now or on a later date). A contract offer with no deal behind it is signed here too.
#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/records.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"

using market::bidder_of;
using market::human;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr uint8_t TALKS_OVER = 3;
constexpr int REFUSED_DAYS = 10;
constexpr int LOAN_DONE_DAYS = 5;
constexpr int OTHER_OFFER_DAYS = 20;
constexpr int PERMIT_DAYS = 18;
constexpr int PERMIT_SPREAD = 7;
constexpr int FULL_SQUAD = 50;
constexpr int ENTRY_DONE = 1;
constexpr int ENTRY_LOAN_MADE = 5;
constexpr uint8_t LOAN_STAFF_FLAG_FROM = 2;
constexpr uint8_t LOAN_STAFF_FLAG_TO = 16;
constexpr int REPUTATION_CAP = 10000;

bool every_exchange_answer(const TRANSFER_OFFER& offer, uint8_t least) {
  return std::all_of(offer.exchange_players.begin(), offer.exchange_players.end(),
                     [least](const EXCHANGE_ENTRY& e) { return e.answer >= least; });
}

// A person who turned a bigger club down grows in standing from being wanted.
void raise_reputation_for_refusal(STAFF* person, const CLUB* bidder, const CLUB* seller) {
  if (!person || !person->player || !bidder || !seller || bidder->reputation <= seller->reputation) return;
  const int gap = bidder->reputation - seller->reputation;
  const int current = person->player->current_reputation;
  double rise = gap * 0.025;
  if (bidder->reputation >= 7751 && current <= 4749) rise = gap * 0.075;
  else if (bidder->reputation >= 4251) rise = gap * 0.05;
  person->player->current_reputation = static_cast<int16_t>(std::min(REPUTATION_CAP, current + static_cast<int>(rise)));
}

}  // namespace

void TRANSFER_MANAGER::offer_contract_for_deal(CLUB* club, STAFF* person, TRANSFER_OFFER& offer) {
  CONTRACT_MANAGER* contracts = current_contract_manager;
  // Without the contracts no contract is offered and the talks wait where they stand.
  if (!club || !person || !contracts) return;
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  if (contracts->offer_contract(person, club, &terms, offer.id, 1.0, 2)) {
    contracts->set_contract_offer(terms, offer.id, offer.transfer_id, JOB_CODE_PLAYER, 1, 0);
    if (person->id == offer.person_id) note_main_contract_offer(offer.id);
    else note_exchange_contract_offer(offer.id, person->id);
    return;
  }
  if (person->id == offer.person_id) {
    shortlists_->update_entry(club, person, offer.job != JOB_CODE_PLAYER, ENTRY_DONE);
    withdraw_offer(offer, false, REASON_NO_CONTRACT);
    return;
  }
  drop_exchange_player(person, offer, true, REASON_NO_CONTRACT);
}

void TRANSFER_MANAGER::note_main_contract_offer(int32_t offer_id) {
  TRANSFER_OFFER* offer = checked_offer(offer_id);
  if (!offer) return;
  if (!offer->loan && offer->state == OFFER_EXCHANGE_CONTRACTS) offer->state = OFFER_ALL_CONTRACTS;
  else offer->state = OFFER_PERSON_CONTRACT;
  if (offer->person_answer == ANSWER_NONE) offer->person_answer = ANSWER_CONTRACT_OFFERED;
  // The players offered in exchange get theirs from the seller in the next slot.
  if (offer->state == OFFER_PERSON_CONTRACT && !offer->exchange_players.empty()) schedule_decision(*offer, 0, 1);
}

void TRANSFER_MANAGER::note_exchange_contract_offer(int32_t offer_id, int32_t staff_id) {
  TRANSFER_OFFER* offer = checked_offer(offer_id);
  if (!offer) return;
  if (EXCHANGE_ENTRY* e = offer->find_exchange_entry(staff_id)) e->answer = ANSWER_CONTRACT_OFFERED;
  if (!every_exchange_answer(*offer, ANSWER_CONTRACT_OFFERED)) return;
  offer->state = offer->state == OFFER_PERSON_CONTRACT ? OFFER_ALL_CONTRACTS : OFFER_EXCHANGE_CONTRACTS;
}

void TRANSFER_MANAGER::terms_agreed(STAFF* person, int32_t offer_id, const STAFF_CONTRACT& contract, int job) {
  TRANSFER_OFFER* offer = checked_offer(offer_id);
  // A deal closed meanwhile is not opened again by a late answer.
  if (!offer || !person || offer->closed()) return;
  offer->talk_round = 0;
  std::vector<CLUB*> turned_down;
  if (person->id == offer->person_id) {
    offer->person_answer = ANSWER_AGREED;
    offer->job = static_cast<int8_t>(job);
    if (offer->linked_offers)
      for (int32_t id : *offer->linked_offers)
        if (const TRANSFER_OFFER* other = get_offer_slot(id); other && other != offer && !other->closed())
          if (CLUB* club = bidder_of(*other)) turned_down.push_back(club);
  } else if (EXCHANGE_ENTRY* e = offer->find_exchange_entry(person->id)) {
    e->answer = ANSWER_AGREED;
    e->job = static_cast<uint8_t>(job);
  } else {
    ERROR_REPORT();
    return;
  }
  post_contract_answer_news(*person, *offer, ANSWER_AGREED, turned_down, offer->fee);
  if (!offer->loan) {
    seek_club_confirmations(*offer);
    return;
  }
  carry_out_loan(*offer, contract);
}

// The person agreed the loan: he goes at once, when the borrower's nation allows it.
void TRANSFER_MANAGER::carry_out_loan(TRANSFER_OFFER& offer, const STAFF_CONTRACT& contract) {
  STAFF* person = person_of(offer);
  CLUB* borrower = bidder_of(offer);
  CLUB* lender = seller_of(offer);
  int16_t reason = REASON_NONE;
  TRANSFER_RULES* rules = borrower ? rules_for_nation(borrower->nation) : nullptr;
  if (!borrower || club_count_squad(borrower, 0, false) >= FULL_SQUAD) reason = REASON_BUYER_SQUAD_FULL;
  else if (rules && !rules->check_loan(borrower, person, nullptr, &reason) && reason == REASON_NONE)
    reason = REASON_NO_NON_EU_LOAN;
  if (reason != REASON_NONE || !current_contract_manager || !current_contract_manager->start_loan(contract)) {
    if (reason == REASON_NONE) reason = REASON_NO_CONTRACT;
    post_loan_cancelled_news(offer, reason);
    cancel_offer(offer, borrower, reason, false, false);
    return;
  }
  post_loan_accepted_news(offer, contract);
  if (rules) rules->on_loan(&offer);
  if (person->registration_state == LOAN_STAFF_FLAG_FROM) person->registration_state = LOAN_STAFF_FLAG_TO;
  market_services.add_loan_entry(person, lender, borrower);
  shortlists_->update_entry(borrower, person, false, ENTRY_LOAN_MADE);
  market_services.park_foreign_bookings(person);
  staff_set_flags(person, SQUAD_FIRST_TEAM);
  if (!human(borrower)) give_squad_number(*borrower, *person);
  market_services.end_awol(person);
  add_past_transfer(make_past_transfer(*person, borrower, lender, 0, PAST_LOAN));
  tell_move(*person, lender, borrower, 0, PAST_LOAN);
  offer.state = OFFER_COMPLETED;
  schedule_decision(offer, LOAN_DONE_DAYS, 0);
  release_talks_flag(offer);
  withdraw_deal_contract_offers(offer);
}

void TRANSFER_MANAGER::terms_refused(STAFF* person, int32_t offer_id, int32_t chosen_club) {
  TRANSFER_OFFER* offer = checked_offer(offer_id);
  if (!offer || !person) return;
  CLUB* bidder = bidder_of(*offer);
  if (person->id == offer->person_id) {
    post_contract_answer_news(*person, *offer, ANSWER_REFUSED, {}, offer->fee);
    offer->person_answer = ANSWER_REFUSED;
    offer->state = OFFER_FELL_THROUGH;
    if (chosen_club >= 0 || !human(bidder) || offer->loan) offer->talk_round = TALKS_OVER;
    else ++offer->talk_round;
    touch_shortlists(*offer);
    if (!human(bidder)) shortlists_->update_entry(bidder, person, offer->job != JOB_CODE_PLAYER, ENTRY_DONE);
    schedule_decision(*offer, REFUSED_DAYS, 0);
    release_talks_flag(*offer);
    const CLUB* seller = seller_of(*offer);
    for (EXCHANGE_ENTRY& e : offer->exchange_players)
      market_services.remove_contract_offer(staff_of(e.staff_id), seller, offer->id, offer->transfer_id);
    if (chosen_club < 0) raise_reputation_for_refusal(person, bidder, seller_of(*offer));
    if (chosen_club < 0) shortlists_->reputation_changed(person->id);
    return;
  }
  if (!offer->find_exchange_entry(person->id)) {
    ERROR_REPORT();
    return;
  }
  const int32_t fee_before = offer->fee;
  offer->remove_exchange_player(person->id);
  post_contract_answer_news(*person, *offer, ANSWER_REFUSED, {}, fee_before);
  CLUB* seller = seller_of(*offer);
  if (seller && !human(seller)) consider_bid(*offer, true);
  if (offer->closed()) return;
  if (!human(bidder)) submit_negotiated_offer(*offer, true);
  if (offer->closed()) return;
  seek_club_confirmations(*offer);
}

void TRANSFER_MANAGER::seek_club_confirmations(TRANSFER_OFFER& offer) {
  if (offer.state != OFFER_TERMS_AGREED) {
    if (offer.person_answer != ANSWER_AGREED || !every_exchange_answer(offer, ANSWER_AGREED)) return;
    close_other_linked_offers(offer);
    if (offer.move_kind() == MOVE_AT_ONCE && offer.talk_round == 0 && deal_needs_work_permits(offer)) {
      offer.state = OFFER_TERMS_AGREED;
      schedule_decision(offer, PERMIT_DAYS + utils_random(PERMIT_SPREAD), 0);
      post_work_permit_delay_news(offer);
      return;
    }
  }
  offer.state = OFFER_AWAITING_CONFIRMATIONS;
  post_deal_outcome_news(offer);
  CLUB* bidder = bidder_of(offer);
  if (!human(bidder)) {
    int16_t reason = REASON_NONE;
    if (validate_offer(offer, bidder, &reason, true) == VALIDATE_DELAY) {
      if (offer.talk_round > 2) withdraw_offer(offer, false, reason);
      else request_delay(offer, bidder, reason);
    } else {
      record_contract_answer(offer, bidder);
    }
  }
  // A delayed or closed offer takes no confirmation and asks no further delay.
  if (offer.closed() || offer.state == OFFER_BIDDER_DELAY || offer.state == OFFER_SELLER_DELAY) return;
  CLUB* seller = seller_of(offer);
  if (!offer.free_move && seller) {
    if (human(seller)) return;
    int16_t reason = REASON_NONE;
    if (validate_offer(offer, seller, &reason, true) == VALIDATE_DELAY) {
      request_delay(offer, seller, REASON_NONE);
      return;
    }
  }
  record_contract_answer(offer, seller);
}

// The person agreed terms with this club: every other open offer for him is over.
void TRANSFER_MANAGER::close_other_linked_offers(const TRANSFER_OFFER& offer) {
  if (!offer.linked_offers) return;
  const std::vector<int32_t> ids = *offer.linked_offers;
  for (int32_t id : ids) {
    TRANSFER_OFFER* other = get_offer_slot(id);
    if (!other || other == &offer || other->closed()) continue;
    if (other->state == OFFER_FUTURE) remove_future_transfer(*other);
    other->state = OFFER_FELL_THROUGH;
    other->talk_round = TALKS_OVER;
    schedule_decision(*other, OTHER_OFFER_DAYS, 0);
    touch_shortlists(*other);
  }
}

void TRANSFER_MANAGER::record_contract_answer(TRANSFER_OFFER& offer, const CLUB* club) {
  const bool bidder = club && club->id == offer.club_id;
  switch (offer.state) {
    case OFFER_AWAITING_CONFIRMATIONS: offer.state = bidder ? OFFER_BIDDER_CONFIRMED : OFFER_SELLER_CONFIRMED; break;
    case OFFER_BIDDER_CONFIRMED:
      if (!bidder) offer.state = OFFER_BOTH_CONFIRMED;
      break;
    case OFFER_SELLER_CONFIRMED:
      if (bidder) offer.state = OFFER_BOTH_CONFIRMED;
      break;
    default: return;
  }
  if (offer.state != OFFER_BOTH_CONFIRMED) return;
  if (offer.move_kind() != MOVE_AT_ONCE) {
    DATE date = current_date;
    earliest_move_date(offer, &date);
    if (current_date < date) {
      release_deal_players(offer);
      if (current_contract_manager) current_contract_manager->drop_held_offers(person_of(offer));
      add_future_transfer(offer, date);
      post_transfer_agreed_news(offer, date);
      return;
    }
  }
  schedule_decision(offer, 0, 1);
}

void TRANSFER_MANAGER::finalise_deal(TRANSFER_OFFER& offer, bool deadline) {
  CLUB* bidder = bidder_of(offer);
  int16_t reason = REASON_NONE;
  const int verdict = validate_offer(offer, bidder, &reason, false);
  if (verdict != VALIDATE_GO && !(deadline && reason == REASON_OUTSIDE_WINDOW)) {
    if (verdict == VALIDATE_DELAY && !human(bidder)) request_delay(offer, bidder, REASON_NONE);
    else cancel_offer(offer, bidder, reason, true);
    return;
  }
  if (CLUB* seller = seller_of(offer)) {
    reason = REASON_NONE;
    const int answer = validate_offer(offer, seller, &reason, false);
    if (answer != VALIDATE_GO) {
      if (answer == VALIDATE_DELAY && !human(seller)) request_delay(offer, seller, REASON_NONE);
      else cancel_offer(offer, seller, reason, true);
      return;
    }
  }
  release_deal_players(offer);
  STAFF* person = person_of(offer);
  if (current_contract_manager) current_contract_manager->drop_held_offers(person);
  const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
  if (offer.free_move && seller_of(offer) && offer.move_kind() == MOVE_AT_CONTRACT_END && contract) {
    add_future_transfer(offer, contract->end_date);
    return;
  }
  carry_out_deal(offer);
}

int TRANSFER_MANAGER::sign_free_agent(const CONTRACT_OFFER_RECORD& record) {
  STAFF* person = staff_of(record.terms.staff_id);
  CLUB* club = market::club_of(record.terms.club_id);
  CONTRACT_MANAGER* contracts = current_contract_manager;
  if (!person || !club || !contracts) return 0;
  if (needs_work_permit(person, club, true) &&
      !decide_work_permit(person, club->nation, &record.terms, nullptr, false)) {
    post_contract_offer_cancelled_news(*person, club);
    return 0;
  }
  if (!contracts->sign_contract(record.terms, record.job)) return 0;
  book_money(club, nullptr, record.terms.signing_fee, MONEY_SIGNING_FEE);
  return 1;
}
