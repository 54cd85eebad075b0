// The computer-run selling club's answer to a bid: it accepts, rejects with a reason, or answers
// with the best of up to three counter-proposals (its asking price; the bidder's players in part
// exchange; less now with clauses). Also how long a club takes before it answers a new bid.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"

using market::bidder_of;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int WEIGHT_START = 50;
constexpr double ACCEPT_SHARE = 0.85;
constexpr double COUNTER_SHARE = 0.75;
constexpr int NO_WINDOW_DAYS = 365;
constexpr int NATION_CAPS_WORD = 142;  // the nation's standing word read by the clause counter

struct COUNTER {
  std::unique_ptr<TRANSFER_OFFER> offer;
  int weight = WEIGHT_START;
};

int player_reputation(const STAFF* person) { return person && person->player ? person->player->current_reputation : 0; }

// What a bid or a counter is worth to the seller, as the bid is weighed.
int32_t weighed(const TRANSFER_OFFER& offer) { return offer.get_weighted_value(false, false, true, true, true); }

// The first refusal bit of the asking price (512-8192), 0 none.
int refusal_of(uint16_t reasons) {
  for (int bit = REASON_INDISPENSABLE; bit <= REASON_HOT_PROSPECT; bit <<= 1)
    if (reasons & bit) return bit;
  return REASON_NONE;
}

COUNTER counter_at_asking_price(CLUB* bidder, STAFF* person, int32_t price) {
  COUNTER c;
  c.offer = std::make_unique<TRANSFER_OFFER>();
  if (!c.offer->init_plain_offer(person, bidder, price)) c.offer.reset();
  return c;
}

// The bidder's players in part exchange: chosen from the seller's shortlist, so none while the
// shortlists are not in use.
COUNTER counter_with_exchange(CLUB*, STAFF*, const TRANSFER_OFFER&, int32_t) { return COUNTER{}; }

int16_t nation_word(const NATION* nation, int offset) {
  int16_t word = 0;
  if (nation) std::memcpy(&word, reinterpret_cast<const uint8_t*>(nation) + offset, sizeof word);
  return word;
}

// Less now, the rest later: for a rising young player bought by a bigger club.
COUNTER counter_with_clauses(CLUB* bidder, STAFF* person, const CLUB* seller, int32_t price) {
  const PLAYER* player = person ? person->player : nullptr;
  if (!bidder || !seller || !player || bidder->reputation - seller->reputation <= 3 ||
      player->potential_ability - player->current_ability < 25 || person->age > 30)
    return COUNTER{};
  COUNTER c = counter_at_asking_price(bidder, person, price);
  if (!c.offer) return c;
  TRANSFER_OFFER& o = *c.offer;
  const int standing = player_reputation(person) / 500;
  const int32_t later = static_cast<int32_t>(0.3 * price);
  const int32_t now = static_cast<int32_t>(0.8 * price);
  if (bidder->reputation < 15 && standing - bidder->reputation > 2) {
    o.fee = now;
    o.sell_on_percent = 20;
    c.weight = 80;
  } else if (nation_word(person->nation, NATION_CAPS_WORD) > 5000 && person->caps == 0) {
    o.international_money = later;
    o.international_count = 10;
    o.fee = now;
    c.weight = 70;
  } else if (bidder->reputation - standing > 3) {
    o.appearance_money = later;
    o.appearance_count = 20;
    o.fee = now;
    c.weight = 60;
  } else {
    return COUNTER{};
  }
  return c;
}

}  // namespace

