// human_manager.dat, the human managers' entry of the saved game (little-endian, each field as the
// record holds it):
//   int32 record count (16), then per record its block: tactic slots 0 and 1, the settings
//   (table below) and the int32 nickname count n with n 30-byte entries; then the int32 locked
//   and holiday counts; then tactic slots 2-4 of each record, record after record.
// Layouts of older saves are fields of the table with the range of versions that hold them; one
// reader and one writer walk it. Saves up to 253,984 keep a tactic slot in 7,797 bytes (the tactic
// without its player instruction entries), up to 253,956 the holiday selection as 16 staff ids.
//
// The entry is untrusted: it must hold exactly 16 records; nickname counts are bounded by the
// entry's size and by the staff count; staff ids and the active slot must lie in range; texts are
// re-terminated; flags are read as set or not and the counts recomputed from them; the offers'
// links, the typed password and the folders are not taken from the file (the folders are made
// again, the holiday clock restarts). A damaged entry is refused whole.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "code/comp/fixture_record.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/managers/human_manager.h"
#include "code/managers/password.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/message_box.h"
#include "framework/utils.h"

static_assert(std::endian::native == std::endian::little, "human_manager.dat is read as it is held");

namespace {
// Versions (by magnitude) from which a layout holds.
constexpr int64_t WIDE_SLOTS = 253985;
constexpr int64_t HOLIDAY_POSITIONS = 253957;
constexpr int64_t LOYALTY_KEPT = 253953;
constexpr int64_t LATEST = INT64_MAX;

constexpr int32_t NARROW_TACTIC_BYTES = 6283;
constexpr int32_t NARROW_SLOT_BYTES = NARROW_TACTIC_BYTES + sizeof(TACTIC_SLOT) - sizeof(FORMATION);
static_assert(NARROW_SLOT_BYTES == 7797);
constexpr uint32_t MENTALITY_NORMAL = 0x20000;
constexpr uint32_t MENTALITY_LEAST = 0x8000;  // a team-instruction word below it has no mentality

enum FORM : uint8_t {
  PLAIN,         // the bytes as held
  NARROW_SLOT,   // a 7,797-byte tactic slot, widened when read
  IDS_ONLY,      // the holiday selection as 16 staff ids
  NOT_KEPT,      // written as zeros, skipped when read (offer links, the typed password)
  FIXTURE_FORM,  // the 79-byte stored fixture
};

struct FIELD {
  int64_t first;
  int64_t last;
  size_t offset;
  int32_t bytes;
  FORM form;
};

#define AT(member) offsetof(HUMAN_MANAGER_INFO, member)
#define SLOT_FIELDS(n)                                                   \
  {0, WIDE_SLOTS - 1, AT(slots[n]), NARROW_SLOT_BYTES, NARROW_SLOT},     \
  {WIDE_SLOTS, LATEST, AT(slots[n]), sizeof(TACTIC_SLOT), PLAIN}
#define PLAIN_FIELD(member) {0, LATEST, AT(member), sizeof(HUMAN_MANAGER_INFO::member), PLAIN}

const FIELD RECORD_BLOCK[] = {
    SLOT_FIELDS(0),
    SLOT_FIELDS(1),
    PLAIN_FIELD(holiday),
    PLAIN_FIELD(controls_reserve_team),
    PLAIN_FIELD(controls_all_national_teams),
    PLAIN_FIELD(reserved_bytes),
    PLAIN_FIELD(contract),
    {0, LATEST, 0, 4, NOT_KEPT},  // negotiated bid
    {0, LATEST, 0, 4, NOT_KEPT},  // pending offer
    PLAIN_FIELD(reserved),
    PLAIN_FIELD(holiday_clock),
    PLAIN_FIELD(active_slot),
    PLAIN_FIELD(password),
    {0, LATEST, 0, MANAGER_PASSWORD_FIELD, NOT_KEPT},  // the typed password: never stored
    PLAIN_FIELD(locked),
    PLAIN_FIELD(match_view),
    {0, LATEST, AT(watched), sizeof(FIXTURE_RECORD), FIXTURE_FORM},
    PLAIN_FIELD(search_folder),
    PLAIN_FIELD(recent_searches),
    PLAIN_FIELD(training_folder),
    PLAIN_FIELD(recent_training),
    PLAIN_FIELD(print_folder),
    PLAIN_FIELD(club_view),
    PLAIN_FIELD(holiday_options),
    {0, HOLIDAY_POSITIONS - 1, AT(holiday_selection), HUMAN_HOLIDAY_SELECTION * 4, IDS_ONLY},
    {HOLIDAY_POSITIONS, LATEST, AT(holiday_selection), sizeof(HOLIDAY_PICK) * HUMAN_HOLIDAY_SELECTION,
     PLAIN},
};

const FIELD TRAILING_SLOTS[] = {SLOT_FIELDS(2), SLOT_FIELDS(3), SLOT_FIELDS(4)};
#undef PLAIN_FIELD
#undef SLOT_FIELDS
#undef AT

bool holds(const FIELD& field, int64_t version) { return version >= field.first && version <= field.last; }

uint8_t* bytes_of(HUMAN_MANAGER_INFO& r, const FIELD& f) { return reinterpret_cast<uint8_t*>(&r) + f.offset; }
const uint8_t* bytes_of(const HUMAN_MANAGER_INFO& r, const FIELD& f) {
  return reinterpret_cast<const uint8_t*>(&r) + f.offset;
}

// ---- writing ----

void write_fields(ENTRY_OUT& out, const HUMAN_MANAGER_INFO& r, const FIELD* fields, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const FIELD& f = fields[i];
    if (!holds(f, LATEST)) continue;
    if (f.form == PLAIN) {
      out.put(bytes_of(r, f), static_cast<size_t>(f.bytes));
    } else if (f.form == FIXTURE_FORM) {
      FIXTURE_RECORD stored = fixture_to_record(r.watched);
      out.put(&stored, sizeof(stored));
    } else {
      out.zeros(static_cast<size_t>(f.bytes));
    }
  }
}

