#pragma once
// INJURY_MANAGER: every person's physical state. For each staff record a fitness record (long-term
// fitness, match condition, the signed fitness level of accumulated load, the training load and the
// links to a current injury, a recurring injury and an injury history), the table of current
// injuries, the knocks taken in today's matches, the illness outbreaks waiting to spread and dated
// notices carried in saves. Records are brought up to date lazily: a query first applies every day
// since the record was last brought up to date (refresh_player), so nothing walks all players
// daily. Saved as the entry "injury.dat"; the histories live in the working file
// "injury_history.tmp", which travels in the saved game.
//
// One instance per game (`injury_manager`, null before), built by the new game and the load.
#include <cstdint>
#include <memory>
#include <vector>

#include "code/database/record_utils.h"
#include "code/fitness/slot_bits.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "platform/memory.h"

class FILE_LLIST;
struct BYTE_LIST;
struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct NATION;
struct STAFF;

#pragma pack(push, 1)
struct FITNESS_RECORD {
  DATE refreshed;           // the day up to which the record has been brought
  int16_t fitness;          // 0..10000, long-term fitness
  int16_t match_condition;  // 0..10000
  int16_t fitness_level;    // accumulated match and training load; negative when idle
  int32_t current_injury;   // index of his injury slot, -1 none
  uint8_t recurring_type;   // 0..81, 255 none
  int8_t recurring_count;
  int32_t history_first;    // his history chain in the working file, -1 empty
  int32_t history_last;
  uint8_t light_notice;     // 1 once the light-training notice of the current injury was posted
  uint8_t last_type;        // type of the last injury given to him, 255 none
  int8_t training_load;     // 0..100, 50 at the start
};
static_assert(sizeof(FITNESS_RECORD) == 31, "a fitness record is stored as 31 bytes");

struct INJURY_RECORD {
  uint8_t type;          // 0..81; 255 a free slot
  RESULT_REF match;      // the match in which it happened; goals for -1 when none
  DATE date;             // the day of the injury
  int16_t days_out;      // days from the injury until full training
  int16_t days_light;    // days until light training (at most days out)
  int16_t full_countdown;   // lowered by one every day
  int16_t light_countdown;
};
static_assert(sizeof(INJURY_RECORD) == 48, "an injury record is stored as 48 bytes");
// The part of an injury record kept in a history chain (and in the slots of older saves).
constexpr int INJURY_HISTORY_BYTES = 44;

struct KNOCK {
  int32_t staff_id;
  int8_t area;      // 0..11
  int8_t severity;  // 0..100
};
static_assert(sizeof(KNOCK) == 6, "a knock is stored as 6 bytes");

struct OUTBREAK {
  DATE date;
  uint8_t type;
  int32_t club_id;
  int32_t place_id;  // the nation where it was caught, -1 none
};
static_assert(sizeof(OUTBREAK) == 17, "an outbreak is stored as 17 bytes");

struct DATED_NOTICE {
  DATE light;  // the day of light training
  DATE full;   // the day of full training
  int32_t staff_id;
  uint8_t scope;
  uint8_t type;
};
static_assert(sizeof(DATED_NOTICE) == 22, "a dated notice is stored as 22 bytes");
#pragma pack(pop)

// Injury states.
constexpr int INJURY_STATE_FIT = 0;
constexpr int INJURY_STATE_LIGHT = 1;  // back in light training
constexpr int INJURY_STATE_OUT = 2;

// What add_injury is asked to do beside the type and the person.
struct INJURY_REQUEST {
  bool starting = false;  // a new game's starting injury: backdated, no transfer effects
  const FIXTURE* fixture = nullptr;  // the match in which it happened
  bool outbreak = false;  // an illness may start an outbreak
  int32_t place_id = -1;  // the nation where an illness was caught
  int8_t recurring_preset = 0;
  bool preset_only = false;  // apply only the preset (the player set-up file)
};

