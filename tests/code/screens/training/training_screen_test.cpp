// The training screen on the small world: opened from the club screen on the Overview, names
// dragged onto the tabs, the lists of No Training and of a sort header clicked again, the filter
// groups, Cancel's question and the end of the screen with and without Ok.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/people_names.h"
#include "code/database/position_flags.h"
#include "code/tactics/formation.h"
#include "code/training/training_manager.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/training/training_fixture.h"
#include "tests/support/graphics_env.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

class TrainingScreen : public test::TrainingScreenTest {
 protected:
  std::string name_of(const STAFF* p) {
    char name[NAME_BUFFER_MINIMUM];
    staff_name(p, name, sizeof name, 3);
    return name;
  }
  int schedule_of(const STAFF* p) {
    for (int i = 0; i < TRAINING_ASSIGNMENTS; ++i)
      if (session().entries()[i].player == p) return session().entries()[i].schedule;
    return -1;
  }
  // The listed players, top to bottom.
  std::vector<STAFF*> listed() {
    std::map<std::string, STAFF*> by_name;
    for (STAFF* p : squad()) by_name[name_of(p)] = p;
    std::vector<STAFF*> players;
    for (const std::string& n : listed_names())
      if (by_name.count(n)) players.push_back(by_name[n]);
    return players;
  }
  // Whether an object shows the text and can be clicked (a drop-down header or a button).
  bool clickable(const std::string& text) {
    DISPLAY& d = display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && trimmed(text) == trimmed(d.object(i)->text) && (d.object(i)->flags & guio_clickable)) return true;
    return false;
  }
  STAFF* first_on(int schedule, const STAFF* except = nullptr) {
    for (STAFF* p : squad())
      if (p != except && schedule_of(p) == schedule) return p;
    return nullptr;
  }
};

TEST_F(TrainingScreen, OpensFromTheTrainingTabOnTheOverviewWithEverySquadPlayerAndCancelsAtOnce) {
  open_training();
  test::save_screenshot("training_screen_overview");
  EXPECT_TRUE(sm().current_screen()->must_see);
  EXPECT_EQ(session().current_schedule(), 0);
  EXPECT_TRUE(shows(std::string(club_->short_name) + " Training"));
  for (const char* tab : {"Overview", "No Training (0)", "Unused"}) EXPECT_TRUE(shows(tab)) << tab;
  EXPECT_TRUE(shows("General (" + std::to_string(session().count_players(2)) + ")"));
  EXPECT_TRUE(active("Coaches"));
  EXPECT_FALSE(shows("Edit"));
  EXPECT_TRUE(shows("Schedule"));
  EXPECT_FALSE(clickable("Schedule"));
  EXPECT_TRUE(clickable("View"));
  std::vector<std::string> expected, names = listed_names();
  for (STAFF* p : squad()) expected.push_back(name_of(p));
  std::sort(expected.begin(), expected.end());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
  // Nothing was changed: Cancel closes without a question.
  click(TRAINING_CANCEL);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_NE(sm().current_screen()->draw, training_screens_draw_training);
}

TEST_F(TrainingScreen, ANameDroppedOnAScheduleTabMovesHimAndOnTheOverviewUnusedOrANameDoesNot) {
  open_training();
  STAFF* p = first_on(2);
  ASSERT_NE(p, nullptr);
  STAFF* other = first_on(2, p);
  const int fitness = session().count_players(3);
  EXPECT_EQ(drop_player(p, find(TRAINING_TAB, 3)), screen_redraw_again);
  EXPECT_EQ(schedule_of(p), 3);
  EXPECT_TRUE(shows("Fitness (" + std::to_string(fitness + 1) + ")"));
  EXPECT_TRUE(session().changed());
  for (intptr_t tab : {0, 8, 9}) {
    EXPECT_EQ(drop_player(p, find(TRAINING_TAB, tab)), 0) << tab;
    EXPECT_EQ(schedule_of(p), 3) << tab;
  }
  EXPECT_EQ(drop_player(p, find(TRAINING_PLAYER, reinterpret_cast<intptr_t>(other))), 0);
  EXPECT_EQ(drop_player(p, find(TRAINING_TAB, 2)), screen_redraw_again);
  EXPECT_EQ(schedule_of(p), 2);
  // On his own name: his profile; Back returns to the screen as it was.
  EXPECT_EQ(drop_player(p, find(TRAINING_PLAYER, reinterpret_cast<intptr_t>(p))), screen_redraw);
  EXPECT_NE(sm().current_screen()->draw, training_screens_draw_training);
  click(screen_back);
  ASSERT_EQ(sm().current_screen()->draw, training_screens_draw_training);
  EXPECT_TRUE(session().changed());
  // Nothing reached the game yet.
  EXPECT_NE(training_manager->get_player_schedule(p), training_manager->get_manager_schedule(manager_, 3));
}

