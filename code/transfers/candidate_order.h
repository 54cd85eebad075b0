// Puts a candidate table back in order after its scores change: the rows whose scores changed
// since the table was last in order are marked, taken out, put in order among themselves and merged
// back with the rest (which kept their order), in place of moving each row back one step at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CANDIDATE;

// The order is by score ascending, then nation, then person: one in which no two different rows
// tie, so that every way of sorting a table comes to the same rows in the same places.
class CANDIDATE_ORDER {
 public:
  // The table's rows were written afresh (built or read): their order is not known.
  void renewed() {
    kept_ = false;
    marked_.clear();
  }
  // The marks of the table's `rows` rows, a byte a row: a row whose score changed is marked by
  // or-ing 1 into its byte (the marks of a table whose order is not known are not read).
  uint8_t* marks(size_t rows) {
    if (marked_.size() != rows) marked_.assign(rows, 0);
    return marked_.data();
  }
  // Puts the table in order; whether any row moved.
  bool put_in_order(std::vector<CANDIDATE>& table);

 private:
  // Merges the marked rows, put in order, back among the rest, whose order they kept; a checking
  // run (KZ_CHECK_CANDIDATE_FACTS) sorts the table in full as well and ends the run on a difference.
  void merge_checked(std::vector<CANDIDATE>& table);
  void merge_marked(std::vector<CANDIDATE>& table);
  // Sorts the rows into the order.
  void sort_rows(CANDIDATE* rows, size_t count);
  bool kept_ = false;            // the rows not marked are in order among themselves
  std::vector<uint8_t> marked_;  // by row: its score changed since the table was last in order
  std::vector<CANDIDATE> moved_;  // merge_marked's scratch
  std::vector<uint64_t> keys_, spare_;  // sort_rows' scratch
};
