#pragma once
// One team shape: the position of each of the 11 formation slots, where each slot's player stands
// for every area the ball can be in (with and without the ball), the team instructions, each
// slot's player instructions and marking, and the opponent each slot man-marks.
//
// The record is a stored format (the tactics store saves it whole, and it is the body of a tactic
// file), so its layout is fixed: 6,371 bytes, byte-packed, little-endian; its multi-byte fields are
// PACKED values, safe to reference wherever the record lies. The match engine keeps four of them
// per match (each side's working formation and its kick-off copy) and reads the
// general positions, the extra positions and the derived zone grids through pointers into them.
//
// Slots are 0..10. Spots lie on a grid of 27 columns (x, 0 on the left) by 36 rows (y, 0 at the
// side's own goal line); a spot lies in zone column x / 3 and zone row y / 3 of the engine's 9 x 12
// zone grid. A ball area is a column third (0..2: zone columns 0-2, 3-5, 6-8) and a row band (0..3:
// zone rows 0-2, 3-5, 6-8, 9-11). A phase is 0 without the ball, 1 with it.
#include <cstdint>

#include "code/database/position_flags.h"
#include "framework/packed_value.h"

class MATCH_PLAYER;
struct PLAYER;
struct STAFF;

constexpr int FORMATION_SLOTS = 11;
constexpr int FORMATION_PHASES = 2;
constexpr int FORMATION_COLUMN_THIRDS = 3;
constexpr int FORMATION_ROW_BANDS = 4;
constexpr int FORMATION_BALL_AREAS = FORMATION_COLUMN_THIRDS * FORMATION_ROW_BANDS;
// The pitch grid of the spots: x 0..26 across, y 0..35 along.
constexpr int FORMATION_GRID_COLUMNS = 27;
constexpr int FORMATION_GRID_ROWS = 36;
// One zone grid: one byte per ball zone, index zone column x 12 + zone row.
constexpr int FORMATION_GRID_ZONES = 108;
constexpr int FORMATION_GRIDS = FORMATION_SLOTS * FORMATION_PHASES;

// Team instruction values (one per group).
constexpr uint32_t TEAM_PASSING_MIXED = 0x1;
constexpr uint32_t TEAM_PASSING_SHORT = 0x2;
constexpr uint32_t TEAM_PASSING_DIRECT = 0x4;
constexpr uint32_t TEAM_PASSING_LONG = 0x8;
constexpr uint32_t TEAM_TACKLING_NORMAL = 0x10;
constexpr uint32_t TEAM_TACKLING_EASY = 0x20;
constexpr uint32_t TEAM_TACKLING_HARD = 0x40;
constexpr uint32_t TEAM_PRESSING_NO = 0x80;
constexpr uint32_t TEAM_PRESSING_YES = 0x100;
constexpr uint32_t TEAM_OFFSIDE_TRAP_NO = 0x200;
constexpr uint32_t TEAM_OFFSIDE_TRAP_YES = 0x400;
constexpr uint32_t TEAM_COUNTER_ATTACK_NO = 0x800;
constexpr uint32_t TEAM_COUNTER_ATTACK_YES = 0x1000;
constexpr uint32_t TEAM_MEN_BEHIND_BALL_NO = 0x2000;
constexpr uint32_t TEAM_MEN_BEHIND_BALL_YES = 0x4000;
constexpr uint32_t TEAM_MENTALITY_DEFENSIVE = 0x8000;
constexpr uint32_t TEAM_MENTALITY_ATTACKING = 0x10000;
constexpr uint32_t TEAM_MENTALITY_NORMAL = 0x20000;
constexpr uint32_t TEAM_INSTRUCTIONS_DEFAULT = 0x22A91;

// Default player instruction word of a slot (low and high halves).
constexpr uint32_t PLAYER_INSTRUCTIONS_DEFAULT_LOW = 0x15552221;
constexpr uint32_t PLAYER_INSTRUCTIONS_DEFAULT_HIGH = 0xA;

