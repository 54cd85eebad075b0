// The contract a person wants from a club: signing-on fee, weekly wage, release clauses, dates
// and length, bonuses, and the weekly worth of it all to him. It is his side of every
// negotiation; a wage of 250,000 says he does not want the move or the post at all.
#include <algorithm>
#include <cmath>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/contracts/club_money.h"
#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/contracts/people_terms.h"
#include "code/contracts/shortlist_view.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"
#include "code/database/staff_runtime.h"
#include "code/game/loop.h"
#include "code/transfers/manager.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

constexpr double PROHIBITIVE = 250000;

// Everything the steps read, worked out once.
struct DESIRE {
  const STAFF* person;
  const PLAYER* pl;
  const CLUB* t;   // the club asked
  const CLUB* k;   // his present club (not a trial)
  const STAFF_CONTRACT* cc;  // his contract with k
  uint32_t g = 0;  // cc's grievances
  bool own = false;
  int32_t d = 0;  // days left on cc
  double v = 0;   // his value to t
  double q = 0;
  int age = 0, h = 1, r = 1, rp = 0, w_rep = 0, t_rep = 0, c11 = 0, s = 0, job = JOB_PLAYER;
  int p87 = 0, p88 = 0, p89 = 0, p90 = 0, p91 = 0;
  bool aft = false;  // part of an agreed future transfer
};

bool nation_named(const CLUB* club, std::initializer_list<int32_t> nations) { return club && nation_is(club->nation, nations); }

bool big_three(const CLUB* club) {
  using namespace named_index;
  return nation_named(club, {ENGLAND, SPAIN, ITALY});
}

int club_rep(const CLUB* club) { return club ? club->reputation : 0; }

// A young, cheap player near the end of his contract, whom the club need not pay more.
bool young_and_cheap(const DESIRE& x, bool strict) {
  const bool listed = staff_transfer_listed(x.person, x.t);
  if (strict)
    return x.p90 < 6 && x.age < 24 && !x.aft && !listed && x.rp < 3250 && x.rp < x.t_rep + 250 && x.d < 200 - x.p90;
  return x.p90 <= 6 && x.age <= 23 && !x.aft && !listed && x.rp <= 3249 && x.rp <= x.t_rep + 250 && x.d <= 200 - x.p90;
}

double premium(double fee) {
  double p = std::trunc(std::max(0.95 * fee + 150000, 2 * fee));
  if (p > 2500000) p = 2500000 + std::trunc((p - 2500000) * 0.21);
  return p;
}

LEAGUE* league_of(const CLUB* club) {
  if (!club || !club->division) return nullptr;
  COMP* comp = comp_table_of(club->division);
  return comp && comp->kind == COMP_KIND_LEAGUE ? static_cast<LEAGUE*>(comp) : nullptr;
}

