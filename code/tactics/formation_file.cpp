// Tactic files: `.tct` files of the tactics screens and `.pct` preset files. Little-endian unless
// the byte-order marker at the file's end says the other order; the current version (10021982) is
// 1,476 bytes:
//   int32 identifier (the version; a preset adds 123456789), 50-byte lock, 200-byte creator,
//   uint32 shape, 11 int16 general positions, 11 display-order marks, 11 int16 extra positions,
//   1,056 bytes of spots (int16 x, y), uint32 team instructions, 11 x 8 bytes of player
//   instructions (low word, high word), 11 marking types, then the marker 0xF2FFFFF2.
// Older versions (10021977-10021981) are fields of the table below with the range of versions
// that hold them; one reader and one writer walk it.
//
// A file is untrusted: it must not be longer than its version's length; every position must be
// one line and one side, every spot on the grid, every mark 0 or 1, every instruction group hold
// one value and the marking types be valid; its texts must be terminated. It is read into a
// scratch copy, so a refused file leaves the formation as it was.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/database/club_staff.h"
#include "code/tactics/formation.h"
#include "code/tactics/formation_lock.h"
#include "framework/byte_swap.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "platform/files.h"

static_assert(std::endian::native == std::endian::little, "tactic files are read as they are held");

namespace {

constexpr int32_t FIRST_FORMATION = 10021972;
constexpr int32_t FIRST_ACCEPTED = 10021977;
constexpr int32_t LATEST = TACTIC_FILE_VERSION;
constexpr int32_t WITH_SHAPE = 10021978;
constexpr int32_t WITHOUT_CHANGED = 10021979;
constexpr int32_t WITH_DISPLAY_ORDER = 10021980;
constexpr int32_t WITH_MENTALITY = 10021981;
constexpr int32_t WIDE_INSTRUCTIONS = 10021982;
constexpr size_t NAME_MOST = 50;

constexpr uint32_t TEAM_MEN_BEHIND_BALL_GROUP = 0x6000;
constexpr uint32_t TEAM_MENTALITY_GROUP = 0x38000;

std::string last_error;

enum FIELD_KIND : uint8_t {
  IN_RECORD,       // bytes of the record at `offset`
  DISCARDED,       // read and dropped
  NARROW_PLAYER,   // 11 uint32 player instructions of the older versions
};

struct FILE_FIELD {
  int32_t first;
  int32_t last;
  FIELD_KIND kind;
  size_t offset;
  int32_t bytes;
  int width;          // the size of its numbers, for the other byte order
  bool optional_end;  // a file ending inside it is reported and loads without it
  const char* load_text;
  const char* save_text;  // null: not written
};

#define AT(member) offsetof(FORMATION, member)
const FILE_FIELD FIELDS[] = {
    {FIRST_ACCEPTED, LATEST, IN_RECORD, AT(password), 50, 1, false,
     "load_from_disk() : unable to read in the password (%s)",
     "save_to_disk() : unable to write out the password (%s)"},
    {FIRST_ACCEPTED, LATEST, IN_RECORD, AT(creator), 200, 1, false,
     "load_from_disk() : unable to read in the creator (%s)",
     "save_to_disk() : unable to write out the creator (%s)"},
    {WITH_SHAPE, LATEST, IN_RECORD, AT(shape), 4, 4, false,
     "load_from_disk() : unable to read in the formation shape (%s)",
     "save_to_disk() : unable to write out the formation_shape (%s)"},
    {FIRST_ACCEPTED, LATEST, IN_RECORD, AT(general_positions), 22, 2, false,
     "load_from_disk() : unable to read in the general positions (%s)",
     "save_to_disk() : unable to write out the general positions (%s)"},
    {WITH_DISPLAY_ORDER, LATEST, IN_RECORD, AT(display_order), 11, 1, false,
     "load_from_disk() : unable to read in the display order (%s)",
     "save_to_disk() : unable to write out the display order (%s)"},
    {FIRST_ACCEPTED, LATEST, IN_RECORD, AT(extra_positions), 22, 2, false,
     "load_from_disk() : unable to read in the extra general positions (%s)",
     "save_to_disk() : unable to write out the extra general positions (%s)"},
    {FIRST_ACCEPTED, LATEST, IN_RECORD, AT(spots), 1056, 2, false,
     "load_from_disk() : unable to read in the actual positions (%s)",
     "save_to_disk() : unable to write out the actual positions (%s)"},
    {FIRST_ACCEPTED, WITHOUT_CHANGED - 1, DISCARDED, 0, 264, 2, false,
     "load_from_disk() : unable to read in the positions changed (%s)", nullptr},
    {FIRST_ACCEPTED, LATEST, IN_RECORD, AT(team_instructions), 4, 4, true,
     "load_from_disk() : unable to read in the team instructions (%s)",
     "save_to_disk() : unable to write out the team instructions (%s)"},
    {FIRST_ACCEPTED, WIDE_INSTRUCTIONS - 1, NARROW_PLAYER, 0, 44, 4, true,
     "load_from_disk() : unable to read in the player instructions (%s)", nullptr},
    {WIDE_INSTRUCTIONS, LATEST, IN_RECORD, AT(player_instructions), 88, 8, true,
     "load_from_disk() : unable to read in the player instructions (%s)",
     "save_to_disk() : unable to write out the player instructions (%s)"},
    {FIRST_ACCEPTED, LATEST, IN_RECORD, AT(marking), 11, 1, true,
     "load_from_disk() : unable to read in the marking types (%s)",
     "save_to_disk() : unable to write out the marking types (%s)"},
};
#undef AT

bool holds(const FILE_FIELD& f, int32_t version) { return version >= f.first && version <= f.last; }

// The file's length (without its marker) for a version.
size_t length_of(int32_t version) {
  size_t length = 4;
  for (const FILE_FIELD& f : FIELDS) {
    if (holds(f, version)) length += static_cast<size_t>(f.bytes);
  }
  return length;
}

// Keeps the step's text (with the path) and shows it under the common error box unless silent.
void report(bool silent, int line, const char* step, const char* path) {
  char text[600];
  lang_format(text, step, path ? path : "");
  last_error = text;
  if (!silent) error_report_detail(__FILE__, line, text);
}
#define REPORT(step) report(silent, __LINE__, step, path)

// The file's base name without its extension, at most 50 characters.
void take_base_name(char (&name)[51], const char* path) {
  const char* base = path;
  for (const char* p = path; *p; ++p) {
    if (*p == '/' || *p == '\\') base = p + 1;
  }
  const char* dot = std::strrchr(base, '.');
  size_t length = dot ? static_cast<size_t>(dot - base) : std::strlen(base);
  length = std::min(length, NAME_MOST);
  std::memcpy(name, base, length);
  name[length] = 0;
}

// The longest file of any version, with its marker.
size_t largest_file() {
  size_t largest = 0;
  for (int32_t version = FIRST_ACCEPTED; version <= LATEST; ++version) {
    largest = std::max(largest, length_of(version) + 4);
  }
  return largest;
}

// The file whole, or false when it cannot be opened or read; a file longer than any tactic file
// is read only as far as that length and one byte more.
bool read_file(const char* path, std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  bytes.resize(largest_file() + 1);
  size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  bytes.resize(got);
  return !failed;
}

// The bytes of a tactic file in the host's order, walked from the start.
struct TACTIC_BYTES {
  const uint8_t* at;
  size_t left;
  bool swapped;
  bool take(void* out, size_t length, int width) {
    if (length > left) return false;
    std::memcpy(out, at, length);
    if (swapped && width == 2) swap_array_16(out, length / 2);
    if (swapped && width == 4) swap_array_32(out, length / 4);
    if (swapped && width == 8) swap_array_64(out, length / 8);
    at += length;
    left -= length;
    return true;
  }
};

TACTIC_BYTES tactic_bytes(const std::vector<uint8_t>& file) {
  uint32_t marker = utils_byte_order_of(file.data(), file.size());
  bool marked = marker == BYTE_ORDER_NATIVE || marker == BYTE_ORDER_SWAPPED;
  return {file.data(), file.size() - (marked ? 4 : 0), marker == BYTE_ORDER_SWAPPED};
}

// The version of the identifier (a preset's less its offset).
int32_t version_of(int32_t identifier, bool preset) {
  return preset ? static_cast<int32_t>(int64_t{identifier} - TACTIC_FILE_PRESET_OFFSET) : identifier;
}

// Reads one field into the scratch formation. False when the file ends inside it.
bool read_field(TACTIC_BYTES& in, const FILE_FIELD& f, FORMATION& scratch) {
  uint8_t buffer[1056];
  switch (f.kind) {
    case IN_RECORD:
      return in.take(reinterpret_cast<uint8_t*>(&scratch) + f.offset, static_cast<size_t>(f.bytes), f.width);
    case DISCARDED:
      return in.take(buffer, static_cast<size_t>(f.bytes), f.width);
    case NARROW_PLAYER: {
      uint32_t words[FORMATION_SLOTS];
      if (!in.take(words, sizeof(words), f.width)) return false;
      for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        scratch.player_instructions[slot][0] = words[slot];
        scratch.player_instructions[slot][1] = PLAYER_INSTRUCTIONS_DEFAULT_HIGH;
      }
      return true;
    }
  }
  return false;
}

