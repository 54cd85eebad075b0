// The computer clubs' transfer activity each Morning: the re-plan counter and re-plans, sharing a
// club's transfer budget among its open needs (with the searches for them), the day's bids and
// loan requests drawn by need, and the planning of a loan.
#include <algorithm>

#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/contracts/manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/planning.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/reasons.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "framework/random_margin.h"
#include "framework/stable_insertion_sort.h"

using namespace named_index;

namespace {

constexpr int WINDOW_ENTRIES = 8;
constexpr int WINDOW_OPEN_PLAYERS = 4;
constexpr int MOST_REPLAN_DAYS = 200;
constexpr int RESTING_DAYS = 100;
constexpr int FULL_SQUAD = 50;
constexpr double KEEP_LOAN = 3.15;
constexpr double LOAN_WANTED = 3.5;
constexpr double LOAN_LONGER = 2.75;
constexpr int SHORTEST_LOAN_DAYS = 21;

// Needs without target or bid first (the most needed first), then those with a bid, then those
// with a target.
int budget_group(const SHORTLIST_ENTRY& e) { return e.target < 0 && e.offer < 0 ? 0 : e.offer >= 0 ? 1 : 2; }

bool has_free_slot(STAFF* const* slots, int count) {
  return std::any_of(slots, slots + count, [](const STAFF* p) { return p == nullptr; });
}

bool staff_post_free(const CLUB* club, int kind) {
  switch (kind) {
    case 6: case 7: return club->assistant_manager == nullptr;
    case 8: return has_free_slot(club->coaches, 5);
    case 9: return has_free_slot(club->scouts, 7);
    case 10: return has_free_slot(club->physios, 3);
    default: return true;
  }
}

CLUB* contract_club_of(const STAFF* p) { return planning::contract_club(p); }

// 6. A player on loan here whose loan is nearly over, or who others want, is kept with what is left.
void keep_loaned_player(SHORTLIST_MANAGER& lists, CLUB* club, SHORTLIST_ENTRY* e, int from, int32_t d) {
  for (int i = from; i < SHORTLIST_ENTRIES; ++i) {
    SHORTLIST_ENTRY& x = e[i];
    STAFF* t = market::staff_of(x.target);
    if (!x.is_player() || !t || x.offer >= 0 || t->club != club) continue;
    CLUB* owner = contract_club_of(t);
    if (!owner || owner == club || staff_listed_flag2(t, owner)) continue;
    const STAFF_CONTRACT* here = planning::club_contract(t, club);
    const int status = here ? here->squad_status() : 4;
    if (lists.rate_player(t, club, 1, 0, status, nullptr) < KEEP_LOAN) continue;
    TRANSFER_MANAGER* market = current_transfer_manager;
    const bool ending = here && here->end_date.days_since(current_date) < 20 - utils_random(10);
    if (ending || (market && market->get_person_offers(t->id, nullptr, false) > 0) ||
        (here && current_date.days_since(here->start_date) > 30 + utils_random(100))) {
      x.need_value = x.required_rating;
      x.budget = d;
      return;
    }
  }
}

}  // namespace

