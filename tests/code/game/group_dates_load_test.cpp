// A loaded game holds every competition group's season rules where the running game held them,
// whatever year is in memory when it loads: groups that run and have or have not turned in the
// saved year, groups whose nation's leagues do not run.
#include <gtest/gtest.h>

#include <string>

#include "code/comp/key_nation.h"
#include "code/game/save.h"
#include "framework/game_entry.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/season_run.h"
#include "tests/support/test_env.h"

namespace {

std::string rule_text(const KEY_NATION_DATE_RULE& rule) {
  return std::to_string(rule.day) + "/" + std::to_string(rule.month) + "/" + std::to_string(rule.year) + " wd " +
         std::to_string(rule.weekday);
}

std::string date_text(const DATE& date) { return std::to_string(date.year) + ":" + std::to_string(date.day); }

// What a group keeps of its season: its rules, the dates built from them, its turn and first year.
std::string group_dates(int entry) {
  const KEY_NATION& k = key_nation_table[entry];
  return rule_text(k.start_rule) + " .. " + rule_text(k.end_rule) + " = " + date_text(k.season_start) + " .. " +
         date_text(k.season_end) + " turn " + std::to_string(k.turn_day) + " first " + std::to_string(k.creator_year);
}

constexpr int SOUTH_AMERICAN_CLUBS = 5;

class GroupDatesLoadTest : public test::WholeGameTest {};

// Saved on 20 January 2002: the English group (turn in June) and the World Cup group (two years a
// turn, in July) still hold their 2001 rules, the South American club group (turn on 10 January)
// its 2002 ones; the nations that do not run keep the rules of 2001, the year the game was made
// in. The load happens with 2009 in memory.
TEST_F(GroupDatesLoadTest, EveryGroupLoadsWithTheRulesItWasSavedWith) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  const DATE save_day = DATE::from_day_month_year(20, 0, 2002);
  test::SEASON_WATCH watch;
  watch.stop = [&save_day] { return !(current_date < save_day); };
  test::play_seasons(nullptr, 1, 400, watch);
  ASSERT_EQ(current_date.year, 2002);
  const int england = key_nation_find_entry(default_nation);
  ASSERT_GE(england, 0);
  EXPECT_EQ(key_nation_table[england].start_rule.year, 2001);
  EXPECT_EQ(key_nation_table[SOUTH_AMERICAN_CLUBS].start_rule.year, 2002);
  int idle = -1;
  for (int e = KEY_NATION_FIRST_NATION; e < KEY_NATION_COUNT && idle < 0; ++e)
    if (!key_nation_is_active(e) && key_nation_table[e].nation) idle = e;
  ASSERT_GE(idle, 0);
  std::string before[KEY_NATION_COUNT];
  for (int e = 0; e < KEY_NATION_COUNT; ++e) before[e] = group_dates(e);

  test::TempFolder saves;
  const std::string path = saves.file("dates.sav");
  ASSERT_EQ(save_game_data(path.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  free_game(1);
  current_date = DATE::from_day_month_year(1, 0, 2009);
  ASSERT_EQ(load_game_data(path.c_str()), 1);

  for (int e = 0; e < KEY_NATION_COUNT; ++e) EXPECT_EQ(group_dates(e), before[e]) << "group " << e;
  test::take_message_boxes();
}

}  // namespace
