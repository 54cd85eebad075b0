// The market's steps that are still to be built, each standing in as a market without it: nothing
// happens, so a queued offer stays as it is (the weekly sweep queues it again). Each step leaves
// this file when its own file brings it: the offer steps (talks, rejections, withdrawals, counter
// terms), the selling club's answer and its delay, the personal terms and confirmations, work
// permits, free transfers, instalments, past and future transfers, the transfer news and the
// computer clubs' shortlists.
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"

// ---- the offer steps ----
void TRANSFER_MANAGER::open_contract_talks(TRANSFER_OFFER&, bool) {}
void TRANSFER_MANAGER::decline_offer(TRANSFER_OFFER&, bool, int) {}
void TRANSFER_MANAGER::reject_offer(TRANSFER_OFFER&, bool, int) {}
void TRANSFER_MANAGER::withdraw_offer(TRANSFER_OFFER&, bool, int) {}
void TRANSFER_MANAGER::answer_loan_terms(TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::submit_negotiated_offer(TRANSFER_OFFER&, bool) {}

// ---- the selling club's answer: no answer yet; a new bid is looked at the next day ----
void TRANSFER_MANAGER::consider_bid(TRANSFER_OFFER&, bool) {}
void TRANSFER_MANAGER::decision_delay(const TRANSFER_OFFER&, int* days, int* slots) {
  *days = 1;
  *slots = 0;
}

// ---- personal terms, confirmations and the deal carried out ----
void TRANSFER_MANAGER::offer_contract_for_deal(CLUB*, STAFF*, TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::seek_club_confirmations(TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::finalise_deal(TRANSFER_OFFER&, bool) {}

// ---- work permits: nobody needs one ----
int TRANSFER_MANAGER::apply_for_work_permits(TRANSFER_OFFER&, bool) { return 1; }
bool TRANSFER_MANAGER::needs_work_permit(const STAFF*, const CLUB*, bool) { return false; }
void TRANSFER_MANAGER::set_up_work_permit(STAFF*) {}
void TRANSFER_MANAGER::update_work_permits() {}

// ---- free transfers, instalments, past and future transfers ----
void TRANSFER_MANAGER::process_free_transfer_list() {}
void TRANSFER_MANAGER::pay_monthly_instalments() {}
void TRANSFER_MANAGER::clear() {}
void TRANSFER_MANAGER::complete_due_future_transfers() {}

// ---- the transfer news ----
void TRANSFER_MANAGER::post_new_bid_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_loan_offer_news(const TRANSFER_OFFER&, const STAFF_CONTRACT*) {}
void TRANSFER_MANAGER::post_counter_proposal_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_loan_negotiation_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_offer_accepted_news(const TRANSFER_OFFER&) {}
void TRANSFER_MANAGER::post_player_rejects_move_news(const TRANSFER_OFFER&, int) {}
void TRANSFER_MANAGER::post_transfer_on_hold_news(const TRANSFER_OFFER&, const CLUB*, const NATION*) {}

// ---- the computer clubs' shortlists: no club targets anybody, and none lets a player go ----
void SHORTLIST_MANAGER::clear_offers_for_person(const CLUB*, const STAFF*) {}
void SHORTLIST_MANAGER::mark_rival_interest(const STAFF*, const CLUB*, const std::shared_ptr<std::vector<int32_t>>&) {}
int SHORTLIST_MANAGER::sell_decision(const CLUB*, const STAFF*, int32_t, const CLUB*, bool) { return SELL_REFUSE; }
