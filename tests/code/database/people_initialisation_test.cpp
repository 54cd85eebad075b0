// Natural positions, sides and feet of the people initialisation, case by case.
#include <gtest/gtest.h>

#include <initializer_list>

#include "code/database/db_people_records.h"
#include "code/database/person_values.h"
#include "framework/utils.h"

namespace {

struct RATINGS {
  uint8_t gk, sw, d, dm, m, am, s, wb;
  uint8_t right, left, centre;
  uint8_t left_foot, right_foot;
};

PLAYER player_with(const RATINGS& r) {
  PLAYER p{};
  p.goalkeeper = r.gk;
  p.sweeper = r.sw;
  p.defender = r.d;
  p.defensive_midfielder = r.dm;
  p.midfielder = r.m;
  p.attacking_midfielder = r.am;
  p.attacker = r.s;
  p.wing_back = r.wb;
  p.right_side = r.right;
  p.left_side = r.left;
  p.centre = r.centre;
  p.left_foot = r.left_foot;
  p.right_foot = r.right_foot;
  return p;
}

TEST(PeopleInitialisation, NaturalPositionsSidesAndFeet) {
  struct CASE {
    const char* name;
    RATINGS before;
    bool (*check)(const PLAYER& p);
  };
  const CASE cases[] = {
      {"a goalkeeper rated 17 becomes a natural goalkeeper only",
       {17, 12, 14, 3, 3, 3, 3, 3, 9, 9, 9, 20, 5},
       [](const PLAYER& p) {
         return p.goalkeeper == 20 && p.sweeper == 1 && p.defender == 1 && p.attacker == 1 &&
                p.right_side == 1 && p.left_side == 1 && p.centre == 1;
       }},
      {"the best rating becomes natural, the first of equals",
       {1, 3, 4, 9, 12, 12, 5, 2, 20, 3, 3, 20, 3},
       [](const PLAYER& p) { return p.midfielder == 20 && p.attacking_midfielder == 12; }},
      {"a strong sweeper plays in the centre",
       {1, 16, 20, 3, 3, 3, 3, 3, 3, 3, 3, 20, 3},
       [](const PLAYER& p) { return p.centre == 20 && p.defender == 20; }},
      {"an attacking midfielder is a midfielder too",
       {1, 3, 3, 3, 10, 20, 3, 3, 20, 3, 10, 3, 20},
       [](const PLAYER& p) { return p.midfielder == 20; }},
      {"the stronger valid foot is natural",
       {1, 3, 20, 3, 3, 3, 3, 3, 20, 3, 3, 12, 15},
       [](const PLAYER& p) { return p.right_foot == 20 && p.left_foot == 12; }},
      {"equal feet: the left",
       {1, 3, 20, 3, 3, 3, 3, 3, 20, 3, 3, 14, 14},
       [](const PLAYER& p) { return p.left_foot == 20 && p.right_foot == 14; }},
      {"no valid foot: the foot of the stronger side",
       {1, 3, 20, 3, 3, 3, 3, 3, 3, 20, 3, 0, 0},
       [](const PLAYER& p) {
         return p.left_foot == 20 && p.right_foot >= 1 && p.right_foot <= 20;
       }},
      {"nothing rated: a position, side and foot are drawn",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       [](const PLAYER& p) {
         bool position = false;
         for (uint8_t v : {p.goalkeeper, p.sweeper, p.defender, p.defensive_midfielder,
                           p.midfielder, p.attacking_midfielder, p.attacker}) {
           position = position || v == 20;
         }
         bool side = p.goalkeeper == 20 || p.right_side == 20 || p.left_side == 20 ||
                     p.centre == 20;
         return position && side && (p.left_foot == 20 || p.right_foot == 20);
       }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    for (int seed = 1; seed <= 20; ++seed) {
      utils_seed_random(seed);
      PLAYER p = player_with(c.before);
      initialise_positions(p);
      ASSERT_TRUE(c.check(p)) << "seed " << seed;
    }
  }
}

}  // namespace
