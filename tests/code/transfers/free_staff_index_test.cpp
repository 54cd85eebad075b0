// The free staff index on the small world: it finds the same person as the walk of the whole
// staff table (the first free one of the job and nation with non-playing data) as people are
// hired, change job, lose or are given non-playing data and change nation, however many such
// writes come between two looks.
#include "code/transfers/free_staff_index.h"

#include <gtest/gtest.h>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_identity.h"
#include "tests/code/database/small_world.h"

namespace {

using test::SmallWorld;

constexpr int PEOPLE = 40;  // below the human managers

class FreeStaffIndexTest : public ::testing::Test {
 protected:
  FreeStaffIndexTest() {
    for (int i = 0; i < PEOPLE; ++i) {
      STAFF& s = world_.person(i);
      s.club = nullptr;
      s.club_job = JOB_PLAYER;
      s.non_player = nullptr;
      s.nation = &world_.nation(i % 2);
    }
  }
  // A free coach of nation n with non-playing data.
  STAFF& coach(int id, int n) {
    STAFF& s = world_.make_non_player(world_.person(id));
    s.club_job = JOB_COACH;
    s.nation = &world_.nation(n);
    return s;
  }
  // The index's answer for a coach of the nation, checked against the walk of the whole table.
  STAFF* found(int job, const NATION* nation) {
    STAFF* s = index_.first_free(job, nation);
    EXPECT_EQ(s, FREE_STAFF_INDEX::first_free_plainly(job, nation));
    return s;
  }

  SmallWorld world_;
  FREE_STAFF_INDEX index_;
};

TEST_F(FreeStaffIndexTest, FindsTheFirstFreePersonOfTheJobAndNationAsTheRecordsChange) {
  coach(30, 0);
  coach(12, 0);
  coach(5, 1);
  STAFF& scout = world_.make_non_player(world_.person(3));
  scout.club_job = JOB_SCOUT;
  scout.nation = &world_.nation(0);
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(12));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(1)), &world_.person(5));
  EXPECT_EQ(found(JOB_SCOUT, &world_.nation(0)), &world_.person(3));
  EXPECT_EQ(found(JOB_PHYSIO, &world_.nation(0)), nullptr);
  EXPECT_EQ(found(JOB_COACH, &world_.nation(2)), nullptr);

  // Hired, or given another job: read from the record at the next look.
  world_.person(12).club = &world_.club(0);
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(30));
  world_.person(30).club_job = JOB_SCOUT;
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), nullptr);
  EXPECT_EQ(found(JOB_SCOUT, &world_.nation(0)), &world_.person(3));
  world_.person(12).club = nullptr;
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(12));

  // Non-playing data taken away directly, given through the setter; a nation written through it.
  world_.person(12).non_player = nullptr;
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), nullptr);
  world_.person(20).club_job = JOB_COACH;
  staff_set_non_player(world_.person(20), &db_non_players[20]);
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(20));
  staff_set_nation(world_.person(5), &world_.nation(0));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(5));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(1)), nullptr);
}

TEST_F(FreeStaffIndexTest, APersonWithoutANationFillsAPostOfAClubWithoutOne) {
  coach(8, 0);
  staff_set_nation(coach(17, 1), nullptr);
  EXPECT_EQ(found(JOB_COACH, nullptr), &world_.person(17));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(8));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(1)), nullptr);
}

// People written through the setters after the index was built are found in staff order on their
// nation's list, moved away from a list or stripped of their data are passed over there, and more
// writes between two looks than the setters keep a note of build the index again.
TEST_F(FreeStaffIndexTest, PeopleWrittenSinceTheIndexWasBuiltAreFoundInStaffOrder) {
  coach(30, 0);
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(30));
  world_.person(10).club_job = JOB_COACH;
  staff_set_non_player(world_.person(10), &db_non_players[10]);
  staff_set_non_player(world_.person(10), &db_non_players[10]);
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(10)) << "before 30 in staff order";
  staff_set_nation(world_.person(10), &world_.nation(1));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(30));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(1)), &world_.person(10));
  staff_set_nation(world_.person(10), &world_.nation(0));
  staff_set_non_player(world_.person(30), nullptr);
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(10));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(1)), nullptr);
  // Coach 24 given his data, then more writes of another person than are kept.
  world_.person(10).club = &world_.club(0);
  world_.person(24).club_job = JOB_COACH;
  staff_set_non_player(world_.person(24), &db_non_players[24]);
  for (uint64_t n = 0; n < STAFF_IDENTITY_KEPT; ++n) staff_set_nation(world_.person(26), &world_.nation(1));
  EXPECT_EQ(found(JOB_COACH, &world_.nation(0)), &world_.person(24));
}

}  // namespace
