// The competition groups' creators, the classes by source name, the running competitions' table
// and the team-count fix of a division.
#include "code/comp/group_creators.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_classes.h"
#include "code/comp/comp_table.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/nations/england/england.h"
#include "code/comp/plain_division.h"
#include "code/comp/comp_registration.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "framework/game_entry.h"
#include "tests/code/comp/key_nation_world.h"
#include "tests/support/test_env.h"

namespace {

using test::KeyNationWorld;

// A class of its own, to tell the registered constructor from the stand-ins.
class TEST_CLASS : public COMP {};
COMP* make_test_class(int16_t season_year, CLUB_COMP* record) {
  COMP* comp = new TEST_CLASS();
  comp->comp_record = record;
  comp->season = season_year;
  return comp;
}
class TEST_DIVISION : public COMP {};
COMP* make_test_division(int16_t, CLUB_COMP* record) {
  COMP* comp = new TEST_DIVISION();
  comp->comp_record = record;
  return comp;
}

class GroupCreatorsTest : public ::testing::Test {
 protected:
  GroupCreatorsTest() : world(true) {
    test::take_message_boxes();
    group_creators_install();
    saved_start_ = game_start_date;
    game_start_date = DATE::from_day_month_year(4, 7, 2001);
    saved_cup_ = comp_class_find(SCRATCH_CUP);
  }
  ~GroupCreatorsTest() override {
    comp_table_free();
    // What the registry held before the test comes back.
    comp_class_register(SCRATCH_CUP, saved_cup_);
    comp_class_register_stand_in(COMP_CLASS_FAMILY::DIVISION, plain_division_create);
    game_start_date = saved_start_;
    test::take_message_boxes();
  }  // the world takes the creators out again

  // Every group nation selected, with its extra leagues when asked.
  static void select_all(uint8_t flags) {
    for (const char* nation : test::group_nations) KeyNationWorld::select({nation}, flags);
  }
  static bool create() { return key_nation_setup() == 1 && key_nation_create_comps() == 1; }

  static std::vector<std::string> record_names(int entry) {
    std::vector<std::string> names;
    const KEY_NATION& group = key_nation_table[entry];
    for (int c = 0; c < group.comp_count; ++c)
      names.push_back(group.comps[c] && group.comps[c]->comp_record ? group.comps[c]->comp_record->name : "-");
    return names;
  }

  // A class-less nation's cup that the registry test puts a scratch class under: Italy's.
  static constexpr const char* SCRATCH_CUP = "ita_cup";

