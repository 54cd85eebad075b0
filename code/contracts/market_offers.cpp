// What the contract pass asks of the transfer market's stored offers: whether one for the person
// is still before its contract stage (the market's offers for him alone are read), and whether one
// names him at all (most people asked are named by no offer, which the market's counts tell
// without a walk of its offers).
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

// Check mode walks every offer as well; a different answer is counted, reported and given.
bool CONTRACT_MANAGER::has_early_offer(const STAFF* person) {
  const TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market) return false;
  const int32_t id = person->id;
  const bool found = market->any_offer_for(id, [id](const TRANSFER_OFFER& offer) { return before_contract_stage(offer, id); });
  if (!check_index) return found;
  const bool walked = market_offer_passes(person, before_contract_stage);
  if (walked != found) {
    ++index_mismatches;
    error_report_detail(__FILE__, __LINE__, "contract pass: the market's offers for a person miss one or hold another's");
  }
  return walked;
}

bool CONTRACT_MANAGER::open_offer_for(const STAFF* person) { return market_offer_passes(person, names); }
