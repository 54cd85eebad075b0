// The computer clubs' interest in players who come on the market: up to five clubs look at an
// available player and make him the target of a need he fills better and more cheaply, a seller
// weighs a player offered in exchange, whether a club would sell for an amount, the work-permit
// pre-check, whether a player can be had without his asking price, and a club listing a player.
#include <algorithm>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/database/sort_orders.h"
#include "code/game/hooks.h"
#include "code/news/news_services.h"
#include "code/transfers/home_appeal.h"
#include "code/transfers/interest_walk.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/planning.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"
#include "platform/system.h"

namespace {

constexpr int MOST_INTERESTED = 5;
constexpr int RECENT_DAYS = 200;
constexpr int RESTING_DAYS = 100;
constexpr int UNFORCED_REPUTATION = 5500;
constexpr int32_t LISTED_MARGIN = 1500000;
constexpr double WANTED = 3.15;
constexpr double OFFERED_WANTED = 2.75;
constexpr int PROSPECT_AGE = 24;  // a prospect's need passes over anyone older
constexpr uint64_t EVERY_NEED = ~uint64_t{0};  // a planning club's mask while its needs are not kept

int current_reputation(const STAFF* p) { return p && p->player ? p->player->current_reputation : 0; }

// How one club looks at a player: an available one (with its budget and wage tests) or one it
// is offered in exchange at a price.
struct LOOK {
  const STAFF* person;
  CLUB* club;
  int positions;
  bool offered;
  int32_t price;           // the offered price
  bool on_short_list;      // on the holidaying human manager's short list
};

bool own_or_home(const STAFF* p, const CLUB* c) {
  return c->nation == p->nation || (p->club && p->club->nation == c->nation);
}

// 6. Whether the entry is passed over on its own fields and his age (nothing worked out, nothing
// drawn).
bool plainly_passed_over(const LOOK& l, const SHORTLIST_ENTRY& e) {
  if (e.loan() || !e.is_player() || e.offer >= 0) return true;
  if ((!l.offered && e.positions == 0) || (e.positions & ~l.positions) != 0) return true;
  if (e.target == e.holder && e.target != -1) return true;
  if (e.role() == ROLE_PROSPECT && l.person->age > PROSPECT_AGE) return true;
  return !(e.retry_date < current_date);
}

// The price against the budget: an available player the club cannot have without his asking price
// (v 0) and whose value is well above the entry's budget.
bool beyond_entry_budget(const LOOK& l, const SHORTLIST_ENTRY& e, const STAFF_CONTRACT* main, int v, const CLUB* k) {
  const STAFF* p = l.person;
  return !l.offered && main && v == 0 && l.club->reputation < 7000 && p->value > 1.3 * e.budget &&
         !(k && planning::human_run(k) && p->value - LISTED_MARGIN < e.budget && staff_transfer_listed_by_club(p, k));
}

// 6 (the rest). The price against the budget, a prospect's standing, the permit.
bool passed_over(const LOOK& l, const SHORTLIST_ENTRY& e, const STAFF_CONTRACT* main, int v, const CLUB* k) {
  const STAFF* p = l.person;
  const CLUB* c = l.club;
  if (beyond_entry_budget(l, e, main, v, k)) return true;
  if (e.role() == ROLE_PROSPECT) {
    if (l.offered) {
      if (!own_or_home(p, c) &&
          !(current_reputation(p) > 4999 && staff_reputation_seen_by(p, c->manager, false) >= utils_random(1000) + 500))
        return true;
    } else if (!l.on_short_list && !own_or_home(p, c) &&
               (current_reputation(p) < 1000 || staff_reputation_seen_by(p, c->manager, false) < utils_random(2000) + 1000)) {
      return true;
    }
  }
  TRANSFER_MANAGER* market = current_transfer_manager;
  return !l.offered && e.role() > 3 && market && market->needs_work_permit(p, c, true);
}

// 8. The present target, cleared when he is gone (or, for an available player, is no player).
STAFF* present_target(const LOOK& l, SHORTLIST_ENTRY& e) {
  STAFF* t = market::staff_of(e.target);
  if (!t || (!l.offered && !t->player)) {
    e.target = -1;
    return nullptr;
  }
  return t;
}

// The bar the person must clear: the present target's priced rating, unless he is good enough.
bool present_target_bar(SHORTLIST_MANAGER& lists, const LOOK& l, SHORTLIST_ENTRY& e, STAFF* t, double scale, int32_t* bar) {
  *bar = e.required_rating;
  if (!t) return true;
  int32_t r = 0;
  const int32_t fee = lists.estimate_fee(l.club, t, e, &r, e.required_rating, true);
  CLUB* seller = planning::contract_club(t);
  const int32_t price = seller ? planning::asking_price(seller, l.club, t) : 0;
  if (static_cast<int32_t>(planning::price_factor(price, fee, scale, true) * r) >= e.required_rating) return false;
  const int d = planning::injury_days(t);
  if (d > 15) *bar -= (d - 15) * (d - 15);
  return true;
}

// What his club asks of the weighing club for him and whether it is in a financial crisis, worked
// out once a weighing: neither changes while the club's entries are looked at.
struct SELLER_VIEW {
  int32_t asked = 0;
  bool asked_known = false;
  int crisis_known = -1;

