#pragma once
// The fixture calendar's small helpers and side stores: the time slot of a match day, the England
// and Wales neighbour categories, the club dates (the first and last years with fixtures of each
// club, club_dates.tmp) and the queue of moved cup legs (check_fixture_legs.tmp).
#include <cstdint>

#include "framework/byte_list.h"

struct CLUB;
struct CLUB_COMP;
struct FIXTURE;

constexpr uint8_t TIME_SLOT_MORNING = 0;
constexpr uint8_t TIME_SLOT_AFTERNOON = 1;
constexpr uint8_t TIME_SLOT_EVENING = 2;
constexpr int NO_CATEGORY = 255;

// 1 (Afternoon) or 2 (Evening): in Holland, the Republic of Ireland, Belgium and France only
// Sunday matches are played in the Afternoon, elsewhere Saturday and Sunday matches.
uint8_t fixture_time_slot(const CLUB_COMP* comp, int weekday);
// For a club of England the category of Wales' group and the other way round, when that group is
// active; 255 otherwise.
int neighbour_nation_category(const CLUB* club);

// ---- Club dates: one uint16 per club, the latest year with a fixture x 2, plus 1 while no
// fixture in 2001 (the first year of every game) has been recorded; 0 or 1 nothing yet ----
// Records the fixture's year for both its clubs.
void club_dates_note(const FIXTURE& fixture);
// 2002 when the club has no recorded fixture in 2001, else 2001.
int club_first_fixture_year(const CLUB* club);
// The latest recorded year, or the current year when nothing is recorded.
int club_last_fixture_year(const CLUB* club);
// Makes the array, from club_dates.tmp of the working folder when it exists (else zeros); 1, or 0
// after the error box when the array already exists, memory runs out or the file is damaged (its
// size is not two bytes a club: the array then starts at zeros).
int club_dates_load();
// Writes club_dates.tmp; 1, or 0 after the error box (no array, a failed write).
int club_dates_save();
void club_dates_free();
bool club_dates_exist();

// ---- The legs queue: cup legs whose dates moved, for the cups to renumber in the daily step ----
#pragma pack(push, 1)
struct FIXTURE_LEG_RECORD {
  int32_t comp_id;
  int8_t stage_index;  // -1 the competition itself
  int16_t round_index;
  int32_t home_id;
  int32_t away_id;
};
#pragma pack(pop)
static_assert(sizeof(FIXTURE_LEG_RECORD) == 15, "FIXTURE_LEG_RECORD is stored as 15 bytes");

extern BYTE_LIST fixture_legs_queue;
// Queues the tie of a first or second leg (leg digit 3 or 4); other fixtures are not queued.
void fixture_legs_note(const FIXTURE& fixture);
// Empties the queue and reads check_fixture_legs.tmp into it (no file: nothing to read). 1, or 0
// after the error box for a damaged file (count not matching the size, clubs or competition
// outside their tables), which leaves the queue empty.
int fixture_legs_load();
// Writes the queue to check_fixture_legs.tmp, or removes the file when the queue is empty; 1, or
// 0 after the error box.
int fixture_legs_save();
