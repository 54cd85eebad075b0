// The offer steps of the two clubs: the seller rejects or declines a bid or lets talks begin, the
// bidder withdraws, either side asks for a delay, and the player hears that his club stood in
// his way. Each step ends with the offer's next decision queued.
#include <algorithm>
#include <cmath>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/contracts/staff_contract.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using market::bidder_of;
using market::human;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int REJECTED_DAYS = 25;
constexpr int WAIT_DAYS = 10;
constexpr int DELAY_DAYS = 7;
constexpr uint8_t TALKS_OVER = 3;
constexpr double LOWEST_RATING = 0.75;
constexpr int PUBLIC_DRAW = 5750;
constexpr int PUBLIC_BASE = 4250;
constexpr double BLOCKED_RATING = 5.5;
constexpr uint8_t LISTED_AT_OWN_REQUEST = 0x08;
constexpr uint32_t GRIEVANCE_MOVE_BLOCKED = 0x80;
constexpr uint8_t FIRST_TEAM_STATUS = 2;
constexpr double UNAFFORDABLE_SHARE = 1.5;
constexpr int ENTRY_DONE = 1;

bool lost_patience(int round) { return utils_random(2 * round) != 0; }

void tell_answered(const TRANSFER_OFFER& offer, int reason) {
  if (!market_observer) return;
  const CLUB* seller = seller_of(offer);
  MARKET_EVENT e{MARKET_OFFER_ANSWERED, offer.person_id, seller ? seller->id : -1, offer.club_id,
                 offer.fee, offer.id, offer.state, offer.loan};
  e.reason = static_cast<int16_t>(reason);
  market_observer(e);
}

}  // namespace

TRANSFER_OFFER* TRANSFER_MANAGER::checked_offer(int32_t slot) const {
  TRANSFER_OFFER* offer = get_offer_slot(slot);
  if (!offer) ERROR_REPORT();
  return offer;
}

void TRANSFER_MANAGER::release_talks_flag(const TRANSFER_OFFER& offer) {
  if (!all_linked_closed(offer)) return;
  if (TRANSFER_STAFF_INFO* info = staff_info(offer.person_id)) info->flags &= ~TRANSFER_INFO_IN_TALKS;
}

// The person's contract offer from the bidder and the exchange players' offers for this deal go.
void TRANSFER_MANAGER::drop_contract_offers(TRANSFER_OFFER& offer) {
  market_services.remove_contract_offer(person_of(offer), bidder_of(offer), -1, -1);
  offer.person_answer = ANSWER_NONE;
  const CLUB* seller = seller_of(offer);
  for (EXCHANGE_ENTRY& e : offer.exchange_players) {
    market_services.remove_contract_offer(staff_of(e.staff_id), seller, offer.id, offer.transfer_id);
    e.answer = ANSWER_NONE;
  }
}

// Rejected or declined: the seller says no, and the deal is deleted after `days`.
void TRANSFER_MANAGER::refuse_offer(TRANSFER_OFFER& offer, bool human_side, int reason, int days) {
  offer.state = OFFER_REJECTED;
  if (human_side) offer.public_offer = 1;
  touch_shortlists(offer);
  post_bid_answer_news(offer, reason);
  tell_answered(offer, reason);
  schedule_decision(offer, days, 0);
  release_talks_flag(offer);
  clear_bidder_target(offer);
  drop_contract_offers(offer);
}

void TRANSFER_MANAGER::reject_offer(TRANSFER_OFFER& offer, bool human_side, int reason) {
  if (human_side) offer.public_offer = 1;
  react_to_blocked_move(offer);
  if (offer.state == OFFER_FUTURE) remove_future_transfer(offer);
  refuse_offer(offer, human_side, reason, REJECTED_DAYS);
}

void TRANSFER_MANAGER::clear_bidder_target(const TRANSFER_OFFER& offer) {
  shortlists_->update_entry(bidder_of(offer), person_of(offer), offer.job != JOB_CODE_PLAYER, ENTRY_DONE);
}

void TRANSFER_MANAGER::decline_offer(TRANSFER_OFFER& offer, bool human_side, int reason) {
  refuse_offer(offer, human_side, reason, WAIT_DAYS);
}

