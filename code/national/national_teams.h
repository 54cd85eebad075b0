// NATIONAL_TEAMS: everything the game knows of national sides beyond the database records: each
// nation's player pools and three squad levels, the current and queued competitions, the
// tournament squads in force, the clubs' players away on international duty, and the sides that
// qualified for a tournament today. One object per game (`current_national_teams`), saved as
// national_teams.dat.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "code/national/records.h"
#include "framework/date.h"

struct CLUB;
struct CLUB_COMP;
struct CONTINENT;
struct FIXTURE;
struct MATCH_RECORD;
struct NATION;
struct STAFF;

constexpr const char* NATIONAL_TEAMS_ENTRY_NAME = "national_teams.dat";
// Fixture club marks: a domestic fixture, a continental one.
constexpr uint8_t MARK_DOMESTIC = 1;
constexpr uint8_t MARK_CONTINENTAL = 3;

// One club's players away on international duty, sorted by date.
struct CLUB_CALL_UPS {
  std::vector<CLUB_CALL_UP> entries;
  uint8_t capacity = 0;  // grows by 3 entries at a time
};

// A side that qualified for a tournament today.
struct QUALIFIER_ENTRY {
  CLUB* side;
  CLUB_COMP* comp;
};

class NATIONAL_TEAMS {
 public:
  // With an archive the records come from its national_teams.dat (a game saved without one starts
  // afresh); without one a new game's records, pools and first squads are made.
  explicit NATIONAL_TEAMS(const char* archive);
  NATIONAL_TEAMS(const NATIONAL_TEAMS&) = delete;
  NATIONAL_TEAMS& operator=(const NATIONAL_TEAMS&) = delete;

  // ---- lifecycle and file (national_teams.cpp, file.cpp) ----
  void init_new_game();
  int save_to_disk(const char* archive) const;
  // 1 read, 0 no entry (a fresh start follows), -1 damaged (reported; the load fails).
  int load_from_disk(const char* archive);
  std::vector<uint8_t> save_bytes() const;
  // Takes a whole entry; false (nothing changed) when it is not sound.
  bool load_bytes(const uint8_t* data, size_t size);
  bool load_failed = false;

  // ---- competitions ----
  CLUB_COMP* get_current_competition(const NATION* nation) const;
  void set_current_competition(const NATION* nation, CLUB_COMP* comp);
  void end_competition(const NATION* nation);
  void end_continent_competitions(const CONTINENT* continent, bool european);
  void leave_competition(CLUB_COMP* comp);
  void add_qualifier(CLUB* side, CLUB_COMP* comp);
  void expire_competition_entries(const CLUB_COMP* comp);
  void stamp_entries(const CLUB* side, const CLUB_COMP* comp);
  int list_tournament_competitions(std::vector<int32_t>& ids) const;

  // ---- squad levels ----
  static int get_squad_level(const CLUB* side, bool second_squad);
  NATION_TEAM_RECORD* record_of(const NATION* nation);
  const NATION_TEAM_RECORD* record_of(const NATION* nation) const;
  SQUAD_LEVEL_BLOCK* level_of(const NATION* nation, int level);
  int get_max_squad_size(const CLUB* side, bool second_squad) const;
  int get_min_squad_size(const CLUB* side, bool second_squad) const;
  bool is_squad_locked(const NATION* nation, int level) const;
  void lock_squad(const NATION* nation, int level);
  int get_free_additions(const NATION* nation, int level) const;
  void clear_free_additions(const NATION* nation, int level);
  DATE get_squad_until(const NATION* nation, int level) const;
  static bool is_in_squad(const STAFF* person, const NATION* nation, int level);
  static bool is_national_or_all_star(const CLUB* side);
  // The side of a level (the second side for level 2, else the main side) and its squad bit.
  static CLUB* level_side(const NATION* nation, int level);
  static uint8_t level_bit(int level);
  bool tournament_started(const CLUB* side, const CLUB_COMP* comp = nullptr) const;

  // ---- pools and selection (pools.cpp, selection.cpp, permission.cpp, daily.cpp) ----
  void process_day(const DATE& today);
  void build_player_pools();
  int pool_group(const STAFF* person, const NATION_TEAM_RECORD& record, bool youth) const;
  void select_for_fixture(const FIXTURE& fixture);
  // A new unplayed international: inside the fortnight its squads are picked at once.
  void fixture_added(const FIXTURE& fixture);
  void count_fixture_call_ups(const FIXTURE& fixture);
  void select_squad(const NATION* nation, int level, const DATE& date, const FIXTURE* fixture, bool computer);
  void set_squad_sizes(const FIXTURE* fixture, int level, uint8_t* maximum, uint8_t* minimum) const;
  std::vector<int32_t> list_opponents(const CLUB* side, const FIXTURE& fixture) const;
  void release_over_age_players(const NATION* nation);
  void remove_duplicate_slots(const NATION* nation);
  int can_change_squad(const NATION* nation, int level, const STAFF* person, bool adding, char* text,
                       int size) const;
  static bool has_retired_from_internationals(const STAFF* person);
  // A computer pick of the squad of a human's side (the news follow-up of a manager on holiday).
  void select_for_absent_manager(const NATION* nation, int level, const FIXTURE* fixture);

