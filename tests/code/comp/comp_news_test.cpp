// The competitions' own news: prize and television money, refused promotions and the fate news,
// posted to the right managers and told in words.
#include "code/comp/comp_news.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/comp.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/news/news.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsWorld;

// The news world with a store, the competitions' texts and their objects in comp_table; club 0
// (human 0's) has a reputation of 1,000.
class CompNewsTest : public ::testing::Test {
 protected:
  CompNewsTest() {
    news_store = &news;
    comp_news_register_texts();
    comp_table_create(db_comp_count);
    for (int c = 0; c < 3; ++c) {
      comps[c].comp_record = &db_club_comps[c];
      comp_table_enter(&comps[c]);
    }
    comps[0].season = 2001;
    db_clubs[0].reputation = 1000;
    test::take_message_boxes();
  }
  ~CompNewsTest() override {
    comp_services = COMP_SERVICES{};
    comp_table_free();
    news_store = nullptr;
    test::take_message_boxes();
  }

  // The items of human manager h, newest first.
  std::vector<NEWS_ITEM> items_of(int h) {
    std::vector<NEWS_ITEM> items;
    news.list_items(NewsWorld::human(h), NEWS_ALL, items);
    return items;
  }
  static std::string text_of(const NEWS_ITEM& item, int full) {
    COMP_TEXT text;
    EXPECT_EQ(news_text(&item, NewsWorld::human(0), &text, full, 0), 1);
    return text.text() ? text.text() : "<none>";
  }
  static std::vector<std::string> links_of(const NEWS_ITEM& item) {
    COMP_TEXT text;
    news_text(&item, NewsWorld::human(0), &text, 1, 0);
    std::vector<std::string> links;
    for (const COMP_TEXT_LINK& link : text.links()) links.push_back(link.text);
    return links;
  }

  NewsWorld world;
  NEWS news;
  COMP comps[3];
};

TEST_F(CompNewsTest, PrizeMoneyIsNewsForAHumanClubFromFiftyTimesItsReputation) {
  EXPECT_EQ(comp_prize_news(&comps[0], &db_clubs[0], 40000, 3, 0, nullptr, 0), 0);
  EXPECT_TRUE(items_of(0).empty());
  EXPECT_EQ(comp_prize_news(&comps[0], &db_clubs[0], 50000, 3, 0, nullptr, 0), 1);
  ASSERT_EQ(items_of(0).size(), 1u);
  NEWS_ITEM item = items_of(0)[0];
  EXPECT_EQ(item.type_id, NEWS_PRIZE_MONEY);
  EXPECT_EQ(item.get_parameter(0), 0);
  EXPECT_EQ(item.get_parameter(1), 50000);
  EXPECT_EQ(item.get_parameter(2), 0);
  EXPECT_EQ(item.get_parameter(3), 3);
  EXPECT_EQ(item.get_parameter(5), -1);
  db_clubs[5].reputation = 1;  // a computer manager's club
  EXPECT_EQ(comp_prize_news(&comps[0], &db_clubs[5], 50000, 3, 0, nullptr, 0), 0);
}

TEST_F(CompNewsTest, PrizeMoneyForAFixtureKnowsWhetherTheClubWonIt) {
  FIXTURE fixture;
  fixture.home_id = 1;
  fixture.away_id = 0;
  fixture.home = &db_clubs[1];
  fixture.away = &db_clubs[0];
  struct CASE {
    uint8_t away_outcome, home_aggregate, away_aggregate, home_goals, away_goals;
    int won;
  } const cases[] = {
      {3, 255, 255, 2, 2, 1},  // decided for it after extra time
      {0, 2, 3, 1, 1, 1},      // through on aggregate
      {0, 255, 255, 1, 2, 1},  // the match won
      {0, 255, 255, 2, 2, 0},
      {0, 255, 255, 255, 255, 0},  // not played
  };
  for (const CASE& c : cases) {
    fixture.away_outcome = c.away_outcome;
    fixture.home_aggregate = c.home_aggregate;
    fixture.away_aggregate = c.away_aggregate;
    fixture.home_goals = c.home_goals;
    fixture.away_goals = c.away_goals;
    ASSERT_EQ(comp_prize_news(&comps[0], &db_clubs[0], 60000, 0, 0, &fixture, 0), 1);
    NEWS_ITEM item = items_of(0)[0];
    EXPECT_EQ(item.get_parameter(5), 1);
    EXPECT_EQ(item.get_parameter(6), c.won);
  }
}

