// The terms a club would bid for a person: for a human club his value within its budget (or its
// earlier bid again); for a computer club the fee from the seller's and its own prices, monthly
// instalments by the two clubs' finances, and payment clauses that bridge a gap between prices;
// then the move date, its kind and the rules' check.
#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/offer.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"

using market::club_of;
using market::human;
using market::on_loan;

namespace {

constexpr int32_t SWEETENER_LEAST = 100000;
constexpr int32_t APPEARANCE_STEP_MONEY = 30000;
constexpr int32_t ASKED_FLOOR = 5000;
constexpr int32_t LISTED_DISCOUNT = 1500000;
constexpr int NATION_REPUTATION = 5000;

// The factor of a club's financial state (-2 to 2) for the bidder and for the seller.
double state_factor(int state, bool bidder) {
  static constexpr double BIDDER[5] = {2.5, 1.5, 0.8, 0.4, 0.1};
  static constexpr double SELLER[5] = {0.1, 0.4, 0.8, 1.5, 2.5};
  if (state < -2 || state > 2) return 1.0;
  return (bidder ? BIDDER : SELLER)[state + 2];
}

struct INSTALMENT_ROW {
  double above;
  int months;
  double factor;
};
constexpr INSTALMENT_ROW INSTALMENT_ROWS[] = {{3, 24, 1 / 0.6}, {2.4, 18, 1 / 0.7}, {1.6, 12, 1 / 0.8}, {1, 6, 1 / 0.9}};

int32_t scaled(int32_t amount, double factor) { return static_cast<int32_t>(amount * factor); }

int nation_reputation(const STAFF* person) { return person->nation ? person->nation->reputation_level : 0; }

// The national side the player would play for is a second side, or his nation rates him highly.
bool nation_test(const STAFF* person) {
  const PLAYER* p = person->player;
  return nation_reputation(person) < 0.7692 * p->home_reputation ||
         (person->national_side && club_is_second_national_side(person->national_side));
}

int appearance_count_from(int draw_range, int base) { return (utils_random(draw_range) + base) * 10; }

int32_t appearance_money_for(int32_t fee, int percent_base, int count) {
  return static_cast<int32_t>(static_cast<double>(fee) * (percent_base + utils_random(11)) / (100 - count * 2.0 / 3.0));
}

constexpr int PUBLIC_CHANCE = 20;
constexpr int PUBLIC_CHANCE_AGAIN = 3;

// A bid is made public now and then (one in `chance`) for a well-known player the bidder rates
// highly at a club of its own division; each draw only once the tests before it passed.
bool draw_public(const PLAYER* p, const OFFER_TERMS_ENTRY* entry, const CLUB* seller, const CLUB* club, int chance) {
  return p && entry && entry->role < 4 && utils_random(3000) + 4000 < p->current_reputation && seller &&
         seller->division == club->division && utils_random(chance) == 0;
}

// A player of the earlier bid still free to go in exchange: at the bidding club on a contract of
// his own, a player, in no deal of his own and carried by no other offer of his club.
bool still_exchangeable(const STAFF* x, const CLUB* club, const TRANSFER_OFFER& earlier, const TRANSFER_MANAGER& market) {
  const STAFF_CONTRACT* xc = x ? market_services.main_contract(x) : nullptr;
  if (!xc || x->club != club || on_loan(x) || xc->contract_type() == CONTRACT_TRIAL || x->club_job != JOB_PLAYER)
    return false;
  if (market.get_person_offers(x->id, nullptr, false) != 0) return false;
  std::vector<int32_t> carrying;
  market.get_offers_from_club(x, &carrying);
  return std::all_of(carrying.begin(), carrying.end(), [&](int32_t id) { return id == earlier.id; });
}

}  // namespace

