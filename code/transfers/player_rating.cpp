// How much a club wants a player for a squad role, whether he would come included: one ratio, 0 a
// hard refusal, 3.5 for the club's own man and 2.75 for another club's as the start that every
// factor multiplies; the reasons go into a bit word.
#include <algorithm>
#include <cmath>

#include "code/comp/comp_util.h"
#include "code/comp/key_nation.h"
#include "code/contracts/club_money.h"
#include "code/contracts/manager.h"
#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/transfers/home_appeal.h"
#include "code/transfers/lookups.h"
#include "code/transfers/manager.h"
#include "code/transfers/rating_parts.h"
#include "code/transfers/shortlists.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

using market::club_of;
using market::human;

namespace {

using namespace rating;

constexpr uint32_t GRIEVANCE_MASK = 0x161A8;
constexpr int SETTLED_MANAGER_DAYS = 150;

bool retiring(const STAFF& p) {
  if (!db_staff_runtime || p.id < 0 || p.id >= db_staff_runtime_count) return false;
  return (db_staff_runtime[p.id].level_flags >> 4) & 0x03;
}

int interest(const STAFF& p) { return SHORTLIST_MANAGER::interest_count(&p); }

bool manager_settled(const CLUB* club) {
  const STAFF* m = club ? club->manager : nullptr;
  return m && m->club_joined < current_date.subtract_days(SETTLED_MANAGER_DAYS);
}

// The facts of the player's side asked when a rating first needs them, each with how it is asked
// (of him and the club he would leave, as the side holds it).
struct SIDE_FACT {
  int8_t PLAYER_SIDE::*fact;
  int (*ask)(const STAFF& p, const PLAYER_SIDE& s);
};
using SIDE = PLAYER_SIDE;
constexpr SIDE_FACT SIDE_FACTS[] = {
    {&SIDE::listed, [](const STAFF& p, const SIDE& s) { return int{staff_transfer_listed(&p, s.club)}; }},
    {&SIDE::listed_by_club, [](const STAFF& p, const SIDE& s) { return int{staff_transfer_listed_by_club(&p, s.club)}; }},
    {&SIDE::loan_listed, [](const STAFF& p, const SIDE&) { return int{staff_listed_flag2(&p, nullptr)}; }},
    {&SIDE::dislikes, [](const STAFF& p, const SIDE& s) { return int{staff_dislikes_club(&p, s.club)}; }},
    {&SIDE::favours, [](const STAFF& p, const SIDE& s) { return int{staff_favours_club(&p, s.club)}; }},
    {&SIDE::dislikes_manager, [](const STAFF& p, const SIDE& s) { return int{staff_dislikes_staff(s.club->manager, &p)}; }},
    {&SIDE::favours_manager, [](const STAFF& p, const SIDE& s) { return int{staff_favours_staff(s.club->manager, &p)}; }},
    // The squad status his contract there gives a rating of another club.
    {&SIDE::status,
     [](const STAFF& p, const SIDE& s) {
       return manager_settled(s.club) ? CONTRACT_MANAGER::rate_squad_status(&p, s.contract) : s.contract->squad_status();
     }},
};
// Their places in SIDE_FACTS.
enum SIDE_FACT_NAME { LISTED, LISTED_BY_CLUB, LOAN_LISTED, DISLIKES, FAVOURS, DISLIKES_MANAGER, FAVOURS_MANAGER,
                      STATUS };

// The fact, asked of him when not yet known (the name a constant, so that the ask is a direct call).
template <SIDE_FACT_NAME NAME>
int side_fact(const STAFF& p, PLAYER_SIDE& s) {
  constexpr SIDE_FACT f = SIDE_FACTS[NAME];
  int8_t& v = s.*f.fact;
  if (v < 0) v = static_cast<int8_t>(f.ask(p, s));
  return v;
}

// Everything one rating works with.
struct RATING {
  const STAFF& p;
  const CLUB& c;
  bool loan;
  int role;
  PLAYER_SIDE& s;
  uint32_t reasons = 0;
  const CLUB* h = nullptr;
  STAFF_CONTRACT* k = nullptr;
  uint32_t g = 0;
  float wa = 0, wb = 0, wc = 0;
  double r = 0;
  double tf = 1.0;
  int f = 7;
  int standing = 0;
  bool c_comp = false, h_comp = false;
  int32_t c_division = 0, h_division = 0;

