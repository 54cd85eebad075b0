#pragma once
// What the game keeps about each of the up to 16 people who play it (the human managers, the last
// 16 staff records): the tactics prepared for each kind of side they run, their folders and recent
// files, their holiday state and instructions, their password and lock, the match they chose to
// watch, their nicknames for people and a few screen settings. One object per game
// (`human_manager_table`), saved as the entry "human_manager.dat".
//
// Every operation that takes a manager takes an optional STAFF record: none means the manager of
// the current player slot. A missing manager, or a person who is not one of the 16 human records,
// gives the error box and a neutral answer (none, 0, -1 for positions); the holiday question alone
// answers false without a box, since it is asked of any club's manager.
#include <cstddef>
#include <cstdint>

#include "code/managers/club_view_settings.h"
#include "code/comp/fixture.h"
#include "code/contracts/staff_contract.h"
#include "code/tactics/formation.h"
#include "framework/packed_value.h"

struct CLUB;
struct STAFF;
struct TRANSFER_OFFER;

constexpr int HUMAN_MANAGER_RECORDS = 16;
constexpr int HUMAN_TACTIC_SLOTS = 5;
constexpr int HUMAN_RECENT_FILES = 4;
constexpr int HUMAN_PATH = 260;
constexpr int HUMAN_SELECTION = 50;
constexpr int HUMAN_HOLIDAY_OPTIONS = 5;
constexpr int HUMAN_HOLIDAY_SELECTION = 16;
constexpr int NICKNAME_MAX_LENGTH = 25;
constexpr const char* HUMAN_MANAGER_ENTRY_NAME = "human_manager.dat";

// Tactic slots: the club's first team and reserves, the main national side (and its second squad,
// picked by the flag that picks the reserves for a club), the nation's second side.
constexpr uint8_t TACTIC_FIRST_TEAM = 0;
constexpr uint8_t TACTIC_RESERVES = 1;
constexpr uint8_t TACTIC_NATIONAL = 2;
constexpr uint8_t TACTIC_NATIONAL_SECOND_SQUAD = 3;
constexpr uint8_t TACTIC_SECOND_SIDE = 4;

// Kinds of user folders and recent files: tactics (of the active slot), searches, training, print
// (which has no recent files).
enum USER_FILE_KIND : int { FILES_TACTICS = 1, FILES_SEARCH = 2, FILES_TRAINING = 3, FILES_PRINT = 4 };

// Holiday options: instructions for the time away.
enum HOLIDAY_OPTION : int {
  HOLIDAY_REJECT_LOW_OFFERS = 0,
  HOLIDAY_APPLY_FOR_BETTER_JOBS = 1,
  HOLIDAY_USE_MATCH_TACTICS = 2,
  HOLIDAY_USE_TEAM_SELECTION = 3,
  HOLIDAY_BUY_NO_PLAYERS = 4,
};

// The stored records below are byte-packed; their multi-byte fields are PACKED values, safe to
// reference wherever the record lies.
#pragma pack(push, 1)
// One prepared tactic with what its screens keep beside it (stored whole, 7,885 bytes).
struct TACTIC_SLOT {
  FORMATION tactic;
  // The tactics screens' view fields, copied in and out as they stand.
  PACKED<int32_t> view_value_1;
  PACKED<int32_t> view_value_2;
  uint8_t view_flag_1;
  uint8_t view_flag_2;
  PACKED<int32_t> view_value_3;
  char folder[HUMAN_PATH];  // where the tactic file screens open first
  char recent_files[HUMAN_RECENT_FILES][HUMAN_PATH];  // most recent first
  PACKED<int32_t> selection[HUMAN_SELECTION];  // staff ids, -1 for an empty position
};

// A squad slot taken for the holiday: the player and his formation position (-1 none).
struct HOLIDAY_PICK {
  PACKED<int32_t> staff_id;
  PACKED<int32_t> position;
};

// A manager's private name for a person.
struct NICKNAME {
  PACKED<int32_t> staff_id;
  char text[NICKNAME_MAX_LENGTH + 1];
};
#pragma pack(pop)
static_assert(sizeof(TACTIC_SLOT) == 7885, "a tactic slot is stored as 7,885 bytes");
static_assert(sizeof(NICKNAME) == 30, "a nickname is stored as 30 bytes");

