#pragma once
// LEAGUE: every competition played as a table: national divisions, group stages, qualifying
// groups and free-standing group tables. The league keeps one row per club with its total, home
// and away blocks, sorts the rows by points and the league's tie-break codes, lays its season out
// as a calendar of match days, turns the calendar into round-robin fixtures, tells each club what
// it can still reach and gives the fates that are certain, pays its prize money and exchanges
// clubs with the divisions above and below it.
//
// The table (league.cpp, league_sort.cpp), the calendar and daily step (league_calendar.cpp,
// league_fixtures.cpp, league_day.cpp), the fates (league_fates.cpp) and the season's end
// (league_season_end.cpp) are the parts of the class; what they ask of other modules goes through
// league_services (code/comp/league_services.h).
#include <cstdint>
#include <memory>
#include <vector>

#include "code/comp/comp.h"
#include "framework/date.h"

struct SCHEDULE_DAY;
class TABLE_SETTLE_MEMO;

// Fates of a table row.
constexpr uint8_t FATE_NONE = 255;
constexpr uint8_t FATE_PROMOTED = 0;
constexpr uint8_t FATE_PROMOTION_PLAY_OFF = 1;
constexpr uint8_t FATE_RELEGATION_PLAY_OFF = 2;
constexpr uint8_t FATE_RELEGATED = 3;
constexpr uint8_t FATE_CHAMPIONS = 5;
constexpr uint8_t FATE_QUALIFIED_B = 6;
constexpr uint8_t FATE_QUALIFIED_A = 7;
constexpr uint8_t FATE_SAFE = 254;
constexpr uint8_t FATE_EXCLUDED = 252;
constexpr uint8_t FATE_EXCLUDED_SAFE = 251;

// league_flags.
constexpr uint16_t LEAGUE_CHAMPION = 0x1;
constexpr uint16_t LEAGUE_PROMOTION = 0x2;
constexpr uint16_t LEAGUE_QUALIFY_A = 0x4;
constexpr uint16_t LEAGUE_QUALIFY_B = 0x8;
constexpr uint16_t LEAGUE_MARK_SAFE = 0x20;
constexpr uint16_t LEAGUE_ROUNDS_IN_ORDER = 0x40;
constexpr uint16_t LEAGUE_LAST_DAY_SWAP = 0x80;
constexpr uint16_t LEAGUE_FIXED_LIST = 0x100;

// Tie-break codes.
constexpr uint8_t TIE_GOAL_DIFFERENCE = 1;
constexpr uint8_t TIE_GOALS = 2;
constexpr uint8_t TIE_WINS = 3;
constexpr uint8_t TIE_HEAD_TO_HEAD = 4;
constexpr uint8_t TIE_AWAY_GOALS = 5;
constexpr uint8_t TIE_KEEP_ORDER = 6;

// Prize modes.
constexpr uint8_t PRIZE_BY_POSITION = 1;
constexpr uint8_t PRIZE_NONE = 2;
constexpr uint8_t PRIZE_BY_MAIN = 3;

// The most clubs a table is meant for (a larger one is reported and still built).
constexpr int LEAGUE_MOST_CLUBS = 50;

#pragma pack(push, 1)
// Games, results, goals and points of one block of a row (14 bytes).
struct TABLE_BLOCK {
  int32_t reserved;
  int8_t played;
  int8_t won;
  int8_t drawn;
  int8_t lost;
  int16_t goals_for;
  int16_t goals_against;
  int16_t points;
};
static_assert(sizeof(TABLE_BLOCK) == 14, "TABLE_BLOCK is stored as 14 bytes");

// A fixture given in advance for a first season (16 bytes): only the date's year is read.
struct PRESET_FIXTURE {
  DATE date;
  int32_t home_id;
  int32_t away_id;
};
static_assert(sizeof(PRESET_FIXTURE) == 16, "PRESET_FIXTURE is stored as 16 bytes");
#pragma pack(pop)

// A club's record against one other club of the table.
struct HEAD_TO_HEAD {
  CLUB* opponent;
  int8_t played;
  int8_t won;
  int8_t drawn;
  int8_t lost;
  int16_t goals_for;
  int16_t goals_against;
  int16_t points;
};

struct LEAGUE_TABLE_ROW {
  CLUB* club;
  // The row's index after the last sort (0 top); while a sort with head-to-head runs, the club's
  // head-to-head rank.
  int8_t position;
  HEAD_TO_HEAD* head_to_head;  // team_count - 1 entries, only with tie-break code 4
  int8_t* position_history;    // rounds entries: the position after each game
  TABLE_BLOCK total;
  TABLE_BLOCK home;
  TABLE_BLOCK away;
  uint8_t fate;
  uint8_t reserve_side;
  int8_t best_position;
  int8_t worst_position;
};

