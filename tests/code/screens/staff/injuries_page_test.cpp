// The Injuries & Bans page: the injury, condition and training texts by the player's figures, and
// the page of an injured player and of a person without a playing record on the small world.
#include <gtest/gtest.h>

#include <string>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/fitness/injury_manager.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"

namespace {

TEST(ProfileInjuryTexts, ConditionFollowsTheThresholds) {
  struct CASE {
    int state, condition, level, appearances;
    std::string expected;
  } cases[] = {
      {0, 96, -750, 9, "  %d%%"},
      {0, 96, -751, 9, "  <%d - jadedness>%% - Lacking match practice"},
      {0, 90, -751, 10, "  %d%%"},
      {0, 90, 1300, 31, "  <%d - jadedness>%% - In need of a rest"},
      {0, 90, 1300, 30, "  <%d - jadedness>%% - Exhausted"},
      {0, 90, 1225, 30, "  %d%%"},
      {1, 96, 1300, 40, "  %d%%"},
      {2, 96, 0, 0, "  -"},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(profile_condition_template(c.state, c.condition, c.level, c.appearances), c.expected)
        << c.condition << " " << c.level << " " << c.appearances;
}

TEST(ProfileInjuryTexts, InjuryAndTrainingByStateTypeAndAbsence) {
  EXPECT_EQ(std::string(profile_injury_template(1, 80)),
            "  Has completed radiotherapy and will hopefully return to full training shortly");
  EXPECT_EQ(std::string(profile_injury_template(2, 80)),
            "  Unavailable for the foreseeable future while he attends radiotherapy sessions");
  EXPECT_EQ(std::string(profile_injury_template(2, 79)), "  Out for <%s - period> due to surgery");
  EXPECT_EQ(std::string(profile_injury_template(2, 12)), "  Out for <%s - period> with <%s - injury>");
  EXPECT_EQ(std::string(profile_training_template(2, true)), "  None<%s - COMMENT - no training>");
  EXPECT_EQ(std::string(profile_training_template(1, true)), "  Light (absent from training recently)");
  EXPECT_EQ(std::string(profile_training_template(0, false)), "  Full<%s - COMMENT - full training>");
}

class InjuriesPage : public test::ProfileScreenTest {};

TEST_F(InjuriesPage, AnInjuredPlayerShowsHisInjuryNoConditionNoTrainingAndNoBans) {
  STAFF* p = league_player();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(injury_manager, nullptr);
  ASSERT_GE(injury_manager->add_injury(79, p, INJURY_REQUEST{}), 0);
  ASSERT_EQ(injury_manager->injury_state(p), 2);
  ASSERT_TRUE(follow(2008, p));
  EXPECT_EQ(cell(PROFILE_CELL_TAB), PROFILE_TAB_INJURIES);
  draw();
  for (const char* text : {"  Injury", "  Type", "  Condition", "  Training", "  Bans", "  None"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_TRUE(shows_part("  Out for ")) << "the surgery's period";
  EXPECT_TRUE(shows_part(" due to surgery"));
  EXPECT_TRUE(shows("  -"));  // condition; a treatment's type is not from training

  // A chairman has no playing record: only the notice.
  STAFF* chairman = nullptr;
  for (int32_t i = 0; i < db_staff_count && !chairman; ++i)
    if (db_staff[i].club_job == JOB_CHAIRMAN && !db_staff[i].player) chairman = &db_staff[i];
  ASSERT_NE(chairman, nullptr);
  ASSERT_TRUE(follow(2007, chairman));
  screen_manager.set_value(PROFILE_CELL_TAB, PROFILE_TAB_INJURIES);
  draw();
  EXPECT_TRUE(shows_part("There is no injury and ban information available."));
}

}  // namespace
