// The Select Media Response dialog opened from the news screen's "Respond" on a press item: the
// answer buttons, the answer stored in the item and in the press's story, the story of a club
// without a person, a rumour naming no club, and an item answered meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/media/media_manager.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_item.h"
#include "code/news/news_rules.h"
#include "code/news/news_screen.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "code/screens/office/media_response.h"
#include "framework/scrman.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/test_env.h"

namespace {

class MediaResponse : public test::MenuBarGame {
 protected:
  MediaResponse() {
    news_store = &news_;
    news_register_actions();
    news_services_reset();
    news_stand_in_reset();
    news_screens_install_hooks();
    EXPECT_TRUE(media_create(nullptr));
    manager_ = &play_as(0);
    club_ = &world_.club(2);
    manager_->club = club_;
    club_->manager = manager_;
    player_ = &world_.make_player(world_.person(5));
    world_.set_names(*player_, "Tom", "Reed", "");
    player_->club = club_;
  }
  ~MediaResponse() override {
    screen_manager.reset_all();
    media_free();
    news_store = nullptr;
    news_clear_actions();
    news_services_reset();
  }
  // A press item about the player (or the club) to the manager, its story stored unanswered.
  int32_t post(int32_t type, int code, const STAFF* person) {
    NEWS_ITEM item(type);
    if (type == 3039) {
      item.parameters[4] = club_->id;
      item.parameters[9] = code;
      for (int k = 15; k < 19; ++k) item.parameters[k] = -1;
      if (person) news_event::put_person(item, 15, person);
    } else {
      news_event::put_person(item, 0, person);
      item.parameters[4] = club_->id;
      item.parameters[9] = code;
      item.parameters[16] = club_->id;  // a rumour's first club, though it names none
    }
    if (type != 4028) media_store->add_story(person, club_, type, code, 0);
    EXPECT_EQ(news_.add(&item, manager_), 1);
    return item.id;
  }
  void press(const std::string& text) {
    const int16_t index = find(text);
    ASSERT_GE(index, 0) << "no object " << text;
    harness_.click_object(index);
    turn();
  }
  // From the news screen: Respond, then the dialog's answer (when given).
  void respond(const std::string& answer) {
    ASSERT_EQ(news_screen_open(manager_, 0), 1);
    harness_.begin();
    turn();
    press("Respond");
    ASSERT_GE(find("Select Media Response"), 0);
    if (!answer.empty()) press(answer);
  }
  int32_t parameter(int32_t id, int k) {
    NEWS_ITEM stored;
    EXPECT_EQ(news_.find_item(manager_, id, &stored), 1);
    return test::copy_of(stored.parameters[k]);
  }
  int story_answer() const {
    EXPECT_EQ(media_store->stories().size(), 1u);
    return media_store->stories().empty() ? -1 : test::copy_of(media_store->stories()[0].response);
  }

  NEWS news_;
  STAFF* manager_ = nullptr;
  STAFF* player_ = nullptr;
  CLUB* club_ = nullptr;
};

TEST_F(MediaResponse, TheCriticalLineIsStoredInTheItemAndTheStoryAndRespondGoes) {
  const int32_t id = post(3024, 1, player_);
  respond("");
  for (const char* text : {"Defend Player", "Criticise Player", "No Comment", "Cancel", "Ok"})
    EXPECT_GE(find(text), 0) << text;
  press("Criticise Player");
  press("Ok");
  EXPECT_LT(find("Select Media Response"), 0) << "Ok closes the dialog";
  EXPECT_EQ(parameter(id, 10), 2);
  EXPECT_EQ(story_answer(), 2);
  rebuild();
  turn();
  EXPECT_LT(find("Respond"), 0);
}

TEST_F(MediaResponse, CancelLeavesTheQuestionOpen) {
  const int32_t id = post(3024, 1, player_);
  respond("Defend Player");
  press("Cancel");
  EXPECT_EQ(parameter(id, 10), 0);
  EXPECT_EQ(story_answer(), 0);
}

TEST_F(MediaResponse, AClubStoryWithoutAPersonKeepsItsStoryUnanswered) {
  const int32_t id = post(3039, 60, nullptr);
  respond("Defend Team");
  press("Ok");
  EXPECT_EQ(parameter(id, 10), 1);
  EXPECT_EQ(story_answer(), 0) << "the story names nobody";
}

TEST_F(MediaResponse, ARumourNamingNoClubHasNoInterestedClub) {
  const int32_t id = post(4028, 31, player_);
  respond("Confirm rumour");
  EXPECT_EQ(screen_manager.get_value(9), -1) << "no interested club for the squad's reaction";
  press("Ok");
  EXPECT_EQ(parameter(id, 7), 2);
}

// A stale click: the item was answered (here by the computer) after the dialog opened.
TEST_F(MediaResponse, AnItemAnsweredMeanwhileIsNotAnsweredAgain) {
  const int32_t id = post(3024, 1, player_);
  respond("Criticise Player");
  ASSERT_EQ(news_.set_item_parameter(manager_, id, 10, 1), 1);
  press("Ok");
  EXPECT_EQ(parameter(id, 10), 1);
  EXPECT_EQ(story_answer(), 0);
}

TEST(MediaResponseTexts, AnswersByCodeAndAShortBufferLeftAlone) {
  struct CASE {
    int code, answer;
    const char* text;
  };
  const CASE cases[] = {{31, 1, "Deny rumour"},      {90, 1, "We are are challengers"}, {97, 2, "Deny ambition for title"},
                        {45, 2, "Play down praise"}, {5, 1, "Defend Player"},           {130, 3, "No Comment"}};
  char text[80];
  for (const CASE& c : cases) {
    ASSERT_EQ(media_response_option_text(c.code, c.answer, text, sizeof text), 1);
    EXPECT_STREQ(text, c.text) << c.code;
  }
  char small[14] = "unchanged";
  EXPECT_EQ(media_response_option_text(31, 1, small, sizeof small), 0);
  EXPECT_STREQ(small, "unchanged");
}

}  // namespace
