// The language list's per-person index: built from the list in order and moved by one row for
// every later person when an entry is put in or taken out, each person's bit following his rows.
#include "code/careers/language_index.h"

#include <algorithm>
#include <cstddef>

#include "platform/system.h"

void LANGUAGE_INDEX::build(const LANGUAGE_SKILL* entries, int32_t count, int32_t staff_count) {
  int32_t covered = std::max(staff_count, 0);
  for (int32_t i = 0; i < count; ++i) {
    if (entries[i].staff_id < 0) {
      clear();
      return;
    }
    covered = std::max(covered, entries[i].staff_id + 1);
  }
  first_.assign(static_cast<size_t>(covered) + 1, count);
  // Walked from the end, each id's first row is the row of the earliest entry at or after it.
  int32_t row = count;
  for (int32_t id = covered - 1; id >= 0; --id) {
    while (row > 0 && entries[row - 1].staff_id >= id) --row;
    first_[static_cast<size_t>(id)] = row;
  }
  has_entries_.assign((static_cast<size_t>(covered) + 63) / 64, 0);
  for (int32_t id = 0; id < covered; ++id) mark(id);
}

// Every later first row moves by the same amount: eight rows a step, as the compiler turns a step
// of a fixed eight additions into a few wide ones, and the last few one by one.
void LANGUAGE_INDEX::shift_after(int32_t staff_id, int by) {
  constexpr std::ptrdiff_t STEP = 8;
  int32_t* at = first_.data() + staff_id + 1;
  int32_t* const end = by == 0 ? at : first_.data() + first_.size();
  for (; end - at >= STEP; at += STEP)
    for (std::ptrdiff_t lane = 0; lane < STEP; ++lane) at[lane] += by;
  for (; at != end; ++at) *at += by;
  mark(staff_id);
}

void LANGUAGE_INDEX::mark(int32_t staff_id) {
  const auto at = static_cast<size_t>(staff_id);
  const uint64_t bit = uint64_t{1} << (at % 64);
  if (first_[at] != first_[at + 1]) has_entries_[at / 64] |= bit;
  else has_entries_[at / 64] &= ~bit;
}

bool language_index_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_LANGUAGE_INDEX");
  return on;
}
