// The news texts: dispatch by type, the records headline and the messages between managers.
#include "code/news/news_text.h"

#include <gtest/gtest.h>

#include <string>

#include "code/database/db_tables.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

using test::NewsWorld;

std::string text_of(const COMP_TEXT& text) { return text.text() ? text.text() : "<none>"; }

int club_news(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  CLUB& club = db_clubs[item.parameters[0]];
  out.set_text(full ? "All about " : "News of ");
  out.append_text(club.name);
  out.add_link(club.name, LINK_CLUB, &club);
  return 1;
}

int competition_gone(const NEWS_ITEM&, const STAFF*, int, COMP_TEXT& out) {
  out.set_text("half made");
  return 0;
}

NEWS_ITEM message(int from, int is_private, int32_t answers, const char* words) {
  NEWS_ITEM item(5000);
  item.parameters[0] = db_staff_count - NEWS_MANAGERS + from;
  item.parameters[1] = is_private;
  item.parameters[2] = answers;
  item.set_text_parameter(3, words);
  return item;
}

TEST(NewsText, TypesAreDispatchedToTheirBuilders) {
  NewsWorld world;
  STAFF* reader = NewsWorld::human(0);
  ASSERT_TRUE(news_set_text_builder(4008, club_news));
  NEWS_ITEM item(4008);
  item.parameters[0] = 2;
  COMP_TEXT out("old");
  for (int full : {0, 1, 0}) {
    EXPECT_EQ(news_text(&item, reader, &out, full, 0), 1);
    EXPECT_EQ(text_of(out), full ? "All about Club 2" : "News of Club 2");
    ASSERT_EQ(out.links().size(), 1u);
    EXPECT_EQ(out.links()[0].pointer, &db_clubs[2]);
  }
  // A builder's failure gives 0 and no text.
  ASSERT_TRUE(news_set_text_builder(26, competition_gone));
  NEWS_ITEM prize(26);
  EXPECT_EQ(news_text(&prize, reader, &out, 1, 0), 0);
  EXPECT_EQ(text_of(out), "<none>");
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST(NewsText, TypesWithoutABuilderAreRefused) {
  NewsWorld world;
  STAFF* reader = NewsWorld::human(0);
  // Types without an entry cannot take a builder.
  for (int32_t type : {14, 15, 45, 48, 1002, 2004, 3025, 3047, 4010, 5013, 6021, 6027, 5000}) {
    EXPECT_FALSE(news_set_text_builder(type, club_news)) << type;
  }
  // Types without an entry, outside every category, or whose module has not registered.
  for (int32_t type : {14, 3047, 0, -1, 6033, 7000, 4008, 1001}) {
    SCOPED_TRACE(type);
    NEWS_ITEM item(type);
    for (int full : {0, 1}) {
      if (type == 1001 && !full) continue;  // the records headline is made here
      COMP_TEXT out("old");
      EXPECT_EQ(news_text(&item, reader, &out, full, 0), 0);
      EXPECT_EQ(text_of(out), "<none>");
      EXPECT_EQ(test::take_message_boxes().size(), 1u);
    }
  }
  NEWS_ITEM item(4008);
  COMP_TEXT out;
  EXPECT_EQ(news_text(&item, nullptr, &out, 0, 0), 0);
  EXPECT_EQ(news_text(&item, reader, nullptr, 0, 0), 0);
  EXPECT_EQ(news_text(nullptr, reader, &out, 0, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 3u);
}

TEST(NewsText, CompetitionRecordsHeadline) {
  NewsWorld world;
  NEWS_ITEM item(1001);
  item.parameters[0] = 2;
  COMP_TEXT out;
  EXPECT_EQ(news_text(&item, NewsWorld::human(0), &out, 0, 0), 1);
  EXPECT_EQ(text_of(out), "New Open League record");
  ASSERT_EQ(out.links().size(), 1u);
  EXPECT_STREQ(out.links()[0].text, "Open League");
  EXPECT_EQ(out.links()[0].number, LINK_COMPETITION);
  EXPECT_EQ(out.links()[0].pointer, &db_club_comps[2]);
  // The full text comes from the competition's statistics.
  ASSERT_TRUE(news_set_text_builder(1001, club_news));
  item.parameters[0] = 1;
  EXPECT_EQ(news_text(&item, NewsWorld::human(0), &out, 1, 0), 1);
  EXPECT_EQ(text_of(out), "All about Club 1");
}

TEST(NewsText, MessagesBetweenManagers) {
  NewsWorld world;
  NEWS news;
  news_store = &news;
  STAFF* reader = NewsWorld::human(1);
  NEWS_ITEM first = message(2, 1, 0, "Fancy a friendly?");
  news.add(&first, reader);
  NEWS_ITEM second = message(1, 0, first.id, "Only at home.");
  news.add(&second, NewsWorld::human(2));
  NEWS_ITEM third = message(2, 0, second.id, "Fine.");
  const int sender = db_staff_count - NEWS_MANAGERS + 2;
  const std::string name = std::string(db_staff[sender].first_name->text) + " " +
                           db_staff[sender].second_name->text;
  COMP_TEXT out;
  struct Case {
    const NEWS_ITEM* item;
    int full, no_quote;
    std::string text;
  };
  const Case cases[] = {
      {&first, 0, 0, "Private message from " + name},
      {&third, 0, 0, "Public message from " + name},
      {&first, 1, 0, "Fancy a friendly?"},
      // One level of quotation: the quoted message is shown without its own quotation.
      {&third, 1, 0, "> Only at home.\n>\nFine."},
      {&third, 1, 1, "Fine."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(news_text(c.item, reader, &out, c.full, c.no_quote), 1);
    EXPECT_EQ(text_of(out), c.text);
  }
  // A message whose answered item has gone shows its own words.
  NEWS_ITEM orphan = message(2, 0, 999, "Hello?");
  EXPECT_EQ(news_text(&orphan, reader, &out, 1, 0), 1);
  EXPECT_EQ(text_of(out), "Hello?");
  EXPECT_TRUE(test::take_message_boxes().empty());
  news_store = nullptr;
}

}  // namespace
