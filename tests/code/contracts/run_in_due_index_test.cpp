// The run-in's index of people due by day gives back for a day exactly those filed under it (and
// those watched) since it was last taken, in staff order and each once: several days filed in
// turn, a day filed again after it was taken, one filed twice, no end, and filings after the index
// was forgotten.
#include "code/contracts/run_in_due_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct STEP {
  enum { FILE, TAKE, FORGET } what;
  int32_t person;  // FILE: the person; TAKE: -
  int32_t end;     // FILE: his end; TAKE: the day
};

TEST(RunInDueIndex, ADayGivesBackThoseFiledUnderItSinceItWasTaken) {
  struct CASE {
    const char* what;
    std::vector<STEP> steps;
  };
  const CASE cases[] = {
      {"ends apart", {{STEP::FILE, 5, 100}, {STEP::FILE, 2, 200}, {STEP::FILE, 7, 100}, {STEP::TAKE, 0, 100},
                      {STEP::TAKE, 0, 200}}},
      {"several days filed in turn",
       {{STEP::FILE, 3, 116}, {STEP::FILE, 4, 100}, {STEP::FILE, 1, 116}, {STEP::FILE, 9, 132}, {STEP::FILE, 6, 100},
        {STEP::TAKE, 0, 100}, {STEP::TAKE, 0, 116}, {STEP::TAKE, 0, 132}}},
      {"a day filed again after it was taken",
       {{STEP::FILE, 3, 100}, {STEP::TAKE, 0, 100}, {STEP::FILE, 8, 100}, {STEP::FILE, 2, 100}, {STEP::TAKE, 0, 100},
        {STEP::TAKE, 0, 100}}},
      {"filed after the index was forgotten",
       {{STEP::FILE, 3, 100}, {STEP::FILE, 4, 65636}, {STEP::FORGET, 0, 0}, {STEP::FILE, 5, 100}, {STEP::TAKE, 0, 100},
        {STEP::TAKE, 0, 65636}}},
      {"one filed twice under a day, and no end", {{STEP::FILE, 3, 100}, {STEP::FILE, 3, 100}, {STEP::FILE, 4, INT32_MAX},
                                                   {STEP::TAKE, 0, 100}, {STEP::TAKE, 0, INT32_MAX}}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    RUN_IN_DUE_INDEX index;
    std::map<int32_t, std::vector<int32_t>> filed;  // what a plain index of days would hold
    for (const STEP& s : c.steps) {
      if (s.what == STEP::FILE) {
        index.file(s.person, s.end);
        if (s.end != INT32_MAX) filed[s.end].push_back(s.person);
      } else if (s.what == STEP::FORGET) {
        index.forget();
        filed.clear();
      } else {
        std::vector<int32_t> want = filed[s.end];
        filed.erase(s.end);
        std::sort(want.begin(), want.end());
        want.erase(std::unique(want.begin(), want.end()), want.end());
        EXPECT_EQ(index.take_due(s.end), want) << "day " << s.end;
      }
    }
  }
}

}  // namespace
