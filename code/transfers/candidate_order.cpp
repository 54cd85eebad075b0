// A candidate table put back in order from the rows whose scores changed (see candidate_order.h).
#include "code/transfers/candidate_order.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "code/transfers/shortlists.h"
#include "platform/system.h"

namespace {

// A lambda, so that the sorts call the order in place rather than through a pointer.
constexpr auto before = [](const CANDIDATE& a, const CANDIDATE& b) {
  if (a.score != b.score) return a.score < b.score;
  if (a.nation != b.nation) return a.nation < b.nation;
  return a.person < b.person;
};

}  // namespace

bool CANDIDATE_ORDER::put_in_order(std::vector<CANDIDATE>& table) {
  const bool moved = !std::is_sorted(table.begin(), table.end(), before);
  if (moved && kept_ && marked_.size() == table.size()) merge_checked(table);
  else if (moved) std::sort(table.begin(), table.end(), before);
  marked_.assign(table.size(), 0);
  kept_ = true;
  return moved;
}

void CANDIDATE_ORDER::merge_checked(std::vector<CANDIDATE>& table) {
  static const bool checking = platform::env_switch_on("KZ_CHECK_CANDIDATE_FACTS");
  if (!checking) return merge_marked(table);
  std::vector<CANDIDATE> sorted = table;
  std::sort(sorted.begin(), sorted.end(), before);
  merge_marked(table);
  for (size_t row = 0; row < table.size(); ++row) {
    if (!before(table[row], sorted[row]) && !before(sorted[row], table[row])) continue;
    std::fprintf(stderr, "row %zu of a candidate table put back in order holds person %d where a sort puts %d\n", row,
                 table[row].person, sorted[row].person);
    std::abort();
  }
}

void CANDIDATE_ORDER::merge_marked(std::vector<CANDIDATE>& table) {
  moved_.clear();
  // The rows before the first marked one stay where they are.
  const size_t first = static_cast<size_t>(std::find(marked_.begin(), marked_.end(), 1) - marked_.begin());
  // Rows out of order with none marked were written without a mark: only a full sort is sure.
  if (first == table.size()) return std::sort(table.begin(), table.end(), before);
  // The rows and marks are taken apart from their vectors, as the loops write rows through them.
  const size_t rows = table.size();
  CANDIDATE* const row_at = table.data();
  const uint8_t* const marks = marked_.data();
  size_t kept = first;
  for (size_t row = first; row < rows; ++row) {
    if (marks[row]) moved_.push_back(row_at[row]);
    else row_at[kept++] = row_at[row];
  }
  std::sort(moved_.begin(), moved_.end(), before);
  // From the back, so that no row kept is written over before it is read.
  const CANDIDATE* const moved = moved_.data();
  size_t out = rows, from = kept, next = moved_.size();
  while (next > 0) {
    if (from > 0 && before(moved[next - 1], row_at[from - 1])) row_at[--out] = row_at[--from];
    else row_at[--out] = moved[--next];
  }
}
