// The "Discipline Player" dialog driven through the screen loop: it opens on a warning for no
// reason, the plus button goes no further than a two weeks' fine and the minus no lower than a
// warning, a reason line chooses the reason, Confirm takes the action and Cancel none.
#include "code/screens/staff/discipline_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/fines/fine_manager.h"
#include "code/people/people_services.h"
#include "framework/game_entry.h"
#include "tests/code/screens/menubar/menubar_fixture.h"
#include "tests/support/scripted_user.h"

namespace {

STAFF_CONTRACT contract = STAFF_CONTRACT::empty();

class DisciplineDialog : public test::MenuBarGame {
 protected:
  DisciplineDialog() {
    EXPECT_TRUE(fine_create(nullptr));
    run_club_with_player(manager_, player_);
    player_->professionalism = 10;
    contract = STAFF_CONTRACT::empty();
    contract.staff_id = player_->id;
    contract.club_id = 0;
    people_services.main_contract = [](const STAFF*) { return &contract; };
    people_services.club_contract = [](const STAFF*, const CLUB* club) { return club && club->id == 0 ? &contract : nullptr; };
    push_screen();
    turn();
  }
  ~DisciplineDialog() override {
    screen_manager.reset_all();
    people_services_reset();
    fine_free();
  }
  // A click, and the screen built again as the loop builds it after the handler's redraw.
  void press(const std::string& text) {
    click(text);
    rebuild();
    turn();
  }
  STAFF* manager_ = nullptr;
  STAFF* player_ = nullptr;
};

TEST_F(DisciplineDialog, TheLevelStaysWithinItsRangeAndConfirmTakesTheAction) {
  fine_open_discipline_dialog(player_);
  turn();
  ASSERT_TRUE(test::screen_shows("Discipline Player"));
  EXPECT_TRUE(test::screen_shows("Official Warning"));
  press("-");
  EXPECT_TRUE(test::screen_shows("Official Warning"));
  press("+");
  EXPECT_TRUE(test::screen_shows("1 Week Fine"));
  press("+");
  press("+");
  EXPECT_TRUE(test::screen_shows("2 Week Fine"));
  press("Violent Behaviour");
  press("Confirm");
  ASSERT_EQ(current_fine_manager->actions().size(), 1u);
  const FINE_RECORD action = current_fine_manager->actions()[0];
  EXPECT_EQ(action.reason, FINE_VIOLENT);
  EXPECT_EQ(action.until, current_date.add_days(21));
  fine_open_discipline_dialog(player_);
  turn();
  press("Cancel");
  EXPECT_EQ(current_fine_manager->actions().size(), 1u);
}

}  // namespace
