// A training schedule: how hard a group of players trains in each of five categories, the
// schedule's type and the position or side it teaches; its `.tsh` file in the training folder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct STAFF;

constexpr int TRAINING_CATEGORIES = 5;
enum TRAINING_CATEGORY : uint8_t {
  TRAINING_FITNESS = 0,
  TRAINING_TACTICS = 1,
  TRAINING_SHOOTING = 2,
  TRAINING_SKILLS = 3,
  TRAINING_GOALKEEPING = 4,
};
enum TRAINING_INTENSITY : uint8_t {
  TRAINING_NONE = 0,
  TRAINING_LIGHT = 10,
  TRAINING_MEDIUM = 25,
  TRAINING_INTENSIVE = 50,
};
// Types 0-7 have preset intensities; 8 keeps its own; 255 is the overview page that every player
// follows for listing purposes. 1 and 6 mark a set's general and goalkeeping schedules.
enum TRAINING_TYPE : uint8_t {
  TRAINING_TYPE_NO_TRAINING = 0,
  TRAINING_TYPE_GENERAL = 1,
  TRAINING_TYPE_FITNESS = 2,
  TRAINING_TYPE_SHOOTING = 3,
  TRAINING_TYPE_SKILL = 4,
  TRAINING_TYPE_TACTICS = 5,
  TRAINING_TYPE_GOALKEEPING = 6,
  TRAINING_TYPE_UNUSED = 7,
  TRAINING_TYPE_OWN = 8,
  TRAINING_TYPE_OVERVIEW = 255,
};

constexpr int TRAINING_NAME_BYTES = 12;  // at most 11 characters and the terminator
constexpr int TRAINING_VIEW_BYTES = 17;
constexpr int TRAINING_HEADER_BYTES = 106;
constexpr int TRAINING_FILE_NAME_BYTES = 99;  // the header's name field
constexpr size_t TRAINING_FILE_BYTES = 143;
// The whole schedule as the saved game keeps it: number, intensities, name, type, flags, view
// record, file header, unchanged and stored.
constexpr size_t TRAINING_SCHEDULE_RECORD_BYTES = 155;
constexpr uint32_t TRAINING_FILE_MAGIC = 131275;
constexpr uint8_t TRAINING_FILE_VERSION = 1;
// The position flags' parts: positions (0x2000 alone: none) and sides (0x4000 alone: none).
constexpr uint16_t TRAINING_POSITION_BITS = 0x207f;
constexpr uint16_t TRAINING_SIDE_BITS = 0x4a80;

// One squad assignment of a club's training: a player (null: an empty place) and the number of
// the schedule he is on; and an order of assignments (negative: the first goes first).
struct TRAINING_ASSIGNMENT {
  STAFF* player;
  uint8_t schedule;
};
using TRAINING_COMPARE = int (*)(const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b);

class TRAINING_SCHEDULE {
 public:
  TRAINING_SCHEDULE();

  // Number and type; types 0-7 take their preset intensities, other types keep theirs.
  void init(int32_t number, uint8_t type);
  // The default name of the type (type 8 keeps its name, an unknown type gets an empty one).
  void set_default_name();
  void set_intensity(int category, uint8_t value);
  uint8_t get_intensity(int category) const;
  // The position part and the side part of the flags; each change clears `unchanged`.
  void set_position(uint16_t bits);
  void set_side(uint16_t bits);
  // The load the schedule puts on a player, at most 100 (General 68, Fitness 80, Gk 48).
  int training_load() const;
  // The assignments that follow the schedule: those with its number, everyone on the overview,
  // and the injured on No Training; sorted first with the compare when given, and appended to
  // `out` when given. Their count.
  int count_players(TRAINING_ASSIGNMENT* entries, int count, std::vector<TRAINING_ASSIGNMENT>* out,
                    TRAINING_COMPARE compare) const;

  // A `.tsh` file: read whole into a copy and taken only when every field is sound (the number
  // stays); written in one piece. Both set the header's name to the file's base name, `unchanged`
  // and `stored`; 1 on success, 0 otherwise.
  int load_file(const char* path);
  int save_file(const char* path);
  // The base name the schedule was last loaded from or saved as ("" when never stored).
  const char* file_name() const;

  // The 155-byte saved record; reading takes it only when every field is sound (number 0-9,
  // the file's checks on intensities, name, type and flags, a sound header with a terminated
  // name, unchanged and stored 0 or 1), else leaves the schedule and answers false.
  void write_record(uint8_t* out) const;
  bool read_record(const uint8_t* in);

  int32_t number = 0;
  uint8_t intensity[TRAINING_CATEGORIES] = {};
  char name[TRAINING_NAME_BYTES] = {};
  uint8_t type = TRAINING_TYPE_NO_TRAINING;
  uint16_t position_flags = 0;
  uint8_t view[TRAINING_VIEW_BYTES] = {};
  uint8_t header[TRAINING_HEADER_BYTES] = {};
  int32_t unchanged = 1;
  int32_t stored = 0;
};

// Reads a file's first 106 bytes into the header (cleared first); 1 when magic and version are
// right, 0 otherwise (a missing path shows the error box).
int training_schedule_read_header(const char* path, uint8_t (&header)[TRAINING_HEADER_BYTES]);
// 1 for a sound schedule file, 2 otherwise (the training screen's file filter).
int training_schedule_check_file(const char* path);
// The names of a category (0-4) and of an intensity (0, 10, 25, 50); 1, or 0 with the error box for
// a buffer under 20 characters or another value.
int training_schedule_category_name(int category, char* text, int length);
int training_schedule_intensity_name(int value, char* text, int length);
// The path of a schedule file named by the user: the name's base name only (no folder, no
// extension), in the training folder with the ".tsh" extension. False for an empty name or no room.
bool training_schedule_file_path(const char* name, char* path, size_t size);
