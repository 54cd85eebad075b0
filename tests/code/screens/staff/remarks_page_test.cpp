// The personal remarks where the user sees them: a rival's player opened from a person link shows
// his remarks in the Transfer tab's "Future" rows, and a disliked team-mate's row opens that
// team-mate's profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/remarks.h"
#include "framework/display.h"
#include "framework/game_entry.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/staff/profile_fixture.h"

namespace {

class RemarksOnTransferPage : public test::ProfileScreenTest {
 protected:
  // A player of another club of the division under 33 with a team-mate who plays for it too.
  bool pick(STAFF** player, STAFF** mate) {
    for (int32_t c = 0; c < db_club_count; ++c) {
      CLUB& other = db_clubs[c];
      if (&other == club_ || other.division != club_->division) continue;
      STAFF* found = nullptr;
      for (STAFF* p : other.squad) {
        if (!p || !p->player || p->club_job != JOB_PLAYER) continue;
        if (!found && p->preferences && staff_age(p, current_date) < 33 &&
            current_contract_manager->get_contract(p))
          found = p;
        else if (found) {
          *player = found;
          *mate = p;
          return true;
        }
      }
    }
    return false;
  }
};

TEST_F(RemarksOnTransferPage, TheFutureRowsShowTheRemarksAndADislikedTeamMateOpensHisProfile) {
  STAFF* p = nullptr;
  STAFF* mate = nullptr;
  ASSERT_TRUE(pick(&p, &mate));
  STAFF_CONTRACT* contract = current_contract_manager->get_contract(p);
  contract->grievances = 0x20000 | 0x800;  // homesick, dislikes a team-mate
  p->club_joined = current_date.subtract_days(400);
  for (STAFF*& d : p->preferences->disliked_staff) d = nullptr;
  for (STAFF*& f : p->preferences->favoured_staff)
    if (f == mate) f = nullptr;
  p->preferences->disliked_staff[0] = mate;

  ASSERT_TRUE(follow(2011, p));
  ASSERT_EQ(cell(PROFILE_CELL_TAB), PROFILE_TAB_TRANSFER);
  draw();
  const int16_t area = area_of("  Future");
  ASSERT_GE(area, 0);
  const int first = label_row(area, "  Future");
  ASSERT_GE(first, 0);

  std::vector<std::string> expected;
  for (const PERSONAL_REMARK& r : staff_screens_personal_remarks(p->id)) expected.push_back(r.text);
  ASSERT_GE(expected.size(), 2u);
  EXPECT_EQ(expected[0], "  Is homesick ");
  const std::vector<std::string> values = column(area, 1);
  ASSERT_GT(values.size(), static_cast<size_t>(first));
  EXPECT_EQ(values[first], "  Is homesick") << "the wrapped row drops the closing blank";

  // The disliked team-mate's row is his button; clicking it opens his profile.
  int16_t button = -1;
  for (int row = first; row < static_cast<int>(values.size()) && button < 0; ++row) {
    const int16_t i = object_at(area, 1, row);
    if (i >= 0 && screen_manager.display().object(i)->code == 2011) button = i;
  }
  ASSERT_GE(button, 0);
  const GUIO* o = screen_manager.display().object(button);
  EXPECT_EQ(o->code, 2011);
  EXPECT_EQ(o->data, reinterpret_cast<intptr_t>(mate));
  screen_manager.current_screen()->handle(button);
  EXPECT_EQ(cell(PROFILE_CELL_PERSON), reinterpret_cast<intptr_t>(mate));
}

}  // namespace