  RATING(const STAFF& person, const CLUB& club, bool l, int wanted, PLAYER_SIDE& side)
      : p(person), c(club), loan(l), role(wanted), s(side), h(side.club), k(side.contract) {}
  bool own() const { return h == &c; }
  bool capped() const { return p.caps != 0; }
  bool leaving() const { return k && k->leaving; }
  bool young_capped() const { return p.age <= 31 && capped(); }
  bool goalkeeper() const { return p.player->goalkeeper == 20; }
  // His side's facts (nothing a rating does changes his contracts or likes).
  bool listed_flag2() { return side_fact<LOAN_LISTED>(p, s) != 0; }
  bool listed_at_home() { return side_fact<LISTED>(p, s) != 0; }
  bool listed_by_home() { return side_fact<LISTED_BY_CLUB>(p, s) != 0; }
  bool dislikes_home() { return side_fact<DISLIKES>(p, s) != 0; }
  bool favours_home() { return side_fact<FAVOURS>(p, s) != 0; }
  bool dislikes_home_manager() { return side_fact<DISLIKES_MANAGER>(p, s) != 0; }
  bool favours_home_manager() { return side_fact<FAVOURS_MANAGER>(p, s) != 0; }
  int status_at_home() { return side_fact<STATUS>(p, s); }
  void times(double x, uint32_t bit = 0, bool when = true) {
    r *= x;
    if (bit && when) reasons |= bit;
  }
};

// The end of his contract, copied out of the packed record.
DATE contract_end(const RATING& x) {
  const DATE end = x.k->end_date;
  return end;
}

// A club's appeal (the quotient before it becomes o or t): competition, division, city,
// reputation and manager terms weighted by what the player cares for.
double appeal(RATING& x, const CLUB& club, bool current) {
  const int32_t rep = club.reputation;
  const int size = nation_size(club.nation);
  const int32_t z = city_term(club);
  const int32_t v = division_term(club);
  (current ? x.h_division : x.c_division) = v;
  const int32_t comp = continental_comp(club, true);
  double k;
  if (comp != NO_COMP) {
    k = is_champions_cup(comp) ? 15000 : 600.0 * comp_reputation(comp);
  } else {
    k = std::min<int32_t>(static_cast<int32_t>(0.8 * v), 7000);
  }
  (current ? x.h_comp : x.c_comp) = comp != NO_COMP;
  int32_t m = 0;
  const STAFF* manager = club.manager;
  int16_t board[3];
  const bool has_board = board_values(club, board);
  const int32_t q = has_board ? static_cast<int32_t>((board[2] + board[1]) * 0.25 + board[0] * 0.5) : 0;
  if (manager && manager->non_player) {
    m = current ? manager->non_player->current_reputation : staff_reputation_seen_by(manager, &x.p, true);
    if (has_board) m = board_adjusted(m, q);
  } else if (current) {
    m = static_cast<int32_t>(0.75 * v);
  }
  double hr = rep;
  const CLUB_FINANCE* money = finance_of(club);
  const bool finance_rule = money && size == 1 && (!current || (x.k && x.g == 0));
  if (finance_rule) {
    const int state = financial_state(money);
    if (current && state == -2) {
      x.reasons |= 0x40000000;
    } else if (state == 1) {
      hr = static_cast<int32_t>(std::max(1.25 * hr, hr + 750));
    } else if (state == 2) {
      hr = static_cast<int32_t>(std::max(1.5 * hr, hr + 1500));
    }
  }
  const double a = std::max<double>(recorded_reputation(club), hr);
  const int32_t e = static_cast<int32_t>(0.65 * hr + 0.35 * a);
  double d = x.wa + x.wb + x.wc + 2.0;
  if (d <= 0) d = 0.5;
  double quotient = static_cast<int32_t>((k * x.wa + v * x.wb + z * x.wc + e + m) / d);
  if (current && !x.loan && staff_transfer_listed_by_club(&x.p, &club)) quotient = static_cast<int32_t>(quotient) * 0.9;
  if (club.professional_status != 1 && !(x.k && (x.g & 0x10) && !x.capped())) {
    quotient = std::min(quotient / 2, quotient - 2000);
    if (club.professional_status == 3) quotient = std::min(quotient / 2, quotient - 2000);
  }
  if (current && current_contract_manager && current_contract_manager->linked_squad_position(&x.p, &club) == 3)
    quotient = static_cast<int32_t>(quotient * 0.7);
  return quotient;
}

int32_t appeal_value(double quotient) { return static_cast<int16_t>(static_cast<int32_t>(1.5 * quotient - 5000)); }

// With KZ_CHECK_INTEREST set, a view of his own club taken from those kept is worked out afresh
// as well, and the run ends on a difference.
bool home_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_INTEREST");
  return on;
}

