// The scouting's saved entry "scout_manager.dat": the search count (always 160) and the searches
// in their save form, the request count and the 17-byte requests, the 16 selected searches. Every
// count, id and index is checked; a damaged entry is refused whole and an older save's not read.
#include <algorithm>

#include "code/database/db_tables.h"
#include "code/fitness/ban_record.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/scouts/scout_manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
bool report_sound(const SCOUT_REPORT& r) {
  return r.club_id >= 0 && r.club_id < db_club_count && r.person_id >= 0 && r.person_id < db_staff_count &&
         (r.date == scout_long_past_date() || stored_date_sound(r.date));
}
}  // namespace

std::vector<uint8_t> SCOUT_MANAGER::save_bytes() const {
  ENTRY_OUT out;
  out.put_int(static_cast<int32_t>(searches_.size()));
  for (const PLAYER_SEARCH& s : searches_) s.save(out.bytes);
  out.put_int(static_cast<int32_t>(reports_.size()));
  out.put(reports_.data(), reports_.size() * sizeof(SCOUT_REPORT));
  out.put(selected_, sizeof selected_);
  return out.bytes;
}

bool SCOUT_MANAGER::save_to_disk(const char* archive) const {
  if (!archive || !saved_entry_write(archive, SCOUT_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool SCOUT_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  int32_t n = 0, r = 0;
  if (!in.take_int(n) || n != SCOUT_SEARCH_COUNT) return false;
  std::vector<PLAYER_SEARCH> searches(static_cast<size_t>(n));
  bool sound = true;
  for (PLAYER_SEARCH& s : searches) sound = sound && s.load(in.at, in.left);
  // Each search's owner and slot are its place's.
  for (size_t i = 0; sound && i < searches.size(); ++i)
    sound = searches[i].owner() == db_staff_count - SCOUT_SLOTS + static_cast<int32_t>(i) / SEARCHES_PER_SLOT &&
            searches[i].record.slot == i % SEARCHES_PER_SLOT;
  std::vector<SCOUT_REPORT> reports;
  uint8_t selected[SCOUT_SLOTS] = {};
  sound = sound && in.take_int(r) && r >= 0 && static_cast<size_t>(r) <= in.left / sizeof(SCOUT_REPORT);
  if (sound) {
    reports.resize(static_cast<size_t>(r));
    for (SCOUT_REPORT& report : reports) sound = sound && in.take(&report, sizeof report) && report_sound(report);
  }
  // They are written in order; the lookups rely on it.
  sound = sound && std::is_sorted(reports.begin(), reports.end(), [](const SCOUT_REPORT& a, const SCOUT_REPORT& b) {
            return a.person_id != b.person_id ? a.person_id < b.person_id : a.club_id < b.club_id;
          });
  sound = sound && in.take(selected, sizeof selected) && in.left == 0 &&
          std::all_of(std::begin(selected), std::end(selected), [](uint8_t s) { return s < SEARCHES_PER_SLOT; });
  if (!sound) {
    for (PLAYER_SEARCH& s : searches) s.clear_results(true);
    return false;
  }
  for (PLAYER_SEARCH& s : searches_) s.clear_results(true);
  searches_ = std::move(searches);
  reports_ = std::move(reports);
  std::copy(std::begin(selected), std::end(selected), selected_);
  return true;
}

bool SCOUT_MANAGER::load_from_disk(const char* archive) {
  if (save_version_magnitude() <= SCOUT_OLDEST_VERSION) return false;
  std::vector<uint8_t> bytes;
  const bool present = saved_entry_exists(archive, SCOUT_ENTRY_NAME);
  constexpr size_t LARGEST = size_t{64} << 20;
  if (present && saved_entry_read(archive, SCOUT_ENTRY_NAME, LARGEST, bytes) && read_entry(bytes.data(), bytes.size()))
    return true;
  if (!present) return false;
  ERROR_REPORT();
  saved_entry_failed(archive, SCOUT_ENTRY_NAME, "scouting");
  return false;
}