// ---- reading ----

// An old slot: the tactic without its player instruction entries, which are made from the old
// table of one instruction word per player, the second word taking its two default fields.
bool read_narrow_slot(ENTRY_IN& in, TACTIC_SLOT& slot) {
  if (!in.take(&slot.tactic, NARROW_TACTIC_BYTES)) return false;
  for (int player = 0; player < FORMATION_SLOTS; ++player) {
    slot.tactic.player_instructions[player][0] = slot.tactic.former_player_instructions[player];
    slot.tactic.player_instructions[player][1] = 0;
    slot.tactic.set_player_instruction(player, 0, 8);
    slot.tactic.set_player_instruction(player, 0, 2);
  }
  return in.take(reinterpret_cast<uint8_t*>(&slot) + sizeof(FORMATION),
                 sizeof(TACTIC_SLOT) - sizeof(FORMATION));
}

bool read_field(ENTRY_IN& in, const FIELD& f, HUMAN_MANAGER_INFO& r) {
  switch (f.form) {
    case PLAIN:
      return in.take(bytes_of(r, f), static_cast<size_t>(f.bytes));
    case NARROW_SLOT:
      return read_narrow_slot(in, *reinterpret_cast<TACTIC_SLOT*>(bytes_of(r, f)));
    case IDS_ONLY: {
      int32_t ids[HUMAN_HOLIDAY_SELECTION];
      if (!in.take(ids, sizeof(ids))) return false;
      for (int i = 0; i < HUMAN_HOLIDAY_SELECTION; ++i) r.holiday_selection[i] = {ids[i], -1};
      return true;
    }
    case FIXTURE_FORM: {
      FIXTURE_RECORD stored;
      if (!in.take(&stored, sizeof(stored))) return false;
      r.watched = fixture_from_record(stored);
      if (!stored.comp_link) {
        r.watched = fixture_none();
        return true;
      }
      return fixture_relink(r.watched) && fixture_date_valid(r.watched);
    }
    case NOT_KEPT: {
      uint8_t skipped[MANAGER_PASSWORD_FIELD];
      return in.take(skipped, static_cast<size_t>(f.bytes));
    }
  }
  return false;
}

bool read_fields(ENTRY_IN& in, HUMAN_MANAGER_INFO& r, const FIELD* fields, size_t count, int64_t version) {
  for (size_t i = 0; i < count; ++i) {
    if (holds(fields[i], version) && !read_field(in, fields[i], r)) return false;
  }
  return true;
}

bool staff_id_or_none(int32_t id) { return id == -1 || (id >= 0 && id < db_staff_count); }