HOME_APPEAL home_key(const RATING& x) {
  return HOME_APPEAL{.person = &x.p, .club = x.h, .contract = x.k, .grievances = x.g, .loan = x.loan, .wa = x.wa, .wb = x.wb, .wc = x.wc};
}

// His own club's side of the move, worked out: the appeal of staying and his language there.
HOME_APPEAL worked_home_view(RATING& x) {
  HOME_APPEAL view = home_key(x);
  const uint32_t before = x.reasons;
  x.reasons = 0;
  view.appeal = appeal_value(appeal(x, *x.h, true));
  view.reasons = x.reasons;
  x.reasons = before;
  view.division = x.h_division;
  view.continental = x.h_comp;
  view.language = x.h->nation ? language_factor(x.p, *x.h, view.appeal, nullptr) : 1;
  return view;
}

// The appeal of staying (t), the rating divided by his language factor there and the marks the
// move reads, from `kept` while it holds a view for the same key (every input of the view is the
// same while the caller keeps it), else worked out and kept there.
int32_t home_view(RATING& x, HOME_APPEALS* kept) {
  const HOME_APPEAL* found = kept ? kept->find(home_key(x)) : nullptr;
  HOME_APPEAL view;
  if (found && !home_check_mode()) {
    view = *found;
  } else {
    view = worked_home_view(x);
    if (found && !found->same_view(view)) {
      error_report_detail(__FILE__, __LINE__, "a kept view of his own club differs from the one worked out now");
      fatal_exit();
    }
    if (kept && !found) kept->keep(view);
  }
  x.reasons |= view.reasons;
  x.h_division = view.division;
  x.h_comp = view.continental;
  if (x.h->nation) x.r /= view.language;
  return view.appeal;
}

// His side as it stands, the facts asked when first needed left unasked.
void work_out_side(const STAFF& person, PLAYER_SIDE& side) {
  side = PLAYER_SIDE{};
  side.person = &person;
  side.barred = retiring(person) ||
                (current_transfer_manager && current_transfer_manager->has_agreed_future_transfer(&person, nullptr));
  if (side.barred) return;
  CONTRACT_MANAGER* contracts = current_contract_manager;
  const STAFF_CONTRACT* main = contracts ? contracts->get_contract(&person) : nullptr;
  side.club = main && main->contract_type() != CONTRACT_TRIAL ? club_of(main->club_id) : nullptr;
  side.contract = side.club && contracts ? contracts->get_club_contract(&person, side.club) : nullptr;
}

// His side from `kept` while it holds him (nothing the caller's ratings read of him changes
// meanwhile), else worked out into it. A checking run works it out afresh as well, asks again
// every fact kept, and ends the run on a difference.
PLAYER_SIDE& player_side(const STAFF& person, PLAYER_SIDE& kept) {
  if (kept.person != &person) {
    work_out_side(person, kept);
    return kept;
  }
  if (!home_check_mode()) return kept;
  PLAYER_SIDE fresh;
  work_out_side(person, fresh);
  bool same = fresh.barred == kept.barred && fresh.club == kept.club && fresh.contract == kept.contract;
  for (const SIDE_FACT& f : SIDE_FACTS)
    if (same && kept.*f.fact >= 0) same = f.ask(person, fresh) == kept.*f.fact;
  if (!same) {
    error_report_detail(__FILE__, __LINE__, "a player's side kept for his ratings differs from his side now");
    fatal_exit();
  }
  return kept;
}

// The loan distance factor between the two clubs' cities, applied to `base`.
double distance_factor(RATING& x, double base) {
  const CITY* a = x.c.stadium ? x.c.stadium->city : nullptr;
  const CITY* b = x.h && x.h->stadium ? x.h->stadium->city : nullptr;
  if (!a || !b) return 1.3 * base;
  const double dist = 55 * std::sqrt((a->coord1 - b->coord1) * (a->coord1 - b->coord1) + (a->coord2 - b->coord2) * (a->coord2 - b->coord2));
  if (dist < 40) {
    x.reasons |= 0x20000;
    return 2.9 * base;
  }
  if (dist < 80) {
    const double f = 4.5 - 0.04 * dist;
    if (f > 1.6) x.reasons |= 0x20000;
    return base * f;
  }
  return 1.3 * base;
}

void loan_factors(RATING& x) {
  if (x.listed_flag2()) x.times(1.5 - 0.01 * x.standing);
  double f = std::max(1 - 0.015 * x.standing, 0.1);
  x.times(f, 0x40000, f < 0.6);
  double years = x.goalkeeper() ? 33 - x.p.age : 28 - x.p.age;
  if (years < 0) years *= 0.4;
  f = 0.25 + std::fabs(years) / 12;
  x.times(f, 0x40000, f < 0.6);
}

