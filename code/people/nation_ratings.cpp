// A nation's rating history: five yearly values (oldest first) and this year's, seeded from the
// base value (the double before them) and rolled on in December, when each entry the year missed
// (its count is the signed byte after the player count) adds a share of the int16 at 134.
#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/people/people.h"
#include "framework/game_entry.h"

namespace {
constexpr int YEARLY_VALUES = 5;
constexpr int CURRENT_YEAR = 5;
constexpr int DECEMBER_DAY = 353;
constexpr int ENTRIES_A_YEAR = 12;

double base_value(const NATION& nation) {
  double base;
  std::memcpy(&base, nation.field_168, sizeof base);
  return base;
}

int8_t& entry_count(NATION& nation) { return reinterpret_cast<int8_t&>(nation.field_140[0]); }

void close_year(NATION& nation) {
  const int entries = entry_count(nation);
  if (entries < ENTRIES_A_YEAR) nation.ratings[CURRENT_YEAR] += 0.05 * nation.field_134 * (ENTRIES_A_YEAR - entries) * 3;
  for (int k = 0; k < YEARLY_VALUES; ++k) nation.ratings[k] = nation.ratings[k + 1];
  nation.ratings[CURRENT_YEAR] = 0.0;
  entry_count(nation) = 0;
}
}  // namespace

void nation_ratings_seed() {
  for (int32_t i = 0; i < db_nation_count; ++i) {
    NATION& nation = db_nations[i];
    for (double& value : nation.ratings) value = base_value(nation);
  }
}

void nation_ratings_update() {
  const int month = current_date.month();
  if (current_date.day != nation_rating_days[month] || current_date.day != DECEMBER_DAY) return;
  for (int32_t i = 0; i < db_nation_count; ++i) close_year(db_nations[i]);
}
