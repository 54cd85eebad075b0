// The working memory and the per-nation quota lists that the cuts of a new game's database share.
#include "code/database/cut_working.h"

#include <new>

#include "code/database/db_world_records.h"
#include "code/database/size_selection.h"

int32_t db_cut_failing_allocation = -1;

namespace {

template <class T>
bool sized(std::vector<T>& values, size_t count) {
  if (db_cut_failing_allocation >= 0 && db_cut_failing_allocation-- == 0) return false;
  try {
    values.assign(count, T());
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

bool cut_allocate(std::vector<int32_t>& values, size_t count) { return sized(values, count); }
bool cut_allocate(std::vector<uint8_t>& values, size_t count) { return sized(values, count); }

bool nation_played(const NATION* nation) { return nation && nation->flags != 0; }

bool QUOTA_LISTS::allocate(int32_t nations, int32_t capacity) {
  capacity_ = capacity;
  size_t entries = static_cast<size_t>(nations) * static_cast<size_t>(capacity);
  return cut_allocate(ids_, entries) && cut_allocate(keys_, entries) &&
         cut_allocate(counts_, static_cast<size_t>(nations)) &&
         cut_allocate(weakest_, static_cast<size_t>(nations));
}

void QUOTA_LISTS::offer(int32_t nation, int32_t quota, int32_t id, int32_t key) {
  if (quota > capacity_) quota = capacity_;
  int32_t& count = counts_[static_cast<size_t>(nation)];
  int32_t& weakest = weakest_[static_cast<size_t>(nation)];
  if (count < quota) {
    if (count == 0 || key < keys_[slot(nation, weakest)]) weakest = count;
    ids_[slot(nation, count)] = id;
    keys_[slot(nation, count)] = key;
    ++count;
    return;
  }
  if (count == 0 || key <= keys_[slot(nation, weakest)]) return;
  ids_[slot(nation, weakest)] = id;
  keys_[slot(nation, weakest)] = key;
  weakest = 0;
  for (int32_t e = 1; e < count; ++e) {
    if (keys_[slot(nation, e)] < keys_[slot(nation, weakest)]) weakest = e;
  }
}

void QUOTA_LISTS::mark(std::vector<uint8_t>& marks) const {
  for (size_t nation = 0; nation < counts_.size(); ++nation) {
    for (int32_t e = 0; e < counts_[nation]; ++e) {
      marks[static_cast<size_t>(ids_[slot(static_cast<int32_t>(nation), e)])] = 1;
    }
  }
}