// Steps 6-8: the person's likes and dislikes, rivalries and managers.
void preferences(RATING& x) {
  using namespace named_index;
  const STAFF& p = x.p;
  if (staff_dislikes_club(&p, &x.c)) x.times(0.33, 0x2);
  if (x.h && x.dislikes_home()) {
    const int s = static_cast<int8_t>(p.pressure + p.loyalty + p.professionalism);
    x.times(s < 26 ? 2 : s <= 45 ? 1.5 : 1.25, 0x4);
  }
  if (x.h && x.favours_home() && !x.listed_at_home() && !x.leaving()) x.times(0.5, 0x8);
  if (staff_favours_club(&p, &x.c)) x.times(3, 0x10);
  if (p.age > 34 && !x.own() && x.c.nation != p.nation) x.times(0.75);
  if (x.h && !x.own()) {
    const double b = std::max<int>(p.loyalty, 1);
    const bool glasgow = (x.c.id == GLASGOW_CELTIC && x.h->id == GLASGOW_RANGERS) ||
                         (x.c.id == GLASGOW_RANGERS && x.h->id == GLASGOW_CELTIC);
    const bool italy = nation_is(x.c.nation, {ITALY});
    if (glasgow && x.c.id >= 0) {
      x.times(0.025 / b, 0x20);
    } else if (nation_is(x.c.nation, {YUGOSLAVIA}) && nation_is(x.h->nation, {CROATIA}) && nation_is(p.nation, {CROATIA})) {
      x.times(0.05, 0x2);
    } else if (nation_is(x.c.nation, {CROATIA}) && nation_is(x.h->nation, {YUGOSLAVIA}) && nation_is(p.nation, {YUGOSLAVIA})) {
      x.times(0.1, 0x2);
    } else {
      if (club_is_rival(x.h, &x.c)) {
        const double f = italy ? 1 - 0.02 * p.loyalty : 0.2 / b;
        x.times(f, 0x20, f < 0.7);
      }
      if (comp_clubs_meeting_level(&x.c, x.h) != 0) {
        const double f = italy ? 1 - 0.02 * p.loyalty : 0.75 / b;
        x.times(f, 0x20, f < 0.7);
      }
    }
  }
  const STAFF* cm = x.c.manager;
  if (cm && staff_favours_staff(cm, &p)) x.times(2, 0x40);
  if (cm && staff_dislikes_staff(cm, &p)) x.times(0.33, 0x80);
  const STAFF* hm = x.h ? x.h->manager : nullptr;
  if (hm && x.dislikes_home_manager()) x.times(2, 0x100);
  if (hm && x.favours_home_manager()) x.times(0.5, 0x200, !(x.k && (x.k->listing & LISTED_AT_REQUEST)));
}

// Step 9: satisfaction, the status he has and his standing.
void satisfaction(RATING& x) {
  if (!x.k) {
    x.standing = x.own() ? 0 : -100;
    x.f = x.own() ? x.role : 7;
    return;
  }
  const double s = 0.0025 * x.k->satisfaction;
  if (x.own()) {
    x.times(1 + s);
    x.f = manager_settled(&x.c) ? CONTRACT_MANAGER::rate_squad_status(&x.p, x.k) : x.role;
  } else {
    const double m = 1 - s;
    x.times(m);
    if (m > 1.01) x.times(m);
    if (x.g & 0x10) x.wb *= 1.5f;
    if (x.g & 0x100) x.wb *= 1.5f;
    if (x.g & 0x1) x.wa *= 1.5f;
    if (m > 1.5 && !(x.k->listing & LISTED_AT_REQUEST)) x.reasons |= 0x400;
    else if (m < 0.5) x.reasons |= 0x800;
    x.f = x.status_at_home();
    if (x.k->listing & LISTED_AT_REQUEST) x.f = x.f == 1 ? 3 : (x.f == 2 || x.f == 3) ? 4 : 7;
  }
  x.standing = x.k->playing_time;
}

// Step 10: the status the own club gives him.
void own_status(RATING& x) {
  const int b89 = x.p.loyalty;
  if (human_controls_club(&x.c, 0, 1) && manager_settled(&x.c)) {
    if (x.standing < -b89 - 50) {
      if (x.f != 5 && x.f != 6) x.f = 7;
    } else {
      x.f = std::max(x.f, x.standing < 0 ? 4 : x.standing < 50 ? 3 : x.standing < 75 ? 2 : 1);
    }
  }
  const bool mid = x.p.age >= 24 && x.p.age <= 31;
  switch (x.f) {
    case 1: x.times(1.2); break;
    case 3: x.times(0.9); break;
    case 4:
      x.times(0.85);
      if (mid) x.times(0.5);
      if (x.young_capped()) x.times(0.5);
      break;
    case 5:
      x.times(0.75);
      if (x.young_capped()) x.times(0.5);
      break;
    case 6:
      x.times(0.7);
      if (x.young_capped()) x.times(0.25);
      break;
    case 7: x.times(0.01); break;
    default: break;
  }
}

