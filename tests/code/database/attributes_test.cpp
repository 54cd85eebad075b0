// Player and staff attributes: conversion, kinds, names, errors, the fog of war and morale steps.
#include "code/database/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/managers/fog_of_war.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"
#include "tests/support/test_env.h"

namespace {

TEST(AttributeConversion, WorkedValues) {
  struct CASE {
    double ability;
    int value;
    uint8_t expected;
  };
  const CASE cases[] = {
      {100, 0, 13},  {0, 0, 7},      {200, 100, 20}, {15, 0, 7},  // 150 reduced: r = 7.93
      {150, 0, 16},  // r = 16.54
      {0, -127, 1},  {200, 127, 20}, {100, -40, 8},  {60, 20, 13},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(intrinsic_to_rating(c.ability, c.value), c.expected)
        << "ability " << c.ability << " value " << c.value;
  }
}

// The table for whole-number abilities answers as the conversion for every ability a record can
// hold with every value: inside the table, at both its ends and beyond them (worked out there).
TEST(AttributeConversion, TableForWholeAbilitiesAnswersAsTheConversion) {
  int differences = 0;
  for (int ability = -32768; ability <= 32767; ability += ability < -1200 || ability > 1200 ? 97 : 1) {
    for (int value = -128; value <= 127; ++value) {
      const double plain = ability;
      if (whole_intrinsic_to_rating(ability, value) != intrinsic_to_rating(plain, value) && ++differences < 5)
        ADD_FAILURE() << "ability " << ability << " value " << value;
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(PlayerAttribute, KindsDecideTheConversion) {
  test::ScopedPeople people({.staff = 1, .players = 1});
  STAFF& person = db_staff[0];
  PLAYER& p = db_players[0];
  p.current_ability = 150;
  struct CASE {
    const char* what;
    uint8_t goalkeeper;
    int8_t code;
    uint8_t expected;
  };
  // Every intrinsic byte holds 0: 16 normally, 7 reduced; stored bytes hold 0 as well.
  const CASE cases[] = {
      {"finishing of a natural goalkeeper is reduced", 20, ATTRIBUTE_FINISHING, 7},
      {"finishing of an outfield player", 1, ATTRIBUTE_FINISHING, 16},
      {"creativity at goalkeeper rating 19 is normal", 19, ATTRIBUTE_CREATIVITY, 16},
      {"handling at goalkeeper rating 14 is reduced", 14, ATTRIBUTE_HANDLING, 7},
      {"handling at goalkeeper rating 15 is normal", 15, ATTRIBUTE_HANDLING, 16},
      {"reflexes of an outfield player are reduced", 1, ATTRIBUTE_REFLEXES, 7},
      {"anticipation is never reduced", 20, ATTRIBUTE_ANTICIPATION, 16},
      {"a stored byte is returned unchanged", 20, ATTRIBUTE_PACE, 0},
  };
  for (const CASE& c : cases) {
    p.goalkeeper = c.goalkeeper;
    EXPECT_EQ(player_attribute(&person, &p, c.code), c.expected) << c.what;
  }
  p.flair = 23;
  person.determination = 17;
  EXPECT_EQ(staff_player_attribute(&person, ATTRIBUTE_FLAIR), 23);
  EXPECT_EQ(staff_player_attribute(&person, ATTRIBUTE_DETERMINATION), 17);
  p.tackling = 100;
  p.current_ability = 200;
  EXPECT_EQ(staff_player_attribute(&person, ATTRIBUTE_TACKLING), 20);
}

TEST(StaffAttribute, StoredAndIntrinsic) {
  test::ScopedPeople people({.staff = 1, .non_players = 1});
  STAFF& person = db_staff[0];
  NON_PLAYER& np = db_non_players[0];
  np.current_ability = 100;
  person.adaptability = 4;
  person.determination = 18;
  np.discipline = 11;
  np.youngsters = 0;
  np.physiotherapy = 0;
  np.judging_ability = -40;
  const std::pair<int8_t, uint8_t> cases[] = {
      {STAFF_ADAPTABILITY, 4},     {STAFF_DETERMINATION, 18}, {STAFF_DISCIPLINE, 11},
      {STAFF_YOUNGSTERS, 0},       {STAFF_PHYSIOTHERAPY, 13}, {STAFF_JUDGING_ABILITY, 8},
      {STAFF_COACHING_OUTFIELD, 13},
  };
  for (auto [code, expected] : cases) {
    EXPECT_EQ(staff_attribute(&person, code), expected) << "code " << int(code);
  }
  EXPECT_EQ(attribute_from_intrinsic(&np, -40), 8);
}

TEST(Attribute, ErrorsReportAndAnswer255) {
  test::ScopedPeople people({.staff = 2, .players = 1, .non_players = 1});
  STAFF* player = &db_staff[0];  // has both records
  STAFF bare{};
  struct CASE {
    const char* what;
    uint8_t result;
    int line;
  };
  test::take_message_boxes();
  const CASE cases[] = {
      {"player attribute code 0", player_attribute(player, player->player, 0), 18580},
      {"player attribute no person", player_attribute(nullptr, player->player, 1), 18580},
      {"player attribute no record", player_attribute(player, nullptr, 1), 18587},
      {"staff player attribute code 32", staff_player_attribute(player, 32), 18350},
      {"staff player attribute no person", staff_player_attribute(nullptr, 1), 18350},
      {"seen with no subject", staff_player_attribute_seen(player, nullptr, 1), 18534},
      {"seen code 32", staff_player_attribute_seen(player, player, 32), 18534},
      {"staff attribute code 13", staff_attribute(player, 13), 18917},
      {"staff attribute no person", staff_attribute(nullptr, 1), 18917},
      {"non-player attribute code 0", non_player_attribute(player, player->non_player, 0), 18942},
      {"non-player attribute no record", non_player_attribute(&bare, nullptr, 1), 18949},
  };
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].result, 255) << cases[i].what;
    EXPECT_NE(boxes[i].find("Database.cpp " + std::to_string(cases[i].line)), std::string::npos)
        << cases[i].what << ": " << boxes[i];
  }
}

TEST(AttributeName, FullShortAndErrors) {
  char text[100];
  struct CASE {
    bool staff;
    int8_t code;
    int short_name;
    const char* expected;
  };
  const CASE cases[] = {
      {false, ATTRIBUTE_BALANCE, 0, "Balance"},    {false, ATTRIBUTE_DECISIONS, 1, "Dec"},
      {false, ATTRIBUTE_WORK_RATE, 0, "Work Rate"}, {false, ATTRIBUTE_MARKING, 1, "Mar"},
      {true, STAFF_MAN_MANAGEMENT, 0, "Man Management"}, {true, STAFF_JUDGING_POTENTIAL, 1, "JPt"},
      {true, STAFF_YOUNGSTERS, 0, "Working With Youngsters"},
  };
  for (const CASE& c : cases) {
    int ok = c.staff ? staff_attribute_name(c.code, text, sizeof text, c.short_name)
                     : player_attribute_name(c.code, text, sizeof text, c.short_name);
    EXPECT_EQ(ok, 1);
    EXPECT_STREQ(text, c.expected);
  }
  test::take_message_boxes();
  EXPECT_EQ(player_attribute_name(32, text, sizeof text, 0), 0);
  EXPECT_EQ(player_attribute_name(1, nullptr, 100, 0), 0);
  EXPECT_EQ(player_attribute_name(1, text, 99, 0), 0);
  EXPECT_EQ(staff_attribute_name(13, text, sizeof text, 0), 0);
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_NE(boxes[2].find("Database.cpp 18133"), std::string::npos) << boxes[2];
  EXPECT_NE(boxes[3].find("Database.cpp 18768"), std::string::npos) << boxes[3];
}

// A game of 20 people whose last record is a human manager with a fog of war.
class FogOfWar : public ::testing::Test {
 protected:
  FogOfWar() : people_({.staff = 20, .players = 20}) {
    fog_of_war_table = new FOG_OF_WAR_TABLE;
    fog_ = fog_of_war_table->create_for_manager(manager());
  }
  ~FogOfWar() override {
    delete fog_of_war_table;
    fog_of_war_table = nullptr;
    attribute_masking = 1;
  }
  STAFF* manager() { return &db_staff[19]; }
  // The codes the manager can see of the subject at the level.
  std::string known_codes(int level, int subject) {
    fog_->set_knowledge(&db_staff[subject], static_cast<uint8_t>(level));
    std::string known;
    for (int8_t code = 1; code <= PLAYER_ATTRIBUTE_COUNT; ++code) {
      known += fog_attribute_known(manager(), &db_staff[subject], code) ? 'K' : '-';
    }
    return known;
  }

