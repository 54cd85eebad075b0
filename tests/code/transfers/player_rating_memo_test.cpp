// The player ratings kept in a window: a full rating answers a later ask of a threshold as low or
// none, one cut short an ask of a threshold as high; other options, another judge, another club or
// positions, and a change told of the person or of everyone end what was kept.
#include "code/transfers/player_rating_memo.h"

#include <gtest/gtest.h>

namespace {

const STAFF* const JUDGE = reinterpret_cast<const STAFF*>(0x1000);
const STAFF* const SCOUT = reinterpret_cast<const STAFF*>(0x2000);

TEST(PlayerRatingMemo, ARatingKeptAnswersOnlyTheAsksItHoldsFor) {
  struct CASE {
    int32_t kept_threshold;  // the threshold the rating was worked out for
    bool cut_short;
    int32_t threshold;  // the threshold of the ask
    bool recalled;
  };
  const CASE cases[] = {
      {-1, false, -1, true},     // in full, no threshold either time
      {-1, false, 0, false},     // in full without one: a threshold may cut it short
      {100, false, 100, true},   // reached it: the same threshold
      {100, false, 50, true},    // reached it: a lower one
      {100, false, -1, true},    // reached it: none
      {100, false, 101, false},  // a higher one may cut it short
      {100, true, 100, true},    // cut short: the same threshold
      {100, true, 150, true},    // cut short: a higher one
      {100, true, 99, false},    // cut short: a lower one may be reached
      {100, true, -1, false},    // cut short: none may be reached
      {-1, true, 0, true},       // not to be worked out at all, whatever the threshold
      {-1, true, -1, true},
  };
  for (const CASE& c : cases) {
    PLAYER_RATING_MEMO memo;
    memo.begin(7, 0x10);
    memo.keep(4, 0x5882, JUDGE, c.kept_threshold, 5000, c.cut_short);
    memo.begin(7, 0x10);
    int32_t rating = -1;
    EXPECT_EQ(memo.recall(4, 0x5882, JUDGE, c.threshold, &rating), c.recalled)
        << c.kept_threshold << (c.cut_short ? " cut short" : " in full") << ", asked " << c.threshold;
    if (c.recalled) {
      EXPECT_EQ(rating, 5000);
    }
    EXPECT_FALSE(memo.recall(5, 0x5882, JUDGE, c.threshold, &rating)) << "a person not rated";
    EXPECT_FALSE(memo.recall(4, 0x5982, JUDGE, c.threshold, &rating)) << "other options";
    EXPECT_FALSE(memo.recall(4, 0x5882, SCOUT, c.threshold, &rating)) << "another judge";
    EXPECT_FALSE(memo.recall(-1, 0x5882, JUDGE, c.threshold, &rating));
  }
}

// A full rating kept with the highest threshold that leaves it whole answers every ask with the
// same options and judge: up to that threshold (or none) with the rating, above it with what a
// rating cut short gives; a rating kept after it in the plain way answers as before.
TEST(PlayerRatingMemo, AWholeRatingAnswersEveryThreshold) {
  constexpr int32_t CUT = -10000;
  struct CASE {
    int32_t threshold;  // of the ask
    int32_t expected;
  };
  const CASE cases[] = {{-1, 5000}, {0, 5000}, {99, 5000}, {100, 5000}, {101, CUT}, {100000, CUT}};
  for (const CASE& c : cases) {
    PLAYER_RATING_MEMO memo;
    memo.begin(7, 0x10);
    memo.keep_whole(4, 0x5882, JUDGE, 100, 5000, CUT);
    int32_t rating = 0;
    EXPECT_TRUE(memo.recall(4, 0x5882, JUDGE, c.threshold, &rating)) << c.threshold;
    EXPECT_EQ(rating, c.expected) << c.threshold;
    EXPECT_FALSE(memo.recall(4, 0x5982, JUDGE, c.threshold, &rating)) << "other options";
    EXPECT_FALSE(memo.recall(4, 0x5882, SCOUT, c.threshold, &rating)) << "another judge";
    memo.keep(4, 0x5882, JUDGE, 50, 6000, false);
    EXPECT_EQ(memo.recall(4, 0x5882, JUDGE, c.threshold, &rating), c.threshold <= 50) << "kept again " << c.threshold;
  }
}

TEST(PlayerRatingMemo, AnotherClubOrPositionsOrAToldChangeEndsWhatWasKept) {
  struct CASE {
    const char* between;
    int32_t club;
    int32_t positions;
    int forget;  // 0 nothing, 1 the person, 2 another person, 3 everyone
    bool recalled;
  };
  const CASE cases[] = {
      {"the same again", 7, 0x10, 0, true},
      {"another club", 8, 0x10, 0, false},
      {"other positions", 7, 0x20, 0, false},
      {"a change of him", 7, 0x10, 1, false},
      {"a change of another", 7, 0x10, 2, true},
      {"a change of everyone", 7, 0x10, 3, false},
  };
  for (const CASE& c : cases) {
    PLAYER_RATING_MEMO memo;
    memo.begin(7, 0x10);
    memo.keep(4, 0x5882, JUDGE, -1, 5000, false);
    memo.begin(c.club, c.positions);
    if (c.forget == 1) memo.forget_person(4);
    if (c.forget == 2) memo.forget_person(5);
    if (c.forget == 3) memo.forget();
    memo.begin(7, 0x10);
    int32_t rating = 0;
    EXPECT_EQ(memo.recall(4, 0x5882, JUDGE, -1, &rating), c.recalled) << c.between;
  }
}

// Everyone forgotten, then told of a person nobody keeps: nothing changes; the people kept after
// it, in a table grown past its first slots, are each forgotten alone when told of.
TEST(PlayerRatingMemo, PeopleKeptAfterEveryoneWasForgottenAreForgottenWhenToldOf) {
  PLAYER_RATING_MEMO memo;
  memo.begin(7, 0x10);
  for (int32_t p = 0; p < 3000; ++p) memo.keep(p, 0x5882, JUDGE, -1, p, false);
  memo.forget();
  memo.forget_person(4);
  memo.begin(7, 0x10);
  int32_t rating = 0;
  EXPECT_FALSE(memo.recall(4, 0x5882, JUDGE, -1, &rating));
  memo.keep(4, 0x5882, JUDGE, -1, 40, false);
  memo.keep(5, 0x5882, JUDGE, -1, 50, false);
  memo.forget_person(4);
  EXPECT_FALSE(memo.recall(4, 0x5882, JUDGE, -1, &rating));
  ASSERT_TRUE(memo.recall(5, 0x5882, JUDGE, -1, &rating));
  EXPECT_EQ(rating, 50);
  memo.forget_person(5);
  EXPECT_FALSE(memo.recall(5, 0x5882, JUDGE, -1, &rating));
}

// Many people kept for one club's positions (the table grows past its first slots), some of them
// forgotten alone: each is recalled as kept, or not at all once forgotten, and a person kept again
// after he was forgotten is recalled with his new rating.
TEST(PlayerRatingMemo, ManyPeopleKeptAreEachRecalledAsKept) {
  PLAYER_RATING_MEMO memo;
  memo.begin(7, 0x10);
  const int32_t people = 5000;
  for (int32_t p = 0; p < people; ++p) memo.keep(p * 7919 % 100003, 0x5882, JUDGE, -1, p, false);
  for (int32_t p = 0; p < people; p += 3) memo.forget_person(p * 7919 % 100003);
  for (int32_t p = 0; p < people; p += 6) memo.keep(p * 7919 % 100003, 0x5882, JUDGE, -1, -p, false);
  for (int32_t p = 0; p < people; ++p) {
    int32_t rating = 0;
    const bool kept = p % 3 != 0 || p % 6 == 0;
    ASSERT_EQ(memo.recall(p * 7919 % 100003, 0x5882, JUDGE, -1, &rating), kept) << p;
    if (kept) {
      ASSERT_EQ(rating, p % 6 == 0 ? -p : p) << p;
    }
  }
  memo.begin(8, 0x10);
  int32_t rating = 0;
  EXPECT_FALSE(memo.recall(7919, 0x5882, JUDGE, -1, &rating));
}

}  // namespace
