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

// Large tables, sorted in full and merged back after changes, come to the rows a comparison sort
// gives whatever their numbers: scores of either sign and at the ends of their range, rows without
// a nation, people and nations too large to share 32 bits, nations below -1, people below 0 and
// ties of score.
TEST(CandidateOrder, LargeTablesOfAnyNumbersComeToTheComparisonSortsOrder) {
  struct CASE {
    const char* what;
    int rows;
    int32_t (*score)(NUMBERS&);
    int32_t (*nation)(NUMBERS&);
    int32_t (*person)(int32_t row);
  };
  const auto plain_person = [](int32_t row) { return (row * 7919) % 20011; };
  // Ids up to 2^24 - 1, which take 24 bits.
  const auto wide_person = [](int32_t row) {
    return row == 1 ? 16777215 : static_cast<int32_t>(int64_t{row} * 2654435 % 16777216);
  };
  const CASE cases[] = {
      {"values, a few nations", 5000, [](NUMBERS& n) { return n.next(40000) * 50; }, [](NUMBERS& n) { return n.next(200) - 1; },
       plain_person},
      {"standings of either sign, many ties", 3000, [](NUMBERS& n) { return n.next(201) - 100; },
       [](NUMBERS& n) { return n.next(3) - 1; }, plain_person},
      {"the ends of the scores' range", 2000,
       [](NUMBERS& n) { return n.next(2) ? INT32_MAX - n.next(3) : INT32_MIN + n.next(3); },
       [](NUMBERS& n) { return n.next(5); }, plain_person},
      {"people and nations filling 32 bits", 1500, [](NUMBERS& n) { return n.next(9); },
       [](NUMBERS& n) { return n.next(2) ? 254 : n.next(254); }, wide_person},
      {"people and nations beyond 32 bits", 1500, [](NUMBERS& n) { return n.next(9); },
       [](NUMBERS& n) { return n.next(2) ? 255 : n.next(255); }, wide_person},
      {"a nation below -1", 1500, [](NUMBERS& n) { return n.next(9); },
       [](NUMBERS& n) { return n.next(1000) == 0 ? -7 : n.next(50); }, plain_person},
      {"people below 0, none with a nation", 1500, [](NUMBERS& n) { return n.next(9); },
       [](NUMBERS&) { return -1; }, [](int32_t row) { return row % 7 == 0 ? -row : row; }},
      {"few rows", 40, [](NUMBERS& n) { return n.next(9); }, [](NUMBERS& n) { return n.next(3); }, plain_person},
  };
  for (const CASE& c : cases) {
    NUMBERS n{23};
    std::vector<CANDIDATE> table;
    for (int32_t row = 0; row < c.rows; ++row) table.push_back({c.person(row), c.nation(n), c.score(n)});
    CANDIDATE_ORDER order;
    order.renewed();
    for (int step = 0; step < 3; ++step) {
      // The first step sorts in full; then a third of the rows, then all, are given new scores.
      for (int row = 0; step > 0 && row < c.rows; ++row) {
        if (step == 1 && row % 3 != 0) continue;
        table[static_cast<size_t>(row)].score = c.score(n);
        order.marks(table.size())[row] |= 1;
      }
      std::vector<CANDIDATE> sorted = table;
      std::sort(sorted.begin(), sorted.end(), before);
      order.put_in_order(table);
      EXPECT_TRUE(same(table, sorted)) << c.what << ", step " << step;
    }
  }
}

}  // namespace
