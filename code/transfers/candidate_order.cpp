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

// Below this many rows a comparison sort is the quicker.
constexpr size_t FEWEST_TO_COUNT = 1024;
constexpr int DIGIT_BITS = 11;
constexpr size_t DIGITS = size_t{1} << DIGIT_BITS;

int bits_for(uint32_t most) { return most == 0 ? 0 : 32 - __builtin_clz(most); }

// Sorts the keys by counting, DIGIT_BITS bits a pass from the lowest; a pass is left out where
// every key holds the same digit.
void count_sort(std::vector<uint64_t>& keys, std::vector<uint64_t>& spare) {
  spare.resize(keys.size());
  for (int shift = 0; shift < 64; shift += DIGIT_BITS) {
    uint32_t starts[DIGITS] = {};
    for (const uint64_t k : keys) ++starts[k >> shift & (DIGITS - 1)];
    if (starts[keys[0] >> shift & (DIGITS - 1)] == keys.size()) continue;
    uint32_t at = 0;
    for (uint32_t& start : starts) {
      const uint32_t n = start;
      start = at;
      at += n;
    }
    for (const uint64_t k : keys) spare[starts[k >> shift & (DIGITS - 1)]++] = k;
    keys.swap(spare);
  }
}

}  // namespace

void CANDIDATE_ORDER::sort_rows(CANDIDATE* rows, size_t count) {
  // Where the nations and people fit in 32 bits together, each row becomes one key whose order is
  // the rows' (the score with its sign flipped, above the nation and the person), and the keys are
  // sorted by counting: no two different rows tie, so any sort comes to the same rows in the same
  // places.
  // A nation below -1 comes to a number too large to share the bits.
  const auto nation_of = [](const CANDIDATE& c) { return static_cast<uint32_t>(c.nation) + 1u; };
  uint32_t most_nation = 0, most_person = 0;
  bool fits = count >= FEWEST_TO_COUNT && count <= UINT32_MAX;
  for (size_t i = 0; fits && i < count; ++i) {
    fits = rows[i].person >= 0;
    most_nation = std::max(most_nation, nation_of(rows[i]));
    most_person = std::max(most_person, static_cast<uint32_t>(rows[i].person));
  }
  const int person_bits = bits_for(most_person);
  if (!fits || person_bits + bits_for(most_nation) > 32) return std::sort(rows, rows + count, before);
  keys_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint64_t low = uint64_t{nation_of(rows[i])} << person_bits | static_cast<uint32_t>(rows[i].person);
    keys_[i] = uint64_t{static_cast<uint32_t>(rows[i].score) ^ 0x80000000u} << 32 | low;
  }
  count_sort(keys_, spare_);
  const uint32_t person_mask = static_cast<uint32_t>((uint64_t{1} << person_bits) - 1);
  for (size_t i = 0; i < count; ++i) {
    const auto low = static_cast<uint32_t>(keys_[i]);
    rows[i] = {static_cast<int32_t>(low & person_mask), static_cast<int32_t>(low >> person_bits) - 1,
               static_cast<int32_t>(static_cast<uint32_t>(keys_[i] >> 32) ^ 0x80000000u)};
  }
}

bool CANDIDATE_ORDER::put_in_order(std::vector<CANDIDATE>& table) {
  const bool moved = !std::is_sorted(table.begin(), table.end(), before);
  if (moved && kept_ && marked_.size() == table.size()) merge_checked(table);
  else if (moved) sort_rows(table.data(), table.size());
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
  if (first == table.size()) return sort_rows(table.data(), table.size());
  // The rows and marks are taken apart from their vectors, as the loops write rows through them.
  const size_t rows = table.size();
  CANDIDATE* const row_at = table.data();
  const uint8_t* const marks = marked_.data();
  size_t kept = first;
  for (size_t row = first; row < rows; ++row) {
    if (marks[row]) moved_.push_back(row_at[row]);
    else row_at[kept++] = row_at[row];
  }
  sort_rows(moved_.data(), moved_.size());
  // From the back, so that no row kept is written over before it is read.
  const CANDIDATE* const moved = moved_.data();
  size_t out = rows, from = kept, next = moved_.size();
  while (next > 0) {
    if (from > 0 && before(moved[next - 1], row_at[from - 1])) row_at[--out] = row_at[--from];
    else row_at[--out] = moved[--next];
  }
}