// One human manager's record.
struct HUMAN_MANAGER_INFO {
  TACTIC_SLOT slots[HUMAN_TACTIC_SLOTS];
  int32_t holiday;
  uint8_t controls_reserve_team;
  uint8_t controls_all_national_teams;
  uint8_t reserved_bytes[2];
  STAFF_CONTRACT contract;  // the manager's own contract
  // Offers the transfer screens build while he negotiates a bid, and hold for confirmation; the
  // record owns them.
  TRANSFER_OFFER* negotiated_bid;
  TRANSFER_OFFER* pending_offer;
  int32_t reserved;
  int32_t holiday_clock;  // process clock (ms) when he went away, for the automatic continue
  uint8_t active_slot;
  uint8_t password[50];  // code/managers/password.h
  int32_t locked;        // not playing: the game waits for him to resume control
  int16_t match_view;
  FIXTURE watched;  // the match he chose to watch; no competition link when none
  uint8_t holiday_options[HUMAN_HOLIDAY_OPTIONS];
  HOLIDAY_PICK holiday_selection[HUMAN_HOLIDAY_SELECTION];
  char search_folder[HUMAN_PATH];
  char recent_searches[HUMAN_RECENT_FILES][HUMAN_PATH];
  char training_folder[HUMAN_PATH];
  char recent_training[HUMAN_RECENT_FILES][HUMAN_PATH];
  char print_folder[HUMAN_PATH];
  CLUB_VIEW_SETTINGS club_view;
  NICKNAME* nicknames;  // sorted by staff id; null until the first
  int32_t nickname_capacity;
  int32_t nickname_count;
};

class HUMAN_MANAGER {
 public:
  // With an archive, loads human_manager.dat; without one, or when that fails, 16 fresh records.
  explicit HUMAN_MANAGER(const char* archive = nullptr);
  ~HUMAN_MANAGER();
  HUMAN_MANAGER(const HUMAN_MANAGER&) = delete;
  HUMAN_MANAGER& operator=(const HUMAN_MANAGER&) = delete;

  int32_t record_count() const { return records_ ? HUMAN_MANAGER_RECORDS : 0; }
  int32_t locked_count() const { return locked_count_; }
  int32_t holiday_count() const { return holiday_count_; }
  // The manager's record; null (error box) for no manager or anybody but the 16 human records.
  HUMAN_MANAGER_INFO* record(const STAFF* manager = nullptr);
  // Makes the record new (holiday options and holiday selection keep their values).
  void reset_record(const STAFF* manager);

  // ---- the active tactic slot ----
  FORMATION* active_tactic(const STAFF* manager = nullptr);
  TACTIC_SLOT* active_slot(const STAFF* manager = nullptr);
  // Picks and activates the slot for a side (default: the manager's club): a nation's second side
  // 4, a main national side 3 with the flag and 2 without, a club 1 with the flag and 0 without.
  // The flag is set when the side plays as the club's reserves. -1 for no manager or no side.
  int select_tactic_slot(bool second_squad, const CLUB* side = nullptr, const STAFF* manager = nullptr);

  // ---- folders and recent files ----
  const char* user_folder(int kind, const STAFF* manager = nullptr);
  // Copies recent file n (0-3) of the kind into the buffer (at least 260 bytes); with `relative`
  // a file directly inside the kind's folder gives only its name. 1 on success.
  int recent_file(int n, char* buffer, int length, bool relative, const STAFF* manager, int kind);
  // Puts the path first among the kind's four recent files (moving it up when it is there,
  // compared without regard to case; else dropping the oldest). 1 on success.
  int add_recent_file(const char* path, const STAFF* manager, int kind);

  // ---- holiday, lock and control ----
  bool is_on_holiday(const STAFF* manager = nullptr);
  // Keeps the holiday count; going away lets the news follow up what waits for his answer.
  void set_on_holiday(int value, const STAFF* manager = nullptr);
  bool is_locked(const STAFF* manager = nullptr);
  void set_locked(int value, const STAFF* manager = nullptr);
  bool controls_reserve_team(const STAFF* manager = nullptr);
  void set_controls_reserve_team(int value, const STAFF* manager = nullptr);
  // The option, unavailable (false, `unavailable` set) while he runs a national side of a nation
  // with fewer than 400 players in the database.
  bool controls_all_national_teams(const STAFF* manager = nullptr, bool* unavailable = nullptr);
  void set_controls_all_national_teams(int value, const STAFF* manager = nullptr);
  int32_t holiday_clock(const STAFF* manager = nullptr);
  void set_holiday_clock(int32_t clock, const STAFF* manager = nullptr);
  int get_holiday_option(int n, const STAFF* manager = nullptr);
  // Stores option n; switching option 3 on takes the club's current team selection for the time
  // away.
  void set_holiday_option(int n, int value, const STAFF* manager = nullptr);
  HOLIDAY_PICK* holiday_team_selection(const STAFF* manager = nullptr);

