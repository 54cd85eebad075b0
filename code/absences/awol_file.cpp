// The absences' saved entry "awol.dat": the staff count and a flag byte per staff record, then the
// absentees, the missed sessions and (from version 253,958 on) the fitness worries, each list as an
// int32 count and its records. Every count and id is checked against the staff table and every
// date kept near the game's date before any of it is kept; a damaged entry is refused whole.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "code/absences/awol_manager.h"
#include "code/database/db_tables.h"
#include "code/fitness/ban_record.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
bool staff_sound(int32_t id, int32_t count) { return id >= 0 && id < count; }

template <typename RECORD>
bool take_list(ENTRY_IN& in, std::vector<RECORD>& out, bool (*sound)(const RECORD&, int32_t), int32_t staff,
               int32_t most) {
  int32_t count = 0;
  if (!in.take_int(count) || count < 0 || count > most || in.left / sizeof(RECORD) < static_cast<size_t>(count))
    return false;
  out.resize(static_cast<size_t>(count));
  for (RECORD& r : out)
    if (!in.take(&r, sizeof r) || !sound(r, staff)) return false;
  return true;
}

template <typename RECORD>
void put_list(ENTRY_OUT& out, const std::vector<RECORD>& list) {
  out.put_int(static_cast<int32_t>(list.size()));
  out.put(list.data(), list.size() * sizeof(RECORD));
}

bool absentee_sound(const AWOL_ENTRY& e, int32_t staff) {
  return staff_sound(e.staff_id, staff) && stored_date_sound(e.return_date);
}
bool absence_sound(const ABSENCE_ENTRY& e, int32_t staff) {
  return staff_sound(e.staff_id, staff) && stored_date_sound(e.started) && e.kind <= ABSENCE_FITNESS_WORRY;
}
bool worry_sound(const FITNESS_WORRY_ENTRY& e, int32_t staff) {
  return staff_sound(e.staff_id, staff) && e.club_id >= -1 && e.club_id < db_club_count && stored_date_sound(e.entered) &&
         e.kind <= ABSENCE_FITNESS_WORRY;
}
}  // namespace

std::vector<uint8_t> AWOL_MANAGER::save_bytes() const {
  ENTRY_OUT out;
  out.put_int(static_cast<int32_t>(flags_.size()));
  out.put(flags_.data(), flags_.size());
  put_list(out, awol_);
  put_list(out, absences_);
  put_list(out, worries_);
  return out.bytes;
}

bool AWOL_MANAGER::save_to_disk(const char* archive) const {
  if (!archive || !saved_entry_write(archive, AWOL_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool AWOL_MANAGER::read_entry(const uint8_t* bytes, size_t size, int64_t version) {
  ENTRY_IN in{bytes, size};
  int32_t n = 0;
  // The flags cover the staff table the game has: no more, no fewer.
  if (!in.take_int(n) || n != db_staff_count || n <= 0 || in.left < static_cast<size_t>(n)) return false;
  std::vector<uint8_t> flags(static_cast<size_t>(n));
  std::vector<AWOL_ENTRY> awol;
  std::vector<ABSENCE_ENTRY> absences;
  std::vector<FITNESS_WORRY_ENTRY> worries;
  if (!in.take(flags.data(), flags.size()) ||
      std::any_of(flags.begin(), flags.end(), [](uint8_t f) { return (f & ~(AWOL_BIT | ABSENT_BIT)) != 0; }))
    return false;
  // A player is absent (and misses training) at most once at a time.
  if (!take_list(in, awol, absentee_sound, n, n) || !take_list(in, absences, absence_sound, n, n)) return false;
  if (version > AWOL_NO_WORRIES_VERSION && !take_list(in, worries, worry_sound, n, INT32_MAX)) return false;
  if (in.left != 0) return false;
  flags_ = std::move(flags);
  awol_ = std::move(awol);
  absences_ = std::move(absences);
  worries_ = std::move(worries);
  return true;
}

bool AWOL_MANAGER::load_from_disk(const char* archive) {
  const size_t largest = 4 + static_cast<size_t>(std::max(db_staff_count, 0)) * (1 + 3 * sizeof(FITNESS_WORRY_ENTRY)) +
                         3 * 4 + (64u << 20);
  std::vector<uint8_t> bytes;
  const bool present = saved_entry_exists(archive, AWOL_ENTRY_NAME);
  if (present && saved_entry_read(archive, AWOL_ENTRY_NAME, largest, bytes) &&
      read_entry(bytes.data(), bytes.size(), save_version_magnitude()))
    return true;
  // A game saved without the entry starts with nobody absent; a damaged entry fails the load.
  if (!present) return false;
  ERROR_REPORT();
  saved_entry_failed(archive, AWOL_ENTRY_NAME, "absences");
  return false;
}
