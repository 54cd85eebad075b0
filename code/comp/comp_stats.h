#pragma once
// COMP_STATS: the statistics store of one main competition. It counts every played fixture of the
// competition and its stages for the clubs and players that took part (games, results and form,
// the four runs, goals, set pieces, cards, attendances; a player's appearances, goals, ratings and,
// from full-mode matches, passes, tackles, dribbles, shots and minutes), keeps the season's and
// the all-time records (code/comp/comp_records.h) with the chain of past seasons in
// "comp records history.tmp", and ranks clubs and players by the statistic types below.
//
// The store belongs to the competition's main object (COMP::stats). Club and player records lie in
// arrays that are found by binary search; each array remembers the key it is sorted by, so
// repeated lookups and rankings sort only when the key changes. The club and player records and
// the run carry are written to the working file as they lie, so their layouts are fixed.
//
// Club statistic types (club_value, club_value_text, sort_clubs_by):
//   1 Games, 2 Average Attendance, 3 Form, 4 Home Form, 5 Away Form, 6 Games Won in Row,
//   7 Games Lost in Row, 8 Games Without Losing, 9 Games Without Winning, 10 Goals, 11 Conceded,
//   12 Penalties, 13 Goals from Corners, 14 Goals from IFKs, 15 Goals from DFKs, 16 Yellow Cards,
//   17 Red Cards, 18 final position, 19 progress code 1 (18 and 19 have no name or text).
// Player statistic types (player_value, format_value, top_players):
//   1 Appearances, 2 Goals, 3 Conceded, 4 Penalties, 5 Assists, 6 Team Goals, 7 Team Conceded,
//   8 Games Won, 9 Games Lost, 10 Yellow Cards, 11 Red Cards, 12 Man of Match, 13 Pass Completion,
//   14 Tackles / Game, 15 Dribbles / Game, 16 Shots On Target, 17 Average Rating, 18 goals
//   conceded per appearance (no name or text).
#include <cstdint>
#include <cstdio>

#include "code/comp/comp_records.h"

class COMP;
class COMP_TEXT;
class FILE_LLIST;
struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct NEWS_ITEM;
struct PLAYER;

// Result codes of a game (the form adds them as signed bytes, a defeat counting -3).
constexpr int8_t RESULT_CODE_NONE = 0;
constexpr int8_t RESULT_CODE_GOALLESS_DRAW = 1;
constexpr int8_t RESULT_CODE_SCORE_DRAW = 2;
constexpr int8_t RESULT_CODE_WIN = 3;
constexpr int8_t RESULT_CODE_DEFEAT = -3;

constexpr int COMP_CLUB_STAT_TYPES = 19;
constexpr int COMP_PLAYER_STAT_TYPES = 18;
// Sort keys of an array beside the statistic types.
constexpr uint8_t COMP_STATS_UNSORTED = 254;
constexpr uint8_t COMP_STATS_BY_ID = 255;
constexpr int COMP_MATCH_TOTALS = 25;

enum COMP_CLUB_STAT : int {
  CLUB_STAT_GAMES = 1,
  CLUB_STAT_AVERAGE_ATTENDANCE,
  CLUB_STAT_FORM,
  CLUB_STAT_HOME_FORM,
  CLUB_STAT_AWAY_FORM,
  CLUB_STAT_WON_RUN,
  CLUB_STAT_LOST_RUN,
  CLUB_STAT_UNBEATEN_RUN,
  CLUB_STAT_WINLESS_RUN,
  CLUB_STAT_GOALS,
  CLUB_STAT_CONCEDED,
  CLUB_STAT_PENALTIES,
  CLUB_STAT_CORNER_GOALS,
  CLUB_STAT_INDIRECT_FREE_KICK_GOALS,
  CLUB_STAT_DIRECT_FREE_KICK_GOALS,
  CLUB_STAT_YELLOW_CARDS,
  CLUB_STAT_RED_CARDS,
  CLUB_STAT_FINAL_POSITION,
  CLUB_STAT_PROGRESS,
};

