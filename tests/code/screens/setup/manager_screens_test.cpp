// Manager Status and the entry of a new manager: the counts that redraw the status screen, the
// state texts, Cancel on Enter Name, the password and its re-type, the seventeenth manager and
// the nationality list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/managers/human_manager.h"
#include "code/screens/setup/manager_screens.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"
#include "platform/input.h"
#include "tests/code/screens/setup/setup_fixture.h"

namespace {

using test::SetupGame;

constexpr int32_t FINISH = 25, CANCEL = 27;
SCREEN_MANAGER& sm() { return screen_manager; }
MANAGER_KEY key(const STAFF* m) { return reinterpret_cast<MANAGER_KEY>(m); }

using ManagerStatus = SetupGame;

TEST_F(ManagerStatus, CountsOfLockedAndHolidayManagersRedrawWhenTheyChange) {
  STAFF* a = active_manager(15, "Ann", "Ash");
  STAFF* b = active_manager(14, "Bob", "Birch");
  STAFF* c = active_manager(13, "Cid", "Cole");
  human_manager_table->set_locked(1, a);
  human_manager_table->set_locked(1, b);
  human_manager_table->set_on_holiday(1, c);
  open_manager_status();
  draw();
  EXPECT_EQ(sm().get_value(0), 3);
  EXPECT_EQ(sm().get_value(2), 2);
  EXPECT_EQ(sm().get_value(4), 1);
  EXPECT_TRUE(shows("Not Playing"));
  EXPECT_TRUE(shows("On Holiday"));
  EXPECT_FALSE(shows("On Holiday (Watching)"));
  // A locked manager holds the setup: Finish is no button; the locked and the away managers'
  // rows resume control.
  EXPECT_EQ(find(FINISH), -1);
  EXPECT_GE(find(24, key(a)), 0);
  EXPECT_GE(find(24, key(c)), 0);
  EXPECT_EQ(handle(-1), 0);
  human_manager_table->set_locked(0, a);
  EXPECT_EQ(handle(-1), screen_redraw_again);
}

TEST_F(ManagerStatus, AwayManagerWatchingAtHisPcHasNoResumeLink) {
  STAFF* a = active_manager(15, "Ann", "Ash");
  sm().entry().manager = key(a);
  human_manager_table->set_on_holiday(1, a);
  open_manager_status();
  draw();
  EXPECT_TRUE(shows("On Holiday (Watching)"));
  EXPECT_EQ(find(24), -1);
  // Nothing holds the setup: Finish ends this player's turn.
  human_manager_table->set_on_holiday(0, a);
  sm().entry().done = 1;
  draw();
  EXPECT_TRUE(shows("Waiting"));
  EXPECT_EQ(find(FINISH), -1);
  sm().entry().done = 0;
  EXPECT_EQ(press(FINISH), screen_finish);
}

TEST_F(ManagerStatus, NoManagersInvitesToAddOne) {
  open_manager_status();
  draw();
  EXPECT_TRUE(shows("There are currently no human managers."));
  EXPECT_GE(find(FINISH), 0);
}

using ManagerEntry = SetupGame;

TEST_F(ManagerEntry, NewManagerIsTheLastFreeRecordBornIn1966) {
  human_manager_record(15)->record_state = 1;
  add_human_manager();
  STAFF* m = reinterpret_cast<STAFF*>(sm().entry().manager);
  ASSERT_EQ(m, human_manager_record(14));
  EXPECT_EQ(m->record_state, HUMAN_STATE_BEING_CREATED);
  EXPECT_EQ(m->birth_date.year, 1966);
  EXPECT_EQ(m->birth_date.day, 0);
  EXPECT_EQ(m->nation, nation("England"));
  EXPECT_EQ(m->club, nullptr);
  draw();
  EXPECT_TRUE(shows("Enter Name"));
}

TEST_F(ManagerEntry, CancelFreesTheRecordAndTheSlotOrOnlyThisEntry) {
  add_human_manager();
  STAFF* m = reinterpret_cast<STAFF*>(sm().entry().manager);
  EXPECT_EQ(press(CANCEL), screen_close_dialog);
  EXPECT_EQ(m->record_state, HUMAN_STATE_FREE);
  EXPECT_EQ(sm().entry().manager, 0);

  // A second manager on a PC in use: only his entry goes.
  STAFF* playing = active_manager(15, "Ann", "Ash");
  sm().entry().manager = key(playing);
  sm().add_manager([](int16_t) {}, nullptr, 0);
  const int16_t entries = sm().entry_counts[0];
  add_human_manager();
  STAFF* added = reinterpret_cast<STAFF*>(sm().entry().manager);
  ASSERT_NE(added, playing);
  EXPECT_EQ(press(CANCEL), 0);
  EXPECT_EQ(added->record_state, HUMAN_STATE_FREE);
  EXPECT_EQ(sm().entry_counts[0], entries - 1);
  EXPECT_GE(sm().find_player_of_manager(key(playing)), 0);
}

// The edit fields the screen shows.
int edit_fields() {
  DISPLAY& d = sm().display();
  int count = 0;
  for (int16_t i = 0; i < d.object_count; ++i)
    if (d.object(i) && (d.object(i)->flags & guio_edit)) ++count;
  return count;
}

TEST_F(ManagerEntry, NamesPasswordAndReType) {
  add_human_manager();
  STAFF* m = reinterpret_cast<STAFF*>(sm().entry().manager);
  // Blank names are refused.
  EXPECT_EQ(press(screen_forward), screen_redraw);
  EXPECT_EQ(messages.back(), "The first and second names entered are blank.");
  close_message();
  std::strcpy(m->first_name->text, "Jo");
  std::strcpy(m->second_name->text, "Kent");
  // No password: no re-type field, and Next goes straight on.
  draw();
  EXPECT_EQ(edit_fields(), 3);
  auto* password = reinterpret_cast<char*>(sm().get_value(1));
  auto* retype = reinterpret_cast<char*>(sm().get_value(2));
  std::strcpy(password, "Secret");
  EXPECT_EQ(press(26), screen_redraw_again);
  EXPECT_EQ(sm().get_value(0), 3);  // the re-type field has the focus
  draw();
  EXPECT_EQ(edit_fields(), 4);
  std::strcpy(retype, "secret");
  EXPECT_EQ(press(screen_forward), screen_redraw);
  EXPECT_EQ(password[0], 0);
  EXPECT_EQ(retype[0], 0);
  EXPECT_FALSE(human_manager_table->has_password(m));
  EXPECT_EQ(messages.back(), "The password and re-typed password do not match.");
  close_message();
  EXPECT_EQ(sm().get_value(0), 2);  // the password field has the focus
  std::strcpy(password, "Secret");
  std::strcpy(retype, "Secret");
  EXPECT_EQ(press(screen_forward), screen_redraw);
  EXPECT_TRUE(human_manager_table->has_password(m));
  EXPECT_EQ(std::string(password, 50), std::string(50, '\0'));
  draw();
  EXPECT_TRUE(shows("Select Nationality"));
}

// Typed names go to the focused field; Tab and Return hand the typing on to the next field.
TEST_F(ManagerEntry, TabAndReturnMoveToTheNextField) {
  add_human_manager();
  STAFF* m = reinterpret_cast<STAFF*>(sm().entry().manager);
  draw();
  harness_.type("Jo");
  harness_.press_key(platform::vk_tab);
  harness_.type("Kent");
  harness_.press_key(platform::vk_return);
  harness_.type("pw");
  EXPECT_STREQ(m->first_name->text, "Jo");
  EXPECT_STREQ(m->second_name->text, "Kent");
  EXPECT_STREQ(reinterpret_cast<char*>(sm().get_value(1)), "pw");  // the password's own buffer
}

TEST_F(ManagerEntry, SeventeenthManagerIsRefused) {
  for (int h = 0; h < 16; ++h) human_manager_record(h)->record_state = 1;
  add_human_manager();
  EXPECT_EQ(sm().entry().manager, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "No more human managers can be added: all 16 places are taken.");
}

TEST_F(ManagerEntry, NationalityListsAreSortedAndBounded) {
  NATION* all[NATIONALITY_LIST_MAX];
  NATION* major[NATIONALITY_LIST_MAX];
  const int all_count = nationality_list(true, all);
  const int major_count = nationality_list(false, major);
  EXPECT_GT(all_count, major_count);
  EXPECT_LE(all_count, NATIONALITY_LIST_MAX);
  EXPECT_GT(major_count, 0);
  EXPECT_LE(major_count, 32);
  for (int i = 1; i < all_count; ++i)
    EXPECT_LE(utils_compare_text(all[i - 1]->nationality, all[i]->nationality, 0, 0), 0);
  for (int i = 0; i < all_count; ++i) EXPECT_NE(all[i]->continent, nullptr);
}

}  // namespace
