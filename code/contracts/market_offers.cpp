// What the contract pass asks of the transfer market's stored offers: whether one for the person
// is still before its contract stage, and whether one names him at all. Most people asked about
// are named by no offer, which the market's counts tell without a walk of its offers.
#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/transfers/manager.h"
#include "framework/message_box.h"

namespace {

bool before_contract_stage(const TRANSFER_OFFER& offer, int32_t person) {
  if (offer.person_id != person) return false;
  switch (offer.state) {
    case OFFER_NEW:
    case OFFER_COUNTERED:
    case OFFER_AWAITING_HUMAN:
    case OFFER_TALKS_PERMITTED:
    case OFFER_SELLER_DELAY:
    case OFFER_BIDDER_DELAY: return true;
    default: return false;
  }
}

bool names(const TRANSFER_OFFER& offer, int32_t person) {
  return offer.person_id == person || offer.find_exchange_entry(person);
}

}  // namespace

// The first offer in slot order that passes the test. In check mode the offers are walked for a
// person the counts say none names as well, and an offer found then is reported.
bool CONTRACT_MANAGER::market_offer_passes(const STAFF* person, bool (*test)(const TRANSFER_OFFER&, int32_t)) {
  const TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market) return false;
  const bool named = market->offers_may_name(person->id);
  if (!named && !check_index) return false;
  bool found = false;
  for (int32_t slot = 0; slot < market->offers_size() && !found; ++slot) {
    const TRANSFER_OFFER* offer = market->get_offer_slot(slot);
    found = offer && test(*offer, person->id);
  }
  if (found && !named) {
    ++index_mismatches;
    error_report_detail(__FILE__, __LINE__, "contract pass: an offer names a person the market counts in none");
  }
  return found;
}

bool CONTRACT_MANAGER::has_early_offer(const STAFF* person) { return market_offer_passes(person, before_contract_stage); }

bool CONTRACT_MANAGER::open_offer_for(const STAFF* person) { return market_offer_passes(person, names); }
