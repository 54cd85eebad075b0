// What the screens ask of the club history and records, which are kept by a module still to come:
// a club's league seasons and cup runs, its records by category and season, and its landmarks; a
// person's career entries and manager statistics. Until that module fills these entries, every
// club has no history and no records, and nobody has career entries or manager statistics.
#pragma once
#include <cstdint>
#include <vector>

#include "framework/date.h"

struct BYTE_LIST;
struct CLUB;
struct CLUB_COMP;
struct STAFF;
class COMP_TEXT;

// A league season record (21 bytes) and a cup run record (11 bytes) as the lists hold them.
#pragma pack(push, 1)
struct CLUB_LEAGUE_SEASON {
  int32_t comp_id;
  int16_t year;
  uint8_t position;  // from 0
  uint8_t unused[4];
  uint8_t played, won, drawn, lost;
  int16_t goals_for, goals_against;
  int16_t points;
};
struct CLUB_CUP_RUN {
  int32_t comp_id;
  int16_t year;
  uint8_t stage;
  int16_t round_code;
  int16_t result_code;
};
// One entry of a person's career (53 bytes): its date, the club it belongs to (-1 none), its kind
// (0-49 competition results, 50-99 awards, 100-149 transfers, 150-199 jobs) and the kind's data.
struct STAFF_HISTORY_ENTRY {
  DATE date;
  int32_t club_id;
  uint8_t kind;
  uint8_t data[40];
};
#pragma pack(pop)
static_assert(sizeof(CLUB_LEAGUE_SEASON) == 21);
static_assert(sizeof(CLUB_CUP_RUN) == 11);
static_assert(sizeof(STAFF_HISTORY_ENTRY) == 53);

// A person's statistics as a manager.
struct MANAGER_STATS {
  int16_t cups_won = 0, leagues_won = 0;
  int16_t games_played = 0, games_won = 0, games_drawn = 0, games_lost = 0;
  int32_t goals_scored = 0, goals_conceded = 0;
  int16_t awards_won = 0, players_bought = 0, players_sold = 0;
  int32_t bought_value = 0, sold_value = 0;  // the total values of the players bought and sold
  int32_t manager_points = 0;
};

// Whether a career entry of the kind passes the filter: 0 keeps all, otherwise the groups whose
// bits it holds (1 competitions, 2 awards, 4 transfers, 8 jobs).
bool staff_history_entry_kept(int kind, int filter);

// The record categories 1-32 and the two views of the records.
constexpr int CLUB_RECORD_CATEGORIES = 32;
constexpr int CLUB_RECORDS_MODERN_DAY = 1;
constexpr int CLUB_RECORDS_THIS_SEASON = 2;

struct HISTORY_SERVICES {
  // New lists the caller frees (null: none): the club's league seasons, the current one first,
  // then the stored ones newest first; its cup runs; its landmarks (career entries, newest first).
  BYTE_LIST* (*league_seasons)(const CLUB* club);
  BYTE_LIST* (*cup_runs)(const CLUB* club);
  BYTE_LIST* (*landmarks)(const CLUB* club);
  // The text of a landmark entry, with its links.
  void (*landmark_text)(const void* entry, COMP_TEXT* text);
  // The club's current division, its position (from 0) and games played, and for a division with
  // stages the code of the stage it is playing now (-1 otherwise); false when it has none.
  bool (*current_position)(const CLUB* club, CLUB_COMP** division, int* position, int* played, int* stage);
  // The text of the club's current record of a category in a view; false when there is none.
  bool (*current_record_text)(const CLUB* club, int category, int view, COMP_TEXT* text);
  // The record snapshots of past seasons: a new array (new[]) of `count` blocks, each a 16-bit
  // season year (0: skip) followed by the records of the 32 categories; null when none.
  uint8_t* (*category_records)(const CLUB* club, int* count);
  // The text of one category's record in a snapshot block.
  bool (*entry_text)(const uint8_t* snapshot, int category, COMP_TEXT* text);
  // The person's career entries that pass the filter, in the order they were added.
  std::vector<STAFF_HISTORY_ENTRY> (*staff_history)(const STAFF* person, int filter);
  // The sentence of a career entry, with its links.
  void (*staff_entry_text)(const STAFF_HISTORY_ENTRY& entry, COMP_TEXT* text);
  // The person's manager statistics, none; with `claim` a free entry is taken for him.
  MANAGER_STATS* (*manager_stats)(const STAFF* person, bool claim);
};

extern HISTORY_SERVICES history_services;
// Puts the answers of a game without history back.
void history_services_reset();

// The names of the views ("Modern Day", "This Season") and of the categories 1-32 (English
// templates), and whether a category applies to the club in a view: the league and transfer
// records only to clubs, the caps record only to national sides, the fans' player of the year only
// to clubs in this season.
const char* club_records_view_name(int view);
const char* club_records_category_name(int category);
bool club_records_category_applies(const CLUB* club, int category, int view);