// Step 11: his status at his club and the role wanted of him.
void other_status(RATING& x) {
  if (human_controls_club(&x.c, 0, 1) && x.c.manager) {
    const double f = 0.5 + 0.025 * x.c.manager->loyalty;
    x.times(f, 0x20000000, f < 0.675);
  }
  const bool mid = x.p.age >= 24 && x.p.age <= 31;
  switch (x.f) {
    case 1: x.times(0.65, 0x1000, x.g == 0); break;
    case 2: x.times(0.75, 0x1000, x.g == 0); break;
    case 3: x.times(0.9); break;
    case 4:
      x.times(1.8, 0x2000);
      if (mid) x.times(2);
      if (x.young_capped()) x.times(2);
      break;
    case 5:
      if (!x.loan) x.times(0.75);
      if (x.young_capped()) x.times(2);
      break;
    case 6:
      x.times(1.1);
      if (x.young_capped()) x.times(4);
      break;
    case 7: x.times(7, 0x2000); break;
    default: break;
  }
  const bool g10 = x.g & 0x10;
  const bool gk = x.goalkeeper();
  switch (x.role) {
    case 1:
      if (g10) x.times(2, 0x4000);
      else x.times(1 / 0.65);
      x.wa *= 1.1f;
      break;
    case 2:
      if (g10) x.times(5.0 / 3, 0x4000);
      else x.times(4.0 / 3);
      x.wa *= 1.05f;
      break;
    case 3:
      if (!g10) x.times(10.0 / 9);
      if (gk) x.times(0.8);
      break;
    case 4:
      if (g10) {
        x.times(0.175);
        if (x.p.non_player) x.times(8.0 / 3);
        else x.reasons |= 0x8000;
      } else {
        x.times(gk ? 0.15 : 0.375);
      }
      if (mid) x.times(0.5);
      if (x.young_capped()) x.times(0.5);
      x.wa *= 0.8f;
      break;
    case 5:
      if (g10) x.times(1.0 / 30, 0x8000);
      else x.times(gk ? 0.2 : 0.4);
      if (x.young_capped()) x.times(0.5);
      x.wa *= 0.67f;
      break;
    case 6:
      if (g10) x.times(0.02, 0x8000);
      else x.times(gk ? 0.1 : 0.15);
      if (x.young_capped()) x.times(0.25);
      x.wa *= 0.5f;
      break;
    case 7: x.times(0.002); break;
    default: break;
  }
}

// Step 13: where he plays now; false when the move goes straight on to his club (no step 14).
// Returns 0 to go on with the transfer step, 1 after the loan factors.
bool where_he_plays(RATING& x) {
  const STAFF& p = x.p;
  const bool domestic = p.club && p.club->nation == x.c.nation;
  if (domestic) {
    if (!x.loan) return false;
    double b = x.r;
    if (x.listed_flag2() && p.age < 24 && p.player->current_reputation < 4250 && p.professionalism > 15 &&
        p.pressure > 10 && x.k && !(x.f >= 1 && x.f <= 4))
      b *= 2.5;
    if (x.h && nation_is(x.c.nation, {named_index::ITALY}) && p.age < 24 && x.h->division &&
        x.h->division->id == named_index::ITALIAN_SERIE_A)
      b *= 3;
    x.r = distance_factor(x, b);
    loan_factors(x);
    return true;
  }
  if (x.c.nation && !foreign_to(p, x.c.nation)) {
    if (!x.loan) return false;
    if (x.h) x.r = distance_factor(x, x.r);
    loan_factors(x);
    return true;
  }
  if (nation_is(x.c.nation, {named_index::GERMANY})) x.times(0.75);
  const int a86 = p.adaptability + p.ambition;
  const STAFF* cm = x.c.manager;
  const bool compatriot = cm && cm->nation && !foreign_to(p, cm->nation);
  if (x.loan) {
    x.times(compatriot ? 0.45 : 0.08, 0x40000);
    loan_factors(x);
    return true;
  }
  const bool young = x.role >= 4 && x.role <= 6;
  switch (x.role) {
    case 2: x.times(compatriot ? 0.8 + 0.005 * p.adaptability + 0.02 * p.ambition : 0.7 + 0.01 * a86); break;
    case 3: x.times(compatriot ? 0.7 + 0.005 * p.adaptability + 0.02 * p.ambition : 0.6 + 0.01 * a86); break;
    case 4: x.times(compatriot ? 0.5 : 0.25); break;
    case 5: x.times(compatriot ? 0.4 : 0.25 + 0.004 * a86); break;
    case 6: x.times(compatriot ? 0.2 : 0.025); break;
    default: break;
  }
  if (young) x.reasons |= 0x80000;
  return false;
}

