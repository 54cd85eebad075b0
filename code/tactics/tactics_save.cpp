// tactics.dat, the tactics store's entry of the saved game (little-endian, records as held):
//   int32 preset count (28) and the preset formations; int32 default count (17) and the default
//   formations; int32 record count (clubs + 32) and the CLUB_TACTICS records; int32 result count
//   (45) and the FORMATION_RESULT records; the 10 int32 known shapes.
// Saves below version 253,985 keep a formation in 6,283 bytes (one player instruction word per
// slot, in the former field) and a CLUB_TACTICS record in 137 (no playmakers): the parts of the
// two records are a table with the versions that hold them; one reader and one writer walk it.
// Some older saves hold the 16 national-side personal records after the known shapes.
//
// The entry is untrusted: the counts must be exact (the record count at most clubs + 48, since
// earlier games grew the table by 16 at each load), every formation must be sound (its grids and
// shape are rebuilt), formation indexes and results must be in range. Staff ids at or beyond the
// staff count are emptied. A damaged entry is refused whole.
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <new>
#include <vector>

#include "code/database/db_tables.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/tactics/tactics.h"
#include "framework/message_box.h"

static_assert(std::endian::native == std::endian::little, "tactics.dat is read as it is held");

namespace {

constexpr int64_t WIDE_RECORDS = 253985;
constexpr int64_t LATEST = INT64_MAX;
constexpr int32_t GROWN_RECORDS = 16;  // the growth of earlier games' loads, and the older layout's tail

// A part of a stored record with the versions that hold it.
struct PART {
  int64_t first;
  int64_t last;
  size_t offset;
  size_t bytes;
};

constexpr PART FORMATION_PARTS[] = {
    {0, LATEST, 0, offsetof(FORMATION, player_instructions)},
    {WIDE_RECORDS, LATEST, offsetof(FORMATION, player_instructions), sizeof(FORMATION::player_instructions)},
};

#define AT(member) offsetof(CLUB_TACTICS, member), sizeof(CLUB_TACTICS::member)
constexpr PART CLUB_PARTS[] = {
    {0, LATEST, AT(formation)},        {0, LATEST, AT(squad)},
    {0, LATEST, AT(captain)},          {WIDE_RECORDS, LATEST, AT(playmakers)},
    {0, LATEST, AT(set_piece_takers)}, {0, LATEST, AT(penalty_order)},
};
#undef AT

bool holds(const PART& part, int64_t version) { return version >= part.first && version <= part.last; }

template <size_t N>
size_t stored_size(const PART (&parts)[N], int64_t version) {
  size_t size = 0;
  for (const PART& part : parts) {
    if (holds(part, version)) size += part.bytes;
  }
  return size;
}

// ---- writing ----

struct OUT : ENTRY_OUT {
  template <size_t N, typename T>
  void put_record(const T& record, const PART (&parts)[N]) {
    for (const PART& part : parts) {
      if (holds(part, LATEST)) put(reinterpret_cast<const uint8_t*>(&record) + part.offset, part.bytes);
    }
  }
};

// ---- reading ----

struct IN : ENTRY_IN {
  int64_t version;
  template <size_t N, typename T>
  bool take_record(T& record, const PART (&parts)[N]) {
    for (const PART& part : parts) {
      if (holds(part, version) && !take(reinterpret_cast<uint8_t*>(&record) + part.offset, part.bytes)) {
        return false;
      }
    }
    return true;
  }
};

// An older formation's one instruction word per player becomes the low word; the high word takes
// Try Through Balls No and Cross Ball No; a word without a mentality gets Normal.
void widen_formation(FORMATION& f) {
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    f.player_instructions[slot][0] = uint32_t{f.former_player_instructions[slot]};
    f.player_instructions[slot][1] = PLAYER_INSTRUCTIONS_DEFAULT_HIGH;
  }
  if (f.team_instructions < TEAM_MENTALITY_DEFENSIVE) f.set_team_instruction(TEAM_MENTALITY_NORMAL);
}

bool read_formations(IN& in, FORMATION* formations, int32_t expected) {
  int32_t count = 0;
  if (!in.take_int(count) || count != expected) return false;
  for (int32_t i = 0; i < count; ++i) {
    FORMATION& f = formations[i];
    if (!in.take_record(f, FORMATION_PARTS)) return false;
    if (in.version < WIDE_RECORDS) widen_formation(f);
    if (!formation_settle_stored(f)) return false;
  }
  return true;
}

int32_t id_or_none(int32_t id) { return id >= 0 && id < db_staff_count ? id : -1; }

// A record read from the file: its formation index in range, stale staff ids and penalty slots
// emptied.
bool settle_record(CLUB_TACTICS& r) {
  if (r.formation < 0 || r.formation >= TACTICS_FORMATIONS) return false;
  for (PACKED<int32_t>& id : r.squad) id = id_or_none(id);
  for (PACKED<int32_t>& id : r.playmakers) id = id_or_none(id);
  for (PACKED<int32_t>& id : r.set_piece_takers) id = id_or_none(id);
  r.captain = id_or_none(r.captain);
  for (uint8_t& slot : r.penalty_order) {
    if (slot >= TACTICS_SQUAD) slot = 255;
  }
  return true;
}

