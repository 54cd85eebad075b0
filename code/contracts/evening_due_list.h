// The people an even Evening must look at when it follows an odd one, by place in the staff table;
// the rest it passes by with nothing to do (an even day values nobody). Made by the odd Evening's
// walk from each person's entry as it leaves him, marked again by every writer that has a person
// filed again (watch) and by the market as it marks an agreed future transfer, and read by the
// next Evening's walk alone. Beside the people it keeps what
// it was made for: that Evening's day and half-year mark (ordered numbers, year * 65536 + day),
// the staff table's size and the clubs the computer ran when it was made; the walk follows it
// only while all of them still hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class EVENING_DUE_LIST {
 public:
  // A list of `people`, none due yet, for the Evening of `day` with half-year mark `mark`; the
  // clubs the computer runs are those `human_run` (the pass's answers, by place in the club table;
  // null: none known) holds as no human's.
  void start(int32_t day, int32_t mark, int32_t people, const int8_t* human_run, int32_t clubs);
  // No list: the next Evening walks everyone.
  void drop() { day_ = NONE; }
  // Person due (outside the list: nothing). A person marked stays due: marked by a writer before
  // the walk that made the list reached him, he is reached the next Evening and passed by there if
  // nothing is due.
  void mark(int32_t person) {
    if (person >= 0 && person < people_) bits_[static_cast<size_t>(person) >> 6] |= uint64_t{1} << (person & 63);
  }
  bool due(int32_t person) const { return bits_[static_cast<size_t>(person) >> 6] >> (person & 63) & 1; }
  // The first person due at or after `person` (the list's size when none).
  int32_t next_from(int32_t person) const;
  // Whether a club (its place in the table) was run by the computer when the list was made.
  bool computer_run(int32_t club) const { return computer_run_[static_cast<size_t>(club)] != 0; }
  // Whether the list is for the Evening of `day` with this mark and these people, and every club
  // the computer ran then is still known to be no human's (`human_run` the pass's answers, 0: none).
  bool holds_for(int32_t day, int32_t mark, int32_t people, const int8_t* human_run, int32_t clubs) const;

 private:
  static constexpr int32_t NONE = INT32_MIN;
  std::vector<uint64_t> bits_;
  std::vector<int8_t> computer_run_;
  int32_t day_ = NONE;
  int32_t mark_ = 0;
  int32_t people_ = 0;
};