// The reasons a move factor gives (thresholds lo and hi).
void move_reasons(RATING& x, double mv, double v, double lo, double hi) {
  if (mv >= lo) {
    if (mv > hi && x.wa > 1.2f && !x.h_comp && x.c_comp && (!x.h || x.h->reputation < 7500) && x.role >= 1 &&
        x.role <= 3 && !x.leaving())
      x.reasons |= 0x200000;
  } else if (x.wa > 1.2f && x.h_comp && !x.c_comp && v > 1.25 && x.f >= 1 && x.f <= 3 && !x.leaving()) {
    x.reasons |= 0x400000;
  } else {
    x.reasons |= 0x800000;
  }
}

// Step 16: the move from his club (or from no club) to the rating club.
void the_move(RATING& x, int32_t o, int32_t t, int nh) {
  const STAFF& p = x.p;
  const PLAYER& pl = *p.player;
  if (!x.c.division || x.c.division->id == named_index::A_LOWER_DIVISION) x.times(0.1);
  else if (p.club == &x.c && pl.morale > 10) x.times(0.1 * pl.morale);
  const int32_t mean = (pl.home_reputation + pl.current_reputation + pl.world_reputation) / 3;
  double rf = 1 + 0.000125 * (x.c.reputation - mean);
  const bool listed = x.listed_flag2();
  double y;
  const CLUB* h = x.h;
  const bool loan_step = x.loan && h && ((x.g & 0x10) || listed) && 50 * pl.current_ability < h->reputation &&
                         !x.capped() && (p.age < 24 || p.age > 32) && x.c.reputation > 3500 &&
                         pl.current_reputation < 5500 && x.c.nation && x.c.division && h->division && h->nation &&
                         (x.c.division->reputation > 6 || h->division->reputation - 3 < x.c.division->reputation) &&
                         (x.c.nation->standing >= 10 || x.c.nation->standing >= h->nation->standing);
  if (loan_step) {
    y = 0.5 * (o - t);
  } else if ((x.g & 0x10) && o < t && t - o < 5000) {
    y = -0.0002 * (t - o) * static_cast<double>(t - o);
  } else {
    y = o - t;
    if (o <= t && x.role <= 3) {
      if (x.r > 10) {
        const double w = (2 - 0.0002 * (t - o)) * std::min(x.r, 50.0);
        double c = t <= 7000 || o >= 2000 || !x.loan ? 0.01 * x.r : 0.01 * w;
        if (!(t <= 7000 || o >= 2000 || !x.loan) && w < 10) c = 0.1;
        y *= std::clamp(1.1 - c, 0.1, 1.0);
      }
    } else if (o <= t) {
      y *= 1.5;
    } else {
      y *= (x.g & 0x1) ? 2.5 : 0.75 + 5.0 * p.ambition / 57;
    }
  }
  if (y > 0 && x.tf < 1) {
    const double d1 = std::min(0.02 * y, 100.0);
    const double f = 0.01 * (d1 + x.tf * (100 - d1));
    x.times(f, 0x100000, f < 0.6);
  }
  double mv = std::max(1 + y / 6200, 0.001);
  if (x.k && (x.g & 0x100)) mv *= 1.5;
  double v = mv * x.r;
  move_reasons(x, mv, v, 0.6, 1.5);
  if (!x.loan) v *= mv;
  if (x.k && (x.g & 0x1)) {
    v *= mv;
    move_reasons(x, mv, v, 0.8, 2);
  }
  const int nc = nation_size(x.c.nation);
  if (!x.loan && h) {
    if (nh == nc) {
      if (x.p.nation && x.p.nation->continent && x.p.nation->continent->id == named_index::EUROPE && x.c.nation &&
          !(x.c.nation->continent && x.c.nation->continent->id == named_index::EUROPE) &&
          !same_continent(x.c.nation, h->nation)) {
        v *= 0.4;
        x.reasons |= 0x2000000;
      }
    } else {
      const double q = std::clamp(static_cast<double>(nh) * x.c_division / (std::max(x.h_division, 500) * static_cast<double>(nc)), 0.01, 10.0);
      v *= q;
      if (!same_continent(x.c.nation, h->nation) && q < 1) {
        v *= 0.2;
        x.reasons |= 0x2000000;
      }
    }
  }
  if (x.loan) {
    if (t < pl.current_reputation && o < t) rf = std::max(rf * (1 + 0.0002 * (o - t)), 0.1);
    const double f = static_cast<double>(nh) / nc;
    v *= f;
    if (f < 0.6) x.reasons |= 0x1000000;
  }
  x.r = v * rf;
  if (rf < 0.6) x.reasons |= 0x800000;
}

