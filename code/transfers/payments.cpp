// The money of the market: the one booking every fee, instalment, clause payment and release goes
// through; the fee of a deal with its instalments and clauses; the sell-on and appearance clauses
// settled and removed; the monthly instalments with the clubs' weekly commitments.
#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/observer.h"
#include "framework/message_box.h"

using market::club_of;
using market::person_of;
using market::seller_of;
using market::staff_of;

namespace {

constexpr int32_t SMALLEST_SHARE = 1000;
constexpr int KIND_FIRST_TEAM = 2;

int32_t trunc_share(double amount) { return static_cast<int32_t>(amount); }

// The weekly commitment of the club moves by the amount (none without a finance record).
void commit(CLUB* club, int32_t amount) {
  int32_t c = 0;
  if (club && market_services.transfer_commitment(club, &c)) market_services.set_transfer_commitment(club, c + amount);
}

}  // namespace

void TRANSFER_MANAGER::book_money(CLUB* payer, CLUB* payee, int32_t amount, int kind) {
  if (amount <= 0 || (!payer && !payee)) return;
  if (kind == MONEY_SIGNING_FEE) market_services.add_contract_payment(payer, amount);
  else if (kind == MONEY_COMPENSATION) market_services.add_release_payment(payer, amount);
  else market_services.transfer_money(payer, payee, amount);
  if (!market_observer) return;
  MARKET_EVENT e{MARKET_PAYMENT, -1, payer ? payer->id : -1, payee ? payee->id : -1, amount, -1, 0, 0};
  e.reason = static_cast<int16_t>(kind);
  market_observer(e);
}

void TRANSFER_MANAGER::book_transfer_fees(const TRANSFER_OFFER& offer) {
  CLUB* seller = seller_of(offer);
  CLUB* buyer = market::bidder_of(offer);
  const STAFF* person = person_of(offer);
  if (!seller || !buyer || !person) return;
  const int n = offer.instalment_months;
  const int32_t part = n > 0 ? offer.fee / n : offer.fee;
  // The remainder of an uneven split goes with the first payment, so that the parts add up to the fee.
  const int32_t first = n > 0 ? offer.fee - part * (n - 1) : offer.fee;
  market_services.record_club_transfer(offer.fee, buyer, seller);
  book_money(buyer, seller, first, MONEY_FEE);
  if (n > 1) {
    instalments_.push_back(INSTALMENT{part, buyer->id, seller->id, static_cast<int8_t>(n - 1)});
    const int32_t weekly = trunc_share(part * 5.0 / 21.0);
    commit(buyer, -weekly);
    commit(seller, weekly);
  }
  if (offer.sell_on_percent > 0)
    add_next_sale_percentage(NEXT_SALE_CLAUSE{offer.sell_on_percent, buyer->id, seller->id, person->id});
  if (offer.appearance_money > 0)
    add_first_team_appearance_money(APPEARANCE_CLAUSE{person->id, offer.appearance_money, offer.appearance_count, seller->id});
  if (offer.international_money > 0)
    add_international_team_appearance_money(
        APPEARANCE_CLAUSE{person->id, offer.international_money, offer.international_count, seller->id});
}

void TRANSFER_MANAGER::add_next_sale_percentage(const NEXT_SALE_CLAUSE& clause) {
  next_sale_clauses_.push_back(clause);
  std::stable_sort(next_sale_clauses_.begin(), next_sale_clauses_.end(), [](const NEXT_SALE_CLAUSE& a, const NEXT_SALE_CLAUSE& b) {
    return a.staff_id != b.staff_id ? a.staff_id < b.staff_id : a.buying_club < b.buying_club;
  });
  if (TRANSFER_STAFF_INFO* info = staff_info(clause.staff_id)) info->flags |= TRANSFER_INFO_NEXT_SALE_CLAUSE;
}

namespace {
void add_sorted(std::vector<APPEARANCE_CLAUSE>& list, const APPEARANCE_CLAUSE& clause) {
  list.push_back(clause);
  std::stable_sort(list.begin(), list.end(),
                   [](const APPEARANCE_CLAUSE& a, const APPEARANCE_CLAUSE& b) { return a.staff_id < b.staff_id; });
}
}  // namespace

void TRANSFER_MANAGER::add_first_team_appearance_money(const APPEARANCE_CLAUSE& clause) {
  add_sorted(first_team_apps_, clause);
  if (TRANSFER_STAFF_INFO* info = staff_info(clause.staff_id)) info->flags |= TRANSFER_INFO_APPEARANCE_CLAUSE;
}

void TRANSFER_MANAGER::add_international_team_appearance_money(const APPEARANCE_CLAUSE& clause) {
  add_sorted(international_apps_, clause);
  if (TRANSFER_STAFF_INFO* info = staff_info(clause.staff_id)) info->flags |= TRANSFER_INFO_INTERNATIONAL_CLAUSE;
}

void TRANSFER_MANAGER::pay_next_sale_percentage(const STAFF& player, const TRANSFER_OFFER& offer) {
  const STAFF_CONTRACT* main = market_services.main_contract(&player);
  CLUB* club = main ? club_of(main->club_id) : nullptr;
  if (!club) return;
  const auto found = std::find_if(next_sale_clauses_.begin(), next_sale_clauses_.end(), [&](const NEXT_SALE_CLAUSE& c) {
    return c.staff_id == player.id && c.buying_club == club->id;
  });
  if (found == next_sale_clauses_.end()) return;
  int64_t base = 0;
  if (player.id == offer.person_id) {
    base = offer.fee;
    for (const EXCHANGE_ENTRY& e : offer.exchange_players)
      if (const STAFF* s = staff_of(e.staff_id)) base += s->value;
  } else {
    base = market_services.player_valuation(&player, club);
  }
  const int64_t share = found->percent * base / 100;
  if (share < SMALLEST_SHARE) return;
  CLUB* beneficiary = club_of(found->beneficiary_club);
  const auto paid = static_cast<int32_t>(std::min<int64_t>(share, INT32_MAX));
  book_money(club, beneficiary, paid, MONEY_CLAUSE);
  post_sell_on_paid_news(player, beneficiary, club, found->percent, paid, &offer);
  market_services.record_club_transfer(static_cast<int32_t>(std::min<int64_t>(share, INT32_MAX)), club, beneficiary);
}

