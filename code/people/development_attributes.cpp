// How a development day moves a player's attributes: growth before his peak, the shifts around it,
// and the decline by age from 30 on.
#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/people/development.h"
#include "code/people/development_internal.h"
#include "code/people/people.h"
#include "code/people/people_services.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {
constexpr int NATURAL = 20;
constexpr int INTRINSIC_LOW = -125;
constexpr int INTRINSIC_HIGH = 125;

int rnd(int n) { return utils_random(n); }
bool chance(int n) { return rnd(n) == 0; }

struct ATTRIBUTES {
  PLAYER& p;
  int get(int k) const { return static_cast<int8_t>(development_attribute(p, k)); }
  void add(int k, int amount, int low = 1, int high = 20) {
    uint8_t& byte = development_attribute(p, k);
    byte = static_cast<uint8_t>(add_clamped(static_cast<int8_t>(byte), amount, low, high));
  }
  void add_intrinsic(int k, int amount) { add(k, amount, INTRINSIC_LOW, INTRINSIC_HIGH); }
  // Grows by a tenth, at most 5.
  void grow(int k) {
    const int v = get(k);
    development_attribute(p, k) = static_cast<uint8_t>(static_cast<int>(std::min(1.1 * v, v + 5.0)));
  }
  // -1 with chance 1 in 3 when above the value.
  void wear(int k, int above) {
    if (get(k) > above && chance(3)) add(k, -1);
  }
};

void past_peak(DEVELOPMENT_DAY& d, ATTRIBUTES& a) {
  const double s = 2 + 0.2 * a.get(26);
  for (int k : {1, 3, 20, 26, 28, 35}) a.add(k, static_cast<int>(rnd(d.physical_step) / s));
  a.add(34, static_cast<int>(rnd(d.physical_step) / s + d.growth_bonus));
  a.add_intrinsic(32, rnd(d.change));
  if (a.get(41) >= 1 && a.get(41) <= 99) a.grow(41);
  if (utils_random_margin(d.person->professionalism, 50) > 0) a.add(7, rnd(2));
  if (d.player->defender > rnd(5) + 15 && a.get(31) < 100) a.grow(31);
}

int growth_divisor(const DEVELOPMENT_DAY& d) { return std::max(1, 2 * (5 - d.growth_bonus)); }

void well_before_peak(DEVELOPMENT_DAY& d, ATTRIBUTES& a) {
  const int t = 3 * d.physical_step;
  for (int k : {7, 40, 18}) a.add(k, rnd(t) / 10);
  a.add(21, rnd((rnd(2) + 2) * d.physical_step) / 10);
  PLAYER_TRAINING_VIEW schedule;
  if (people_services.training_schedule(d.person, &schedule) && schedule.intensity > rnd(4) + 3) ++d.growth_bonus;
  if (d.club && d.club->training_facilities > rnd(31) && d.growth_bonus < 0) d.growth_bonus = 0;
  if (a.get(34) < a.get(26) + 5) a.add(34, rnd(t) / growth_divisor(d));
  a.add(35, rnd(t) / growth_divisor(d));
}

void near_peak(DEVELOPMENT_DAY& d, ATTRIBUTES& a) {
  if (d.growth_bonus < 0) {
    if (a.get(26) > a.get(34) + 2 || utils_random_margin(a.get(26), 20) > 0) d.growth_bonus = 0;
    else d.growth_bonus += rnd(d.growth_bonus + 1);
  } else if (d.growth_bonus > 0 && a.get(34) > 15) {
    d.growth_bonus = rnd(d.growth_bonus);
  }
  a.add(34, d.growth_bonus);
  if (a.get(34) > a.get(26) + 5 && rnd(d.person->professionalism) == 0) a.add(34, -rnd(2));
  const int t = 2 * d.physical_step;
  for (int k : {7, 40}) a.add(k, rnd(t) / 10);
  // The dividend's draw first (a division's operands are unsequenced).
  const int gain = rnd(t);
  a.add(21, gain / (rnd(6) + 10));
}

bool natural(int rating) { return rating == NATURAL; }

void lose_ability(DEVELOPMENT_DAY& d, int above, int margin, int most) {
  PLAYER& p = *d.player;
  if (p.current_ability > above && rnd(p.current_ability) > d.person->professionalism + p.stamina + margin)
    p.current_ability = static_cast<int16_t>(p.current_ability - rnd(most));
}