void set_up(DESIRE& x, STAFF_CONTRACT& terms, const CLUB* club, int status, int job) {
  const STAFF* p = x.person;
  CONTRACT_MANAGER* m = current_contract_manager;
  const STAFF_CONTRACT* main = m ? m->get_contract(p) : nullptr;
  x.k = main && main->contract_type() != CONTRACT_TRIAL ? contracts_club_by_id(main->club_id) : nullptr;
  x.cc = x.k && m ? m->get_club_contract(p, x.k) : nullptr;
  x.g = x.cc ? static_cast<uint32_t>(x.cc->grievances) : 0;
  x.t = club;
  if (!x.t && x.k) {
    int main_out = 1;
    const CLUB* linked = club_linked_club(x.k, &main_out, true);
    x.t = linked && main_out == 0 ? linked : x.k;
  }
  x.own = x.k && x.t == x.k;
  x.d = x.cc ? days_until(x.cc->end_date) : 0;
  x.pl = p->player;
  x.age = p->age;
  x.rp = player_reputation(p);
  x.w_rep = world_reputation(p);
  x.t_rep = club_rep(x.t);
  x.q = person_share(p);
  x.p87 = p->ambition, x.p88 = p->determination, x.p89 = p->loyalty, x.p90 = p->pressure, x.p91 = p->professionalism;
  x.aft = staff_has_agreed_future_transfer(p);
  x.job = job;
  if (db_staff_runtime && p->id >= 0 && p->id < db_staff_runtime_count) x.c11 = db_staff_runtime[p->id].level_flags & 0x0F;
  x.v = m ? m->get_player_value(p, x.t, 1, -1, 0) : p->value;

  terms.release_fee = 0;
  terms.release_clause[CLAUSE_MANAGER_JOB] = 0;
  terms.leaving = 0;
  terms.leaving_to_club = -1;
  terms.appearances = 0;
  terms.type = static_cast<uint8_t>((terms.type & CONTRACT_LINKED_SQUAD) | CONTRACT_FIXED);
  terms.staff_id = p->id;
  terms.squad_number = 0;

  x.s = status;
  if (status == -1 && x.pl) {
    if (x.cc) {
      x.s = CONTRACT_MANAGER::rate_squad_status(p, x.cc);
      if (x.g & 0x10) x.s = x.s == 1 ? 1 : 2;
    } else {
      x.s = shortlist_view.squad_role(x.t, p);
    }
  }
  terms.set_squad_status(x.s);

  if (x.t) {
    x.h = x.t->professional_status == 2 ? std::clamp(x.t_rep / 500, 1, 4) : x.t_rep / 500 + 1;
    terms.club_id = x.t->id;
  } else {
    if (p->non_player || !x.pl) x.h = std::max(club_rep(p->national_side) / 500 + 1, 3);
    else x.h = x.w_rep / 500;
    terms.club_id = -1;
  }
  if (p->caps > 0) {
    if (!p->nation) {
      x.h += 1;
    } else {
      int c = static_cast<int>(p->nation->standing * 0.25 * p->caps * 0.125);
      x.h += c > 4 ? 4 : c == 0 ? 1 : c;
    }
  }
  x.r = x.pl && job_is_playing(job) ? x.rp : p->non_player ? p->non_player->current_reputation : 1;
  if (x.r == 0) x.r = 1;
}

double signing_fee_of(const DESIRE& x) {
  if (!x.pl || !job_is_playing(x.job)) return 0;
  double f = std::trunc(x.v / 5);
  if (x.person->club || x.rp > 2749 || x.t_rep > 1999) {
    f = std::trunc(f * (x.rp < 4250 ? 0.5 : x.rp < 4750 ? 0.75 : 1.0));
  } else {
    f = std::trunc(f * 0.25);
  }
  if (x.t == x.k) {
    if (x.age <= 18 && x.rp <= 3749) {
      f = 0;
    } else if (x.age <= 20 && x.rp <= 4249) {
      f = std::trunc(f * (x.p90 > 14 ? 0.5 : x.rp > 2749 ? 0.25 : 0.1));
    } else if (x.t && x.rp <= 3499 && x.t_rep <= 3499) {
      f = std::trunc(f * 0.5);
    }
    const int k = CONTRACT_MANAGER::rate_squad_status(x.person, x.cc);
    f = std::trunc(f * (k == 1 ? 0.9 : k == 4 ? 0.5 : k == 2 || k == 3 ? 0.75 : 0.25));
  } else if (x.k) {
    if (x.k->reputation < 4250) f = std::trunc(f * 0.5);
    if (x.k->nation && x.k->nation->standing < 10) f = std::trunc(f * 0.5);
  }
  return f;
}

// Steps 8-9: the default wage at the club, held near his present one.
double base_wage(const DESIRE& x) {
  int finance_check = 0, kind = 0;
  if (x.own) {
    finance_check = 1;
    const bool restless = x.g != 0 || x.c11 != 0 || x.rp >= 7250 || x.d >= 12 * x.p89 + 182 || (x.cc && x.cc->leaving);
    if (restless && !young_and_cheap(x, true)) {
      const bool asks_more = (x.p89 <= 18 && (x.rp > 5249 || x.c11 != 0)) || x.w_rep > 3499;
      const bool reason = x.g == 0 || (x.g & 0x161A8) || x.d >= x.person->id % 35 + 20 || x.c11 != 0 ||
                          x.rp + 20 * x.p87 >= 25 * x.p89 + 4250;
      if (asks_more && reason) finance_check = 0;
    }
  } else {
    kind = x.rp < 6751 ? 0 : 3;
  }
  double w = STAFF_CONTRACT::default_staff_contract_at(x.person, x.t, finance_check, x.s, JOB_PLAYER, kind);
  if (x.cc && w > x.cc->wage) {
    const double m = x.cc->wage;
    double cap = std::max(2 * m, m + 8000);
    if (x.w_rep > 6750 && w > 10000 && w > cap) {
      const double n = big_three(x.t) ? 75000 : 50000;
      double level = x.t_rep;
      if (!x.own && x.t) {
        if (x.t->division) level = std::trunc(x.t->division->reputation * x.t_rep * 0.05);
        else if (x.t->nation) level = std::trunc(x.t->nation->standing * x.t_rep * 0.05);
      }
      if (x.own || (x.t && level > 5750)) cap = cap < n ? n : std::trunc((w - n) * 0.25 + n);
    }
    w = std::min(w, cap);
  }
  return w;
}

