// One transfer offer: its set-up as a loan request or a plain bid, its values to the clubs, the
// answers and the exchange players, and the comparison of two offers' terms.
#include "code/transfers/offer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/selection/team_selection.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"

using market::club_of;
using market::staff_of;

namespace {
constexpr int PUBLIC_DRAW = 20;
constexpr int PUBLIC_REPUTATION = 7001;
constexpr int SAME_TERMS_STEPS = 4;  // coarse display-currency steps


int current_reputation(const STAFF& person) {
  if (person.player) return person.player->current_reputation;
  return person.non_player ? person.non_player->current_reputation : 0;
}

// Money beyond the int32 range stays at its end.
int32_t money(double amount) {
  return static_cast<int32_t>(std::clamp(amount, double{INT32_MIN}, double{INT32_MAX}));
}

int32_t value_of(const STAFF* person) { return person ? person->value : 0; }
int32_t valuation_of(const STAFF* person, const CLUB* buyer) {
  return person ? market_services.player_valuation(person, buyer) : 0;
}

// The clubs and the person of an offer being set up; false (error box) without both.
bool both_given(const STAFF* person, const CLUB* club) {
  if (person && club) return true;
  ERROR_REPORT();
  return false;
}

// The money weights of the selling side: f on the result, g on the clause money.
struct MONEY_WEIGHTS {
  double result = 1;
  double clauses = 1;
};
MONEY_WEIGHTS seller_weights(const CLUB* seller, int months) {
  MONEY_WEIGHTS w;
  switch (market_services.financial_state(seller)) {
    case 0:
      w.result = months < 7 ? 0.9 : months > 12 ? 0.4 : 0.7;
      break;
    case 1:
      w.result = months < 13 ? 1 : 0.9;
      break;
    case -2:
      w.result = 0.1;
      w.clauses = 0.5;
      break;
    case -1:
      w.result = 0.3;
      w.clauses = 0.75;
      break;
    default:
      break;
  }
  return w;
}

// Two amounts the same in the display currency.
bool same_shown(int32_t a, int32_t b) {
  return market_services.cash_convert(a, SAME_TERMS_STEPS) == market_services.cash_convert(b, SAME_TERMS_STEPS);
}
// A clause the same in both offers: equal amounts and counts, or none in either.
bool same_clause(int32_t a, int8_t a_count, int32_t b, int8_t b_count) {
  return (same_shown(a, b) && a_count == b_count) || (a <= 0 && b <= 0);
}
bool same_or_none(int a, int b) { return a == b || (a <= 0 && b <= 0); }
}  // namespace

