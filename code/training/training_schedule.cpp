// Training schedules: the presets of each type, the training load, the names of categories and
// intensities, and the `.tsh` schedule files with their checks.
#include "code/training/training_schedule.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "code/database/game_services.h"
#include "code/training/training_view.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"

namespace {

constexpr int SHORTEST_NAME_BUFFER = 20;
constexpr int OUT_INJURED = 2;  // the injury state of a player who cannot train
constexpr size_t MAGIC_AT = 0, VERSION_AT = 4, FILE_NAME_AT = 5;
constexpr size_t INTENSITY_AT = 106, NAME_AT = 111, TYPE_AT = 123, FLAGS_AT = 124, VIEW_AT = 126;
constexpr const char* EXTENSION = ".tsh";

constexpr uint8_t PRESETS[8][TRAINING_CATEGORIES] = {
    {0, 0, 0, 0, 0},     {25, 25, 25, 25, 0}, {50, 10, 10, 10, 0}, {10, 10, 50, 10, 0},
    {10, 10, 10, 50, 0}, {10, 50, 10, 10, 0}, {10, 10, 0, 10, 50}, {0, 0, 0, 0, 0},
};

const char* default_name_of(uint8_t type) {
  switch (type) {
    case TRAINING_TYPE_NO_TRAINING: return "No Training<%s - COMMENT - max 11 characters>";
    case TRAINING_TYPE_GENERAL: return "General<%s - COMMENT - general training schedule, max 11 characters>";
    case TRAINING_TYPE_FITNESS: return "Fitness<%s - COMMENT - max 11 characters>";
    case TRAINING_TYPE_SHOOTING: return "Shooting<%s - COMMENT - max 11 characters>";
    case TRAINING_TYPE_SKILL: return "Skill<%s - COMMENT - max 11 characters>";
    case TRAINING_TYPE_TACTICS: return "Tactics<%s - COMMENT - max 11 characters>";
    case TRAINING_TYPE_GOALKEEPING: return "Gk<%s - COMMENT - max 11 characters>";
    case TRAINING_TYPE_UNUSED: return "Unused<%s - COMMENT - unused training schedule, max 11 characters>";
    case TRAINING_TYPE_OVERVIEW: return "Overview<%s - COMMENT - max 11 characters>";
    default: return nullptr;
  }
}

bool intensity_sound(uint8_t value) {
  return value == TRAINING_NONE || value == TRAINING_LIGHT || value == TRAINING_MEDIUM || value == TRAINING_INTENSIVE;
}

bool type_sound(uint8_t type) { return type <= TRAINING_TYPE_OWN || type == TRAINING_TYPE_OVERVIEW; }

bool flags_sound(uint16_t flags) { return (flags & ~(TRAINING_POSITION_BITS | TRAINING_SIDE_BITS)) == 0; }

bool header_sound(const uint8_t* header) {
  uint32_t magic = 0;
  std::memcpy(&magic, header + MAGIC_AT, 4);
  return magic == TRAINING_FILE_MAGIC && header[VERSION_AT] == TRAINING_FILE_VERSION;
}

// The file's bytes, read up to one byte past a schedule file's length; false when unreadable.
bool read_bytes(const char* path, std::string& bytes) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  bytes.resize(TRAINING_FILE_BYTES + 1);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  bytes.resize(got);
  return !failed;
}

// The path's file name without its folder and its extension.
std::string base_name(const char* path) {
  std::string name = path;
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

void set_file_name(TRAINING_SCHEDULE& schedule, const char* path) {
  char* field = reinterpret_cast<char*>(schedule.header + FILE_NAME_AT);
  std::memset(field, 0, TRAINING_FILE_NAME_BYTES);
  std::snprintf(field, TRAINING_FILE_NAME_BYTES, "%s", base_name(path).c_str());
  schedule.unchanged = 1;
  schedule.stored = 1;
}

// A schedule's fields from a whole file's bytes; false when a field is unsound.
bool take_fields(TRAINING_SCHEDULE& out, const std::string& bytes) {
  const auto* at = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() != TRAINING_FILE_BYTES || !header_sound(at)) return false;
  std::memcpy(out.header, at, TRAINING_HEADER_BYTES);
  std::memcpy(out.intensity, at + INTENSITY_AT, TRAINING_CATEGORIES);
  std::memcpy(out.name, at + NAME_AT, TRAINING_NAME_BYTES);
  out.type = at[TYPE_AT];
  std::memcpy(&out.position_flags, at + FLAGS_AT, 2);
  std::memcpy(out.view, at + VIEW_AT, TRAINING_VIEW_BYTES);
  for (uint8_t value : out.intensity)
    if (!intensity_sound(value)) return false;
  return std::memchr(out.name, 0, TRAINING_NAME_BYTES) != nullptr && type_sound(out.type) &&
         flags_sound(out.position_flags);
}

