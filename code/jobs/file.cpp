// man_conf.dat: every club's board record, then the five lists, each with its int32 count. Older
// saves hold 65-byte records (no ultimatum date), no ultimatum or appeal lists, or 21-byte appeals.
#include <cstring>

#include "code/database/db_tables.h"
#include "code/game/saved_entry.h"
#include "code/game/save_version.h"
#include "code/jobs/job_market.h"
#include "framework/message_box.h"

namespace {

constexpr int64_t SHORT_RECORD_LAST = 254016;  // 65-byte records up to here
constexpr int64_t NO_LATE_LISTS_LAST = 254003;  // no ultimatum or appeal lists up to here
constexpr int64_t SHORT_APPEAL_VERSION = 254004;  // 21-byte appeals in this version
constexpr size_t SHORT_RECORD_BYTES = 65;
constexpr size_t SHORT_APPEAL_BYTES = 21;
constexpr int32_t LIST_LIMIT = 0xFFFF;  // the lists count in 16 bits
// The largest entry a game can hold: every record at full size and five full lists.
constexpr size_t LARGEST_LIST_BYTES = size_t{LIST_LIMIT} * (38 + 6 + 14 + 4 + 25) + 5 * 4;

bool club_id(int32_t id) { return id >= 0 && id < db_club_count; }
bool staff_id_or_none(int32_t id) { return id == -1 || (id >= 0 && id < db_staff_count); }

template <typename ITEM>
void put_list(ENTRY_OUT& out, const std::vector<ITEM>& list) {
  out.put_int(static_cast<int32_t>(list.size()));
  if (!list.empty()) out.put(list.data(), list.size() * sizeof(ITEM));
}

// A list of items read at `item_bytes` each (the rest of a shorter item filled with 255).
template <typename ITEM>
bool take_list(ENTRY_IN& in, std::vector<ITEM>& list, size_t item_bytes = sizeof(ITEM)) {
  int32_t n = 0;
  if (!in.take_int(n) || n < 0 || n > LIST_LIMIT || in.left / item_bytes < static_cast<size_t>(n)) return false;
  list.assign(static_cast<size_t>(n), ITEM{});
  for (ITEM& item : list) {
    std::memset(static_cast<void*>(&item), 0xFF, sizeof(ITEM));
    if (!in.take(&item, item_bytes)) return false;
  }
  return true;
}

bool sound_record(MANAGER_CLUB_RECORD r) {
  const DATE dates[] = {r.position_considered, r.last_application, r.last_ultimatum};
  for (const DATE& d : dates)
    if (d.day < 0 || d.day > 365) return false;
  return r.financial_state >= -2 && r.financial_state <= 2;
}

bool sound_move(PENDING_MOVE m) {
  return club_id(m.club) && staff_id_or_none(m.staff) && staff_id_or_none(m.previous_manager) &&
         staff_id_or_none(m.rumour_staff) && m.due.day >= 0 && m.due.day <= 365 && m.rumour_date.day >= 0 &&
         m.rumour_date.day <= 365;
}

bool sound_departure(PENDING_DEPARTURE d) {
  return club_id(d.club) && (d.kind == DEPARTURE_SACKED || d.kind == DEPARTURE_RESIGNS) && d.reason <= 16;
}

}  // namespace

std::vector<uint8_t> MANAGER_MANAGER::save_bytes() const {
  ENTRY_OUT out;
  out.put_int(count());
  for (const BOARD_SLOT& slot : records) out.put(&slot.record, sizeof(MANAGER_CLUB_RECORD));
  put_list(out, pending_moves);
  put_list(out, departures);
  put_list(out, legacy_items);
  put_list(out, ultimatum_clubs);
  put_list(out, appeals);
  return out.bytes;
}

bool MANAGER_MANAGER::load_bytes(const uint8_t* data, size_t size, int64_t version) {
  ENTRY_IN in{data, size};
  int32_t n = 0;
  if (!in.take_int(n) || n != db_club_count || n != count()) return false;
  const size_t record_bytes = version <= SHORT_RECORD_LAST ? SHORT_RECORD_BYTES : sizeof(MANAGER_CLUB_RECORD);
  if (in.left / record_bytes < static_cast<size_t>(n)) return false;
  std::vector<BOARD_SLOT> read(static_cast<size_t>(n));
  for (BOARD_SLOT& slot : read) {
    MANAGER_CLUB_RECORD& r = slot.record;
    if (!in.take(&r, record_bytes)) return false;
    if (record_bytes == SHORT_RECORD_BYTES) {
      r.appeal_count &= 0x07;
      r.last_ultimatum = jobs_no_ultimatum_date();
    }
    if (!sound_record(r)) return false;
  }
  std::vector<PENDING_MOVE> moves;
  std::vector<PENDING_DEPARTURE> leaving;
  std::vector<LEGACY_ITEM> legacy;
  std::vector<int32_t> ultimatums;
  std::vector<BAN_APPEAL> appeal_items;
  if (!take_list(in, moves) || !take_list(in, leaving) || !take_list(in, legacy)) return false;
  if (version > NO_LATE_LISTS_LAST &&
      (!take_list(in, ultimatums) ||
       !take_list(in, appeal_items, version == SHORT_APPEAL_VERSION ? SHORT_APPEAL_BYTES : sizeof(BAN_APPEAL))))
    return false;
  if (in.left != 0) return false;
  for (const PENDING_MOVE& m : moves)
    if (!sound_move(m)) return false;
  for (const PENDING_DEPARTURE& d : leaving)
    if (!sound_departure(d)) return false;
  for (int32_t id : ultimatums)
    if (!club_id(id)) return false;
  records.swap(read);
  pending_moves.swap(moves);
  departures.swap(leaving);
  legacy_items.swap(legacy);
  ultimatum_clubs.swap(ultimatums);
  appeals.swap(appeal_items);
  return true;
}

int MANAGER_MANAGER::save_to_disk(const char* archive) const {
  if (pending_moves.size() > LIST_LIMIT || departures.size() > LIST_LIMIT || legacy_items.size() > LIST_LIMIT ||
      ultimatum_clubs.size() > LIST_LIMIT || appeals.size() > LIST_LIMIT || records.empty() || !archive ||
      !saved_entry_write(archive, JOBS_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

int MANAGER_MANAGER::load_from_disk(const char* archive) {
  std::vector<uint8_t> bytes;
  const size_t largest = records.size() * sizeof(MANAGER_CLUB_RECORD) + 4 + LARGEST_LIST_BYTES;
  const bool present = saved_entry_exists(archive, JOBS_ENTRY_NAME);
  if (present && saved_entry_read(archive, JOBS_ENTRY_NAME, largest, bytes) &&
      load_bytes(bytes.data(), bytes.size(), save_version_magnitude()))
    return 1;
  // A game saved without the entry starts the job market fresh, as a new game would on that
  // day's database; a damaged entry fails the load.
  if (!present) return 0;
  ERROR_REPORT();
  saved_entry_failed(archive, JOBS_ENTRY_NAME, "managers' jobs");
  return -1;
}
