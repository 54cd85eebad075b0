// Development days: the peak age, reputations past the peak, the coaching of a rise, the limits
// kept over a year, the recorded abilities kept in order, and the redistribution onto them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/people/development.h"
#include "code/people/people.h"
#include "code/people/people_module.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"
#include "tests/support/test_env.h"

namespace {

using test::PeopleWorld;

// A person's development days are his own day of the year (his id modulo 365) and the days 120
// and 240 after it, counted round the end of the year; no day outside the year is one.
TEST(DevelopmentTest, APersonsDevelopmentDaysAreHisOwnDayAndTheTwoAfterItRoundTheYear) {
  struct CASE {
    int32_t staff_id;
    int day;
    bool development;
  };
  const CASE cases[] = {
      {5, 5, true},     {5, 125, true},   {5, 245, true},    {5, 4, false},     {5, 6, false},
      {5, 365, false},  {370, 5, true},   {300, 300, true},  {300, 55, true},   {300, 175, true},
      {300, 180, false}, {364, 119, true}, {364, 239, true},  {364, 364, true},  {0, 0, true},
      {0, 240, true},   {0, 364, false},  {0, -1, false},    {0, 365, false},   {240, 0, false},
      {125, 365, false}, {124, -1, false},  // outside the year, though 240 and 120 days on
  };
  for (const CASE& c : cases)
    EXPECT_EQ(is_own_development_day(c.staff_id, c.day), c.development) << c.staff_id << " " << c.day;
}

TEST(DevelopmentTest, PeakAgeFollowsThePositions) {
  struct CASE {
    const char* who;
    uint8_t gk, sw, def, dm, mid, am, st;
    int peak;
  };
  const CASE cases[] = {
      {"natural goalkeeper", 20, 1, 1, 1, 1, 1, 1, 33},
      {"striker", 1, 1, 1, 1, 1, 1, 15, 28},
      {"attacking midfielder", 1, 1, 1, 1, 1, 16, 1, 28},
      {"midfielder", 1, 1, 1, 1, 15, 1, 1, 29},
      {"defensive midfielder", 1, 1, 1, 15, 1, 1, 1, 30},
      {"striker who can defend", 1, 1, 15, 1, 1, 1, 20, 31},
      {"sweeper", 1, 17, 1, 1, 1, 1, 1, 31},
      {"nothing much", 5, 5, 5, 5, 5, 5, 5, 31},
  };
  for (const CASE& c : cases) {
    PLAYER p{};
    p.goalkeeper = c.gk, p.sweeper = c.sw, p.defender = c.def, p.defensive_midfielder = c.dm;
    p.midfielder = c.mid, p.attacking_midfielder = c.am, p.attacker = c.st;
    EXPECT_EQ(development_peak_age(p), c.peak) << c.who;
  }
}

TEST(DevelopmentTest, ReputationsFadePastThePeak) {
  struct CASE {
    int age;
    int16_t current, home, world;
  };
  for (const CASE& c : {CASE{46, 1, 1, 1}, CASE{50, 1, 1, 1}, CASE{43, 3500, 3500, 3000}}) {
    PeopleWorld world;
    utils_seed_random(3);
    STAFF& p = world.squad_player(0, 0, 0);
    p.age = static_cast<int16_t>(c.age);
    p.player->current_reputation = p.player->home_reputation = p.player->world_reputation = 4000;
    development_day(&p);
    EXPECT_EQ(int{p.player->current_reputation}, c.current) << c.age;
    EXPECT_EQ(int{p.player->home_reputation}, c.home) << c.age;
    EXPECT_EQ(int{p.player->world_reputation}, c.world) << c.age;
  }
}

TEST(DevelopmentTest, ARiseIsCoachedAtAClubAndCutWithoutOne) {
  PeopleWorld world;
  utils_seed_random(9);
  STAFF& coach = world.squad_player(30, 0, 49);
  world.world_.make_non_player(coach);
  coach.non_player->coaching_outfield = 60;
  coach.non_player->youngsters = 20;
  world.club(0).assistant_manager = &coach;
  world.club(0).squad[49] = nullptr;
  STAFF& player = world.squad_player(0, 0, 0);
  for (int round = 0; round < 300; ++round) {
    player.age = static_cast<int16_t>(17 + round % 20);
    world.club(0).training_facilities = static_cast<uint8_t>(round % 21);
    world.club(0).reputation = static_cast<int16_t>(round * 33);
    for (int change = 1; change <= 14; ++change) {
      const int coached = development_coached_change(player, age_ability_table[7 + change % 6]);
      EXPECT_GE(coached, 2);
      EXPECT_LE(coached, 25);
    }
  }
  player.club = nullptr;
  for (int change : {5, 8, 10, 13, 14}) EXPECT_EQ(development_coached_change(player, change), change / 5);
  EXPECT_EQ(development_coached_change(player, -6), -6);
}

TEST(DevelopmentTest, RedistributionPutsBackTheRecordedAbilities) {
  PeopleWorld world;
  std::vector<int16_t> start;
  for (int i = 0; i < 30; ++i) {
    STAFF& p = world.squad_player(i, i % 8, i % 50);
    p.player->current_ability = static_cast<int16_t>(40 + 5 * i);
    p.player->potential_ability = static_cast<int16_t>(i == 3 ? 60 : 200);
    start.push_back(int16_t{p.player->current_ability});
  }
  development_set_recorded({});
  ASSERT_TRUE(development_record_abilities());
  EXPECT_EQ(development_recorded_abilities(), start);
  // The world grows better; then the redistribution maps it back by rank.
  for (int i = 0; i < 30; ++i) world.person(i).player->current_ability = static_cast<int16_t>(190 - 3 * i);
  ASSERT_TRUE(development_redistribute());
  std::vector<int16_t> after;
  for (int i = 0; i < 30; ++i) after.push_back(int16_t{world.person(i).player->current_ability});
  // The best player now holds the best recorded value; player 3 is held at his potential.
  EXPECT_EQ(int{world.person(0).player->current_ability}, start.back());
  EXPECT_EQ(int{world.person(3).player->current_ability}, 60);
  std::sort(after.begin(), after.end());
  std::vector<int16_t> capped = start;
  capped[26] = 60;  // the value player 3 (place 26 by ability) could not take
  std::sort(capped.begin(), capped.end());
  EXPECT_EQ(after, capped);
  development_set_recorded({});
}

// The recorded abilities are kept in ascending order, whatever order and spread they come in:
// negative and repeated values, one value alone, the widest spread of a signed 16-bit value.
TEST(DevelopmentTest, TheRecordedAbilitiesAreKeptInAscendingOrder) {
  const std::vector<int16_t> cases[] = {
      {},
      {7},
      {90, -3, 90, 0, 200, -3, 45, 90},
      {32767, -32768, 0, 32767, 1, -32768},
  };
  for (const std::vector<int16_t>& c : cases) {
    std::vector<int16_t> sorted = c;
    std::sort(sorted.begin(), sorted.end());
    development_set_recorded(c);
    EXPECT_EQ(development_recorded_abilities(), sorted);
  }
  development_set_recorded({});
}

// Players of equal ability take the recorded values in the order of their potential, and those
// equal in both in staff order.
TEST(DevelopmentTest, RedistributionRanksEqualAbilitiesByPotential) {
  PeopleWorld world;
  const int16_t potentials[6] = {150, 190, 120, 190, 170, 110};
  for (int i = 0; i < 6; ++i) {
    STAFF& p = world.squad_player(i, 0, i);
    p.player->current_ability = 100;
    p.player->potential_ability = potentials[i];
  }
  development_set_recorded({40, 50, 60, 70, 80, 90});
  ASSERT_TRUE(development_redistribute());
  const int expected[6] = {60, 80, 50, 90, 70, 40};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(int{world.person(i).player->current_ability}, expected[i]) << "player " << i;
  development_set_recorded({});
}

// The recorded values are taken by rank scaled to the recorded count when players have come or
// gone, and a spread too wide to count pairs of values ranks the same (ties by potential, then in
// staff order), capped at each player's potential.
TEST(DevelopmentTest, RedistributionScalesTheRankAndRanksAWideSpreadAlike) {
  struct CASE {
    const char* name;
    std::vector<int16_t> current, potential, recorded, expected;
  };
  const CASE cases[] = {
      {"more players than recorded", {5, 7, 6, 8}, {200, 200, 200, 200}, {10, 20}, {10, 20, 10, 20}},
      {"fewer players than recorded", {9, 3}, {200, 200}, {10, 20, 30, 40}, {30, 10}},
      {"seven recorded for three players", {8, 2, 5}, {200, 200, 200}, {10, 20, 30, 40, 50, 60, 70}, {50, 10, 30}},
      {"five recorded for three players", {8, 2, 5}, {200, 200, 200}, {10, 20, 30, 40, 50}, {40, 10, 20}},
      {"eleven players, the lowest last", {60, 61, 62, 63, 200, 65, 66, 67, 68, 69, 10}, std::vector<int16_t>(11, 220),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 3, 4, 5, 11, 6, 7, 8, 9, 10, 1}},
      {"eleven players, the highest last", {60, 61, 62, 10, 64, 65, 66, 67, 68, 69, 200}, std::vector<int16_t>(11, 220),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 3, 4, 1, 5, 6, 7, 8, 9, 10, 11}},
      {"a wide spread", {30000, -30000, 0, 0, 0}, {32000, -100, 5000, 5000, 4000}, {1, 2, 3, 4, 5},
       {5, -100, 3, 4, 2}},
      {"a wide spread, fewer recorded", {30000, -30000, 0, 0}, {32000, -100, 5000, 5000}, {1, 2}, {2, -100, 1, 2}},
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    for (size_t i = 0; i < c.current.size(); ++i) {
      STAFF& p = world.squad_player(static_cast<int>(i), 0, static_cast<int>(i));
      p.player->current_ability = c.current[i];
      p.player->potential_ability = c.potential[i];
    }
    development_set_recorded(c.recorded);
    ASSERT_TRUE(development_redistribute()) << c.name;
    for (size_t i = 0; i < c.current.size(); ++i)
      EXPECT_EQ(int{world.person(static_cast<int>(i)).player->current_ability}, int{c.expected[i]})
          << c.name << ", player " << i;
  }
  development_set_recorded({});
}