// The text of what a read formation holds wrongly.
const char* fault_text(FORMATION_FAULT fault) {
  switch (fault) {
    case FORMATION_SOUND:
      return nullptr;
    case FORMATION_BAD_TEXT:
      return "load_from_disk() : the creator is not terminated (%s)";
    case FORMATION_BAD_LOCK:
      return "load_from_disk() : the password is damaged (%s)";
    case FORMATION_BAD_POSITION:
      return "load_from_disk() : a position is not one line and one side (%s)";
    case FORMATION_BAD_MARK:
      return "load_from_disk() : a display-order mark is not 0 or 1 (%s)";
    case FORMATION_BAD_SPOT:
      return "load_from_disk() : a spot lies off the pitch (%s)";
    case FORMATION_BAD_TEAM_INSTRUCTIONS:
      return "load_from_disk() : the team instructions are not one value per group (%s)";
    case FORMATION_BAD_PLAYER_INSTRUCTIONS:
      return "load_from_disk() : the player instructions are not one value per group (%s)";
    case FORMATION_BAD_MARKING:
      return "load_from_disk() : a marking type is not valid (%s)";
  }
  return nullptr;
}

// What the older versions lacked: Men Behind Ball No unless Yes is set, Mentality Normal before
// the mentality group existed, display-order marks 0 before they were kept.
void complete_older(FORMATION& f, int32_t version) {
  if (!(f.team_instructions & TEAM_MEN_BEHIND_BALL_YES)) {
    f.team_instructions = (f.team_instructions & ~TEAM_MEN_BEHIND_BALL_GROUP) | TEAM_MEN_BEHIND_BALL_NO;
  }
  if (version < WITH_MENTALITY) {
    f.team_instructions = (f.team_instructions & ~TEAM_MENTALITY_GROUP) | TEAM_MENTALITY_NORMAL;
  }
  if (version < WITH_DISPLAY_ORDER) std::memset(f.display_order, 0, sizeof(f.display_order));
}