class INJURY_MANAGER {
 public:
  // Creates the history working file's chains object; with an archive reads "injury.dat", and
  // without one (or when that fails) makes fresh records with the starting injuries. ready() is
  // false when the working file or the records could not be made.
  explicit INJURY_MANAGER(const char* archive);
  ~INJURY_MANAGER();
  INJURY_MANAGER(const INJURY_MANAGER&) = delete;
  INJURY_MANAGER& operator=(const INJURY_MANAGER&) = delete;

  bool ready() const { return history_ != nullptr && !records_.empty(); }

  // ---- saving (code/fitness/injury_file.cpp) ----
  // True when "injury.dat" was read whole and every part checked; otherwise nothing of it is kept,
  // and while a saved game is loaded the entry is reported (code/game/saved_entry.h).
  bool load_from_disk(const char* archive);
  bool read_entry(const uint8_t* bytes, size_t size);
  // True when "injury.dat" was written whole; an error box otherwise.
  bool save_to_disk(const char* archive) const;

  // ---- fitness and condition (code/fitness/fitness.cpp) ----
  void refresh_player(STAFF* person);
  // Whether refresh_player would leave him as he is today: his record was brought up to date
  // today, or he has no record to bring (not a player, outside the records).
  bool up_to_date_today(const STAFF* person) const;
  // The condition used for selection and matches, 100..10000 (or 1..100 as a percentage).
  int16_t get_condition(STAFF* person, bool as_percent);
  int16_t get_match_condition(STAFF* person, bool as_percent);
  int16_t get_fitness(STAFF* person);
  // ---- the look, for screens (code/fitness/fitness.cpp) ----
  // What get_condition, injury_state and get_current_injury would answer now, worked out without
  // drawing from the game's sequence (the refresh's draws are read ahead) or writing anything: a
  // screen must never change the game, and a refresh can draw (a holiday in the close season) and
  // end an injury (its history and news).
  int16_t look_condition(const STAFF* person, bool as_percent) const;
  int look_injury_state(const STAFF* person) const;
  const INJURY_RECORD* look_current_injury(const STAFF* person) const;
  int16_t get_fitness_level(int32_t staff_id) const;
  void set_match_condition(STAFF* person, int condition, int load);
  void daily_fitness_level_decay(int32_t staff_id);
  void set_training_load(STAFF* person, int value);
  void after_match(const FIXTURE& fixture, const MATCH_RECORD& record);
  void preseason_fitness();
  void reset_player(int32_t staff_id);
  void clear_history(STAFF* person);
  // A new list of his 44-byte history records (the caller frees it); null without a history.
  BYTE_LIST* get_injury_history(STAFF* person);

  // ---- injuries (code/fitness/injuries.cpp) ----
  int32_t add_injury(int type, STAFF* person, const INJURY_REQUEST& request);
  int pick_injury_type(int area, int filter, STAFF* person);
  int injury_state(STAFF* person);
  // injury_state of each of `count` people (none null) in turn: their records are asked for
  // together first, then each is brought up to date in order.
  void injury_states(STAFF* const* people, int count, int* states);
  // The injury state of the current injury (null none) today: inline for the fit, whom most asks
  // are about.
  static int state_of(const INJURY_RECORD* injury) { return injury ? injured_state(*injury) : INJURY_STATE_FIT; }
  static int injured_state(const INJURY_RECORD& injury);
  // His current injury after bringing him up to date; null when he has none.
  const INJURY_RECORD* get_current_injury(STAFF* person);
  int get_recurring_injury_type(const STAFF* person) const;
  int get_recurring_injury_count(const STAFF* person) const;
  bool on_leave_of_absence(STAFF* person);
  void end_injury(STAFF* person, bool with_news);
  // The day's knock: one per player, the same area adding up, a worse one replacing it; the knock
  // in force goes back through area and severity.
  void add_knock(STAFF* person, uint8_t* area, uint8_t* severity);
  const KNOCK* get_knock(int32_t staff_id) const;
  void add_outbreak(const DATE& date, int type, int32_t club_id, const NATION* place);
  bool on_close_season_break(STAFF* person);

  // ---- the daily step (code/fitness/injury_daily.cpp) ----
  void daily_update();
  void training_injuries();
  void spread_outbreaks();