void SHORTLIST_MANAGER::allocate_budget(CLUB* club) {
  const SHORTLIST_CLUB_STATE* s = state_of(club);
  SHORTLIST_ENTRY* e = club_entries(club);
  if (!s || !e || planning::human_run(club) || club_is_national_side(club) || !rating::has_finance(*club) || s->state != 1)
    return;
  // The searches for the needs write only the club's needs and the interest counts (told): a
  // player's asking price is kept from one need to the next.
  const ASKING_PRICE_STRETCH prices(*this, club);
  double d = std::max(market_services.transfer_budget(club, nullptr), 0);
  stable_insertion_sort(e, e + SHORTLIST_ENTRIES, [](const SHORTLIST_ENTRY& a, const SHORTLIST_ENTRY& b) {
    const int ga = budget_group(a), gb = budget_group(b);
    if (ga != gb) return ga < gb;
    return ga == 0 && a.need_value > b.need_value;
  });
  int window = 0, open_players = 0, c = 0;
  double needs = 0;
  while (window < WINDOW_ENTRIES && open_players < WINDOW_OPEN_PLAYERS) {
    const SHORTLIST_ENTRY& x = e[window++];
    if (x.target >= 0) continue;
    ++c;
    needs += x.need_value;
    if (x.is_player()) ++open_players;
  }
  const bool professional = club->professional_status == 1;
  double first_share = 0;
  for (int i = 0; i < window && c > 0; ++i) {
    SHORTLIST_ENTRY& x = e[i];
    if (x.target >= 0) continue;
    double share = 0;
    if (x.is_player()) {
      const int role = x.role();
      if (role == 2 || role == 3) share = d / (2 * c);
      else if (role == 4) share = d / (4 * c);
      else if (role == 5) share = d / (10 * c);
      else continue;
    } else if (x.holder == -1 && professional) {
      share = x.kind == 6 || x.kind == 8 ? d / (10 * c) : x.kind == 7 ? d / (1000 * c) : d / (20 * c);
    }
    x.budget = static_cast<int32_t>(share);
    first_share += x.budget;
  }
  d -= first_share;
  int first_roles = 0;
  for (int i = 0; i < window; ++i) {
    SHORTLIST_ENTRY& x = e[i];
    if ((!x.is_player() && x.holder >= 0) || x.target >= 0 || x.kind == 7) continue;
    if (x.offer >= 0) {
      x.offer = -1;
      continue;
    }
    if (professional || x.is_player())
      x.budget = static_cast<int32_t>(x.budget + 0.5 * d * x.budget / std::max(first_share, 1000.0));
    else
      x.budget = 0;
    const double per_need = d / std::max(needs, 1.0) * std::max(x.need_value, 1);
    if (x.role() <= 3) {
      if (first_roles++ < 3) x.budget = static_cast<int32_t>(x.budget + per_need);
    } else {
      x.budget = static_cast<int32_t>(x.budget + 0.5 * per_need);
    }
    x.flags &= static_cast<uint8_t>(~0x01);
    search_entry(club, x);
    if (const STAFF* t = market::staff_of(x.target); t && !x.loan()) d -= static_cast<int32_t>(1.3 * t->value);
    needs -= x.need_value;
  }
  if (d > 0) keep_loaned_player(*this, club, e, window, static_cast<int32_t>(d));
}

void SHORTLIST_MANAGER::replan_club(CLUB* club) {
  SHORTLIST_CLUB_STATE* s = club_state(club);
  if (!s) return;
  drop_lost_targets(club);
  assess_club(*s, club, true, false);
  allocate_budget(club);
}

void SHORTLIST_MANAGER::daily_club(CLUB* club) {
  SHORTLIST_CLUB_STATE* s = club_state(club);
  if (!s) return;
  if (s->replan_days < MOST_REPLAN_DAYS) ++s->replan_days;
  // Only a club whose assessment was asked for is counted for open bids (the count changes a
  // human club's entries then, and only then).
  if (s->state == 2 && count_open_bids(club, -1) == 0) {
    replan_club(club);
  } else if (utils_random(70) + 30 < s->replan_days && utils_random(5) == 0) {
    replan_club(club);
  }
}

int32_t SHORTLIST_MANAGER::plan_loan(STAFF* person, CLUB* club) {
  SHORTLIST_ENTRY* entry = find_entry(club, person, 0, false);
  CLUB* owner = contract_club_of(person);
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!owner || !market) {
    if (entry) update_entry(person, club, ENTRY_ACTION_SEARCH_AGAIN, 0);
    return -1;
  }
  const int role = entry ? entry->role() : 4;
  if (rate_player(person, club, 0, 1, role, nullptr) < LOAN_WANTED) return -1;
  const int m = current_date.month(), year = current_date.year;
  int m1 = 0, y1 = 0, m2 = 0, y2 = 0;
  market->get_transfer_window_date(club, owner, person, &m1, &y1, &m2, &y2);
  const int r = std::max(1, (y1 - year) * 12 + m1 - m);
  const int s = (y2 - year) * 12 + m2 - m;
  if (s < r) return -1;
  if (nation_is(club->nation, {NORWAY}) && (m < 3 || m > 9)) return -1;
  int months = s;
  if (rate_player(person, club, 0, 0, 1, nullptr) >= LOAN_LONGER && !nation_is(club->nation, {SPAIN, PORTUGAL, ITALY}))
    months = r;
  const int total = m + months;
  const DATE end = DATE::from_day_month_year(std::min(current_date.day_of_month(), 28), total % 12, year + total / 12);
  if (!market->check_domestic_loan_date(club, person, nullptr, end, 1)) return -1;
  const STAFF_CONTRACT* main = planning::main_contract(person);
  if (!main || main->end_date < end) return -1;
  const int group = key_nation_season_group(club);
  if (group >= 0 && group < KEY_NATION_COUNT && end.subtract_days(28) < key_nation_table[group].season_start) return -1;
  if (end.days_since(current_date) < SHORTEST_LOAN_DAYS) return -1;
  const int gap = club->reputation - owner->reputation;
  const int share = gap > 2500 ? 100 : gap <= -1500 ? 0 : 50;
  TRANSFER_OFFER loan;
  STAFF_CONTRACT terms{};
  if (!loan.init_loan_offer(person, club) || !terms.make_loan(person, club, end, static_cast<int8_t>(share), 1, 1)) return -1;
  const int32_t id = market->add_transfer_offer(loan, &terms);
  if (id >= 0) market_services.store_contract_offer(terms, id, loan.transfer_id, JOB_PLAYER);
  return id;
}

