// The squads' moods, the feud step, the absence trigger, the board confidence and the nations'
// rating history.
#include <gtest/gtest.h>

#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/people/people.h"
#include "code/people/people_internal.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"

namespace {

using test::PeopleWorld;

TEST(SquadMoodTest, TotalInfluenceIsPaddedBelowSixteenPlayers) {
  struct CASE {
    int players;
    int happiness;
    int32_t influence;
    int64_t mood;
  };
  const CASE cases[] = {
      {10, 20, 10 * 10 + 6 * 10, 10 * 10 * 20},  // ten players: 60 of padding
      {16, -30, 160, 16 * 10 * -30},
      {20, 5, 200, 20 * 10 * 5},
      {0, 0, 160, 0},
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    for (int i = 0; i < c.players; ++i) world.squad_player(i, 0, i, c.happiness);
    const SQUAD_MOOD mood = squad_mood(&world.club(0));
    EXPECT_EQ(mood.influence, c.influence) << c.players << " players";
    EXPECT_EQ(mood.happiness, c.mood) << c.players << " players";
  }
}

TEST(SquadMoodTest, PlayersWithoutAContractOrOfAnotherClubDoNotCount) {
  PeopleWorld world;
  world.squad_player(0, 0, 0, 50);
  world.squad_player(1, 0, 1, 50).club = &world.club(1);  // registered elsewhere
  world.squad_player(2, 0, 2, 50);
  world.contract(2).club_id = -1;  // no contract
  const SQUAD_MOOD mood = squad_mood(&world.club(0));
  EXPECT_EQ(mood.influence, 10 + 15 * 10);
  EXPECT_EQ(mood.happiness, 500);
}

// Over many Evenings morale follows the squad's mood: never moves in a neutral squad, only rises
// in a happy one, only falls in an unhappy one.
TEST(SquadMoraleTest, MoraleFollowsTheSquadsMood) {
  struct CASE {
    int happiness;
    int lowest, highest;
  };
  for (const CASE& c : {CASE{0, 10, 10}, CASE{100, 10, 20}, CASE{-100, 1, 10}}) {
    PeopleWorld world;
    utils_seed_random(11);
    for (int i = 0; i < 18; ++i) world.squad_player(i, 0, i, c.happiness);
    for (int day = 0; day < 400; ++day) squad_morale_update();
    bool moved = false;
    for (int i = 0; i < 18; ++i) {
      const int morale = world.person(i).player->morale;
      EXPECT_GE(morale, c.lowest) << c.happiness;
      EXPECT_LE(morale, c.highest) << c.happiness;
      moved |= morale != 10;
    }
    EXPECT_EQ(moved, c.happiness != 0) << c.happiness;
  }
}

TEST(FeudStepTest, TheDislikedPersonDecidesTheStoryAndTheGrievance) {
  struct CASE {
    const char* other;
    uint32_t grievance;
  };
  for (const CASE& c : {CASE{"manager", 0x2000}, CASE{"assistant", 0x1000}, CASE{"team-mate", 0x800}}) {
    PeopleWorld world;
    CLUB& club = world.club(0);
    STAFF& player = world.squad_player(14, 0, 0);
    STAFF& other = world.squad_player(20, 0, 1);
    if (std::strcmp(c.other, "manager") == 0) club.manager = &other;
    if (std::strcmp(c.other, "assistant") == 0) club.assistant_manager = &other;
    staff_add_disliked_staff(&player, &other, false);
    current_date.day = 13;  // (13 + 14) is not a multiple of 14
    club_feud_check(&club);
    EXPECT_EQ(int{world.contract(14).grievances}, 0) << c.other;
    current_date.day = 28;  // (28 + 14) is
    club_feud_check(&club);
    EXPECT_EQ(static_cast<uint32_t>(int{world.contract(14).grievances}), c.grievance) << c.other;
    EXPECT_EQ(int{world.contract(20).grievances}, 0) << c.other;
  }
}

TEST(FeudStepTest, NoFeudWithoutADislikedPersonAtTheClub) {
  PeopleWorld world;
  STAFF& player = world.squad_player(0, 0, 0);
  STAFF& elsewhere = world.squad_player(1, 1, 0);
  staff_add_disliked_staff(&player, &elsewhere, false);
  current_date.day = 14;
  club_feud_check(&world.club(0));
  EXPECT_EQ(int{world.contract(0).grievances}, 0);
}

TEST(AwolTriggerTest, ASampleOfRestlessPlayersIsConsidered) {
  for (const int staff : {200, 266, 1016}) {
    test::SmallWorld::Sizes sizes;
    sizes.staff = staff;
    PeopleWorld world(sizes);
    utils_seed_random(5);
    for (int i = 0; i + 16 < staff; ++i) {
      STAFF& p = world.squad_player(i, i % 8, i % 50);
      p.professionalism = 1;
      p.player->field_53 = 1;
      p.club_joined = current_date;
    }
    for (int day = 0; day < 300; ++day) awol_trigger_update();
    if (staff < 250) {
      EXPECT_TRUE(PeopleWorld::considered.empty()) << staff;
    } else {
      EXPECT_FALSE(PeopleWorld::considered.empty()) << staff;
      for (int32_t id : PeopleWorld::considered) EXPECT_EQ(world.person(id).club_job, JOB_PLAYER);
    }
  }
}

TEST(ManagerConfidenceTest, KeptBetweenOneAndTenThousand) {
  struct CASE {
    int16_t before;
    int amount;
    int16_t after;
  };
  const CASE cases[] = {{5000, 100, 5100}, {5, -100, 1}, {9990, 100, 10000}, {1, 0, 1}, {4000, -15, 3985}};
  PeopleWorld world;
  for (const CASE& c : cases) {
    PeopleWorld::confidence = c.before;
    adjust_manager_confidence(&world.club(2), c.amount);
    EXPECT_EQ(PeopleWorld::confidence, c.after) << c.before << " " << c.amount;
  }
  PeopleWorld::confidence = 77;
  adjust_manager_confidence(nullptr, 500);
  EXPECT_EQ(PeopleWorld::confidence, 77);
}

TEST(AddClampedTest, SumsAsASignedByteWithinTheLimits) {
  struct CASE {
    int8_t a;
    int b, low, high;
    int8_t expected;
  };
  const CASE cases[] = {{10, 5, 1, 20, 15}, {19, 5, 1, 20, 20}, {2, -5, 1, 20, 1},
                        {120, 10, -125, 125, -125},  // wraps past 127 as the stored byte would
                        {-100, -10, -125, 125, -110}};
  for (const CASE& c : cases) EXPECT_EQ(add_clamped(c.a, c.b, c.low, c.high), c.expected) << int{c.a} << "+" << c.b;
}

// ---- nation ratings ----

void set_base(NATION& nation, double base) { std::memcpy(nation.field_168, &base, sizeof base); }

TEST(NationRatingsTest, ANewGameSeedsEveryValueWithTheBase) {
  PeopleWorld world;
  set_base(world.nation(1), 1234.5);
  world.nation(1).ratings[2] = 7.0;
  nation_ratings_seed();
  for (double value : world.nation(1).ratings) EXPECT_DOUBLE_EQ(value, 1234.5);
}

TEST(NationRatingsTest, TheValuesMoveOnlyOnDecemberTheNineteenth) {
  struct CASE {
    int day;
    int8_t entries;
    bool shifts;
    double padded;  // the newest yearly value after the shift
  };
  const CASE cases[] = {
      {19, 0, false, 0}, {50, 0, false, 0}, {323, 0, false, 0}, {352, 0, false, 0}, {354, 0, false, 0},
      {353, 0, true, 6.0 + 0.05 * 10 * 12 * 3},  // no entries this year: twelve padded
      {353, 9, true, 6.0 + 0.05 * 10 * 3 * 3},
      {353, 12, true, 6.0},
  };
  for (const CASE& c : cases) {
    PeopleWorld world;
    NATION& nation = world.nation(0);
    for (int k = 0; k < 6; ++k) nation.ratings[k] = k + 1.0;
    nation.field_134 = 10;
    nation.field_140[0] = static_cast<uint8_t>(c.entries);
    current_date = DATE();
    current_date.year = 2001;
    current_date.leap = 0;
    current_date.day = static_cast<int16_t>(c.day);
    nation_ratings_update();
    if (!c.shifts) {
      for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(nation.ratings[k], k + 1.0) << c.day;
      continue;
    }
    const double expected[6] = {2, 3, 4, 5, c.padded, 0};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(nation.ratings[k], expected[k]) << c.day << " " << k;
    EXPECT_EQ(nation.field_140[0], 0) << c.day;
  }
}

}  // namespace