// Step 10: a star at a club of a major nation asks a share of the club's best wage.
double star_wage(const DESIRE& x, double w) {
  const double u = contract_club_wage_base(x.t);
  const int mm = x.w_rep + 25 * x.p87 + 10 * x.p90 - 25 * x.p89;
  const STAFF_CONTRACT* cc = x.cc;
  const bool applies =
      (x.s == 1 && x.age >= 19 && cc && cc->playing_time > 50) ||
      (x.w_rep >= 4251 && x.s != 7 && (x.t_rep < mm || (mm >= 6751 && x.person->caps > 0 && (x.s == 1 || x.s == 2)))) ||
      (x.own && cc && cc->playing_time > 50 && CONTRACT_MANAGER::rate_squad_status(x.person, cc) == 1 && x.p89 < 15 &&
       x.p87 > 10 && x.p90 > 10 && mm > 6750 && x.w_rep > 4250);
  const bool skipped = cc && (10 * x.p90 + 525 < x.d || (cc->run_in_team < 2 && x.w_rep < 5750));
  if (!applies || skipped || !club_in_major_nation(x.t) || x.age <= 18 || x.age >= 32) return w;
  using namespace named_index;
  double b = u;
  if (mm >= 7251 && !natural_goalkeeper(x.pl) && x.p89 != 20) {
    if (nation_named(x.t, {ENGLAND})) b = std::max(b, std::trunc(mm * 0.0001 * 85000));
    else if (nation_named(x.t, {SPAIN, ITALY})) b = std::max(b, std::trunc(mm * 0.0001 * 105000));
  }
  if (natural_goalkeeper(x.pl)) b = std::min(b, 60000.0);
  double o = std::clamp((x.p87 - x.p91 - x.p89 + 4) * 0.0075, -0.25, 0.15);
  if (x.age > 29) {
    if (mm < 5250) o -= 0.1;
    else if (x.p90 < 15) o -= 0.05;
  } else if (mm < 4250 && x.p90 < 15) {
    o -= 0.05;
  }
  if (x.rp + 25 * x.p87 < x.t_rep - 1250) o -= 0.05;
  double share = o + 0.95;
  if (natural_goalkeeper(x.pl)) share = o + 0.45;
  else if (natural_defender(x.pl)) share = o + 0.7;
  else if (natural_striker(x.pl) && mm >= 7251 && x.p89 <= 5) share = o + 1.0;
  else if (mm < 7251) share = o + 0.9;
  return std::max(w, share * b);
}

// Steps 11-12: how much the club wants him sets how much more he asks.
double rating_factor(const DESIRE& x, double w, double e) {
  double k = 3.5 / std::max(e, 0.1);
  if (x.cc) {
    if (x.g & 0x2) k = std::min(k, 1.25);
    else if (x.g != 0 && e < 1.75 && !young_and_cheap(x, false)) w += 5000;
  } else if (e < 1.75) {
    w += 5000;
  }
  if (k < 0.9) return 0.9 * w;
  if (x.own) {
    if (!x.cc) {
      k = std::min(k, 3.0);
    } else if (x.g != 0) {
      if ((x.g & 0x2) || (x.age < 21 && x.rp < 4250 && x.g == 0x10)) k = std::min(k, 1.2);
      else if (!(x.g & 0x1)) k = std::min(k, (x.g & 0x8400) ? 1.5 : 4.0);
      else k = std::min(k, 1.75);
    } else {
      const bool loyal = x.p89 > x.person->id % 5 + 10;
      if (loyal && x.d < 30) {
        k = std::min(k, 1.25);
      } else if (x.age >= 21 && x.age <= 31) {
        k = std::min(k, 2.0);
      } else {
        const int r = CONTRACT_MANAGER::rate_squad_status(x.person, x.cc);
        const bool middle = x.age == 19 || x.age == 20 || (x.age >= 32 && x.age <= 34);
        const double top = 2, second = middle ? 1.5 : 1.35, third = middle ? 1.35 : 1.25;
        k = std::min(k, r == 1 ? top : r == 2 ? second : r >= 3 && r <= 5 ? third : 1.15);
      }
      if (k > 1.1 && x.age < 20 && x.pl->current_ability < 125 - x.p90 - x.p87 && x.rp < 4250 &&
          x.d < 120 - x.p90 - x.p87)
        k = 1.1;
    }
  }
  return k * w;
}