  test::ScopedPeople people_;
  FOG_OF_WAR* fog_ = nullptr;
};

TEST_F(FogOfWar, FixedSubsetsByLevelAndPerson) {
  // Codes 1-31 left to right; Acceleration, Jumping, Pace, Stamina and Strength always known.
  EXPECT_EQ(known_codes(2, 8), "KK-KKK-K-KKK-K-KKK-KKKKK-KKKKK-");  // r = 0, s = 1
  EXPECT_EQ(known_codes(1, 8), "KK-KK--K--KK-K-KK--KK-KK-KKKK--");
  EXPECT_EQ(known_codes(2, 5), "KKK-K-KKK-K-KKK-K-KKK-K-KKK-K-K");  // r = s = 1
  EXPECT_EQ(known_codes(1, 7), "K-K-KK--K--KK-K-KK--K--KKKK-KK-");  // r = s = 3
  EXPECT_EQ(known_codes(0, 8), "-------------------------------");
  EXPECT_EQ(known_codes(3, 8), std::string(31, 'K'));
  // Decisions of subject 8 at level 2 is masked when seen, Crossing and Pace are not.
  db_players[8].pace = 14;
  fog_->set_knowledge(&db_staff[8], 2);
  EXPECT_EQ(staff_player_attribute_seen(manager(), &db_staff[8], ATTRIBUTE_DECISIONS),
            ATTRIBUTE_MASKED);
  EXPECT_NE(staff_player_attribute_seen(manager(), &db_staff[8], ATTRIBUTE_CROSSING),
            ATTRIBUTE_MASKED);
  EXPECT_EQ(staff_player_attribute_seen(manager(), &db_staff[8], ATTRIBUTE_PACE), 14);
}

TEST_F(FogOfWar, EverythingKnownWithoutFog) {
  fog_->set_knowledge(&db_staff[8], 0);
  EXPECT_FALSE(fog_attribute_known(manager(), &db_staff[8], ATTRIBUTE_DECISIONS));
  // A viewer who is not a human manager, no viewer, masking off, no table: all known.
  EXPECT_TRUE(fog_attribute_known(&db_staff[3], &db_staff[8], ATTRIBUTE_DECISIONS));
  EXPECT_TRUE(fog_attribute_known(nullptr, &db_staff[8], ATTRIBUTE_DECISIONS));
  EXPECT_NE(staff_player_attribute_seen(&db_staff[3], &db_staff[8], ATTRIBUTE_DECISIONS),
            ATTRIBUTE_MASKED);
  attribute_masking = 0;
  EXPECT_TRUE(fog_attribute_known(manager(), &db_staff[8], ATTRIBUTE_DECISIONS));
  EXPECT_NE(staff_player_attribute_seen(manager(), &db_staff[8], ATTRIBUTE_DECISIONS),
            ATTRIBUTE_MASKED);
  attribute_masking = 1;
  // A person at the manager's own club is fully known.
  CLUB club{};
  manager()->club = &club;
  db_staff[8].club = &club;
  EXPECT_TRUE(fog_attribute_known(manager(), &db_staff[8], ATTRIBUTE_DECISIONS));
  FOG_OF_WAR_TABLE* table = fog_of_war_table;
  fog_of_war_table = nullptr;
  db_staff[8].club = nullptr;
  EXPECT_TRUE(fog_attribute_known(manager(), &db_staff[8], ATTRIBUTE_DECISIONS));
  fog_of_war_table = table;
}

TEST(MoraleStep, RisesFallsAndBounds) {
  test::ScopedPeople people({.staff = 1, .players = 1});
  STAFF& person = db_staff[0];
  PLAYER& p = db_players[0];
  struct CASE {
    const char* what;
    int morale;
    int step;
    int low, high;  // the range every outcome must fall in
  };
  const CASE cases[] = {
      {"a rise near the top is damped and clamped", 19, 3, 19, 20},
      {"a fall near the bottom never goes below 1", 3, -5, 1, 3},
      {"a low rise is the full step", 5, 3, 8, 8},
      {"a high fall is the full step", 15, -4, 11, 11},
  };
  for (const CASE& c : cases) {
    for (int seed = 1; seed <= 200; ++seed) {
      utils_seed_random(seed);
      p.morale = static_cast<uint8_t>(c.morale);
      int changed = player_nudge_rating(&person, static_cast<int8_t>(c.step), 0);
      EXPECT_GE(p.morale, c.low) << c.what;
      EXPECT_LE(p.morale, c.high) << c.what;
      EXPECT_EQ(changed, p.morale != c.morale) << c.what;
    }
  }
  p.morale = 12;
  EXPECT_EQ(player_nudge_rating(&person, 0, 0), 0);
  EXPECT_EQ(p.morale, 12);
}

// A contract manager where only person 0 has a grievance with his club.
const CLUB* grievance_club = nullptr;
uint32_t grievance_of(const STAFF* person, const CLUB* club) {
  return person->id == 0 && club == grievance_club ? 0x8000 : 0;
}

TEST(MoraleStep, AGrievanceStopsRisesWhereAsked) {
  test::ScopedPeople people({.staff = 2, .players = 2});
  CLUB club{};
  grievance_club = &club;
  db_staff[0].club = db_staff[1].club = &club;
  game_services.club_contract_grievance = grievance_of;
  struct CASE {
    int person, step, stop_rises, morale_after;
  };
  const CASE cases[] = {
      {0, 3, 1, 5},  // the rise is stopped
      {0, 3, 0, 8},  // not asked to stop
      {1, 3, 1, 8},  // no grievance
      {0, -2, 1, 3}, // falls still happen
  };
  for (const CASE& c : cases) {
    db_players[c.person].morale = 5;
    int changed = player_nudge_rating(&db_staff[c.person], static_cast<int8_t>(c.step),
                                      c.stop_rises);
    EXPECT_EQ(db_players[c.person].morale, c.morale_after) << "person " << c.person;
    EXPECT_EQ(changed, c.morale_after != 5);
  }
  game_services.club_contract_grievance = nullptr;
}

TEST(MoraleStep, WeakCharacterDrawsWithABoundOfZero) {
  // Influence, pressure and determination 0: the fall draws with a bound of 0, which answers 0
  // without touching the sequence, so the fall is never resisted and the next draws are unmoved.
  test::ScopedPeople people({.staff = 1, .players = 1});
  STAFF& person = db_staff[0];
  PLAYER& p = db_players[0];
  utils_seed_random(42);
  int32_t next = utils_random(1000);
  utils_seed_random(42);
  p.morale = 6;
  EXPECT_EQ(player_nudge_rating(&person, -2, 0), 1);
  EXPECT_EQ(p.morale, 4);
  EXPECT_EQ(utils_random(1000), next);
}

}  // namespace
