// A club's matches on the club screens: the six-column fixture row shared by the Fixtures page and
// the arrange-friendly date list, the season the Fixtures page shows, and the rule lines and
// referee text of the Next Match page.
#pragma once
#include <cstdint>

#include "framework/date.h"

struct CLUB;
struct FIXTURE;
struct FRIENDLY_MATCH;
struct FRIENDLY_TOUR;
struct FRIENDLY_TOURNAMENT;

// The six columns of a club's fixture list and their relative widths: date, opponent, nation,
// venue, fixture name, result.
constexpr int CLUB_FIXTURE_COLUMNS = 6;
extern const uint8_t club_fixture_widths[CLUB_FIXTURE_COLUMNS];

// Adds the fixture as the area's row, seen from the club. The date is a button with date_code and
// the fixture as data when date_code is above 0 and the competition runs, has a table and is not
// the friendlies themselves. With a name code the fixture-name cell takes that code with the
// fixture as data instead of its link (cancel mode). True when the row shows a result, a
// postponement or an abandonment.
bool club_fixture_list_rows(const CLUB* club, const FIXTURE* fixture, int16_t area, int32_t row, int32_t date_code,
                            int32_t name_code = 0);

// What a day without a fixture holds for the club's friendlies (FRIENDLY::check_date's state and
// the record behind it), drawn as a row; `click_code` (0 none) goes on the row's name cell with the
// record as data.
struct CLUB_FRIENDLY_DAY {
  int state = 0;
  FRIENDLY_TOURNAMENT* tournament = nullptr;
  FRIENDLY_MATCH* match = nullptr;
  FRIENDLY_TOUR* tour = nullptr;
};
// Rows of states 3 (tournament), 5 (friendly) and 6 (tour); false for any other state (no row).
bool club_friendly_day_row(const CLUB* club, const DATE& date, const CLUB_FRIENDLY_DAY& day, int16_t area,
                           int32_t row, int32_t click_code);

// The season the Fixtures page lists for the year in its cell: the season's first year, the
// latest year it may step to, the range [first, end) and whether each season button is live.
// `start_day` is the nation's season start day for a club whose seasons span two calendar years,
// -1 for national sides and one-year seasons.
struct CLUB_FIXTURES_SEASON {
  int year = 0;
  int last_year = 0;
  DATE first, end;
  bool back = false;
  bool on = false;
};
CLUB_FIXTURES_SEASON club_fixtures_season(int shown_year, int start_day, const DATE& today, int first_year,
                                          int last_year);

// The Next Match page's rule lines for a fixture (home and away names for the seeding lines), each
// into a buffer of 200 bytes; their number (at most 8).
constexpr int CLUB_RULE_LINES = 8;
int club_next_match_rule_lines(const FIXTURE& fixture, const char* home, const char* away,
                               char lines[CLUB_RULE_LINES][200]);

// The referee as "first second" with his grade from the strictness byte: 20 "(Harsh)", above 14
// "(Strict)", 5 or below "(Lenient)", else none; no grade when the names are not in English (0).
void club_referee_text(char* out, int size, const char* first, const char* second, int strictness,
                       int name_language);
