#pragma once
// The game's one tactics store (`tactics_data`): the 17 default and 28 preset formations every
// club can use, the results each has achieved between computer-managed sides, the nine known
// shapes, and one selection record per club and national side plus 32 personal records of the
// human managers (formation, 20 squad players, captain, playmakers, set-piece takers, penalty
// order). For each human manager it also keeps one backup of a cleared squad, so that the
// clearing can be undone. Saved as the entry "tactics.dat".
//
// Formation index: 0..16 a default formation, 17..44 the preset at index - 17.
//
// Records: one per club of the club table (national sides included), then for the human manager of
// place h (h = staff count - 1 - his staff id, 0..15) record clubs + h for his club and clubs + 16
// + h for his national side. Operations that take a club and an "own record" flag work on the
// record club_record_index resolves: with the flag, a side run by a human manager uses his personal
// record.
#include <cstddef>
#include <cstdint>

#include "code/tactics/formation.h"

struct CLUB;
struct FIXTURE;
struct STAFF;

constexpr int TACTICS_DEFAULTS = 17;
constexpr int TACTICS_PRESETS = 28;
constexpr int TACTICS_FORMATIONS = TACTICS_DEFAULTS + TACTICS_PRESETS;
constexpr int TACTICS_KNOWN_SHAPES = 10;
constexpr int TACTICS_SQUAD = 20;
constexpr int TACTICS_SET_PIECE_KINDS = 5;
constexpr int TACTICS_PENALTY_TAKERS = 11;
constexpr int TACTICS_PERSONAL_RECORDS = 32;
constexpr int TACTICS_BACKUPS = 16;
constexpr const char* TACTICS_ENTRY_NAME = "tactics.dat";

// Set-piece kinds.
constexpr int SET_PIECE_FREE_KICK_LEFT = 0;
constexpr int SET_PIECE_FREE_KICK_RIGHT = 1;
constexpr int SET_PIECE_CORNER_LEFT = 2;
constexpr int SET_PIECE_CORNER_RIGHT = 3;
constexpr int SET_PIECE_FIFTH = 4;  // kept like the others; no screen names it

#pragma pack(push, 1)
// What a formation achieved between computer-managed sides (stored whole, 40 bytes).
struct FORMATION_RESULT {
  PACKED<int16_t> formation;
  PACKED<int16_t> played;
  PACKED<int16_t> won;
  PACKED<int16_t> drawn;
  PACKED<int16_t> lost;
  PACKED<int16_t> goals_for;
  PACKED<int16_t> goals_against;
  PACKED<int16_t> points;
  PACKED<double> attacking_rating;
  PACKED<double> results_rating;
  PACKED<double> defensive_rating;
};

// One side's selection (stored whole, 145 bytes). Staff ids, -1 none; penalty takers as squad
// slots 0..19, 255 none.
struct CLUB_TACTICS {
  PACKED<int16_t> formation;
  PACKED<int32_t> squad[TACTICS_SQUAD];
  PACKED<int32_t> captain;
  PACKED<int32_t> playmakers[2];  // first choice, alternative
  PACKED<int32_t> set_piece_takers[TACTICS_SET_PIECE_KINDS * 2];  // kind x 2 + choice
  uint8_t penalty_order[TACTICS_PENALTY_TAKERS];

  // Formation 0, everything else empty.
  static CLUB_TACTICS fresh();
  // Whether a squad slot, the captaincy, a playmaker or a set-piece taker holds an id of `least` or
  // above.
  bool names_id_from(int32_t least) const;
};
#pragma pack(pop)
static_assert(sizeof(FORMATION_RESULT) == 40, "a formation result is stored as 40 bytes");
static_assert(sizeof(CLUB_TACTICS) == 145, "a club's tactics are stored as 145 bytes");

// A human manager's squad as it stood before he cleared it (not saved).
struct SQUAD_BACKUP {
  int32_t club_id = -1;
  bool own_record = false;
  bool valid = false;
  int32_t squad[TACTICS_SQUAD] = {};
};

class TACTICS {
 public:
  // With an archive, loads tactics.dat; without one, or when that fails, a fresh store with the
  // formations of the tactic files in the KZ3_TACTICS folder.
  explicit TACTICS(const char* archive = nullptr);
  ~TACTICS();
  TACTICS(const TACTICS&) = delete;
  TACTICS& operator=(const TACTICS&) = delete;

  // ---- formations ----
  // The formation of an index (defaults only: 0..16); null with the error box otherwise.
  FORMATION* get_formation(int index, bool defaults_only = false);
  // The side's current formation: his active tactic for a human manager who is not away (or away
  // with the instruction to keep the match tactics), else the formation of the club's own record.
  FORMATION* get_club_formation(const CLUB* club, bool second_squad);
  bool set_club_formation(const CLUB* club, int index, bool own_record);
  int32_t known_shape(int entry) const;
  // Every formation the store holds, defaults then presets.
  int32_t formation_count() const { return default_count_ + preset_count_; }
  int32_t result_count() const { return result_count_; }

  // ---- the record of a side ----
  // The record the club and flag resolve to: the club's id, or a human manager's personal record;
  // -1 for a nation's second side run by a human manager.
  int32_t club_record_index(const CLUB* club, bool own_record) const;
  bool get_club_tactics(const CLUB* club, CLUB_TACTICS* out, bool own_record);
  bool set_club_tactics(const CLUB* club, const CLUB_TACTICS* in, bool own_record);
  int32_t record_count() const { return record_count_; }
  // The record at an index of the table; null outside it.
  CLUB_TACTICS* record_at(int32_t index);

