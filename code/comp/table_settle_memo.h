// TABLE_SETTLE_MEMO: what the last settle of a league table made of its rows. A table is settled
// after every time slot, most often with no game played since the last time. The sort and the
// reachable positions read nothing but the rows (with the clubs and head-to-head records they point
// to) and the league's fields in KEY, so rows the last settle was given, under the same key, give
// the rows it gave: those are copied back in place of sorting again.
#pragma once
#include <cstdint>
#include <vector>

#include "code/comp/league.h"

class TABLE_SETTLE_MEMO {
 public:
  // The league's fields the sort and the reachable positions read.
  struct KEY {
    const LEAGUE_TABLE_ROW* rows = nullptr;
    int count = 0;
    LEAGUE_COMPARE compare_callback = nullptr;
    int32_t table_selector = 0;
    int32_t decider_pending = 0;
    int16_t rounds = 0;
    int32_t active = 0;
    int8_t stage_index = 0;
    int8_t win_points = 0;
    uint8_t tie_breaks[4] = {0, 0, 0, 0};
    bool operator==(const KEY&) const = default;
  };
  static KEY key_of(const LEAGUE& league);

  // Whether the rows are byte for byte those the last settle was given, under the same key.
  bool given_again(const KEY& key, const LEAGUE_TABLE_ROW* rows) const;
  // The rows the last settle gave, into `rows`.
  void copy_made(LEAGUE_TABLE_ROW* rows) const;
  // The rows a settle is given, then the rows it gave.
  void keep_given(const KEY& key, const LEAGUE_TABLE_ROW* rows);
  void keep_made(const LEAGUE_TABLE_ROW* rows);
  // Whether the rows hold, field by field, what the last settle gave (for the check mode).
  bool matches_made(const LEAGUE_TABLE_ROW* rows) const;
  // Counts the rows kept by keep_made: the same count means the same made rows.
  uint64_t made_version() const { return made_version_; }

 private:
  bool kept_ = false;
  uint64_t made_version_ = 0;
  KEY key_;
  std::vector<LEAGUE_TABLE_ROW> given_, made_;
};
