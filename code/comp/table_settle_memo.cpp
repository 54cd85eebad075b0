// The kept rows of a league table's last settle, and their comparison with the rows as they stand.
#include "code/comp/table_settle_memo.h"

#include <cstring>

namespace {

bool same_block(const TABLE_BLOCK& a, const TABLE_BLOCK& b) {
  return a.reserved == b.reserved && a.played == b.played && a.won == b.won && a.drawn == b.drawn &&
         a.lost == b.lost && a.goals_for == b.goals_for && a.goals_against == b.goals_against && a.points == b.points;
}

bool same_row(const LEAGUE_TABLE_ROW& a, const LEAGUE_TABLE_ROW& b) {
  return a.club == b.club && a.position == b.position && a.head_to_head == b.head_to_head &&
         a.position_history == b.position_history && same_block(a.total, b.total) && same_block(a.home, b.home) &&
         same_block(a.away, b.away) && a.fate == b.fate && a.reserve_side == b.reserve_side &&
         a.best_position == b.best_position && a.worst_position == b.worst_position;
}

size_t bytes(int count) { return static_cast<size_t>(count) * sizeof(LEAGUE_TABLE_ROW); }

}  // namespace

TABLE_SETTLE_MEMO::KEY TABLE_SETTLE_MEMO::key_of(const LEAGUE& league) {
  KEY key;
  key.rows = league.table;
  key.count = league.team_count;
  key.compare_callback = league.compare_callback;
  key.table_selector = league.table_selector;
  key.decider_pending = league.decider_pending;
  key.rounds = league.rounds;
  key.stage_index = league.stage_index;
  key.win_points = league.win_points;
  key.active = league.active;
  std::memcpy(key.tie_breaks, league.tie_breaks, sizeof key.tie_breaks);
  return key;
}

// Bytes that differ only in padding count as different: that costs a sort, never a wrong table.
bool TABLE_SETTLE_MEMO::given_again(const KEY& key, const LEAGUE_TABLE_ROW* rows) const {
  return kept_ && key == key_ && key.count > 0 && std::memcmp(rows, given_.data(), bytes(key.count)) == 0;
}

void TABLE_SETTLE_MEMO::copy_made(LEAGUE_TABLE_ROW* rows) const {
  std::memcpy(static_cast<void*>(rows), made_.data(), bytes(key_.count));
}

void TABLE_SETTLE_MEMO::keep_given(const KEY& key, const LEAGUE_TABLE_ROW* rows) {
  kept_ = false;
  key_ = key;
  if (key.count <= 0) return;
  given_.resize(static_cast<size_t>(key.count));
  std::memcpy(static_cast<void*>(given_.data()), rows, bytes(key.count));
}

void TABLE_SETTLE_MEMO::keep_made(const LEAGUE_TABLE_ROW* rows) {
  if (key_.count <= 0) return;
  made_.resize(static_cast<size_t>(key_.count));
  std::memcpy(static_cast<void*>(made_.data()), rows, bytes(key_.count));
  kept_ = true;
  ++made_version_;
}

bool TABLE_SETTLE_MEMO::matches_made(const LEAGUE_TABLE_ROW* rows) const {
  for (int i = 0; i < key_.count; ++i)
    if (!same_row(rows[i], made_[static_cast<size_t>(i)])) return false;
  return true;
}