  int32_t asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person) {
    if (!asked_known) asked = planning::asking_price(seller, buyer, person);
    asked_known = true;
    return asked;
  }
  bool crisis(const CLUB* seller) {
    if (crisis_known < 0) crisis_known = market_services.financial_crisis(seller) ? 1 : 0;
    return crisis_known == 1;
  }
};

// What a club in a financial crisis takes for him in place of the weighing club's estimate.
int32_t crisis_fee(const CLUB* seller, const STAFF* person) {
  return planning::human_run(seller) && current_contract_manager
             ? current_contract_manager->get_player_value(person, seller, 0, -1, 0)
             : person->value;
}

// With KZ_CHECK_INTEREST set, an entry passed over without working out the fees and the bar is
// weighed in full as well, and the run ends with an error when the full weighing does not pass him
// over or draws.
bool interest_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_INTEREST");
  return on;
}

[[noreturn]] void interest_check_failed(const char* what) {
  error_report_detail(__FILE__, __LINE__, what);
  fatal_exit();
}

// His ratings of one club by role within one weighing, asked first (while neither his fitness
// record nor the present target's needs bringing up to date): a later entry of a role already
// rated takes the kept rating. Between two such entries nothing a rating reads changes (a need's
// budget raised for a look is put back, the bar and the fee only read); an entry weighed without
// its rating asked first may bring records up to date, so the ratings are forgotten after it. A
// checking run asks every kept rating afresh and ends on a difference.
class ROLE_RATINGS {
 public:
  template <class RATE>
  double of(int role, RATE rate) {
    const uint32_t bit = uint32_t{1} << role;
    if (!(known_ & bit)) {
      value_[static_cast<size_t>(role)] = rate();
      known_ |= bit;
    } else if (interest_check_mode() && rate() != value_[static_cast<size_t>(role)]) {
      interest_check_failed("his rating of the club kept for a role within a weighing differs from one asked afresh");
    }
    return value_[static_cast<size_t>(role)];
  }
  void forget() { known_ = 0; }

 private:
  static constexpr int ROLES = 16;  // an entry's role is four bits
  uint32_t known_ = 0;
  double value_[ROLES]{};
};

// Whether the club, no national side, has no manager or one of the records before the human
// managers': then no human manager runs it, whether or not he is available. A test of the
// manager's place alone, so that an interest call does not read his record for every club.
bool computer_managed(const CLUB* club) {
  if (club_is_second_national_side(club)) return false;
  const STAFF* manager = club->manager;
  return !manager || (manager >= db_staff && manager < db_staff + (db_staff_count - DB_HUMAN_MANAGERS));
}

// The draw sequence's place, to tell that a weighing drew nothing.
struct DRAW_PLACE {
  int32_t cursor = random_detail::cursor;
  int32_t mixer = random_detail::mixer;
  bool moved() const { return cursor != random_detail::cursor || mixer != random_detail::mixer; }
};

// Whether the wage he would want at the club fits what it may pay him.
bool wage_fits(SHORTLIST_MANAGER& lists, const STAFF* p, const CLUB* c, int role) {
  const double w = STAFF_CONTRACT::default_staff_contract_at(p, c, 0, role, JOB_PLAYER, 0);
  const double q = std::max(lists.rate_player(p, c, 0, 0, role, nullptr), 0.1);
  return 1.2 * market_services.max_wage(c, p, role) >= w * std::max(3.5 / q, 0.9);
}

// check_asking_price's answer for a club before its entry is looked at: ANSWER_BY_ENTRY when the
// renewal table decides by the entry.
constexpr int ANSWER_BY_ENTRY = 2;
struct PRICE_CHECK {
  int answer = 1;
  int32_t fee = 0;
};

// What the price checks of one interest call read of him alone, whatever the weighing club: his
// club's valuation of him, which every nation's fee reads, and whether he is free of work permits
// (-1 until first asked). A checking run works both out again at every ask and ends on a
// difference.
struct KEPT_PRICE_FACTS {
  TRANSFER_MANAGER::KEPT_VALUATION valuation;
  int8_t permit_free = -1;
};

bool permit_free(const TRANSFER_MANAGER& market, const STAFF* person, KEPT_PRICE_FACTS* kept) {
  if (!kept) return market.is_work_permit_free(person);
  if (kept->permit_free < 0) {
    kept->permit_free = market.is_work_permit_free(person) ? 1 : 0;
  } else if (interest_check_mode() && market.is_work_permit_free(person) != (kept->permit_free == 1)) {
    interest_check_failed("the permit freedom kept for an interest call's fees differs from his freedom now");
  }
  return kept->permit_free == 1;
}

