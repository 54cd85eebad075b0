// Small questions the money rules ask again and again.
#include "code/club/finance_util.h"

#include <algorithm>
#include <climits>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/nationality.h"
#include "framework/utils.h"

namespace finance {

int32_t clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

int64_t random(int64_t n) { return utils_random(static_cast<int32_t>(std::clamp<int64_t>(n, -INT32_MAX, INT32_MAX))); }

bool club_in(const CLUB* club, int32_t nation_index) { return club && ::nation_is(club->nation, {nation_index}); }
bool club_in_any(const CLUB* club, std::initializer_list<int32_t> nation_indexes) {
  return club && ::nation_is(club->nation, nation_indexes);
}

bool club_is(const CLUB* club, int32_t club_index) { return club && club_index >= 0 && club->id == club_index; }

int nation_class(const NATION* nation) { return nation ? std::clamp<int>(nation->field_126, 1, 3) : 3; }
int nation_wealth(const NATION* nation) { return nation ? nation->standing : 0; }

int reputation(const CLUB* club) { return club ? club->reputation : 0; }
bool professional(const CLUB* club) { return club && club->professional_status == PROFESSIONAL; }

int division_reputation(const CLUB* club) { return club && club->division ? club->division->reputation : 0; }
int last_division_reputation(const CLUB* club) {
  return club && club->last_division ? club->last_division->reputation : 0;
}

const NON_PLAYER* chairman_record(const CLUB* club) {
  return club && club->chairman ? club->chairman->non_player : nullptr;
}
const NON_PLAYER* manager_record(const CLUB* club) {
  const STAFF* manager = club ? club_manager(club) : nullptr;
  return manager ? manager->non_player : nullptr;
}

}  // namespace finance