// The earlier bid's terms as a fresh offer: new talks, no move yet, no linked offers, and only the
// exchange players still free to go.
void TRANSFER_OFFER::repeat_earlier_offer(const TRANSFER_OFFER& earlier, const STAFF* person, const CLUB* club) {
  const int32_t own_id = id;
  take_terms_of(earlier);
  id = own_id;
  club_id = club->id;
  person_id = person->id;
  negotiation = transfer_id = -1;
  person_answer = ANSWER_NONE;
  state = OFFER_NEW;
  talk_round = 0;
  set_fee_kind(0);
  set_move_kind(MOVE_AT_ONCE);
  free_move = 0;
  linked_offers.reset();
  std::vector<EXCHANGE_ENTRY> kept;
  for (EXCHANGE_ENTRY e : exchange_players)
    if (still_exchangeable(market::staff_of(e.staff_id), club, earlier, *current_transfer_manager)) {
      e.answer = ANSWER_NONE;
      kept.push_back(e);
    }
  exchange_players = std::move(kept);
}

double TRANSFER_OFFER::instalment_pressure(int bidder_state, int seller_state, bool british_bidder) {
  return (british_bidder ? 0.75 : 2.0) * state_factor(bidder_state, true) * state_factor(seller_state, false);
}

int TRANSFER_OFFER::instalment_months_for(double pressure, double* factor) {
  for (const INSTALMENT_ROW& row : INSTALMENT_ROWS)
    if (pressure > row.above) {
      if (factor) *factor = row.factor;
      return row.months;
    }
  if (factor) *factor = 1.0;
  return 0;
}

int TRANSFER_OFFER::make_offer_terms(STAFF* person, CLUB* club, const OFFER_TERMS_ENTRY* entry, int32_t asked,
                                     bool want_free_move, STAFF_CONTRACT* contract_place) {
  if (!person || !club) {
    ERROR_REPORT();
    return 0;
  }
  CONTRACT_MANAGER* cm = current_contract_manager;
  const STAFF_CONTRACT* c = market_services.main_contract(person);
  CLUB* seller = c ? club_of(c->club_id) : nullptr;
  const PLAYER* p = person->player;
  const int entry_job = entry ? entry->job : JOB_CODE_PLAYER;
  // 1. Public now and then for a well-known player of the bidder's division.
  public_offer = draw_public(p, entry, seller, club, PUBLIC_CHANCE) ? 1 : 0;
  // 2. Defaults.
  linked_offers.reset();
  exchange_players.clear();
  club_id = club->id;
  person_id = person->id;
  free_move = want_free_move ? 1 : 0;
  job = static_cast<int8_t>(entry_job);
  negotiation = transfer_id = -1;
  loan = 0;
  set_fee_kind(0);
  set_move_kind(MOVE_AT_ONCE);
  appearance_money = international_money = 0;
  appearance_count = international_count = OFFER_DEFAULT_COUNT;
  sell_on_percent = instalment_months = 0;
  state = person_answer = 0;
  talk_round = 0;
  fee = 0;
  bool built = false;
  if (contract_place) *contract_place = STAFF_CONTRACT::empty();
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (human(club)) {
    const TRANSFER_OFFER* earlier =
        market && !want_free_move ? market->find_offer_from_club(person->id, club, false) : nullptr;
    if (earlier && earlier != this && !earlier->loan) {
      // 3.1 A human club bids its earlier terms for him again.
      repeat_earlier_offer(*earlier, person, club);
      public_offer = draw_public(p, entry, seller, club, PUBLIC_CHANCE_AGAIN) ? 1 : 0;
    } else {
      // 3.2 A human club bids the person's value within its budget.
      fee = std::min(person->value, market_services.transfer_budget(club, person));
    }
  } else {
    // 4-5. A direct signing of a person without a club's contract worth buying.
    const bool direct = entry && (!c || entry_job != JOB_CODE_PLAYER || c->contract_type() == CONTRACT_ROLLING ||
                                  c->contract_type() == CONTRACT_EXPIRED || c->contract_type() == CONTRACT_TRIAL);
    if (direct && (!market || market->is_work_permit_free(person))) {
      if (!contract_place || !cm || !cm->offer_contract(person, club, contract_place, -1, 1.0, 2)) return 0;
      free_move = 1;
      built = true;
    } else if (!computer_fee(person, club, seller, c, entry, asked)) {
      return 0;
    }
  }
  // 15. The asked fee caps the bid.
  if (asked != -1) {
    const int32_t limit = asked < ASKED_FLOOR && person->value > 0 ? ASKED_FLOOR : asked;
    if (limit >= 0 && limit < fee) return 0;
  }
  // 16-18. When and how the move happens.
  DATE move_date = current_date;
  if (built && job_is_playing(person->club_job) && c) {
    set_move_kind(MOVE_AT_CONTRACT_END);
    move_date = c->end_date;
    if (market && person->club && !c->is_protected()) {
      fee = market->get_compensation_fee(person, club, false);
      set_move_kind(MOVE_NEXT_WINDOW);
    }
  }
  int16_t reason = REASON_NONE;
  const int allowed = market ? market->check_transfer_rules(club, move_date, person,
                                                            c && c->contract_type() != CONTRACT_TRIAL ? seller : nullptr,
                                                            true, &reason)
                             : 1;
  if (!allowed && reason != REASON_OUTSIDE_WINDOW) return 0;
  if (job_is_playing(entry_job)) {
    if (!built && allowed) set_move_kind(MOVE_AT_ONCE);
    else if (move_kind() == MOVE_AT_ONCE) set_move_kind(MOVE_WAITS);
    else if (move_kind() == MOVE_AT_CONTRACT_END) set_move_kind(MOVE_AT_CONTRACT_END_WAITS);
  }
  // 19. A person without a club's contract moves free, for the compensation his club is owed.
  if (!c || c->contract_type() == CONTRACT_TRIAL || !seller) free_move = 1;
  // A person without a club owes no club anything.
  if (free_move && move_kind() != MOVE_NEXT_WINDOW && market)
    fee = person->club ? market->get_compensation_fee(person, club, true) : 0;
  return 1;
}

