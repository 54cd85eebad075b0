// The staff ratings kept from one search to the next: a rating worked out in full answers any later
// search of the same club's job, one that may have been answered early only a search that passes
// it over too; another club, job, judge or copy of the table, a told change and a search begun in
// between for another club each end what was kept, the considered ratings (with the wage check)
// kept beside the scores as well.
#include "code/transfers/staff_rating_memo.h"

#include <gtest/gtest.h>

namespace {

const STAFF* const JUDGE = reinterpret_cast<const STAFF*>(0x1000);
const STAFF* const OTHER_JUDGE = reinterpret_cast<const STAFF*>(0x2000);
const int TABLE = 0;

TEST(StaffRatingMemo, ARatingKeptAnswersOnlyTheSearchesItHoldsFor) {
  struct CASE {
    int32_t kept;
    int kept_beaten;  // the mark the rating was worked out for
    int beaten;       // the mark of the search that asks
    bool recalled;
  };
  const CASE cases[] = {
      {5000, 1000, 1000, true},    // in full: above its mark
      {5000, 1000, 9000, true},    // in full, for a search of a higher mark
      {5000, 1000, -5, true},      // in full, for a search of a lower mark
      {-10000, 1000, 0, true},     // unsuitable: never answered early
      {800, 1000, 1000, true},     // maybe early, for the same mark
      {800, 1000, 800, true},      // maybe early, passed over by the search too
      {800, 1000, 799, false},     // maybe early, above the search's mark: to be worked out
      {0, 1000, -1, false},
  };
  for (const CASE& c : cases) {
    STAFF_RATING_MEMO memo;
    const uint32_t first = memo.begin(7, 3, JUDGE, &TABLE, 1, 10);
    memo.keep(first, 4, c.kept_beaten, c.kept);
    const uint32_t next = memo.begin(7, 3, JUDGE, &TABLE, 1, 10);
    int32_t rating = -1;
    EXPECT_EQ(memo.recall(next, 4, c.beaten, &rating), c.recalled) << c.kept << " kept for " << c.kept_beaten;
    if (c.recalled) {
      EXPECT_EQ(rating, c.kept);
      // A search's least only rises: a rating recalled is recalled alike at any higher mark.
      int32_t later = -1;
      EXPECT_TRUE(memo.recall(next, 4, c.beaten + 1000, &later)) << c.kept << " kept for " << c.kept_beaten;
      EXPECT_EQ(later, c.kept);
    }
    EXPECT_FALSE(memo.recall(next, 5, c.beaten, &rating)) << "a place not rated";
  }
}

TEST(StaffRatingMemo, AnotherSearchOrAToldChangeEndsWhatWasKept) {
  struct CASE {
    const char* between;
    int32_t club;
    int job;
    const STAFF* judge;
    uint32_t orders;
    bool forget;
    bool recalled;
  };
  const CASE cases[] = {
      {"the same search again", 7, 3, JUDGE, 1, false, true},
      {"another club", 8, 3, JUDGE, 1, false, false},
      {"another job", 7, 4, JUDGE, 1, false, false},
      {"another judge", 7, 3, OTHER_JUDGE, 1, false, false},
      {"a new order of the table", 7, 3, JUDGE, 2, false, false},
      {"a told change", 7, 3, JUDGE, 1, true, false},
  };
  for (const CASE& c : cases) {
    STAFF_RATING_MEMO memo;
    const uint32_t first = memo.begin(7, 3, JUDGE, &TABLE, 1, 10);
    memo.keep(first, 2, 0, 5000);
    memo.keep_considered(first, 2, 2.75);
    const uint32_t between = memo.begin(c.club, c.job, c.judge, &TABLE, c.orders, 10);
    if (c.forget) memo.forget();
    EXPECT_EQ(memo.holds(first), c.recalled) << c.between << ": the first search's ticket";
    const uint32_t again = memo.begin(7, 3, JUDGE, &TABLE, 1, 10);
    EXPECT_TRUE(memo.holds(again)) << c.between;
    EXPECT_EQ(memo.holds(between), c.recalled) << c.between << ": the ticket of the search between";
    int32_t rating = 0;
    EXPECT_EQ(memo.recall(again, 2, 0, &rating), c.recalled) << c.between;
    EXPECT_EQ(memo.recall(between, 2, 0, &rating), c.recalled) << c.between << ", by the ticket of the search between";
    double considered = 0;
    EXPECT_EQ(memo.recall_considered(again, 2, &considered), c.recalled) << c.between << ", considered";
    if (c.recalled) {
      EXPECT_EQ(considered, 2.75) << c.between;
    }
    EXPECT_FALSE(memo.recall_considered(again, 3, &considered)) << c.between << ", a place not considered";
  }
  // A search begun inside another for another club: the outer search's ticket neither recalls nor
  // keeps any more, so that nothing it rates is kept for the inner search's club.
  STAFF_RATING_MEMO memo;
  const uint32_t outer = memo.begin(7, 3, JUDGE, &TABLE, 1, 10);
  memo.keep(outer, 1, 0, 5000);
  const uint32_t inner = memo.begin(8, 3, JUDGE, &TABLE, 1, 10);
  memo.keep(outer, 2, 0, 6000);
  memo.keep_considered(outer, 2, 3.5);
  int32_t rating = 0;
  double considered = 0;
  EXPECT_FALSE(memo.recall(outer, 1, 0, &rating));
  EXPECT_FALSE(memo.recall(inner, 2, 0, &rating));
  EXPECT_FALSE(memo.recall_considered(inner, 2, &considered));
}

}  // namespace