// A loaded or saved formation takes the file's name and its flags.
void mark_filed(FORMATION& f, const char* path) {
  take_base_name(f.name, path);
  f.saved_flag = 1;
  f.password_flag = formation_lock_present(f.password) ? 1 : 0;
  f.file_flag = 1;
}

// The identifier's version, after its checks; 0 (reported) when the file is no formation to load.
int32_t checked_version(TACTIC_BYTES& in, bool preset, bool silent, const char* path) {
  int32_t identifier = 0;
  if (!in.take(&identifier, 4, 4)) {
    REPORT("load_from_disk() : unable to read in the identifier (%s)");
    return 0;
  }
  int32_t version = version_of(identifier, preset);
  if (version < FIRST_FORMATION || version > LATEST) {
    REPORT("load_from_disk() : the file is not a formation (%s)");
    return 0;
  }
  if (version < FIRST_ACCEPTED) {
    REPORT("load_from_disk() : the file is an early version formation (%s)");
    return 0;
  }
  if (in.left > length_of(version) - 4) {
    REPORT("load_from_disk() : the file has the wrong length (%s)");
    return 0;
  }
  return version;
}

// Reads the fields into the scratch copy; false (reported) when the file ends before the fields
// that may be missing.
bool read_fields(TACTIC_BYTES& in, int32_t version, FORMATION& scratch, bool silent, const char* path) {
  for (const FILE_FIELD& f : FIELDS) {
    if (!holds(f, version) || read_field(in, f, scratch)) continue;
    REPORT(f.load_text);
    if (!f.optional_end) return false;
  }
  return true;
}

// The lock as a file keeps it: an earlier text form is converted first; false for a damaged one.
bool lock_for_file(char (&password)[FORMATION_LOCK_BYTES]) {
  FORMATION_LOCK_FORM form = formation_lock_form(password);
  if (form == LOCK_DAMAGED) return false;
  return form != LOCK_LEGACY || formation_lock_accept_loaded(password);
}

