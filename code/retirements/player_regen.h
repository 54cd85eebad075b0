// PLAYER_REGEN: careers that end and begin. The retirement list (planned and announced
// retirements), the regen list (retired people waiting to come back as new young players), the
// two pools of free database records (non-player and player records) and, per nation, the clubs a
// new player of that nation may join. The Evening retires who is due and makes new players of who
// has waited long enough; four planning passes a year list who will retire. Saved as the entry
// "retire.dat". One instance per game (`player_regen_data`, null before).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct CLUB;
struct NATION;
struct STAFF;

#pragma pack(push, 1)
struct RETIREMENT_ENTRY {
  int32_t staff_id;
  int32_t club_id;  // his club when the entry was made, -1 none
  DATE announce;
  DATE retire;
  uint8_t reason;     // RETIRE_...
  uint8_t announced;  // 1 once announced
};
static_assert(sizeof(RETIREMENT_ENTRY) == 26, "a retirement is stored as 26 bytes");

struct REGEN_ENTRY {
  int32_t staff_id;
  DATE date;  // the day from which he may be made a new player
};
static_assert(sizeof(REGEN_ENTRY) == 12, "a waiting retiree is stored as 12 bytes");

struct SPARE_RECORD_ENTRY {
  int32_t record_id;  // a non-player or player record
  int32_t nation_id;  // -1 any
  int32_t second;     // a player record's second nation, -1 none
  int32_t staff_id;   // the person it came from, -1 none
};
static_assert(sizeof(SPARE_RECORD_ENTRY) == 16, "a spare record is stored as 16 bytes");
#pragma pack(pop)

// Retirement reasons.
constexpr uint8_t RETIRE_CAREER_OVER = 1;
constexpr uint8_t RETIRE_LAST_SEASON = 2;
constexpr uint8_t RETIRE_INJURY = 8;
constexpr uint8_t RETIRE_HARDSHIP = 16;
constexpr uint8_t RETIRE_LEAVES_FOOTBALL = 32;

// Retirement states (bits 4-5 of run-time byte 11).
constexpr int RETIREMENT_NONE = 0;
constexpr int RETIREMENT_ANNOUNCED = 1;
constexpr int RETIREMENT_WAITING = 2;

constexpr const char* RETIRE_ENTRY_NAME = "retire.dat";
constexpr int32_t REGEN_LIST_GROWTH = 250;

// The Evening's events so far (the headless run's counts).
struct REGEN_COUNTS {
  int32_t announced = 0;
  int32_t retired = 0;
  int32_t cancelled = 0;
  int32_t new_players = 0;
  int32_t promoted = 0;
  int32_t coaches = 0;
  int32_t renewed = 0;
};

class PLAYER_REGEN {
 public:
  // With an archive reads "retire.dat"; without one plans the new game's retirements and seeds the
  // spare non-player records with the ten last of the table.
  explicit PLAYER_REGEN(const char* archive);

  // ---- regen_file.cpp ----
  bool load_from_disk(const char* archive);
  bool read_entry(const uint8_t* bytes, size_t size);
  bool save_to_disk(const char* archive) const;
  std::vector<uint8_t> save_bytes() const;

  // ---- retirement planning (retirement_planning.cpp) ----
  void plan_retirements();
  void plan_initial_retirements();
  bool decide_retirement(STAFF* s, RETIREMENT_ENTRY& out, bool initial);
  bool decide_hardship_retirement(STAFF* s, RETIREMENT_ENTRY& out);

  // ---- the retirement list ----
  static int get_retirement_state(const STAFF* s);
  static void set_retirement_state(const STAFF* s, int state);
  RETIREMENT_ENTRY* find_retirement(const STAFF* s, bool injury);
  bool is_listed(const STAFF* s) const;
  void add_injury_retirement(STAFF* s, int days);
  void add_retirement(const RETIREMENT_ENTRY& entry);
  void remove_retirement(const RETIREMENT_ENTRY& entry);
  void sort_retirements();
  // Sorts when the order may have changed since the last sort.
  void keep_sorted();
  void sorted();

  // ---- the retirement day (retirement_day.cpp) ----
  void process_retirements();
  void retire_from_playing_staff(STAFF* s);
  void leave_all_jobs(STAFF* s);