TEST_F(TrainingScreen, NoTrainingListsItsOwnAndTheInjuredAndGeneralKeepsItsInjuredPlayer) {
  STAFF* p = nullptr;
  open_training();
  p = first_on(2);
  ASSERT_NE(p, nullptr);
  injure(p);
  draw();
  EXPECT_TRUE(shows("No Training (1)"));
  for (intptr_t tab : {1, 2}) {
    click(TRAINING_TAB, tab);
    const std::vector<STAFF*> players = listed();
    EXPECT_NE(std::find(players.begin(), players.end(), p), players.end()) << tab;
  }
  click(TRAINING_TAB, 1);
  EXPECT_EQ(listed().size(), 1u);
  // No Training has no files and is not edited.
  EXPECT_FALSE(clickable("Schedule"));
  EXPECT_TRUE(shows("Edit"));
  EXPECT_FALSE(active("Edit"));
}

TEST_F(TrainingScreen, ASortHeaderClickedAgainReversesTheListAndAThirdTimeRestoresIt) {
  open_training();
  click(TRAINING_VIEW_CHOICE, TRAINING_SORT_AGE);
  const std::vector<STAFF*> oldest_first = listed();
  ASSERT_GE(oldest_first.size(), 2u);
  EXPECT_TRUE(std::is_sorted(oldest_first.begin(), oldest_first.end(),
                             [](const STAFF* a, const STAFF* b) { return a->age > b->age; }));
  click(TRAINING_VIEW_CHOICE, TRAINING_SORT_AGE);
  std::vector<STAFF*> reversed = listed();
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, oldest_first);
  click(TRAINING_VIEW_CHOICE, TRAINING_SORT_AGE);
  EXPECT_EQ(listed(), oldest_first);
  // Another header after a reversal starts in its own order; the view is the schedule's.
  click(TRAINING_VIEW_CHOICE, TRAINING_SORT_AGE);
  click(TRAINING_VIEW_CHOICE, TRAINING_SORT_NAME);
  const std::vector<std::string> names = listed_names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(TRAINING_VIEW::of(session().schedule(0)).descending, 0);
  EXPECT_EQ(TRAINING_VIEW::of(session().schedule(2)).sort_key(), TRAINING_SORT_NAME);  // the initial sort
}

TEST_F(TrainingScreen, ThePositionAndSideFiltersCombineAndAllPositionsKeepsTheSide) {
  open_training();
  const auto positions = [](const STAFF* p) { return formation_player_positions(p->player); };
  press(TRAINING_FILTER, 0x2);
  press(TRAINING_FILTER, 0x40);
  for (const STAFF* p : listed())
    EXPECT_TRUE((positions(p) & POSITION_GOALKEEPER) && (positions(p) & POSITION_LEFT)) << p->id;
  const size_t left_keepers = listed().size();
  press(TRAINING_FILTER, 0x1);
  const std::vector<STAFF*> left = listed();
  EXPECT_GT(left.size(), left_keepers);
  for (const STAFF* p : left) EXPECT_TRUE(positions(p) & POSITION_LEFT) << p->id;
  EXPECT_EQ(TRAINING_VIEW::of(session().current()).filter, 0x41);
  // A set choice chosen again changes nothing.
  EXPECT_EQ(sm().current_screen()->handle(find(TRAINING_FILTER, 0x1)), 0);
}

TEST_F(TrainingScreen, CancelAfterAChangeAsksAndOnlyYesDropsTheChanges) {
  open_training();
  STAFF* p = first_on(2);
  ASSERT_NE(p, nullptr);
  TRAINING_SCHEDULE* before = training_manager->get_player_schedule(p);
  ASSERT_EQ(drop_player(p, find(TRAINING_TAB, 4)), screen_redraw_again);
  click(TRAINING_CANCEL);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].subtitle, "Changes Made");
  EXPECT_EQ(dialogs[0].text, "Changes have been made to the training. Cancel all changes ?");
  EXPECT_EQ(dialogs[0].mode, 1);
  EXPECT_EQ(answer(TRAINING_ASK_CANCEL, 1), screen_redraw);
  EXPECT_EQ(schedule_of(p), 4);
  EXPECT_EQ(answer(TRAINING_ASK_CANCEL, 2), screen_close_dialog);
  EXPECT_EQ(cell(TRAINING_CELL_SESSION), 0);
  EXPECT_EQ(training_manager->get_player_schedule(p), before);
}

TEST_F(TrainingScreen, OkAndAnyOtherEndOfTheScreenHandTheEditsToTheGame) {
  for (bool ok : {true, false}) {
    open_training();
    STAFF* p = first_on(2);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(drop_player(p, find(TRAINING_TAB, 5)), screen_redraw_again);
    if (ok) {
      click(TRAINING_OK);
      EXPECT_NE(sm().current_screen()->draw, training_screens_draw_training);
    } else {
      // The loop ends with the screen open: its close callback applies the edits.
      EXPECT_EQ(sm().close_player_screens(), 1);
    }
    EXPECT_EQ(training_manager->get_player_schedule(p), training_manager->get_manager_schedule(manager_, 5)) << ok;
    training_manager->set_player_schedule(p, 2);
  }
}

}  // namespace
