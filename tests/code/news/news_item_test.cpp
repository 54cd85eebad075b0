// News items: parameter cells, text cells, categories and importance.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/news/news_item.h"
#include "framework/game_entry.h"
#include "tests/code/news/news_world.h"
#include "tests/support/test_env.h"

namespace {

const uint8_t* bytes(const NEWS_ITEM& item) { return reinterpret_cast<const uint8_t*>(&item); }

TEST(NewsItem, ANewItemIsStampedWithTheGameTime) {
  current_date = DATE::from_day_of_year(100, 2001);
  time_of_day = 2;
  NEWS_ITEM item(4000);
  EXPECT_EQ(item.type_id, 4000);
  EXPECT_EQ(item.item_date(), current_date);
  EXPECT_EQ(item.time_of_day, 2);
  EXPECT_EQ(test::copy_of(item.id), 0);
  EXPECT_EQ(test::copy_of(item.read), 0);
  for (size_t k = 0; k < sizeof item.parameters / sizeof item.parameters[0]; ++k) {  // packed: no reference
    EXPECT_EQ(test::copy_of(item.parameters[k]), 0);
  }
  current_date = DATE();
  time_of_day = 0;
}

TEST(NewsItem, ParametersOutsideTheCellsAreRefused) {
  NEWS_ITEM item(1);
  const NEWS_ITEM before = item;
  for (int k : {-1, 50, 127, -128}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(item.set_parameter(static_cast<int8_t>(k), 7), 0);
    EXPECT_EQ(item.get_parameter(static_cast<int8_t>(k)), 0);
    EXPECT_EQ(test::take_message_boxes().size(), 2u);
  }
  EXPECT_EQ(std::memcmp(&item, &before, sizeof item), 0);
  EXPECT_EQ(item.set_parameter(49, -5), 1);
  EXPECT_EQ(item.get_parameter(49), -5);
  EXPECT_EQ(std::memcmp(bytes(item) + 5 + 4 * 49, "\xfb\xff\xff\xff", 4), 0);
}

TEST(NewsItem, TextsFillTheCellsToTheEndOfTheParameters) {
  struct Case {
    int cell;
    size_t length;
    size_t stored;
    int next;
  };
  const Case cases[] = {
      {10, 7, 7, 12},    // two cells
      {10, 8, 8, 13},    // the terminator takes a third
      {49, 6, 3, 50},    // the last cell holds three characters
      {0, 250, 199, 50}, // cut to the whole block
      {3, 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell * 1000 + c.length);
    NEWS_ITEM item(5000);
    item.parameters[c.cell] = -1;  // overwritten
    std::string text(c.length, 'x');
    uint8_t next = 0;
    EXPECT_EQ(item.set_text_parameter(static_cast<int8_t>(c.cell), text.c_str(), &next), 1);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(bytes(item)[204], 0);
    char buffer[300];
    EXPECT_EQ(item.get_text_parameter(static_cast<int8_t>(c.cell), buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), text.substr(0, c.stored));
  }
  NEWS_ITEM item(5000);
  item.set_text_parameter(3, "Hello there");
  char small[6];
  EXPECT_EQ(item.get_text_parameter(3, small, sizeof small), 1);
  EXPECT_STREQ(small, "Hello");
  EXPECT_EQ(item.set_text_parameter(50, "x"), 0);
  EXPECT_EQ(item.set_text_parameter(0, nullptr), 0);
  EXPECT_EQ(item.get_text_parameter(-1, small, 6), 0);
  EXPECT_EQ(item.get_text_parameter(0, small, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 4u);
}

TEST(NewsItem, ReadingATextNeverPassesTheItem) {
  // A loaded item whose cells hold no terminator: the text ends with the parameters.
  NEWS_ITEM item(5000);
  std::memset(item.parameters, 'y', sizeof item.parameters);
  item.id = 0x41414141;
  char buffer[400];
  std::memset(buffer, 'z', sizeof buffer);
  EXPECT_EQ(item.get_text_parameter(45, buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer), std::string(20, 'y'));
}

TEST(NewsItem, CategoriesOfTheTypeIds) {
  const std::pair<int32_t, int> cases[] = {
      {1, NEWS_COMPETITIONS}, {999, NEWS_COMPETITIONS}, {1000, NEWS_RECORDS},
      {2999, NEWS_INJURIES},  {3000, NEWS_CONTRACTS},   {4999, NEWS_TRANSFERS},
      {5000, NEWS_MESSAGES},  {6000, NEWS_JOBS},        {6032, NEWS_JOBS},
      {0, 0},                 {-4, 0},                  {6033, 0},
      {6999, 0},              {7000, 0},
  };
  for (const auto& [type, category] : cases) {
    SCOPED_TRACE(type);
    NEWS_ITEM item(type);
    EXPECT_EQ(news_item_category(&item), category);
    EXPECT_EQ(test::take_message_boxes().size(), category ? 0u : 1u);
  }
}

TEST(NewsItem, ImportanceByTypeAndHolder) {
  test::NewsWorld world;
  STAFF* manager_of_club_1 = test::NewsWorld::human(1);
  STAFF* other = test::NewsWorld::human(2);
  struct Case {
    int32_t type;
    int parameter;
    int32_t value;
    int for_manager;  // importance for the manager of club 1
    int for_other;
  };
  const int32_t human_id = db_staff_count - 1;
  const Case cases[] = {
      {7, 0, 0, 1, 1},       {40, 0, 0, 1, 1},     {5000, 0, 0, 1, 1},   {4032, 0, 0, 1, 1},
      {1, 0, 0, 0, 0},       {1000, 0, 0, 0, 0},   {2000, 0, 0, 0, 0},   {4002, 0, 0, 0, 0},
      {4001, 5, 1, 1, 0},    {4001, 5, -1, 0, 0},  {4022, 4, 1, 1, 0},   {4022, 5, 1, 1, 0},
      {6000, 0, human_id, 1, 1}, {6000, 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.parameter);
    NEWS_ITEM item(c.type);
    item.parameters[4] = item.parameters[5] = 3;
    item.parameters[c.parameter] = c.value;
    EXPECT_EQ(news_item_is_important(&item, manager_of_club_1), c.for_manager);
    EXPECT_EQ(news_item_is_important(&item, other), c.for_other);
  }
  NEWS_ITEM item(7);
  EXPECT_EQ(news_item_is_important(&item, nullptr), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

}  // namespace