std::vector<uint8_t> file_bytes(const FORMATION& f, bool preset) {
  std::vector<uint8_t> out;
  auto put = [&out](const void* data, size_t length) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + length);
  };
  int32_t identifier = LATEST + (preset ? TACTIC_FILE_PRESET_OFFSET : 0);
  put(&identifier, 4);
  for (const FILE_FIELD& field : FIELDS) {
    if (holds(field, LATEST)) put(reinterpret_cast<const uint8_t*>(&f) + field.offset, field.bytes);
  }
  uint32_t marker = BYTE_ORDER_NATIVE;
  put(&marker, 4);
  return out;
}

}  // namespace

const char* formation_file_error() { return last_error.c_str(); }

bool FORMATION::load_from_disk(const char* path, bool silent, bool preset) {
  last_error.clear();
  if (!path) {
    last_error = "load_from_disk() : the path is null";
    if (!silent) ERROR_REPORT();
    return false;
  }
  std::vector<uint8_t> file;
  if (!read_file(path, file)) {
    REPORT("load_from_disk() : unable to open the file (%s)");
    return false;
  }
  TACTIC_BYTES in = tactic_bytes(file);
  int32_t version = checked_version(in, preset, silent, path);
  if (!version) return false;
  auto scratch = std::make_unique<FORMATION>(*this);
  if (!read_fields(in, version, *scratch, silent, path)) return false;
  complete_older(*scratch, version);
  if (const char* fault = fault_text(formation_fault(*scratch))) {
    REPORT(fault);
    return false;
  }
  if (!formation_lock_accept_loaded(scratch->password)) {
    REPORT("load_from_disk() : unable to read in the password (%s)");
    return false;
  }
  // The positions follow from the spots, whatever the file says they are.
  for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
    scratch->set_spot(slot, 0, 0, 0, scratch->spots[slot][0][0][0]);
  }
  scratch->compute_shape();
  scratch->build_zone_grids();
  mark_filed(*scratch, path);
  *this = *scratch;
  return true;
}

bool FORMATION::save_to_disk(const char* path, bool silent, bool preset) {
  last_error.clear();
  if (!path) {
    last_error = "save_to_disk() : the path is null";
    if (!silent) ERROR_REPORT();
    return false;
  }
  if (!lock_for_file(password)) {
    REPORT("save_to_disk() : unable to write out the password (%s)");
    return false;
  }
  std::vector<uint8_t> bytes = file_bytes(*this, preset);
  if (!platform::write_file_atomically(path, bytes.data(), bytes.size())) {
    REPORT("save_to_disk() : unable to open the file (%s)");
    return false;
  }
  mark_filed(*this, path);
  return true;
}

bool formation_read_header(const char* path, char password[FORMATION_LOCK_BYTES], char creator[200],
                           bool preset) {
  password[0] = creator[0] = 0;
  std::vector<uint8_t> file;
  if (!path || !read_file(path, file)) return false;
  TACTIC_BYTES in = tactic_bytes(file);
  int32_t identifier = 0;
  char lock[FORMATION_LOCK_BYTES];
  char maker[200];
  if (!in.take(&identifier, 4, 4) || !in.take(lock, sizeof(lock), 1) || !in.take(maker, sizeof(maker), 1)) {
    return false;
  }
  int32_t version = version_of(identifier, preset);
  if (version < FIRST_ACCEPTED || version > LATEST || !std::memchr(maker, 0, sizeof(maker)) ||
      !formation_lock_accept_loaded(lock)) {
    return false;
  }
  std::memcpy(password, lock, sizeof(lock));
  std::memcpy(creator, maker, sizeof(maker));
  return true;
}

namespace {
int file_state(const char* path, bool preset) {
  char lock[FORMATION_LOCK_BYTES];
  char creator[200];
  if (!formation_read_header(path, lock, creator, preset)) return TACTIC_FILE_UNREADABLE;
  if (!formation_lock_present(lock)) return TACTIC_FILE_UNLOCKED;
  auto* current = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  bool own = staff_human_index(current) >= 0 && formation_lock_belongs_to(lock, current);
  return own ? TACTIC_FILE_LOCKED_BY_CURRENT : TACTIC_FILE_LOCKED_BY_OTHER;
}
}  // namespace

int formation_tct_file_state(const char* path) { return file_state(path, false); }
int formation_pct_file_state(const char* path) { return file_state(path, true); }
