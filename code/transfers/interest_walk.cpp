// The interest walk's rows: built from the club order and the club records, reputations read
// again after they were written, open needs kept as handed in, the planning clubs' places taken.
#include "code/transfers/interest_walk.h"

#include <algorithm>

#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/sort_orders.h"

namespace {
INTEREST_WALK_ROW row_of(int32_t id) {
  INTEREST_WALK_ROW row{id, db_nation_count, KEPT_NEEDS{}, 0, false, false};
  if (id < 0 || id >= db_club_count) return row;
  const CLUB& club = db_clubs[id];
  row.nation = club.nation ? club.nation->id : db_nation_count;
  row.reputation = club.reputation;
  row.national_side = club_is_national_side(&club);
  return row;
}

bool same_row(const INTEREST_WALK_ROW& a, const INTEREST_WALK_ROW& b) {
  return a.id == b.id && a.nation == b.nation && a.reputation == b.reputation && a.national_side == b.national_side;
}
}  // namespace

const std::vector<INTEREST_WALK_ROW>& INTEREST_WALK::rows() {
  if (clubs_ != db_clubs || club_count_ != db_club_count || nation_count_ != db_nation_count || order_ != db_club_order)
    build();
  else if (writes_ != club_reputation_writes())
    read_reputations();
  return rows_;
}

void INTEREST_WALK::build() {
  order_ = db_club_order;
  clubs_ = db_clubs;
  club_count_ = db_club_count;
  nation_count_ = db_nation_count;
  writes_ = club_reputation_writes();
  planning_known_ = false;
  rows_.clear();
  rows_.reserve(order_.size());
  places_.assign(static_cast<size_t>(std::max(club_count_, 0)), -1);
  for (int32_t id : order_) {
    if (id >= 0 && id < club_count_ && places_[static_cast<size_t>(id)] < 0)
      places_[static_cast<size_t>(id)] = static_cast<int32_t>(rows_.size());
    rows_.push_back(row_of(id));
  }
}

void INTEREST_WALK::keep_needs(int32_t club, const KEPT_NEEDS& needs) {
  if (club < 0 || static_cast<size_t>(club) >= places_.size() || places_[static_cast<size_t>(club)] < 0) return;
  INTEREST_WALK_ROW& row = rows_[static_cast<size_t>(places_[static_cast<size_t>(club)])];
  row.needs = needs;
  row.needs_kept = true;
}

void INTEREST_WALK::forget_needs(int32_t club) {
  if (club >= 0 && static_cast<size_t>(club) < places_.size() && places_[static_cast<size_t>(club)] >= 0)
    rows_[static_cast<size_t>(places_[static_cast<size_t>(club)])].needs_kept = false;
}

void INTEREST_WALK::forget_all_needs() {
  for (INTEREST_WALK_ROW& row : rows_) row.needs_kept = false;
}

void INTEREST_WALK::read_reputations() {
  writes_ = club_reputation_writes();
  for (INTEREST_WALK_ROW& row : rows_)
    if (row.id >= 0 && row.id < db_club_count) row.reputation = db_clubs[row.id].reputation;
}

bool INTEREST_WALK::matches_records() const {
  if (rows_.size() != db_club_order.size()) return false;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].id != db_club_order[i] || !same_row(rows_[i], row_of(db_club_order[i]))) return false;
  return true;
}