// Step 14's rules by squad status; true when the demand goes straight to the clauses.
bool status_prohibits(const DESIRE& x, double& w) {
  const auto fire = [&w](bool when) {
    if (when) w = PROHIBITIVE;
    return when;
  };
  switch (std::min(x.s, 7)) {
    case 2: return fire(w > 125000 && x.w_rep < 7250);
    case 3: {
      if (!(w > 57500 && x.w_rep <= 6749)) return false;
      const bool forward = natural_striker(x.pl) || natural_attacking_midfielder(x.pl);
      const double limit = forward ? (x.rp < 7251 ? 105000 : 125000) : (x.rp < 7251 ? 85000 : 105000);
      fire((x.t && human_controls_club(x.t, 0, 1)) || x.rp <= 6250 || w > limit);
      return true;
    }
    case 4: return fire(w > 35000);
    case 5: return fire(w > 17500);
    case 6: return fire(w > 8250);
    case 7: return fire(w > 5000);
    default: return false;
  }
}

// Step 15: a player leaving a well-paid contract for a club that pays less meets it halfway.
double blend_with_present(const DESIRE& x, double w) {
  const double m = x.cc->wage;
  double weight = (x.g & 0x100) ? 10 : 0;
  if (staff_transfer_listed(x.person, x.k)) weight += 10;
  if (m > 40000) weight += (m - 40000) * 0.00025;
  if (x.age > 33) weight += (38 - x.age) * 2;
  if (x.cc->playing_time < 0) weight -= x.cc->playing_time * 0.2;
  if (x.cc->grievances != 0) weight -= x.cc->satisfaction * 0.2;
  weight = std::clamp(weight, 0.0, 20.0);
  double f = 0;
  contract_club_max_wage(x.t, x.person, x.s, &f);
  const double z = std::clamp(f, w / 2, w);
  return ((20 - weight) * m + weight * z) * 0.05;
}

double player_wage(const DESIRE& x, int32_t* reasons, float* rating) {
  double w = star_wage(x, base_wage(x));
  const double e = shortlist_view.rate_player(x.person, x.t, 0, 0, x.s, reasons);
  if (rating) *rating = static_cast<float>(e);
  w = rating_factor(x, w, e);
  if (x.cc && x.cc->wage > w) {
    const int k_rep = club_rep(x.k);
    const double p = x.t_rep >= k_rep ? 1.0 : std::max(static_cast<double>(x.t_rep) / std::max(k_rep, 100), 0.5);
    w = std::max(w, x.cc->wage * p);
  }
  if (x.cc && (x.g & 0x01000000) && 0.95 * contract_club_wage_base(x.t) > w) w = 0.95 * contract_club_wage_base(x.t);
  if (w > 200000 || (x.age > 34 && w > 35000) || (x.age > 31 && w > 75000) || (natural_goalkeeper(x.pl) && w > 105000))
    w = PROHIBITIVE;
  if (status_prohibits(x, w)) return w;
  if (w > PROHIBITIVE) return PROHIBITIVE;
  if (x.cc && x.t != x.k && x.cc->wage != 0 && x.cc->wage > w) w = blend_with_present(x, w);
  return w;
}