// Steps 6-14 for a computer bidder: the prices, instalments and clauses; false when it cannot bid.
bool TRANSFER_OFFER::computer_fee(STAFF* person, CLUB* club, CLUB* seller, const STAFF_CONTRACT* c,
                                  const OFFER_TERMS_ENTRY* entry, int32_t asked) {
  CONTRACT_MANAGER* cm = current_contract_manager;
  TRANSFER_MANAGER* market = current_transfer_manager;
  const PLAYER* p = person->player;
  const bool wants_player = entry && entry->job == JOB_CODE_PLAYER;
  const int role = entry ? entry->role : 0;
  int32_t w = 0, r = 0, listed_floor = -1;
  if (wants_player) {
    if (!p) return false;
    if (human(seller)) {
      w = cm ? cm->estimate_asking_price(club, club, person) : person->value;
      if (seller && staff_transfer_listed_by_club(person, seller)) listed_floor = std::max(w / 3, w - LISTED_DISCOUNT);
    } else if (cm) {
      w = cm->get_asking_price(seller, club, person, nullptr, true, true);
      r = w - cm->get_asking_price(seller, club, person, nullptr, true, false);
    } else {
      w = market_services.asking_price(seller, club, person, nullptr);
    }
  }
  // 7. A release clause below the price is the price.
  if (c && c->release_fee_applies() && c->release_fee < w) {
    w = c->release_fee;
    set_fee_kind(1);
  }
  // 8. The bidder's own price, lower for a seller in crisis.
  int32_t g = wants_player && market ? market->shortlists()->estimate_fee(club, person) : 0;
  bool bargain = false;
  if (wants_player && seller && market_services.financial_crisis(seller)) {
    const int32_t worth = human(seller) ? market_services.player_valuation(person, seller) : person->value;
    g = std::min({g, w, worth});
    bargain = true;
  }
  fee = w;
  // 10. Instalments by the two clubs' finances.
  if (seller && utils_random(1000000) < fee) {
    const bool british = club->nation && (club->nation->id == named_index::ENGLAND || club->nation->id == named_index::SCOTLAND);
    const double pressure = instalment_pressure(market_services.financial_state(club), market_services.financial_state(seller),
                                                british);
    double factor = 1.0;
    instalment_months = static_cast<int8_t>(instalment_months_for(pressure, &factor));
    if (instalment_months > 0) {
      g = scaled(g, factor);
      fee = scaled(fee, factor);
      if (asked > 0) asked = scaled(asked, factor);
    }
  }
  bool clause = false;
  // 11. An asked fee below the price.
  if (asked >= 0 && asked < fee) {
    if (listed_floor >= 0) {
      fee = std::min({fee, listed_floor, asked});
      instalment_months = 0;
    } else {
      fee = asked;
      if (asked * 1.4 < w || (asked * 1.2 < w && r != 0)) {
        if (!wants_player || !(role == 5 || (role == 4 && person->age < 28) || r != 0)) return false;
        clause = true;
        gap_clauses(person, w, r);
      } else if (asked >= SWEETENER_LEAST && asked * 1.2 < w && wants_player) {
        clause = sweeteners(person, *entry) || clause;
      }
    }
  }
  // 12. Against an earlier rejected bid and the bidder's own price.
  const TRANSFER_OFFER* rejected = market && !bargain ? market->best_rejected_offer(person, club) : nullptr;
  const int32_t earlier = rejected && rejected->state == OFFER_REJECTED ? rejected->get_total_value(false, false, false, true) : -1;
  const int32_t f = fee;
  if (g <= f && g >= f * 0.8) {
    if (earlier * 1.2 > f) return false;
  } else if (f * 0.75 >= g && !clause && wants_player) {
    return false;
  } else if (g >= f) {
    if (f < earlier * 1.2) {
      fee = static_cast<int32_t>(earlier * 1.2);
      if (fee > g) return false;
    }
  } else {
    if (f < asked && entry && entry->need != 0 && !clause && wants_player) {
      const double ratio = std::clamp(static_cast<double>(entry->priority) / entry->need, 0.05, 0.75);
      if (utils_random(2) != 0) {
        appearance_count = static_cast<int8_t>(10 * std::clamp(static_cast<int>(1 / ratio), 2, 5));
        appearance_money = static_cast<int32_t>(std::min((asked - f) * ratio, appearance_count * 30000.0));
      } else {
        g = std::min(w, static_cast<int32_t>(g + (asked - f) * ratio * 0.5));
      }
    }
    fee = g;
  }
  // 13. Within the budget.
  if (fee > market_services.transfer_budget(club, person)) return false;
  // 14. A release clause close to the fee is paid outright; else clauses may take part of a large fee.
  if (c && c->release_fee_applies()) {
    if (c->release_fee < fee * 1.05) {
      appearance_money = international_money = 0;
      sell_on_percent = 0;
      fee = c->release_fee;
    }
  } else if (!entry || entry->job == JOB_CODE_PLAYER) {
    suggest_payment_clauses(person, seller, club);
  }
  return true;
}

