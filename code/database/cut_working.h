#pragma once
// Working memory and quota lists shared by the cuts of a new game's database
// (code/database/size_selection.h).
#include <cstddef>
#include <cstdint>
#include <vector>

struct NATION;

// Sizes the vector to `count` zeroed values; false when memory runs out (or the tests ask for a
// failure). A cut has all its working memory before it changes anything.
bool cut_allocate(std::vector<int32_t>& values, size_t count);
bool cut_allocate(std::vector<uint8_t>& values, size_t count);

// The nation's competitions run in this game.
bool nation_played(const NATION* nation);

// Per-nation lists of the best records by a key: up to `capacity` per nation. While a list is
// below its quota every offer joins it; once full, an offer with a strictly higher key than the
// weakest entry replaces it, and the weakest is found again (the first of equal keys).
class QUOTA_LISTS {
 public:
  bool allocate(int32_t nations, int32_t capacity);
  void offer(int32_t nation, int32_t quota, int32_t id, int32_t key);
  // Sets the mark of every listed id to 1.
  void mark(std::vector<uint8_t>& marks) const;
  int32_t size(int32_t nation) const { return counts_[static_cast<size_t>(nation)]; }

 private:
  size_t slot(int32_t nation, int32_t entry) const {
    return static_cast<size_t>(nation) * static_cast<size_t>(capacity_) +
           static_cast<size_t>(entry);
  }
  int32_t capacity_ = 0;
  std::vector<int32_t> ids_, keys_, counts_, weakest_;
};

// The new position of an old index: -1 when the record was dropped or the index lies outside
// the old table.
inline int32_t cut_mapped(const std::vector<int32_t>& map, int64_t old_index) {
  return old_index >= 0 && old_index < static_cast<int64_t>(map.size())
             ? map[static_cast<size_t>(old_index)]
             : -1;
}

// A link that follows its record to the new position, or is cleared when the record was dropped.
template <class RECORD>
void cut_relink(const std::vector<int32_t>& map, RECORD* table, RECORD*& link) {
  if (!link) return;
  int32_t position = cut_mapped(map, link - table);
  link = position >= 0 ? &table[position] : nullptr;
}
