// The decision of a queued offer when its time comes, by its state: the selling side answers a new
// bid, a human manager's silence lapses, counter-proposals go back to the bidder, contracts are
// offered, permits decided, agreed deals carried out and closed offers deleted.
#include <vector>

#include "code/database/db_world_records.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "code/transfers/shortlists.h"

using market::bidder_of;
using market::human;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int HUMAN_SELLER_DAYS = 14;
constexpr int WAIT_DAYS = 10;
constexpr int NEW_BID_AGAIN_DAYS = 28;
constexpr uint8_t TALKS_OVER = 3;

void tell_decided(const TRANSFER_OFFER& offer) {
  if (!market_observer) return;
  const CLUB* seller = seller_of(offer);
  market_observer(MARKET_EVENT{MARKET_OFFER_DECIDED, offer.person_id, seller ? seller->id : -1, offer.club_id,
                               offer.fee, offer.id, offer.state, offer.loan});
}

}  // namespace

void TRANSFER_MANAGER::decide_offer(int32_t slot) {
  TRANSFER_OFFER* offer = get_offer_slot(slot);
  if (!offer) return;
  tell_decided(*offer);
  switch (offer->state) {
    case OFFER_NEW:
      decide_new_bid(*offer);
      break;
    case OFFER_REJECTED:
    case OFFER_WITHDRAWN:
    case OFFER_AWAITING_HUMAN:
    case OFFER_CANCELLED:
    case OFFER_COMPLETED:
      delete_offer(offer);
      break;
    case OFFER_FELL_THROUGH:
      if (offer->talk_round >= TALKS_OVER) {
        delete_offer(offer);
      } else {
        offer->talk_round = TALKS_OVER;
        schedule_decision(*offer, WAIT_DAYS, 0);
      }
      break;
    case OFFER_COUNTERED:
      decide_counter(*offer);
      break;
    case OFFER_TALKS_PERMITTED:
    case OFFER_EXCHANGE_CONTRACTS:
      decide_talks(*offer);
      break;
    case OFFER_PERSON_CONTRACT:
      if (!offer->exchange_players.empty()) offer_exchange_contracts(*offer);
      break;
    case OFFER_TERMS_AGREED:
      apply_for_work_permits(*offer, false);
      break;
    case OFFER_BOTH_CONFIRMED:
      finalise_deal(*offer, false);
      break;
    case OFFER_SELLER_DELAY:
    case OFFER_BIDDER_DELAY:
      decide_after_delay(*offer);
      break;
    default:  // waiting on contracts, a human bidder, confirmations or a future date
      break;
  }
}

// A new bid: a free agent talks at once; a human seller has 14 days to answer; a computer seller
// weighs a transfer, or answers a loan request.
void TRANSFER_MANAGER::decide_new_bid(TRANSFER_OFFER& offer) {
  const CLUB* seller = seller_of(offer);
  if (!seller) {
    open_contract_talks(offer, false);
  } else if (human(seller)) {
    offer.state = OFFER_AWAITING_HUMAN;
    touch_shortlists(offer);
    schedule_decision(offer, HUMAN_SELLER_DAYS, 0);
  } else if (!offer.loan) {
    consider_bid(offer, false);
  } else {
    answer_loan_request(offer);
  }
}

// The computer seller declines the loan, or its contract is offered to the person, who may turn it
// down at once.
void TRANSFER_MANAGER::answer_loan_request(TRANSFER_OFFER& offer) {
  if (shortlists_->sell_decision(seller_of(offer), person_of(offer), 0, bidder_of(offer), -1, true) != SELL_ACCEPT) {
    decline_offer(offer, false, 0);
    return;
  }
  accept_offer(offer, false);
}

// The seller's counter-proposal: a human bidder lets it lapse in 10 days; a computer bidder answers.
void TRANSFER_MANAGER::decide_counter(TRANSFER_OFFER& offer) {
  if (human(bidder_of(offer))) {
    offer.state = OFFER_AWAITING_HUMAN;
    touch_shortlists(offer);
    schedule_decision(offer, WAIT_DAYS, 0);
  } else if (offer.loan) {
    answer_loan_terms(offer);
  } else {
    submit_negotiated_offer(offer, false);
  }
}

// Talks permitted: a human bidder is to offer the person a contract; a computer bidder offers it.
void TRANSFER_MANAGER::decide_talks(TRANSFER_OFFER& offer) {
  if (human(bidder_of(offer))) {
    offer.state = OFFER_HUMAN_TO_OFFER_CONTRACT;
    schedule_decision(offer, WAIT_DAYS, 0);
  } else {
    offer_contract_for_deal(bidder_of(offer), person_of(offer), offer);
  }
}

// The person has his contract offer; the players offered in exchange get theirs from the seller
// (a human seller is waited for), one by one until the offer closes.
void TRANSFER_MANAGER::offer_exchange_contracts(TRANSFER_OFFER& offer) {
  CLUB* seller = seller_of(offer);
  if (human(seller)) {
    offer.state = OFFER_ALL_CONTRACTS;
    schedule_decision(offer, WAIT_DAYS, 0);
    return;
  }
  const int32_t slot = offer.id, serial = offer.transfer_id;
  const std::vector<EXCHANGE_ENTRY> players = offer.exchange_players;
  for (const EXCHANGE_ENTRY& e : players) {
    // A step may close the offer, or delete it.
    TRANSFER_OFFER* still = get_offer_slot(slot);
    if (!still || still->transfer_id != serial || still->closed()) return;
    offer_contract_for_deal(seller, staff_of(e.staff_id), *still);
  }
}

// A delay is over: the deal goes on where it stood. A person who has answered goes to the clubs'
// confirmations; else a human seller hears of the bid again, and a computer seller answers it.
void TRANSFER_MANAGER::decide_after_delay(TRANSFER_OFFER& offer) {
  offer.state = OFFER_NEW;
  CLUB* seller = seller_of(offer);
  if (offer.person_answer != ANSWER_NONE) {
    seek_club_confirmations(offer);
  } else if (human(seller)) {
    post_new_bid_news(offer);
    schedule_decision(offer, NEW_BID_AGAIN_DAYS, 0);
  } else {
    const int32_t amount = offer.get_weighted_value(false, false, false, false, true);
    if (shortlists_->sell_decision(seller, person_of(offer), amount, bidder_of(offer), -1, false) == SELL_ACCEPT)
      open_contract_talks(offer, false);
    else
      reject_offer(offer, false, 0);
  }
}

void TRANSFER_MANAGER::touch_shortlists(const TRANSFER_OFFER& offer) {
  shortlists_->clear_offers_for_person(bidder_of(offer), person_of(offer));
  const CLUB* seller = seller_of(offer);
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) shortlists_->clear_offers_for_person(seller, staff_of(e.staff_id));
}

bool TRANSFER_MANAGER::all_linked_closed(const TRANSFER_OFFER& offer) const {
  if (!offer.linked_offers) return offer.closed();
  for (int32_t id : *offer.linked_offers) {
    const TRANSFER_OFFER* linked = get_offer_slot(id);
    if (linked && !linked->closed()) return false;
  }
  return true;
}
