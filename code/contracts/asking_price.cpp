// The fee a club asks before it lets a contracted player go to a buyer, with the reasons that make
// it high: his value times his importance to the squad, how settled he is, how rich the club is,
// how much it minds selling to that buyer and how young and promising he is, held by his age and
// by any release clause. Beside it the simpler estimate used for human managers' players.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "code/comp/comp_util.h"
#include "code/contracts/asking_premiums.h"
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
#include "code/managers/human_manager.h"
#include "code/selection/team_selection.h"
#include "code/transfers/market_services.h"

namespace {

constexpr double BALANCE_BANDS[22] = {50000,    100000,   200000,   300000,   400000,   500000,   750000,   1000000,
                                      1250000,  1500000,  2000000,  4000000,  6000000,  8000000,  10000000, 12500000,
                                      15000000, 17500000, 20000000, 22500000, 25000000, 25000000};

// The seller's strength as its league and standing give it.
double club_strength(const CLUB* club) {
  const NATION* nation = club->nation;
  if (!nation) return 1;
  int d = nation->field_126;
  if (d < 1 || d > 3) d = 3;
  const double level = club->professional_status == 2 ? 4.0 : club->professional_status == 3 ? 7.5 : 1.0;
  if (club->division) {
    const double rep = club->division->reputation;
    return (rep * rep * 25 + club->reputation) / ((d + 1) * 0.5 * level * 1000);
  }
  const double standing = nation->standing;
  return (standing * standing * 25 + club->reputation) / (d * level * 1000);
}

bool on_holiday_rejecting(const CLUB* seller) {
  const STAFF* manager = seller->manager;
  if (!human_manager_table || !manager || !human_controls_club(seller, 1, 1)) return false;
  return human_manager_table->is_on_holiday(manager) && human_manager_table->get_holiday_option(0, manager) != 0;
}

// The gap between the standing the status asks and the one he has.
int standing_gap(int status, int& s) {
  switch (status) {
    case 1: return s < 76 ? 75 - s : 0;
    case 3: return s < 41 ? 40 - s : 0;
    case 4: return s < 26 ? 25 - s : 0;
    case 6: return s < 1 ? -s : 0;
    case 7: s = -100; return 0;
    case 0: return 0;
    default: return s < 51 ? 50 - s : 0;
  }
}

int interested_clubs(const STAFF* person) {
  return db_staff_runtime && person->id >= 0 && person->id < db_staff_runtime_count
             ? db_staff_runtime[person->id].level_flags & 0x0F
             : 0;
}

bool same_city(const CLUB* a, const CLUB* b) {
  return a->stadium && b->stadium && a->stadium->city && a->stadium->city == b->stadium->city;
}

// How much the seller minds selling to the buyer; the rival reasons go to `bits`.
double rivalry(const CLUB* seller, const CLUB* buyer, int e, uint16_t& bits) {
  using namespace named_index;
  if (!buyer) return 1;
  const auto is = [](const CLUB* c, int32_t index) { return index >= 0 && c->id == index; };
  if ((is(seller, GLASGOW_CELTIC) && is(buyer, GLASGOW_RANGERS)) || (is(seller, GLASGOW_RANGERS) && is(buyer, GLASGOW_CELTIC))) {
    bits |= 0x0800;
    return std::max(0.04 * e + 2.3, 2.3);
  }
  double r;
  if (comp_clubs_meeting_level(seller, buyer) != 0) {
    r = same_city(seller, buyer) ? std::max(e / 30.0 + 2, 2.0) : std::max(0.02 * e + 1.6, 1.3);
  } else if (std::find(std::begin(seller->rival_clubs), std::end(seller->rival_clubs), buyer) != std::end(seller->rival_clubs)) {
    r = same_city(seller, buyer) ? std::max(0.02 * e + 1.6, 1.3) : std::max(0.01 * e + 1.3, 1.3);
  } else {
    const bool lower = buyer->division && A_LOWER_DIVISION >= 0 && buyer->division->id == A_LOWER_DIVISION;
    if (buyer->division && !lower && buyer->division == seller->division) {
      r = std::max(0.005 * e + 1, 1.0);
      if (r > 1.3) bits |= 0x1000;
    } else {
      r = 1;
    }
    return r;
  }
  if (r >= 1.3) bits |= 0x0800;
  return r;
}

double age_cap(int age, double t, double k) {
  static constexpr double ABOVE[] = {5000000, 4000000, 3250000, 2500000, 1750000, 1000000, 500000, 200000, 100000};
  if (age >= 29 && age <= 37) return std::min(k, t + ABOVE[age - 29]);
  if (age >= 38 && age <= 45) return std::min(k, t);
  return k;
}

int32_t to_fee(double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), double{INT32_MIN}, double{INT32_MAX})); }

}  // namespace

