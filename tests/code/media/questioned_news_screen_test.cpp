// A press story questioning his player on the manager's news screen: its headline and story drawn
// in the window, with the Respond button that asks for his answer (a picture is kept for viewing).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "code/database/db_world_records.h"
#include "code/media/reply_sentence.h"
#include "code/media/story_texts.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_rules.h"
#include "code/news/news_screen.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "code/news/news_text.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "tests/support/graphics_env.h"

namespace {

class QuestionedStoryScreen : public test::MenuBarGame {
 protected:
  QuestionedStoryScreen() {
    news_store = &news_;
    news_register_actions();
    news_services_reset();
    news_stand_in_reset();
    news_screens_install_hooks();
    media_register_questioned_text();
    run_club_with_player(manager_, player_);
    std::snprintf(world_.club(0).short_name, sizeof world_.club(0).short_name, "%s", "Ashford");
  }
  ~QuestionedStoryScreen() override {
    screen_manager.reset_all();
    news_store = nullptr;
    news_clear_text_builders();
    news_clear_actions();
  }
  NEWS news_;
  STAFF* manager_ = nullptr;
  STAFF* player_ = nullptr;
};

TEST_F(QuestionedStoryScreen, TheStoryIsShownWithItsRespondButton) {
  NEWS_ITEM item(NEWS_PLAYER_QUESTIONED);
  for (int k = 0; k < NEWS_PARAMETERS; ++k) item.parameters[k] = -1;
  news_event::put_person(item, 0, player_);
  item.parameters[4] = world_.club(0).id;
  item.parameters[5] = 0;
  item.parameters[6] = 1;
  item.parameters[9] = 2;
  item.parameters[10] = 0;
  item.parameters[15] = item.parameters[16] = item.parameters[18] = 0;
  item.parameters[17] = 25;
  news_event::put_person(item, 23, manager_);
  item.parameters[28] = 0;
  item.parameters[29] = item.parameters[30] = item.parameters[32] = item.parameters[33] = item.parameters[34] = 0;
  ASSERT_EQ(news_.add(&item, manager_), 1);
  ASSERT_EQ(news_screen_open(manager_, 0), 1);
  harness_.begin();
  turn();
  test::save_screenshot("questioned_story_news_screen");
  EXPECT_GE(find("Respond"), 0) << "an unanswered story asks for the manager's answer";
  bool story_shown = false;
  DISPLAY& d = harness_.display();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const std::string text = guio_get_attributes(d.object_table[i]).text;
    if (text.find("raised doubts over Tom Reed's claims") != std::string::npos) story_shown = true;
  }
  EXPECT_TRUE(story_shown) << "the story's words are drawn";
  EXPECT_GE(find("   Speculation over Reed future"), 0) << "the headline row";
}

}  // namespace