PRICE_CHECK club_price_check(const STAFF_CONTRACT* contract, const CLUB* club, KEPT_PRICE_FACTS* kept = nullptr) {
  PRICE_CHECK r;
  if (!contract || contract->leaving) return r;
  const STAFF* person = market::staff_of(contract->staff_id);
  TRANSFER_MANAGER* market = current_transfer_manager;
  // A person without a club owes no club anything.
  if (!person || !market || !person->club) return r;
  TRANSFER_MANAGER::KEPT_VALUATION* valuation = kept ? &kept->valuation : nullptr;
  if (valuation && valuation->known && interest_check_mode() &&
      market_services.player_valuation(person, person->club) != valuation->value)
    interest_check_failed("the valuation kept for an interest call's fees differs from his club's valuation now");
  if (!contract->is_protected()) {
    r.fee = market->get_compensation_fee(person, club, false, valuation);
    r.answer = r.fee < person->value;
    return r;
  }
  if (!permit_free(*market, person, kept)) {
    r.answer = 0;
    return r;
  }
  r.fee = market->get_compensation_fee(person, club, true, valuation);
  r.answer = person->value < r.fee ? 0 : ANSWER_BY_ENTRY;
  return r;
}

// A protected player's renewal state against how much the need wants someone.
int renewal_share(int renewal_state) {
  return renewal_state >= 1 && renewal_state <= 8 ? (renewal_state - 1) / 2 : -1;
}

bool renewal_allows(const SHORTLIST_ENTRY& entry, int renewal_state) {
  if (renewal_state >= 9 && renewal_state <= 14) return true;
  const int share = renewal_share(renewal_state);
  return share >= 0 && renewal_need_below(entry.need_value, entry.required_rating, share);
}

bool price_check_answer(const PRICE_CHECK& r, const SHORTLIST_ENTRY& entry, const STAFF_CONTRACT* contract) {
  return r.answer == ANSWER_BY_ENTRY ? renewal_allows(entry, contract->get_renewal_state()) : r.answer != 0;
}

// The places of the entries a weighing looks at, in entry order: every entry, or within an
// interest call the club's open needs alone (every other entry is passed over on its own fields).
struct LOOKED_AT {
  const uint8_t* places;
  int count;
};
constexpr uint8_t ALL_PLACES[SHORTLIST_ENTRIES] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                                   28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// The first of those entries workable for the player on its own fields (looked.count: none).
int first_workable(const LOOK& l, const SHORTLIST_ENTRY* entries, const LOOKED_AT& looked) {
  int n = 0;
  while (n < looked.count && plainly_passed_over(l, entries[looked.places[n]])) ++n;
  return n;
}

// A checking run: every entry workable for him on its own fields is among those looked at.
void check_looked_at(const LOOK& l, const SHORTLIST_ENTRY* entries, const LOOKED_AT& looked) {
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i)
    if (!plainly_passed_over(l, entries[i]) &&
        std::find(looked.places, looked.places + looked.count, static_cast<uint8_t>(i)) == looked.places + looked.count)
      interest_check_failed("a workable need is missing from the club's open needs");
}

}  // namespace

// One interest call's figures for the clubs it weighs: the person's contracts, the move check's
// club-free answer (asked once, with its side effects, before the walk), the permit answers, which
// depend on the weighing club only through its nation (permits are national), kept by nation, and
// the asking-price answers, which depend on it only through the compensation fee's side of its
// nation, kept by side. Nothing the weighing of a club changes moves them: a club taking him as a
// target changes no value, contract, permit or offer.
struct SHORTLIST_MANAGER::INTEREST_CALL {
  CLUB* contract_club = nullptr;
  const STAFF_CONTRACT* main = nullptr;
  bool may_move = false;
  bool listed_exception = false;  // his club is human-run and has listed him
  int renewal_state = 0;
  // Each worked out when first asked for (the price by every club the walk weighs or passes
  // over on its budget, the permit only by a club weighed).
  struct BY_NATION {
    int8_t permit = -1;
  };
  std::vector<BY_NATION> nations;  // by nation id, the last one for a club without a nation
  BY_NATION loose{};
  struct BY_SIDE {
    bool known = false;
    PRICE_CHECK price;
  };
  BY_SIDE prices[TRANSFER_MANAGER::COMPENSATION_SIDES];
  int8_t weighed_side = 0;  // the compensation side of the club the walk weighs (its row's)
  KEPT_PRICE_FACTS kept;
  // His own club as the clubs' ratings of him see it, for the weights their needs' roles give.
  HOME_APPEALS home;
  // The clubs that target him: those found when the call began, and those that took him since (a
  // checking run asks the shortlists as well and ends on a difference).
  const std::vector<TARGET_PAIR>* targeting = nullptr;
  std::vector<int32_t> took;
  bool targets(const SHORTLIST_MANAGER& lists, const STAFF* person, const CLUB* club) const {
    const int32_t id = club->id;
    const bool found = std::any_of(targeting->begin(), targeting->end(), [id](const TARGET_PAIR& t) { return t.club == id; }) ||
                       std::find(took.begin(), took.end(), id) != took.end();
    if (interest_check_mode() && found != lists.has_target(person, club))
      interest_check_failed("the clubs an interest call keeps as targeting him differ from the shortlists' targets");
    return found;
  }