bool read_nicknames(ENTRY_IN& in, HUMAN_MANAGER_INFO& r) {
  int32_t count = 0;
  if (!in.take_int(count) || count < 0 || count > db_staff_count ||
      static_cast<size_t>(count) * sizeof(NICKNAME) > in.left) {
    return false;
  }
  if (count == 0) return true;
  r.nicknames = new NICKNAME[count];
  r.nickname_capacity = r.nickname_count = count;
  if (!in.take(r.nicknames, sizeof(NICKNAME) * count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    NICKNAME& n = r.nicknames[i];
    if (n.staff_id < 0 || n.staff_id >= db_staff_count) return false;
    n.text[NICKNAME_MAX_LENGTH] = 0;
  }
  std::stable_sort(r.nicknames, r.nicknames + count,
                   [](const NICKNAME& a, const NICKNAME& b) { return a.staff_id < b.staff_id; });
  return true;
}

void terminate(char* text, size_t size) { text[size - 1] = 0; }

template <size_t N>
void terminate_all(char (&texts)[N][HUMAN_PATH]) {
  for (char* text : texts) terminate(text, HUMAN_PATH);
}

// What the record may hold once read, and what is never taken from a file.
bool settle_record(HUMAN_MANAGER_INFO& r, const HUMAN_MANAGER_INFO& fresh) {
  if (r.active_slot >= HUMAN_TACTIC_SLOTS || !manager_password_accept_loaded(r.password)) return false;
  for (int s = 0; s < HUMAN_TACTIC_SLOTS; ++s) {
    TACTIC_SLOT& slot = r.slots[s];
    for (int32_t id : slot.selection) {
      if (!staff_id_or_none(id)) return false;
    }
    terminate(slot.tactic.name, sizeof(slot.tactic.name));
    terminate(slot.tactic.creator, sizeof(slot.tactic.creator));
    terminate_all(slot.recent_files);
    std::memcpy(slot.folder, fresh.slots[s].folder, HUMAN_PATH);
    if (s <= TACTIC_RESERVES && slot.tactic.team_instructions < MENTALITY_LEAST) {
      slot.tactic.set_team_instruction(MENTALITY_NORMAL);
    }
    // Positions, spots and lock as any formation from a file; the grids the match engine reads
    // are made again from the spots. The instruction words stay as the screens left them.
    if (!formation_settle_stored(slot.tactic, false)) return false;
  }
  for (const HOLIDAY_PICK& pick : r.holiday_selection) {
    if (!staff_id_or_none(pick.staff_id)) return false;
  }
  r.holiday = r.holiday ? 1 : 0;
  r.locked = r.locked ? 1 : 0;
  r.controls_reserve_team = r.controls_reserve_team ? 1 : 0;
  r.controls_all_national_teams = r.controls_all_national_teams ? 1 : 0;
  r.negotiated_bid = r.pending_offer = nullptr;
  r.holiday_clock = static_cast<int32_t>(utils_clock());
  terminate_all(r.recent_searches);
  terminate_all(r.recent_training);
  std::memcpy(r.search_folder, fresh.search_folder, HUMAN_PATH);
  std::memcpy(r.training_folder, fresh.training_folder, HUMAN_PATH);
  std::memcpy(r.print_folder, fresh.print_folder, HUMAN_PATH);
  return true;
}

// The largest entry of this staff table.
size_t largest_entry() {
  return 4 + 8 + HUMAN_MANAGER_RECORDS * (4 + sizeof(TACTIC_SLOT) * HUMAN_TACTIC_SLOTS + 4096 +
                                          sizeof(NICKNAME) * static_cast<size_t>(std::max(db_staff_count, 0)));
}
}  // namespace

int HUMAN_MANAGER::save_to_disk(const char* archive) const {
  if (!archive || !records_) {
    ERROR_REPORT();
    return 0;
  }
  ENTRY_OUT out;
  out.put_int(HUMAN_MANAGER_RECORDS);
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    const HUMAN_MANAGER_INFO& r = records_[h];
    write_fields(out, r, RECORD_BLOCK, std::size(RECORD_BLOCK));
    out.put_int(r.nickname_count);
    if (r.nickname_count > 0) out.put(r.nicknames, sizeof(NICKNAME) * r.nickname_count);
  }
  out.put_int(locked_count_);
  out.put_int(holiday_count_);
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    write_fields(out, records_[h], TRAILING_SLOTS, std::size(TRAILING_SLOTS));
  }
  if (!saved_entry_write(archive, HUMAN_MANAGER_ENTRY_NAME, out.bytes)) {
    ERROR_REPORT();
    return 0;
  }
  return 1;
}

int HUMAN_MANAGER::load_from_disk(const char* archive) {
  std::vector<uint8_t> bytes;
  // Read into fresh records; a second fresh object keeps the folders a new game makes.
  const HUMAN_MANAGER fresh;
  HUMAN_MANAGER loaded;
  bool read = false;
  try {
    read = archive && saved_entry_read(archive, HUMAN_MANAGER_ENTRY_NAME, largest_entry(), bytes) &&
           loaded.read_records(bytes.data(), bytes.size(), fresh);
  } catch (const std::bad_alloc&) {
    read = false;
  }
  if (!read) {
    ERROR_REPORT();
    return 0;
  }
  std::swap(records_, loaded.records_);
  locked_count_ = loaded.locked_count_;
  holiday_count_ = loaded.holiday_count_;
  if (save_version_magnitude() < LOYALTY_KEPT) {
    for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
      if (STAFF* m = human_manager_record(h)) m->loyalty = 20;
    }
  }
  return 1;
}

bool HUMAN_MANAGER::read_records(const uint8_t* data, size_t size, const HUMAN_MANAGER& fresh) {
  const int64_t version = save_version_magnitude();
  ENTRY_IN in{data, size};
  int32_t count = 0;
  if (!records_ || !fresh.records_ || !in.take_int(count) || count != HUMAN_MANAGER_RECORDS) {
    return false;
  }
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    if (!read_fields(in, records_[h], RECORD_BLOCK, std::size(RECORD_BLOCK), version) ||
        !read_nicknames(in, records_[h])) {
      return false;
    }
  }
  int32_t saved_counts[2];
  if (!in.take(saved_counts, sizeof(saved_counts))) return false;  // recomputed below
  for (int h = 0; h < HUMAN_MANAGER_RECORDS; ++h) {
    if (!read_fields(in, records_[h], TRAILING_SLOTS, std::size(TRAILING_SLOTS), version) ||
        !settle_record(records_[h], fresh.records_[h])) {
      return false;
    }
    locked_count_ += records_[h].locked;
    holiday_count_ += records_[h].holiday;
  }
  return true;
}
