// What the screens ask of the club history and records, which are kept by a module still to come:
// a club's league seasons and cup runs, its records by category and season, and its landmarks.
// Until that module fills these entries, every club has no history and no records.
#pragma once
#include <cstdint>

struct BYTE_LIST;
struct CLUB;
struct CLUB_COMP;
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
#pragma pack(pop)
static_assert(sizeof(CLUB_LEAGUE_SEASON) == 21);
static_assert(sizeof(CLUB_CUP_RUN) == 11);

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