// Experience: a steady worker may still read the game better.
void gain_reading(DEVELOPMENT_DAY& d, ATTRIBUTES& a, int work_spread, bool below_15) {
  const int prof = d.person->professionalism;
  if (!(prof > rnd(11) + 10 && a.get(42) > rnd(work_spread) + 6 && rnd(prof) != 0)) return;
  for (int k : {4, 31})
    if ((!below_15 || a.get(k) < 15) && rnd(2) == 0) a.add_intrinsic(k, 1);
}

void decline_from_38(DEVELOPMENT_DAY& d, ATTRIBUTES& a) {
  const PLAYER& p = *d.player;
  if (natural(p.attacking_midfielder) || natural(p.attacker)) lose_ability(d, 50, 10, 20);
  else if (natural(p.defender) || natural(p.midfielder) || natural(p.sweeper) || natural(p.defensive_midfielder))
    lose_ability(d, 50, 0, 10);
  if (a.get(20) > 15) a.add(20, -rnd(3));
  else if (a.get(20) > 5 && chance(3)) a.add(20, -rnd(2));
  for (int k : {1, 28}) {
    if (a.get(k) > 8) a.add(k, -(1 + rnd(3)));
    a.wear(k, 4);
  }
  a.wear(3, 10);
  a.wear(26, 4);
  for (int k : {34, 35}) {
    if (a.get(k) > 7) a.add(k, -rnd(3));
    else a.wear(k, 4);
  }
}

void decline_35_to_37(DEVELOPMENT_DAY& d, ATTRIBUTES& a) {
  const PLAYER& p = *d.player;
  if (natural(p.attacking_midfielder) || natural(p.attacker)) lose_ability(d, 50, 10, 10);
  if (a.get(20) > 17) a.add(20, -rnd(2));
  else if (a.get(20) > 10 && chance(3)) a.add(20, -rnd(2));
  if (a.get(1) > 15) a.add(1, -rnd(3));
  else a.wear(1, 5);
  if (a.get(28) > 15) a.add(28, -rnd(3));
  a.wear(28, 5);
  a.wear(3, 10);
  a.wear(26, 8);
  for (int k : {34, 35}) {
    if (a.get(k) > 15) a.add(k, -rnd(3));
    else a.wear(k, k == 35 ? 10 : 8);
  }
}

void decline_33_and_34(DEVELOPMENT_DAY& d, ATTRIBUTES& a) {
  const PLAYER& p = *d.player;
  if (natural(p.defender) || natural(p.defensive_midfielder) || p.goalkeeper > 1) gain_reading(d, a, 15, false);
  if (natural(p.attacking_midfielder) || natural(p.attacker)) lose_ability(d, 100, 50, 6);
  for (int k : {1, 28}) {
    if (a.get(k) > 15) a.add(k, -rnd(2));
    else a.wear(k, 10);
  }
  a.wear(3, 19);
  a.wear(26, 15);
  a.wear(34, 18);
  if (a.get(35) == 20 && rnd(3) != 0) a.add(35, -1);
}

void decline_30_to_32(DEVELOPMENT_DAY& d, ATTRIBUTES& a) {
  const PLAYER& p = *d.player;
  const int prof = d.person->professionalism;
  if (natural(p.defender) || natural(p.defensive_midfielder) || natural(p.goalkeeper) || natural(p.sweeper)) {
    gain_reading(d, a, 10, true);
  } else if (natural(p.attacker) || natural(p.attacking_midfielder) || natural(p.midfielder)) {
    if (prof > rnd(6) + 15 && a.get(42) > rnd(11) + 10 && rnd(prof) != 0 && a.get(4) < 15 && rnd(2) == 0)
      a.add_intrinsic(4, 1);
  }
  a.wear(1, 18);
  a.wear(28, 18);
}
}  // namespace

void development_attributes(DEVELOPMENT_DAY& d) {
  ATTRIBUTES a{*d.player};
  int x = static_cast<int>(d.x);
  if (d.x > -3) x = rnd(x);
  if (x < 0) {
    past_peak(d, a);
  } else {
    if (x > 1) well_before_peak(d, a);
    else near_peak(d, a);
    if (utils_random_margin(d.change, 100) > 0) a.add_intrinsic(4, rnd(d.change));
    if (utils_random_margin(d.change, 100) > 0) a.add_intrinsic(10, rnd(d.change));
  }
}

void development_decline(DEVELOPMENT_DAY& d) {
  ATTRIBUTES a{*d.player};
  if (d.age >= 38) decline_from_38(d, a);
  else if (d.age >= 35) decline_35_to_37(d, a);
  else if (d.age >= 33) decline_33_and_34(d, a);
  else if (d.age >= 30) decline_30_to_32(d, a);
}
