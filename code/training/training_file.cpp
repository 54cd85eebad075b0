// training.dat: every player's training record (6 bytes each, one per PLAYER record), the week
// counter, the 167 schedules (155 bytes each), the count N and N position records, and the 16
// coaching tables. A reader takes the entry only when it is whole and every field is sound.
#include <algorithm>
#include <cstring>

#include "code/database/db_tables.h"
#include "code/database/position_flags.h"
#include "code/game/saved_entry.h"
#include "code/training/training_manager.h"
#include "framework/message_box.h"

namespace {

constexpr size_t SCHEDULES_BYTES = TRAINING_SCHEDULE_COUNT * TRAINING_SCHEDULE_RECORD_BYTES;
constexpr size_t COACHING_BYTES = TRAINING_MANAGER_SLOTS * sizeof(COACHING_TABLE);
// A player can be taught at most every position and side at once.
constexpr size_t MOST_RECORDS_A_PLAYER = 10;
constexpr uint16_t TAUGHT_BITS = 0x7f | POSITION_LEFT | POSITION_CENTRE | POSITION_RIGHT;
// No world is near this: a larger entry is damage.
constexpr size_t LARGEST_ENTRY = size_t{256} << 20;

bool position_sound(const POSITION_TRAINING& r) {
  const bool one_bit = r.position && !(r.position & (r.position - 1)) && (r.position & TAUGHT_BITS);
  // A player who has since lost his playing record keeps his records harmlessly: they are never read.
  return r.staff_id >= 0 && r.staff_id < db_staff_count && one_bit && r.progress >= 1 && r.progress <= 20;
}

bool coach_sound(const COACH_SLOT& slot) {
  if (slot.staff_id < -1 || slot.staff_id >= db_staff_count) return false;
  return std::all_of(slot.level, slot.level + TRAINING_CATEGORIES, [](uint8_t v) { return v <= 20; });
}

}  // namespace

std::vector<uint8_t> TRAINING_MANAGER::save_bytes() const {
  ENTRY_OUT out;
  out.put(players_.data(), players_.size() * sizeof(PLAYER_TRAINING));
  out.put(&week_, sizeof week_);
  uint8_t record[TRAINING_SCHEDULE_RECORD_BYTES];
  for (const TRAINING_SCHEDULE& schedule : schedules_) {
    schedule.write_record(record);
    out.put(record, sizeof record);
  }
  out.put_int(static_cast<int32_t>(positions_.size()));
  out.put(positions_.data(), positions_.size() * sizeof(POSITION_TRAINING));
  out.put(coaching_, COACHING_BYTES);
  return out.bytes;
}

bool TRAINING_MANAGER::read_entry(const uint8_t* bytes, size_t size) {
  const size_t player_bytes = static_cast<size_t>(std::max(db_player_count, 0)) * sizeof(PLAYER_TRAINING);
  ENTRY_IN in{bytes, size};
  std::vector<PLAYER_TRAINING> players(player_bytes / sizeof(PLAYER_TRAINING));
  int16_t week = 0;
  if ((player_bytes && !in.take(players.data(), player_bytes)) || !in.take(&week, sizeof week) || in.left < SCHEDULES_BYTES) return false;
  TRAINING_SCHEDULE schedules[TRAINING_SCHEDULE_COUNT];
  for (TRAINING_SCHEDULE& schedule : schedules) {
    if (!schedule.read_record(in.at)) return false;
    in.at += TRAINING_SCHEDULE_RECORD_BYTES;
    in.left -= TRAINING_SCHEDULE_RECORD_BYTES;
  }
  int32_t n = 0;
  if (!in.take_int(n) || n < 0 || static_cast<size_t>(n) > players.size() * MOST_RECORDS_A_PLAYER ||
      in.left != static_cast<size_t>(n) * sizeof(POSITION_TRAINING) + COACHING_BYTES)
    return false;
  std::vector<POSITION_TRAINING> positions(static_cast<size_t>(n));
  COACH_SLOT coaching[TRAINING_MANAGER_SLOTS][TRAINING_COACH_SLOTS];
  if ((n && !in.take(positions.data(), positions.size() * sizeof(POSITION_TRAINING))) || !in.take(coaching, COACHING_BYTES))
    return false;
  if (!std::all_of(positions.begin(), positions.end(), position_sound)) return false;
  for (const auto& table : coaching)
    if (!std::all_of(std::begin(table), std::end(table), coach_sound)) return false;
  std::stable_sort(positions.begin(), positions.end(),
                   [](const POSITION_TRAINING& a, const POSITION_TRAINING& b) { return a.staff_id < b.staff_id; });
  players_ = std::move(players);
  week_ = week;
  std::copy(std::begin(schedules), std::end(schedules), schedules_);
  positions_ = std::move(positions);
  std::memcpy(coaching_, coaching, COACHING_BYTES);
  taken_off_player_ = -1;
  return true;
}

bool TRAINING_MANAGER::save_to_disk(const char* archive) const {
  if (!archive || !saved_entry_write(archive, TRAINING_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool TRAINING_MANAGER::load_from_disk(const char* archive) {
  // A game saved before training was kept starts it afresh.
  if (!saved_entry_exists(archive, TRAINING_ENTRY_NAME)) return false;
  std::vector<uint8_t> bytes;
  if (saved_entry_read(archive, TRAINING_ENTRY_NAME, LARGEST_ENTRY, bytes) && read_entry(bytes.data(), bytes.size()))
    return true;
  ERROR_REPORT();
  saved_entry_failed(archive, TRAINING_ENTRY_NAME, "training");
  return false;
}
