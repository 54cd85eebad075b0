// The clubs in the order the interest in an available player walks them, with what the walk reads
// of each club's record (its nation, whether it is a national side, its reputation) kept side by
// side, so that the walk passes over the clubs it cuts without reading their records. The
// reputations are read again when club_reputation_writes() moved, everything when the club order
// or the club table changed.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;

struct INTEREST_WALK_ROW {
  int32_t id;           // the club's id (its place in the club order)
  int32_t nation;       // its nation's id, db_nation_count without one
  int16_t reputation;
  bool national_side;
};

class INTEREST_WALK {
 public:
  // The rows in the club order, as the records stand now.
  const std::vector<INTEREST_WALK_ROW>& rows();
  // Whether every row holds what the club order and the records hold (for a checking run).
  bool matches_records() const;

 private:
  void build();
  void read_reputations();

  std::vector<INTEREST_WALK_ROW> rows_;
  // What the rows were built from.
  std::vector<int32_t> order_;
  const CLUB* clubs_ = nullptr;
  int32_t club_count_ = -1;
  int32_t nation_count_ = -1;
  uint64_t writes_ = 0;
};