TRANSFER_OFFER::~TRANSFER_OFFER() {
  if (!linked_offers || linked_offers->size() <= 1) return;
  std::vector<int32_t>& ids = *linked_offers;
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// A signed four-bit code: 8-15 stand for -8..-1.
int TRANSFER_OFFER::move_kind() const {
  const int low = move_byte & 0xF;
  return low >= 8 ? low - 16 : low;
}

void TRANSFER_OFFER::set_move_kind(int kind) {
  move_byte = static_cast<uint8_t>((move_byte & 0xF0) | (static_cast<unsigned>(kind) & 0xF));
}

bool TRANSFER_OFFER::closed() const {
  switch (state) {
    case OFFER_REJECTED:
    case OFFER_WITHDRAWN:
    case OFFER_AWAITING_HUMAN:
    case OFFER_CANCELLED:
    case OFFER_COMPLETED:
      return true;
    case OFFER_FELL_THROUGH:
      return talk_round > 2;
    default:
      return false;
  }
}

bool TRANSFER_OFFER::init_loan_offer(const STAFF* person, const CLUB* club) {
  if (!both_given(person, club)) return false;
  public_offer = 0;
  linked_offers.reset();
  exchange_players.clear();
  job = JOB_CODE_PLAYER;
  club_id = club->id;
  person_id = person->id;
  fee = 0;
  appearance_count = international_count = OFFER_DEFAULT_COUNT;
  appearance_money = international_money = 0;
  negotiation = transfer_id = -1;
  sell_on_percent = instalment_months = 0;
  state = OFFER_NEW;
  person_answer = ANSWER_NONE;
  talk_round = free_move = 0;
  loan = 1;
  set_move_kind(MOVE_AT_ONCE);
  return true;
}

bool TRANSFER_OFFER::init_plain_offer(const STAFF* person, const CLUB* club, int32_t bid) {
  if (!both_given(person, club)) return false;
  // The random number is drawn only when both clubs share a division.
  const CLUB* seller = club_of(market_services.contract_club(person));
  const bool same_division = seller && seller->division && seller->division == club->division;
  public_offer =
      same_division && utils_random(PUBLIC_DRAW) == 0 && current_reputation(*person) >= PUBLIC_REPUTATION ? 1 : 0;
  linked_offers.reset();
  exchange_players.clear();
  club_id = club->id;
  person_id = person->id;
  appearance_count = international_count = OFFER_DEFAULT_COUNT;
  job = JOB_CODE_PLAYER;
  negotiation = transfer_id = -1;
  fee = bid;
  loan = 0;
  appearance_money = international_money = 0;
  sell_on_percent = instalment_months = 0;
  state = OFFER_NEW;
  person_answer = ANSWER_NONE;
  talk_round = free_move = 0;
  set_move_kind(MOVE_AT_ONCE);
  return true;
}

int32_t TRANSFER_OFFER::get_clause_money() const {
  return std::max(appearance_money, 0) + std::max(international_money, 0);
}

int32_t TRANSFER_OFFER::get_total_value(bool without_clauses, bool without_exchange, bool exchange_by_valuation,
                                        bool with_sell_on) const {
  int64_t total = fee;
  if (!without_clauses) {
    total += get_clause_money();
    if (sell_on_percent > 0 && with_sell_on) total += int64_t{value_of(staff_of(person_id))} * sell_on_percent / 100;
  }
  if (!without_exchange) {
    for (const EXCHANGE_ENTRY& e : exchange_players) {
      const STAFF* player = staff_of(e.staff_id);
      total += exchange_by_valuation ? valuation_of(player, nullptr) : value_of(player);
    }
  }
  return money(static_cast<double>(total));
}

int32_t TRANSFER_OFFER::get_weighted_value(bool without_clauses, bool without_exchange, bool exchange_by_valuation,
                                           bool weight_instalments, bool count_sell_on) const {
  double total = fee;
  const STAFF* person = staff_of(person_id);
  const CLUB* seller = market::seller_of(*this);
  // What the person's own club's manager makes of him: e his current ability, d his potential.
  double d = 0, e = 0;
  if (person && job == JOB_CODE_PLAYER && person->club) {
    const STAFF* judge = person->club->manager;
    e = team_selection_perceived_ability(judge, person, person->club, PERCEIVED_CURRENT, current_reputation(*person));
    d = team_selection_perceived_ability(judge, person, person->club, PERCEIVED_POTENTIAL,
                                         static_cast<int32_t>(e * 50));
  }
  MONEY_WEIGHTS w;
  if (seller && weight_instalments && instalment_months > 0) w = seller_weights(seller, instalment_months);
  if (!without_clauses && person && person->player) {
    if (appearance_money > 0) total += std::trunc((1 - appearance_count * 0.005) * appearance_money * w.clauses);
    const int nation_reputation = person->nation ? person->nation->reputation_level : 0;
    if (international_money > 0 && person->caps == 0 && person->age < 28 && nation_reputation < d * 65) {
      double t = (1 - std::abs(person->age - 24) / 15.0) *
                 ((1 - international_count * 0.005) * ((d * 65 - nation_reputation) / 750 + 0.3));
      t = std::min(t, 0.75);
      total += std::trunc(w.clauses * t * international_money);
    }
    if (sell_on_percent > 0 && count_sell_on && e < d * 0.8)
      total += std::trunc(w.clauses * (static_cast<double>(person->value) * sell_on_percent * (d - e) / 33) * 0.01);
  }
  if (!without_exchange) {
    for (const EXCHANGE_ENTRY& x : exchange_players) {
      const STAFF* player = staff_of(x.staff_id);
      total += exchange_by_valuation ? valuation_of(player, nullptr) : value_of(player);
    }
  }
  return money(total * w.result);
}

uint8_t TRANSFER_OFFER::get_answer(int32_t staff_id) {
  if (staff_id == person_id) {
    if (state == OFFER_WITHDRAWN) person_answer = ANSWER_REFUSED;
    return static_cast<uint8_t>(person_answer);
  }
  const EXCHANGE_ENTRY* entry = find_exchange_entry(staff_id);
  return entry ? entry->answer : ANSWER_REFUSED;
}

const EXCHANGE_ENTRY* TRANSFER_OFFER::find_exchange_entry(int32_t staff_id) const {
  for (const EXCHANGE_ENTRY& e : exchange_players)
    if (e.staff_id == staff_id) return &e;
  return nullptr;
}

EXCHANGE_ENTRY* TRANSFER_OFFER::find_exchange_entry(int32_t staff_id) {
  return const_cast<EXCHANGE_ENTRY*>(static_cast<const TRANSFER_OFFER*>(this)->find_exchange_entry(staff_id));
}

bool TRANSFER_OFFER::remove_exchange_player(int32_t staff_id) {
  if (exchange_players.empty()) {
    ERROR_REPORT();
    return false;
  }
  auto at = std::find_if(exchange_players.begin(), exchange_players.end(),
                         [staff_id](const EXCHANGE_ENTRY& e) { return e.staff_id == staff_id; });
  if (at == exchange_players.end()) return false;
  exchange_players.erase(at);
  const STAFF* player = staff_of(staff_id);
  fee = money(static_cast<double>(fee) + valuation_of(player, player ? player->club : nullptr));
  if (current_transfer_manager) current_transfer_manager->lower_exchange_count(staff_id);
  return true;
}

bool TRANSFER_OFFER::same_terms(const TRANSFER_OFFER& other) const {
  if (!same_shown(fee, other.fee)) return false;
  if (!same_clause(appearance_money, appearance_count, other.appearance_money, other.appearance_count)) return false;
  if (!same_clause(international_money, international_count, other.international_money, other.international_count))
    return false;
  if (!same_or_none(sell_on_percent, other.sell_on_percent)) return false;
  if (!same_or_none(instalment_months, other.instalment_months) || move_kind() != other.move_kind()) return false;
  if (exchange_players.empty() || other.exchange_players.empty())
    return exchange_players.empty() && other.exchange_players.empty();
  if (exchange_players.size() != other.exchange_players.size()) return false;
  for (const EXCHANGE_ENTRY& e : other.exchange_players)
    if (!find_exchange_entry(e.staff_id)) return false;
  return true;
}