enum COMP_PLAYER_STAT : int {
  PLAYER_STAT_APPEARANCES = 1,
  PLAYER_STAT_GOALS,
  PLAYER_STAT_CONCEDED,
  PLAYER_STAT_PENALTIES,
  PLAYER_STAT_ASSISTS,
  PLAYER_STAT_TEAM_GOALS,
  PLAYER_STAT_TEAM_CONCEDED,
  PLAYER_STAT_GAMES_WON,
  PLAYER_STAT_GAMES_LOST,
  PLAYER_STAT_YELLOW_CARDS,
  PLAYER_STAT_RED_CARDS,
  PLAYER_STAT_MAN_OF_MATCH,
  PLAYER_STAT_PASS_COMPLETION,
  PLAYER_STAT_TACKLES_PER_GAME,
  PLAYER_STAT_DRIBBLES_PER_GAME,
  PLAYER_STAT_SHOTS_ON_TARGET,
  PLAYER_STAT_AVERAGE_RATING,
  PLAYER_STAT_CONCEDED_PER_GAME,
};

#pragma pack(push, 1)
// One club's season in the competition (118 bytes).
struct COMP_CLUB_STATS {
  int32_t club_id;
  uint8_t games;
  uint8_t home_games;
  int32_t home_attendance;
  int8_t form[5];  // result codes of the last five games, newest first (0: no game)
  int8_t home_form[5];
  int8_t away_form[5];
  RECORD_RUN_ENTRY won_run;
  RECORD_RUN_ENTRY lost_run;
  RECORD_RUN_ENTRY unbeaten_run;
  RECORD_RUN_ENTRY winless_run;
  uint8_t goals;
  uint8_t conceded;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t corner_goals;
  uint8_t indirect_free_kick_goals;
  uint8_t direct_free_kick_goals;
  uint8_t yellow_cards;
  uint8_t red_cards;
  uint8_t final_position;  // a league's starting rank by strength, a cup's final placing
  uint8_t progress[3];     // the competition's progress codes (a league: projected, best, worst)

  // The value of a club statistic type 1-19; 0 (reported) for another type.
  long double value(int type) const;
};
static_assert(sizeof(COMP_CLUB_STATS) == 118, "COMP_CLUB_STATS is stored as 118 bytes");

// One player's season in the competition (45 bytes; from passes_attempted on counted only from
// full-mode matches).
struct COMP_PLAYER_STATS {
  int32_t player_id;
  int32_t staff_id;
  int32_t club_id;  // the club of his latest appearance
  uint8_t appearances;
  uint8_t substitute_appearances;
  uint8_t goals;
  uint8_t conceded;
  uint8_t penalties_taken;
  uint8_t penalties_scored;
  uint8_t assists;
  uint8_t team_goals;
  uint8_t team_conceded;
  uint8_t games_won;
  uint8_t games_lost;
  uint8_t yellow_cards;
  uint8_t red_cards;
  uint8_t man_of_match;
  int16_t rating_sum;
  uint8_t match_day;  // the low byte of the match-day index of his latest fixture, 255 none
  int16_t passes_attempted;
  int16_t passes_completed;
  int16_t tackles;
  int16_t dribbles;
  int16_t shots;
  int16_t shots_on_target;
  int32_t minutes;
};
static_assert(sizeof(COMP_PLAYER_STATS) == 45, "COMP_PLAYER_STATS is stored as 45 bytes");

// A club's four runs carried from one season into the next (28 bytes).
struct COMP_RUN_CARRY {
  int32_t club_id;
  struct {
    int16_t length;
    int16_t start_day;
    int16_t start_year;
  } runs[4];  // won, lost, unbeaten, winless
};
static_assert(sizeof(COMP_RUN_CARRY) == 28, "COMP_RUN_CARRY is stored as 28 bytes");
#pragma pack(pop)

// Position groups of a player (the position flags of goalkeeper, defender, midfielder, forward).
constexpr int POSITION_GROUP_GOALKEEPER = 1;
constexpr int POSITION_GROUP_DEFENDER = 4;
constexpr int POSITION_GROUP_MIDFIELDER = 16;
constexpr int POSITION_GROUP_FORWARD = 64;
int player_position_group(const PLAYER* player);

