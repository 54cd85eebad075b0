// The disputes' saved entry "dispute.dat": the staff count N, N dispute bytes (0 or 1), the count M
// and M 17-byte complaints. The count must be the game's staff count, every byte 0 or 1, every
// complaint's player and club in their tables and its date near the game's; a damaged entry is
// refused whole (and fails a loaded game), an older save's entry is not read.
#include <algorithm>
#include <cstdlib>

#include "code/database/db_tables.h"
#include "code/disputes/dispute_manager.h"
#include "code/fitness/ban_record.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
bool record_sound(const DISPUTE_RECORD& r) {
  return r.player_id >= 0 && r.player_id < db_staff_count && r.club_id >= -1 && r.club_id < db_club_count &&
         stored_date_sound(r.hearing);
}
}  // namespace

std::vector<uint8_t> DISPUTE_MANAGER::save_bytes() const {
  ENTRY_OUT out;
  out.put_int(static_cast<int32_t>(states_.size()));
  out.put(states_.data(), states_.size());
  out.put_int(static_cast<int32_t>(disputes_.size()));
  out.put(disputes_.data(), disputes_.size() * sizeof(DISPUTE_RECORD));
  return out.bytes;
}

bool DISPUTE_MANAGER::save_to_disk(const char* archive) const {
  if (!archive || !saved_entry_write(archive, DISPUTE_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool DISPUTE_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  int32_t n = 0, m = 0;
  if (!in.take_int(n) || n <= 0 || n != db_staff_count || in.left < static_cast<size_t>(n)) return false;
  std::vector<uint8_t> states(static_cast<size_t>(n));
  if (!in.take(states.data(), states.size()) || std::any_of(states.begin(), states.end(), [](uint8_t s) { return s > 1; }))
    return false;
  // A player has at most one complaint.
  if (!in.take_int(m) || m < 0 || m > n || in.left != static_cast<size_t>(m) * sizeof(DISPUTE_RECORD)) return false;
  std::vector<DISPUTE_RECORD> records(static_cast<size_t>(m));
  for (DISPUTE_RECORD& r : records)
    if (!in.take(&r, sizeof r) || !record_sound(r)) return false;
  states_ = std::move(states);
  disputes_ = std::move(records);
  return true;
}

bool DISPUTE_MANAGER::load_from_disk(const char* archive) {
  if (save_version_magnitude() <= DISPUTE_OLDEST_VERSION) return false;
  const size_t largest = 8 + static_cast<size_t>(std::max(db_staff_count, 0)) * (1 + sizeof(DISPUTE_RECORD));
  std::vector<uint8_t> bytes;
  const bool present = saved_entry_exists(archive, DISPUTE_ENTRY_NAME);
  if (present && saved_entry_read(archive, DISPUTE_ENTRY_NAME, largest, bytes) && read_entry(bytes.data(), bytes.size()))
    return true;
  // A game saved without the entry starts with no complaints; a damaged entry fails the load.
  if (!present) return false;
  ERROR_REPORT();
  saved_entry_failed(archive, DISPUTE_ENTRY_NAME, "disputes");
  return false;
}