// The people module made afresh for a run of days from the first of 2002, with the draws seeded.
void start_year(int seed) {
  people_create(nullptr);
  utils_seed_random(seed);
  current_date = DATE::from_day_month_year(1, 0, 2002);
}

// A year of Evenings over a squad with moods and grievances: every limit holds, and the abilities
// keep the recorded distribution.
TEST(PeopleYearTest, LimitsHoldAndTheWorldKeepsItsQuality) {
  PeopleWorld world;
  start_year(21);
  for (int i = 0; i < 40; ++i) {
    STAFF& p = world.squad_player(i, i % 4, i / 4, utils_random(201) - 100);
    p.age = static_cast<int16_t>(16 + i % 24);
    for (uint8_t* value : {&p.adaptability, &p.ambition, &p.determination, &p.loyalty, &p.pressure,
                           &p.professionalism, &p.field_92, &p.temperament})
      *value = static_cast<uint8_t>(1 + utils_random(20));
    p.player->current_ability = static_cast<int16_t>(50 + utils_random(120));
    p.player->potential_ability = static_cast<int16_t>(p.player->current_ability + utils_random(40));
    p.player->current_reputation = static_cast<int16_t>(1000 + utils_random(8000));
    p.player->midfielder = static_cast<uint8_t>(i % 2 ? 20 : 10);
    for (int k = 1; k <= 42; ++k) development_attribute(*p.player, k) = static_cast<uint8_t>(1 + utils_random(20));
    world.contract(i).grievances = static_cast<int32_t>(utils_random(0x7fffffff));
    world.contract(i).start_date = DATE::from_day_month_year(1, 0, 2000);
    world.contract(i).end_date = DATE::from_day_month_year(1, 0, 2004);
  }
  for (int day = 0; day < 365; ++day) {
    current_date.day = static_cast<int16_t>(day);
    people_daily_update();
    squad_morale_update();
    squad_relationships_update();
    for (int i = 0; i < 40; ++i) {
      const STAFF& p = world.person(i);
      ASSERT_GE(world.contract(i).satisfaction, -100) << "day " << day;
      ASSERT_LE(world.contract(i).satisfaction, 100) << "day " << day;
      for (uint8_t value : {p.adaptability, p.ambition, p.determination, p.loyalty, p.pressure, p.professionalism,
                            p.field_92, p.temperament}) {
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 20);
      }
      ASSERT_GE(p.player->morale, 1);
      ASSERT_LE(p.player->morale, 20);
      ASSERT_LE(int{p.player->current_ability}, int{p.player->potential_ability});
    }
  }
  // Every player had his three days: the abilities are the recorded ones (none was capped here,
  // as the record was taken within every potential).
  std::vector<int16_t> abilities;
  for (int i = 0; i < 40; ++i) abilities.push_back(int16_t{world.person(i).player->current_ability});
  std::sort(abilities.begin(), abilities.end());
  EXPECT_EQ(abilities, development_recorded_abilities());
  people_free();
}