bool read_record(IN& in, CLUB_TACTICS& r) {
  r = CLUB_TACTICS::fresh();
  return in.take_record(r, CLUB_PARTS) && settle_record(r);
}

bool result_sound(const FORMATION_RESULT& r, int index) {
  const int16_t counters[] = {r.played, r.won, r.drawn, r.lost, r.goals_for, r.goals_against, r.points};
  for (int16_t counter : counters) {
    if (counter < 0) return false;
  }
  return r.formation == index && std::isfinite(double{r.attacking_rating}) &&
         std::isfinite(double{r.results_rating}) && std::isfinite(double{r.defensive_rating});
}

// The largest entry the current database can have.
size_t largest_entry() {
  const size_t records = static_cast<size_t>(std::max(db_club_count, 0)) + TACTICS_PERSONAL_RECORDS +
                         2 * GROWN_RECORDS;
  return 5 * 4 + sizeof(FORMATION) * TACTICS_FORMATIONS + sizeof(CLUB_TACTICS) * records +
         sizeof(FORMATION_RESULT) * TACTICS_FORMATIONS + 4 * TACTICS_KNOWN_SHAPES;
}

}  // namespace

bool TACTICS::save_to_disk(const char* archive) const {
  if (!archive || !presets_ || !defaults_ || !records_ || !results_) {
    ERROR_REPORT();
    return false;
  }
  OUT out;
  out.put_int(preset_count_);
  for (int32_t i = 0; i < preset_count_; ++i) out.put_record(presets_[i], FORMATION_PARTS);
  out.put_int(default_count_);
  for (int32_t i = 0; i < default_count_; ++i) out.put_record(defaults_[i], FORMATION_PARTS);
  out.put_int(record_count_);
  for (int32_t i = 0; i < record_count_; ++i) out.put_record(records_[i], CLUB_PARTS);
  out.put_int(result_count_);
  out.put(results_, sizeof(FORMATION_RESULT) * static_cast<size_t>(result_count_));
  out.put(known_shapes_, sizeof(known_shapes_));
  if (!saved_entry_write(archive, TACTICS_ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool TACTICS::load_from_disk(const char* archive) {
  std::vector<uint8_t> bytes;
  TACTICS loaded{EMPTY{}};
  bool read = false;
  try {
    read = archive && saved_entry_read(archive, TACTICS_ENTRY_NAME, largest_entry(), bytes) &&
           loaded.read_entry(bytes.data(), bytes.size());
  } catch (const std::bad_alloc&) {
    read = false;
  }
  if (!read) {
    ERROR_REPORT();
    return false;
  }
  take_from(loaded);
  return true;
}

bool TACTICS::read_entry(const uint8_t* data, size_t size) {
  IN in{{data, size}, save_version_magnitude()};
  presets_ = new FORMATION[TACTICS_PRESETS];
  defaults_ = new FORMATION[TACTICS_DEFAULTS];
  if (!read_formations(in, presets_, TACTICS_PRESETS) || !read_formations(in, defaults_, TACTICS_DEFAULTS)) {
    return false;
  }
  preset_count_ = TACTICS_PRESETS;
  default_count_ = TACTICS_DEFAULTS;
  const int32_t wanted = db_club_count + TACTICS_PERSONAL_RECORDS;
  int32_t stored = 0;
  if (!in.take_int(stored) || stored < 0 || stored > wanted + GROWN_RECORDS) return false;
  records_ = new CLUB_TACTICS[std::max(stored, wanted)];
  for (int32_t i = 0; i < stored; ++i) {
    if (!read_record(in, records_[i])) return false;
  }
  int32_t results = 0;
  if (!in.take_int(results) || results != TACTICS_FORMATIONS) return false;
  results_ = new FORMATION_RESULT[TACTICS_FORMATIONS];
  if (!in.take(results_, sizeof(FORMATION_RESULT) * TACTICS_FORMATIONS)) return false;
  result_count_ = TACTICS_FORMATIONS;
  for (int i = 0; i < TACTICS_FORMATIONS; ++i) {
    if (!result_sound(results_[i], i)) return false;
  }
  if (!in.take(known_shapes_, sizeof(known_shapes_))) return false;
  // The older layout's national-side personal records follow the known shapes.
  const size_t tail = stored_size(CLUB_PARTS, in.version) * GROWN_RECORDS;
  int32_t filled = stored;
  if (in.left == tail && stored == db_club_count + GROWN_RECORDS) {
    for (int32_t i = 0; i < GROWN_RECORDS; ++i) {
      if (!read_record(in, records_[filled++])) return false;
    }
  }
  if (in.left != 0) return false;
  if (filled < wanted) std::fill(records_ + filled, records_ + wanted, CLUB_TACTICS::fresh());
  record_count_ = wanted;
  return true;
}
