// The bidding club's answer to the terms a selling club proposed: a computer bidder bids again on
// the seller's counter-proposal (without the exchange players it cannot spare) or pulls out, and
// answers the loan terms a human seller proposed with a loan offer of its own.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "code/contracts/staff_contract.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"

using market::bidder_of;
using market::person_of;
using market::staff_of;

namespace {

constexpr int NEGOTIATED_FEE = 2;  // the terms are the seller's own counter-proposal
constexpr int SHARE_STEP = 10;
constexpr int FULL_SHARE = 100;
constexpr int LOAN_STATUS_ANY = 255;
constexpr int SHORTEST_LOAN_DAYS = 7;
constexpr int DEFAULT_LOAN_DAYS = 14;
constexpr int ENTRY_DONE = 1;
constexpr uint32_t GRIEVANCE_LET_DOWN = 0x800000;

// The worth of terms to the bidder: clauses and the sell-on share counted, the exchange players
// left out, the instalments weighted.
int32_t bidder_worth(const TRANSFER_OFFER& offer) { return offer.get_weighted_value(false, true, false, true, true); }

}  // namespace

STAFF_CONTRACT* TRANSFER_MANAGER::find_loan_terms(int32_t person_id, int32_t club_id) {
  for (STAFF_CONTRACT& terms : loan_terms_)
    if (terms.staff_id == person_id && terms.club_id == club_id) return &terms;
  return nullptr;
}

void TRANSFER_MANAGER::set_loan_terms(const STAFF_CONTRACT& terms) {
  if (STAFF_CONTRACT* kept = find_loan_terms(terms.staff_id, terms.club_id))
    *kept = terms;
  else
    loan_terms_.push_back(terms);
}

int TRANSFER_MANAGER::loan_wage_share(const STAFF_CONTRACT& terms, const STAFF_CONTRACT& main, const CLUB* bidder,
                                      const STAFF* person) {
  // A main wage of 0 or not yet fixed has no share to speak of; a share asked above the whole wage
  // is the whole wage.
  if (main.wage <= 0) return 0;
  const int64_t asked = static_cast<int64_t>(std::max(terms.wage, 0)) * FULL_SHARE / main.wage;
  int share = static_cast<int>(std::clamp<int64_t>(asked, 0, FULL_SHARE)) / SHARE_STEP * SHARE_STEP;
  const int32_t most = market_services.max_wage(bidder, person, LOAN_STATUS_ANY);
  while (share > 0 && static_cast<int64_t>(main.wage) * share / FULL_SHARE > most) share -= SHARE_STEP;
  return std::max(share, 0);
}

void TRANSFER_MANAGER::answer_loan_terms(TRANSFER_OFFER& offer) {
  STAFF* person = person_of(offer);
  CLUB* bidder = bidder_of(offer);
  const STAFF_CONTRACT* terms = find_loan_terms(offer.person_id, offer.club_id);
  const STAFF_CONTRACT* main = person ? market_services.main_contract(person) : nullptr;
  if (!terms || !main || !bidder) {
    ERROR_REPORT();
    offer.state = OFFER_CANCELLED;
    schedule_decision(offer, 1, 0);
    return;
  }
  const int share = loan_wage_share(*terms, *main, bidder, person);
  DATE end = terms->end_date;
  if (!(current_date < end) || end.days_since(current_date) < SHORTEST_LOAN_DAYS) end = current_date.add_days(DEFAULT_LOAN_DAYS);
  const uint8_t option1 = terms->release_clause[0], option2 = terms->release_clause[1];
  TRANSFER_OFFER loan;
  STAFF_CONTRACT contract{};
  if (!loan.init_loan_offer(person, bidder) ||
      !contract.make_loan(person, bidder, end, static_cast<int8_t>(share), option1, option2))
    return;
  const int32_t id = add_transfer_offer(loan, &contract);
  if (id >= 0) market_services.store_contract_offer(contract, id, loan.transfer_id, JOB_CODE_PLAYER);
}

