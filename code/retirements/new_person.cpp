// The new person's values: a new young player's age, current ability and reputations by whether
// his nation's leagues are played and by his positions, his attribute bytes, and a renewed member
// of staff's abilities, reputations, age and (for a chairman) character.
#include <algorithm>

#include "code/database/club_questions.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/retirements/player_regen.h"
#include "framework/game_entry.h"
#include "framework/random_margin.h"
#include "framework/utils.h"

namespace {
constexpr int NATURAL = 20;
constexpr int ACCOMPLISHED = 15;

int R(int n) { return utils_random(n); }

int ability(int pa, double x, double y) { return static_cast<int>(R(static_cast<int>(pa * x)) + pa * y); }

void set_birth(STAFF* s, int age) {
  s->birth_date = DATE::from_day_of_year(static_cast<int16_t>(R(365)), current_date.year - age);
  s->age = staff_age(s, current_date);
}

// Whether a nation keeps its players' world standing: its leagues are not played in the game and
// it is a small football nation.
bool path_n(const NATION* nation) { return nation && !(nation->flags & 0x03) && nation->player_count < 350; }

int path_n_age_and_ability(PLAYER& p, const NATION& nation) {
  const int f = utils_random_margin(nation.player_count, 1000) < 0 ? 23 + R(5) : 17 + R(7);
  const int pa = p.potential_ability;
  int ca = f >= 27 ? ability(pa, 0.2, 0.6) : f >= 24 ? ability(pa, 0.375, 0.425) : f >= 21 ? ability(pa, 0.55, 0.25)
                                                                                           : ability(pa, 0.6, 0.25);
  int home = R(750) + 30 * ca + 250;
  if (pa > 140 && ca > 100 && home < 6500 && f >= 19 && f <= 21 && R(4) != 0) home = static_cast<int>(home * 1.2);
  int world;
  if (f <= 18) world = ca < 140 ? R(200) + 5 * ca + 1 : R(200) + 10 * ca + 250;
  else if (ca < 120) world = R(200) + 15 * ca + 1;
  else if (f > 21 && ca > 120) world = R(200) + 25 * ca + 250;
  else world = R(200) + 20 * ca + (ca < 140 ? 1 : 250);
  if (home < 2250) world = 1 + R(5);
  if (home < world) {
    home = world + 10;
    world = 1;
  }
  int current = home + R(50);
  if (f >= 24) {
    if (home < 6000) home = static_cast<int>(home * 1.35);
    if (current < 6000) current = static_cast<int>(current * 1.35);
    if (ca < static_cast<int>(pa * 0.65) && R(4) != 0) ca = static_cast<int>(pa * 0.65);
  } else if (f >= 20) {
    if (home < 5750) home = static_cast<int>(home * 1.25);
    if (current < 5750) current = static_cast<int>(current * 1.25);
    if (ca < static_cast<int>(pa * 0.6) && R(4) != 0) ca = static_cast<int>(pa * 0.6);
    if (ca > 140 && R(50) != 0) ca = 140;
  } else {
    if (ca < static_cast<int>(pa * 0.5) && R(4) != 0) ca = static_cast<int>(pa * 0.5);
    if (ca > 120 && R(f == 17 ? 150 : 50) != 0) ca = 120;
  }
  p.current_ability = static_cast<int16_t>(ca);
  p.home_reputation = static_cast<int16_t>(home);
  p.current_reputation = static_cast<int16_t>(current);
  p.world_reputation = static_cast<int16_t>(world);
  return f;
}

// A cap on the ability of a young player of the given age, kept unless its draw comes up 0.
void cap(int& ca, int most, int chance) {
  if (ca > most && R(chance) != 0) ca = most;
}

int path_y_age_and_ability(PLAYER& p) {
  const int pa = p.potential_ability;
  int ca = p.attacker == NATURAL                                ? ability(pa, 0.6, 0.3)
           : (p.defender == NATURAL || p.sweeper == NATURAL) ? ability(pa, 0.55, 0.25)
           : p.goalkeeper == NATURAL                            ? ability(pa, 0.5, 0.25)
                                                                : ability(pa, 0.6, 0.25);
  int home, world;
  if (R(250) != 0) {
    home = R(750) + 20 * ca + 250;
    world = R(20) + 5 * ca + 1;
  } else {
    home = R(750) + 15 * ca + 125;
    world = 1;
  }
  if (home < world) {
    home = world + 10;
    world = 1;
  }
  const int current = home + R(50);
  const int o = R(10000);
  int f;
  if (o == 0) {
    f = 15 + R(4);
    if (f == 15) cap(ca, 80, 250);
    else cap(ca, 100, 150);
  } else if (o <= 4999) {
    f = 16 + R(3);
    if (f <= 17) cap(ca, 80, 250);
    else cap(ca, 100, 150);
  } else if (o <= 9975) {
    f = 17 + R(4);
    if (f == 17) cap(ca, 90, 250);
    else cap(ca, 110, 150);
  } else {
    f = 21 + R(6);
  }
  p.current_ability = static_cast<int16_t>(ca);
  p.home_reputation = static_cast<int16_t>(home);
  p.current_reputation = static_cast<int16_t>(current);
  p.world_reputation = static_cast<int16_t>(world);
  return f;
}

// Every attribute byte lies on the 1-20 scale.
uint8_t clamp20(int value) { return static_cast<uint8_t>(std::clamp(value, 1, 20)); }

// R of a negative number gives 0 down to n + 1.
int R_signed(int n) { return n >= 0 ? R(n) : -R(-n); }
}  // namespace