// Step 17: a young talent whose season date is near stays where he is.
bool young_talent_stays(RATING& x) {
  const PLAYER& pl = *x.p.player;
  if (!x.h || x.own() || pl.potential_ability <= 130 || pl.potential_ability <= x.h->reputation / 60 || x.p.age >= 26)
    return false;
  DATE start, end;
  if (!key_nation_club_dates(x.h, &start, &end) && start == DATE() && end == DATE()) return false;
  const int32_t ahead = end.days_since(current_date);
  return x.standing > 0 && x.k && end < contract_end(x) && x.g == 0 && !x.leaving() &&
         (!human(&x.c) || x.p.pressure > 15) && ahead < 150;
}

// Step 18: the wage the club can afford against the wage he expects.
double wage_check(RATING& x) {
  const CLUB_FINANCE* money = finance_of(x.c);
  if (!money) return 0;
  const double w = STAFF_CONTRACT::default_staff_contract_at(&x.p, &x.c, 0, x.role, 11, 0);
  double m = 0;
  contract_finance_max_wage(money, &x.p, x.role, &m);
  const double f = std::max(3.5 / std::max(x.r, 0.1), 0.9);
  double wage = f * w;
  double e = 0;
  if (x.k) {
    if (x.g & 0x100) e = 10;
    if (x.listed_at_home()) e += 10;
    if (x.standing < 0) e -= 0.2 * x.standing;
    if (x.g) e -= 0.2 * x.k->satisfaction;
    e = std::clamp(e, 0.0, 20.0);
  }
  if (0.65 * wage > m) return 0;
  if (wage > m) {
    wage = 0.05 * ((20 - e) * wage + e * std::max(m, wage / 2));
    if (wage > m && wage > 0) {
      const double q = m / wage;
      if (q < 0.7) return 0.1;
      x.r *= q;
      wage = m;
    }
  }
  if (!x.k || wage <= 0) return x.r;
  const int32_t paid = x.k->wage;
  const double w0 = std::max(paid, 10);
  double q = x.own() ? w0 / wage : wage / w0;
  if (q > 10) return 10 * x.r;
  if (q >= 1) return q * x.r;
  q = std::max(q, 0.1);
  return x.r * 0.05 * ((20 - e) * q + e) / f;
}

}  // namespace

