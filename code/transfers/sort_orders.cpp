// The market's sort orders (see the header): each compares its keys in turn and answers false
// when they are all equal.
#include "code/transfers/sort_orders.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/sort_orders.h"
#include "code/transfers/market_records.h"
#include "code/transfers/past_transfers.h"
#include "code/transfers/rules.h"

namespace {
// -1 (a record being removed) as the highest id.
uint32_t permit_key(int32_t id) { return static_cast<uint32_t>(id); }

const STAFF* staff_at(int32_t id) { return id >= 0 && id < db_staff_count && db_staff ? &db_staff[id] : nullptr; }
}  // namespace

bool compare_work_permits(const WORK_PERMIT& a, const WORK_PERMIT& b) {
  return permit_key(a.staff_id) < permit_key(b.staff_id);
}

bool work_permit_before_id(const WORK_PERMIT& permit, int32_t id) { return permit_key(permit.staff_id) < permit_key(id); }

bool compare_past_transfers_by_fee(const PAST_TRANSFER& a, const PAST_TRANSFER& b) {
  if (a.fee != b.fee) return a.fee > b.fee;
  return a.kind != PAST_LOAN && b.kind == PAST_LOAN;
}

bool compare_past_transfers_by_date(const PAST_TRANSFER& a, const PAST_TRANSFER& b) {
  const DATE x = a.date, y = b.date;
  return x.is_before(y);
}

bool compare_dates(const FUTURE_TRANSFER& a, const FUTURE_TRANSFER& b) {
  const DATE x = a.date, y = b.date;
  return x.is_before(y);
}

bool compare_window_dates(const WINDOW_DATE* a, const WINDOW_DATE* b) {
  return a->month != b->month ? a->month < b->month : a->day < b->day;
}

bool compare_future_transfer_items(const CLUB_FUTURE_TRANSFER& a, const CLUB_FUTURE_TRANSFER& b) {
  if (a.status_group != b.status_group) return static_cast<int8_t>(a.status_group) < static_cast<int8_t>(b.status_group);
  const DATE x = a.date, y = b.date;
  if (x != y) return x.is_before(y);
  const STAFF* p = staff_at(a.staff_id);
  const STAFF* q = staff_at(b.staff_id);
  if (!p || !q) return p && !q;
  return compare_staff_by_name(&p, &q) < 0;
}