void TRANSFER_MANAGER::withdraw_offer(TRANSFER_OFFER& offer, bool human_side, int reason) {
  if (human_side) offer.public_offer = 1;
  if (offer.state == OFFER_FUTURE) remove_future_transfer(offer);
  // The contract offers he put aside for this deal come back.
  if (offer.state > OFFER_TERMS_AGREED) market_services.restore_held_offers(person_of(offer));
  offer.state = OFFER_WITHDRAWN;
  touch_shortlists(offer);
  offer.person_answer = ANSWER_REFUSED;
  schedule_decision(offer, WAIT_DAYS, 0);
  release_talks_flag(offer);
  if (reason == REASON_BIDDER_GAVE_UP) react_to_blocked_move(offer);
  clear_bidder_target(offer);
  post_bid_answer_news(offer, reason);
  tell_answered(offer, reason);
  drop_contract_offers(offer);
}

void TRANSFER_MANAGER::open_contract_talks(TRANSFER_OFFER& offer, bool human_side) {
  offer.talk_round = 0;
  if (human_side) offer.public_offer = 1;
  offer.state = OFFER_TALKS_PERMITTED;
  post_offer_accepted_news(offer);
  if (offer.job == JOB_CODE_PLAYER && shortlists_->rate_player(bidder_of(offer), person_of(offer)) < LOWEST_RATING) {
    post_player_rejects_move_news(offer, 0);
    offer.state = OFFER_FELL_THROUGH;
    offer.talk_round = TALKS_OVER;
    touch_shortlists(offer);
    schedule_decision(offer, WAIT_DAYS, 0);
    release_talks_flag(offer);
    clear_bidder_target(offer);
    return;
  }
  weigh_exchange_wages(offer);
}

// Each player offered in exchange must be one the seller can pay: one whose wish is above one and
// a half times the most it would pay him leaves the deal, his value joining the fee, and a
// computer seller weighs the larger cash bid again.
void TRANSFER_MANAGER::weigh_exchange_wages(TRANSFER_OFFER& offer) {
  CLUB* seller = seller_of(offer);
  const bool human_seller = human(seller);
  const bool human_talks = human_seller || human(bidder_of(offer));
  const std::vector<EXCHANGE_ENTRY> players = offer.exchange_players;
  for (const EXCHANGE_ENTRY& e : players) {
    EXCHANGE_ENTRY* entry = offer.find_exchange_entry(e.staff_id);
    STAFF* player = staff_of(e.staff_id);
    if (!entry || !player) continue;
    if (human_seller) entry->squad_status = FIRST_TEAM_STATUS;
    const int32_t wanted = market_services.desired_wage(player, seller);
    const int32_t most = market_services.max_wage(seller, player, entry->squad_status);
    if (UNAFFORDABLE_SHARE * most >= wanted || !offer.remove_exchange_player(player->id)) continue;
    post_exchange_unaffordable_news(offer, player, offer.fee);
    if (seller && !human_seller) {
      consider_bid(offer, true);
      if (offer.closed()) return;
    }
  }
  if (human_talks) post_exchange_talks_news(offer);
  schedule_decision(offer, 0, 1);
  if (human_seller) return;
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) shortlists_->link_offer(seller, staff_of(e.staff_id), offer.id);
}

void TRANSFER_MANAGER::request_delay(TRANSFER_OFFER& offer, const CLUB* club, int reason) {
  if (offer.state == OFFER_SELLER_DELAY || offer.state == OFFER_BIDDER_DELAY) return;
  ++offer.talk_round;
  const CLUB* bidder = bidder_of(offer);
  if (club && club == bidder) {
    offer.state = OFFER_BIDDER_DELAY;
    if (reason == REASON_SQUAD_FULL_NOW) {
      schedule_decision(offer, DELAY_DAYS, 0);
      return;
    }
    if (!human(seller_of(offer)) && offer.talk_round > 1 && lost_patience(offer.talk_round)) {
      reject_offer(offer, false, REASON_LOST_PATIENCE);
      return;
    }
  } else {
    offer.state = OFFER_SELLER_DELAY;
    react_to_blocked_move(offer);
    if (reason == REASON_SQUAD_FULL_NOW) {
      if (human(bidder) || !lost_patience(offer.talk_round))
        schedule_decision(offer, DELAY_DAYS, 0);
      else
        withdraw_offer(offer, false, REASON_LOST_PATIENCE);
      return;
    }
    if (!human(bidder) && offer.talk_round > 1 && lost_patience(offer.talk_round)) {
      withdraw_offer(offer, false, REASON_LOST_PATIENCE);
      return;
    }
  }
  schedule_decision(offer, DELAY_DAYS, 0);
  post_delay_news(offer, reason);
}