// Whether the date's day of the year is the packed value's low 16 bits and its year the high 16.
bool comp_date_equal(const DATE& date, int32_t packed);
// Whether two dates share their day of the year and year (the leap flag is not compared).
bool comp_date_equal(const DATE& date, const DATE& other);

struct COMP_STATS {
  explicit COMP_STATS(COMP* owner);
  ~COMP_STATS();
  COMP_STATS(const COMP_STATS&) = delete;
  COMP_STATS& operator=(const COMP_STATS&) = delete;

  // ---- Counting ----
  // One played fixture of the competition or of a stage, with the sides' league points after it
  // (cups pass 0 and 0). 1; 0 (reported) for a missing fixture or match record.
  int process_match(FIXTURE* fixture, const MATCH_RECORD* match, int16_t home_points, int16_t away_points);
  // Adds one full-mode match to the match totals; 1 when counted.
  int add_match_totals(const MATCH_RECORD* match);

  // ---- Records of clubs and players ----
  // The club's record or null. While expected_progress runs, the scratch record for any club.
  COMP_CLUB_STATS* find_club(const CLUB* club);
  COMP_PLAYER_STATS* find_player(const PLAYER* player);
  COMP_CLUB_STATS* add_club_record(const CLUB* club);
  COMP_PLAYER_STATS* add_player_record(const PLAYER* player, int32_t staff_id);
  COMP_CLUB_STATS* set_final_position(const CLUB* club, uint8_t position);
  // Finds or adds the club's record and stores its three progress codes.
  COMP_CLUB_STATS* set_progress(const CLUB* club, uint8_t code1, uint8_t code2, uint8_t code3);
  // The progress codes 2, 1 and 3 the competition expects the club to reach; 1 when the
  // competition worked them out, 0 when they come from the club's record (or are 0).
  int expected_progress(CLUB* club, uint8_t* code2, uint8_t* code1, uint8_t* code3);

  // ---- Records (code/comp/comp_records.h) ----
  // Once the competition has finished: the most times winner, the highest average attendance
  // and the highest average rating of the season; then one more season closed. 1.
  int close_season_records();
  // The season change: with write_history the season's block joins the history chain; then the
  // season block is reset, the runs are carried and the club and player records go. 1.
  int end_season(int write_history);
  // 1 when the holder of the most times winner record changed.
  int update_most_times_winner();
  // The season's highest average rating from the player records; 0 when there are none.
  int update_best_average_rating();
  // A new array (malloc'ed, the caller frees it) of the all-time block (season 0), the current
  // season and the past seasons newest first, at most 500 in all; null and 0 on failure.
  COMP_SEASON_RECORDS* records_by_season(int32_t* count);

  // ---- Record texts and record news ----
  // The translated name of a record category 1-22 / of block 1 ("All Time") or 2 ("Current") into
  // output. 1; 0 (error box) for no output, a length below 50 or another category or block.
  static int record_name(int category, char* output, int length);
  static int block_name(int block, char* output, int length);
  // Whether the competition shows the category: never a friendly competition, category 2 only a
  // club division, category 8 not a competition of national teams.
  int record_shown(int category);
  // The line of the category from the all-time block (selector 1) or the season's block (any
  // other), the season's averages worked out first when they are none. 1; 0 (error box) without
  // a text.
  int show_record(int selector, int category, COMP_TEXT* text);
  // The line of a category of any block (also a past season's): "-" for a record that is none.
  // 1; 0 (error box) without a text or block, or for a category outside 1-22.
  int record_text(const COMP_RECORDS* block, int category, COMP_TEXT* text);
  // One news item 1001 for each all-time record broken since the last call, in category order,
  // to the managers the competition concerns. 1 when news was pending, else 0.
  int post_record_news();