NEWS_ITEM prize(int32_t amount, int position, int16_t round, int opponent, int won, int reason) {
  NEWS_ITEM item(NEWS_PRIZE_MONEY);
  item.parameters[0] = 0;
  item.parameters[1] = amount;
  item.parameters[2] = 0;
  item.parameters[3] = position;
  item.parameters[4] = round;
  item.parameters[5] = opponent;
  item.parameters[6] = won;
  item.parameters[7] = reason;
  return item;
}

TEST_F(CompNewsTest, PrizeMoneyTexts) {
  struct CASE {
    NEWS_ITEM item;
    const char* full;
  } const cases[] = {
      {prize(1500000, 3, 150, 1, 1, 1), "Club 0 have been awarded \xA3" "1,500,000 for finishing 3rd in the Ardanian League."},
      {prize(50000, 0, 120, 1, 1, 1), "Club 0 have been awarded \xA3" "50,000 for qualifying for the Ardanian League Quarter Final."},
      {prize(50000, 0, 0, 1, 1, 1), "Club 0 have been awarded \xA3" "50,000 for winning the Ardanian League."},
      {prize(50000, 0, 0, 1, 1, 2), "Club 0 have been awarded \xA3" "50,000 for being runners-up in the Ardanian League."},
      {prize(50000, 0, 0, 1, 1, 0), "Club 0 have been awarded \xA3" "50,000 for their win against Club 1 in the Ardanian League."},
      {prize(50000, 0, 0, 1, 0, 0), "Club 0 have been awarded \xA3" "50,000 for their draw against Club 1 in the Ardanian League."},
      {prize(50000, 0, 0, -1, 0, 0), "<none>"},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(text_of(c.item, 1), c.full);
    std::string amount = c.item.parameters[1] == 50000 ? "50,000" : "1,500,000";
    EXPECT_EQ(text_of(c.item, 0), "Club 0 awarded \xA3" + amount);
  }
  EXPECT_EQ(links_of(cases[4].item), (std::vector<std::string>{"Club 0", "Ardanian League", "Club 1"}));
}

TEST_F(CompNewsTest, TelevisionMoney) {
  EXPECT_EQ(comp_tv_money_news(&comps[0], &db_clubs[5], 100000), 0);  // a computer manager's club
  ASSERT_EQ(comp_tv_money_news(&comps[0], &db_clubs[0], 1234567), 1);
  NEWS_ITEM item = items_of(0)[0];
  EXPECT_EQ(item.type_id, NEWS_TV_MONEY);
  EXPECT_EQ(item.get_parameter(3), 2001);
  // Amounts are shown rounded to the currency's coarse steps (100,000 up to 5,000,000).
  EXPECT_EQ(text_of(item, 1),
            "Club 0 have received \xA3" "1,200,000 for Ardanian League TV rights for the 2001 season.");
  EXPECT_EQ(text_of(item, 0), "Club 0 given \xA3" "1,200,000");
}

