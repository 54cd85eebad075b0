// Who hears of a club's fate in a league: the club alone, its competition, or its nation.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "code/comp/comp_news.h"
#include "code/comp/league.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "tests/code/comp/league_world.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsWorld;
using test::TestLeague;

class LeagueNewsTest : public ::testing::Test {
 protected:
  LeagueNewsTest() {
    news_store = &news;
    // Humans 0 and 1 run clubs 0 and 1, both in league 0 of nation 0 for these tests.
    saved_division_ = db_clubs[1].division;
    db_clubs[1].division = &db_club_comps[0];
    test::take_message_boxes();
  }
  ~LeagueNewsTest() override {
    db_clubs[1].division = saved_division_;
    news_store = nullptr;
    test::take_message_boxes();
  }
  // The humans who got an item of the fate.
  std::set<int> told_of(uint8_t fate) {
    std::set<int> told;
    for (int h = 0; h < 6; ++h) {
      std::vector<NEWS_ITEM> items;
      news.list_items(NewsWorld::human(h), NEWS_ALL, items);
      for (const NEWS_ITEM& item : items)
        if (item.type_id == NEWS_COMP_FATE && item.get_parameter(3) == fate) told.insert(h);
    }
    return told;
  }
  NewsWorld world;
  NEWS news;
  CLUB_COMP* saved_division_ = nullptr;
};

TEST_F(LeagueNewsTest, EachFateGoesToItsOwnAudience) {
  TestLeague league(2, 2, {TIE_GOAL_DIFFERENCE}, &db_club_comps[0], 0);
  struct {
    uint8_t fate;
    std::set<int> told;
  } const cases[] = {
      {FATE_SAFE, {0}},                    // the club alone
      {FATE_QUALIFIED_A, {0}},             // the club alone
      {FATE_PROMOTION_PLAY_OFF, {0, 1}},   // the competition
      {FATE_CHAMPIONS, {0, 1}},            // a top division's nation
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fate));
    EXPECT_EQ(league.announce_fate(&db_clubs[0], c.fate, COMP_MAIN_OBJECT, nullptr, nullptr), 1);
    EXPECT_EQ(told_of(c.fate), c.told);
  }
}

}  // namespace
