// The grievance links of the run-time staff records.
#include "code/database/staff_runtime.h"

#include <gtest/gtest.h>

#include "code/database/db_tables.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr uint32_t STAR_SOLD = 0x20000000, YOUNGSTER_SOLD = 0x40000000, RIVAL_SIGNED = 0x80000000;

class GrievanceLinks : public ::testing::Test {
 protected:
  GrievanceLinks() { EXPECT_TRUE(staff_runtime_allocate(db_staff_count)); }
  ~GrievanceLinks() override { staff_runtime_free(); }
  STAFF* person(int i) { return &world_.person(i); }
  test::SmallWorld world_;
};

TEST_F(GrievanceLinks, FreshRecordsHoldNoLinks) {
  // A zeroed record would read as "staff 0, bit 0".
  EXPECT_EQ(staff_runtime_linked_staff(person(1), 0), nullptr);
  EXPECT_EQ(test::copy_of(db_staff_runtime[1].links[0][0]), -1);
  EXPECT_EQ(test::copy_of(db_staff_runtime[1].links[1][1]), -1);
}

TEST_F(GrievanceLinks, TheSecondLinkTakesEveryLinkAfterTheFirst) {
  STAFF* p = person(0);
  staff_runtime_link(p, person(1), STAR_SOLD);
  staff_runtime_link(p, person(2), YOUNGSTER_SOLD);
  staff_runtime_link(p, person(3), RIVAL_SIGNED);
  EXPECT_EQ(staff_runtime_linked_staff(p, STAR_SOLD), person(1));
  EXPECT_EQ(staff_runtime_linked_staff(p, YOUNGSTER_SOLD), nullptr);
  EXPECT_EQ(staff_runtime_linked_staff(p, RIVAL_SIGNED), person(3));

  staff_runtime_clear_link(p, STAR_SOLD);
  EXPECT_EQ(staff_runtime_linked_staff(p, STAR_SOLD), nullptr);
  EXPECT_EQ(staff_runtime_linked_staff(p, RIVAL_SIGNED), person(3));
  staff_runtime_link(p, person(4), STAR_SOLD);  // the emptied first link is taken again
  EXPECT_EQ(test::copy_of(db_staff_runtime[0].links[0][0]), 4);

  // With the same bit in both links the first one answers and is cleared first.
  staff_runtime_link(p, person(5), STAR_SOLD);
  EXPECT_EQ(staff_runtime_linked_staff(p, STAR_SOLD), person(4));
  staff_runtime_clear_link(p, STAR_SOLD);
  EXPECT_EQ(staff_runtime_linked_staff(p, STAR_SOLD), person(5));

  staff_runtime_clear_links(p);
  EXPECT_EQ(staff_runtime_linked_staff(p, STAR_SOLD), nullptr);
}

TEST_F(GrievanceLinks, MissingPeopleAreIgnored) {
  STAFF stranger{};
  stranger.id = db_staff_count;
  staff_runtime_link(person(0), &stranger, STAR_SOLD);
  staff_runtime_link(person(0), nullptr, STAR_SOLD);
  staff_runtime_link(&stranger, person(1), STAR_SOLD);
  EXPECT_EQ(staff_runtime_linked_staff(person(0), STAR_SOLD), nullptr);
  EXPECT_EQ(staff_runtime_linked_staff(&stranger, STAR_SOLD), nullptr);
  EXPECT_EQ(staff_runtime_linked_staff(nullptr, STAR_SOLD), nullptr);
  staff_runtime_clear_links(nullptr);
  staff_runtime_clear_link(&stranger, STAR_SOLD);
}

}  // namespace
