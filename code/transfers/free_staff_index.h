// The market's index of the non-playing staff by nation, for filling a post a move leaves empty:
// the first free person of the job and nation in staff order is found among the nation's
// non-playing staff alone, not the whole staff table. People given a nation or non-playing data
// since it was built are put on their nation's list in staff order.
#pragma once
#include <cstdint>
#include <vector>

struct NATION;
struct STAFF;

class FREE_STAFF_INDEX {
 public:
  // The first person in staff order without a club, with non-playing data, the job code `job` and
  // the nation (null: none): the same person a walk of the whole table finds; null for nobody.
  STAFF* first_free(int job, const NATION* nation);
  // The walk of the whole table the index stands for (for a checking run and the tests).
  static STAFF* first_free_plainly(int job, const NATION* nation);

 private:
  void build();
  // Puts the people written since the index last looked on their lists, or builds it again when
  // more were written than staff_identity_written keeps.
  void take_writes();
  std::vector<int32_t>& list_of(const NATION* nation);

  // By nation id in staff order, the people with non-playing data when it was built, and those
  // given a nation or non-playing data since (counted by staff_identity_writes); the last list
  // holds those without a nation or with one outside the table. Whether he is free, his job, his
  // nation and his non-playing data are read from his record at every look, so a person left on
  // a list he no longer belongs to is passed over there.
  std::vector<std::vector<int32_t>> by_nation_;
  const STAFF* staff_ = nullptr;
  int32_t staff_count_ = -1;
  const NATION* nations_ = nullptr;
  int32_t nation_count_ = -1;
  uint64_t writes_ = 0;
};