class LEAGUE;
// A class's own first comparison of two rows: non-zero decides.
using LEAGUE_COMPARE = int32_t (*)(const LEAGUE_TABLE_ROW* a, const LEAGUE_TABLE_ROW* b);

class LEAGUE : public COMP {
 public:
  LEAGUE();
  ~LEAGUE() override;

  // ---- The table (league.cpp) ----
  void set_table_row(int index, CLUB* club, uint8_t reserve_side, LEAGUE_TABLE_ROW* rows = nullptr);
  LEAGUE_TABLE_ROW* table_row(int index);
  LEAGUE_TABLE_ROW* find_row(const CLUB* club, LEAGUE_TABLE_ROW* rows = nullptr);
  // A malloc'ed array of the table's clubs in table order (the caller frees it) and its count.
  virtual void get_clubs(CLUB*** out, int16_t* count);
  bool has_team(CLUB* club) override;
  // A table of `count` empty rows for this league (null after the error box); free_table frees it.
  LEAGUE_TABLE_ROW* allocate_table(int count);
  void free_table(LEAGUE_TABLE_ROW* rows = nullptr);
  LEAGUE_TABLE_ROW* copy_table();
  // A working copy for a live table: calendar and table duplicated, statistics and stages shared
  // and not owned (the copy never frees them), no club or aggregate entries, no presets.
  static LEAGUE* copy(const LEAGUE& source);

  // ---- Results and sorting (league.cpp, league_sort.cpp) ----
  virtual int16_t points_for_result(const CLUB* club, const FIXTURE* fixture);
  void apply_result(FIXTURE* fixture, LEAGUE_TABLE_ROW* rows, int count, int set_codes, int16_t* home_points,
                    int16_t* away_points);
  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override;
  void sort_table(LEAGUE_TABLE_ROW* rows = nullptr);
  bool result_clinches_title(CLUB* club, const FIXTURE* fixture);
  // rounds from team_count and meetings while it is not known yet.
  void complete_rounds();

  // ---- What every concrete league class supplies: the base shows the error box ----
  void new_season() override;
  void* build_calendar(int stage_index, int16_t* row_count, int16_t* stage_code, int8_t* is_league) override;
  int setup_season_rules() override;

  // ---- The calendar and fixtures (league_calendar.cpp, league_fixtures.cpp) ----
  void set_schedule_day(SCHEDULE_DAY* rows, int index, int day, int month, int year_offset, int weekday, int time_slot,
                        int32_t venue_rule);
  void set_schedule_slot(SCHEDULE_DAY* rows, int index, int slot, int weekday, int time_slot, int kind,
                         int32_t venue_rule);
  int build_fixtures();
  void find_clubs_by_name(PRESET_FIXTURE* entry, int day, int month, int year, const char* name_a,
                          const char* name_b);
  void move_matches_of_day(const DATE& date);
  // The date of calendar row i.
  DATE schedule_date(int index) const;

  // ---- The daily step (league_day.cpp) ----
  bool process_day(const DATE& date, int flag) override;
  // Posts the opening-fixtures news to human-run clubs not in the list (club ids, count); adds them.
  void opening_fixtures_news(int32_t* told, int* told_count, int capacity);
  void group_draw_news();
  uint8_t fixture_importance(FIXTURE* fixture, int side, uint8_t* goals_needed) override;

  // ---- Fates (league_fates.cpp) ----
  bool is_finished(int check_stages, int qualify) override;
  virtual void qualify_by_table();
  virtual bool has_promotion();
  virtual bool has_relegation();
  int announce_fate(CLUB* club, uint8_t fate, int stage_index, FIXTURE* fixture, MATCH_RECORD* extra) override;
  int record_fate(CLUB* club, uint8_t fate, int stage_index, uint8_t* scope_out, FIXTURE* fixture,
                  MATCH_RECORD* extra) override;
  int expected_position(CLUB* club) override;
  void rank_teams() override;
  // The zone of a 1-based position (0 promoted, 1 promotion play-off, 2 relegation play-off,
  // 3 relegated, -1 none), counted over the rows as they stand.
  int zone_of(int position) const;
  // The zone of every position (index position - 1), each what zone_of gives, in one pass.
  void every_zone(std::vector<int8_t>& zones) const;

  // ---- The season's end (league_season_end.cpp) ----
  void record_final_placings() override;
  virtual void store_final_positions();
  virtual void promote_and_relegate(int mode);
  static void move_clubs_between(LEAGUE* upper, LEAGUE* lower, int notify, int mode, int expected_up,
                                 int expected_down);
  static void move_club_in(CLUB* club, CLUB_COMP* division, int vacancy);
  static void move_club_out(CLUB* club, CLUB_COMP* division);
  void pay_prize_money();
  int32_t prize_pool_for(int32_t step);
  void pay_clubs(int32_t amount, const CLUB_COMP* division);
  void set_club_targets(int value, int excluded_fate, int included_fate, int direction);
  void notify_managers();

