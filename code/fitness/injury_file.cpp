// The injury manager's saved entry "injury.dat": one fitness record per staff record, the injury
// slots (44 bytes each in saves up to version 253,987, whose countdowns are then worked out from the
// dates), the dated notices, the outbreaks and the day's knocks. Everything is checked against the
// database before any of it is kept; a damaged entry is refused whole.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {

constexpr const char* ENTRY_NAME = "injury.dat";
constexpr int64_t SHORT_SLOT_VERSION = 253987;
constexpr int32_t MOST_NOTICES = 100000;
constexpr int32_t MOST_OUTBREAKS = 100000;
constexpr int FULL = 10000;
// Dates further than this from today cannot be the game's.
constexpr int DATE_SPAN_YEARS = 200;

size_t slot_bytes() { return save_version_magnitude() <= SHORT_SLOT_VERSION ? INJURY_HISTORY_BYTES : sizeof(INJURY_RECORD); }

// Each person holds at most one slot, and the table grows a hundred at a time.
int32_t most_slots() { return (db_staff_count / 100 + 2) * 100; }

bool date_sane(const DATE& d) {
  return d.day >= 0 && d.day <= 365 && std::abs(d.year - current_date.year) <= DATE_SPAN_YEARS;
}

bool type_or_none(int type) { return type == INJURY_NONE || injury_type_valid(type); }
bool staff_id_valid(int32_t id) { return id >= 0 && id < db_staff_count; }

bool record_sound(FITNESS_RECORD& r, int32_t slots) {
  if (!date_sane(r.refreshed) || !type_or_none(r.recurring_type) || !type_or_none(r.last_type)) return false;
  if (r.fitness < 0 || r.fitness > FULL || r.match_condition < 0 || r.match_condition > FULL) return false;
  if (r.training_load < 0 || r.training_load > 100 || r.recurring_count < 0) return false;
  if (r.history_first < -1 || r.history_last < -1) return false;
  // A link outside the table is forgotten rather than refused.
  if (r.current_injury < -1 || r.current_injury >= slots) r.current_injury = -1;
  return true;
}

bool slot_sound(INJURY_RECORD& s, size_t stored) {
  if (s.type == INJURY_NONE) return true;
  if (!injury_type_valid(s.type) || !date_sane(s.date) || s.days_out < 0 || s.days_light < 0) return false;
  if (stored < sizeof(INJURY_RECORD)) {
    s.full_countdown = static_cast<int16_t>(s.date.add_days(s.days_out).days_since(current_date));
    s.light_countdown = static_cast<int16_t>(s.date.add_days(s.days_light).days_since(current_date));
  }
  return true;
}

bool notice_sound(const DATED_NOTICE& n) {
  return staff_id_valid(n.staff_id) && injury_type_valid(n.type) && date_sane(n.light) && date_sane(n.full) && n.scope <= 5;
}

bool outbreak_sound(const OUTBREAK& o) {
  return o.type <= INJURY_FOOD_POISONING && date_sane(o.date) && o.club_id >= 0 && o.club_id < db_club_count &&
         (o.place_id == -1 || (o.place_id >= 0 && o.place_id < db_nation_count));
}

bool knock_sound(const KNOCK& k) {
  return staff_id_valid(k.staff_id) && k.area >= 0 && k.area < INJURY_DRAWN_AREAS && k.severity >= 0 && k.severity <= 100;
}

// A counted table: the count, then that many checked records.
template <typename COUNT, typename RECORD>
bool take_table(ENTRY_IN& in, std::vector<RECORD>& out, int32_t most, bool (*sound)(const RECORD&)) {
  COUNT count = 0;
  if (!in.take(&count, sizeof count) || count < 0 || count > most || in.left < sizeof(RECORD) * static_cast<size_t>(count))
    return false;
  out.resize(static_cast<size_t>(count));
  for (RECORD& r : out)
    if (!in.take(&r, sizeof r) || !sound(r)) return false;
  return true;
}

}  // namespace

