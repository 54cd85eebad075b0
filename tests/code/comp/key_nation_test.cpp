// The competition groups: presets, categories, creators, the group of a club or competition,
// seasons and their texts, and the nation menus.
#include "code/comp/key_nation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"
#include "tests/code/comp/key_nation_world.h"
#include "tests/support/test_env.h"

namespace {

using test::KeyNationWorld;

class KeyNationTest : public ::testing::Test {
 protected:
  // No test starts with a default nation another test chose, nor leaves one of its world behind.
  KeyNationTest() {
    default_nation = nullptr;
    test::take_message_boxes();
  }
  ~KeyNationTest() override {
    default_nation = nullptr;
    test::take_message_boxes();
  }
  KeyNationWorld world;
};

TEST_F(KeyNationTest, SetupNeedsTheNations) {
  int32_t count = db_nation_count;
  db_nation_count = 0;
  EXPECT_EQ(key_nation_setup(), 0);
  EXPECT_FALSE(key_nation_is_set_up());
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  db_nation_count = count;
  EXPECT_EQ(key_nation_setup(), 1);
  EXPECT_TRUE(key_nation_is_set_up());
  key_nation_reset();
  EXPECT_FALSE(key_nation_is_set_up());
}

TEST_F(KeyNationTest, ThePresetsOf2001) {
  ASSERT_EQ(key_nation_setup(), 1);
  struct CASE {
    int entry;
    const char* nation;
    const char* continent;
    int16_t start_day, end_day, turn_day;
    int32_t two_year;
  } const cases[] = {
      {0, nullptr, nullptr, 181, 181, 0, 1},       {2, nullptr, nullptr, 173, 139, 171, 1},
      {3, nullptr, "Europe", 173, 139, 171, 1},   {5, nullptr, "South America", 181, 181, 354, 1},
      {7, nullptr, "Oceania", 181, 181, 201, 1},  {11, "Brazil", nullptr, 17, 347, 0, 0},
      {14, "England", nullptr, 222, 150, 170, 1}, {20, "Republic Of Ireland", nullptr, 209, 139, 170, 1},
      {27, "Russia", nullptr, 82, 314, 360, 0},   {30, "Sweden", nullptr, 97, 298, 360, 0},
      {32, "United States", nullptr, 82, 5, 50, 0},
  };
  for (const CASE& c : cases) {
    const KEY_NATION& entry = key_nation_table[c.entry];
    EXPECT_EQ(entry.nation, c.nation ? KeyNationWorld::nation(c.nation) : nullptr) << c.entry;
    EXPECT_EQ(entry.continent, c.continent ? KeyNationWorld::continent(c.continent) : nullptr) << c.entry;
    EXPECT_EQ(entry.season_start.day, c.start_day) << c.entry;
    EXPECT_EQ(entry.season_start.year, 2001) << c.entry;
    EXPECT_EQ(entry.season_end.day, c.end_day) << c.entry;
    EXPECT_EQ(entry.turn_day, c.turn_day) << c.entry;
    EXPECT_EQ(entry.two_year_season, c.two_year) << c.entry;
  }
  for (int i = 0; i < 26; ++i)
    EXPECT_EQ(key_nation_table[KEY_NATION_FIRST_NATION + i].nation, KeyNationWorld::nation(test::group_nations[i]));
  EXPECT_EQ(key_nation_table[14].main_cup, KeyNationWorld::comp(6));
  EXPECT_EQ(key_nation_table[14].second_cup, KeyNationWorld::comp(7));
  EXPECT_EQ(key_nation_table[16].main_cup, nullptr);  // France's cup is not in this world
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(KeyNationTest, WithOnlyEnglandTheCategoriesAreZeroToEight) {
  KeyNationWorld::select({"England"});
  ASSERT_EQ(key_nation_setup(), 1);
  ASSERT_EQ(key_nation_number_categories(), 1);
  EXPECT_EQ(key_nation_category_count, 9);
  for (int e = 0; e < 8; ++e) EXPECT_EQ(key_nation_table[e].category, e);
  EXPECT_EQ(key_nation_table[14].category, 8);
  EXPECT_EQ(key_nation_table[16].category, 0);  // France does not run
  EXPECT_EQ(key_nation_of_category(8), 14);
  EXPECT_EQ(key_nation_of_category(5), 5);
  EXPECT_EQ(key_nation_category_of_nation(KeyNationWorld::nation("England")), 8);
  EXPECT_EQ(key_nation_category_of_nation(KeyNationWorld::nation("France")), -1);
  EXPECT_TRUE(test::take_message_boxes().empty());
  // No group has category 9: the old answer is Europe's group with a box, the other form says none.
  EXPECT_EQ(key_nation_find_category(9), -1);
  EXPECT_EQ(key_nation_of_category(9), 3);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);

  KeyNationWorld::select({"Argentina", "Wales"});
  key_nation_number_categories();
  EXPECT_EQ(key_nation_category_count, 11);
  EXPECT_EQ(key_nation_table[8].category, 8);
  EXPECT_EQ(key_nation_table[14].category, 9);
  EXPECT_EQ(key_nation_table[33].category, 10);
}

// A creator that makes one competition per group, with a season rule of its own.
int make_one_comp(KEY_NATION* entry) {
  if (!key_nation_allocate_comps(entry, 2)) return 0;
  entry->comps[1] = new COMP();
  entry->comps[1]->comp_record = KeyNationWorld::comp(0);
  entry->start_rule = {4, 7, 2001, 5};  // 4 August, the nearest Saturday
  entry->end_rule = {1, 4, 2002, -1};
  return 1;
}
int failing_creator(KEY_NATION*) { return 0; }

TEST_F(KeyNationTest, CreatorsOfActiveGroupsBuildTheirCompetitions) {
  KeyNationWorld::select({"England"});
  for (int e : {0, 14, 16}) key_nation_set_creator(e, make_one_comp);
  ASSERT_EQ(key_nation_setup(), 1);
  ASSERT_EQ(key_nation_create_comps(), 1);
  EXPECT_EQ(key_nation_table[0].comp_count, 2);
  EXPECT_EQ(key_nation_table[14].comp_count, 2);
  EXPECT_EQ(key_nation_table[16].comp_count, 0);  // France does not run
  EXPECT_EQ(key_nation_table[14].season_start.day, 215);
  EXPECT_EQ(key_nation_table[14].season_end.year, 2002);
  EXPECT_EQ(key_nation_table[13].season_start.day, 209);  // Denmark keeps its preset
  ASSERT_TRUE(comp_table_create(8));
  comp_table_enter(key_nation_table[14].comps[1]);
  EXPECT_EQ(key_nation_save_comps(), 1);
  key_nation_free_comps();
  EXPECT_EQ(key_nation_table[14].comps, nullptr);
  EXPECT_EQ(key_nation_table[14].comp_count, 0);
  EXPECT_EQ(comp_table_get(0), nullptr);  // the table keeps no freed object
  comp_table_free();

  key_nation_set_creator(14, failing_creator);
  key_nation_setup();
  EXPECT_EQ(key_nation_create_comps(), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(key_nation_table[0].comp_count, 2);  // made before the failure
  EXPECT_EQ(key_nation_table[33].comp_count, 0);
}

TEST_F(KeyNationTest, TheGroupOfAClubOrCompetition) {
  KeyNationWorld::select({"England", "Japan"});
  key_nation_setup();
  EXPECT_EQ(key_nation_entry_of(KeyNationWorld::nation("England")), 14);
  EXPECT_EQ(key_nation_entry_of(KeyNationWorld::nation("Austria")), 4);  // none: the old answer
  EXPECT_EQ(key_nation_find_entry(KeyNationWorld::nation("Austria")), -1);
  EXPECT_EQ(key_nation_of_club(KeyNationWorld::club_of("England")), 14);
  EXPECT_EQ(key_nation_of_club(KeyNationWorld::national_side("England")), 1);
  EXPECT_EQ(key_nation_of_club(KeyNationWorld::club_of("France")), 3);  // not active: its continent's
  EXPECT_EQ(key_nation_of_club(KeyNationWorld::club_of("Australia")), 7);
  EXPECT_EQ(key_nation_of_club(KeyNationWorld::club_of("Chile")), 5);
  KeyNationWorld::select({"Austria"});  // selected without a group of its own
  EXPECT_EQ(key_nation_of_club(KeyNationWorld::club_of("Austria")), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  EXPECT_EQ(key_nation_of_comp(KeyNationWorld::comp(0)), 14);
  EXPECT_EQ(key_nation_of_comp(KeyNationWorld::comp(1)), 4);
  EXPECT_EQ(key_nation_of_comp(KeyNationWorld::comp(2)), 0);
  EXPECT_EQ(key_nation_of_comp(KeyNationWorld::comp(3)), 1);
  EXPECT_EQ(key_nation_of_comp(KeyNationWorld::comp(4)), 2);
  EXPECT_EQ(key_nation_of_comp(KeyNationWorld::comp(5)), 6);
  EXPECT_TRUE(key_nation_is_world_cup_comp(KeyNationWorld::comp(2)));
  EXPECT_FALSE(key_nation_is_world_cup_comp(KeyNationWorld::comp(3)));
  EXPECT_TRUE(key_nation_is_other_international_comp(KeyNationWorld::comp(3)));
  EXPECT_TRUE(key_nation_group_active(KeyNationWorld::continent("Asia")));
  EXPECT_FALSE(key_nation_group_active(KeyNationWorld::continent("Oceania")));
}

// A club's season follows its nation's group only while that nation is active; a national side
// has none, and a nation without a group (selected or not) takes its continent's.
TEST_F(KeyNationTest, TheSeasonGroupOfAClub) {
  KeyNationWorld::select({"England", "Japan", "Austria"});
  key_nation_setup();
  const struct {
    const char* nation;
    bool national_side;
    int group;
  } cases[] = {
      {"England", false, 14}, {"Japan", false, key_nation_find_entry(KeyNationWorld::nation("Japan"))},
      {"England", true, -1},  {"France", false, 3},  // not active: its continent's
      {"Australia", false, 7}, {"Chile", false, 5}, {"Austria", false, 3},
  };
  for (const auto& c : cases) {
    const CLUB* club = c.national_side ? KeyNationWorld::national_side(c.nation) : KeyNationWorld::club_of(c.nation);
    EXPECT_EQ(key_nation_season_group(club), c.group) << c.nation << (c.national_side ? " (national side)" : "");
  }
  EXPECT_EQ(key_nation_season_group(nullptr), -1);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(KeyNationTest, TheDefaultNationIsTheChosenOneElseTheFirstForegroundNation) {
  key_nation_setup();
  EXPECT_EQ(key_nation_default_nation(), nullptr);
  EXPECT_EQ(key_nation_default_continent(), nullptr);
  KeyNationWorld::select({"Brazil", "Japan"});
  KeyNationWorld::select({"Australia"}, 1);  // background only
  EXPECT_EQ(key_nation_default_nation(), KeyNationWorld::nation("Brazil"));
  EXPECT_EQ(key_nation_default_continent(), KeyNationWorld::continent("South America"));
  default_nation = KeyNationWorld::nation("Japan");
  EXPECT_EQ(key_nation_default_nation(), KeyNationWorld::nation("Japan"));
  EXPECT_EQ(key_nation_default_continent(), KeyNationWorld::continent("Asia"));
}

std::string season_text(const CLUB* club) {
  char text[20];
  EXPECT_EQ(key_nation_season_text(0, club, text, sizeof text), 1);
  return text;
}

TEST_F(KeyNationTest, SeasonYearsAndTexts) {
  KeyNationWorld::select({"England", "Brazil", "Japan"});
  key_nation_setup();
  CLUB* english = KeyNationWorld::club_of("England");
  KeyNationWorld::set_date(1, 5, 2002);
  EXPECT_EQ(key_nation_season_year(english), 2001);
  EXPECT_EQ(season_text(english), "2001/2");
  // A selected nation without a group of its own plays by its continent's season, quietly.
  KeyNationWorld::select({"Austria"});
  EXPECT_EQ(key_nation_season_year(KeyNationWorld::club_of("Austria")), 2001);
  EXPECT_EQ(season_text(KeyNationWorld::club_of("Austria")), "2001/2");
  EXPECT_TRUE(test::take_message_boxes().empty());
  KeyNationWorld::set_date(20, 5, 2002);
  EXPECT_EQ(key_nation_season_year(english), 2002);
  EXPECT_EQ(season_text(english), "2002/3");
  EXPECT_EQ(key_nation_season_year(KeyNationWorld::club_of("Brazil")), 2002);  // one-year, turn day 0
  KeyNationWorld::set_date(1, 0, 2002);
  EXPECT_EQ(key_nation_season_year(KeyNationWorld::club_of("Brazil")), 2002);
  EXPECT_EQ(key_nation_season_year(KeyNationWorld::club_of("Japan")), 2001);  // before 25 January
  EXPECT_EQ(season_text(KeyNationWorld::club_of("Japan")), "2002");
  KeyNationWorld::set_date(25, 0, 2002);
  EXPECT_EQ(key_nation_season_year(KeyNationWorld::club_of("Japan")), 2002);
  EXPECT_EQ(key_nation_season_year(KeyNationWorld::national_side("England")), 2002);
  EXPECT_EQ(key_nation_season_year(nullptr), 2002);

  char text[20];
  ASSERT_EQ(key_nation_season_text(2009, english, text, sizeof text), 1);
  EXPECT_STREQ(text, "2009/0");
  ASSERT_EQ(key_nation_comp_season_text(1998, KeyNationWorld::comp(0), text, sizeof text), 1);
  EXPECT_STREQ(text, "1998/9");
  ASSERT_EQ(key_nation_comp_season_text(0, KeyNationWorld::comp(2), text, sizeof text), 1);
  EXPECT_STREQ(text, "2002");  // the World Cup's group never writes two years
  ASSERT_EQ(key_nation_comp_season_text(1998, KeyNationWorld::comp(1), text, sizeof text), 1);
  EXPECT_STREQ(text, "1998");  // a nation without a group of its own
  EXPECT_EQ(key_nation_season_text(0, english, text, 9), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(KeyNationTest, TheSeasonDatesAroundToday) {
  KeyNationWorld::set_date(1, 10, 2002);
  KeyNationWorld::select({"Sweden", "England"});
  key_nation_setup();  // Sweden 7 April (day 96) to 26 October (day 298) 2002
  struct CASE {
    const char* nation;
    int day, month;
    int running;
    int start_year, end_year;
  } const cases[] = {
      {"Sweden", 1, 10, 1, 2003, 2003}, {"Sweden", 1, 2, 0, 2002, 2002},  {"Sweden", 1, 5, 1, 2002, 2002},
      {"England", 1, 9, 1, 2002, 2003}, {"England", 1, 2, 1, 2001, 2002}, {"England", 1, 6, 0, 2002, 2002},
      {"Austria", 1, 9, 1, 2002, 2003},  // no group: Europe's
  };
  for (const CASE& c : cases) {
    KeyNationWorld::set_date(c.day, c.month, 2002);
    DATE start, end;
    EXPECT_EQ(key_nation_club_dates(KeyNationWorld::club_of(c.nation), &start, &end), c.running) << c.nation;
    EXPECT_EQ(start.year, c.start_year) << c.nation << " " << c.month;
    EXPECT_EQ(end.year, c.end_year) << c.nation << " " << c.month;
  }
  DATE start;
  KeyNationWorld::set_date(1, 10, 2002);
  key_nation_club_dates(KeyNationWorld::club_of("Sweden"), &start, nullptr);
  EXPECT_EQ(start.day, 96);
}

TEST_F(KeyNationTest, LowerDivisionNames) {
  key_nation_setup();
  struct CASE {
    const char* nation;
    const char* name;
  } const cases[] = {{"England", "Conference Division"}, {"Germany", "Regional Divisions"},
                     {"Italy", "Serie C2 A, B, C"},      {"Portugal", "Second Division B"},
                     {"Spain", "Second Division B"},     {"Sweden", "Second Division"},
                     {"France", nullptr}};
  for (const CASE& c : cases) {
    char text[40] = "";
    EXPECT_EQ(key_nation_lower_divisions_text(KeyNationWorld::nation(c.nation), text, sizeof text), c.name ? 1 : 0);
    EXPECT_STREQ(text, c.name ? c.name : "");
  }
  EXPECT_EQ(key_nation_lower_divisions_text(KeyNationWorld::nation("England"), nullptr, 0), 1);
  EXPECT_EQ(key_nation_lower_divisions_text(nullptr, nullptr, 0), 0);
  char small[19];
  EXPECT_EQ(key_nation_lower_divisions_text(KeyNationWorld::nation("England"), small, sizeof small), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(KeyNationTest, TheMenuOrderPutsTheWorldGroupsFirstThenContinentsThenNations) {
  key_nation_setup();
  const uint8_t* order = key_nation_sorted(0);
  std::vector<int> first(order, order + 10);
  // World, international, world clubs; Asia, Europe, North America, Oceania, South America; then
  // Argentina and Australia.
  EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 6, 3, 4, 7, 5, 8, 9}));
  EXPECT_EQ(order[KEY_NATION_COUNT - 1], 33);  // Wales
  EXPECT_EQ(order[26], 20);  // Republic Of Ireland, between Portugal and Russia
}

TEST_F(KeyNationTest, SeventeenActiveNationsSplitTheMenuAtTheNinth) {
  // The first 17 nations in name order: Argentina ... Norway; the ninth is France.
  for (int i = 0; i < 17; ++i) KeyNationWorld::select({test::group_nations[i]}, i % 2 ? 1 : 2);
  key_nation_setup();
  KEY_NATION_MENU menu;
  key_nation_menu_init(&menu, 0, key_nation_sorted(0), 0);
  EXPECT_EQ(menu.shown, 17);
  EXPECT_EQ(menu.split_letter, 'F');
  EXPECT_EQ(key_nation_menu_split(&menu), 2);
  char title[20];
  ASSERT_EQ(key_nation_menu_title(&menu, title, sizeof title, 0), 1);
  EXPECT_STREQ(title, "Nations A-F");
  ASSERT_EQ(key_nation_menu_title(&menu, title, sizeof title, 1), 1);
  EXPECT_STREQ(title, "Nations G-Z");
  EXPECT_EQ(key_nation_menu_item(&menu, KeyNationWorld::nation("France")), 0);
  EXPECT_EQ(key_nation_menu_item(&menu, KeyNationWorld::nation("Finland")), 0);
  EXPECT_EQ(key_nation_menu_item(&menu, KeyNationWorld::nation("Germany")), 1);
  EXPECT_EQ(key_nation_menu_title(&menu, title, 19, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);

  key_nation_menu_init(&menu, 1, key_nation_sorted(0), 0);  // foreground nations only: 9
  EXPECT_EQ(menu.shown, 9);
  EXPECT_EQ(key_nation_menu_split(&menu), 1);
}

}  // namespace
