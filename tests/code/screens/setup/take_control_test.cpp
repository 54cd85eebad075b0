// Taking over a side and resuming control: the appointment's reputations and departures, the
// refusal of a side a human already runs, the password dialog (its "Ok", letter case, the master
// password) and the confirmation for a manager without a password.
#include <gtest/gtest.h>

#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/managers/human_manager.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/take_control.h"
#include "framework/scrman.h"
#include "tests/code/screens/setup/setup_fixture.h"

namespace {

using test::SetupGame;

constexpr int32_t YES = 33, PASSWORD_OK = 36, RESUME_YES = 38;
SCREEN_MANAGER& sm() { return screen_manager; }
MANAGER_KEY key(const STAFF* m) { return reinterpret_cast<MANAGER_KEY>(m); }

// The first club of the nation with a manager.
CLUB* managed_club(const NATION* nation) {
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* c = &db_clubs[i];
    if (c->nation == nation && c->manager && !club_is_national_side(c)) return c;
  }
  return nullptr;
}

using TakeControl = SetupGame;

TEST_F(TakeControl, AppointmentSetsReputationsAndReplacesTheManager) {
  CLUB* club = managed_club(nation("England"));
  ASSERT_NE(club, nullptr);
  STAFF* old_manager = club->manager;
  club->reputation = 5000;
  STAFF* m = active_manager(15, "Ann", "Ash");
  ASSERT_NE(m->non_player, nullptr);
  EXPECT_EQ(appoint_human_manager(m, club), 1);
  EXPECT_EQ(club->manager, m);
  EXPECT_EQ(m->club, club);
  EXPECT_EQ(old_manager->club, nullptr);
  EXPECT_EQ(m->non_player->current_reputation, 3500);
  EXPECT_EQ(m->non_player->home_reputation, 3500);
  EXPECT_EQ(m->non_player->world_reputation, 2750);
  EXPECT_EQ(m->loyalty, 20);
  EXPECT_EQ(appoint_human_manager(nullptr, club), 0);
}

TEST_F(TakeControl, MainNationalSideTakesTheComputerSecondSideManagerAlong) {
  NATION* england = nation("England");
  CLUB* side = nation_national_side(england);
  CLUB* second = nation_second_side(england);
  ASSERT_TRUE(side && second);
  STAFF* computer = second->manager;
  STAFF* m = active_manager(15, "Ann", "Ash");
  appoint_human_manager(m, side);
  EXPECT_EQ(side->manager, m);
  EXPECT_EQ(m->national_side, side);
  if (computer) {
    EXPECT_EQ(second->manager, nullptr);
  }
}

TEST_F(TakeControl, YesTakesTheClubUnlessAHumanRunsIt) {
  CLUB* club = managed_club(nation("England"));
  ASSERT_NE(club, nullptr);
  add_human_manager();
  STAFF* m = reinterpret_cast<STAFF*>(sm().entry().manager);
  STAFF* other = active_manager(3, "Rob", "Rival");
  appoint_human_manager(other, club);
  open_take_control(club);
  EXPECT_EQ(press(YES), screen_redraw);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("has already taken control of"), std::string::npos);
  EXPECT_EQ(m->record_state, HUMAN_STATE_BEING_CREATED);
  close_message();  // and Take Control goes back with it
  club->manager = nullptr;
  other->club = nullptr;
  open_take_control(club);
  EXPECT_EQ(press(YES), screen_close_dialog_chain);
  EXPECT_EQ(m->record_state, HUMAN_STATE_ACTIVE);
  EXPECT_EQ(club->manager, m);
}

using ResumeControl = SetupGame;

