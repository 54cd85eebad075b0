// The run-in's people due by day: everyone filed with the end of his main contract under that day,
// and everyone written since he was filed (watched), so that a run-in Evening reaches only those
// whose contract may end that day and passes the rest by unread. Made by a walk through everyone
// (the run-in's first Evening); an entry filed again under another day stays under the old one too
// and is passed by there, as his entry no longer ends that day.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class RUN_IN_DUE_INDEX {
 public:
  // No index: the next run-in Evening walks everyone.
  void forget();
  // Made by a walk through a staff table of `people` entries, each filed through `file`.
  void made_for(int32_t people) { people_ = people; }
  // Whether it was made for a table of this size and holds since.
  bool holds(int32_t people) const { return people_ >= 0 && people_ == people; }
  // The person filed with this end (INT32_MAX: none, he is never due).
  void file(int32_t person, int32_t end) {
    if (end != INT32_MAX) ends_[end].push_back(person);
  }
  // The person was written since he was filed.
  void watch(int32_t person) { watched_.push_back(person); }
  // Those due on day `now` (filed with that end, or watched since): in staff order, each once; the
  // index forgets them (those watched are filed again as they are reached).
  std::vector<int32_t> take_due(int32_t now);
  // Those watched since the last take who come after `person` in the staff table, taken into `due`
  // (in staff order, each once) from place `from` on; the others stay for the next Evening.
  void take_watched_after(int32_t person, std::vector<int32_t>& due, size_t from);
  // Whether the person was watched since the last take (for the check mode).
  bool watched(int32_t person) const;

 private:
  std::map<int32_t, std::vector<int32_t>> ends_;
  std::vector<int32_t> watched_;
  int32_t people_ = -1;
};