  // `nation` the club's nation's id, db_nation_count without one.
  BY_NATION& of(int32_t nation) {
    if (nation < 0 || nation > db_nation_count) {
      loose = {};
      return loose;
    }
    if (nations.empty()) nations.resize(static_cast<size_t>(db_nation_count) + 1);
    return nations[static_cast<size_t>(nation)];
  }
  BY_NATION& of(const CLUB* club) { return of(club->nation ? club->nation->id : db_nation_count); }
  // The price answer for the club, on the compensation side given (its nation's). A checking run
  // asks the club's own price as well and ends on a difference.
  const PRICE_CHECK& price(const CLUB* club, int compensation_side) {
    BY_SIDE& side = prices[compensation_side];
    if (!side.known) {
      side.price = club_price_check(main, club, &kept);
      side.known = true;
    } else if (interest_check_mode()) {
      const PRICE_CHECK own = club_price_check(main, club, &kept);
      if (own.answer != side.price.answer || own.fee != side.price.fee)
        interest_check_failed("a club's price answer differs from the one kept for its compensation side");
    }
    return side.price;
  }
  // The price answer for the club the walk weighs.
  const PRICE_CHECK& price(const CLUB* club) { return price(club, weighed_side); }
  bool permit(SHORTLIST_MANAGER& lists, const STAFF* person, const CLUB* club) {
    BY_NATION& n = of(club);
    if (n.permit < 0) n.permit = lists.permit_possible(person, contract_club, club) ? 1 : 0;
    return n.permit == 1;
  }

  // Whether every open need of the club passes over a player of his value before anything is
  // drawn: the price test against the budget, for needs that cannot have him without his asking
  // price (`budget` the largest of their budgets, `shares` the renewal shares none stays under).
  // The club's reputation and nation are the walk's row's.
  bool beyond_budget(const STAFF* person, const CLUB* club, const INTEREST_WALK_ROW& row, int32_t budget, uint8_t shares) {
    return over_budget(person, budget_bar(row.reputation, budget), budget) &&
           price_passes_over(price(club, row.compensation_side), shares);
  }
  // The same for a planning place's kept needs (its PLACE_BUDGET today), answered only from a
  // price already asked for its nation's side: false while none was, so that the walk asks each
  // side's price where it did.
  bool beyond_budget_known(const STAFF* person, const PLACE_BUDGET& place) const {
    if (!over_budget(person, place.bar, place.budget)) return false;
    const BY_SIDE& side = prices[place.compensation_side];
    return side.known && price_passes_over(side.price, place.shares);
  }
  bool beyond_budget_known(const STAFF* person, const INTEREST_WALK_ROW& row) const {
    return beyond_budget_known(person, place_budget(row, current_date));
  }

 private:
  // beyond_budget before the price: his value against the needs' budget (`bar` its budget_bar).
  bool over_budget(const STAFF* person, double bar, int32_t budget) const {
    return main && person->value > bar && !(listed_exception && person->value - LISTED_MARGIN < budget);
  }
  // beyond_budget's price test: no need can have him without his asking price.
  bool price_passes_over(const PRICE_CHECK& price, uint8_t shares) const {
    if (price.answer != ANSWER_BY_ENTRY) return price.answer == 0;
    if (renewal_state >= 9 && renewal_state <= 14) return false;
    const int share = renewal_share(renewal_state);
    return share < 0 || (shares >> share & 1) != 0;
  }
};