  // ---- Values, texts and rankings ----
  long double club_value(const CLUB* club, int type);
  long double player_value(const PLAYER* player, int type);
  long double player_record_value(const COMP_PLAYER_STATS* record, int type);
  // The translated name of a club type 1-17 / player type 1-17 into output (length above 50); 1.
  static int club_stat_name(int type, char* output, int length);
  static int stat_name(int type, char* output, int length);
  // The shown text of a statistic (detail: the long form of Penalties and Appearances); 1.
  int club_value_text(const COMP_CLUB_STATS* record, int type, char* output, int length, int detail);
  int format_value(const COMP_PLAYER_STATS* record, int type, char* output, int length, int detail);
  // New arrays (malloc'ed, the caller frees them) of copies of the leading records; a negative
  // maximum means all; null with count 0 when there are none. top_players takes the players whose
  // position group is in the mask (-1 all).
  COMP_CLUB_STATS* sort_clubs_by(int type, int32_t* count, int32_t maximum);
  COMP_PLAYER_STATS* top_players(int type, int32_t* count, int32_t maximum, int32_t position_mask);

  // ---- The working file's statistics section ----
  // 1 when written or read whole; 0 (reported) for no file, a short write or read, counts beyond
  // their bounds or no memory; a failed load leaves the store empty.
  int save(std::FILE* file);
  int load(std::FILE* file);

  // ---- State ----
  COMP_RUN_CARRY* carry = nullptr;
  int32_t carry_entries = 0;
  int32_t carry_left = 0;
  COMP_CLUB_STATS* clubs = nullptr;
  int32_t club_capacity = 0;
  int32_t club_count = 0;
  uint8_t club_sort_key = COMP_STATS_UNSORTED;
  COMP_PLAYER_STATS* players = nullptr;
  int32_t player_capacity = 0;
  int32_t player_count = 0;
  uint8_t player_sort_key = COMP_STATS_UNSORTED;
  COMP_RECORDS all_time{};
  COMP_RECORDS season_records{};
  int32_t history_first = -1;
  int32_t history_last = -1;
  int16_t seasons_closed = 0;
  COMP* owner = nullptr;
  int32_t record_flags[COMP_RECORD_CATEGORIES + 1] = {};
  int32_t news_pending = 0;
  COMP_CLUB_STATS* scratch = nullptr;
  // A stamp no other store has had, taken afresh whenever a club's progress codes may have been
  // written or its records changed (set_progress, a record added, the records freed, loaded or
  // made): a league's fates compare it with the one after their last pass to know that the codes
  // that pass wrote still stand.
  uint64_t progress_stamp = 0;
  void progress_written();
  int32_t match_totals[COMP_MATCH_TOTALS] = {};

  // The shared history file's list, made by the first store and freed by the last.
  static FILE_LLIST* history_list();

 // ---- Used by the store's own parts ----
  // Sorts the array by the key (255 club or player id, else a statistic type) unless it is.
  void sort_clubs(uint8_t key);
  void sort_players(uint8_t key);
  // The record of the club with that id (no scratch), or null.
  COMP_CLUB_STATS* find_club_id(int32_t club_id);
  // Games played by the club of that id in this competition (0 without a record).
  int32_t club_games(int32_t club_id);
  void build_carry();
  void free_arrays();
  bool is_friendly() const;

 private:
  void restore_runs(COMP_CLUB_STATS* record);
};

// The parameters of a news item 1001 for the category from the block (0 the competition id, 1 the
// category, the record from 2 on). 1; 0 (error box) without a block or item, or for a category
// outside 1-22.
int comp_records_pack_news(int32_t comp_id, const COMP_RECORDS* block, int category, NEWS_ITEM* item);
// The text of a news item 1001 of the store's competition; empty for a record read back as none.
// 1; 0 (error box) without a store, an item or a text.
int comp_stats_news_records(COMP_STATS* stats, const NEWS_ITEM* item, COMP_TEXT* text);
// Registers the text of the news items 1001.
void comp_record_news_register_text();

// The store of the competition's main object (a stage counts in its main competition's), or null.
COMP_STATS* comp_stats_of(COMP* comp);