  // ---- new players and spare records (regeneration.cpp) ----
  void process_regens();
  // The two halves of the Evening's step: the waiting retirees made new players, then the spare
  // non-player records beyond two handed out to new coaches.
  void process_new_players();
  void hand_out_coach_records();
  void add_regen(const REGEN_ENTRY& entry);
  void add_entry(int32_t record_id, int32_t value, int32_t second);
  bool has_spare_non_player() const { return !spare_non_players_.empty(); }
  SPARE_RECORD_ENTRY take_spare_non_player();
  void remove_spare_non_player(int32_t record_id);
  void remove_spare_player(int32_t record_id);
  void add_spare_player(const STAFF* s, int32_t nation_id, int32_t second);
  void make_new_player(STAFF* s);
  void renew_staff_member(STAFF* s);
  // The best-scoring of the candidates (ids in order) for a record of the nation, of his nation
  // first; null when none scores.
  STAFF* pick_coach_candidate(int32_t nation_id, const std::vector<int32_t>& candidates);
  static void check_coach_candidates(const std::vector<int32_t>& candidates);
  CLUB* choose_club(STAFF* s);
  CLUB* choose_nation_club(STAFF* s);
  bool sign_new_player(STAFF* s, CLUB* club);
  void build_nation_club_lists();

  const std::vector<RETIREMENT_ENTRY>& retirements() const { return retirements_; }
  const std::vector<REGEN_ENTRY>& regens() const { return regens_; }
  const std::vector<SPARE_RECORD_ENTRY>& spare_non_players() const { return spare_non_players_; }
  const std::vector<SPARE_RECORD_ENTRY>& spare_players() const { return spare_players_; }
  REGEN_COUNTS counts;
  // Told of each retirement as it is carried out (the tests look).
  void (*on_retire)(const STAFF* s, const RETIREMENT_ENTRY& entry) = nullptr;

 private:
  void retire(STAFF* s, const RETIREMENT_ENTRY& entry);
  void after_retirement(STAFF* s);
  void become_coach(STAFF* s, const SPARE_RECORD_ENTRY& record);
  void sort_regens();
  // The retirement at the place leaves the list.
  void erase_retirement(size_t at);
  void count_listed();

  std::vector<std::vector<CLUB*>> nation_clubs_;
  // Every club before the national sides, by its nation, in table order (the club choice asks only
  // the clubs of the nations a new player is not foreign to).
  std::vector<std::vector<CLUB*>> clubs_by_nation_;
  // The order changes only when an entry is added or when an entry's announcement date passes
  // (its key becomes its retirement date): the list is sorted again only then.
  bool unsorted_ = true;
  // The entries each staff id has in the retirement list (asked of every person each day).
  std::vector<uint8_t> listed_;
  DATE next_key_change_;  // the earliest announcement date of the entries not yet announced
  DATE sorted_on_;           // the day of the last sort
  size_t sorted_count_ = 0;  // the entries in order since then (later ones were appended)
  std::vector<RETIREMENT_ENTRY> retirements_;
  std::vector<REGEN_ENTRY> regens_;
  std::vector<SPARE_RECORD_ENTRY> spare_non_players_;
  std::vector<SPARE_RECORD_ENTRY> spare_players_;
};

extern PLAYER_REGEN* player_regen_data;

bool player_regen_create(const char* archive);
int player_regen_save(const char* archive);
void player_regen_free();

// ---- new_person.cpp: the new person's age, abilities, reputations and attributes ----
// Draws a new player's age (returned), current ability and reputations and sets his birth date.
int new_player_age_and_ability(STAFF* s);
// Draws his attribute bytes for the age.
void new_player_attributes(STAFF* s, int age);
// Draws a renewed member of staff's abilities, reputations, age and (a chairman's) character.
void renewed_staff_values(STAFF* s);

// ---- career_news.cpp ----
void regen_post_retirement_news(STAFF* s, const RETIREMENT_ENTRY& entry);
void regen_post_announcement_news(STAFF* s, const RETIREMENT_ENTRY& entry);
void regen_post_promotion_news(STAFF* s, CLUB* club);
void regen_register_texts();
