// The fines' saved entry "fine.dat": the action count A and A 14-byte actions, the club count N and
// N counts, the follow-up count B and B 17-byte follow-ups. N must be the game's club count and
// every id, reason, kind, count and date sound; a damaged entry is refused whole.
#include <algorithm>

#include "code/database/db_tables.h"
#include "code/fines/fine_manager.h"
#include "code/fitness/ban_record.h"
#include "code/game/saved_entry.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
bool staff_id_sound(int32_t id) { return id >= 0 && id < db_staff_count; }

bool action_sound(const FINE_RECORD& r) {
  return staff_id_sound(r.player_id) && r.reason <= FINE_REASON_ABSENT && r.accepted <= 1 && stored_date_sound(r.until);
}

bool follow_up_sound(const FINE_FOLLOW_UP& f) {
  return staff_id_sound(f.assistant_id) && staff_id_sound(f.player_id) && (f.kind == FINE_WEAR_DOWN || f.kind == FINE_WEAR_UP) &&
         stored_date_sound(f.date);
}

// A count of records of `size` bytes that the rest of the entry can hold.
bool take_count(ENTRY_IN& in, int32_t& count, size_t size) {
  return in.take_int(count) && count >= 0 && static_cast<size_t>(count) <= in.left / size;
}

template <typename RECORD>
bool take_records(ENTRY_IN& in, std::vector<RECORD>& out, bool (*sound)(const RECORD&)) {
  int32_t count = 0;
  if (!take_count(in, count, sizeof(RECORD))) return false;
  out.resize(static_cast<size_t>(count));
  for (RECORD& r : out)
    if (!in.take(&r, sizeof r) || !sound(r)) return false;
  return true;
}
}  // namespace

std::vector<uint8_t> FINE_MANAGER::save_bytes() const {
  ENTRY_OUT out;
  out.put_int(static_cast<int32_t>(actions_.size()));
  out.put(actions_.data(), actions_.size() * sizeof(FINE_RECORD));
  out.put_int(static_cast<int32_t>(counts_.size()));
  out.put(counts_.data(), counts_.size());
  out.put_int(static_cast<int32_t>(follow_ups_.size()));
  out.put(follow_ups_.data(), follow_ups_.size() * sizeof(FINE_FOLLOW_UP));
  return out.bytes;
}

bool FINE_MANAGER::save_to_disk(const char* archive) const {
  if (!archive || !saved_entry_write(archive, FINE_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool FINE_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  std::vector<FINE_RECORD> actions;
  std::vector<FINE_FOLLOW_UP> follow_ups;
  if (!take_records(in, actions, action_sound)) return false;
  int32_t clubs = 0;
  if (!take_count(in, clubs, 1) || clubs != db_club_count) return false;
  std::vector<int8_t> counts(static_cast<size_t>(clubs));
  if (!in.take(counts.data(), counts.size()) ||
      std::any_of(counts.begin(), counts.end(), [](int8_t c) { return c > FINE_MOST_COUNT; }))
    return false;
  if (!take_records(in, follow_ups, follow_up_sound) || in.left != 0) return false;
  actions_ = std::move(actions);
  counts_ = std::move(counts);
  follow_ups_ = std::move(follow_ups);
  return true;
}

bool FINE_MANAGER::load_from_disk(const char* archive) {
  std::vector<uint8_t> bytes;
  const bool present = saved_entry_exists(archive, FINE_ENTRY_NAME);
  // No entry of the kind is larger than 16 MB.
  constexpr size_t LARGEST = size_t{16} << 20;
  if (present && saved_entry_read(archive, FINE_ENTRY_NAME, LARGEST, bytes) && read_entry(bytes.data(), bytes.size()))
    return true;
  // A game saved without the entry starts with no actions; a damaged entry fails the load.
  if (!present) return false;
  ERROR_REPORT();
  saved_entry_failed(archive, FINE_ENTRY_NAME, "fines");
  return false;
}