// The entry-by-entry weighing shared by an available player and one offered in exchange.
int SHORTLIST_MANAGER::weigh_player(const STAFF* person, CLUB* c, int positions, bool offered, int32_t price,
                                    bool commit, bool on_short_list, INTEREST_CALL* call) {
  const SHORTLIST_CLUB_STATE* s = state_of(c);
  SHORTLIST_ENTRY* entries = entries_to_weigh(c);
  if (!s || !entries || s->state != 1 || s->replan_days >= RESTING_DAYS) return 0;
  if (call ? call->targets(*this, person, c) : has_target(person, c)) return 1;
  STAFF* p = const_cast<STAFF*>(person);
  CLUB* k = call ? call->contract_club : planning::contract_club(p);
  const STAFF_CONTRACT* main = call ? call->main : planning::main_contract(p);
  const LOOK l{p, c, positions, offered, price, on_short_list};
  HOME_APPEALS* home = call ? &call->home : nullptr;
  LOOKED_AT looked{ALL_PLACES, SHORTLIST_ENTRIES};
  uint8_t open[SHORTLIST_ENTRIES];  // a copy: the weighing may mark the club's needs for working out again
  if (call) {
    const uint8_t* places = open_entries(c->id, &looked.count);
    if (places) std::copy(places, places + looked.count, open);
    looked.places = open;
    if (interest_check_mode()) check_looked_at(l, entries, looked);
  }
  // Within an interest call the checks before the entries draw nothing and change nothing, so a
  // club without a workable entry is passed over before them, and the entries before the first
  // workable one are not looked at again.
  const int first = call ? first_workable(l, entries, looked) : 0;
  if (first == looked.count) return 0;
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!(call ? call->permit(*this, p, c) : permit_possible(p, k, c))) return 0;
  const PRICE_CHECK* by_nation = call ? &call->price(c) : nullptr;
  if (call ? !call->may_move || (market && !market->move_allowed_to_club(p, c))
           : market && !market->check_move_allowed(p, c, nullptr, offered))
    return 0;
  if (!offered && !rating::has_finance(*c)) return 0;
  // The club's transfer budget, asked for at the first entry that may raise its budget with it.
  int32_t b_total = -1;
  const auto budget_total = [&] {
    if (b_total < 0) b_total = std::max(market_services.transfer_budget(c, nullptr), 0);
    return b_total;
  };
  const double s_factor = c->reputation * 0.0008 > 1.0 ? c->reputation * 0.0008 : 1.0;
  SELLER_VIEW seller;
  ROLE_RATINGS ratings;
  for (int n = first; n < looked.count; ++n) {
    SHORTLIST_ENTRY& e = entries[looked.places[n]];
    if (plainly_passed_over(l, e)) continue;
    int32_t compensation = 0;
    int v = 0;
    if (offered)
      v = 0;
    else if (by_nation)
      v = price_check_answer(*by_nation, e, main);
    else
      v = check_asking_price(&e, main, c, &compensation);
    if (passed_over(l, e, main, v, k)) continue;
    const int32_t kept_budget = e.budget;
    if (!offered && v == 0 && 0.2 * budget_total() >= e.budget) {
      const double raised = static_cast<double>(e.required_rating) * e.required_rating * 0.01536;
      e.budget = static_cast<int32_t>(std::min(raised, static_cast<double>(static_cast<int32_t>(0.8 * b_total))));
    }
    const double scale = offered ? static_cast<int32_t>(double(c->reputation) * c->reputation / 10) : std::max(e.budget, 1) * s_factor;
    auto pass = [&] { e.budget = kept_budget; };
    const int32_t present = e.target;
    STAFF* t = present_target(l, e);
    if (e.target != present) needs_changed(c);
    // His rating of the club for the entry's role below the mark passes him over whatever the
    // present target's bar and his fee come to. It is asked first while neither fitness record
    // needs bringing up to date: the bar's and the fee's ratings then change nothing (bringing a
    // record up to date is their one lasting effect, as it may draw), so both are passed by.
    const bool rated_first = (!t || staff_fitness_up_to_date(t)) && staff_fitness_up_to_date(p);
    const double wanted = offered ? OFFERED_WANTED : WANTED;
    if (!rated_first) ratings.forget();
    const double rating =
        rated_first ? ratings.of(e.role(), [&] { return rate_player(p, c, 1, 0, e.role(), nullptr, home); }) : 0;
    const bool unwanted = rated_first && rating < wanted;
    const bool checking = unwanted && interest_check_mode();
    const bool skip = unwanted && !checking;
    int32_t bar = e.required_rating;
    const DRAW_PLACE at_bar;
    const bool clears = skip || present_target_bar(*this, l, e, t, scale, &bar);
    if (checking && at_bar.moved()) interest_check_failed("the present target's bar drew for an entry passed over");
    if (!clears || skip) {
      pass();
      continue;
    }
    const DRAW_PLACE at_fee;
    int32_t r = 0;
    int32_t fee = estimate_fee(c, p, e, &r, e.required_rating, !offered);
    if (k && seller.crisis(k)) fee = crisis_fee(k, p);
    const int32_t asked = offered ? price : (v == 1 || !k) ? 0 : seller.asking_price(k, c, p);
    if (checking && at_fee.moved()) interest_check_failed("his fee drew for an entry passed over");
    if (!offered && k && v == 0 && sell_decision(k, p, fee, c, asked, false) == SELL_REFUSE) {
      pass();
      continue;
    }
    if (rated_first && interest_check_mode() && rate_player(p, c, 1, 0, e.role(), nullptr, home) != rating)
      interest_check_failed("his rating of the club asked first differs from the one asked last");
    if (planning::priced_rating(r, planning::price_factor(asked, fee, scale, true), p) < bar ||
        (rated_first ? rating : rate_player(p, c, 1, 0, e.role(), nullptr, home)) < wanted) {
      pass();
      continue;
    }
    if (!offered && !wage_fits(*this, p, c, e.role())) {
      pass();
      return 0;
    }
    if (offered && !commit) return 1;
    if (STAFF* t = market::staff_of(e.target)) update_entry(t, c, ENTRY_ACTION_DROPPED, 0);
    needs_changed(c);
    e.target = p->id;
    add_target(p, c);
    if (call) call->took.push_back(c->id);
    return 1;
  }
  return 0;
}