std::string file_bytes(const TRAINING_SCHEDULE& schedule) {
  std::string bytes(TRAINING_FILE_BYTES, '\0');
  std::memcpy(&bytes[0], schedule.header, TRAINING_HEADER_BYTES);
  std::memcpy(&bytes[INTENSITY_AT], schedule.intensity, TRAINING_CATEGORIES);
  std::memcpy(&bytes[NAME_AT], schedule.name, TRAINING_NAME_BYTES);
  bytes[TYPE_AT] = static_cast<char>(schedule.type);
  std::memcpy(&bytes[FLAGS_AT], &schedule.position_flags, 2);
  std::memcpy(&bytes[VIEW_AT], schedule.view, TRAINING_VIEW_BYTES);
  return bytes;
}

// A name text into the caller's buffer; 0 with the error box for a short buffer or no name.
int name_text(const char* english, char* text, int length) {
  if (!english || !text || length < SHORTEST_NAME_BUFFER) {
    ERROR_REPORT();
    return 0;
  }
  lang_format(text, static_cast<size_t>(length), english, "");
  return 1;
}

}  // namespace

TRAINING_SCHEDULE::TRAINING_SCHEDULE() {
  // The training screen's list settings of a new schedule.
  TRAINING_VIEW{}.write(*this);
  const uint32_t magic = TRAINING_FILE_MAGIC;
  std::memcpy(header + MAGIC_AT, &magic, 4);
  header[VERSION_AT] = TRAINING_FILE_VERSION;
}

void TRAINING_SCHEDULE::init(int32_t schedule_number, uint8_t schedule_type) {
  number = schedule_number;
  type = schedule_type;
  if (schedule_type < 8) std::memcpy(intensity, PRESETS[schedule_type], TRAINING_CATEGORIES);
}

void TRAINING_SCHEDULE::set_default_name() {
  if (type == TRAINING_TYPE_OWN) return;
  std::memset(name, 0, sizeof name);
  const char* english = default_name_of(type);
  if (!english) return;
  char text[100];
  lang_format(text, english, "");
  const size_t length = std::strlen(text);
  std::memcpy(name, text, length < sizeof name - 1 ? length : sizeof name - 1);
}

void TRAINING_SCHEDULE::set_intensity(int category, uint8_t value) {
  if (category < 0 || category >= TRAINING_CATEGORIES) {
    ERROR_REPORT();
    return;
  }
  intensity[category] = value;
  unchanged = 0;
}

uint8_t TRAINING_SCHEDULE::get_intensity(int category) const {
  if (category < 0 || category >= TRAINING_CATEGORIES) {
    ERROR_REPORT();
    return 0;
  }
  return intensity[category];
}

void TRAINING_SCHEDULE::set_position(uint16_t bits) {
  position_flags = static_cast<uint16_t>(bits | (position_flags & 0xdf80));
  unchanged = 0;
}

void TRAINING_SCHEDULE::set_side(uint16_t bits) {
  position_flags = static_cast<uint16_t>(bits | (position_flags & 0xb57f));
  unchanged = 0;
}

int TRAINING_SCHEDULE::training_load() const {
  const int load = static_cast<int>(0.5 * intensity[TRAINING_GOALKEEPING]) +
                   static_cast<int>(1.3 * intensity[TRAINING_FITNESS]) +
                   static_cast<int>(0.5 * intensity[TRAINING_SKILLS]) +
                   static_cast<int>(0.5 * intensity[TRAINING_SHOOTING]) +
                   static_cast<int>(0.5 * intensity[TRAINING_TACTICS]);
  return load > 100 ? 100 : load;
}

int TRAINING_SCHEDULE::count_players(TRAINING_ASSIGNMENT* entries, int count, std::vector<TRAINING_ASSIGNMENT>* out,
                                     TRAINING_COMPARE compare) const {
  if (!entries || count <= 0) return 0;
  if (compare)
    std::stable_sort(entries, entries + count,
                     [compare](const TRAINING_ASSIGNMENT& a, const TRAINING_ASSIGNMENT& b) { return compare(&a, &b) < 0; });
  int followers = 0;
  for (int i = 0; i < count; ++i) {
    const TRAINING_ASSIGNMENT& entry = entries[i];
    if (!entry.player) continue;
    const bool follows = entry.schedule == number || type == TRAINING_TYPE_OVERVIEW ||
                         (type == TRAINING_TYPE_NO_TRAINING && staff_injury_state(entry.player) == OUT_INJURED);
    if (!follows) continue;
    ++followers;
    if (out) out->push_back(entry);
  }
  return followers;
}

int TRAINING_SCHEDULE::load_file(const char* path) {
  std::string bytes;
  if (!path || !read_bytes(path, bytes)) return 0;
  TRAINING_SCHEDULE read = *this;
  if (!take_fields(read, bytes)) return 0;
  read.number = number;
  *this = read;
  set_file_name(*this, path);
  return 1;
}

