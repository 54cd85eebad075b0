// The profile's dialogs on the small world: the nickname dialog (Remove and Ok inert while empty,
// his own common name stores nothing) and the scouting question, whose Yes files the request in
// either form.
#include <gtest/gtest.h>

#include <cstring>

#include "code/database/db_people_records.h"
#include "code/managers/human_manager.h"
#include "code/screens/staff/profile_dialogs.h"
#include "code/scouts/scout_manager.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

class ProfileDialogs : public test::ProfileScreenTest {
 protected:
  // The person's profile alone on the stack, then the dialog over it.
  void open_nickname(STAFF* p) {
    sm().reset_all();
    SetUpSlot();
    ASSERT_TRUE(follow(2007, p));
    staff_screens_open_nickname(p);
  }
  void SetUpSlot() {
    sm().entry_counts[0] = 1;
    sm().slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(manager_);
    sm().slots[0][0].display = sm().local_display.get();
    sm().current_player = 0;
  }
};

TEST_F(ProfileDialogs, TheNicknameDialogStoresReplacesAndRemoves) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  human_manager_table->remove_nickname(p, manager_);
  open_nickname(p);
  draw();
  // Empty, Remove and Ok cannot be clicked.
  for (const char* text : {"Remove", "Ok"}) {
    const int16_t object = harness_.find_object(text);
    ASSERT_GE(object, 0) << text;
    EXPECT_EQ(sm().object_command(object), 0) << text;
  }
  auto* buffer = reinterpret_cast<char*>(sm().get_value(1));
  ASSERT_NE(buffer, nullptr);
  std::strcpy(buffer, "Rocket");
  draw();
  EXPECT_EQ(sm().current_screen()->handle(harness_.find_object("Ok")), screen_close_dialog);
  EXPECT_STREQ(human_manager_table->nickname_quiet(p, manager_), "Rocket");
  // His own common name stores nothing and leaves the older nickname.
  NAME_ENTRY common{};
  std::strcpy(common.text, "Zico");
  NAME_ENTRY* kept = p->common_name;
  p->common_name = &common;
  open_nickname(p);
  buffer = reinterpret_cast<char*>(sm().get_value(1));
  EXPECT_STREQ(buffer, "Rocket") << "opens with his nickname";
  std::strcpy(buffer, "Zico");
  draw();
  sm().current_screen()->handle(harness_.find_object("Ok"));
  EXPECT_STREQ(human_manager_table->nickname_quiet(p, manager_), "Rocket");
  p->common_name = kept;
  // Remove takes it away.
  open_nickname(p);
  draw();
  sm().current_screen()->handle(harness_.find_object("Remove"));
  EXPECT_FALSE(human_manager_table->has_nickname(p, manager_));
}

TEST_F(ProfileDialogs, TheScoutingQuestionsYesFilesTheRequestInEitherForm) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  for (const int form : {1, 0}) {
    current_scout_manager->remove_report(p, club_);
    sm().reset_all();
    SetUpSlot();
    ASSERT_TRUE(follow(2007, p));
    staff_screens_open_scout_request(p, form);
    draw();
    EXPECT_TRUE(shows_part(form ? "assessed by your scouts" : "watched when your scouts become available")) << form;
    EXPECT_EQ(sm().current_screen()->handle(harness_.find_object("Yes")), screen_close_dialog);
    EXPECT_TRUE(current_scout_manager->has_report(p, club_)) << form;
  }
  // No files nothing.
  current_scout_manager->remove_report(p, club_);
  sm().reset_all();
  SetUpSlot();
  ASSERT_TRUE(follow(2007, p));
  staff_screens_open_scout_request(p, 1);
  draw();
  EXPECT_EQ(sm().current_screen()->handle(harness_.find_object("No")), screen_close_dialog);
  EXPECT_FALSE(current_scout_manager->has_report(p, club_));
}

}  // namespace
