// The clubs' judges a market window keeps: a judge kept answers until the window forgets its
// judges or closes, for the club at its place of the table only, and nothing is kept outside a
// window or beyond the table it opened over.
#include "code/contracts/club_judge_memo.h"

#include <gtest/gtest.h>

namespace {

TEST(ClubJudgeMemo, AJudgeKeptAnswersUntilTheWindowForgetsItOrCloses) {
  struct CASE {
    const char* between;
    void (*step)(CLUB_JUDGE_MEMO&);
    bool recalled;
  };
  const CASE cases[] = {
      {"nothing", [](CLUB_JUDGE_MEMO&) {}, true},
      {"a forget", [](CLUB_JUDGE_MEMO& m) { m.forget(); }, false},
      {"the window closed", [](CLUB_JUDGE_MEMO& m) { m.release(); }, false},
      {"the window closed and another opened", [](CLUB_JUDGE_MEMO& m) { m.release(), m.hold(10, false); }, false},
  };
  CLUB_JUDGE judge;
  judge.judge_id = 42;
  judge.club_id = 3;
  judge.known = true;
  for (const CASE& c : cases) {
    CLUB_JUDGE_MEMO memo;
    memo.hold(10, false);
    memo.keep(3, judge);
    c.step(memo);
    const CLUB_JUDGE* kept = memo.recall(3);
    EXPECT_EQ(kept != nullptr, c.recalled) << c.between;
    if (kept) {
      EXPECT_EQ(*kept, judge) << c.between;
    }
    EXPECT_EQ(memo.recall(4), nullptr) << c.between << ": another club";
  }
}

TEST(ClubJudgeMemo, NothingIsKeptOutsideAWindowOrBeyondItsTable) {
  CLUB_JUDGE judge;
  judge.known = true;
  CLUB_JUDGE_MEMO memo;
  memo.hold(10, true);
  EXPECT_TRUE(memo.checking());
  memo.keep(10, judge);
  EXPECT_EQ(memo.recall(10), nullptr) << "beyond the table";
  memo.release();
  memo.keep(1, judge);
  EXPECT_EQ(memo.recall(1), nullptr) << "kept after the window closed";
}

}  // namespace
