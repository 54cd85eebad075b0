// The training of every player: the computer clubs' seven schedules and each human manager's ten,
// every player's training record (his schedule, levels and last week trained), the positions and
// sides being taught, and the managers' coaching tables; saved as training.dat.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "code/training/training_schedule.h"

struct CLUB;
struct DATE;
struct NATION;
struct PLAYER_TRAINING_VIEW;
struct STAFF;

constexpr const char* TRAINING_ENTRY_NAME = "training.dat";
constexpr int TRAINING_COMPUTER_SCHEDULES = 7;
constexpr int TRAINING_MANAGER_SCHEDULES = 10;
constexpr int TRAINING_MANAGER_SLOTS = 16;
constexpr int TRAINING_SCHEDULE_COUNT = TRAINING_COMPUTER_SCHEDULES + TRAINING_MANAGER_SLOTS * TRAINING_MANAGER_SCHEDULES;
constexpr int TRAINING_COACH_SLOTS = 6;
constexpr int TRAINING_MOST_WEEKS = 30;
// Bits of the last byte of a player's record beside his goalkeeping level.
constexpr uint8_t TRAINING_HAS_POSITIONS = 0x10;
constexpr uint8_t TRAINING_MANAGER_CHOSE = 0x20;
// The grievance a player takes against being taught a position he struggles with.
constexpr uint32_t TRAINING_GRIEVANCE = 0x8000;

#pragma pack(push, 1)
// A player's training record (6 bytes), indexed by his PLAYER id.
struct PLAYER_TRAINING {
  uint8_t schedule;    // 0-6 of the computer set, or 0-9 of his manager's (outside 0-9: 1)
  uint16_t last_week;  // the week counter at his last update
  uint8_t levels[3];   // signed 4-bit levels: Fitness, Tactics | Shooting, Skills | Goalkeeping, flags
};
static_assert(sizeof(PLAYER_TRAINING) == 6, "a player's training record is stored as 6 bytes");

// A position or side being taught (8 bytes): learning (rate > 0, a chance of 5 in rate a week),
// forgetting (rate < 0) or finished (0, dropped).
struct POSITION_TRAINING {
  int32_t staff_id;
  uint16_t position;  // one position or side bit
  uint8_t progress;   // 1-20; 15 and more means learned
  int8_t rate;
};
static_assert(sizeof(POSITION_TRAINING) == 8, "a position record is stored as 8 bytes");

// One coach of a manager's staff (9 bytes): his staff id (-1 empty) and his level 1-20 in each
// category he coaches (0: not that category).
struct COACH_SLOT {
  int32_t staff_id;
  uint8_t level[TRAINING_CATEGORIES];
};
static_assert(sizeof(COACH_SLOT) == 9, "a coaching slot is stored as 9 bytes");
#pragma pack(pop)

using COACHING_TABLE = COACH_SLOT[TRAINING_COACH_SLOTS];

// The entries of a club's squad assignments.
constexpr int TRAINING_ASSIGNMENTS = 50;

// What the clubs of a nation have trained (the headless run's summary).
struct TRAINING_SUMMARY {
  int clubs = 0;          // the nation's clubs
  int clubs_trained = 0;  // of them, those with a player who has trained a week
  int players_trained = 0;
  int levels_raised = 0;  // the sum of the positive levels of their players
  int levels_lowered = 0;  // and of the negative ones, as a positive number
};

class TRAINING_MANAGER {
 public:
  // With an archive reads training.dat; without one, or when that fails, starts fresh: every
  // player on the general schedule (a goalkeeper rated 15 or more on the goalkeeping one), every
  // coaching slot empty, the default schedules, week 0.
  explicit TRAINING_MANAGER(const char* archive);
  TRAINING_MANAGER(const TRAINING_MANAGER&) = delete;
  TRAINING_MANAGER& operator=(const TRAINING_MANAGER&) = delete;

  // ---- training.dat: the players' records, the week, the 167 schedules, the position records
  // and the coaching tables. save: false after the error box. read_entry: true when the entry
  // is whole and sound (the player count the database's, staff ids in range), else the manager
  // is unchanged. load_from_disk reports damage so that a loaded game fails. ----
  bool save_to_disk(const char* archive) const;
  bool load_from_disk(const char* archive);
  std::vector<uint8_t> save_bytes() const;
  bool read_entry(const uint8_t* bytes, size_t size);

  // On every seventh day of the year the week counter moves on.
  void daily_update(const DATE& date);
  int32_t week() const { return week_; }

  // ---- schedules ----
  // The schedule the player follows (an injured player follows No Training: his manager's
  // schedule 1, or computer schedule 0); null with the error box for no player or no record.
  TRAINING_SCHEDULE* get_player_schedule(const STAFF* player);
  // The same for a player whose injury state the caller has just asked (`out_injured`: he is
  // out), without asking it again.
  TRAINING_SCHEDULE* get_player_schedule(const STAFF* player, bool out_injured);
  // The schedule of a player known not to be out injured; null, without the error box, when he
  // has no record.
  const TRAINING_SCHEDULE* fit_player_schedule(const STAFF* player);
  // The people update's view of that schedule (training_view_of) in one call; false when he has
  // no record.
  bool fit_player_view(const STAFF* player, PLAYER_TRAINING_VIEW* out);
  // Schedule n (outside 0-9: 1) of a human manager; null with the error box for anybody else.
  TRAINING_SCHEDULE* get_manager_schedule(const STAFF* manager, int n);
  TRAINING_SCHEDULE* computer_schedule(int n) { return &schedules_[n]; }
  // Settles his weeks on his old number first when it changes; sets his training load, his
  // position training and drops finished position records.
  void set_player_schedule(STAFF* player, int n);
  // A staff record made into a new player: his training starts afresh (the general or goalkeeping
  // schedule, no levels, nothing taught, trained up to this week).
  void forget_player(const STAFF* player);
  // The player's record; null for no player, a temporary player or one without playing data.
  PLAYER_TRAINING* record(const STAFF* player);
  const PLAYER_TRAINING* record(const STAFF* player) const;