// The gap branch: international and appearance money and a sell-on share make up for a price
// well above what the bidder pays now.
void TRANSFER_OFFER::gap_clauses(const STAFF* person, int32_t w, int32_t r) {
  const PLAYER* p = person->player;
  if (nation_reputation(person) > NATION_REPUTATION && person->caps == 0) {
    if (nation_test(person)) {
      international_money = static_cast<int32_t>(std::max(fee * 0.75, r * 0.85));
      international_count = OFFER_DEFAULT_COUNT;
      appearance_count = static_cast<int8_t>(appearance_count_from(3, 3));
      appearance_money = appearance_money_for(fee, 5, appearance_count);
    } else {
      appearance_count = static_cast<int8_t>(appearance_count_from(5, 1));
      appearance_money = appearance_money_for(fee, 10, appearance_count);
    }
    const int s1 = utils_random(6) * 5, s2 = utils_random(6) * 5;
    if (w * 0.75 >= r) {
      sell_on_percent = static_cast<int8_t>(std::min(s1, s2));
    } else {
      sell_on_percent = static_cast<int8_t>(std::max(s1, s2));
      appearance_money = static_cast<int32_t>(std::min(static_cast<double>(w) + appearance_count * APPEARANCE_STEP_MONEY,
                                                       static_cast<double>(appearance_money) * r / std::max(w, 10000)));
    }
  } else {
    appearance_count = static_cast<int8_t>(appearance_count_from(3, 3));
    appearance_money = appearance_money_for(fee, 5, appearance_count);
    const int s1 = (utils_random(5) + 1) * 5, s2 = (utils_random(5) + 1) * 5;
    sell_on_percent = static_cast<int8_t>(w * 0.75 >= r ? std::min(s1, s2) : std::max(s1, s2));
  }
  (void)p;
}