TEST_F(ResumeControl, PasswordIsExactAndOkWaitsForText) {
  STAFF* m = active_manager(15, "Ann", "Ash", "Secret");
  human_manager_table->set_locked(1, m);
  open_enter_password(m);
  draw();
  EXPECT_EQ(find(PASSWORD_OK), -1);
  auto* typed = reinterpret_cast<char*>(sm().get_value(1));
  std::strcpy(typed, "secret");
  EXPECT_EQ(handle(-1), screen_redraw_again);  // "Ok" follows the field
  EXPECT_EQ(press(PASSWORD_OK), screen_redraw);
  EXPECT_EQ(messages.back(), "The password entered is incorrect.");
  EXPECT_EQ(typed[0], 0);
  EXPECT_TRUE(human_manager_table->is_locked(m));
  close_message();  // the dialog closes with the message
  open_enter_password(m);
  typed = reinterpret_cast<char*>(sm().get_value(1));
  std::strcpy(typed, "Secret");
  EXPECT_EQ(press(PASSWORD_OK), screen_close_dialog);
  EXPECT_FALSE(human_manager_table->is_locked(m));
  EXPECT_EQ(sm().find_player_of_manager(key(m)), 0);
  EXPECT_EQ(typed[0], 0);
}

TEST_F(ResumeControl, MasterPasswordOnlyWhenConfigured) {
  STAFF* m = active_manager(15, "Ann", "Ash", "Secret");
  human_manager_table->set_locked(1, m);
  EXPECT_FALSE(master_password_configured());
  char attempt[50] = "Master-1";
  EXPECT_FALSE(master_password_check(attempt, sizeof attempt));
  EXPECT_EQ(attempt[0], 0);
  ASSERT_TRUE(master_password_set("Master-1"));
  EXPECT_TRUE(master_password_configured());
  // Only a hash is kept.
  EXPECT_EQ(test::read_file(folder_.file("settings.cfg")).find("Master-1"), std::string::npos);
  open_enter_password(m);
  std::strcpy(reinterpret_cast<char*>(sm().get_value(1)), "Master-1");
  EXPECT_EQ(press(PASSWORD_OK), screen_close_dialog);
  EXPECT_FALSE(human_manager_table->is_locked(m));
  ASSERT_TRUE(master_password_set(""));
  EXPECT_FALSE(master_password_configured());
}

TEST_F(ResumeControl, ConfirmationResumesAManagerWithoutPassword) {
  STAFF* m = active_manager(15, "Ann", "Ash");
  human_manager_table->set_on_holiday(1, m);
  open_manager_status();
  EXPECT_EQ(press(24, key(m)), screen_redraw);
  draw();
  EXPECT_TRUE(shows("Resume control"));
  EXPECT_EQ(press(RESUME_YES), screen_close_dialog);
  EXPECT_FALSE(human_manager_table->is_on_holiday(m));
  EXPECT_EQ(sm().entry().manager, key(m));
  // Once he plays on a PC, a second resume is refused.
  open_resume_control(m);
  EXPECT_EQ(press(RESUME_YES), screen_redraw);
  EXPECT_NE(messages.back().find("has already resumed control."), std::string::npos);
}

// After a restore: managers without a password take this PC (the first the current slot, the
// others as further players), one with a password is locked, one with a password on holiday stays
// away and is only noted.
TEST_F(ResumeControl, LoadedManagersArePlacedLockedOrLeftAway) {
  STAFF* first = active_manager(15, "Ann", "Ash");
  STAFF* second = active_manager(14, "Bob", "Birch");
  STAFF* third = active_manager(13, "Cy", "Cole");
  STAFF* protected_manager = active_manager(12, "Dee", "Dale", "Secret");
  STAFF* away = active_manager(11, "Eve", "Elm", "Secret");
  human_manager_table->set_on_holiday(1, away);
  EXPECT_TRUE(attach_loaded_managers());
  EXPECT_EQ(sm().entry().manager, key(first));
  for (STAFF* m : {first, second, third}) EXPECT_EQ(sm().find_player_of_manager(key(m)), 0);
  EXPECT_EQ(sm().entry_counts[0], 3);
  EXPECT_TRUE(human_manager_table->is_locked(protected_manager));
  EXPECT_FALSE(human_manager_table->is_locked(away));
  for (STAFF* m : {protected_manager, away}) EXPECT_EQ(sm().find_player_of_manager(key(m)), -1);
  // Placed managers are not placed twice; the one away alone still asks for Manager Status.
  protected_manager->record_state = HUMAN_STATE_FREE;
  human_manager_table->set_locked(0, protected_manager);
  EXPECT_TRUE(attach_loaded_managers());
  EXPECT_EQ(sm().entry_counts[0], 3);
  away->record_state = HUMAN_STATE_FREE;
  EXPECT_FALSE(attach_loaded_managers());
}

}  // namespace
