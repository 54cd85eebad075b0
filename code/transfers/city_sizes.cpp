// The city sizes kept by club (see city_sizes.h).
#include "code/transfers/city_sizes.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "platform/system.h"

namespace rating {

namespace {

constexpr int32_t NO_GROUND = -1;

// A club's kept size and the ground (its place in the stadium table) it was read for.
struct KEPT_SIZE {
  int32_t ground = NO_GROUND;
  int16_t size = -1;
};

struct KEPT_SIZES {
  std::vector<KEPT_SIZE> by_club;
  uint64_t allocation = 0;  // db_tables_allocations() when they were started
};

KEPT_SIZES kept;

int read_size(const CLUB& club) {
  const CITY* city = club.stadium ? club.stadium->city : nullptr;
  return city ? city->field_51[0] : -1;
}

// Whether the record lies in the table of `count` records at `table`.
template <class RECORD>
bool in_table(const RECORD* record, const RECORD* table, int32_t count) {
  const std::less<const RECORD*> before;
  return table && count > 0 && !before(record, table) && before(record, table + count);
}

bool checking() {
  static const bool on = platform::env_switch_on("KZ_CHECK_INTEREST");
  return on;
}

}  // namespace

int club_city_size(const CLUB& club) {
  const STADIUM* ground = club.stadium;
  if (!in_table(&club, static_cast<const CLUB*>(db_clubs), db_club_count) ||
      !in_table(ground, static_cast<const STADIUM*>(db_stadiums), db_stadium_count))
    return read_size(club);
  if (kept.allocation != db_tables_allocations() || kept.by_club.size() != static_cast<size_t>(db_club_count)) {
    kept.by_club.assign(static_cast<size_t>(db_club_count), KEPT_SIZE{});
    kept.allocation = db_tables_allocations();
  }
  KEPT_SIZE& k = kept.by_club[static_cast<size_t>(&club - db_clubs)];
  const int32_t place = static_cast<int32_t>(ground - db_stadiums);
  if (k.ground != place) {
    k.ground = place;
    k.size = static_cast<int16_t>(read_size(club));
  } else if (checking() && k.size != read_size(club)) {
    error_report_detail(__FILE__, __LINE__, "the city size kept for a club differs from its ground's city");
    fatal_exit();
  }
  return k.size;
}

}  // namespace rating