int SHORTLIST_MANAGER::consider_player(const STAFF* person, CLUB* club, int positions) {
  return consider_player(person, club, positions, nullptr);
}

int SHORTLIST_MANAGER::consider_player(const STAFF* person, CLUB* club, int positions, INTEREST_CALL* call) {
  if (!person || !club) return 0;
  if (call && computer_managed(club)) {
    if (interest_check_mode() && (planning::human_run(club) || planning::human_run_absent_too(club)))
      interest_check_failed("a club the interest walk takes for computer-run is run by a human manager");
    return weigh_player(person, club, positions, false, 0, true, false, call);
  }
  if (planning::human_run(club)) return 0;
  bool on_short_list = false;
  if (planning::human_run_absent_too(club) && planning::on_holiday(club)) {
    on_short_list = market_services.is_on_scout_shortlist(person, club->manager);
    if (planning::holiday_option(club, 4)) return 0;
  }
  return weigh_player(person, club, positions, false, 0, true, on_short_list, call);
}

bool SHORTLIST_MANAGER::consider_offered_player(const CLUB* club, const STAFF* person, int32_t price, bool commit) {
  if (!person || !club) return false;
  return weigh_player(person, const_cast<CLUB*>(club), planning::widened_positions(person), true, price, commit, false) != 0;
}

// A checking run: every entry of a club passed over on its budget as a whole is one the weighing
// would pass over on the price against its own budget.
void SHORTLIST_MANAGER::check_beyond_budget(const STAFF* person, CLUB* club, int positions, INTEREST_CALL* call) {
  const LOOK l{person, club, positions, false, 0, false};
  const SHORTLIST_ENTRY* entries = static_cast<const SHORTLIST_MANAGER*>(this)->club_entries(club);
  for (int i = 0; entries && i < SHORTLIST_ENTRIES; ++i) {
    const SHORTLIST_ENTRY& e = entries[i];
    if (plainly_passed_over(l, e)) continue;
    const int v = price_check_answer(call->price(club), e, call->main);
    if (!beyond_entry_budget(l, e, call->main, v, call->contract_club))
      interest_check_failed("a club passed over on its budget has a need that would weigh him");
  }
}

namespace {
bool same_needs(const KEPT_NEEDS& a, const KEPT_NEEDS& b) {
  return a.mask == b.mask && a.budget == b.budget && a.shares == b.shares && a.until == b.until && a.adult_mask == b.adult_mask;
}
}  // namespace

// The walk reads a club's open needs from its row while the copy there holds; otherwise they are
// asked of the shortlists (worked out again when stale or past their date, which hands the row a
// new copy). A checking run asks for them as well, works them out afresh from the club's entries
// (the shortlists' own are kept until something marks them for working out again), and ends on a
// difference.
const KEPT_NEEDS& SHORTLIST_MANAGER::walked_needs(const INTEREST_WALK_ROW& row) {
  const bool kept = row.needs_hold(current_date);
  if (kept && !interest_check_mode()) return row.needs;
  const KEPT_NEEDS copy = row.needs;
  const OPEN_NEEDS* n = open_needs_of(row.id);
  const SHORTLIST_ENTRY* entries = entries_of(row.id);
  walked_ = n ? kept_needs(*n, entries) : KEPT_NEEDS{0, {}, 0, 0, 0};
  if (kept && !same_needs(copy, walked_))
    interest_check_failed("the open needs kept in the interest walk differ from the shortlists' open needs");
  if (interest_check_mode() && n) {
    const OPEN_NEEDS fresh = work_out_open_needs(entries);
    if (!same_needs(kept_needs(fresh, entries), walked_) || fresh.count != n->count ||
        !std::equal(fresh.places, fresh.places + fresh.count, n->places))
      interest_check_failed("a club's open needs as kept differ from its open needs worked out afresh");
  }
  return walked_;
}