  // ---- international duty (duty.cpp, call_ups.cpp) ----
  void process_result(const FIXTURE& fixture, const MATCH_RECORD& record);
  void player_injured(STAFF* person, int days_out);
  void call_up_replacement(const NATION* nation, int level, int group, const STAFF* injured);
  void add_to_squad(const NATION* nation, int level, STAFF* person);
  void remove_from_squad(const NATION* nation, int level, STAFF* person);
  void remove_player(STAFF* person);
  void count_call_ups(const CLUB* side, bool second_squad, const FIXTURE& fixture);
  void mark_club_fixtures(const DATE& date);
  void move_club_fixtures(const DATE& target);
  bool fixture_date_allowed(const FIXTURE& fixture) const;
  void drop_past_call_ups();
  CLUB* format_international_status(const STAFF* person, const DATE& date, const CLUB* context, char* text,
                                    int size, const CLUB_COMP* filter) const;
  // Whether each of `count` people (null places skipped) is on duty on the date as the context
  // sees him, as format_international_status answers without a text or a competition; the
  // calendar's national fixtures around the date are walked once for the batch.
  void international_duty(const STAFF* const* people, int count, const DATE& date, const CLUB* context, bool* away) const;
  int players_away(int32_t club_id, const DATE& first, const DATE& last) const;

  // ---- news (news.cpp) ----
  void post_squad_selected(CLUB* side, bool second_squad, const FIXTURE* fixture, int32_t comp_id, bool major,
                           const std::vector<int32_t>* opponents);
  void post_select_request(CLUB* side, bool second_squad, const FIXTURE* fixture);
  void post_player_removed(STAFF* person, const NATION* nation, int level);
  void post_call_up(STAFF* person, const NATION* nation, int level);
  void post_replacement_needed(STAFF* person, const NATION* nation, int level, int group);
  void post_match_report(CLUB* side, const FIXTURE& fixture, const MATCH_RECORD& record, int side_index,
                         STAFF* captain, std::span<const int> rows);
  void post_qualifiers();

  // The records by nation id, the pools back to back, the clubs' lists by ordinary club id.
  std::vector<NATION_TEAM_RECORD> records;
  std::vector<int32_t> queued;
  std::vector<STAFF*> main_pool;
  std::vector<STAFF*> youth_pool;
  bool has_tournament_list = false;
  std::vector<TOURNAMENT_SQUAD_ENTRY> tournament;
  std::vector<CLUB_CALL_UPS> call_ups;
  std::vector<uint8_t> marks;  // empty while not built for the day
  std::vector<QUALIFIER_ENTRY> qualifiers;
  std::vector<uint8_t> olympic;

  // Counters of the run (not saved): the headless run and the benchmark print them.
  int64_t squads_picked = 0;
  int64_t caps_won = 0;
  int64_t fixtures_moved = 0;
  int64_t pool_rebuilds = 0;

 private:
  struct DUTY_MEMO;
  // format_international_status, its calendar answers for the national sides kept in the memo
  // when one is given.
  CLUB* international_status(const STAFF* person, const DATE& date, const CLUB* context, char* text, int size,
                             const CLUB_COMP* filter, DUTY_MEMO* memo) const;
  bool is_human_run(const CLUB* side, int level) const;
  void place_pool_player(STAFF* person, NATION_TEAM_RECORD& record, bool youth);
  void computer_pick(const NATION* nation, int level, const DATE& date, const FIXTURE* fixture);
  void keep_or_select(const NATION* nation, int level, const DATE& today, const FIXTURE& fixture, bool renew);
  void clear_level_member(STAFF* person, CLUB* side, bool other_level);
  CLUB_CALL_UPS* call_ups_of(int32_t club_id);
  const CLUB_CALL_UPS* call_ups_of(int32_t club_id) const;
};

// The game's national teams; null while no game exists.
extern NATIONAL_TEAMS* current_national_teams;
// Told of every squad the computer picks and of every club whose fixtures were moved (the
// headless run prints those of its nation); null for none.
extern void (*national_squad_observer)(const CLUB* side, int level, const FIXTURE* fixture);
extern void (*national_moved_observer)(const CLUB* club, const DATE& date);

// The ordinary clubs: every club before the national sides.
int32_t national_ordinary_club_count();
// 0xFF without a national side; 2 at a second side; else 1 with the 'B' bit, else 0.
int national_team_player_level(const STAFF* person);
// Whether the player may be called up to the national side the manager runs.
bool national_team_is_eligible(const STAFF* person, const STAFF* manager);
// The pool size of a nation with the nationals: clamped to 10..100 (main) or 10..50 (youth).
int national_pool_size(int nationals, bool youth);
