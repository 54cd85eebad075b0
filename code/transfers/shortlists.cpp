// The shortlists' block in transfer.dat: the target pairs, the candidate tables, the club states
// and each targeting club's entries. Read whole (with the layouts of older saves) and passed over;
// written empty, as a game in which no club has targets yet.
#include "code/transfers/shortlists.h"

#include "code/database/db_tables.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"

namespace {

constexpr int CANDIDATE_KINDS = 16;
constexpr size_t PAIR_BYTES = 8;
constexpr size_t CANDIDATE_BYTES = 12;
constexpr size_t CLUB_STATE_BYTES = 9;
constexpr size_t CLUB_ENTRIES = 40;
constexpr size_t ENTRY_BYTES = 37;
// Older layouts: a list of 21-byte records after the pairs, 15 candidate kinds, 25 entries of 36
// bytes a club.
constexpr int64_t LAST_WITH_OLD_RECORDS = 253973;
constexpr size_t OLD_RECORD_BYTES = 21;
constexpr int64_t LAST_WITH_15_KINDS = 253974;
constexpr int64_t FIRST_WITH_40_ENTRIES = 253975;
constexpr size_t OLD_CLUB_ENTRIES = 25;
constexpr size_t OLD_ENTRY_BYTES = 36;

bool skip(ENTRY_IN& in, size_t bytes) {
  if (bytes > in.left) return false;
  in.at += bytes;
  in.left -= bytes;
  return true;
}

// An int32 count of records of `size` bytes, and the records.
bool skip_counted(ENTRY_IN& in, size_t size) {
  int32_t count = 0;
  return in.take_int(count) && count >= 0 && static_cast<uint64_t>(count) <= in.left / size &&
         skip(in, static_cast<size_t>(count) * size);
}

}  // namespace

bool SHORTLIST_MANAGER::load(ENTRY_IN& in) {
  const int64_t version = save_version_magnitude();
  if (!skip_counted(in, PAIR_BYTES)) return false;
  if (version <= LAST_WITH_OLD_RECORDS && !skip_counted(in, OLD_RECORD_BYTES)) return false;
  const int kinds = version <= LAST_WITH_15_KINDS ? CANDIDATE_KINDS - 1 : CANDIDATE_KINDS;
  int32_t counts[CANDIDATE_KINDS] = {};
  for (int k = 0; k < kinds; ++k)
    if (!in.take_int(counts[k]) || counts[k] < 0) return false;
  int32_t capacity = 0;
  if (!in.take_int(capacity) || capacity < 0) return false;
  for (int table = 0; table < 2; ++table)
    for (int k = 0; k < kinds; ++k)
      if (static_cast<uint64_t>(counts[k]) > in.left / CANDIDATE_BYTES || !skip(in, counts[k] * CANDIDATE_BYTES))
        return false;
  const size_t entries = version >= FIRST_WITH_40_ENTRIES ? CLUB_ENTRIES * ENTRY_BYTES : OLD_CLUB_ENTRIES * OLD_ENTRY_BYTES;
  std::vector<uint8_t> states(CLUB_STATE_BYTES * static_cast<size_t>(db_club_count));
  if (!states.empty() && !in.take(states.data(), states.size())) return false;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const uint8_t* state = &states[CLUB_STATE_BYTES * static_cast<size_t>(c)];
    if ((state[0] | state[1] | state[2] | state[3]) && !skip(in, entries)) return false;
  }
  return true;
}

// No pairs, no candidates of any kind, and every club state without entries.
void SHORTLIST_MANAGER::save(ENTRY_OUT& out) const {
  out.put_int(0);
  for (int k = 0; k < CANDIDATE_KINDS; ++k) out.put_int(0);
  out.put_int(0);
  out.zeros(CLUB_STATE_BYTES * static_cast<size_t>(db_club_count));
}
