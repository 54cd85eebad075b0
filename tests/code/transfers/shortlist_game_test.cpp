// A new game on the small world: every computer club has its 40 needs laid out and the candidate
// tables hold the people, and the Evening re-rank leaves every table sorted.
#include <gtest/gtest.h>

#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/steps.h"
#include "code/transfers/manager.h"
#include "code/transfers/shortlists.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

class ShortlistGameTest : public test::WholeGameTest {
 protected:
  ShortlistGameTest() {
    select("England");
    EXPECT_EQ(new_game(0), 1);
  }
};

TEST_F(ShortlistGameTest, ANewGameFillsEveryComputerClubsNeeds) {
  ASSERT_NE(current_transfer_manager, nullptr);
  SHORTLIST_MANAGER& lists = *current_transfer_manager->shortlists();
  int assessed = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (!club.nation || club_is_national_side(&club) || club.professional_status == 3 || human_controls_club(&club, 0, 1))
      continue;
    const SHORTLIST_CLUB_STATE* s = lists.club_state(&club);
    const SHORTLIST_ENTRY* e = lists.club_entries(&club);
    ASSERT_TRUE(s && e) << club.id;
    // A small club outside a running league may be passed over at random; its needs stay fresh.
    if (s->state == 0 && club.reputation < 4000 && e[0].index == 255) continue;
    EXPECT_EQ(s->state, 1) << club.id;
    // Sharing the budget put the needs in its own order: each entry is there once.
    std::vector<int> seen(SHORTLIST_ENTRIES, 0);
    for (int i = 0; i < SHORTLIST_ENTRIES; ++i) {
      ASSERT_LT(e[i].index, SHORTLIST_ENTRIES) << club.id;
      EXPECT_EQ(++seen[e[i].index], 1) << club.id;
      EXPECT_NE(e[i].role(), ROLE_UNSET) << club.id << " entry " << i;
      if (e[i].is_player()) {
        EXPECT_NE(e[i].positions, 0) << club.id << " entry " << i;
      }
    }
    ++assessed;
  }
  EXPECT_GT(assessed, 20);
  int people = 0;
  for (int k = 0; k < CANDIDATE_KINDS; ++k) {
    const CANDIDATE* a = lists.value_table(k);
    for (int i = 1; i < lists.candidate_count(k); ++i) ASSERT_LE(a[i - 1].score, a[i].score) << "kind " << k;
    people += lists.candidate_count(k);
  }
  EXPECT_GT(lists.candidate_count(CANDIDATE_STAFF_KIND), 0);
  EXPECT_GT(people, 200);
}

}  // namespace