namespace {

// f-g. How much the club wants the need met today.
double bid_weight(const CLUB* club, const SHORTLIST_ENTRY& e, STAFF* target, int n) {
  double h = e.need_value;
  if (e.urgent()) h = std::max(2.0 * e.need_value, 20000.0);
  if (comp_table_of(club->division)) {
    if (club->reputation > 4750) h *= n < 25 ? 3 : n < 35 ? 2 : 1;
    else if (n < 25) h *= 2;
  }
  STAFF* holder = market::staff_of(e.holder);
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!e.is_player() || !holder || !market) return h;
  int16_t reason = REASON_NONE;
  if (!market->check_transfer_rules(club, current_date.add_days(7), target, contract_club_of(target), true, &reason) &&
      reason != REASON_OUTSIDE_WINDOW)
    h += std::max(e.need_value, 10000);
  const int out = planning::injury_days(holder);
  if (out > 0) h += static_cast<double>(out) * out * (club->reputation / 500);
  if (holder->player) h += static_cast<int64_t>((1.5 - holder->player->heading / 30.0) * h);
  if (market->is_in_transfer_talks(holder->id, false)) h += std::max(1.5 * e.need_value, 10000.0);
  return h;
}

// h. The wage a target under contract would want from the club must be one it could pay.
bool affordable_wage(const CLUB* club, const SHORTLIST_ENTRY& e, STAFF* target) {
  CLUB* his = contract_club_of(target);
  if (!e.is_player() || !his || !(planning::human_run(his) || target->club == club)) return true;
  STAFF_CONTRACT wanted = STAFF_CONTRACT::empty();
  if (wanted.set_to_desired_contract(target, club, -1, e.role(), e.kind, nullptr, nullptr) == 0) return false;
  return 1.3 * market_services.max_wage(club, target, e.role()) >= wanted.wage;
}

// Asks for what the walk over the club's entries reads of a target (his record's id and his
// run-time record, a few entries ahead; then, nearer, his main contract's club and type), so that
// the lookups overlap: most targets are the club's own signed players, passed over on their
// contract's club. Only the speed depends on it.
class TARGETS_AHEAD {
 public:
  explicit TARGETS_AHEAD(const SHORTLIST_ENTRY* e) : e_(e), contracts_(current_contract_manager) {
    for (int i = 0; i < RECORDS_AHEAD; ++i) ask_records(i);
  }
  [[gnu::always_inline]] void ahead_of(int i) {
    ask_records(i + RECORDS_AHEAD);
    ask_contract(i + CONTRACT_AHEAD);
  }

 private:
  static constexpr int RECORDS_AHEAD = 8;
  static constexpr int CONTRACT_AHEAD = 4;
  bool known(int i) const {
    const int32_t id = i < SHORTLIST_ENTRIES ? e_[i].target : -1;
    return contracts_ && db_staff_runtime && id >= 0 && id < db_staff_count && id < db_staff_runtime_count;
  }
  [[gnu::always_inline]] void ask_records(int i) {
    if (!known(i)) return;
    __builtin_prefetch(&db_staff[e_[i].target].id);
    __builtin_prefetch(&db_staff_runtime[e_[i].target]);
  }
  [[gnu::always_inline]] void ask_contract(int i) {
    if (!known(i) || e_[i].offer >= 0) return;
    const int32_t main = db_staff_runtime[e_[i].target].main_contract;
    if (main < 0 || main >= static_cast<int32_t>(contracts_->contracts.size())) return;
    // Its club and its type, which may lie in two lines.
    const STAFF_CONTRACT& c = contracts_->contracts[static_cast<size_t>(main)];
    __builtin_prefetch(&c.club_id);
    __builtin_prefetch(&c.type);
  }
  const SHORTLIST_ENTRY* e_;
  CONTRACT_MANAGER* contracts_;
};

// The target's own computer club tries to keep a wanted player with a new contract.
void counter_offer(STAFF* target, SHORTLIST_MANAGER& lists) {
  CLUB* his = contract_club_of(target);
  CONTRACT_MANAGER* cm = current_contract_manager;
  if (!his || !cm || planning::human_run(his) || cm->find_contract_offer(target->id, his->id)) return;
  const STAFF_CONTRACT* c = planning::club_contract(target, his);
  const int status = c ? c->squad_status() : 0;
  if (status < 1 || status > 5 || !lists.find_entry(his, target, 0, true)) return;
  const double f = std::clamp(1.0 + 0.1 * planning::interest(target), 1.0, status <= 2 ? 1.4 : 1.2);
  cm->offer_contract(target, his, nullptr, -1, f, 2);
}

}  // namespace