bool INJURY_MANAGER::save_to_disk(const char* archive) const {
  ENTRY_OUT out;
  out.put(records_.data(), records_.size() * sizeof(FITNESS_RECORD));
  out.put_int(slot_count());
  out.put(injuries_.data(), injuries_.size() * sizeof(INJURY_RECORD));
  out.put_int(static_cast<int32_t>(notices_.size()));
  out.put(notices_.data(), notices_.size() * sizeof(DATED_NOTICE));
  out.put_int(static_cast<int32_t>(outbreaks_.size()));
  out.put(outbreaks_.data(), outbreaks_.size() * sizeof(OUTBREAK));
  const auto knocks = static_cast<int16_t>(knocks_.size());
  out.put(&knocks, sizeof knocks);
  out.put(knocks_.data(), static_cast<size_t>(knocks) * sizeof(KNOCK));
  if (!archive || !saved_entry_write(archive, ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool INJURY_MANAGER::load_from_disk(const char* archive) {
  if (!archive || db_staff_count <= 0) return false;
  const size_t largest = sizeof(FITNESS_RECORD) * static_cast<size_t>(db_staff_count) + 4 +
                         sizeof(INJURY_RECORD) * static_cast<size_t>(most_slots()) + 4 +
                         sizeof(DATED_NOTICE) * MOST_NOTICES + 4 + sizeof(OUTBREAK) * MOST_OUTBREAKS + 2 +
                         sizeof(KNOCK) * INT16_MAX;
  std::vector<uint8_t> bytes;
  if (saved_entry_read(archive, ENTRY_NAME, largest, bytes) && read_entry(bytes.data(), bytes.size())) return true;
  // Outside a loaded game (and in one saved before the entry existed) the manager starts afresh; a
  // damaged entry, or one missing from a game saved with its digest, fails the load.
  if (saved_entry_exists(archive, ENTRY_NAME)) ERROR_REPORT();
  saved_entry_failed(archive, ENTRY_NAME, "injuries");
  return false;
}

bool INJURY_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  platform::HUGE_PAGE_VECTOR<FITNESS_RECORD> records(static_cast<size_t>(std::max(db_staff_count, 0)));
  if (records.empty() || !in.take(records.data(), records.size() * sizeof(FITNESS_RECORD))) return false;
  int32_t slots = 0;
  if (!in.take_int(slots) || slots < 0 || slots > most_slots()) return false;
  const size_t stored = slot_bytes();
  std::vector<INJURY_RECORD> injuries(static_cast<size_t>(slots));
  for (INJURY_RECORD& s : injuries)
    if (!in.take(&s, stored) || !slot_sound(s, stored)) return false;
  // Every history chain lies in the working file the game brought.
  const int64_t history_bytes = history_ ? history_->length() : 0;
  for (size_t id = 0; id < records.size(); ++id) {
    FITNESS_RECORD& r = records[id];
    if (!record_sound(r, slots)) return false;
    if (!history_ || !history_->ends_fit(r.history_first, r.history_last, history_bytes)) return false;
    // Only players have recurring injuries.
    if (!db_staff[id].player) r.recurring_type = INJURY_NONE;
    if (r.current_injury >= 0 && injuries[static_cast<size_t>(r.current_injury)].type == INJURY_NONE) r.current_injury = -1;
  }
  std::vector<DATED_NOTICE> notices;
  std::vector<OUTBREAK> outbreaks;
  std::vector<KNOCK> knocks;
  if (!take_table<int32_t>(in, notices, MOST_NOTICES, notice_sound) ||
      !take_table<int32_t>(in, outbreaks, MOST_OUTBREAKS, outbreak_sound) ||
      !take_table<int16_t>(in, knocks, INT16_MAX, knock_sound) || in.left != 0)
    return false;
  std::stable_sort(outbreaks.begin(), outbreaks.end(), [](const OUTBREAK& a, const OUTBREAK& b) { return a.date < b.date; });
  std::stable_sort(notices.begin(), notices.end(), [](const DATED_NOTICE& a, const DATED_NOTICE& b) { return a.light < b.light; });
  records_ = std::move(records);
  injuries_ = std::move(injuries);
  notices_ = std::move(notices);
  outbreaks_ = std::move(outbreaks);
  knocks_ = std::move(knocks);
  free_hint_ = 0;
  list_free_slots();
  list_recurring();
  return true;
}