  // ---- news (code/fitness/injury_news.cpp) ----
  void post_injury_news(STAFF* person, const INJURY_RECORD& injury, int32_t place_id);
  void post_return_news(STAFF* person, int stage, int type, int scope, int days);
  void daily_notices();

  // ---- access ----
  int32_t record_count() const { return static_cast<int32_t>(records_.size()); }
  // Asks for the staff id's record to be fetched into the cache (a record may span two lines).
  // Always inlined: the compiler takes a function of nothing but prefetches for one without
  // effects and drops a call to it that it has not inlined first (the game service that asks
  // for a record was left empty so).
  [[gnu::always_inline]] void prefetch_record(int32_t staff_id) const {
    if (staff_id < 0 || staff_id >= record_count()) return;
    const char* at = reinterpret_cast<const char*>(&records_[static_cast<size_t>(staff_id)]);
    __builtin_prefetch(at);
    __builtin_prefetch(at + sizeof(FITNESS_RECORD) - 1);
  }
  // The record and the slot lookups are inline: the people update asks a player's injury twice a
  // day, and the calls cost more than the lookups.
  const FITNESS_RECORD* record(int32_t staff_id) const {
    return staff_id >= 0 && staff_id < record_count() ? &records_[static_cast<size_t>(staff_id)] : nullptr;
  }
  FITNESS_RECORD* record(int32_t staff_id) {
    return staff_id >= 0 && staff_id < record_count() ? &records_[static_cast<size_t>(staff_id)] : nullptr;
  }
  int32_t slot_count() const { return static_cast<int32_t>(injuries_.size()); }
  const INJURY_RECORD* slot(int32_t index) const {
    return index >= 0 && index < slot_count() ? &injuries_[static_cast<size_t>(index)] : nullptr;
  }
  const std::vector<OUTBREAK>& outbreaks() const { return outbreaks_; }
  const std::vector<KNOCK>& knocks() const { return knocks_; }
  const std::vector<DATED_NOTICE>& notices() const { return notices_; }
  FILE_LLIST* history() const { return history_.get(); }
  // The current injuries of the players at clubs of the nation (every player without one): how
  // many are out or in light training today, and the longest of their days out. Nothing is
  // brought up to date.
  void count_injuries(const NATION* nation, int* count, int* longest) const;

