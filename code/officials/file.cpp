// The officials' save entry "off.dat": the referee count, one season record each, the nation
// count, one nation entry each and one day mark per referee. Saves up to version 254,018 kept
// 16-byte season records without the last marks. The entry is checked against the database
// before anything of it is taken.
#include <cstring>
#include <vector>

#include "code/database/db_tables.h"
#include "code/officials/officials_manager.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"

namespace {

constexpr const char* ENTRY_NAME = "off.dat";
// The last save version whose season records lack the last marks.
constexpr int64_t SHORT_SEASON_VERSION = 254018;
constexpr size_t SHORT_SEASON_BYTES = 16;

size_t season_bytes() {
  return save_version_magnitude() <= SHORT_SEASON_VERSION ? SHORT_SEASON_BYTES : sizeof(OFFICIAL_SEASON);
}

bool range_inside(int32_t first, int32_t count, int32_t officials) {
  if (count == 0) return true;
  return count > 0 && first >= 0 && first < officials && count <= officials - first;
}

bool nation_sound(const OFFICIALS_NATION& n, int32_t id, int32_t officials) {
  if (n.nation_id != id || n.division_count < 0 || n.division_count > OFFICIALS_MAX_DIVISIONS) return false;
  if (!range_inside(n.first, n.count, officials)) return false;
  for (int d = 0; d < n.division_count; ++d)
    if (!range_inside(n.divisions[d].first, n.divisions[d].count, officials)) return false;
  return true;
}

}  // namespace

bool OFFICIALS_MANAGER::save_to_disk(const char* archive) const {
  ENTRY_OUT out;
  out.put_int(count_);
  if (count_ > 0) out.put(seasons_.get(), sizeof(OFFICIAL_SEASON) * static_cast<size_t>(count_));
  out.put_int(nation_count_);
  if (nation_count_ > 0) out.put(nations_.get(), sizeof(OFFICIALS_NATION) * static_cast<size_t>(nation_count_));
  if (count_ > 0) out.put(day_marks_.get(), static_cast<size_t>(count_));
  if (!archive || !saved_entry_write(archive, ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();  // the save reports its failure
    return false;
  }
  return true;
}

// Whatever fails, nothing of an earlier state is left: the game then builds afresh.
bool OFFICIALS_MANAGER::load_from_disk(const char* archive) {
  release();
  if (!archive || db_official_count <= 0 || db_nation_count < 0) return false;
  const size_t largest = 8 + sizeof(OFFICIAL_SEASON) * static_cast<size_t>(db_official_count) +
                         sizeof(OFFICIALS_NATION) * static_cast<size_t>(db_nation_count) +
                         static_cast<size_t>(db_official_count);
  std::vector<uint8_t> bytes;
  if (saved_entry_read(archive, ENTRY_NAME, largest, bytes) && read_entry(bytes.data(), bytes.size())) return true;
  release();
  return false;
}

// The entry's parts, each checked: the counts must be the database's, every range must lie in the
// table and every grade be 1..4.
bool OFFICIALS_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  int32_t officials = 0, nations = 0;
  if (!in.take_int(officials) || officials != db_official_count || officials <= 0) return false;
  if (!allocate(officials, db_nation_count)) return false;
  const size_t record = season_bytes();
  for (int32_t i = 0; i < officials; ++i) {
    OFFICIAL_SEASON& s = seasons_[i];
    s.last_marks = 255;  // a short record has none
    if (!in.take(&s, record) || s.grade < 1 || s.grade > 4) return false;
  }
  if (!in.take_int(nations) || nations != db_nation_count) return false;
  for (int32_t i = 0; i < nations; ++i)
    if (!in.take(&nations_[i], sizeof(OFFICIALS_NATION)) || !nation_sound(nations_[i], i, officials)) return false;
  return in.take(day_marks_.get(), static_cast<size_t>(officials)) && in.left == 0;
}
