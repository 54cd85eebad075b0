// The clubs in the order the interest in an available player walks them, with what the walk reads
// of each club's record (its nation and that nation's side of the compensation fee, whether it is
// a national side, its reputation) kept side by side, so that the walk passes over the clubs it
// cuts without reading their records. The
// reputations are read again when club_reputation_writes() moved, everything when the club order
// or the club table changed. Each row also keeps a copy of the club's open needs as the shortlists
// worked them out last (their mask, that of those no prospect's, budget and renewal shares, and
// the date they hold to), handed in and forgotten by the shortlists, so that the walk reads them
// in sequence. Beside the rows, the
// places of the clubs that plan transfers, taken from the shortlists' club states whenever their
// count of state writes moved, so that the walk passes over the other clubs without a look; and
// beside each place the masks of its row's kept needs (every bit while it keeps none that hold
// today), so that the walk passes over a planning club whose needs miss the player's positions
// without reading its row, and what its budget test reads of the row, so that it passes over one
// whose needs are beyond its budget for him without reading the row either.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/date.h"

struct CLUB;

// A club's open player needs as the shortlists work them out.
struct KEPT_NEEDS {
  uint64_t mask = 0;  // need_position_bit of each
  DATE until;         // they hold while the date is not past this
  int32_t budget = 0;       // the largest budget among them
  uint8_t shares = 0x0F;    // a bit for each renewal share none of them stays under
  uint64_t adult_mask = 0;  // need_position_bit of each that is no prospect's (ROLE_PROSPECT)
};

struct INTEREST_WALK_ROW {
  int32_t id;           // the club's id (its place in the club order)
  int32_t nation;       // its nation's id, db_nation_count without one
  KEPT_NEEDS needs;     // valid while `needs_kept`
  int16_t reputation;
  bool national_side;
  bool needs_kept;
  int8_t compensation_side;  // TRANSFER_MANAGER::compensation_side of its nation

  // Whether the row keeps open needs that hold on the day.
  bool needs_hold(DATE day) const { return needs_kept && !(needs.until < day); }
};

// The value a player's must pass to be over a budget of needs at a club of the reputation given:
// 1.3 times the budget below a reputation of 7000, beyond every value from 7000 up (such a club's
// budget passes nobody over).
inline double budget_bar(int16_t reputation, int32_t budget) {
  return reputation < 7000 ? 1.3 * budget : std::numeric_limits<double>::infinity();
}

// What the walk's budget test reads of a row: the bar of its kept needs' largest budget (beyond
// every value while it keeps none that hold), that budget, the renewal shares none of them stays
// under and its nation's compensation side.
struct PLACE_BUDGET {
  double bar = std::numeric_limits<double>::infinity();
  int32_t budget = 0;
  uint8_t shares = 0;
  int8_t compensation_side = 0;

  bool operator==(const PLACE_BUDGET&) const = default;
};

// The row's PLACE_BUDGET on the day.
inline PLACE_BUDGET place_budget(const INTEREST_WALK_ROW& row, DATE day) {
  if (!row.needs_hold(day)) return PLACE_BUDGET{};
  return {budget_bar(row.reputation, row.needs.budget), row.needs.budget, row.needs.shares, row.compensation_side};
}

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
  // The places in rows() of the clubs `plans(id)` holds for, in walk order, taken again when
  // `written` (the shortlists' count of club-state writes) differs from the last time or the rows
  // were built again since. Asked after rows().
  template <class PLANS>
  const std::vector<int32_t>& planning_places(uint64_t written, PLANS&& plans);
  // The places as last taken (while `written` has not moved since, what planning_places answers).
  const std::vector<int32_t>& planning_places() const { return planning_; }
  // Beside each of those places, the mask of the open needs its row keeps (`adult`: of those no
  // prospect's) while they hold today, every bit set while it keeps none; kept in step with
  // keep_needs and the forgetting, and read again from the rows when a kept date has passed (by
  // planning_places).
  const std::vector<uint64_t>& planning_masks(bool adult) const { return adult ? adult_masks_ : masks_; }
  // Beside each of those places, its row's place_budget today, kept in step with the masks and
  // with the reputations read again.
  const std::vector<PLACE_BUDGET>& planning_budgets() const { return budgets_; }
  // Whether each of those masks and budgets is what the rows keep today (for a checking run).
  bool planning_masks_match() const;
  // Whether they are what `plans` holds for now (for a checking run).
  template <class PLANS>
  bool planning_matches(PLANS&& plans) const;

 private:
  void build();
  void read_reputations();
  // The masks beside the planning places read from the rows, after the places were taken or once
  // a kept date is past.
  void take_masks();
  void expire_masks();
  void set_masks(size_t row);

  std::vector<INTEREST_WALK_ROW> rows_;
  std::vector<int32_t> places_;  // by club id: its row, -1 none
  // What the rows were built from.
  std::vector<int32_t> order_;
  const CLUB* clubs_ = nullptr;
  int32_t club_count_ = -1;
  int32_t nation_count_ = -1;
  uint64_t writes_ = 0;
  std::vector<int32_t> planning_;
  uint64_t planning_written_ = 0;
  bool planning_known_ = false;  // false from a build of the rows until taken
  std::vector<uint64_t> masks_, adult_masks_;  // beside planning_
  std::vector<PLACE_BUDGET> budgets_;          // beside planning_
  std::vector<int32_t> planning_at_;           // by row: its place in planning_, -1 none
  DATE masks_until_;  // the earliest date a known mask holds to
};

template <class PLANS>
const std::vector<int32_t>& INTEREST_WALK::planning_places(uint64_t written, PLANS&& plans) {
  if (planning_known_ && planning_written_ == written) {
    expire_masks();
    return planning_;
  }
  planning_.clear();
  for (std::size_t n = 0; n < rows_.size(); ++n)
    if (plans(rows_[n].id)) planning_.push_back(static_cast<int32_t>(n));
  planning_written_ = written;
  planning_known_ = true;
  take_masks();
  return planning_;
}

template <class PLANS>
bool INTEREST_WALK::planning_matches(PLANS&& plans) const {
  std::size_t k = 0;
  for (std::size_t n = 0; n < rows_.size(); ++n) {
    if (!plans(rows_[n].id)) continue;
    if (k == planning_.size() || planning_[k] != static_cast<int32_t>(n)) return false;
    ++k;
  }
  return k == planning_.size();
}