  // ---- the squad (code/tactics/tactics_squad.cpp) ----
  // The player in a squad slot; a stale entry is emptied and gives null.
  STAFF* get_squad_player(const CLUB* club, int slot, bool own_record);
  bool set_squad_player(const CLUB* club, int slot, const STAFF* person, bool own_record);
  bool clear_squad_slot(const CLUB* club, int slot, bool own_record);
  bool swap_squad_slots(const CLUB* club, int a, int b, bool own_record);
  // The first squad slot holding the player, 255 when none; 0 when the record cannot be resolved.
  uint8_t find_squad_slot(const CLUB* club, const STAFF* person, bool own_record);
  // Empties every squad slot holding the player; with `also_roles` he loses his playmaker and
  // set-piece roles too. True when a squad slot or a set-piece taker was cleared.
  bool remove_from_squad(const CLUB* club, const STAFF* person, bool own_record, bool also_roles);
  // Each of the people loses his squad slots, roles and captaincy, as one `remove_from_squad` with
  // roles and a captain cleared for each in turn would leave them, with the record looked up once.
  void remove_people(const CLUB* club, STAFF* const* people, int count, bool own_record);
  // What remove_people leaves of a record that names none of the people (in a squad slot, a role
  // or the captaincy): its stale set-piece takers cleared, as reading them clears them, and the
  // side's squad backups dropped.
  void drop_stale_takers(const CLUB* club, bool own_record);
  // Every squad backup of the side and flag dropped (what remove_people and drop_stale_takers do
  // last, once they have found the record).
  void drop_backups(const CLUB* club, bool own_record);
  // Without `restore`: keeps the squad as the current human manager's backup (with `keep`), then
  // empties it. With `restore` and `keep`: puts his backup for this side back; with `restore`
  // alone: drops every backup of this side.
  bool clear_squad(const CLUB* club, bool own_record, bool keep, bool restore);
  bool has_squad_backup(const CLUB* club, bool own_record) const;
  int backup_count() const { return backup_count_; }

  // ---- roles (code/tactics/tactics_squad.cpp) ----
  int32_t get_captain(const CLUB* club, bool own_record);
  uint8_t get_captain_slot(const CLUB* club, bool own_record, bool none_as_255);
  bool set_captain(const CLUB* club, int slot, bool own_record);
  bool set_captain_player(const CLUB* club, const STAFF* person, bool own_record);
  // The set-piece taker of a kind and choice (0 first, 1 alternative); a stale entry is cleared.
  STAFF* get_set_piece_taker(const CLUB* club, int kind, int choice, bool own_record);
  // Null clears the entry; clearing a first choice promotes the alternative.
  bool set_set_piece_taker(const CLUB* club, int kind, int choice, const STAFF* person, bool own_record);
  STAFF* get_key_role_player(const CLUB* club, int choice, bool own_record);
  bool set_key_role_player(const CLUB* club, int choice, const STAFF* person, bool own_record);
  // The squad slot of the penalty taker at a place (0..10), 255 none; 0 when unresolved.
  uint8_t get_slot_byte(const CLUB* club, int place, bool own_record);
  // Slot -1..19 (-1 stored as 255).
  bool set_slot_byte(const CLUB* club, int place, int slot, bool own_record);

  // ---- results ----
  // After a match between computer-managed sides (or sides whose human manager is away): each
  // side's formation counts the match.
  void record_formation_result(const FIXTURE* fixture);
  const FORMATION_RESULT& result(int index) const { return results_[index]; }

  // ---- tactics.dat (code/tactics/tactics_save.cpp) ----
  bool save_to_disk(const char* archive) const;
  bool load_from_disk(const char* archive);

 private:
  struct EMPTY {};
  // A store holding nothing yet, which the load fills.
  explicit TACTICS(EMPTY) {}
  // Reads tactics.dat's bytes into this empty store.
  bool read_entry(const uint8_t* data, size_t size);
  void build_fresh();
  void load_formation_files(FORMATION* formations, int count, const char* const* files,
                            const char* const* names);
  // The resolved record, or null (with the failure the caller returns).
  CLUB_TACTICS* record_of(const CLUB* club, bool own_record);
  int current_backup_place() const;
  void clear_set_piece_taker(CLUB_TACTICS& r, int kind, int choice);
  // The record's set-piece taker of the kind and choice for the club (the record's own), cleared
  // first when he no longer plays for it; null for none.
  STAFF* checked_taker(CLUB_TACTICS& r, const CLUB* club, int kind, int choice);
  void clear_playmaker(CLUB_TACTICS& r, int choice);
  // Moves everything the store holds to another store (used by the load).
  void take_from(TACTICS& other);

  FORMATION_RESULT* results_ = nullptr;
  int32_t result_count_ = 0;
  int32_t known_shapes_[TACTICS_KNOWN_SHAPES] = {};
  SQUAD_BACKUP backups_[TACTICS_BACKUPS];
  uint8_t backup_count_ = 0;
  FORMATION* presets_ = nullptr;
  int32_t preset_count_ = 0;
  FORMATION* defaults_ = nullptr;
  int32_t default_count_ = 0;
  CLUB_TACTICS* records_ = nullptr;
  int32_t record_count_ = 0;
};

// The game's store; null when no game exists.
extern TACTICS* tactics_data;

// The game's module row: builds the store (from the archive's tactics.dat, or fresh for a new
// game), saves it, frees it.
bool tactics_create(const char* archive);
bool tactics_save(const char* archive);
void tactics_free();