// The word gets out when the bidder is big enough; a player who rates the move highly may then
// turn against his club.
void TRANSFER_MANAGER::react_to_blocked_move(TRANSFER_OFFER& offer) {
  const CLUB* bidder = bidder_of(offer);
  if (bidder && utils_random(PUBLIC_DRAW) + PUBLIC_BASE < bidder->reputation) offer.public_offer = 1;
  const STAFF* person = person_of(offer);
  if (offer.public_offer != 1 || !person || !person->club || !person->player || !bidder) return;
  turn_against_club(offer, shortlists_->rate_player(bidder, person));
}

void TRANSFER_MANAGER::turn_against_club(const TRANSFER_OFFER& offer, double rating) {
  STAFF* person = person_of(offer);
  CLUB* club = person ? person->club : nullptr;
  const CLUB* bidder = bidder_of(offer);
  const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
  if (!club || !bidder || !person->player || !contract) return;
  // How much the move means to him against his temperament, ambition, professionalism and loyalty:
  // a signed 16-bit score, each term truncated as it is added.
  const int reputation = person->player->current_reputation;
  const double pull = std::min(std::pow(rating, 4), 300 * rating);
  int16_t score = 0;
  auto add = [&score](double term) { score = static_cast<int16_t>(score + static_cast<int>(term)); };
  add(8.0 * person->temperament * person->temperament);
  add(-1600);
  add(-reputation / 40);
  add(-pull);
  add(-(person->ambition * person->ambition));
  add(std::pow(person->professionalism, 3));
  add(std::pow(person->loyalty, 3));
  if (contract->listing & LISTED_AT_OWN_REQUEST) add(-(2000 + utils_random(6000)));
  if (rating < BLOCKED_RATING || score >= -utils_random(700) ||
      (score >= -4000 && person->loyalty + person->professionalism >= 15) || reputation <= 3500)
    return;
  const double kept = 1.5 * market_services.player_valuation(person, club);
  const double asked = 0.8 * market_services.asking_price(club, bidder, person, nullptr);
  const double worth = offer.get_weighted_value(false, false, false, true, true);
  const double least = std::min(kept, asked);
  if (worth < least) return;
  market_services.add_grievance(person, GRIEVANCE_MOVE_BLOCKED);
  const TRANSFER_STAFF_INFO* info = staff_info(person->id);
  if (reputation > 5250 && person->age >= 19 && person->age <= 31 && score < -8000 && contract->is_unhappy() &&
      info && !has_offers_for(person->id) && !market_services.is_awol(person)) {
    market_services.send_awol(person, club);
    if (contract->satisfaction - utils_random_margin(200, 400) < -150) staff_add_disliked_club(person, club, true);
  }
  if ((rating > 10 || score < -5000 || least < 0.75 * worth) && club->manager)
    staff_add_disliked_staff(person, club->manager, true);
}

void TRANSFER_MANAGER::accept_offer(TRANSFER_OFFER& offer, bool human_side) {
  if (!offer.loan) {
    open_contract_talks(offer, human_side);
    return;
  }
  if (human_side) offer.public_offer = 1;
  const bool turned_down = market_services.note_transfer_terms(&offer);
  offer.state = OFFER_ALL_CONTRACTS;
  post_offer_accepted_news(offer);
  if (!turned_down) return;
  post_player_rejects_move_news(offer, 0);
  offer.state = OFFER_FELL_THROUGH;
  offer.talk_round = TALKS_OVER;
  touch_shortlists(offer);
  schedule_decision(offer, WAIT_DAYS, 0);
  release_talks_flag(offer);
}