int new_player_age_and_ability(STAFF* s) {
  PLAYER& p = *s->player;
  const int f = path_n(s->nation) ? path_n_age_and_ability(p, *s->nation) : path_y_age_and_ability(p);
  if (!nation_is_major(s->nation)) {
    if (f < 25 && p.current_ability < 120) p.world_reputation = 1;
    else p.world_reputation = static_cast<int16_t>(p.world_reputation * 0.65);
  }
  set_birth(s, f);
  return f;
}

void new_player_attributes(STAFF* s, int f) {
  PLAYER& p = *s->player;
  const int pa = p.potential_ability;
  int a;
  if (pa < 101 || (p.attacking_midfielder < ACCOMPLISHED && p.attacker < ACCOMPLISHED)) a = R(4) != 0 ? 8 + R(10) : 5 + R(16);
  else if (R(3) != 0) a = 10 + R(11);
  else if (R(3) != 0) a = 5 + R(16);
  else a = 14 + R(7);
  if (a >= 16) a -= R(5);
  else if (a < 5) a += R(10);
  else if (a < 10) a += R(8);
  p.acceleration = clamp20(a);
  a = p.acceleration;
  p.pace = clamp20(a >= 16 ? 10 + R(11) : a >= 11 ? 8 + R(10) : a >= 5 ? (R(4) != 0 ? 5 + R(16) : 5 + R(10)) : 1 + R(10));
  int agility;
  if (p.goalkeeper == NATURAL && R(5) != 0) {
    agility = pa > R(20) + 100 ? 10 + R(11) : 5 + R(16);
  } else {
    agility = 1 + R(20);
    if (agility > 15) agility -= R(6);
    else if (agility < 5) agility += R(6);
  }
  p.agility = clamp20(agility);
  int n;
  if (p.defender >= ACCOMPLISHED) n = p.centre >= ACCOMPLISHED ? 5 : 0;
  else if (((p.midfielder >= ACCOMPLISHED || p.defensive_midfielder >= ACCOMPLISHED) && p.centre >= ACCOMPLISHED) ||
           p.goalkeeper >= ACCOMPLISHED || p.attacker >= ACCOMPLISHED)
    n = 0;
  else n = -5;
  const int lift = R_signed(3 * n);
  p.jumping = clamp20(lift + R(20));
  int fitness = 1 + R(20);
  if (fitness > 15) fitness -= R(6);
  else if (fitness < 8) fitness += R(10);
  p.natural_fitness = clamp20(fitness);
  int work = 1 + R(20);
  if (work > 15 && R(3) != 0) work -= R(5);
  else if (work < 5) work += R(10);
  else if (work < 10) work += R(5);
  p.work_rate = clamp20(work);
  int stamina;
  if (f <= 17) {
    stamina = 1 + R(20);
    if (stamina >= 16) stamina -= R(8);
    else if (stamina < 5) stamina += R(8);
    else if (stamina < 10) stamina += R(6);
  } else if (f >= 24) {
    stamina = 6 + R(15);
    if (stamina > 15) stamina -= R(3);
    else if (stamina < 10) stamina += R(8);
  } else {
    stamina = 3 + R(18);
    if (stamina >= 16) stamina -= R(5);
    else if (stamina < 5) stamina += R(10);
    else if (stamina < 10) stamina += R(5);
  }
  if (stamina < 10 && p.work_rate > 15) stamina += R(5);
  p.stamina = clamp20(stamina);
  int strength = 1 + R(20);
  const int cut = f <= 17 ? 10 : f >= 24 ? 5 : 8, raise = f <= 17 ? 6 : f >= 24 ? 10 : 8;
  if (strength > 15) strength -= R(cut);
  else if (strength < 5) strength += R(raise);
  if ((p.defender == NATURAL || p.defensive_midfielder == NATURAL) && strength < 10) strength += R(5);
  if (p.jumping > 15 && strength < 10) strength += R(5);
  p.strength = clamp20(strength);
  // The young read the game less well and lead less.
  const auto lower = [](uint8_t& value, int by) { value = clamp20(value - by); };
  // Reading the game is kept as an intrinsic value: lowered without wrapping.
  const auto lower_intrinsic = [](int8_t& value, int by) { value = static_cast<int8_t>(std::max(value - by, -127)); };
  if (f <= 17) {
    lower_intrinsic(p.anticipation, R(40));
    lower_intrinsic(p.decisions, R(40));
    if (p.field_44 > 15) lower(p.field_44, R(8));
    else if (p.field_44 > 10) lower(p.field_44, R(5));
    if (p.influence > 15) lower(p.influence, R(10));
    else if (p.influence > 10) lower(p.influence, R(8));
  } else if (f <= 23) {
    lower_intrinsic(p.anticipation, R(20));
    lower_intrinsic(p.decisions, R(20));
    if (p.field_44 > 15) lower(p.field_44, R(5));
    if (p.influence > 15) lower(p.influence, R(8));
    else if (p.influence > 10) lower(p.influence, R(5));
  }
  if (f <= 23 && p.influence > 15) lower(p.influence, R(8));
  if (f >= 26 && f <= 28) {
    for (uint8_t* value : {&p.strength, &p.consistency, &p.stamina, &p.field_44})
      if (*value < 5) *value = clamp20(*value + R(8));
    lower_intrinsic(p.anticipation, R(10));
    lower_intrinsic(p.decisions, R(10));
    if (p.influence > 15) lower(p.influence, R(5));
    else if (p.influence > 10) lower(p.influence, R(3));
  }
}

