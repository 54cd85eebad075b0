// Whether a competition keeps no table (reserve matches, 'B' and Under-21 internationals, the
// pool divisions).
#include "code/comp/tableless.h"

#include <initializer_list>

#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"

bool comp_is_tableless(const CLUB_COMP* record) {
  if (!record) return false;
  using namespace named_index;
  for (int32_t id : {_B__INTERNATIONAL, RESERVE, UNDER_21_INTERNATIONAL, SPANISH_LOWER_DIVISION, FRENCH_CFA,
                     FRENCH_LOWER_DIVISION})
    if (id >= 0 && record->id == id) return true;
  return false;
}
