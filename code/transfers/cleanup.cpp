// Clearing the market around a deal: players taken out of other deals, a person's offers closed,
// an offer cancelled when its deal collapses, a club's offers cancelled when it changes hands, the
// deal's contract offers marked dead, the pending-contract flag and the refusal a squad status gives.
#include <algorithm>
#include <vector>

#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"

using market::bidder_of;
using market::club_of;
using market::human;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int CLOSED_DAYS = 10;
constexpr int COLLAPSED_DAYS = 20;
constexpr uint8_t TALKS_OVER = 3;
constexpr uint8_t CONTRACT_OFFER_DEAD = 4;
constexpr int SQUAD_PLACES = 50;

bool is_national_side(const CLUB* club) { return club && db_nation_clubs && club >= db_nation_clubs; }

}  // namespace

void TRANSFER_MANAGER::drop_exchange_player(STAFF* player, TRANSFER_OFFER& offer, bool from_this_offer, int reason) {
  if (!player) return;
  if (from_this_offer) {
    if (!offer.find_exchange_entry(player->id) || !offer.remove_exchange_player(player->id)) return;
    post_exchange_removed_news(offer, player, offer.fee, reason);
    CLUB* seller = seller_of(offer);
    if (seller && !human(seller)) {
      consider_bid(offer, true);
      if (offer.closed()) return;
    }
    seek_club_confirmations(offer);
    return;
  }
  const TRANSFER_STAFF_INFO* info = staff_info(player->id);
  if (!info || exchange_count_of(player->id) == 0) return;
  std::vector<int32_t> ids;
  get_offers_from_club(player, &ids);
  for (int32_t id : ids) {
    TRANSFER_OFFER* other = get_offer_slot(id);
    if (!other || other == &offer || !other->remove_exchange_player(player->id)) continue;
    post_exchange_removed_news(*other, player, other->fee, REASON_NONE);
    seek_club_confirmations(*other);
  }
}

void TRANSFER_MANAGER::release_deal_players(TRANSFER_OFFER& offer) {
  drop_exchange_player(person_of(offer), offer, false, REASON_NONE);
  const std::vector<EXCHANGE_ENTRY> players = offer.exchange_players;
  for (const EXCHANGE_ENTRY& e : players) {
    STAFF* player = staff_of(e.staff_id);
    drop_exchange_player(player, offer, false, REASON_NONE);
    close_person_offers(player);
  }
}

void TRANSFER_MANAGER::close_person_offers(const STAFF* person) {
  const TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !has_offers_for(person->id)) return;
  std::vector<int32_t> ids;
  get_person_offers(person->id, &ids, false);
  for (int32_t id : ids) {
    TRANSFER_OFFER* offer = get_offer_slot(id);
    if (!offer) continue;
    if (offer->state == OFFER_FUTURE) remove_future_transfer(*offer);
    offer->state = OFFER_FELL_THROUGH;
    offer->talk_round = TALKS_OVER;
    touch_shortlists(*offer);
    schedule_decision(*offer, CLOSED_DAYS, 0);
    release_talks_flag(*offer);
  }
}

void TRANSFER_MANAGER::cancel_offer(TRANSFER_OFFER& offer, const CLUB* club, int reason, bool remove_future, bool tell) {
  if (offer.state == OFFER_FUTURE) {
    set_future_transfer_mark(offer.person_id, false);
    for (const EXCHANGE_ENTRY& e : offer.exchange_players) set_future_transfer_mark(e.staff_id, false);
    if (remove_future) remove_future_transfer(offer);
  }
  offer.state = OFFER_CANCELLED;
  withdraw_deal_contract_offers(offer);
  touch_shortlists(offer);
  if (tell) post_deal_collapsed_news(offer, club, reason);
  schedule_decision(offer, COLLAPSED_DAYS, 0);
  release_talks_flag(offer);
  clear_bidder_target(offer);
  drop_contract_offers(offer);
}

// A club that changes hands: its bids, and the bids for its people, collapse (reason 11).
void TRANSFER_MANAGER::remove_club_offers(const CLUB* club) {
  if (!club || is_national_side(club)) return;
  auto collapse = [this, club](TRANSFER_OFFER& offer) {
    offer.state = OFFER_CANCELLED;
    withdraw_deal_contract_offers(offer);
    touch_shortlists(offer);
    drop_contract_offers(offer);
    schedule_decision(offer, CLOSED_DAYS, 0);
    post_deal_collapsed_news(offer, club, REASON_MANAGER_CHANGED);
    release_talks_flag(offer);
  };
  for (const auto& o : offers_)
    if (o && o->club_id == club->id && !o->closed() && o->state != OFFER_FUTURE) collapse(*o);
  STAFF* squad[2 * SQUAD_PLACES] = {};
  club_squad_with_linked(club, squad, false);
  for (STAFF* person : squad) {
    if (!person) continue;
    std::vector<int32_t> ids;
    get_person_offers(person->id, &ids, false);
    for (int32_t id : ids) {
      TRANSFER_OFFER* offer = get_offer_slot(id);
      if (offer && offer->state != OFFER_FUTURE && !offer->free_move) collapse(*offer);
    }
  }
}

void TRANSFER_MANAGER::withdraw_deal_contract_offers(const TRANSFER_OFFER& offer) {
  market_services.set_contract_offer_answer(person_of(offer), bidder_of(offer), CONTRACT_OFFER_DEAD);
  const CLUB* seller = seller_of(offer);
  if (!seller) return;
  for (const EXCHANGE_ENTRY& e : offer.exchange_players)
    market_services.set_contract_offer_answer(staff_of(e.staff_id), seller, CONTRACT_OFFER_DEAD);
}

void TRANSFER_MANAGER::set_pending_contract(int32_t person_id) {
  if (TRANSFER_STAFF_INFO* info = staff_info(person_id)) info->flags |= TRANSFER_INFO_CONTRACT_OFFER;
}

void TRANSFER_MANAGER::clear_pending_contract(int32_t person_id) {
  if (TRANSFER_STAFF_INFO* info = staff_info(person_id)) info->flags &= ~TRANSFER_INFO_CONTRACT_OFFER;
}

bool TRANSFER_MANAGER::get_pending_contract_club(const STAFF* person, CLUB** club) {
  TRANSFER_STAFF_INFO* info = person ? staff_info(person->id) : nullptr;
  if (!info || !(info->flags & TRANSFER_INFO_CONTRACT_OFFER)) return false;
  CLUB* offering = club_of(market_services.pending_offer_club(person));
  if (!offering) {
    info->flags &= ~TRANSFER_INFO_CONTRACT_OFFER;
    return false;
  }
  if (club) *club = offering;
  return true;
}

int TRANSFER_MANAGER::refusal_squad_status(const STAFF* person, int reason) const {
  const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
  if (!contract || !person->club || contract->club_id != person->club->id) return 0;
  switch (reason) {
    case REASON_INDISPENSABLE:
      return 1;
    case REASON_FIRST_TEAM_PLAYER:
      return 2;
    case REASON_HOT_PROSPECT:
      return 5;
    default:
      return contract->squad_status();
  }
}