int32_t CONTRACT_MANAGER::get_asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person, uint16_t* reasons,
                                           bool use_squad_importance, bool use_youth_premium) {
  if (!seller || !person) return 0;
  const STAFF_CONTRACT* k0 = get_club_contract(person, seller);
  if (!k0 || k0->contract_type() != CONTRACT_FIXED || k0->leaving) return 0;
  if (on_holiday_rejecting(seller) && !(k0->listing & LISTING_VALUE_REVIEW)) return person->value;
  uint16_t bits = 0;
  const double u = club_strength(seller);
  const double w = std::clamp(1 - (20 - u) * (20 - u) * 0.2 * 0.016666667, 0.1, 1.1);
  const int age = person->age;
  const double x = age >= 29 ? std::pow(1 - (age - 28) * 0.1, 2) : 1;
  int s = k0->playing_time;
  const int status = static_cast<int8_t>(k0->language_status) >> 4;
  const int f = status < 1 ? 0 : standing_gap(status, s);
  int g = s;
  bool importance = use_squad_importance;
  const bool awol = market_services.is_awol && market_services.is_awol(person);
  int gap = f;
  if (awol) {
    importance = false;
    gap = 0;
    const STAFF* manager = seller->manager;
    if (!manager) g = -100;
    else if (manager->non_player && s >= -5 * manager->non_player->discipline) g = -5 * manager->non_player->discipline;
  }
  const int t8 = k0->satisfaction;
  const double qs = t8 < 1 ? t8 * 0.0074626866 : t8 * 0.0033333333;
  const double satisfaction = k0->grievances != 0 ? (qs + 1) * 0.8333333 : (qs + 1) * 1.2;
  const PLAYER* pl = person->player;
  const int o = team_selection_perceived_ability(seller->manager, person, seller, 1,
                                                 pl ? pl->potential_ability * 25 + pl->current_reputation / 2 : 0);
  const double t = get_player_value(person, seller, 0, o, 0);
  if (t == 0) return 0;
  const bool computer = !human_controls_club(seller, 0, 1);
  const bool listed = k0->transfer_listed();
  double imp = 1;
  if (importance && computer && !listed) {
    const double v = status == 1 ? 7.5 : status == 2 ? 6.0 : status == 3 ? 5.5 : status == 4 || status == 5 ? 3.5 : 7.5;
    int j = current_date.days_since(person->club_joined);
    if (j <= 121) j = 121;
    if (j > 365) j = 365;
    imp = v - j / (365 / (v - 1));
    if (imp > 2) bits |= 0x0100;
  }
  const int half = g + gap / 2;
  double a = half * 0.01167 + 1.4165;
  if (g > 49 && computer) a *= 0.006 * (half * half / 50) + 0.7;
  if (g > 60) bits |= 0x0200;
  else if (g > 20) bits |= 0x0400;
  const double balance = static_cast<double>(contract_club_balance(seller));
  const double threshold = BALANCE_BANDS[std::clamp(seller->reputation / 500, 0, 21)];
  double v;
  if (balance >= threshold) {
    v = balance / threshold;
  } else {
    const double wv = (balance - threshold) / threshold, av = std::clamp(balance * 1.25e-6, 0.0, 10.0);
    v = (wv + av) / (av + 1);
  }
  const int c = interested_clubs(person);
  const double n = v + 0.05 * c * c + 0.002 * g;
  double f0 = n > 1 ? 0.25 * n + 0.75 : 0.2125 * n + 0.7875;
  const double floor_f = 0.0025 * g + 0.5;
  const double wealth = f0 > floor_f ? std::min(f0, 2.5) : floor_f;
  const int e = g >= 21 && k0->grievances == 0 ? static_cast<int>(1.5 * g) : g;
  const double r = rivalry(seller, buyer, e, bits);
  double y = 1;
  const int rep = seller->reputation;
  if (reasons && status == 5) {
    bits |= 0x2000;
  } else {
    const int base = static_cast<int>((rep / 50 + 1) * 0.85);
    if (base < o && age < 25 && status < 7) {
      if (status == 6) {
        if (reasons) bits |= 0x2000;
      } else {
        y = std::max(1.0, std::trunc((o - base) * (rep / 50 + 1) * 0.005) * 0.04 + 1);
        if (status == 4) a *= y;
        if (y > 1.6) bits |= 0x2000;
      }
    }
  }
  double m = imp * (wealth * a * satisfaction * y * r);
  m = std::min(m, std::clamp(r * r * imp, 4.25, 10.0));
  m = std::min(m, 6 * wealth);
  double fame = 1;
  if (pl) {
    const double z = std::trunc((pl->current_reputation + pl->home_reputation) * 0.3 + pl->world_reputation * 0.4);
    const double hg = 0.5 * g + 50;
    fame = (hg * ((z - (1.2 * rep - 2000)) * 5e-8 * z + 1) + 100 - hg) * 0.01;
    if (fame > 1) fame = std::pow(fame, 5);
    fame = std::clamp(fame, 1.0, 3.0);
    const double big = std::clamp(9 * (25 * z + 25.0 * rep - 100000), 150000.0, 2000000.0);
    const double d = std::trunc(m * t - t);
    double j;
    if (d < 0) {
      j = std::max(std::max(d, -0.4 * t), -3000000.0);
      if (j > 0 && listed) j /= 2;
    } else {
      const double k = std::min(imp * d, std::trunc(m * big));
      j = std::trunc(std::min(imp * imp, 25.0) * w * x * std::trunc(k));
      if (j > 0 && listed) j /= 2;
    }
    j = std::min(j, 50000000.0) + t;
    if (fame > 1) {
      double e2 = std::trunc(fame * j - j);
      if (e2 > 5000000) e2 = 0.625 * e2 + 1875000;
      if (e2 > 10000000) e2 = 0.125 * e2 + 8750000;
      j += std::trunc(w * x * e2);
    }
    m = std::max(j, 1000.0);
  } else {
    m = std::max(m * t, 1000.0);
  }
  double price = m;
  const bool permit = game_services.needs_work_permit && game_services.needs_work_permit(person, seller, false);
  int main_out = 1;
  const bool second_of_pair = person->club && club_linked_club(person->club, &main_out, true) && main_out == 0;
  if (permit) {
    price = std::min(price, t);
  } else if (listed || (second_of_pair && status != 1 && status != 2 && status != 3 && status != 5)) {
    bits &= 0x0800;
    price = std::min(price, std::trunc(r * person->value));
  }
  if (computer && (bits & 0x0800) && rep > 4250 && age > 18 && status < 7) {
    const int state = contract_club_financial_state(seller);
    if (state != -1 && state != -2 && person->club)
      price = std::max(price, 100.0 * person->club->reputation + 2500000);
  }
  const double cap = imp * r * std::max(t + 5000000, 3 * t);
  if (price >= cap) price = cap;
  double kk = std::trunc(price);
  if (t < kk && (k0->grievances & 0x16B)) {
    const int left = days_until(k0->end_date);
    const double nn = left < 365 ? std::trunc(t * left * 0.0027397260) : t;
    const double p = std::clamp(0.0027 * left - 0.485, 0.0, 1.0);
    const double a2 = std::trunc((1 - p) * nn + p * kk);
    const double q2 = std::max(1.0, 2 * r * balance);
    const double k2 = std::clamp((nn + a2) / q2, 1.0, 3.0);
    const double l2 = 1.375 - 0.375 * k2;
    kk = std::trunc(nn * (1 - l2) + l2 * a2);
  }
  ASKING_PRICE premiums{seller, buyer, person, k0, t, kk, o, g, status, shortlist_view.has_renewal_entry(seller, person), bits};
  leading_club_premium(premiums);
  if (use_youth_premium) youth_premium(premiums);
  kk = premiums.k;
  bits = premiums.bits;
  const int capped_age = natural_goalkeeper(pl) ? age - 3 : age;
  kk = age_cap(capped_age, t, kk);
  if (named_index::PORTUGAL >= 0 && seller->nation && seller->nation->id == named_index::PORTUGAL && t < kk)
    kk = kk > 5999999 ? std::max(t, 0.9 * kk) : std::max(t, kk * (kk * 1.6666667e-7 * 0.6 + 0.3));
  if (k0->release_fee_applies()) kk = std::min<double>(kk, k0->release_fee);
  if (reasons) *reasons = static_cast<uint16_t>(*reasons | (bits & 0xFF00));
  return to_fee(kk);
}

int32_t CONTRACT_MANAGER::estimate_asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person) {
  if (!person) return 0;
  const STAFF_CONTRACT* main = get_contract(person);
  const CLUB* own = main ? contracts_club_by_id(main->club_id) : nullptr;
  if (!own || !human_controls_club(own, 0, 1)) return person->value;
  const STAFF_CONTRACT* c = get_club_contract(person, own);
  if (!c || c->contract_type() != CONTRACT_FIXED || c->leaving) return 0;
  const auto capped = [c](int32_t v) { return c->release_fee_applies() ? std::min(v, c->release_fee) : v; };
  const int32_t m = capped(person->value);
  const int32_t a = capped(std::max(m, get_asking_price(seller, buyer, person, nullptr, true, true)));
  if (c->transfer_listed() || !(c->listing & LISTING_VALUE_REVIEW)) return m;
  switch (c->squad_status()) {
    case 1:
    case 5: return a;
    case 2:
    case 3: return static_cast<int32_t>((int64_t{m} + a) / 2);
    default: return m;
  }
}