void TRANSFER_MANAGER::consider_bid(TRANSFER_OFFER& offer, bool recheck) {
  STAFF* person = person_of(offer);
  if (!person || !person->player) {
    offer.state = OFFER_CANCELLED;
    schedule_decision(offer, 1, 0);
    return;
  }
  if (offer.loan) {
    if (!recheck) decline_offer(offer, false, REASON_NONE);
    return;
  }
  if (must_accept_offer(offer, nullptr, nullptr)) {
    if (!recheck) open_contract_talks(offer, false);
    return;
  }
  CLUB* seller = seller_of(offer);
  CLUB* bidder = bidder_of(offer);
  uint16_t reasons = 0;
  int32_t price = market_services.asking_price(seller, bidder, person, &reasons);
  int reason = refusal_of(reasons);
  if (!recheck && offer.linked_offers) {
    for (int32_t id : *offer.linked_offers) {
      const TRANSFER_OFFER* other = get_offer_slot(id);
      if (!other || other == &offer || other->closed()) continue;
      const int32_t worth = other->get_weighted_value(false, false, true, false, true);
      if (worth > price) {
        price = worth;
        reason = REASON_NONE;
      }
    }
  }
  const int32_t total = offer.get_total_value(true, false, false, true);
  const int32_t worth = weighed(offer);
  const int32_t cash = offer.get_weighted_value(false, true, true, true, true);
  bool unwanted = false;
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) {
    STAFF* x = staff_of(e.staff_id);
    const int32_t fee = std::min(price - cash, shortlists_->estimate_fee(seller, x));
    if (!recheck && !shortlists_->consider_offered_player(seller, x, fee, true)) unwanted = true;
  }
  price = std::max(price, cash);

  COUNTER counters[3] = {counter_at_asking_price(bidder, person, price),
                         counter_with_exchange(bidder, person, offer, price),
                         counter_with_clauses(bidder, person, seller, price)};
  const COUNTER* favourite = nullptr;
  for (const COUNTER& c : counters) {
    if (!c.offer) continue;
    if (!favourite || c.weight > favourite->weight) favourite = &c;
  }
  for (const COUNTER& c : counters) {
    if (c.offer && !unwanted && worth > ACCEPT_SHARE * weighed(*c.offer)) {
      if (!recheck) open_contract_talks(offer, false);
      return;
    }
  }
  if (!favourite) {
    ERROR_REPORT();
  } else {
    const int32_t favourite_worth = favourite->offer->get_weighted_value(false, false, false, false, true);
    if (worth > COUNTER_SHARE * favourite_worth && offer.fee_kind() != 1 && offer.fee_kind() != 2 && !recheck) {
      favourite->offer->set_move_kind(offer.move_kind());
      open_negotiation(offer, *favourite->offer, false);
      return;
    }
  }
  const int32_t value = person->value;
  const bool derisory = (total < 0.55 * value && value - total > 2000000) ||
                        (!recheck && total < 0.1 * value && value - total > 100000);
  reject_offer(offer, true, derisory ? REASON_UNACCEPTABLE : reason);
}

void TRANSFER_MANAGER::decision_delay(const TRANSFER_OFFER& offer, int* days, int* slots) {
  const CLUB* bidder = bidder_of(offer);
  const CLUB* seller = seller_of(offer);
  const TRANSFER_RULES* rules = bidder ? rules_for_nation(bidder->nation) : nullptr;
  int n = rules ? rules->days_to_deadline() : NO_WINDOW_DAYS;
  if (!offer.exchange_players.empty() && seller) {
    const TRANSFER_RULES* other = rules_for_nation(seller->nation);
    n = std::min(n, other ? other->days_to_deadline() : NO_WINDOW_DAYS);
  }
  if (n <= 10) {
    *days = n <= 2 ? 0 : n <= 5 ? 1 : 2;
    *slots = n <= 2 ? 1 : 1 + utils_random(3);
    return;
  }
  int wait;
  {
    const STAFF* person = person_of(offer);
    const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
    const int playing_time = contract ? contract->playing_time : -100;
    const PLAYER* player = person ? person->player : nullptr;
    if (person && offer.job == JOB_CODE_PLAYER && !player) ERROR_REPORT();
    const bool wanted = player && seller && player->potential_ability > 130 &&
                        player->potential_ability > seller->reputation / 60 && person->age < 26 &&
                        playing_time > 0 && shortlists_->rate_player(bidder, person) > 3.15;
    if (wanted) {
      wait = std::min(static_cast<int>(2.5 * n), 30);
    } else {
      wait = utils_random(playing_time / 10 + 12);
      if (wait < 1 + utils_random(3)) wait = 1 + utils_random(3);
    }
  }
  *days = wait / 3;
  *slots = wait % 3;
}

TRANSFER_OFFER* TRANSFER_MANAGER::best_rejected_offer(const STAFF* person, const CLUB* club) {
  const TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !has_offers_for(person->id) || !club) return nullptr;
  TRANSFER_OFFER* first = nullptr;
  for (const auto& o : offers_)
    if (o && o->person_id == person->id) {
      first = o.get();
      break;
    }
  auto may_take_up = [club](const TRANSFER_OFFER& o) {
    return o.state == OFFER_REJECTED && (o.club_id == club->id || o.public_offer == 1);
  };
  if (!first) return nullptr;
  if (!first->linked_offers) return may_take_up(*first) ? first : nullptr;
  TRANSFER_OFFER* best = nullptr;
  int32_t best_worth = 0;
  for (int32_t id : *first->linked_offers) {
    TRANSFER_OFFER* o = get_offer_slot(id);
    if (!o || !may_take_up(*o)) continue;
    const int32_t worth = o->get_total_value(false, false, false, true);
    if (!best || worth > best_worth) {
      best = o;
      best_worth = worth;
    }
  }
  return best;
}
