#include "code/comp/friendly.h"

#include <algorithm>

#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"

int32_t FRIENDLY::first_tournament_id() {
  // The spare records follow the club and nation competitions; a table made without them (a
  // test's world) has no tournament records.
  int32_t first = db_comp_count - DB_SPARE_COMPS;
  if (db_nation_comps) {
    auto nations_end = static_cast<int32_t>(db_nation_comps - db_club_comps) + db_nation_comp_count;
    first = std::max(first, nations_end);
  }
  return first;
}

bool FRIENDLY::is_self(const CLUB_COMP* record) {
  return record && named_index::FRIENDLY >= 0 && record->id == named_index::FRIENDLY;
}

bool FRIENDLY::is_friendly_comp(const CLUB_COMP* record) {
  return record && (is_self(record) || record->id >= first_tournament_id());
}