double staff_wage(const DESIRE& x, int32_t* reasons, float* rating) {
  double w = STAFF_CONTRACT::default_staff_contract_at(x.person, x.t, 0, x.s, x.job, 0);
  const double e = shortlist_view.rate_staff(x.person, x.t, 0, x.job, reasons);
  if (rating) *rating = static_cast<float>(e);
  if (e < 1.75) w += 2500;
  w *= std::max(3.5 / std::max(e, 0.1), 0.9);
  const double t = x.t_rep;
  switch (x.job) {
    case JOB_ASSISTANT_MANAGER: if (w > 2 * t + 1200 && w > 4100) w = PROHIBITIVE; break;
    case JOB_COACH: if (w > t + 500 && w > 3200) w = PROHIBITIVE; break;
    case JOB_SCOUT: if (w > 0.75 * t + 250 && w > 2100) w = PROHIBITIVE; break;
    case JOB_PHYSIO: if (w > 0.75 * t + 250 && w > 1500) w = PROHIBITIVE; break;
    default: break;
  }
  return std::min(w, PROHIBITIVE);
}

void set_fee_clause(STAFF_CONTRACT& terms, int kind, double fee) {
  terms.release_clause[CLAUSE_MINIMUM_FEE] = 0;
  terms.release_clause[kind] = 1;
  terms.release_fee = static_cast<int32_t>(std::min(fee, 2147483647.0));
}

// Steps 17-21: the release clauses he wants, the last one set naming the fee.
void release_clauses(const DESIRE& x, STAFF_CONTRACT& terms, double& w) {
  if (x.person->club_job != JOB_PLAYER || !x.pl) {
    std::fill(std::begin(terms.release_clause), std::end(terms.release_clause), uint8_t{0});
    return;
  }
  const STAFF* p = x.person;
  const int id = p->id;
  const double v = x.v, q = x.q;
  const bool at_main_club = x.own;
  if (p->non_player || (x.age >= 33 && x.r >= 3251 && id % 3 == 0 && x.age + x.p91 + x.p88 + x.p87 + id % 10 > 73)) {
    terms.release_clause[CLAUSE_MANAGER_JOB] = 1;
    terms.release_clause[CLAUSE_MINIMUM_FEE] = 0;
  }
  LEAGUE* league = league_of(x.t);
  const auto had = [&x](int kind) { return x.cc && x.cc->release_clause[kind] > 0; };
  if (x.r > 2750 && 13 * x.h < x.r / 50 + 20 * q - 2 * x.p89 + 2 * x.p87 && league && league->has_promotion()) {
    double f = v + std::trunc(v * q * 0.25);
    if (x.cc && !(x.g & 0x1)) f += premium(f);
    set_fee_clause(terms, CLAUSE_NON_PROMOTION, std::max(f, 150000.0));
  } else {
    if (had(CLAUSE_NON_PROMOTION) && at_main_club) w *= 1.05;
    terms.release_clause[CLAUSE_NON_PROMOTION] = 0;
  }
  if (x.r > 2250 && 10 * x.h < 3 * x.p87 + x.r / 50 - 3 * x.p89 + 20 * q - x.age && league && league->has_relegation()) {
    double f = std::max(v - std::trunc(v * q * 0.5), 50000.0);
    if (x.p87 >= 11) f = std::trunc(f * (x.p89 > 4 ? 0.75 : 0.5));
    else if (x.p89 <= 14) f = std::trunc(f * 0.85);
    set_fee_clause(terms, CLAUSE_RELEGATION, f);
  } else {
    if (had(CLAUSE_RELEGATION) && at_main_club) w *= 1.05;
    terms.release_clause[CLAUSE_RELEGATION] = 0;
  }
  const STAFF_CONTRACT* main = current_contract_manager ? current_contract_manager->get_contract(p) : nullptr;
  const bool unsettled = !main || main->contract_type() == CONTRACT_TRIAL || x.h < 18;
  const double half = v + std::trunc(v * q * 0.5);
  double fee = -1;
  if (x.own && (x.g & 0x1)) fee = v + std::trunc(v * q * 0.25);
  else if (x.r > 1250 && unsettled && 10 * x.h < 4 * x.p87 - 3 * x.p89 + x.r / 50 - x.age + 10 * q)
    fee = half + (x.g == 0 ? premium(half) : 0);
  else if (x.age <= 23 && 15 * x.h < std::trunc((x.pl->potential_ability + x.pl->current_ability) * 0.5) + 2 * x.p87 - 3 * x.p89)
    fee = half + (x.g == 0 ? premium(half) : 0);
  if (fee >= 0) {
    std::fill(std::begin(terms.release_clause), std::end(terms.release_clause), uint8_t{0});
    terms.release_clause[CLAUSE_MINIMUM_FEE] = 1;
    terms.release_fee = static_cast<int32_t>(std::min(std::max(fee, 150000.0), 2147483647.0));
  } else {
    if (had(CLAUSE_MINIMUM_FEE) && at_main_club) w *= 1.15;
    terms.release_clause[CLAUSE_MINIMUM_FEE] = 0;
  }
  if (x.r >= 6501 && 14 * x.h < x.r / 50 - 4 * x.p89 - 20 * q) {
    set_fee_clause(terms, CLAUSE_NON_PLAYING, std::max(half + (x.g == 0 ? premium(half) : 0), 1500000.0));
  } else {
    terms.release_clause[CLAUSE_NON_PLAYING] = 0;
  }
}

