// Draws taken on both sides of a division come in the written order, the dividend's first: the
// language leaves the order of a division's operands open, and a build with other instrumentation
// once took the divisor's draw first and so played another game. Each test replays the draws from
// the same seed and compares what the step did with the written order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/people/development.h"
#include "code/people/development_internal.h"
#include "code/people/people_day.h"
#include "code/people/people_services.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"

namespace {

using test::PeopleWorld;

constexpr int SEEDS = 40;

// A training knock's fitness loss: the draw of up to 40 first, then the one of the schedule's
// intensity that divides it.
struct KNOCK_DROPS {
  static inline std::vector<int> drops;
};

TEST(DrawOrderTest, ATrainingKnockDrawsItsLossBeforeTheIntensity) {
  constexpr int INTENSITY = 50;
  PeopleWorld world;
  const GAME_SERVICES saved_game = game_services;
  const PEOPLE_SERVICES saved_people = people_services;
  game_services.injury_state = [](const STAFF*) { return 0; };
  game_services.fitness_level = [](int32_t) { return 9000; };  // never an absence
  people_services.fit_training_schedule = [](const STAFF*, PLAYER_TRAINING_VIEW* out) {
    out->in_use = true;
    out->intensity_byte = INTENSITY;
    return true;
  };
  people_services.is_awol = [](const STAFF*) { return false; };
  people_services.lower_fitness = [](int32_t, int32_t drop) { KNOCK_DROPS::drops.push_back(drop); };
  STAFF& p = world.squad_player(12, 0, 0);
  p.professionalism = 0;  // a knock one day in thirty, with no contract to add to the odds
  std::vector<int> expected;
  KNOCK_DROPS::drops.clear();
  for (int seed = 1; seed <= 30 * SEEDS; ++seed) {
    utils_seed_random(seed);
    if (utils_random(30) == 0) {
      const int lost = utils_random(40) * 100;
      expected.push_back(lost / std::max(1, utils_random(INTENSITY)));
    }
    utils_seed_random(seed);
    PERSON_DAY d{&p, &world.club(0), nullptr, nullptr, 0};
    people_training_knock(d);
  }
  EXPECT_GT(expected.size(), 10u);
  EXPECT_EQ(KNOCK_DROPS::drops, expected);
  game_services = saved_game;
  people_services = saved_people;
}

// Near his peak a player's attribute 21 grows by a draw over the training step divided by 10 to
// 15, that draw first.
TEST(DrawOrderTest, NearHisPeakAGrowthDrawComesBeforeItsDivisor) {
  constexpr int STEP = 100;
  STAFF person{};
  PLAYER player{};
  for (int k = 0; k <= 42; ++k) development_attribute(player, k) = 10;
  development_attribute(player, 34) = 5;  // no draw of his professionalism
  development_attribute(player, 21) = 1;
  std::vector<int> grown, expected;
  for (int seed = 1; seed <= SEEDS; ++seed) {
    utils_seed_random(seed);
    utils_random(1);  // the distance to his peak, 1: near it
    for (int k = 0; k < 2; ++k) utils_random(2 * STEP);
    const int gain = utils_random(2 * STEP);
    expected.push_back(1 + gain / (utils_random(6) + 10));
    development_attribute(player, 21) = 1;
    utils_seed_random(seed);
    DEVELOPMENT_DAY d{&person, &player, nullptr, 25, 0, 1.0f, 0.0f};
    d.physical_step = STEP;
    development_attributes(d);
    grown.push_back(development_attribute(player, 21));
  }
  EXPECT_EQ(grown, expected);
}

}  // namespace
