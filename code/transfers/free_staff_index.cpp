// The market's index of the non-playing staff by nation: built from the staff table, a person
// given a nation or non-playing data put on his nation's list, each person's record read at every
// look.
#include "code/transfers/free_staff_index.h"

#include <algorithm>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_identity.h"

namespace {
bool free_for(const STAFF& s, int job, const NATION* nation) {
  return !s.club && s.club_job == job && s.non_player && s.nation == nation;
}
}  // namespace

std::vector<int32_t>& FREE_STAFF_INDEX::list_of(const NATION* nation) {
  const bool listed = nation && db_nations && nation >= db_nations && nation < db_nations + db_nation_count;
  return by_nation_[listed ? static_cast<size_t>(nation - db_nations) : static_cast<size_t>(db_nation_count)];
}

void FREE_STAFF_INDEX::build() {
  staff_ = db_staff;
  staff_count_ = db_staff_count;
  nations_ = db_nations;
  nation_count_ = db_nation_count;
  writes_ = staff_identity_writes();
  by_nation_.assign(static_cast<size_t>(std::max(db_nation_count, 0)) + 1, {});
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (db_staff[i].non_player) list_of(db_staff[i].nation).push_back(i);
}

void FREE_STAFF_INDEX::take_writes() {
  const uint64_t now = staff_identity_writes();
  if (now - writes_ > STAFF_IDENTITY_KEPT) {
    build();
    return;
  }
  for (; writes_ < now; ++writes_) {
    const int32_t i = staff_identity_written(writes_);
    if (i < 0 || i >= db_staff_count || !db_staff[i].non_player) continue;
    std::vector<int32_t>& list = list_of(db_staff[i].nation);
    const auto at = std::lower_bound(list.begin(), list.end(), i);
    if (at == list.end() || *at != i) list.insert(at, i);
  }
}

STAFF* FREE_STAFF_INDEX::first_free(int job, const NATION* nation) {
  if (staff_ != db_staff || staff_count_ != db_staff_count || nations_ != db_nations || nation_count_ != db_nation_count)
    build();
  else if (writes_ != staff_identity_writes())
    take_writes();
  // Everybody of the nation with non-playing data is on its list (a nation outside the table, or
  // none, shares the last list with the others of no listed nation), in staff order.
  for (int32_t i : list_of(nation))
    if (free_for(db_staff[i], job, nation)) return &db_staff[i];
  return nullptr;
}

STAFF* FREE_STAFF_INDEX::first_free_plainly(int job, const NATION* nation) {
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (free_for(db_staff[i], job, nation)) return &db_staff[i];
  return nullptr;
}