void TRANSFER_MANAGER::submit_negotiated_offer(TRANSFER_OFFER& offer, bool recheck) {
  const TRANSFER_OFFER* source = recheck ? &offer : get_negotiation_slot(offer.negotiation);
  if (!source) {
    offer.state = OFFER_CANCELLED;
    schedule_decision(offer, 1, 0);
    return;
  }
  std::unique_ptr<TRANSFER_OFFER> terms = source->copy_terms();
  terms->negotiation = -1;
  CLUB* bidder = bidder_of(offer);
  STAFF* person = person_of(offer);
  const bool staff_job = offer.job != JOB_CODE_PLAYER;
  if (shortlists_->entry_flags(bidder, person, staff_job) < 0) {
    withdraw_offer(offer, false, REASON_BIDDER_GAVE_UP);
    return;
  }
  const int32_t most = shortlists_->estimate_fee(bidder, person);
  int64_t worth = bidder_worth(*terms);
  int64_t removed = 0;
  std::vector<EXCHANGE_ENTRY> kept;
  for (const EXCHANGE_ENTRY& e : terms->exchange_players) {
    const STAFF* x = staff_of(e.staff_id);
    const int32_t price = x ? market_services.asking_price(x->club, nullptr, x, nullptr) : 0;
    if (worth + price > most) {
      removed += price;
    } else {
      worth += price;
      kept.push_back(e);
    }
  }
  terms->exchange_players = std::move(kept);
  terms->set_fee_kind(NEGOTIATED_FEE);
  if (worth <= most) {
    terms->fee += static_cast<int32_t>(std::clamp<int64_t>(removed, 0, most - worth));
    if (terms->get_total_value(false, true, false, true) > market_services.transfer_budget(bidder, person)) {
      shortlists_->update_entry(bidder, person, staff_job, ENTRY_DONE);
      withdraw_offer(offer, false, REASON_BIDDER_GAVE_UP);
    } else if (!recheck) {
      add_transfer_offer(*terms, nullptr);
    }
    return;
  }
  shortlists_->update_entry(bidder, person, staff_job, ENTRY_DONE);
  const CLUB* buyer = bidder;
  withdraw_offer(offer, false, REASON_BIDDER_GAVE_UP);
  feel_let_down(person, buyer, static_cast<int32_t>(std::min<int64_t>(worth, INT32_MAX)));
}

namespace {

// How let down a player feels, from his grievances, ambition, loyalty, his view of the bidder
// and his age, as the factor on the price he thinks he is worth.
double let_down_factor(const STAFF& person, const STAFF_CONTRACT& contract, const CLUB* bidder) {
  int score = 0;
  if (contract.grievances != 0) score += 5;
  if (contract.grievances & 0x101) score += 5;
  score += person.ambition == 20 ? 2 : person.ambition >= 16 ? 1 : 0;
  score += person.loyalty == 1 ? 3 : person.loyalty <= 4 ? 1 : person.loyalty == 20 ? -3 : person.loyalty >= 16 ? -1 : 0;
  if (staff_favours_club(&person, bidder))
    score -= 2;
  else if (staff_dislikes_club(&person, bidder))
    score += 2;
  score -= person.age < 20 ? 4 : person.age <= 22 ? 2 : 0;
  if (score > 10) return 0.9;
  if (score >= 9) return 0.95;
  if (score >= 6) return 1.0;
  if (score >= 4) return 1.1;
  if (score >= 2) return 1.25;
  if (score == 1) return 1.5;
  if (score == 0) return 1.75;
  return score < -2 ? 2.5 : 2.0;
}

// The price a player thinks he is worth, from his value at his club.
double own_price(int32_t value) {
  if (value < 500000) return value * 8.0;
  if (value < 2500000) return (value - 500000) * 2.0 + 2000000;
  return (value - 2500000) * 1.25 + 6000000;
}

}  // namespace

void TRANSFER_MANAGER::feel_let_down(STAFF* person, const CLUB* bidder, int32_t worth) {
  const STAFF_CONTRACT* contract = person ? market_services.main_contract(person) : nullptr;
  CLUB* club = person ? person->club : nullptr;
  if (!contract || contract->contract_type() == CONTRACT_TRIAL || !club || !bidder) return;
  const DATE joined = person->club_joined;
  if (current_date.days_since(joined) <= 5 * person->loyalty + person->professionalism + 210) return;
  const bool wants_away = bidder->reputation - club->reputation > 1250 || staff_listed_by_request(person, club) ||
                          (contract->get_flags() & 0x08) || (contract->grievances & 0x14);
  if (!wants_away) return;
  const double price = static_cast<int64_t>(own_price(market_services.player_valuation(person, club)) *
                                            let_down_factor(*person, *contract, bidder));
  if (worth > 17500000 || worth > 1.5 * price ||
      (worth > 250000 && worth > price && utils_random(person->temperament + 1) != 0))
    market_services.add_grievance(person, GRIEVANCE_LET_DOWN);
}
