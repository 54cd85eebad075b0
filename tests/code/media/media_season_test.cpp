// The press in a whole game of the small world: the matches, the people update and the clubs give
// stories that the store keeps and that read as news (the save test carries the store through a
// save and load).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "code/database/club_staff.h"
#include "code/game/game.h"
#include "code/media/media_manager.h"
#include "code/media/pundit_list.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/season_run.h"

namespace {

class MediaSeasonTest : public test::WholeGameTest {};

std::map<int32_t, int> stories_by_type() {
  std::map<int32_t, int> counts;
  for (const STORY_RECORD& r : media_store->stories()) ++counts[int32_t{r.news_type}];
  return counts;
}

TEST_F(MediaSeasonTest, FourPlayedMonthsFillTheStoreWithStoriesThatReadAsNews) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  ASSERT_NE(media_store, nullptr);
  ASSERT_NE(pundit_list, nullptr);
  EXPECT_GT(pundit_list->national().size() + pundit_list->local().size(), 0u) << "the world's outlets are read";
  while (current_date < game_start_date) test::play_slots(3, test::SEASON_WATCH{});
  test::play_slots(3 * 120, test::SEASON_WATCH{});
  const std::map<int32_t, int> counts = stories_by_type();
  std::string seen;
  for (const auto& [type, n] : counts) seen += std::to_string(type) + ":" + std::to_string(n) + " ";
  EXPECT_GT(counts.count(3037), 0u) << seen << "the people update's praise";

  // Every media item a manager holds reads as a headline and a text.
  std::vector<NEWS_ITEM> items;
  news_store->list_items(human_manager_record(0), NEWS_ALL, items);
  for (const NEWS_ITEM& item : items) {
    if (item.type_id < 3019 || item.type_id > 3048) continue;
    COMP_TEXT out;
    EXPECT_EQ(news_text(&item, human_manager_record(0), &out, 0, 0), 1) << item.type_id;
    EXPECT_EQ(news_text(&item, human_manager_record(0), &out, 1, 0), 1) << item.type_id;
  }

}

}  // namespace