  // ---- The working file (league_working_file.cpp) ----
  // The league as it stands (its table, calendar, aggregates and stages) into its working file,
  // and back: 1 when the file was there and read whole, 0 when there is none or it is damaged
  // (the league then unchanged, after the error box).
  void save_to_disk(int flag) override;
  int load_from_disk(int flag) override;

  // ---- What screens and the framework ask ----
  int16_t participant_count() const override;
  CLUB* participant(int16_t index) const override;
  uint8_t participant_state(int16_t index) const override;
  bool participant_positions(int16_t index, int16_t* best, int16_t* worst) const override;

  // ---- The record after COMP ----
  LEAGUE_COMPARE compare_callback = nullptr;
  int16_t rounds = -1;
  int16_t match_days = 0;
  uint16_t rule_flags = 0;
  int32_t table_selector = 0;  // 0 total, 1 home, 2 away
  LEAGUE_TABLE_ROW* table = nullptr;
  uint8_t inactive = 0;
  int16_t calendar_start_day = -1;
  int16_t calendar_start_year = 0;
  SCHEDULE_DAY* schedule = nullptr;  // malloc'ed
  int8_t promoted_places = 0;
  int8_t playoff_up_places = 0;
  int8_t playoff_down_places = 0;
  int8_t relegated_places = 0;
  int8_t win_points = 3;
  int8_t draw_points = 1;
  uint8_t fixture_type = 2;
  uint8_t tie_breaks[4] = {0, 0, 0, 0};
  DATE qualify_date;
  DATE last_day;
  uint16_t league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION;
  int16_t fixture_tag = 0;
  int32_t season_done = 0;
  uint8_t prize_mode = PRIZE_NONE;
  int16_t ground_min_capacity = -1;
  int16_t ground_min_seats = -1;
  int32_t decider_pending = 0;
  PRESET_FIXTURE* preset_fixtures = nullptr;  // malloc'ed, freed after use
  // A copy made by `copy` shares its statistics and stages: it must not free them.
  bool shares_source = false;

 private:
  std::unique_ptr<TABLE_SETTLE_MEMO> settle_memo_;  // made at the first settle
  // The head-to-head ranks of a sort, into each row's position.
  void head_to_head_ranks(LEAGUE_TABLE_ROW* rows);
  void reachable_positions();
  // The sort and the reachable positions of a settle, copied from the last settle when it was
  // given the same rows; KZ_CHECK_LEAGUE_SETTLE=1 works them out as well and ends the run with an
  // error when the two differ. True when the rows are the ones the last settle made.
  bool sort_and_reach();
  // The fates of the rows in order. The zones they read are worked out for every position at
  // once and again after a fate changed; KZ_CHECK_LEAGUE_SETTLE=1 works each zone read out
  // alone as well and ends the run with an error when the two differ.
  void give_fates(int title_position);
  // What the fates read beside the rows and their statistics' codes.
  struct FATES_FIELDS {
    uint16_t league_flags = 0;
    int8_t promoted = 0, playoff_up = 0, playoff_down = 0, relegated = 0;
    int32_t comp_above = -1;
    const CLUB_COMP* record = nullptr;
    const COMP_STATS* stats = nullptr;
    bool operator==(const FATES_FIELDS&) const = default;
  };
  FATES_FIELDS fates_fields();
  // The last pass of the fates that gave no fate and asked no release clause: the settle's made
  // rows it was given (their version, 0 none), the fields it read and its statistics' stamp after
  // it. A pass given the same rows, fields and stamp would write the same codes again and change
  // nothing else but the continental places, which it still looks at (they read the clubs' own
  // records). KZ_CHECK_LEAGUE_SETTLE=1 gives such fates in full as well and ends the run with an
  // error when that gives a fate, asks a release clause or changes a code.
  struct QUIET_FATES {
    uint64_t made_version = 0;
    FATES_FIELDS fields;
    uint64_t stamp = 0;
  };
  QUIET_FATES quiet_fates_;
  bool fates_spoke_ = false;  // while the fates are given: a fate given or a release clause asked
  bool fates_stand();
  void note_fates();
  void pass_over_fates(int title_position);
  int kept_zone_of(int position);
  std::vector<int8_t> zones_;
  bool zones_known_ = false;
  void give_row_fate(LEAGUE_TABLE_ROW& row, int position, int title_position);
  void european_place(LEAGUE_TABLE_ROW& row);
  void settle_season();
  void close_season_once();
};

// The running league of a competition id, or null when the slot is empty or not a league.
LEAGUE* league_of(int32_t comp_id);
LEAGUE* league_cast(COMP* comp);
// The block a table selector names.
const TABLE_BLOCK& league_block(const LEAGUE_TABLE_ROW& row, int selector);