void SHORTLIST_MANAGER::process_club(CLUB* club) {
  const SHORTLIST_CLUB_STATE* s = state_of(club);
  TRANSFER_MANAGER* market = current_transfer_manager;
  if (!s || !market || club_is_national_side(club) || planning::human_run(club)) return;
  if (planning::on_holiday(club) && planning::holiday_option(club, 4)) return;
  if (s->state != 1 || s->replan_days >= RESTING_DAYS || !rating::has_finance(*club)) return;
  // The walk changes a need's offer (which closes it) where it plans a loan or makes a bid, and
  // marks the club's open needs for working out again there alone; its own steps hand out the
  // entries again wherever they change anything else.
  SHORTLIST_ENTRY* e = entries_to_weigh(club);
  if (!e) return;
  TARGETS_AHEAD ahead{e};
  // The squad and its open player bids are counted when the first need with a target to bid for
  // comes: the looks before it change nothing, so the count is the one the club starts with.
  int n = -1;
  for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
    ahead.ahead_of(i);
    SHORTLIST_ENTRY& x = e[i];
    STAFF* t = market::staff_of(x.target);
    if (!t || x.offer >= 0 || contract_club_of(t) == club) continue;
    if (!x.is_player() && !staff_post_free(club, x.kind)) continue;
    if (n < 0) n = count_open_bids(club, 11) + club_count_squad(club, 0, false);
    if (x.is_player() && n >= FULL_SQUAD) continue;
    CLUB* pending = nullptr;
    if (x.is_player() && (planning::retirement_announced(t) || staff_has_agreed_future_transfer(t) ||
                          market->get_pending_contract_club(t, &pending) || t->national_job == JOB_MANAGER))
      continue;
    const int scope = x.is_player() ? 0 : 1;
    const bool in_offers = market->has_offer_from_club(t->id, club) || market->get_offers_from_club(t, nullptr) > 0;
    if (x.loan()) {
      if (nation_is(club->nation, {FRANCE}) && club->professional_status == 3) continue;
      if (!market->check_loan_move(club, t, nullptr)) continue;
      const STAFF_CONTRACT* main = planning::main_contract(t);
      if (planning::human_run(t->club) && !(main && (main->listing & LISTED_FOR_LOAN))) continue;
      if (in_offers) continue;
      if (!(utils_random_margin(club->reputation / 10, x.need_value) < 0 ||
            utils_random_margin(2 * club->reputation, x.need_value) < 0))
        continue;
      x.offer = plan_loan(t, club);
      needs_changed(club);
      if (x.offer < 0) update_entry(t, club, ENTRY_ACTION_SEARCH_AGAIN, scope);
      else ++n;
      continue;
    }
    if (x.is_player() && x.positions < 0) continue;
    int16_t reason = REASON_NONE;
    if (!market->check_move_allowed(t, club, &reason, false) && reason != REASON_OUTSIDE_WINDOW) continue;
    if (in_offers) continue;
    const double h = bid_weight(club, x, t, n);
    if (!affordable_wage(club, x, t)) continue;
    if (utils_random_margin(static_cast<int32_t>(std::min(h, 2.0e9)), 2 * club->reputation + 1000) <= 0) continue;
    x.flags &= static_cast<uint8_t>(~0x20);
    TRANSFER_OFFER offer;
    OFFER_TERMS_ENTRY terms{x.kind, x.role(), x.need_value, x.budget};
    STAFF_CONTRACT contract = STAFF_CONTRACT::empty();
    if (!offer.make_offer_terms(t, club, &terms, -1, false, &contract)) {
      update_entry(t, club, ENTRY_ACTION_SEARCH_AGAIN, scope);
      continue;
    }
    const int32_t id = market->add_transfer_offer(offer, nullptr);
    if (id < 0) continue;
    if (contract.staff_id >= 0 && current_contract_manager) {
      current_contract_manager->set_contract_offer(contract, id, offer.transfer_id, x.kind, 1, 0);
      counter_offer(t, *this);
    }
    // The offer's own steps may have moved the entries on: find this need again.
    if (SHORTLIST_ENTRY* again = find_entry(club, t, scope, false)) {
      again->offer = id;
      needs_changed(club);
    }
    if (x.is_player()) ++n;
  }
}