// Marking byte of a slot: bits 0x1-0x4 the kind, bits 0x8-0x10 the man-marking target.
constexpr uint8_t MARKING_NONE = 0x1;
constexpr uint8_t MARKING_ZONAL = 0x2;
constexpr uint8_t MARKING_MAN = 0x4;
constexpr uint8_t MARKING_NAMED_OPPONENT = 0x8;
constexpr uint8_t MARKING_OPPONENT_BY_POSITION = 0x10;
constexpr uint8_t MARKING_DEFAULT = 0x12;

// The shape of the default formation.
constexpr uint32_t FORMATION_DEFAULT_SHAPE = 0x281B06C1;

struct MATCH_RECORD;

#pragma pack(push, 1)
// A spot of the pitch grid; passed as a 32-bit value, x in the low half.
struct FORMATION_SPOT {
  PACKED<int16_t> x;
  PACKED<int16_t> y;
};

struct FORMATION {
  char name[51];      // the file's base name after a load or save
  char password[50];  // the lock: a salted one-way digest of the locking manager's password
  char creator[200];  // the name of the manager who saved it
  PACKED<POSITION_FLAGS> general_positions[FORMATION_SLOTS];
  // 1 marks the slot that most recently took its general position, 0 the other slots sharing it.
  uint8_t display_order[FORMATION_SLOTS];
  // Equal to the general position unless a second position was given.
  PACKED<POSITION_FLAGS> extra_positions[FORMATION_SLOTS];
  FORMATION_SPOT spots[FORMATION_SLOTS][FORMATION_PHASES][FORMATION_COLUMN_THIRDS]
                      [FORMATION_ROW_BANDS];
  PACKED<uint32_t> team_instructions;
  PACKED<uint32_t> former_player_instructions[FORMATION_SLOTS];  // unused; older saves held them here
  uint8_t marking[FORMATION_SLOTS];
  PACKED<int32_t> slot_players[FORMATION_SLOTS];  // staff id of the opponent man-marked, -1 none
  // Derived from the spots: grid slot x 2 + phase holds, per ball zone, the zone the slot's player
  // aims for (column in the low nibble, row in the high nibble); the mirrored grids hold the same
  // for a side attacking towards row 0.
  uint8_t zone_grids[FORMATION_GRIDS][FORMATION_GRID_ZONES];
  uint8_t mirrored_zone_grids[FORMATION_GRIDS][FORMATION_GRID_ZONES];
  PACKED<uint32_t> shape;
  PACKED<int32_t> saved_flag;     // 1 while nothing changed since built, loaded or saved
  PACKED<int32_t> password_flag;  // after a load or save, 1 when a password is present
  PACKED<int32_t> file_flag;      // 1 after a load or save
  PACKED<uint32_t> player_instructions[FORMATION_SLOTS][2];  // low word, high word

  // The default formation (a 4-4-2).
  FORMATION();
  // The formation the side (0 home, 1 away) used in a stored match: named "Formation vs" the other
  // side's club, with the record's positions and team instructions, else the default formation's
  // values. Without a record (or with a bad side) the default formation, after the error box.
  FORMATION(const MATCH_RECORD* record, int side);

  // The general (or extra) position of a slot; a bad slot gives the error box and 1.
  POSITION_FLAGS get_position(int slot, bool extra) const;
  // Sets the general position (and the extra one alike), or only the extra position, and
  // recomputes the slot's 24 spots; false with the error box for a bad slot.
  bool set_position(int slot, POSITION_FLAGS position, bool extra);
  // The first slot whose general position equals the value, 255 when none.
  uint8_t find_slot(POSITION_FLAGS position) const;

  // Clears the value's group of team instructions and sets it; any value outside the groups (or
  // two values at once) gives the error box and false, changing nothing.
  bool set_team_instruction(uint32_t value);

  // The slot's 64-bit player instruction word (low word in the low half); 0 for a bad slot.
  uint64_t get_player_instructions(int slot) const;
  // Exactly one of low and high must be a player instruction value and the other 0: clears that
  // value's group and sets it; anything else gives the error box and false.
  bool set_player_instruction(int slot, uint32_t low, uint32_t high);

