// LANGUAGE_INDEX: where each person's entries stand in the statistics store's language list while
// the list is in order (staff id, then language), so that a look-up reads his few rows in place of
// searching the whole list; most people have no entry, and a small table of one bit a person
// answers for them without reading his rows. The list's writers keep it: an entry put in or taken
// out moves every later person's rows by one, a sort or a load builds it afresh.
#pragma once
#include <cstdint>
#include <vector>

#include "code/careers/records.h"

class LANGUAGE_INDEX {
 public:
  // His rows are [first, end); first == end when he has none.
  struct ROWS {
    int32_t first;
    int32_t end;
  };

  // Built from the first `count` entries, which must be in order; an entry with a negative staff id
  // leaves the index empty. It covers the ids below `staff_count` and every id in the list.
  void build(const LANGUAGE_SKILL* entries, int32_t count, int32_t staff_count);
  // Not kept: look-ups must search the list.
  void clear() {
    first_.clear();
    has_entries_.clear();
  }
  bool kept() const { return !first_.empty(); }
  // Whether the index answers for the id (kept and within its range).
  bool covers(int32_t staff_id) const {
    return staff_id >= 0 && static_cast<size_t>(staff_id) + 1 < first_.size();
  }
  // `by` of his entries were put into (taken out of, for a negative `by`) the list in order: the
  // rows of every person after him move by as many, and his bit follows his rows. He must be
  // covered.
  void shift_after(int32_t staff_id, int by);
  // Whether a covered person has any entry.
  bool has_entries(int32_t staff_id) const {
    const auto at = static_cast<size_t>(staff_id);
    return (has_entries_[at / 64] >> (at % 64)) & 1;
  }
  ROWS rows_of(int32_t staff_id) const {
    const auto at = static_cast<size_t>(staff_id);
    return ROWS{first_[at], first_[at + 1]};
  }
  // Asks for what a look-up of a covered id reads of the index (his bit and his rows' bounds) ahead
  // of it. Always inlined: a function made of prefetches alone would be dropped uncalled.
  [[gnu::always_inline]] void prefetch(int32_t staff_id) const {
    const auto at = static_cast<size_t>(staff_id);
    __builtin_prefetch(&has_entries_[at / 64]);
    __builtin_prefetch(&first_[at]);
    __builtin_prefetch(&first_[at + 1]);
  }

 private:
  // The first row of each covered id, and after them the count of entries in use.
  std::vector<int32_t> first_;
  // One bit a covered id: set when his rows are not empty.
  std::vector<uint64_t> has_entries_;
  void mark(int32_t staff_id);
};

// Whether KZ_CHECK_LANGUAGE_INDEX is set: every look-up the index answers is searched for in the
// whole list as well, and a difference ends the run with an error box.
bool language_index_check_mode();