// Steps 24: the length he wants, in years.
double wanted_years(const DESIRE& x, const STAFF_CONTRACT& terms, double w) {
  const STAFF* p = x.person;
  const PLAYER* pl = x.pl;
  const int age = x.age;
  double n;
  if (age <= 18) n = 3;
  else if (age <= 28) n = 4;
  else if (age > 33) n = p->non_player && !pl && p->club_job != JOB_PLAYER ? 4 : 1;
  else if (pl) n = pl->goalkeeper >= 16 ? 3 : pl->defender > 15 ? 2 : 1.5;
  else n = 1.5;
  if (terms.release_clause[CLAUSE_RELEGATION] || terms.release_clause[CLAUSE_NON_PROMOTION]) n *= 0.75;
  if (terms.release_clause[CLAUSE_MINIMUM_FEE]) {
    n = 1;
  } else {
    n = n * 500 * x.h / std::max(x.r, 500 * x.h);
    if (age < 32) n += (0.05 * x.p89 + 0.5) * x.q;
  }
  if (pl) {
    switch (x.s) {
      case 1: n *= 1.25; break;
      case 3:
      case 5:
        n *= 0.75;
        if (age < 24 && x.h > 10) n = std::max(n, 2.0);
        break;
      case 4: n *= 0.5; break;
      case 6: n = std::min(n * 0.5, 2.0); break;
      case 7: n = 1; break;
      default: break;
    }
    if (x.rp > 2250 && 675 * x.h < x.rp) {
      if (x.rp < 3251 || 875 * x.h >= x.rp) {
        if (age < 21) n -= 1;
        else if (age <= 26) n = x.p89 < 5 ? 1 : n > 3 ? n - 1 : n;
        else if (age >= 30 && age <= 31 && n < 2) n += 1;
      } else if (age >= 21 && age <= 30) {
        n = x.p89 > 14 ? n - 2 : 1;
      }
    }
  }
  using namespace named_index;
  if (nation_named(x.t, {FINLAND, TURKEY})) n = std::min(n * 0.5, 3.0);
  if (w < 500) n = std::min(n, 2.0);
  else if (w < 1000) n = std::min(n, 3.0);
  else if (w < 2000) n = std::min(n, 4.0);
  const double longest = contract_years_limit - 1;
  if (n > longest) n = longest;
  else if (n < 1) n = 1;
  return n;
}

// Steps 22-26: the dates, the type and the end year.
void dates_and_length(const DESIRE& x, STAFF_CONTRACT& terms, int32_t offer_id, double w) {
  if (offer_id != -1 && (!current_transfer_manager || !current_transfer_manager->get_offer_slot(offer_id)))
    ERROR_REPORT();
  terms.start_date = current_date;
  const int group = key_nation_season_group(x.t);
  const int month = CONTRACT_MANAGER::season_month_of_group(group);
  const int day = 1 + utils_random(28);
  const int16_t end_day = DATE::from_day_month_year(day, month, 1998, -1).day;
  const int base_year = current_date.year + (group >= 0 && key_nation_table[group].two_year_season ? 1 : 0);
  const double n = wanted_years(x, terms, w);
  const STAFF* p = x.person;
  int end_year = base_year + static_cast<int>(n + 1);
  if (500 * x.h + 1250 < x.r) {
    if (!p->club && x.h <= 1 && static_cast<int>(4 * x.q) == 0) terms.type |= CONTRACT_PART_TIME;
  } else if (!(p->club || x.h > 1 || static_cast<int>(5 * x.q) != 0)) {
    if (x.age <= 20) {
      terms.set_type(CONTRACT_ROLLING);
      end_year = base_year;
    } else {
      terms.type |= CONTRACT_PART_TIME;
    }
  }
  terms.end_date = DATE::from_day_of_year(end_day, end_year);
  if (x.own && terms.end_date < p->club_contract_end) terms.end_date = p->club_contract_end;
}

