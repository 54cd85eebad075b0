// The fixture categories under which the calendar files fixtures, clubs and grounds.
#include "code/comp/comp_categories.h"

#include <gtest/gtest.h>

#include <string>

#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "tests/code/comp/key_nation_world.h"
#include "tests/support/test_env.h"

namespace {

using test::KeyNationWorld;

// England (category 8) and Japan (9) run.
class CompCategoriesTest : public ::testing::Test {
 protected:
  CompCategoriesTest() {
    KeyNationWorld::select({"England", "Japan"});
    key_nation_setup();
    key_nation_number_categories();
    test::take_message_boxes();
  }
  ~CompCategoriesTest() override { test::take_message_boxes(); }
  KeyNationWorld world;
};

FIXTURE match(int comp, CLUB* home, CLUB* away) {
  FIXTURE fixture;
  fixture.comp = KeyNationWorld::comp(comp);
  fixture.comp_id = comp;
  fixture.home = home;
  fixture.away = away;
  return fixture;
}

TEST_F(CompCategoriesTest, FixturesByCompetitionAndClubs) {
  CLUB* english = KeyNationWorld::club_of("England");
  CLUB* french = KeyNationWorld::club_of("France");
  CLUB* side = KeyNationWorld::national_side("France");
  struct CASE {
    int comp;
    CLUB* home;
    CLUB* away;
    int category, found;
  } const cases[] = {
      {8, english, english, 8, 8},  // friendly between clubs of a running nation
      {8, english, french, 3, -1},  // of two nations
      {8, french, french, 3, -1},   // of a nation that does not run
      {8, side, english, 1, 1},     // with a national side
      {9, english, english, 8, 8},  // reserve match
      {0, french, french, 8, 8},    // English Premier
      {1, french, french, 3, -1},   // Austria has no group
      {2, side, side, 0, 0},        {3, side, side, 1, 1},
      {4, english, french, 2, 2},   {5, french, french, 6, 6},
  };
  for (const CASE& c : cases) {
    FIXTURE fixture = match(c.comp, c.home, c.away);
    EXPECT_EQ(comp_fixture_slot_category(nullptr, &fixture), c.category) << c.comp;
    EXPECT_EQ(comp_fixture_find_category(nullptr, &fixture), c.found) << c.comp;
  }
  // The competition named beside the fixture counts too.
  FIXTURE fixture = match(0, english, french);
  EXPECT_EQ(comp_fixture_slot_category(KeyNationWorld::comp(8), &fixture), 3);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(CompCategoriesTest, ClubsAndGrounds) {
  EXPECT_EQ(comp_club_slot_category(KeyNationWorld::club_of("England")), 8);
  EXPECT_EQ(comp_club_slot_category(KeyNationWorld::club_of("France")), 3);
  EXPECT_EQ(comp_club_slot_category(KeyNationWorld::national_side("Japan")), 9);
  EXPECT_EQ(comp_club_slot_category(KeyNationWorld::national_side("France")), 0);
  EXPECT_EQ(comp_venue_slot_category(KeyNationWorld::stadium(0)), 8);
  EXPECT_EQ(comp_venue_slot_category(KeyNationWorld::stadium(1)), 3);
  EXPECT_EQ(comp_venue_slot_category(KeyNationWorld::stadium(2)), 3);
  EXPECT_EQ(comp_venue_slot_category(nullptr), 3);
}

}  // namespace
