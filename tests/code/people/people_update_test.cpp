// The people update's walk and the steps with a visible outcome: squad status of an older
// prospect, a coach's drifting ability, homesickness and language, and who is never visited.
#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/people/people.h"
#include "code/people/people_services.h"
#include "code/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"

namespace {

using test::PeopleWorld;

// A day that is none of the person's development days.
void quiet_day_for(const STAFF& p) {
  for (int16_t day = 0; day < 365; ++day) {
    if (!is_own_development_day(p.id, day)) {
      current_date.day = day;
      return;
    }
  }
}

TEST(PeopleUpdateTest, AnOlderProspectLosesHisStatus) {
  struct CASE {
    int age;
    int status;
    bool human;
    int expected;
  };
  const CASE cases[] = {
      {24, 5, true, 0},  {24, 5, false, 4}, {26, 6, true, 0}, {26, 6, false, 4},
      {23, 5, false, 5},  // not over 23 yet
      {30, 2, false, 2},  // other statuses stay
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    utils_seed_random(4);
    STAFF& p = world.squad_player(3, 0, 0);
    p.age = static_cast<int16_t>(c.age);
    p.player->current_reputation = 6000;  // visited in full every day
    contract_set_squad_status(&world.contract(3), c.status);
    if (c.human) world.club(0).manager = &world.world_.human_manager(0);
    quiet_day_for(p);
    people_daily_update();
    EXPECT_EQ(world.contract(3).squad_status(), c.expected) << c.age << " " << c.human;
  }
}

TEST(PeopleUpdateTest, ACoachOfFortyFiveChangesAbilityRarelyAndNeverAbovePotential) {
  PeopleWorld world;
  utils_seed_random(8);
  STAFF& coach = world.person(5);
  world.world_.make_non_player(coach);
  coach.age = 45;
  coach.club = &world.club(0);
  coach.club_job = JOB_COACH;
  coach.non_player->current_ability = 100;
  coach.non_player->potential_ability = 101;
  world.contract(5).staff_id = 5;
  world.contract(5).club_id = 0;
  int changes = 0;
  const int days = 4000;
  for (int day = 0; day < days; ++day) {
    current_date.day = static_cast<int16_t>(day % 365);
    const int16_t before = coach.non_player->current_ability;
    people_daily_update();
    changes += coach.non_player->current_ability != before;
    ASSERT_LE(coach.non_player->current_ability, 101);
  }
  EXPECT_GT(changes, 0);
  EXPECT_LE(changes, days / 20 + days / 100);  // one day in twenty, with room for chance
}

TEST(PeopleUpdateTest, AHomesickPlayerWhoSpeaksTheLanguageSettlesUnlessAbsent) {
  for (const bool absent : {false, true}) {
    PeopleWorld world;
    utils_seed_random(2);
    STAFF& p = world.squad_player(7, 1, 0);  // club 1 is of nation 1
    p.nation = &world.nation(0);
    world.nation(0).main_language = 1;
    world.nation(1).main_language = 2;
    world.contract(7).grievances = 0x20;
    contract_set_language_level(&world.contract(7), 4);
    people_services.is_awol = absent ? [](const STAFF*) { return true; } : [](const STAFF*) { return false; };
    quiet_day_for(p);
    people_daily_update();
    EXPECT_EQ((world.contract(7).grievances & 0x20) != 0, absent) << absent;
  }
}

TEST(PeopleUpdateTest, AForeignPlayerStillLearningIsSettlingIn) {
  PeopleWorld world;
  utils_seed_random(2);
  STAFF& p = world.squad_player(7, 1, 0);
  p.nation = &world.nation(0);
  world.nation(0).main_language = 1;
  world.nation(1).main_language = 2;
  contract_set_language_level(&world.contract(7), 2);
  quiet_day_for(p);
  people_daily_update();
  EXPECT_TRUE(world.contract(7).grievances & 0x20000);
}

TEST(PeopleUpdateTest, HumanManagersAndRetiringPeopleAreNeverVisited) {
  PeopleWorld world;
  // A retiring player and a human manager's record given playing data, both on a development day.
  STAFF& retiring = world.squad_player(9, 0, 0);
  db_staff_runtime[9].level_flags = 0x20;
  STAFF& human = world.world_.human_manager(15);
  world.world_.make_player(human, 100, 3000);
  human.age = 50;
  human.player->potential_ability = 200;
  for (int day = 0; day < 365; ++day) {
    current_date.day = static_cast<int16_t>(day);
    retiring.age = 50;
    people_daily_update();
  }
  EXPECT_EQ(retiring.player->current_reputation, 3000);
  EXPECT_EQ(human.player->current_reputation, 3000);
  EXPECT_EQ(human.player->current_ability, 100);
}

TEST(PeopleUpdateTest, HappinessStaysWithinItsRange) {
  PeopleWorld world;
  STAFF_CONTRACT& k = world.contract(0);
  for (int start : {-100, -60, 0, 60, 100}) {
    for (int amount : {-250, -50, -5, 5, 50, 250}) {
      k.satisfaction = static_cast<int8_t>(start);
      contract_add_happiness(&k, amount);
      EXPECT_GE(k.satisfaction, -100);
      EXPECT_LE(k.satisfaction, 100);
      EXPECT_EQ(k.satisfaction, std::max(-100, std::min(100, start + amount)));
    }
  }
}

}  // namespace