int SHORTLIST_MANAGER::count_interested_clubs(const STAFF* person, bool force) {
  if (!person || !person->player || (!force && person->player->current_reputation < UNFORCED_REPUTATION)) return 0;
  if (planning::retirement_announced(person) || person->club_job != JOB_PLAYER ||
      (person->national_job == JOB_MANAGER && person->national_side) ||
      nation_is(person->nation, {named_index::SAUDI_ARABIA}) || staff_has_agreed_future_transfer(person))
    return 0;
  if (person->club && current_date.days_since(person->club_joined) < RECENT_DAYS) {
    const STAFF_CONTRACT* c = planning::club_contract(person, person->club);
    if (c && c->squad_status() != ROLE_NOT_NEEDED && c->grievances == 0) return 0;
  }
  ++interest_calls_;
  INTEREST_CALL call;
  call.contract_club = planning::contract_club(person);
  call.main = planning::main_contract(person);
  call.renewal_state = call.main ? call.main->get_renewal_state() : 0;
  call.listed_exception = call.contract_club && planning::human_run(call.contract_club) &&
                          staff_transfer_listed_by_club(person, call.contract_club);
  const CLUB* k = call.contract_club;
  int i = planning::interest(person);
  const int p = planning::widened_positions(person);
  // Clubs that neither target him nor have a need his positions cover answer 0 without a draw:
  // they are passed over at once; the move check's part that asks no club runs once here.
  const uint64_t covered = covered_needs(p);
  const bool too_old = person->age > PROSPECT_AGE;
  std::vector<TARGET_PAIR> targeting;
  get_person_targets(person, targeting);
  call.targeting = &targeting;
  TRANSFER_MANAGER* market = current_transfer_manager;
  call.may_move = !market || market->check_move_allowed(const_cast<STAFF*>(person), nullptr, nullptr, false);
  int taken = 0;
  const std::vector<INTEREST_WALK_ROW>& rows = walk_.rows();
  if (interest_check_mode() && !walk_.matches_records())
    interest_check_failed("the interest walk's rows differ from the club records");
  // A club that is not planning (or resting) answers 0 before it looks at anything: the walk goes
  // from one planning club's place to the next while no club state was written since the places
  // were taken, and reads each club's state once one was.
  const auto plans = [this](int32_t id) { return plans_transfers(id); };
  const uint64_t written = states_written_;
  walk_.planning_places(written, plans);
  const bool checking = interest_check_mode();
  if (checking && !walk_.planning_matches(plans))
    interest_check_failed("the interest walk's planning clubs differ from the shortlists' club states");
  if (checking && !walk_.planning_masks_match())
    interest_check_failed("the needs' masks or budgets kept beside the planning clubs differ from their rows' needs");
  const bool targeted = !targeting.empty();
  const auto targets_club = [&targeting](int32_t id) {
    return std::any_of(targeting.begin(), targeting.end(), [id](const TARGET_PAIR& t) { return t.club == id; });
  };
  // A planning club whose kept needs miss all those his positions cover (all those no prospect's
  // when he is too old for a prospect's) passes him over, unless it targets him: the walk goes past
  // it by its mask alone; so it does past one whose kept needs are beyond budget for him by a
  // price already asked for its nation's side, read from the budgets kept beside the places (a
  // checking run reads each row all the same and compares).
  const std::vector<uint64_t>& masks = walk_.planning_masks(too_old);
  const std::vector<PLACE_BUDGET>& budgets = walk_.planning_budgets();
  const auto passes_over = [&](const std::vector<int32_t>& planning, size_t k) {
    return ((masks[k] & covered) == 0 || call.beyond_budget_known(person, budgets[k])) &&
           (!targeted || !targets_club(rows[static_cast<size_t>(planning[k])].id));
  };
  size_t next = 0;  // in the planning places
  for (size_t n = 0; n < rows.size() && i < MOST_INTERESTED; ++n) {
    uint64_t kept_mask = EVERY_NEED;
    if (states_written_ == written) {
      const std::vector<int32_t>& planning = walk_.planning_places();
      while (next < planning.size() && static_cast<size_t>(planning[next]) < n) ++next;
      // Without targets, the places whose masks miss his positions go by on their masks alone.
      const size_t places = planning.size();
      const uint64_t* mask = masks.data();
      while (!checking && next < places) {
        if (!targeted)
          while (next < places && (mask[next] & covered) == 0) ++next;
        if (next == places || !passes_over(planning, next)) break;
        ++next;
      }
      if (next == places) break;
      n = static_cast<size_t>(planning[next]);
      kept_mask = masks[next];
    } else if (!plans_transfers(rows[n].id)) {
      continue;
    }
    const INTEREST_WALK_ROW& row = rows[n];
    const int32_t id = row.id;
    const bool targets = targeted && targets_club(id);
    // The row's copy of the needs is read in line while it holds (a checking run compares it).
    const KEPT_NEEDS& needs = row.needs_hold(current_date) && !checking ? row.needs : walked_needs(row);
    if (checking && kept_mask != EVERY_NEED && kept_mask != (too_old ? needs.adult_mask : needs.mask))
      interest_check_failed("a planning club's needs' mask kept for the walk differs from its open needs");
    if (!targets && (needs.mask & covered) == 0) continue;
    // Every need his positions cover is a prospect's, and he is too old for one: a checking run
    // weighs the club all the same and ends unless that takes nothing and draws nothing.
    const bool prospects_only = !targets && too_old && (needs.adult_mask & covered) == 0;
    if (prospects_only && !checking) continue;
    CLUB* c = market::club_of(id);
    if (!c || c == k || c == person->club || row.national_side) continue;
    call.weighed_side = row.compensation_side;
    const bool known_beyond = checking && !targets && call.beyond_budget_known(person, row);
    if (!targets && call.beyond_budget(person, c, row, needs.budget, needs.shares)) {
      if (checking) check_beyond_budget(person, c, p, &call);
      continue;
    }
    if (known_beyond) interest_check_failed("a club passed over on its budget by a price already asked is weighed");
    const DRAW_PLACE at_weighing;
    const int took = consider_player(person, c, p, &call);
    if (prospects_only && (took != 0 || at_weighing.moved()))
      interest_check_failed("a club whose needs for him are all a prospect's took him or drew");
    if (took == 1) {
      ++i;
      ++taken;
    }
  }
  return taken;
}