int TRANSFER_MANAGER::pay_appearance_money(const STAFF& player, int count, int kind) {
  const STAFF_CONTRACT* main = market_services.main_contract(&player);
  CLUB* club = main ? club_of(main->club_id) : nullptr;
  if (!club) return 0;
  const APPEARANCE_CLAUSE* clause = kind == CLAUSE_INTERNATIONAL ? find_international_clause(&player) : find_first_team_clause(&player);
  // Paid once, at the first count that reaches the trigger (the clause goes with the payment).
  if (!clause || count <= 0 || count < clause->appearances) return 0;
  CLUB* beneficiary = club_of(clause->beneficiary_club);
  CLUB* payer = player.club ? player.club : club;
  book_money(payer, beneficiary, clause->amount, MONEY_CLAUSE);
  post_appearance_money_news(player, beneficiary, payer, clause->amount, count, kind);
  market_services.record_club_transfer(clause->amount, payer, beneficiary);
  return 1;
}

namespace {
// The flag is cleared and the player's first record goes.
template <typename CLAUSE>
void remove_first(std::vector<CLAUSE>& list, TRANSFER_STAFF_INFO* info, uint8_t flag, int32_t staff_id) {
  if (info) info->flags &= static_cast<uint8_t>(~flag);
  auto found = std::find_if(list.begin(), list.end(), [staff_id](const CLAUSE& c) { return c.staff_id == staff_id; });
  if (found != list.end()) list.erase(found);
}
}  // namespace

void TRANSFER_MANAGER::remove_next_sale_percentage(int32_t staff_id) {
  remove_first(next_sale_clauses_, staff_info(staff_id), TRANSFER_INFO_NEXT_SALE_CLAUSE, staff_id);
}
void TRANSFER_MANAGER::remove_first_team_appearance_money(int32_t staff_id) {
  remove_first(first_team_apps_, staff_info(staff_id), TRANSFER_INFO_APPEARANCE_CLAUSE, staff_id);
}
void TRANSFER_MANAGER::remove_international_team_appearance_money(int32_t staff_id) {
  remove_first(international_apps_, staff_info(staff_id), TRANSFER_INFO_INTERNATIONAL_CLAUSE, staff_id);
}

int TRANSFER_MANAGER::appearances_since_clause(const STAFF& player, int flag) {
  if (flag == TRANSFER_INFO_INTERNATIONAL_CLAUSE) {
    const TRANSFER_STAFF_INFO* info = staff_info(player.id);
    return player.caps - (info ? info->caps_at_move : 0);
  }
  const STAFF_CONTRACT* main = market_services.main_contract(&player);
  return main ? main->appearances : 0;
}

void TRANSFER_MANAGER::settle_clauses_on_sale(const TRANSFER_OFFER& offer) {
  std::vector<int32_t> people{int32_t{offer.person_id}};
  for (const EXCHANGE_ENTRY& e : offer.exchange_players) people.push_back(int32_t{e.staff_id});
  for (int32_t id : people) {
    const STAFF* player = staff_of(id);
    const TRANSFER_STAFF_INFO* info = staff_info(id);
    if (!player || !info) continue;
    const uint8_t flags = info->flags;
    if (flags & TRANSFER_INFO_NEXT_SALE_CLAUSE) {
      pay_next_sale_percentage(*player, offer);
      remove_next_sale_percentage(id);
    }
    // Appearance money not yet earned lapses with the sale.
    if (flags & TRANSFER_INFO_APPEARANCE_CLAUSE) remove_first_team_appearance_money(id);
    if (flags & TRANSFER_INFO_INTERNATIONAL_CLAUSE) remove_international_team_appearance_money(id);
  }
}

void TRANSFER_MANAGER::pay_monthly_instalments() {
  std::vector<uint8_t> paying(static_cast<size_t>(std::max(db_club_count, 0)), 0);
  std::vector<uint8_t> receiving(paying.size(), 0);
  for (size_t i = 0; i < instalments_.size();) {
    INSTALMENT& in = instalments_[i];
    CLUB* payer = club_of(in.paying_club);
    CLUB* payee = club_of(in.receiving_club);
    book_money(payer, payee, in.amount, MONEY_INSTALMENT);
    --in.payments_left;
    const int32_t step = in.payments_left < 4 ? trunc_share(0.2 * in.amount)
                         : in.payments_left < 8 ? trunc_share(0.1 * in.amount) : 0;
    commit(payer, step);
    commit(payee, -step);
    if (in.payments_left <= 0) {
      instalments_.erase(instalments_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (payer) paying[static_cast<size_t>(payer->id)] = 1;
    if (payee) receiving[static_cast<size_t>(payee->id)] = 1;
    ++i;
  }
  for (int32_t id = 0; id < db_club_count; ++id) {
    int32_t c = 0;
    if (!market_services.transfer_commitment(&db_clubs[id], &c)) continue;
    const bool pays = paying[static_cast<size_t>(id)], receives = receiving[static_cast<size_t>(id)];
    if ((!pays && !receives) || (pays && !receives && c > 0) || (receives && !pays && c < 0))
      market_services.set_transfer_commitment(&db_clubs[id], 0);
  }
}