  // The slot's marking byte; 0 for a bad slot.
  uint8_t get_marking(int slot) const;
  // 0x1, 0x2 or 0x4 replace bits 0x1-0x4; 0x8 or 0x10 replace bits 0x8-0x10; else false.
  bool set_marking(int slot, uint8_t value);
  // The man-marked opponent's staff record, null for none (or an id outside the staff table).
  STAFF* get_slot_player(int slot) const;
  bool set_slot_player(int slot, const STAFF* person);
  // Before a match: a slot marking a named opponent turns to zonal marking, and every slot player
  // becomes -1. The saved flag is left as it is.
  void clear_marking_targets();

  // The first slot whose general position shares the line of `position` and stands in the centre
  // (a goalkeeper counts as centre), or 255. With the side's 20 match players it counts as found
  // only when one of them holds the slot (or waits, injured, to take it); without them it counts
  // when it exists.
  uint8_t find_slot_by_position(POSITION_FLAGS position, const MATCH_PLAYER* players,
                                bool* found) const;
  // Exchanges everything two slots hold: positions (display-order marks as for a change of
  // position), spots, player instructions, marking and the marked opponent.
  bool swap_slots(int a, int b);
  // The 11 slots in display order (by line, then left, right, left-centre, centre, right-centre);
  // false when the array is null or shorter than 11.
  bool display_order_of(uint8_t* out, int length) const;
  // `shared` = 0. True when no other slot has the slot's general position; false when the first
  // other slot that has it carries a display-order mark at least as high; else `shared` = 1, true.
  bool shares_position(int slot, int* shared) const;
  // Whether no slot plays wide in midfield or attack (general or extra position; a wide defensive
  // midfielder by his general position), and whether none plays wide in defence.
  bool has_no_wide_midfield() const;
  bool has_no_wide_defence() const;

  // ---- spots (code/tactics/formation_spots.cpp) ----
  bool get_spot(int slot, int phase, int column_third, int row_band, FORMATION_SPOT* out) const;
  // Stores the spot and re-derives the slot's general and extra positions from its spots.
  bool set_spot(int slot, int phase, int column_third, int row_band, FORMATION_SPOT spot);
  // The 11 slots' spots of one ball area, read or set through set_spot in slot order.
  bool get_ball_area_spots(int phase, int column_third, int row_band, FORMATION_SPOT* out) const;
  bool set_ball_area_spots(int phase, int column_third, int row_band, const FORMATION_SPOT* spots);
  // The 132 spots of a phase: column third, then row band, then slot (fastest).
  bool get_phase_spots(int phase, FORMATION_SPOT* out) const;
  bool set_phase_spots(int phase, const FORMATION_SPOT* spots);
  // The first slot standing on the spot in that ball area, 255 when none.
  uint8_t find_slot_at_spot(int phase, int column_third, int row_band, FORMATION_SPOT spot) const;
  bool swap_spots(int a, int b, int phase, int column_third, int row_band);
  // Mirrors the ball area's spots across the pitch into the ball area of column third 2 - third,
  // pairing the players of each line so that left and right keep their roles.
  bool reflect_spots(int phase, int column_third, int row_band);
  // Whether the stored spot differs from the default spot its positions give; for any ball area.
  bool spot_is_custom(int slot, int phase, int column_third, int row_band) const;
  bool slot_has_custom_spots(int slot) const;
  // `later` = 0. The first other slot on the same spot decides: a lower slot gives false, a higher
  // one sets `later` = 1; true otherwise.
  bool spot_shared(int slot, int phase, int column_third, int row_band, int* later) const;

  // Recomputes the shape from the 11 general positions.
  void compute_shape();
  // Rebuilds both zone grid tables from the spots.
  void build_zone_grids();

  // ---- tactic files (code/tactics/formation_file.cpp) ----
  // Reads a tactic file (`.pct` with `preset`, else `.tct`). A refused file leaves the formation
  // as it was; its step is reported (unless silent) and formation_file_error() tells which.
  bool load_from_disk(const char* path, bool silent, bool preset);
  // Writes the formation as a tactic file of the current version (beside the target, then renamed
  // over it); the name becomes the file's base name.
  bool save_to_disk(const char* path, bool silent, bool preset);

 private:
  // Takes a new general position: shape, and the display-order mark of the latest holder.
  void take_general_position(int slot, POSITION_FLAGS position);
  // The position whose default spots a slot's player takes in a phase.
  POSITION_FLAGS phase_position(int slot, int phase) const;
  void derive_positions(int slot);
};
#pragma pack(pop)
static_assert(sizeof(FORMATION) == 6371, "a formation is stored as 6,371 bytes");

