// The asking price's premiums of leading clubs and of promising young players.
#include "code/contracts/asking_premiums.h"

#include <algorithm>
#include <cmath>

#include "code/comp/comp_util.h"
#include "code/contracts/club_money.h"
#include "code/contracts/people_terms.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/club_questions.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/nationality.h"

namespace {

// min(k + add, factor x k), and in the same division again with the second pair.
double raise(double k, double add, double factor, bool same_division, double add2, double factor2) {
  double v = std::min(k + add, factor * k);
  if (same_division) v = std::min(v + add2, factor2 * v);
  return v;
}

bool leading_nation(const CLUB* seller) {
  using namespace named_index;
  return nation_is(seller->nation, {ENGLAND, ITALY, SPAIN, FRANCE, GERMANY, SCOTLAND, UNITED_STATES, JAPAN, HOLLAND, PORTUGAL});
}

bool big_club(const CLUB* seller) {
  return seller->reputation > 6750 || (seller->division && seller->division->reputation > 15);
}

// The table for a player the club wants to keep.
double wanted_price(const ASKING_PRICE& a, bool same_division, int left) {
  const double k = a.k, q = 1.25 * k;
  const int sat = a.k0->satisfaction;
  const uint32_t g = static_cast<uint32_t>(a.k0->grievances);
  const STAFF& p = *a.person;
  const int status = a.status;
  const bool fed_up = g != 0 && sat < -49;
  const bool leaving_soon = (g & 0x101) && left > 425;
  if (big_club(a.seller)) {
    if (fed_up && leaving_soon) {
      if (status == 1) return raise(k, 2500000, 2, same_division, 1000000, 2);
      if (status == 2) return raise(k, 1500000, 1.5, same_division, 750000, 1.75);
      if (status == 3) return raise(k, 1000000, 1.25, same_division, 400000, 1.25);
      return k;
    }
    if (fed_up) {
      const bool star = a.buyer && left > 225 && status < 7 && p.professionalism > 5 && p.loyalty > 5 && p.player &&
                        p.player->current_reputation > 6250 && a.k0->playing_time > -p.loyalty && p.age >= 23 && p.age <= 30;
      if (!star) return k;
      const double o = std::min(k + 1000000, q);
      return same_division && comp_clubs_meeting_level(a.seller, a.buyer) != 0 ? std::min(o + 400000, 1.25 * o) : o;
    }
    if (status == 1) return raise(k, 5000000, 5, same_division, 1000000, 2);
    if (status == 2) return raise(k, 2500000, 2.5, same_division, 750000, 1.75);
    if (status == 3) return raise(k, 1500000, 2, same_division, 400000, 1.4);
    return k;
  }
  if (g == 0 || sat > 0) {
    if (status == 1) return raise(k, 750000, 1.75, same_division, 100000, 1.1);
    if (status == 2) return raise(k, 400000, 1.4, same_division, 75000, 1.075);
    if (status == 3) return raise(k, 150000, 1.15, same_division, 25000, 1.025);
    return k;
  }
  if (leaving_soon) {
    if (status == 1) return raise(k, 375000, 1.25, same_division, 50000, 1.05);
    if (status == 2) return raise(k, 200000, 1.2, same_division, 37500, 1.025);
  }
  return k;
}

}  // namespace

void leading_club_premium(ASKING_PRICE& a) {
  const CLUB* seller = a.seller;
  const STAFF& p = *a.person;
  const int state = contract_club_financial_state(seller);
  const bool block = seller->reputation >= 4001 && leading_nation(seller) &&
                     ((seller->nation && seller->nation->standing > 12) || seller->reputation >= 7000) &&
                     contract_club_finance(seller) && state != -1 && state != -2 && !a.k0->transfer_listed();
  const bool wanted = a.entry || (p.registration_state == 2 && seller->continental_comp >= 0);
  if (block && wanted) {
    if (p.age < 25 && a.status < 7 && a.status != 6 && seller->reputation < 50 * a.o) {
      const double p0 = a.k - std::abs(p.age - 20) * 1333333.0 + 5000000;
      a.k = std::min(p0, a.o / (125 - a.k0->satisfaction / 4.0) * a.k);
    }
    const bool same_division = a.buyer && a.buyer->division && a.buyer->division == seller->division;
    a.k = std::trunc(wanted_price(a, same_division, days_until(a.k0->end_date)));
    return;
  }
  if (a.t < a.k) {
    if (a.g > 59) {
      const double b3 = 1.27 - 0.01 * a.g;
      a.k = std::trunc(a.k * (1 - b3) + a.t * b3);
    } else {
      a.k = std::trunc(0.67 * a.t + 0.33 * a.k);
    }
  }
}