// The people walk hands the redistribution each player's abilities as his own day left them:
// with KZ_CHECK_DEVELOPMENT set, a month of walks over players whose development days move their
// abilities runs to its end, and abilities that no longer hold end the run.
TEST(PeopleYearTest, TheWalkHandsOnEachPlayersAbilitiesAsHisDayLeftThem) {
  PeopleWorld world;
  start_year(5);
  for (int i = 0; i < 30; ++i) {
    STAFF& p = world.squad_player(i, i % 3, i / 3);
    p.age = static_cast<int16_t>(17 + i % 20);
    p.professionalism = static_cast<uint8_t>(1 + i % 20);
    p.player->current_ability = static_cast<int16_t>(60 + 3 * i);
    p.player->potential_ability = static_cast<int16_t>(200 - i);
    for (int k = 1; k <= 42; ++k) development_attribute(*p.player, k) = static_cast<uint8_t>(1 + (i + k) % 20);
  }
  const auto abilities = [&world] {
    std::vector<int16_t> now;
    for (int i = 0; i < 30; ++i) now.push_back(int16_t{world.person(i).player->current_ability});
    return now;
  };
  const std::vector<int16_t> start = abilities();
  test::ScopedEnv check("KZ_CHECK_DEVELOPMENT", "1");
  for (int day = 0; day < 30; ++day) {
    current_date.day = static_cast<int16_t>(day);
    people_daily_update();
  }
  EXPECT_NE(abilities(), start) << "the development days moved players past each other";

  DEVELOPMENT_PLAYERS gathered;
  gathered.start(30);
  for (int i = 0; i < 30; ++i) gathered.add(world.person(i).player);
  world.person(7).player->current_ability = static_cast<int16_t>(world.person(7).player->current_ability + 1);
  EXPECT_DEATH(development_redistribute(gathered), "differ from the staff table");
  people_free();
}

TEST(PeopleYearTest, AnotherGameRecordsItsOwnPlayers) {
  {
    PeopleWorld first;
    for (int i = 0; i < 20; ++i) first.squad_player(i, 0, i).player->current_ability = 150;
    people_create(nullptr);
    development_record_abilities();
    EXPECT_EQ(development_recorded_abilities().size(), 20u);
    people_free();
  }
  PeopleWorld second;
  for (int i = 0; i < 5; ++i) second.squad_player(i, 1, i).player->current_ability = static_cast<int16_t>(60 + i);
  people_create(nullptr);
  STAFF& p = second.person(2);
  current_date.day = static_cast<int16_t>(p.id % 365);
  people_daily_update();
  EXPECT_EQ(development_recorded_abilities(), (std::vector<int16_t>{60, 61, 62, 63, 64}));
  for (int i = 0; i < 5; ++i) EXPECT_LE(int{second.person(i).player->current_ability}, 64);
  people_free();
}

}  // namespace