// The line (0 goalkeeper, 1 sweeper, 2 defender, 3 defensive midfielder, 4 midfielder,
// 5 attacking midfielder, 6 forward: the lowest line bit present) and the side (0 left,
// 1 left-centre, 2 centre, 3 right-centre, 4 right; a goalkeeper is centre) of a position; false
// with the error box when either is missing.
bool formation_split_position(POSITION_FLAGS position, int* line, int* side);
// The default spot of a position for a phase and ball area.
FORMATION_SPOT formation_default_spot(POSITION_FLAGS position, int phase, int column_third,
                                      int row_band);
// The position's shape bit, 0 when it is not exactly one line and one side.
uint32_t formation_shape_bit(POSITION_FLAGS position);
// Whether the value is a position: the goalkeeper alone, or exactly one other line and one side.
bool formation_is_position(POSITION_FLAGS position);

// ---- texts (code/tactics/formation_texts.cpp) ----
// "Defender Centre Left"; a goalkeeper "Goalkeeper". With `strict` a missing line or side is an
// error (box, false); without, that part is empty. False when the buffer is null or under 100.
bool formation_position_name(POSITION_FLAGS position, char* out, int size, bool strict);
// "DC", "ML", "GK"; with `compact` the two-letter lines stand alone ("DM"). A missing line or
// side is an error (box, false). False when the buffer is null or under 10.
bool formation_position_text(POSITION_FLAGS position, char* out, int size, bool compact);
// The name of one line, side or the free role (0x1000); any other value gives the empty text.
// False when the buffer is null or under 100.
bool formation_flag_name(uint32_t flag, char* out, int size);
// The positions a player can play, from his position and side ratings; null: error box, 0.
POSITION_FLAGS formation_player_positions(const PLAYER* player);

// ---- tactic files (code/tactics/formation_file.cpp) ----
constexpr int32_t TACTIC_FILE_VERSION = 10021982;
constexpr int32_t TACTIC_FILE_PRESET_OFFSET = 123456789;
// Lock states of a tactic file for the current human manager.
constexpr int TACTIC_FILE_UNLOCKED = 1;
constexpr int TACTIC_FILE_UNREADABLE = 2;
constexpr int TACTIC_FILE_LOCKED_BY_OTHER = 5;
constexpr int TACTIC_FILE_LOCKED_BY_CURRENT = 9;
// The step text of the last refused load or failed save ("" after a success).
const char* formation_file_error();
// Reads only the identifier (version 10021977 or later), the lock and the creator.
bool formation_read_header(const char* path, char password[50], char creator[200], bool preset);
// The lock state of a `.tct` or a `.pct` file for the current human manager.
int formation_tct_file_state(const char* path);
int formation_pct_file_state(const char* path);

// ---- formations taken from files and saved games (code/tactics/formation_check.cpp) ----
// What a loaded formation may hold: positions, spots on the grid, display-order marks 0/1, one
// value per instruction group, valid marking types, terminated texts and a lock of a known form.
enum FORMATION_FAULT : int {
  FORMATION_SOUND,
  FORMATION_BAD_TEXT,
  FORMATION_BAD_LOCK,
  FORMATION_BAD_POSITION,
  FORMATION_BAD_MARK,
  FORMATION_BAD_SPOT,
  FORMATION_BAD_TEAM_INSTRUCTIONS,
  FORMATION_BAD_PLAYER_INSTRUCTIONS,
  FORMATION_BAD_MARKING,
};
// The first fault of a formation read from a file (texts: the lock and the creator). Without
// `instructions` the instruction words and marking types are not looked at.
FORMATION_FAULT formation_fault(const FORMATION& formation, bool instructions = true);
// A whole record read from a saved game: the name too must be terminated and the flags 0 or 1;
// a legacy lock is converted, marked opponents outside the staff table are dropped, the shape and
// zone grids are rebuilt. False (nothing else changed) when a fault remains.
bool formation_settle_stored(FORMATION& formation, bool instructions = true);