namespace {

// The ability the promise of his attributes adds to his judged ability.
double judged_promise(const STAFF& person, int o) {
  const PLAYER& pl = *person.player;
  if (pl.goalkeeper >= 20) return o + 8;
  const double c2 = 2.6 - 0.07 * person.age;
  const double p = std::min(staff_player_attribute(&person, 11) * c2, 20.0);
  const double q = std::min(staff_player_attribute(&person, 12) * c2, 20.0);
  const double z = std::trunc((1.2 * pl.stamina + pl.strength) * c2 + 1.2 * pl.work_rate + 0.75 * pl.jumping + 0.8 * pl.teamwork);
  const int k = pl.pace + pl.acceleration;
  const auto sq = [](double x) { return x * x; };
  if (k >= 40) {
    double n = o + (z >= 86 ? 15 : z > 75 ? 10 : z >= 66 ? 8 : z >= 51 ? 5 : z >= 36 ? 3 : 0);
    if (p > 15) n += sq(p - 13);
    if (q > 15) n += sq(q - 14);
    return n;
  }
  if (k >= 35) {
    double n = o + (z >= 76 ? 8 : z >= 66 ? 5 : z >= 51 ? 3 : z >= 36 ? 1 : 0);
    if (p > 15) n += sq(p - 15);
    if (q > 15) n += 0.8 * sq(q - 15);
    return n;
  }
  if (k < 26) return k > 14 ? o : o + (z >= 51 ? -5 : z >= 36 ? -8 : -10);
  double n = o + (z >= 76 ? 8 : z >= 66 ? 5 : z >= 51 ? 3 : z >= 35 ? 0 : -3);
  if (p > 15) n += 0.8 * sq(p - 15);
  if (q >= 16) n += 0.5 * sq(q - 15);
  return n;
}

}  // namespace

void youth_premium(ASKING_PRICE& a) {
  const STAFF& p = *a.person;
  const CLUB* seller = a.seller;
  if (!p.player || p.age >= 24 || a.o <= 110 || !seller->nation || a.status >= 7) return;
  const double r = seller->reputation;
  double n = judged_promise(p, a.o);
  if (a.entry) n += r / 1000;
  switch (a.status) {
    case 1: n = p.age > 18 || n + r / 500 > 120 ? n + r / 500 : 121; break;
    case 2:
    case 3: n += p.age < 19 ? r / 500 : r / 670; break;
    case 4: if (p.age <= 18) n += r / 670; break;
    default: break;
  }
  if (p.age > 20 && p.player->current_ability < 45) n -= r / 1000;
  const STAFF* manager = seller->manager;
  if (manager && manager->non_player) {
    if (!human_controls_club(seller, 0, 1)) n += manager->non_player->youngsters - 10;
    const DATE joined = p.club_joined;
    if (manager->club_joined < joined && n < p.player->potential_ability) n += (p.player->potential_ability - n) / 2;
  }
  if (n <= 120) return;
  n = std::min(n, std::clamp(100 + 0.0167 * r, 150.0, 220.0));
  const int standing = seller->nation->standing;
  double b2 = 0;
  if (n > 150 && a.entry && r >= 2500 && standing > 10) {
    const double base = n < 200 ? 4 * n - 600 : 200;
    b2 = std::trunc(base * base * 250 * r * 0.00016666667);
  }
  double p1 = std::trunc(10 * (25 * n * n - 360000) * 0.61538462 + b2);
  const bool amateur = seller->professional_status == 3;
  if (standing < 13 || amateur) {
    double rr = r;
    if (amateur && r < 5250) rr = 0.75 * r;
    if (standing < 5 && r > 4000) rr = 4000 - std::trunc(-0.2 * (r - 4000));
    if (rr < 5250) p1 = std::trunc(rr * 0.00019047619 * p1);
  }
  const STAFF_CONTRACT& k0 = *a.k0;
  const uint32_t g = static_cast<uint32_t>(k0.grievances);
  if (k0.satisfaction < -50) p1 *= 0.75;
  if (g & 0x800000) p1 *= 0.8;
  if (k0.flags & CONTRACT_FLAG_WANTS_TO_LEAVE) p1 *= 0.95;
  if (g & 0x1) p1 *= 0.9;
  if (g & 0x40) p1 *= 0.9;
  if (p.loyalty < 6 && p.professionalism < 10) {
    if (k0.satisfaction < 0) p1 *= 0.9;
    if (a.buyer && buyer_well_above(a.buyer->reputation, seller->reputation)) p1 *= 0.9;
  } else if (p.loyalty > 15 && k0.satisfaction >= 0) {
    p1 *= 1.1;
  }
  if (a.k < p1) {
    a.k = p1;
    a.bits |= 0x2000;
  }
}
