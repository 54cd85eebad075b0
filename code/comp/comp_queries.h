#pragma once
// Questions about a running competition and its stages: who takes part, how far a club has come,
// whether its remaining matches matter, and every match date of the season.
#include <cstdint>

#include "framework/date.h"

class COMP;
struct CLUB;
struct FIXTURE;

// Most clubs list_clubs gives.
constexpr int COMP_LIST_CLUBS_MAX = 200;
// Most match dates comp_match_dates gives.
constexpr int COMP_MATCH_DATES_MAX = 1000;

// Whether the club or national side takes part, and its row or entry index in the stage where it
// was found (-1 when the answer came without a scan of the tables).
bool comp_has_club(COMP* comp, const CLUB* club, int16_t* index = nullptr);
// The last stage, from the last to the main object, that holds the club (stages of code 1020 are
// skipped): its stage code, the club's fate or entry state, and for a cup the round code of the
// latest round that holds a tie of the club. False when no stage holds it.
bool comp_club_progress(COMP* comp, const CLUB* club, int16_t* stage_code, int16_t* round_code, uint8_t* state);
// Whether the competition's remaining matches can still change anything for the club.
bool comp_fixture_matters(COMP* comp, const CLUB* club);
// The importance of the fixture for one side, from the stage the fixture belongs to.
uint8_t comp_stage_fixture_importance(COMP* comp, FIXTURE* fixture, int side, uint8_t* goals_needed);

#pragma pack(push, 1)
// One match date of a competition.
struct COMP_MATCH_DATE {
  int32_t stage_index;
  int32_t match_day;  // the calendar row
  int32_t comp_id;
  int16_t day;  // day of the year
  int16_t year;
  int16_t stage_code;
  int16_t round_code;  // 0 for a league match day
};
#pragma pack(pop)
static_assert(sizeof(COMP_MATCH_DATE) == 20, "COMP_MATCH_DATE is 20 bytes");

// Every match date of the competition and its stages (at most 1,000), sorted by date, then the
// competition's reputation (higher first), then the stage and round names. A malloc'ed array
// that the caller frees, and its count; null and 0 when there are none or memory runs out.
COMP_MATCH_DATE* comp_match_dates(COMP* comp, int32_t* count);
// The first match day of the main calendar; the default date without one.
DATE comp_season_start_date(COMP* comp);