int SHORTLIST_MANAGER::sell_decision(const CLUB* seller, const STAFF* person, int64_t amount, const CLUB* bidder,
                                     int64_t asking, bool strict) {
  if (!seller || !person) return SELL_ACCEPT;
  const STAFF_CONTRACT* c = planning::club_contract(person, seller);
  if (c && c->leaving) return SELL_ACCEPT;
  if (seller->manager == person) return SELL_REFUSE;
  if (!c || c->contract_type() != CONTRACT_FIXED) return strict ? SELL_REFUSE : SELL_ACCEPT;
  const bool human_seller = planning::human_run(seller);
  const int cur = current_reputation(person);
  const int bidder_reputation = bidder ? bidder->reputation : 0;
  if (strict) {
    if (human_seller || (staff_listed_flag2(person, seller) && bidder_reputation * 1.25 > cur)) return SELL_ACCEPT;
    const int status = c->squad_status();
    const bool spare = status == 6 || status == 7 || (person->player && person->player->goalkeeper == 20);
    const bool go = spare && bidder_reputation > 0.75 * cur && c->playing_time < -50 &&
                    !rating::is_champions_cup(seller->continental_comp);
    return go ? SELL_ACCEPT : SELL_REFUSE;
  }
  int64_t e = 0;
  if (human_seller) {
    e = static_cast<int64_t>(0.8 * (current_contract_manager ? current_contract_manager->estimate_asking_price(seller, bidder, person)
                                                             : person->value));
    if (!c->release_fee_applies() && planning::on_holiday(seller) && planning::holiday_option(seller, 0)) return SELL_REFUSE;
  } else if (asking >= 0) {
    e = asking;
  } else {
    e = person->player && current_contract_manager
            ? current_contract_manager->get_asking_price(seller, bidder, person, nullptr, true, true)
            : person->value;
  }
  if (amount >= e) return SELL_ACCEPT;
  if (human_seller && amount > e - LISTED_MARGIN && staff_transfer_listed(person, seller)) return SELL_NEGOTIATE;
  return e * 5.0 / 7.0 > amount ? SELL_REFUSE : SELL_NEGOTIATE;
}

bool SHORTLIST_MANAGER::permit_possible(const STAFF* person, const CLUB*, const CLUB* club) {
  if (!person || !person->nation) return false;
  if (!club || !club->nation) return true;
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!market || !market->needs_work_permit(person, club, true) || club->nation == person->nation ||
      club->nation == person->second_nation)
    return true;
  if (!person->national_side && person->caps == 0) return false;
  return market->decide_work_permit(const_cast<STAFF*>(person), club->nation, nullptr, nullptr, false) != 0;
}

bool SHORTLIST_MANAGER::check_asking_price(const SHORTLIST_ENTRY* entry, const STAFF_CONTRACT* contract,
                                           const CLUB* club, int32_t* out) {
  if (out) *out = 0;
  if (!entry) return true;
  const PRICE_CHECK r = club_price_check(contract, club);
  if (out) *out = r.fee;
  return price_check_answer(r, *entry, contract);
}

void SHORTLIST_MANAGER::list_for_transfer(STAFF* person, bool announce) {
  STAFF_CONTRACT* c = planning::main_contract(person);
  if (!person || !c || staff_transfer_listed_by_club(person, person->club)) return;
  c->listing |= LISTED_BY_CLUB;
  c->set_squad_status(ROLE_NOT_NEEDED);
  if (staff_has_agreed_future_transfer(person)) return;
  STAFF* manager = person->club ? person->club->manager : nullptr;
  if (manager && (staff_favours_club(person, person->club) || utils_random_margin(100, 100) < c->satisfaction))
    staff_add_disliked_staff(person, manager, true);
  if (!announce) return;
  count_interested_clubs(person, true);
  if (news_services.report_contract_situation) news_services.report_contract_situation(person, person->club);
}
