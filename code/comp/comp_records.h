#pragma once
// COMP_RECORDS: a competition's records in 22 categories (617 bytes, packed, written as they lie
// into the competition's working file and into "comp records history.tmp"). Every competition
// keeps two blocks in its statistics store: the current season's and the all-time one. A season
// record holds season 0; a record copied into the all-time block takes the competition's season.
//
//   1 Most Times Winner          12 Most Games Lost in Row
//   2 Most Team Points           13 Most Games Without Losing
//   3 Most Team Goals            14 Most Games Without Winning
//   4 Most Team Conceded         15 Top Goalscorer
//   5 Worst Team Discipline      16 Most Goals in Match
//   6 Highest Attendance         17 Most Assists
//   7 Lowest Attendance          18 Highest Average Rating
//   8 Highest Average Attendance 19 Most Man of Match
//   9 Biggest Win                20 Worst Discipline
//  10 Highest Scoring Game       21 Youngest Player
//  11 Most Games Won in Row      22 Oldest Player
#include <cstddef>
#include <cstdint>

#include "code/database/record_entries.h"

constexpr int COMP_RECORD_CATEGORIES = 22;

enum COMP_RECORD_CATEGORY : int {
  RECORD_MOST_TIMES_WINNER = 1,
  RECORD_TEAM_POINTS,
  RECORD_TEAM_GOALS,
  RECORD_TEAM_CONCEDED,
  RECORD_TEAM_DISCIPLINE,
  RECORD_HIGHEST_ATTENDANCE,
  RECORD_LOWEST_ATTENDANCE,
  RECORD_AVERAGE_ATTENDANCE,
  RECORD_BIGGEST_WIN,
  RECORD_HIGHEST_SCORING,
  RECORD_WON_RUN,
  RECORD_LOST_RUN,
  RECORD_UNBEATEN_RUN,
  RECORD_WINLESS_RUN,
  RECORD_TOP_SCORER,
  RECORD_GOALS_IN_MATCH,
  RECORD_ASSISTS,
  RECORD_AVERAGE_RATING,
  RECORD_MAN_OF_MATCH,
  RECORD_PLAYER_DISCIPLINE,
  RECORD_YOUNGEST,
  RECORD_OLDEST,
};

#pragma pack(push, 1)
struct COMP_RECORD_WINNER {  // 1
  uint8_t count;  // 255 none
  int32_t club_id;
};
struct COMP_RECORD_TEAM_VALUE {  // 2-4
  int16_t value;  // -1 none
  int32_t club_id;
  int16_t season;
};
struct COMP_RECORD_TEAM_CARDS {  // 5
  uint8_t yellow;  // 255 none
  uint8_t red;
  int32_t club_id;
  int16_t season;
};
struct COMP_RECORD_AVERAGE {  // 8
  int32_t value;  // -1 none
  int32_t club_id;
  int16_t season;
};
struct COMP_RECORD_RUN {  // 11-14
  RECORD_RUN_ENTRY run;  // length -1 none
  int32_t club_id;
};
struct COMP_RECORD_PLAYER_COUNT {  // 15, 17, 19
  uint8_t count;  // 255 none
  STAFF_REF person;
  int32_t club_id;
  int16_t season;
};
struct COMP_RECORD_RATING {  // 18
  float average;  // -1.0 none
  STAFF_REF person;
  uint8_t appearances;
  int32_t club_id;
  int16_t season;
};
struct COMP_RECORD_PLAYER_CARDS {  // 20
  uint8_t yellow;  // 255 none
  uint8_t red;
  STAFF_REF person;
  int32_t club_id;
  int16_t season;
};

// The record checks write the all-time season into the last two bytes of these records.
static_assert(offsetof(COMP_RECORD_TEAM_VALUE, season) == sizeof(COMP_RECORD_TEAM_VALUE) - 2);
static_assert(offsetof(COMP_RECORD_TEAM_CARDS, season) == sizeof(COMP_RECORD_TEAM_CARDS) - 2);
static_assert(offsetof(COMP_RECORD_PLAYER_COUNT, season) == sizeof(COMP_RECORD_PLAYER_COUNT) - 2);
static_assert(offsetof(COMP_RECORD_PLAYER_CARDS, season) == sizeof(COMP_RECORD_PLAYER_CARDS) - 2);

struct COMP_RECORDS {
  COMP_RECORD_WINNER most_times_winner;
  COMP_RECORD_TEAM_VALUE team_points;
  COMP_RECORD_TEAM_VALUE team_goals;
  COMP_RECORD_TEAM_VALUE team_conceded;
  COMP_RECORD_TEAM_CARDS team_discipline;
  RECORD_ATTENDANCE_ENTRY highest_attendance;  // attendance -1 none
  RECORD_ATTENDANCE_ENTRY lowest_attendance;
  COMP_RECORD_AVERAGE average_attendance;
  RESULT_REF biggest_win;  // the winner's side; comp_id -1 none
  RESULT_REF highest_scoring;  // the home side; comp_id -1 none
  COMP_RECORD_RUN won_run;
  COMP_RECORD_RUN lost_run;
  COMP_RECORD_RUN unbeaten_run;
  COMP_RECORD_RUN winless_run;
  COMP_RECORD_PLAYER_COUNT top_scorer;
  RECORD_PLAYER_MATCH goals_in_match;  // count 255 none
  COMP_RECORD_PLAYER_COUNT assists;
  COMP_RECORD_RATING average_rating;
  COMP_RECORD_PLAYER_COUNT man_of_match;
  COMP_RECORD_PLAYER_CARDS player_discipline;
  RECORD_AGE_ENTRY youngest;  // match.comp_id -1 none
  RECORD_AGE_ENTRY oldest;

  // Puts the none value into every category (the other bytes keep what they held); 1.
  int reset();
};
static_assert(sizeof(COMP_RECORDS) == 617, "COMP_RECORDS is stored as 617 bytes");

// One season's block in the history chain (619 bytes).
struct COMP_SEASON_RECORDS {
  int16_t season;
  COMP_RECORDS records;
};
static_assert(sizeof(COMP_SEASON_RECORDS) == 619, "COMP_SEASON_RECORDS is stored as 619 bytes");
#pragma pack(pop)

// The shared working file of every competition's past seasons.
constexpr const char* COMP_RECORDS_HISTORY_FILE = "comp records history.tmp";
// The most seasons records_by_season hands out (the all-time block and the current one included).
constexpr int32_t COMP_RECORDS_BY_SEASON_MAXIMUM = 500;