  // ---- the weekly training ----
  // Applies every week since his last update (at most 30). force 0 does nothing when no week has
  // passed; a position code forces one week in which that record progresses whatever its rate.
  void update_player_training(STAFF* player, int force);
  // The same without forcing, for a player who may have no record (nothing then).
  void update_trained_player(STAFF* player);
  // Moves his five levels by the deltas and his attributes with them, then sets his positions
  // and sides from his position records.
  void apply_training(STAFF* player, const int deltas[TRAINING_CATEGORIES]);
  // restore 0 takes his training off his attributes (every level 0) and remembers it; restore 1
  // puts it back.
  void apply_training_changes(STAFF* player, int restore);
  // The part of the player attribute (codes 1-31) that training made.
  int training_share(STAFF* player, int attribute);
  // The player's level in a category (-8..7).
  int level(const STAFF* player, int category) const;
  // The quality of the club's coaching in a category: 100 for a club no human manages, else from
  // his coaching table (at least 50); 0 without a club.
  int coaching_quality(const CLUB* club, int category) const;
  // Whether his schedule has an intensity above 50 (the training grievance stays while it does).
  bool has_heavy_schedule(const STAFF* player);

  // ---- positions and sides ----
  void update_position_training(STAFF* player);
  void add_position_record(STAFF* player, uint16_t code);
  // The learning (learning 1) or forgetting rate of a position or side for him.
  int position_rate(const STAFF* player, uint16_t code, int learning) const;
  // How well his attributes suit a position or side (1-20); 0 with the error box for another code.
  int position_aptitude(const STAFF* player, uint16_t code) const;
  // His position records (a run of the sorted array) and their count.
  int get_position_records(const STAFF* player, POSITION_TRAINING** first);
  bool is_struggling(const STAFF* player);
  size_t position_record_count() const { return positions_.size(); }

  // The training of the squads of the nation's clubs (null: every club).
  TRAINING_SUMMARY summarise(const NATION* nation) const;

  // ---- clubs and coaches ----
  // A manager leaves the old club and joins the new one (either may be null): the old squad goes
  // back to the computer schedules, the new squad takes his general and goalkeeping schedules.
  void reset_squad_training(const STAFF* manager, const CLUB* old_club, const CLUB* new_club);
  // Brings the coaching table of the club's human manager (or the one given) up to date with its
  // assistant manager and coaches.
  void update_club_coaches(const CLUB* club, const STAFF* manager);
  bool get_coaching(const STAFF* manager, COACHING_TABLE& out);
  bool set_coaching(const STAFF* manager, const COACHING_TABLE& in);
  // The 50 squad places of the club and its linked club as (player, schedule) entries.
  void copy_squad_assignments(const CLUB* club, TRAINING_ASSIGNMENT out[TRAINING_ASSIGNMENTS]);

 private:
  // The schedule he follows by his record: his human manager's or a computer schedule.
  TRAINING_SCHEDULE* schedule_by_record(const STAFF* player, const PLAYER_TRAINING& r, bool out_injured);
  void start_fresh();
  int manager_slot(const STAFF* manager, bool report) const;
  // The last schedule of the type in the manager's set; -1 when none.
  int last_of_type(int slot, uint8_t type) const;
  // The default schedule of a player of a computer club, and the one a human manager gives him.
  void give_computer_defaults(STAFF* player, PLAYER_TRAINING& r);
  void give_manager_defaults(STAFF* player, PLAYER_TRAINING& r, int slot);
  void set_level(PLAYER_TRAINING& r, int category, int value);
  // The level of a category (0-4) in his record.
  static int level_in(const PLAYER_TRAINING& r, int category);
  // The coaching quality of a category for the human manager's slot (-1: a computer club's).
  int slot_quality(int slot, int category) const;
  void apply_levels(STAFF* player, PLAYER_TRAINING& r, const int deltas[TRAINING_CATEGORIES]);
  // Drops every finished position record (rate 0).
  void drop_finished_positions();
  // update_player_training for his record.
  void update_record_training(STAFF* player, PLAYER_TRAINING* r, int force);
  // The weeks of his position records; true when one finished.
  bool train_positions(STAFF* player, int weeks, int force);

  TRAINING_SCHEDULE schedules_[TRAINING_SCHEDULE_COUNT];
  std::vector<PLAYER_TRAINING> players_;
  std::vector<POSITION_TRAINING> positions_;  // sorted by staff id, new records after a player's others
  COACH_SLOT coaching_[TRAINING_MANAGER_SLOTS][TRAINING_COACH_SLOTS];
  int16_t week_ = 0;
  // The levels apply_training_changes took off, and whose they are.
  int32_t taken_off_player_ = -1;
  int taken_off_[TRAINING_CATEGORIES] = {};
};

extern TRAINING_MANAGER* training_manager;

// The people update's view of a schedule: in use when it trains at all, and its fitness
// intensity; false for no schedule.
bool training_view_of(const TRAINING_SCHEDULE* schedule, PLAYER_TRAINING_VIEW* out);

// Empties every entry of the table whose person has no non-playing record or is neither the
// club's assistant manager nor one of its coaches (every filled entry without a club).
void training_drop_departed_coaches(const CLUB* club, COACHING_TABLE& table);

// The game's module row: built fresh or from training.dat, saved and freed; fills the training
// entries of the daily steps and of the match, people and game services.
bool training_create(const char* archive);
int training_save(const char* archive);
void training_free();
