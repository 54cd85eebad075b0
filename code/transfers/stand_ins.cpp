// The market's steps that are still to be built, each standing in as a market without it: no news
// is posted and no computer club targets anybody. Each step leaves this file when its own file
// brings it: the transfer news and the computer clubs' shortlists.
#include "code/database/db_people_records.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"

// ---- the transfer news ----
void TRANSFER_MANAGER::post_new_bid_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_loan_offer_news(const TRANSFER_OFFER&, const STAFF_CONTRACT*) {}
void TRANSFER_MANAGER::post_counter_proposal_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_loan_negotiation_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_offer_accepted_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_player_rejects_move_news(const TRANSFER_OFFER&, int) {}
void TRANSFER_MANAGER::post_bid_answer_news(const TRANSFER_OFFER&, int) {}
void TRANSFER_MANAGER::post_delay_news(const TRANSFER_OFFER&, int) {}
void TRANSFER_MANAGER::post_transfer_on_hold_news(const TRANSFER_OFFER&, const CLUB*, const NATION*) {}
void TRANSFER_MANAGER::post_exchange_removed_news(const TRANSFER_OFFER&, const STAFF*, int32_t, int) {}
void TRANSFER_MANAGER::post_deal_collapsed_news(const TRANSFER_OFFER&, const CLUB*, int) {}
void TRANSFER_MANAGER::post_exchange_unaffordable_news(const TRANSFER_OFFER&, const STAFF*, int32_t) {}
void TRANSFER_MANAGER::post_exchange_talks_news(const TRANSFER_OFFER&) {}

// ---- the computer clubs' shortlists: no club targets anybody, and none lets a player go ----
void SHORTLIST_MANAGER::clear_offers_for_person(const CLUB*, const STAFF*) {}
void SHORTLIST_MANAGER::mark_rival_interest(const STAFF*, const CLUB*, const std::shared_ptr<std::vector<int32_t>>&) {}
int SHORTLIST_MANAGER::sell_decision(const CLUB*, const STAFF*, int32_t, const CLUB*, bool) { return SELL_REFUSE; }
// No club wants a player offered in exchange; a fee is the player's value; a rating the start of
// another club's player.
int32_t SHORTLIST_MANAGER::estimate_fee(const CLUB*, const STAFF* person) { return person ? person->value : 0; }
bool SHORTLIST_MANAGER::consider_offered_player(const CLUB*, const STAFF*, int32_t, bool) { return false; }
double SHORTLIST_MANAGER::rate_player(const CLUB*, const STAFF*) { return 2.75; }
int SHORTLIST_MANAGER::get_interested_clubs(const STAFF*, bool, bool, bool, CLUB**, int) { return 0; }
int SHORTLIST_MANAGER::entry_flags(const CLUB*, const STAFF*, bool) { return -1; }
void SHORTLIST_MANAGER::update_entry(const CLUB*, const STAFF*, bool, int) {}
void SHORTLIST_MANAGER::link_offer(const CLUB*, const STAFF*, int32_t) {}
