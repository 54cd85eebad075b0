// The invitation to apply for the Intertoto place answered through the news screen, as a human
// manager meets it: "Respond" opens the No/Yes dialog, Yes enters his club among the applicants
// and No leaves it out (the item is answered either way and asks no more), and a club that would
// be the 31st applicant is told the places are taken and its invitation is answered No.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/international/rankings.h"
#include "code/news/news.h"
#include "code/news/news_inline_texts.h"
#include "code/news/news_item.h"
#include "code/news/news_rules.h"
#include "code/news/news_screen.h"
#include "code/news/news_services.h"
#include "code/news/news_stand_in.h"
#include "code/news/news_text.h"
#include "code/screens/comp/news_actions.h"
#include "framework/display.h"
#include "framework/message_box.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/test_env.h"

namespace {

constexpr int32_t NEWS_INTERTOTO_INVITATION = 22;

class IntertotoDialog : public test::MenuBarGame {
 protected:
  IntertotoDialog() {
    news_store = &news_;
    news_register_actions();
    news_services_reset();
    news_stand_in_reset();
    news_screens_install_hooks();
    news_register_event_texts();
    comp_screens_install_news_actions();
    // The world's one competition: the Inter-toto Cup.
    saved_comps_ = db_club_comps;
    saved_comp_count_ = db_comp_count;
    cup_.id = 0;
    std::strcpy(cup_.name, "Inter-toto Cup");
    std::strcpy(cup_.short_name, "Inter-toto");
    db_club_comps = &cup_;
    db_comp_count = 1;
    named_index::INTER_TOTO_CUP = 0;
    seeding_.year = 2001;
    uefa_seeding_install(&seeding_);
    manager_ = &play_as(0);
    club_ = &world_.club(2);
    manager_->club = club_;
    club_->manager = manager_;
  }
  ~IntertotoDialog() override {
    screen_manager.reset_all();
    uefa_seeding_install(nullptr);
    named_index::INTER_TOTO_CUP = -1;
    db_club_comps = saved_comps_;
    db_comp_count = saved_comp_count_;
    news_store = nullptr;
    news_clear_text_builders();
    news_clear_actions();
    news_services_reset();
  }
  // The invitation to the manager's club for the seeding's season; its id.
  int32_t invite() {
    NEWS_ITEM item(NEWS_INTERTOTO_INVITATION);
    item.parameters[1] = club_->id;
    item.parameters[2] = seeding_.year;
    EXPECT_EQ(news_.add(&item, manager_), 1);
    return item.id;
  }
  void open_news() {
    ASSERT_EQ(news_screen_open(manager_, 0), 1);
    harness_.begin();
    turn();
  }
  void press(const std::string& text) {
    const int16_t index = find(text);
    ASSERT_GE(index, 0) << "no object " << text;
    harness_.click_object(index);
    turn();
  }
  // Respond on the news screen, the dialog's button, and the news screen again: answered, the item
  // offers Respond no more.
  void respond(const std::string& button) {
    open_news();
    press("Respond");
    ASSERT_GE(find("Please Confirm"), 0);
    EXPECT_GE(find("Apply for the one English Inter-toto place|?"), 0);
    // The question names the cup as a link to it.
    DISPLAY& d = screen_manager.display();
    bool linked = false;
    for (int16_t i = 0; i < d.object_count; ++i)
      linked |= d.object(i) && d.object(i)->code == 2000 && d.object_data(i) == reinterpret_cast<intptr_t>(&cup_);
    EXPECT_TRUE(linked);
    press(button);
    rebuild();
    turn();
    EXPECT_LT(find("Respond"), 0);
  }
  // The item's answered flag and answer.
  std::vector<int32_t> answer(int32_t id) {
    NEWS_ITEM stored;
    EXPECT_EQ(news_.find_item(manager_, id, &stored), 1);
    return {test::copy_of(stored.parameters[0]), test::copy_of(stored.parameters[3])};
  }
  bool applied() const {
    return std::find(seeding_.intertoto_applicants.begin(), seeding_.intertoto_applicants.end(), club_) !=
           seeding_.intertoto_applicants.end();
  }

  NEWS news_;
  CLUB_COMP cup_{};
  CLUB_COMP* saved_comps_ = nullptr;
  int32_t saved_comp_count_ = 0;
  UEFA_SEEDING seeding_;
  STAFF* manager_ = nullptr;
  CLUB* club_ = nullptr;
};

TEST_F(IntertotoDialog, YesAppliesAndTheItemIsAnswered) {
  const int32_t id = invite();
  respond("Yes");
  EXPECT_EQ(answer(id), (std::vector<int32_t>{1, 1}));
  EXPECT_TRUE(applied());
}

TEST_F(IntertotoDialog, NoDeclinesAndTheItemIsAnswered) {
  const int32_t id = invite();
  respond("No");
  EXPECT_EQ(answer(id), (std::vector<int32_t>{1, 0}));
  EXPECT_FALSE(applied());
}

TEST_F(IntertotoDialog, AThirtyFirstApplicantIsToldThePlacesAreTakenAndAnswersNo) {
  for (int c = 0; c < UEFA_INTERTOTO_APPLICANTS; ++c) seeding_.intertoto_applicants.push_back(&world_.club(c % 2));
  const int32_t id = invite();
  const size_t boxes = message_box_log().size();
  respond("Yes");
  ASSERT_EQ(message_box_log().size(), boxes + 1);
  EXPECT_NE(message_box_log().back().message.find("places have been taken"), std::string::npos);
  EXPECT_EQ(answer(id), (std::vector<int32_t>{1, 0}));
  EXPECT_FALSE(applied());
  EXPECT_EQ(static_cast<int>(seeding_.intertoto_applicants.size()), UEFA_INTERTOTO_APPLICANTS);
}

}  // namespace
