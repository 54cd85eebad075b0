// The treatment dialog driven through the screen loop as the manager meets it from his player's
// profile: the treatment his recurring injury calls for, the fee booked and the treatment started
// on Yes, nothing on No, the leave without a fee, and nothing at all once the player's club is no
// longer the manager's.
#include "code/screens/staff/treatment_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "code/club/finance_manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/injury_manager.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/scripted_user.h"
#include "tests/support/test_env.h"

namespace {

class TreatmentDialog : public test::MenuBarGame {
 protected:
  TreatmentDialog() {
    EXPECT_TRUE(staff_runtime_allocate(db_staff_count));
    EXPECT_TRUE(injury_manager_create(nullptr));
    for (int32_t id = 0; id < db_staff_count; ++id) injury_manager->reset_player(id);
    finances_ = std::make_unique<FINANCE_MANAGER>(nullptr);
    current_finance_manager = finances_.get();
    run_club_with_player(manager_, player_);
    player_->age = 25;
    db_staff_runtime[5].flags = 1;
    push_screen();
    turn();
  }
  ~TreatmentDialog() override {
    screen_manager.reset_all();
    current_finance_manager = nullptr;
    injury_manager_free();
    staff_runtime_free();
  }
  int64_t balance() { return current_finance_manager->get_club_finance(&world_.club(0))->balance; }
  int current_type() {
    const INJURY_RECORD* injury = injury_manager->get_current_injury(player_);
    return injury ? injury->type : -1;
  }
  // Opens the dialog as the profile's action does and answers it with a click on the window.
  void answer(bool leave, const std::string& button, const std::string& picture = "") {
    treatment_dialog_open(player_, leave);
    turn();
    ASSERT_TRUE(test::screen_shows("Please Confirm"));
    if (!picture.empty()) test::save_screenshot(picture);
    const int16_t object = find(button);
    ASSERT_GE(object, 0) << button;
    harness_.click_object(object);
    turn();
  }

  std::unique_ptr<FINANCE_MANAGER> finances_;
  STAFF* manager_ = nullptr;
  STAFF* player_ = nullptr;
};

TEST_F(TreatmentDialog, TheRecurringInjuryChoosesTheTreatmentAndItsFee) {
  struct CASE {
    int recurring;
    int code;
    int32_t fee;
  };
  for (const CASE& c : {CASE{255, 77, 7500}, CASE{5, 77, 7500}, CASE{17, 78, 22500}, CASE{44, 79, 75000}}) {
    injury_manager->record(player_->id)->recurring_type = static_cast<uint8_t>(c.recurring);
    EXPECT_EQ(treatment_code(player_, false), c.code) << c.recurring;
    EXPECT_EQ(treatment_fee(c.code), c.fee);
    EXPECT_EQ(treatment_code(player_, true), TREATMENT_LEAVE);
  }
  EXPECT_EQ(treatment_fee(TREATMENT_LEAVE), 0);
}

TEST_F(TreatmentDialog, YesBooksTheFaithHealerAndStartsTheTreatment) {
  const int64_t before = balance();
  answer(false, "No");
  EXPECT_FALSE(test::screen_shows("Please Confirm"));
  EXPECT_EQ(balance(), before);
  EXPECT_EQ(current_type(), -1);
  answer(false, "Yes", "treatment_dialog");
  EXPECT_FALSE(test::screen_shows("Please Confirm"));
  EXPECT_EQ(balance(), before - 7500);
  EXPECT_EQ(current_type(), TREATMENT_FAITH_HEALER);
  EXPECT_EQ(db_staff_runtime[5].flags & 1, 0);
}

TEST_F(TreatmentDialog, LeaveBooksNothingAndAnotherManagersPlayerGetsNothing) {
  const int64_t before = balance();
  answer(true, "Yes");
  EXPECT_EQ(balance(), before);
  EXPECT_EQ(current_type(), TREATMENT_LEAVE);
  // The player moves to a club the manager does not run while the dialog is open.
  STAFF* other = &world_.make_player(world_.person(6), 100, 3000);
  other->club = &world_.club(0);
  treatment_dialog_open(other, false);
  turn();
  other->club = &world_.club(1);
  harness_.click_object(find("Yes"));
  turn();
  EXPECT_EQ(injury_manager->get_current_injury(other), nullptr);
  EXPECT_EQ(balance(), before);
  // Nothing opens for a player without a club.
  other->club = nullptr;
  const int depth = screen_manager.entry().screen_count;
  treatment_dialog_open(other, false);
  EXPECT_EQ(screen_manager.entry().screen_count, depth);
}

}  // namespace
