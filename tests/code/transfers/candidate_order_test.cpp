// A candidate table put back in order from the rows whose scores changed: after any number of
// rounds of changes, marked as the re-scoring marks them, the table holds the rows a full sort
// gives (ties of score broken by nation, then person), and says whether any row moved; a table
// written afresh is sorted in full whatever is marked.
#include "code/transfers/candidate_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "code/transfers/shortlists.h"

namespace {

bool before(const CANDIDATE& a, const CANDIDATE& b) {
  if (a.score != b.score) return a.score < b.score;
  if (a.nation != b.nation) return a.nation < b.nation;
  return a.person < b.person;
}

bool same(const std::vector<CANDIDATE>& a, const std::vector<CANDIDATE>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CANDIDATE& x, const CANDIDATE& y) {
    return x.person == y.person && x.nation == y.nation && x.score == y.score;
  });
}

// A fixed sequence of numbers for the rows and their changes.
struct NUMBERS {
  uint32_t state;
  int next(int below) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(below));
  }
};

// 300 rows of few scores and nations, so that ties of score and of score and nation are many.
std::vector<CANDIDATE> table_of(NUMBERS& n) {
  std::vector<CANDIDATE> rows;
  for (int32_t person = 0; person < 300; ++person) rows.push_back({(person * 7919) % 300, n.next(4), 100 * n.next(6)});
  return rows;
}

TEST(CandidateOrder, ChangedRowsComeBackToTheirPlaces) {
  struct CASE {
    const char* what;
    int changes;      // rows given a new score in a round
    int rounds;       // rounds of changes before the table is put in order
    int spread;       // the new scores' range
  };
  const CASE cases[] = {
      {"one row moves", 1, 1, 600},
      {"a few rows move a little", 5, 1, 120},
      {"many rows, to scores of others (ties)", 60, 1, 600},
      {"every row may move", 300, 1, 600},
      {"two rounds before the order is asked", 8, 2, 600},
      {"a row changed twice", 1, 3, 600},
      {"changes that leave the order", 0, 1, 600},
  };
  for (const CASE& c : cases) {
    NUMBERS n{17};
    std::vector<CANDIDATE> table = table_of(n);
    CANDIDATE_ORDER order;
    order.renewed();
    order.put_in_order(table);
    for (int step = 0; step < 4; ++step) {
      for (int round = 0; round < c.rounds; ++round) {
        for (int k = 0; k < c.changes; ++k) {
          const size_t row = c.changes == 300 ? static_cast<size_t>(k) : static_cast<size_t>(n.next(300));
          const int32_t score = n.next(c.spread / 100 + 1) * 100;
          if (table[row].score == score) continue;
          table[row].score = score;
          order.marks(table.size())[row] |= 1;
        }
      }
      std::vector<CANDIDATE> sorted = table;
      std::sort(sorted.begin(), sorted.end(), before);
      const bool was_sorted = same(sorted, table);
      EXPECT_EQ(order.put_in_order(table), !was_sorted) << c.what << ", step " << step;
      EXPECT_TRUE(same(table, sorted)) << c.what << ", step " << step;
    }
  }
}

TEST(CandidateOrder, ATableWrittenAfreshIsSortedInFull) {
  NUMBERS n{5};
  std::vector<CANDIDATE> table = table_of(n);
  CANDIDATE_ORDER order;
  order.renewed();
  order.put_in_order(table);
  // New rows in no order, one of them said to have changed: the rest are not in order either.
  table = table_of(n);
  order.renewed();
  order.marks(table.size())[3] |= 1;
  std::vector<CANDIDATE> sorted = table;
  std::sort(sorted.begin(), sorted.end(), before);
  EXPECT_TRUE(order.put_in_order(table));
  EXPECT_TRUE(same(table, sorted));
  EXPECT_FALSE(order.put_in_order(table)) << "a table in order: nothing moves";
}

}  // namespace