  // ---- plain settings ----
  int16_t get_match_view_setting(const STAFF* manager = nullptr);
  void set_match_view_setting(int16_t value, const STAFF* manager = nullptr);
  STAFF_CONTRACT* contract(const STAFF* manager = nullptr);
  TRANSFER_OFFER** negotiated_bid(const STAFF* manager = nullptr);
  TRANSFER_OFFER** pending_offer(const STAFF* manager = nullptr);
  CLUB_VIEW_SETTINGS* club_view_state(const STAFF* manager = nullptr);

  // ---- password (code/managers/password.h) ----
  // An empty text removes the password. False when it could not be set.
  bool set_password(const char* text, const STAFF* manager = nullptr);
  bool has_password(const STAFF* manager = nullptr);
  // Whether the typed attempt is his password; the attempt's buffer is wiped afterwards.
  bool check_password(char* attempt, size_t attempt_size, const STAFF* manager = nullptr);

  // ---- the match to watch ----
  // The watched fixture, null when he watches none.
  const FIXTURE* watched_fixture(const STAFF* manager = nullptr);
  bool is_watched_fixture(const FIXTURE& fixture, const STAFF* manager = nullptr);
  bool any_manager_watches(const FIXTURE& fixture);
  // Unplayed, neither side his, and no side of his plays in the same time slot of that day.
  bool can_watch_fixture(const FIXTURE& fixture, const STAFF* manager = nullptr);
  // Watches the fixture (or none); refused (0) when he cannot watch it, or when the choice for the
  // match day now being played is closed. 1 when set.
  int set_watched_fixture(const FIXTURE* fixture, const STAFF* manager = nullptr);
  void drop_unwatchable_fixtures();

  // ---- team selection of the active slot (the reserves share the first team's) ----
  STAFF* selected_player(int n, const STAFF* manager = nullptr);
  void set_selected_player(int n, const STAFF* person, const STAFF* manager = nullptr);
  void remove_from_selection(const STAFF* person, const STAFF* manager = nullptr);
  void clear_selection_position(int n, const STAFF* manager = nullptr);
  void swap_selection_positions(int a, int b, const STAFF* manager = nullptr);
  int selection_position(const STAFF* person, const STAFF* manager = nullptr);
  // The current player slot's manager: empties every position whose person no longer belongs to
  // the side of its slot.
  void prune_selection();

  // ---- nicknames (at most 25 characters; a longer one is refused with the error box) ----
  bool add_nickname(const STAFF* person, const char* text, const STAFF* manager = nullptr);
  bool set_nickname(const STAFF* person, const char* text, const STAFF* manager = nullptr);
  bool remove_nickname(const STAFF* person, const STAFF* manager = nullptr);
  const char* nickname(const STAFF* person, const STAFF* manager = nullptr);
  bool has_nickname(const STAFF* person, const STAFF* manager = nullptr);
  // A staff record about to be reused: every manager forgets his nickname for it.
  void forget_person(const STAFF* person);
  // The nickname without a box for a manager who is not a human one (names drawn for a screen).
  const char* nickname_quiet(const STAFF* person, const STAFF* manager);

  // ---- human_manager.dat ----
  int save_to_disk(const char* archive) const;
  int load_from_disk(const char* archive);

 private:
  HUMAN_MANAGER_INFO* record_of(const STAFF* manager, bool report);
  // The human staff record that owns the record.
  STAFF* owner(const HUMAN_MANAGER_INFO* r) const;
  void count_flag(int32_t& count, int32_t old_value, int32_t new_value);
  void reset_record_at(HUMAN_MANAGER_INFO& r, const struct HUMAN_USER_FOLDERS& folders);
  // Reads the records of human_manager.dat's bytes into this object's fresh records.
  bool read_records(const uint8_t* data, size_t size, const HUMAN_MANAGER& fresh);
  void free_owned(HUMAN_MANAGER_INFO& r);
  // The active slot's team selection (the first team's for the reserves).
  PACKED<int32_t>* selection(const STAFF* manager);
  HUMAN_MANAGER_INFO* records_ = nullptr;
  int32_t locked_count_ = 0;
  int32_t holiday_count_ = 0;
};

// The game's object; null when no game exists.
extern HUMAN_MANAGER* human_manager_table;

// The club's assistant manager; else the coach of its five coach posts with the highest current
// reputation (the earlier post on equal reputation, coaches without non-playing data skipped);
// null when it has neither.
STAFF* club_assistant_or_best_coach(const CLUB* club);

// The game's module row: builds the object (from the archive's human_manager.dat, or fresh for a
// new game), saves it, frees it.
bool human_manager_create(const char* archive);
int human_manager_save(const char* archive);
void human_manager_free();
