// The clubs in the order the interest in an available player walks them, with what the walk reads
// of each club's record (its nation, whether it is a national side, its reputation) kept side by
// side, so that the walk passes over the clubs it cuts without reading their records. The
// reputations are read again when club_reputation_writes() moved, everything when the club order
// or the club table changed. Each row also keeps a copy of the club's open needs as the shortlists
// worked them out last (their mask, budget and renewal shares, and the date they hold to), handed
// in and forgotten by the shortlists, so that the walk reads them in sequence.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CLUB;

// A club's open player needs as the shortlists work them out.
struct KEPT_NEEDS {
  uint64_t mask = 0;  // need_position_bit of each
  DATE until;         // they hold while the date is not past this
  int32_t budget = 0;       // the largest budget among them
  uint8_t shares = 0x0F;    // a bit for each renewal share none of them stays under
};

struct INTEREST_WALK_ROW {
  int32_t id;           // the club's id (its place in the club order)
  int32_t nation;       // its nation's id, db_nation_count without one
  KEPT_NEEDS needs;     // valid while `needs_kept`
  int16_t reputation;
  bool national_side;
  bool needs_kept;
};

class INTEREST_WALK {
 public:
  // The rows in the club order, as the records stand now.
  const std::vector<INTEREST_WALK_ROW>& rows();
  // Whether every row holds what the club order and the records hold (for a checking run).
  bool matches_records() const;
  // The club's open needs as just worked out, kept in its row (the first, should the order hold
  // the club twice); `forget_needs` when they may have changed, `forget_all_needs` when every
  // club's may have.
  void keep_needs(int32_t club, const KEPT_NEEDS& needs);
  void forget_needs(int32_t club);
  void forget_all_needs();

 private:
  void build();
  void read_reputations();

  std::vector<INTEREST_WALK_ROW> rows_;
  std::vector<int32_t> places_;  // by club id: its row, -1 none
  // What the rows were built from.
  std::vector<int32_t> order_;
  const CLUB* clubs_ = nullptr;
  int32_t club_count_ = -1;
  int32_t nation_count_ = -1;
  uint64_t writes_ = 0;
};