double SHORTLIST_MANAGER::rate_player(const STAFF* person, const CLUB* club, int wage_check_flag, int loan, int role,
                                      int32_t* reasons, HOME_APPEALS* home, double* unchecked) {
  if (reasons) *reasons = 0;
  if (unchecked) *unchecked = 0;
  if (!person || !club || !person->player || !club->nation || !person->nation) return 0;
  PLAYER_SIDE fresh;
  PLAYER_SIDE& side = home ? player_side(*person, home->side) : (work_out_side(*person, fresh), fresh);
  if (side.barred) return 0;
  RATING x(*person, *club, loan != 0, role & 0xFF, side);
  const STAFF& p = *person;
  const int a = p.ambition;
  x.wa = 0.5f + 0.05f * a;
  x.wb = 0.8f + 0.02f * a;
  x.wc = 1.4f - 0.025f * a - 0.025f * p.professionalism;
  x.g = x.k ? static_cast<uint32_t>(x.k->grievances) : 0;
  auto done = [&](double value) {
    if (reasons) *reasons = static_cast<int32_t>(x.reasons);
    if (unchecked) *unchecked = value;
    return value;
  };
  if (x.h && !x.h->nation) return done(3.5);
  const int b89 = p.loyalty;
  if (x.own() && x.k) {
    const int32_t days = contract_end(x).days_since(current_date);
    int32_t d = static_cast<int32_t>((club->reputation - p.player->current_reputation) * 0.5);
    if (x.g & 0x10) d = static_cast<int32_t>(d * 0.5);
    d = d < 0 ? 0 : std::min(d, 1125 + 10 * b89);
    if (!(x.g & GRIEVANCE_MASK) && days < 20 + p.id % 35 && interest(p) == 0 &&
        p.player->current_reputation + 20 * a < 4250 + 25 * b89 + d)
      return done(3.5);
    if (x.g != 0 && x.g != 2) return done(0);
    x.r = 3.5;
  } else if (x.own()) {
    x.r = 3.5;
  } else {
    if (x.k && x.h->nation && club->nation->main_language == x.h->nation->main_language && (x.g & 0x20)) return done(0);
    if (p.age < 16 && foreign_to(p, club->nation)) return done(0);
    x.r = 2.75;
    if (x.leaving()) {
      const double f = 1.1 - 0.002 * contract_end(x).days_since(current_date);
      if (f < 0.6 + 0.02 * p.pressure) x.reasons |= 0x1;
      x.r = 2.75 * f;
    } else if (!x.h) {
      const double days = days_since(p.club_joined);
      x.r = 2.75 + std::min(days * days / 900, 12.0);
    }
    if (x.loan && p.player->world_reputation < 4750 && x.h && (x.g & 0x10)) {
      const int r = club->reputation, h = p.player->current_reputation;
      const bool listed = x.listed_flag2();
      const bool same = club->nation == x.h->nation;
      if (x.h->reputation < r && (same || r > 5750)) x.times(h > 7250 || !listed ? 1.25 : 1.5);
      else if (r > 2750 && (same || r > 5750) && h < r) x.times(h <= 7250 && listed ? 1.35 : 1.15);
      else if (r > 4250 && same) x.times(h < 6251 || r > 5249 ? (h <= 7250 && listed ? 1.25 : 1.1) : 1.025);
    }
  }
  preferences(x);
  satisfaction(x);
  if (x.own()) {
    own_status(x);
    appeal(x, *club, true);
  } else {
    other_status(x);
    const int32_t o = appeal_value(appeal(x, *club, false));
    bool allowed = true;
    const double lf = language_factor(p, *club, o, &allowed);
    if (!allowed) return done(0);
    x.times(lf, 0x10000, lf < 0.6);
    if (!where_he_plays(x) && !x.loan) {
      if (x.leaving() || x.listed_by_home()) {
        x.times(2.5);
        if (x.r < 2 && (club->reputation > 6750 || (x.h && x.h->reputation < club->reputation))) x.r = std::min(x.r + 1, 2.0);
      }
    }
    int nh;
    int32_t t;
    if (!x.h) {
      x.times(1.75);
      nh = nation_size(p.nation);
      t = static_cast<int32_t>(1.5 * ((p.player->home_reputation + p.player->current_reputation + p.player->world_reputation) / 3) - 5000);
    } else {
      if (!x.listed_at_home() && !x.listed_flag2() && !x.leaving()) {
        const int32_t days = days_since(p.club_joined);
        int64_t at;
        if (!x.loan) {
          if (x.g == 0 && days < 15 * (b89 + 8)) return done(0);
          at = static_cast<int64_t>(20.0 * days / std::max(b89 + 10, 1));
        } else {
          at = static_cast<int64_t>(days) * (20 - x.standing / 5);
        }
        if (at <= 0) return done(0);
        x.tf = at > 400 ? 1.0 : 0.0025 * static_cast<double>(at);
      }
      nh = nation_size(x.h->nation);
      t = home_view(x, home);
    }
    the_move(x, o, t, nh);
    if (young_talent_stays(x)) {
      x.reasons |= 0x80000000;
      return done(0);
    }
  }
  if (wage_check_flag && !x.loan && x.r >= 1.75) {
    const double plain = x.r;
    const double checked = done(wage_check(x));
    if (unchecked) *unchecked = plain;
    return checked;
  }
  return done(x.r);
}

int SHORTLIST_MANAGER::intended_role(const CLUB* club, const STAFF* person) {
  if (!club || !person) return ROLE_NOT_NEEDED;
  if (const SHORTLIST_ENTRY* entry = find_entry(club, person, 0, false)) return entry->role();
  const STAFF_CONTRACT* c = current_contract_manager ? current_contract_manager->get_club_contract(person, club) : nullptr;
  if (c && c->squad_status() != 0) return c->squad_status();
  // A club without a need for him sees him in the role his standing beside its own suggests.
  return guess_role_at_human_club(person, club);
}

SHORTLIST_SHORT_ANSWERS shortlist_short_answers;

double SHORTLIST_MANAGER::rate_player(const CLUB* club, const STAFF* person) {
  if (shortlist_short_answers.rating) return shortlist_short_answers.rating(club, person);
  const SHORTLIST_ENTRY* entry = find_entry(club, person, 0, false);
  return rate_player(person, club, 0, entry && entry->loan() ? 1 : 0, intended_role(club, person), nullptr);
}