 private:
  bool create_records();
  void starting_injuries();
  // The record of a person the rules may act on: a player inside the records; null otherwise.
  FITNESS_RECORD* player_record(const STAFF* person);
  // A player's record brought up to date: a test of its date alone once it was today (inline, as
  // every later ask of the day takes only that), only its date when days of rest leave it as it is
  // (rest_leaves_unchanged), else the days since applied (code/fitness/fitness_refresh.h).
  inline void refresh_record(STAFF& person, FITNESS_RECORD& r);
  // His current injury after his record is brought up to date (a player's); null for none or
  // outside the records.
  inline const INJURY_RECORD* current_injury_of(STAFF& person);
  inline bool rest_leaves_unchanged(const STAFF& person, const FITNESS_RECORD& r) const;
  void bring_up_to_date(STAFF& person, FITNESS_RECORD& r);
  // With KZ_CHECK_FITNESS_REST set, a record that rest_leaves_unchanged answers is brought up to
  // date in full, and a refresh that changes more than its date or draws ends the run.
  void check_unchanged_refresh(STAFF& person, FITNESS_RECORD& r);
  // Days from the injury, the split of elapsed days and the close-season rules of a refresh
  // (inline in the refresh, its one caller).
  inline void apply_days(STAFF& person, FITNESS_RECORD& r, int elapsed);
  // What a refresh would leave in the record of a person inside the records (his current injury
  // null when it would end or he has none).
  struct FITNESS_LOOK {
    int16_t fitness;
    int16_t match_condition;
    const INJURY_RECORD* injury;
  };
  FITNESS_LOOK look(const STAFF& person) const;
  // Whether the club is in its close season, with its dates; close_season_dates keeps the last
  // club and day asked, season_dates reads what is kept and keeps nothing. The refresh, which
  // asks it for every player at a club, mostly of the club asked before, tests what is kept
  // inline (kept_season_dates) and keeps the dates of another club or day apart.
  bool close_season_dates(const CLUB* club, DATE* start, DATE* end);
  inline bool kept_season_dates(const CLUB* club, DATE* start, DATE* end);
  void keep_season_dates(const CLUB* club);
  bool season_dates(const CLUB* club, DATE* start, DATE* end) const;
  // The free slot with the lowest index at or after free_hint_ (a new stretch of slots when none
  // is); free_slots_ answers, and is told of every slot taken, freed or added. With
  // KZ_CHECK_INJURY_SLOTS=1 every take also walks the slots, and compares every slot's bit with its
  // type, and ends the run with an error box on a difference.
  int32_t take_slot();
  void free_slot(int32_t index);
  // free_slots_ made afresh from the slots' types (a new game, a loaded one).
  void list_free_slots();
  void check_free_slots(size_t answer) const;
  // The record's recurring injury; a player given one joins the list the world's resolution walks.
  void set_recurring(FITNESS_RECORD& r, int type, int count);
  void list_recurring();
  void injury_length(INJURY_RECORD& slot, STAFF& person, int type, int carried, bool starting);
  void after_injury(STAFF& person, int32_t slot, int type, const INJURY_REQUEST& request);
  void apply_preset(FITNESS_RECORD& r, int type, int8_t preset, bool preset_only);
  void maybe_make_recurring(FITNESS_RECORD& r, int type);
  void resolve_recurring_injury();
  void career_checks(STAFF& person, int light_days);
  void lasting_damage(STAFF& person, int type, int area);
  void convert_knocks(const FIXTURE& fixture, const MATCH_RECORD& record, int32_t staff_id);
  void add_history(FITNESS_RECORD& r, const INJURY_RECORD& injury);
  // The outcome of a treatment or leave at its notice: (outcome, mood) for the return news; a
  // leave that sends him absent gives false (no news).
  bool treatment_outcome(STAFF& person, int stage, int type, int32_t* outcome, int32_t* mood);
  void draw_training_injury(int counted, int grade_limit, bool* counts);
  bool injured(const FITNESS_RECORD& r) const;

  platform::HUGE_PAGE_VECTOR<FITNESS_RECORD> records_;
  std::vector<INJURY_RECORD> injuries_;
  std::unique_ptr<FILE_LLIST> history_;
  std::vector<DATED_NOTICE> notices_;
  std::vector<OUTBREAK> outbreaks_;
  std::vector<KNOCK> knocks_;
  size_t free_hint_ = 0;  // no slot below it is free
  SLOT_BITS free_slots_;  // a bit a slot of injuries_, set while its type is INJURY_NONE
  // The staff ids that have had a recurring injury, in id order (an id whose injury has since been
  // cured stays until the next walk drops it).
  std::vector<int32_t> recurring_ids_;
  // The season dates of the last club and day asked (the close-season rules).
  // The club is kept by its record's place: a club's id is its place in the club table.
  struct SEASON_CACHE {
    const CLUB* club = nullptr;
    DATE day;
    DATE start;
    DATE end;
    int running = 1;
  } season_cache_;
  // Whether KZ_CHECK_FITNESS_REST is set (read once, as the refresh asks it inline).
  static bool rest_check_mode();
  const bool rest_checked_ = rest_check_mode();
};

extern INJURY_MANAGER* injury_manager;

// The module: builds the manager (from the archive when given) and fills the services that the
// match engine, the match day, selection, the people update and the news ask; frees it again.
bool injury_manager_create(const char* archive);
int injury_manager_save(const char* archive);
void injury_manager_free();
// The daily loop's steps; nothing without a manager.
void injury_daily_step();
void injury_preseason_step();
// The after-match step of the match day (simulated matches too).
void injury_after_match_step(FIXTURE* fixture, MATCH_RECORD* record);
// The text of news type 2001 (back in light or full training).
void injury_register_news_texts();
