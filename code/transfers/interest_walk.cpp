// The interest walk's rows: built from the club order and the club records, reputations read
// again after they were written, open needs kept as handed in, the planning clubs' places taken.
#include "code/transfers/interest_walk.h"

#include <algorithm>

#include "code/database/club_reputation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/sort_orders.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"

namespace {
constexpr uint64_t EVERY_NEED = ~uint64_t{0};

DATE far_date() { return DATE::from_day_of_year(0, INT16_MAX); }


INTEREST_WALK_ROW row_of(int32_t id) {
  INTEREST_WALK_ROW row{id, db_nation_count, KEPT_NEEDS{}, 0, false, false,
                        static_cast<int8_t>(TRANSFER_MANAGER::compensation_side(nullptr))};
  if (id < 0 || id >= db_club_count) return row;
  const CLUB& club = db_clubs[id];
  row.nation = club.nation ? club.nation->id : db_nation_count;
  row.compensation_side = static_cast<int8_t>(TRANSFER_MANAGER::compensation_side(club.nation));
  row.reputation = club.reputation;
  row.national_side = club_is_national_side(&club);
  return row;
}

bool same_row(const INTEREST_WALK_ROW& a, const INTEREST_WALK_ROW& b) {
  return a.id == b.id && a.nation == b.nation && a.reputation == b.reputation && a.national_side == b.national_side &&
         a.compensation_side == b.compensation_side;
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
  if (planning_known_) set_masks(static_cast<size_t>(places_[static_cast<size_t>(club)]));
}

void INTEREST_WALK::forget_needs(int32_t club) {
  if (club < 0 || static_cast<size_t>(club) >= places_.size() || places_[static_cast<size_t>(club)] < 0) return;
  const size_t row = static_cast<size_t>(places_[static_cast<size_t>(club)]);
  rows_[row].needs_kept = false;
  if (planning_known_) set_masks(row);
}

void INTEREST_WALK::forget_all_needs() {
  for (INTEREST_WALK_ROW& row : rows_) row.needs_kept = false;
  std::fill(masks_.begin(), masks_.end(), EVERY_NEED);
  std::fill(adult_masks_.begin(), adult_masks_.end(), EVERY_NEED);
  std::fill(budgets_.begin(), budgets_.end(), PLACE_BUDGET{});
}

void INTEREST_WALK::take_masks() {
  planning_at_.assign(rows_.size(), -1);
  masks_.assign(planning_.size(), EVERY_NEED);
  adult_masks_.assign(planning_.size(), EVERY_NEED);
  budgets_.assign(planning_.size(), PLACE_BUDGET{});
  masks_until_ = far_date();
  for (size_t k = 0; k < planning_.size(); ++k) {
    planning_at_[static_cast<size_t>(planning_[k])] = static_cast<int32_t>(k);
    set_masks(static_cast<size_t>(planning_[k]));
  }
}

void INTEREST_WALK::expire_masks() {
  if (!(masks_until_ < current_date)) return;
  masks_until_ = far_date();
  for (int32_t row : planning_) set_masks(static_cast<size_t>(row));
}

void INTEREST_WALK::set_masks(size_t row) {
  const int32_t k = planning_at_[row];
  if (k < 0) return;
  const INTEREST_WALK_ROW& r = rows_[row];
  const bool holds = r.needs_hold(current_date);
  masks_[static_cast<size_t>(k)] = holds ? r.needs.mask : EVERY_NEED;
  adult_masks_[static_cast<size_t>(k)] = holds ? r.needs.adult_mask : EVERY_NEED;
  budgets_[static_cast<size_t>(k)] = place_budget(r, current_date);
  if (holds && r.needs.until < masks_until_) masks_until_ = r.needs.until;
}

bool INTEREST_WALK::planning_masks_match() const {
  if (!planning_known_) return true;
  for (size_t k = 0; k < planning_.size(); ++k) {
    const INTEREST_WALK_ROW& r = rows_[static_cast<size_t>(planning_[k])];
    const bool holds = r.needs_hold(current_date);
    if (masks_[k] != (holds ? r.needs.mask : EVERY_NEED) || adult_masks_[k] != (holds ? r.needs.adult_mask : EVERY_NEED) ||
        !(budgets_[k] == place_budget(r, current_date)))
      return false;
  }
  return true;
}

void INTEREST_WALK::read_reputations() {
  writes_ = club_reputation_writes();
  for (size_t n = 0; n < rows_.size(); ++n) {
    INTEREST_WALK_ROW& row = rows_[n];
    if (row.id < 0 || row.id >= db_club_count || row.reputation == db_clubs[row.id].reputation) continue;
    row.reputation = db_clubs[row.id].reputation;
    // The budget beside its planning place reads the reputation.
    if (planning_known_) set_masks(n);
  }
}

bool INTEREST_WALK::matches_records() const {
  if (rows_.size() != db_club_order.size()) return false;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].id != db_club_order[i] || !same_row(rows_[i], row_of(db_club_order[i]))) return false;
  return true;
}