void bonuses(const DESIRE& x, STAFF_CONTRACT& terms, double w) {
  for (int kind = BONUS_GOAL; kind <= BONUS_CLEAN_SHEET; ++kind) terms.clear_bonus(kind);
  if (!x.pl) return;
  const float wf = static_cast<float>(w), qf = static_cast<float>(x.q);
  const auto b = static_cast<int32_t>(wf * qf * 0.025f + wf * 0.025f + 25.0f);
  if (x.pl->attacker >= 15) terms.set_bonus(BONUS_GOAL, b);
  if (plays_forward(x.pl)) terms.set_bonus(BONUS_ASSIST, b);
  if (natural_goalkeeper(x.pl)) terms.set_bonus(BONUS_CLEAN_SHEET, b);
}

double clause_worth(int kind, int32_t fee) {
  const int band = fee <= 499999 ? 0 : fee <= 2499999 ? 1 : 2;
  static constexpr double MINIMUM[3] = {0.1, 0.05, 0.013333334};
  static constexpr double NON_PLAYING[3] = {0.1, 0.1, 0.06666667};
  static constexpr double OTHER[3] = {0.06666667, 0.04, 0.02};
  return kind == CLAUSE_MINIMUM_FEE ? MINIMUM[band] : kind == CLAUSE_NON_PLAYING ? NON_PLAYING[band] : OTHER[band];
}

// Step 30: the weekly worth of the terms to him.
double worth(const DESIRE& x, const STAFF_CONTRACT& terms, double w) {
  double base = terms.wage;
  if (terms.is_rolling()) base /= 2;
  double extra = 0;
  if (x.pl) {
    for (int kind : {BONUS_GOAL, BONUS_ASSIST}) {
      const int32_t b = terms.bonus(kind);
      if (b < 0) continue;
      if (plays_forward(x.pl)) extra += b / 10;
      else if (natural_goalkeeper(x.pl)) extra -= b / 10;
    }
    if (const int32_t b = terms.bonus(BONUS_CLEAN_SHEET); b >= 0) extra += natural_goalkeeper(x.pl) ? b / 10 : -(b / 10);
  }
  for (int kind = 0; kind < CLAUSE_KINDS; ++kind)
    if (terms.release_clause[kind] > 0) extra += w * clause_worth(kind, terms.release_fee);
  extra = std::min(extra, 0.1 * w);
  return extra + base * ((terms.type & CONTRACT_PART_TIME) ? 1.05 : 1.0);
}

}  // namespace

double STAFF_CONTRACT::set_to_desired_contract(const STAFF* person, const CLUB* club, int32_t offer_id, int status,
                                               int job, int32_t* reasons, float* rating) {
  if (!person) return 0;
  DESIRE x{person, nullptr, nullptr, nullptr, nullptr};
  set_up(x, *this, club, status, job);
  signing_fee = static_cast<int32_t>(signing_fee_of(x));
  if (person->club_job == JOB_NONE && person->id >= 0 && person->id < db_staff_count) {
    staff_set_club_job(&db_staff[person->id], person->player ? JOB_PLAYER : JOB_SCOUT);
    if (!person->player) x.job = JOB_SCOUT;
  }
  double w = x.pl && job_is_playing(x.job) ? player_wage(x, reasons, rating) : staff_wage(x, reasons, rating);
  release_clauses(x, *this, w);
  if (x.t) dates_and_length(x, *this, offer_id, w);
  bonuses(x, *this, w);
  if (w < 125 && x.t && x.t->professional_status == 2) type |= CONTRACT_PART_TIME;
  else if (w > 1250) type &= static_cast<uint8_t>(~CONTRACT_PART_TIME);
  wage = static_cast<int32_t>(w);
  return worth(x, *this, w);
}
