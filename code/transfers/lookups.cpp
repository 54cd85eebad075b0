// The market's lookups of people, clubs and an offer's sides.
#include "code/transfers/lookups.h"

#include "code/contracts/manager.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/transfers/market_services.h"
#include "code/transfers/offer.h"

namespace market {

bool human(const CLUB* club) { return club && human_controls_club(club, 0, 1); }
bool on_loan(const STAFF* person) {
  return current_contract_manager && current_contract_manager->get_loan_contract(person) != nullptr;
}
STAFF* person_of(const TRANSFER_OFFER& offer) { return staff_of(offer.person_id); }
CLUB* bidder_of(const TRANSFER_OFFER& offer) { return club_of(offer.club_id); }
CLUB* seller_of(const TRANSFER_OFFER& offer) {
  const STAFF* person = person_of(offer);
  return person ? club_of(market_services.contract_club(person)) : nullptr;
}

}  // namespace market