int TRAINING_SCHEDULE::save_file(const char* path) {
  if (!path) return 0;
  const std::string bytes = file_bytes(*this);
  if (!platform::write_file_atomically(path, bytes.data(), bytes.size())) return 0;
  set_file_name(*this, path);
  return 1;
}

void TRAINING_SCHEDULE::write_record(uint8_t* out) const {
  std::memcpy(out, &number, 4);
  std::memcpy(out + 4, intensity, TRAINING_CATEGORIES);
  std::memcpy(out + 9, name, TRAINING_NAME_BYTES);
  out[21] = type;
  std::memcpy(out + 22, &position_flags, 2);
  std::memcpy(out + 24, view, TRAINING_VIEW_BYTES);
  std::memcpy(out + 41, header, TRAINING_HEADER_BYTES);
  std::memcpy(out + 147, &unchanged, 4);
  std::memcpy(out + 151, &stored, 4);
}

bool TRAINING_SCHEDULE::read_record(const uint8_t* in) {
  TRAINING_SCHEDULE read;
  std::memcpy(&read.number, in, 4);
  std::memcpy(read.intensity, in + 4, TRAINING_CATEGORIES);
  std::memcpy(read.name, in + 9, TRAINING_NAME_BYTES);
  read.type = in[21];
  std::memcpy(&read.position_flags, in + 22, 2);
  std::memcpy(read.view, in + 24, TRAINING_VIEW_BYTES);
  std::memcpy(read.header, in + 41, TRAINING_HEADER_BYTES);
  std::memcpy(&read.unchanged, in + 147, 4);
  std::memcpy(&read.stored, in + 151, 4);
  for (uint8_t value : read.intensity)
    if (!intensity_sound(value)) return false;
  const bool sound = read.number >= 0 && read.number <= 9 && std::memchr(read.name, 0, TRAINING_NAME_BYTES) &&
                     type_sound(read.type) && flags_sound(read.position_flags) && header_sound(read.header) &&
                     std::memchr(read.header + FILE_NAME_AT, 0, TRAINING_FILE_NAME_BYTES) &&
                     (read.unchanged == 0 || read.unchanged == 1) && (read.stored == 0 || read.stored == 1);
  if (sound) *this = read;
  return sound;
}

const char* TRAINING_SCHEDULE::file_name() const { return reinterpret_cast<const char*>(header + FILE_NAME_AT); }

int training_schedule_read_header(const char* path, uint8_t (&header)[TRAINING_HEADER_BYTES]) {
  std::memset(header, 0, sizeof header);
  if (!path) {
    ERROR_REPORT();
    return 0;
  }
  std::string bytes;
  if (!read_bytes(path, bytes)) return 0;
  std::memcpy(header, bytes.data(), bytes.size() < sizeof header ? bytes.size() : sizeof header);
  return bytes.size() >= sizeof header && header_sound(header) ? 1 : 0;
}

int training_schedule_check_file(const char* path) {
  std::string bytes;
  TRAINING_SCHEDULE schedule;
  return path && read_bytes(path, bytes) && take_fields(schedule, bytes) ? 1 : 2;
}

int training_schedule_category_name(int category, char* text, int length) {
  static const char* const names[TRAINING_CATEGORIES] = {
      "Fitness<%s - COMMENT - fitness training>", "Tactics<%s - COMMENT - tactics training>",
      "Shooting<%s - COMMENT - shooting training>", "Skills<%s - COMMENT - skills training>",
      "Goalkeeping<%s - COMMENT - goalkeeping training>"};
  return name_text(category >= 0 && category < TRAINING_CATEGORIES ? names[category] : nullptr, text, length);
}

int training_schedule_intensity_name(int value, char* text, int length) {
  const char* english = nullptr;
  switch (value) {
    case TRAINING_NONE: english = "None<%s - COMMENT - intensity of training>"; break;
    case TRAINING_LIGHT: english = "Light<%s - COMMENT - intensity of training>"; break;
    case TRAINING_MEDIUM: english = "Medium<%s - COMMENT - intensity of training>"; break;
    case TRAINING_INTENSIVE: english = "Intensive<%s - COMMENT - intensity of training>"; break;
    default: break;
  }
  return name_text(english, text, length);
}

bool training_schedule_file_path(const char* name, char* path, size_t size) {
  if (!name || !path || size == 0) return false;
  const std::string base = base_name(name);
  const char* folder = utils_folder_for_key("KZ3_TRAINING");
  if (base.empty() || base == "." || base == ".." || !folder) return false;
  const int written = std::snprintf(path, size, "%s/%s%s", folder, base.c_str(), EXTENSION);
  return written > 0 && static_cast<size_t>(written) < size;
}
