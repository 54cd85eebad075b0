// The answers each person has waiting in the list of decisions: after the manager's writes told
// to the counts, and after writes straight into the list that they are not told of, they say a
// person has none exactly when a walk of the list from the next decision due finds none of his.
#include "code/contracts/answer_counts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LIST {
  std::vector<DECISION_DATE> dates;
  int32_t next = 0;
};

// A walk of the list from the next decision due: whether the person has no answer there.
bool walk_finds_none(const LIST& l, int32_t person) {
  for (size_t i = static_cast<size_t>(l.next); i < l.dates.size(); ++i)
    if (l.dates[i].kind == ANSWER_COUNTS::ANSWER && l.dates[i].person == person) return false;
  return true;
}

// The manager's write of an answer for the person at the end of the list, told to the counts.
void append_told(LIST& l, ANSWER_COUNTS& counts, int32_t person) {
  const bool held = counts.holds_for(l.dates, l.next);
  l.dates.push_back({person, DATE{}, 0, ANSWER_COUNTS::ANSWER});
  counts.written(held, person, 1, l.dates, l.next);
}

// The manager's run of the next decision due, told to the counts.
void run_next_told(LIST& l, ANSWER_COUNTS& counts) {
  const DECISION_DATE d = l.dates[static_cast<size_t>(l.next)];
  const bool held = counts.holds_for(l.dates, l.next);
  ++l.next;
  l.dates[static_cast<size_t>(l.next - 1)].person = -1;
  counts.written(held, d.person, d.kind == ANSWER_COUNTS::ANSWER && d.person != -1 ? -1 : 0, l.dates, l.next);
}

TEST(AnswerCounts, NoneWaitingExactlyWhenAWalkOfTheListFindsNone) {
  struct CASE {
    const char* what;
    void (*writes)(LIST&, ANSWER_COUNTS&);
  };
  const CASE cases[] = {
      {"nothing written", [](LIST&, ANSWER_COUNTS&) {}},
      {"answers appended", [](LIST& l, ANSWER_COUNTS& c) { append_told(l, c, 4), append_told(l, c, 1); }},
      {"decisions run", [](LIST& l, ANSWER_COUNTS& c) { run_next_told(l, c), run_next_told(l, c), run_next_told(l, c); }},
      {"an answer taken out",
       [](LIST& l, ANSWER_COUNTS& c) {
         const bool held = c.holds_for(l.dates, l.next);
         l.dates[3].person = -1;
         c.written(held, 2, -1, l.dates, l.next);
       }},
      {"an answer written straight in", [](LIST& l, ANSWER_COUNTS&) { l.dates.push_back({5, DATE{}, 1, 3}); }},
      {"written straight in, then one told",
       [](LIST& l, ANSWER_COUNTS& c) { l.dates.push_back({5, DATE{}, 1, 3}), append_told(l, c, 4); }},
      {"the list emptied and filled again",
       [](LIST& l, ANSWER_COUNTS&) { l.dates.assign({{0, DATE{}, 0, 1}, {5, DATE{}, 0, 3}}), l.next = 0; }},
      {"the next due moved straight on", [](LIST& l, ANSWER_COUNTS&) { l.next = 4; }},
      {"a write that did not hold them", [](LIST& l, ANSWER_COUNTS& c) { c.written(false, 0, 0, l.dates, l.next); }},
      {"one taken from none", [](LIST& l, ANSWER_COUNTS& c) { c.written(true, 5, -1, l.dates, l.next); }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // Person 0's answer is before the next due, 1 has a reminder only, 2 and 3 answers; one run.
    LIST l;
    l.dates = {{0, DATE{}, 0, 3}, {1, DATE{}, 0, 2}, {-1, DATE{}, 0, 3}, {2, DATE{}, 0, 3}, {3, DATE{}, 2, 3},
               {2, DATE{}, 1, 1}};
    l.dates.reserve(16);
    l.next = 1;
    ANSWER_COUNTS counts;
    for (int32_t person = 0; person <= 6; ++person)
      EXPECT_EQ(counts.none_waiting(l.dates, l.next, person), walk_finds_none(l, person)) << "before, person " << person;
    c.writes(l, counts);
    for (int32_t person = 0; person <= 6; ++person)
      EXPECT_EQ(counts.none_waiting(l.dates, l.next, person), walk_finds_none(l, person)) << "after, person " << person;
  }
}

}  // namespace