void renewed_staff_values(STAFF* s) {
  NON_PLAYER* np = s->non_player;
  if (np) {
    const int potential = np->potential_ability;
    const int current = std::max(1 + R(static_cast<int>(potential * 0.75)), static_cast<int>(potential * 0.5));
    np->current_ability = static_cast<int16_t>(current);
    int home = R(750) + 25 * current + 1, world = R(200) + 15 * current + 1;
    if (home < world) {
      home = world + 10;
      world = 1;
    }
    np->home_reputation = static_cast<int16_t>(home);
    np->world_reputation = static_cast<int16_t>(world);
    np->current_reputation = static_cast<int16_t>(home + R(50));
  }
  int age;
  switch (s->club_job) {
    case JOB_CHAIRMAN: age = 36 + R(20); break;
    case JOB_MANAGING_DIRECTOR:
    case JOB_GENERAL_MANAGER: age = 40 + R(25); break;
    case JOB_DIRECTOR_OF_FOOTBALL: age = 37 + R(10); break;
    case JOB_ASSISTANT_MANAGER:
    case JOB_RESERVE_MANAGER: age = 35 + R(15); break;
    case JOB_COACH: age = 32 + R(15); break;
    case JOB_PHYSIO: age = 35 + R(25); break;
    default: age = 39 + R(15); break;
  }
  if (np && s->club_job == JOB_CHAIRMAN && s->club) {
    const int r = s->club->reputation;
    const bool big = r > 6250, listed = s->club->public_company != 0;
    np->business_acumen = static_cast<uint8_t>(big && listed ? 10 + R(11) : 1 + R(20));
    np->directness = static_cast<uint8_t>(1 + R(20));
    np->discipline = static_cast<uint8_t>(1 + R(20));
    np->interference = static_cast<uint8_t>(1 + R(20));
    np->man_management = static_cast<int8_t>(utils_random_margin(100, 100));
    if (big) np->patience = static_cast<uint8_t>(1 + R(20));
    else if (r > 3250) np->patience = static_cast<uint8_t>(R(5) != 0 ? 5 + R(16) : 1 + R(20));
    else np->patience = static_cast<uint8_t>(R(10) != 0 ? 6 + R(15) : 1 + R(20));
    np->motivating = static_cast<int8_t>(r > 3250 ? 1 + R(20) : utils_random_margin(100, 100));
    if (big) np->resources = static_cast<uint8_t>(listed ? 6 + R(15) : 10 + R(11));
    else if (r > 3250) np->resources = static_cast<uint8_t>(R(10) != 0 ? 1 + R(15) : 6 + R(15));
    else np->resources = static_cast<uint8_t>(R(100) != 0 ? 6 + R(15) : 1 + R(10));
  }
  set_birth(s, age);
  if (np) {
    const int k = R(125);
    np->preferred_formation = static_cast<uint8_t>(k < 34 ? 0 : k < 40 ? 1 : k < 60 ? 2 : k < 90 ? 3 : k < 94 ? 4 : k < 96 ? 5
                                                   : k < 108 ? 6 : k < 111 ? 7 : k < 121 ? 8 : 9);
  }
}