TEST_F(CompNewsTest, RefusedPromotionsGoToBothCompetitionsManagers) {
  EXPECT_EQ(comp_promotion_refused_news(&comps[0], &comps[1], nullptr, nullptr, 1), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  ASSERT_EQ(comp_promotion_refused_news(&comps[0], &comps[1], &db_clubs[0], &db_clubs[1], 1), 1);
  ASSERT_EQ(items_of(0).size(), 1u);  // league 0
  ASSERT_EQ(items_of(1).size(), 1u);  // league 1
  EXPECT_EQ(items_of(2).size(), 1u);
  EXPECT_TRUE(items_of(3).empty());
  NEWS_ITEM item = items_of(1)[0];
  EXPECT_EQ(item.get_parameter(2), 1);
  EXPECT_EQ(item.get_parameter(3), 1);
  EXPECT_EQ(text_of(item, 1),
            "Club 0 have been relegated from the Ardanian League due to Club 1 being relegated from the "
            "Continental League.");
  EXPECT_EQ(text_of(item, 0), "Club 0 relegated from Ardanian League");
  item.parameters[4] = 2;
  EXPECT_EQ(text_of(item, 1),
            "The promotion of Club 0 to the Ardanian League has been cancelled their stadium does not meet the "
            "required capacity.");
  EXPECT_EQ(text_of(item, 0), "Club 0 not promoted");
  item.parameters[4] = 3;
  EXPECT_EQ(text_of(item, 1), "<none>");
}

NEWS_ITEM fate(int fate_code, int comp = 0) {
  NEWS_ITEM item(NEWS_COMP_FATE);
  item.parameters[0] = 0;
  item.parameters[1] = comp;
  item.parameters[3] = fate_code;
  return item;
}

TEST_F(CompNewsTest, FateTexts) {
  struct CASE {
    int fate;
    const char* headline;
    const char* full;
  } const cases[] = {
      {0, "Club 0 win promotion", "Club 0 have won promotion from the Ardanian League."},
      {1, "Club 0 reach playoffs", "Club 0 have achieved a playoff place in the Ardanian League."},
      {2, "Club 0 drop into playoffs", "Club 0 have dropped into the playoffs in the Ardanian League."},
      {3, "Club 0 relegated", "Club 0 have been relegated from the Ardanian League."},
      {5, "Club 0 win Ardanian League", "Club 0 have won the Ardanian League championship."},
      {4, "ERROR: No league fate yet for Ardanian League", "ERROR: No league fate yet for Ardanian League"},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(text_of(fate(c.fate), 0), c.headline);
    EXPECT_EQ(text_of(fate(c.fate), 1), c.full);
  }
  EXPECT_EQ(links_of(fate(5)), (std::vector<std::string>{"Club 0", "Ardanian League"}));
  NEWS_ITEM staged = fate(3);
  staged.parameters[4] = 1053;
  EXPECT_EQ(text_of(staged, 1), "Club 0 have been relegated from the Ardanian League Northern Section.");
}

TEST_F(CompNewsTest, AFriendlyChampionIsNotLinkedToItsCompetition) {
  named_index::FRIENDLY = 2;
  EXPECT_EQ(links_of(fate(5, 2)), (std::vector<std::string>{"Club 0"}));
  EXPECT_EQ(links_of(fate(3, 2)), (std::vector<std::string>{"Club 0", "Open League"}));
  named_index::FRIENDLY = -1;
}

TEST_F(CompNewsTest, ATiesFateIsToldFromItsFixtureAndAnEndedCompetitionGivesNone) {
  FIXTURE final;
  final.home_id = 0;
  final.away_id = 1;
  final.comp_id = 1;
  final.round_code = 150;
  final.home_goals = 2;
  final.away_goals = 1;
  NEWS_ITEM tie(NEWS_TIE_FATE);
  tie.parameters[0] = 0;
  tie.parameters[1] = 1;
  tie.parameters[2] = 1;  // the winner
  tie.parameters[3] = 4;  // an ordinary result
  uint8_t index = 5;
  comp_pack_fixture_ref(&final, &tie, &index);
  tie.parameters[index] = -1;
  EXPECT_EQ(text_of(tie, 0), "Club 0 win in Continental League Final");
  EXPECT_EQ(text_of(tie, 1), "Club 0 have won the Continental League with a 2-1 win over Club 1.");
  comp_table_set(1, nullptr);
  test::take_message_boxes();
  COMP_TEXT text;
  EXPECT_EQ(news_text(&tie, NewsWorld::human(0), &text, 1, 0), 0);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace
