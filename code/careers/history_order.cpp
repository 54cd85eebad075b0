// The past seasons' orders: where every record's club and player lie in the tables (or are
// missing) and the records come in the order of their ids, counted into place by one key at a
// time, the last key first, each pass keeping the order of equals; else a stable sort.
#include "code/careers/history_order.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"

namespace {

// Pointer order, as the table's links compare.
bool lower(const void* a, const void* b) { return std::less<const void*>()(a, b); }

// The place of a record's link in its table plus one (0 for none), or -1 outside the table.
template <class T>
int32_t rank_in(const T* link, const T* table, int32_t count) {
  if (!link) return 0;
  const std::less<const T*> before;
  if (!table || before(link, table) || !before(link, table + count)) return -1;
  return static_cast<int32_t>(link - table) + 1;
}

bool in_tables(const HISTORY_RECORDS& records) {
  for (const STAFF_HISTORY* h : records)
    if (rank_in(h->staff, db_staff, db_staff_count) < 0 || rank_in(h->club, db_clubs, db_club_count) < 0) return false;
  return true;
}

bool ids_ascending(const HISTORY_RECORDS& records) {
  for (size_t i = 1; i < records.size(); ++i)
    if (records[i - 1]->id > records[i]->id) return false;
  return true;
}

// The records ordered by rank (0..ranks-1), equals in the order they come in.
template <class RANK>
void count_into_place(HISTORY_RECORDS& records, int32_t ranks, RANK rank) {
  std::vector<int32_t> start(static_cast<size_t>(ranks) + 1, 0);
  for (const STAFF_HISTORY* h : records) ++start[static_cast<size_t>(rank(*h)) + 1];
  for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  HISTORY_RECORDS placed(records.size());
  for (STAFF_HISTORY* h : records) placed[static_cast<size_t>(start[static_cast<size_t>(rank(*h))]++)] = h;
  records.swap(placed);
}

void by_player(HISTORY_RECORDS& records) {
  count_into_place(records, db_staff_count + 1,
                   [](const STAFF_HISTORY& h) { return rank_in(h.staff, db_staff, db_staff_count); });
}

}  // namespace

void order_by_club_and_player(HISTORY_RECORDS& records) {
  if (!in_tables(records)) {
    std::stable_sort(records.begin(), records.end(), [](const STAFF_HISTORY* a, const STAFF_HISTORY* b) {
      if (a->club != b->club) return lower(a->club, b->club);
      return lower(a->staff, b->staff);
    });
    return;
  }
  by_player(records);
  count_into_place(records, db_club_count + 1,
                   [](const STAFF_HISTORY& h) { return rank_in(h.club, db_clubs, db_club_count); });
}

void order_by_player_and_season(HISTORY_RECORDS& records) {
  if (!in_tables(records) || !ids_ascending(records)) {
    std::stable_sort(records.begin(), records.end(), [](const STAFF_HISTORY* a, const STAFF_HISTORY* b) {
      if (a->staff != b->staff) return lower(a->staff, b->staff);
      if (a->field_8 != b->field_8) return a->field_8 < b->field_8;
      return a->id < b->id;
    });
    return;
  }
  count_into_place(records, INT16_MAX - INT16_MIN + 1,
                   [](const STAFF_HISTORY& h) { return int32_t{h.field_8} - INT16_MIN; });
  by_player(records);
}