// The sweetener branch: smaller clauses on a fee a little short of the price; true when one was set.
bool TRANSFER_OFFER::sweeteners(const STAFF* person, const OFFER_TERMS_ENTRY& entry) {
  bool set = false;
  if (nation_reputation(person) > NATION_REPUTATION && person->caps < 5 && nation_test(person) &&
      person->age < 25 + utils_random(4)) {
    set = true;
    if (person->caps > 0 || utils_random(5) != 0) {
      international_money = (5 + utils_random(11)) * fee / 100;
      international_count = OFFER_DEFAULT_COUNT;
    } else {
      international_money = (5 + utils_random(6)) * fee / 100;
      international_count = 1;
    }
  }
  if (international_money < utils_random(std::max(1, fee / 8)) && entry.role == 5 && utils_random(2) != 0) {
    set = true;
    appearance_count = static_cast<int8_t>(appearance_count_from(5, 1));
    appearance_money = appearance_money_for(fee, 5, appearance_count);
  }
  if (appearance_money + international_money < utils_random(std::max(1, fee / 8)) &&
      (entry.role == 5 || person->age < 28 - utils_random(20))) {
    set = true;
    const int percent = (utils_random(5) + 1) * 5;
    sell_on_percent = static_cast<int8_t>(std::min(percent, (utils_random(5) + 1) * 5));
  }
  if (!set && utils_random_margin(std::max(1, entry.priority), std::max(1, static_cast<int>(entry.need * 0.67))) > 0) {
    set = true;
    appearance_count = static_cast<int8_t>(appearance_count_from(5, 1));
    appearance_money = appearance_money_for(fee, 5, appearance_count);
  }
  return set;
}

void TRANSFER_OFFER::suggest_payment_clauses(const STAFF* person, const CLUB*, const CLUB* bidder) {
  const PLAYER* p = person ? person->player : nullptr;
  if (!p || !bidder || p->potential_ability - p->current_ability <= 24 || sell_on_percent > 0 || international_money > 0 ||
      appearance_money > 0 || 2.0 * fee < market_services.transfer_budget(bidder, person))
    return;
  const int standing = p->current_reputation / 500;
  if (bidder->reputation < 15 && standing - bidder->reputation > 2) {
    fee = static_cast<int32_t>(fee * 0.8);
    sell_on_percent = 20;
  } else if (nation_reputation(person) > NATION_REPUTATION && p->current_reputation > 4250 && person->caps == 0) {
    international_money = static_cast<int32_t>(fee * 0.3);
    international_count = OFFER_DEFAULT_COUNT;
    fee = static_cast<int32_t>(fee * 0.8);
  } else if (standing - bidder->reputation < -3) {
    appearance_money = static_cast<int32_t>(fee * 0.3);
    appearance_count = 20;
    fee = static_cast<int32_t>(fee * 0.8);
  }
}