  KeyNationWorld world;
  DATE saved_start_;
  COMP_CLASS_CONSTRUCTOR saved_cup_ = nullptr;
};

TEST_F(GroupCreatorsTest, EveryGroupsCalendarOf2001) {
  select_all(2 | 4);
  ASSERT_TRUE(create());
  struct CASE {
    int entry;
    int16_t start_day, start_year, end_day, end_year, turn_day, base_year;
    uint8_t cycle;
    int comps;
    const char* super_cup;
  } const cases[] = {
      {0, 180, 2001, 180, 2001, 205, 1996, 2, 7, nullptr},
      {1, 180, 2001, 180, 2001, 226, 2001, 2, 8, nullptr},
      {2, 180, 2001, 180, 2001, 170, 2001, 1, 3, nullptr},
      {3, 173, 2001, 138, 2001, 171, 2001, 1, 4, nullptr},
      {4, 180, 2001, 180, 2001, 51, 2001, 1, 2, nullptr},
      {5, 180, 2001, 180, 2001, 9, 2001, 1, 2, nullptr},
      {6, 180, 2001, 180, 2001, 239, 2001, 1, 3, nullptr},
      {7, 180, 2001, 180, 2001, 201, 2001, 1, 1, nullptr},
      {8, 236, 2001, 201, 2002, 212, 2001, 1, 2, nullptr},
      {9, 271, 2001, 158, 2002, 200, 2001, 1, 1, nullptr},
      {10, 215, 2001, 152, 2002, 170, 2001, 1, 5, "BELGIAN_SUPER_CUP"},
      {11, 20, 2001, 349, 2001, 11, 2001, 1, 17, nullptr},
      {12, 201, 2001, 130, 2002, 170, 2001, 1, 4, nullptr},
      {13, 209, 2001, 166, 2002, 170, 2001, 1, 4, nullptr},
      {14, 222, 2001, 144, 2002, 170, 2001, 1, 10, "ENGLISH_CHARITY_SHIELD"},
      {15, 117, 2001, 313, 2002, 360, 2001, 0, 3, nullptr},
      {16, 222, 2001, 144, 2002, 170, 2001, 1, 6, "FRENCH_CHAMPIONS_TROPHY"},
      {17, 222, 2001, 165, 2002, 170, 2001, 1, 5, nullptr},
      {18, 229, 2001, 137, 2002, 170, 2001, 1, 4, nullptr},
      {19, 229, 2001, 158, 2002, 170, 2001, 1, 4, nullptr},
      {20, 209, 2001, 110, 2002, 170, 2001, 1, 8, "IRISH_SUPER_CUP"},
      {21, 251, 2001, 159, 2002, 170, 2001, 1, 11, "ITALIAN_SUPER_CUP"},
      {22, 75, 2001, 334, 2001, 24, 2001, 1, 5, nullptr},
      {23, 222, 2001, 123, 2002, 170, 2001, 1, 5, "NORTHERN_IRISH_CHARITY_SHIELD"},
      {24, 104, 2001, 306, 2002, 330, 2001, 1, 3, nullptr},
      {25, 194, 2001, 144, 2002, 170, 2001, 1, 5, nullptr},
      {26, 237, 2001, 159, 2002, 170, 2001, 1, 5, "PORTUGUESE_SUPER_CUP"},
      {27, 82, 2001, 314, 2001, 360, 2001, 1, 3, nullptr},
      {28, 215, 2001, 144, 2002, 170, 2001, 1, 7, nullptr},
      {29, 244, 2001, 165, 2002, 170, 2001, 1, 5, "SPANISH_SUPER_CUP"},
      {30, 97, 2001, 300, 2001, 360, 2001, 1, 4, nullptr},
      {31, 216, 2001, 138, 2002, 170, 2001, 1, 4, nullptr},
      {32, 82, 2001, 8, 2002, 50, 2001, 1, 3, nullptr},
      {33, 229, 2001, 123, 2002, 170, 2001, 1, 4, nullptr},
  };
  for (const CASE& c : cases) {
    const KEY_NATION& group = key_nation_table[c.entry];
    EXPECT_EQ(group.season_start.day, c.start_day) << c.entry;
    EXPECT_EQ(group.season_start.year, c.start_year) << c.entry;
    EXPECT_EQ(group.season_end.day, c.end_day) << c.entry;
    EXPECT_EQ(group.season_end.year, c.end_year) << c.entry;
    EXPECT_EQ(group.turn_day, c.turn_day) << c.entry;
    EXPECT_EQ(group.creator_year, c.base_year) << c.entry;
    EXPECT_EQ(group.creator_byte, c.cycle) << c.entry;
    EXPECT_EQ(group.comp_count, c.comps) << c.entry;
    EXPECT_STREQ(group.super_cup ? group.super_cup->name : nullptr, c.super_cup) << c.entry;
    for (int s = 0; s < group.comp_count; ++s) {
      ASSERT_NE(group.comps[s], nullptr) << c.entry;
      EXPECT_EQ(group.comps[s]->season, 2001) << c.entry;
    }
  }
  // Two groups also set the cup beside the super cup.
  EXPECT_STREQ(key_nation_table[20].second_cup->name, "IRISH_SENIOR_CHALLENGE_CUP");
  EXPECT_STREQ(key_nation_table[23].second_cup->name, "NORTHERN_IRISH_CUP");
}

TEST_F(GroupCreatorsTest, CalendarYearNationsCountFromTheStartDate) {
  select_all(2);
  current_date = DATE::from_day_month_year(1, 0, 2003);
  game_start_date = DATE::from_day_month_year(20, 11, 2001);  // Brazil: four weeks on is 2002
  ASSERT_TRUE(create());
  EXPECT_EQ(key_nation_table[14].start_rule.year, 2003);  // England: the current year
  EXPECT_EQ(key_nation_table[14].creator_year, 2003);
  EXPECT_EQ(key_nation_table[28].creator_year, 2001);     // Scotland always 2001
  EXPECT_EQ(key_nation_table[30].start_rule.year, 2001);  // Sweden: the start date's year
  EXPECT_EQ(key_nation_table[30].creator_year, 2001);
  EXPECT_EQ(key_nation_table[15].end_rule.year, 2004);    // Finland ends in the current year + 1
  EXPECT_EQ(key_nation_table[32].end_rule.year, 2002);    // United States: the start year + 1
  EXPECT_EQ(key_nation_table[11].start_rule.year, 2002);
  EXPECT_EQ(key_nation_table[11].creator_year, 2002);
}

TEST_F(GroupCreatorsTest, WithoutTheExtraLeaguesTheLaterSlotsMoveUp) {
  select_all(2);
  ASSERT_TRUE(create());
  EXPECT_EQ(record_names(14),
            (std::vector<std::string>{"ENGLISH_PREMIER_DIVISION", "ENGLISH_FIRST_DIVISION", "ENGLISH_SECOND_DIVISION",
                                      "ENGLISH_THIRD_DIVISION", "English FA Cup", "English League Cup",
                                      "ENGLISH_AUTOGLASS_TROPHY", "ENGLISH_CHARITY_SHIELD"}));
  EXPECT_EQ(record_names(29), (std::vector<std::string>{"SPANISH_FIRST_DIVISION", "SPANISH_SECOND_DIVISION",
                                                        "SPANISH_CUP", "SPANISH_SUPER_CUP"}));
  EXPECT_EQ(key_nation_table[21].comp_count, 8);  // Italy without Serie C2
}

TEST_F(GroupCreatorsTest, MissingRecordsAndInactiveContinents) {
  named_index::ENGLISH_PREMIER_DIVISION = -1;  // a competition the database lacks keeps its slot empty
  named_index::CONFEDERATIONS_CUP = -1;        // one created only when in the database is left out
  KeyNationWorld::select({"England"});
  ASSERT_TRUE(create());
  EXPECT_EQ(key_nation_table[1].comp_count, 7);
  EXPECT_EQ(key_nation_table[14].comp_count, 8);
  EXPECT_EQ(key_nation_table[14].comps[0], nullptr);
  EXPECT_EQ(key_nation_table[3].comp_count, 4);  // Europe runs with England
  for (int continental : {4, 5, 6, 7}) {
    EXPECT_EQ(key_nation_table[continental].comp_count, 0) << continental;
    EXPECT_EQ(key_nation_table[continental].comps, nullptr) << continental;
  }
  EXPECT_EQ(key_nation_table[16].comp_count, 0);  // France does not run
}

TEST_F(GroupCreatorsTest, SuperCupsThatAreNotWrittenAndANullEntry) {
  KeyNationWorld::select({"Poland", "Wales", "Germany"});
  ASSERT_EQ(key_nation_setup(), 1);
  CLUB_COMP* earlier = KeyNationWorld::comp(0);
  for (int entry : {25, 33, 17}) key_nation_table[entry].super_cup = earlier;
  ASSERT_EQ(key_nation_create_comps(), 1);
  EXPECT_EQ(key_nation_table[25].super_cup, earlier);
  EXPECT_EQ(key_nation_table[33].super_cup, earlier);
  EXPECT_EQ(key_nation_table[17].super_cup, nullptr);

  EXPECT_EQ(key_nation_table[14].creator(nullptr), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(GroupCreatorsTest, ClassesByName) {
  comp_class_register(SCRATCH_CUP, make_test_class);
  comp_class_register_stand_in(COMP_CLASS_FAMILY::DIVISION, make_test_division);
  EXPECT_EQ(comp_class_family("eng_prm"), COMP_CLASS_FAMILY::DIVISION);
  EXPECT_EQ(comp_class_family("bra_reg_rio"), COMP_CLASS_FAMILY::OTHER);
  EXPECT_EQ(comp_class_family("eng_charity"), COMP_CLASS_FAMILY::OTHER);
  EXPECT_FALSE(comp_class_register("", make_test_class));
  KeyNationWorld::select({"England", "Italy"});
  ASSERT_TRUE(create());
  COMP** english = key_nation_table[14].comps;
  COMP** italian = key_nation_table[21].comps;  // without Serie C2: A, B, C1 A, C1 B, cup, C cup, two super cups
  EXPECT_NE(dynamic_cast<TEST_DIVISION*>(italian[0]), nullptr);  // the division stand-in
  EXPECT_NE(dynamic_cast<ENG_PRM*>(english[0]), nullptr);  // a nation's own class before the stand-in
  EXPECT_NE(dynamic_cast<TEST_CLASS*>(italian[4]), nullptr);  // the registered class
  EXPECT_EQ(italian[4]->season, 2001);
  COMP* super_cup = italian[6];  // neither: the plain competition with its record and season
  EXPECT_EQ(dynamic_cast<TEST_CLASS*>(super_cup), nullptr);
  EXPECT_EQ(dynamic_cast<TEST_DIVISION*>(super_cup), nullptr);
  EXPECT_STREQ(super_cup->comp_record->name, "ITALIAN_SUPER_CUP");
  EXPECT_EQ(super_cup->season, 2001);

  comp_class_register(SCRATCH_CUP, nullptr);
  EXPECT_EQ(comp_class_find(SCRATCH_CUP), nullptr);
}

TEST_F(GroupCreatorsTest, RegistrationPutsEveryObjectAtItsId) {
  KeyNationWorld::select({"England", "Japan"});
  ASSERT_TRUE(create());
  ASSERT_TRUE(friendly_create(nullptr));
  ASSERT_EQ(register_competitions(), 1);
  EXPECT_EQ(comp_table_count(), db_comp_count);
  int entered = 0;
  for (const KEY_NATION& group : key_nation_table)
    for (int c = 0; c < group.comp_count; ++c) {
      ASSERT_NE(group.comps[c], nullptr);
      EXPECT_EQ(comp_table_get(group.comps[c]->comp_id()), group.comps[c]);
      ++entered;
    }
  EXPECT_EQ(comp_table_get(named_index::FRIENDLY), friendly_comps);
  int filled = 0;
  for (int32_t id = 0; id < comp_table_count(); ++id) filled += comp_table_get(id) ? 1 : 0;
  EXPECT_EQ(filled, entered + 1);
  friendly_free();
  EXPECT_EQ(comp_table_get(named_index::FRIENDLY), nullptr);
}

// Clubs of one nation in three divisions of falling reputation and in the pools.
class TeamCountTest : public ::testing::Test {
 protected:
  enum : int32_t { TOP, MIDDLE, BOTTOM, LOWER_POOL, PREMIER_POOL, OTHER_NATION_TOP, COMPS };
  TeamCountTest() {
    DB_TABLE_SIZES sizes;
    sizes.nations = 2;
    sizes.clubs = 40;
    sizes.national_sides = 4;
    sizes.club_comps = COMPS;
    EXPECT_TRUE(db_tables_allocate(sizes));
    named_indexes_reset();
    named_index::A_LOWER_DIVISION = LOWER_POOL;
    named_index::A_PREMIER_DIVISION = PREMIER_POOL;
    const int16_t reputations[COMPS] = {9000, 6000, 3000, 100, 100, 9500};
    for (int32_t c = 0; c < COMPS; ++c) {
      db_club_comps[c].id = c;
      std::snprintf(db_club_comps[c].name, sizeof db_club_comps[c].name, "Division %d", c);
      db_club_comps[c].reputation = reputations[c];
      db_club_comps[c].nation = &db_nations[c == OTHER_NATION_TOP ? 1 : 0];
    }
    for (int32_t c = 0; c < db_club_count; ++c) {
      db_clubs[c].id = c;
      db_clubs[c].nation = &db_nations[0];
    }
  }
  ~TeamCountTest() override {
    db_tables_free();
    named_indexes_reset();
  }
  // Puts clubs first..first+count-1 into the division (null: none).
  static void place(int32_t first, int32_t count, int32_t division) {
    for (int32_t c = first; c < first + count; ++c)
      db_clubs[c].division = division < 0 ? nullptr : &db_club_comps[division];
  }
  static std::vector<int32_t> clubs_of(int32_t division) {
    std::vector<int32_t> ids;
    for (int32_t c = 0; c < 40; ++c)
      if (db_clubs[c].division == &db_club_comps[division]) ids.push_back(c);
    return ids;
  }
};

TEST_F(TeamCountTest, TooManyClubsGoToTheLowerPool) {
  place(0, 16, MIDDLE);
  fix_division_team_count(MIDDLE, 14);
  EXPECT_EQ(clubs_of(MIDDLE).size(), 14u);
  EXPECT_EQ(clubs_of(MIDDLE).back(), 13);
  EXPECT_EQ(clubs_of(LOWER_POOL), (std::vector<int32_t>{14, 15}));
  EXPECT_STREQ(fix_division_team_count_text(), "DB_ERROR: Found 1 more team in db for Division 1");
}

TEST_F(TeamCountTest, TooFewTakeClubsOfLowerStandingOnly) {
  place(0, 3, TOP);       // higher reputation: never taken
  place(3, 2, BOTTOM);    // lower reputation: taken
  place(5, 12, MIDDLE);
  place(17, 1, LOWER_POOL);
  place(18, 22, -1);
  db_clubs[1].nation = &db_nations[0];
  fix_division_team_count(MIDDLE, 14);
  const std::vector<int32_t> middle = clubs_of(MIDDLE);
  EXPECT_EQ(middle.size(), 14u);
  EXPECT_EQ(middle.front(), 3);  // the first two of lower standing, in table order
  EXPECT_EQ(clubs_of(TOP).size(), 3u);
  EXPECT_EQ(clubs_of(LOWER_POOL).size(), 1u);
  EXPECT_STREQ(fix_division_team_count_text(),
               "DB_ERROR: Not enough teams in database for Division 1 (Found 12, Expected 14)");
}

TEST_F(TeamCountTest, ANationWithoutEnoughClubsStopsAfterOneWalk) {
  place(0, 10, MIDDLE);
  place(10, 30, TOP);  // nobody may move in
  fix_division_team_count(MIDDLE, 14);
  EXPECT_EQ(clubs_of(MIDDLE).size(), 10u);
  EXPECT_STREQ(fix_division_team_count_text(),
               "DB_ERROR: Not enough teams in database for Division 1 (Found 10, Expected 14)");
  // A club of another nation's division is never taken, and one in the premier pool is.
  place(10, 1, PREMIER_POOL);
  db_clubs[11].nation = &db_nations[1];
  db_clubs[11].division = nullptr;
  fix_division_team_count(MIDDLE, 12);
  EXPECT_EQ(clubs_of(MIDDLE).size(), 11u);
  EXPECT_EQ(clubs_of(MIDDLE).back(), 10);
}

}  // namespace
