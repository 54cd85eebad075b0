// The answers of a game without club history: no seasons, runs, landmarks or records, and nobody
// with career entries or manager statistics; the current position read from the club's running
// league (and the stage it is playing); the record categories' names and where each applies.
#include "code/history/services.h"

#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"

HISTORY_SERVICES history_services;

namespace {

// The club's row in the stage of its division being played now (a division without stages: the
// division's own table), falling back on the division's table when that stage does not hold it.
bool league_position(const CLUB* club, CLUB_COMP** division, int* position, int* played, int* stage) {
  if (!club || !club->division) return false;
  COMP* main = comp_table_of(club->division);
  if (!main) return false;
  *stage = -1;
  const LEAGUE_TABLE_ROW* row = nullptr;
  if (main->stage_count > 0) {
    COMP* current = main->get_stage(main->current_stage());
    *stage = current ? current->stage_code : -1;
    if (LEAGUE* league = league_cast(current)) row = league->find_row(club);
  }
  if (!row)
    if (LEAGUE* league = league_cast(main)) row = league->find_row(club);
  if (!row) return false;
  *division = club->division;
  *position = row->position;
  *played = row->total.played;
  return true;
}

constexpr const char* CATEGORY_NAMES[CLUB_RECORD_CATEGORIES] = {
    "Highest League Position", "Lowest League Position", "Highest Attendance", "Highest Gate Receipts",
    "Lowest Attendance", "Average Attendance", "Biggest Win", "Biggest League Win", "Biggest Defeat",
    "Highest Scoring Game", "Highest Scoring League Game", "Most Games Won in Row", "Most Games Lost in Row",
    "Most Games Without Losing", "Most Games Without Winning", "Top Goalscorer", "Top League Goalscorer",
    "Most Goals in Match", "Most Assists", "Highest Average Rating", "Most Man of Match", "Worst Discipline",
    "Most League Apps for Club", "Most League Goals for Club", "Youngest Player", "Oldest Player",
    "Most Capped Player", "Highest Transfer Fee Paid", "Highest Transfer Fee Received",
    "Total Transfer Spending", "Total Transfer Income", "Fans Player Of The Year"};

}  // namespace

void history_services_reset() {
  history_services = HISTORY_SERVICES{
      .league_seasons = [](const CLUB*) -> BYTE_LIST* { return nullptr; },
      .cup_runs = [](const CLUB*) -> BYTE_LIST* { return nullptr; },
      .landmarks = [](const CLUB*) -> BYTE_LIST* { return nullptr; },
      .landmark_text = [](const void*, COMP_TEXT*) {},
      .current_position = league_position,
      .current_record_text = [](const CLUB*, int, int, COMP_TEXT*) { return false; },
      .category_records = [](const CLUB*, int* count) -> uint8_t* {
        *count = 0;
        return nullptr;
      },
      .entry_text = [](const uint8_t*, int, COMP_TEXT*) { return false; },
      .staff_history = [](const STAFF*, int) { return std::vector<STAFF_HISTORY_ENTRY>(); },
      .staff_entry_text = [](const STAFF_HISTORY_ENTRY&, COMP_TEXT*) {},
      .manager_stats = [](const STAFF*, bool) -> MANAGER_STATS* { return nullptr; },
  };
}

namespace {
struct SERVICES_AT_START {
  SERVICES_AT_START() { history_services_reset(); }
} services_at_start;
}  // namespace

bool staff_history_entry_kept(int kind, int filter) {
  if (filter == 0) return true;
  const int group = kind / 50;
  return group >= 0 && group < 4 && (filter & (1 << group));
}

const char* club_records_view_name(int view) { return view == CLUB_RECORDS_THIS_SEASON ? "This Season" : "Modern Day"; }

const char* club_records_category_name(int category) {
  return category >= 1 && category <= CLUB_RECORD_CATEGORIES ? CATEGORY_NAMES[category - 1] : "";
}

bool club_records_category_applies(const CLUB* club, int category, int view) {
  if (!club || category < 1 || category > CLUB_RECORD_CATEGORIES) return false;
  const bool national = club_is_national_side(club);
  switch (category) {
    case 1: case 2: case 6: case 8: case 11: case 17: case 23: case 24: case 28: case 29: case 30: case 31:
      return !national;
    case 27: return national;
    case 32: return !national && view == CLUB_RECORDS_THIS_SEASON;
    default: return true;
  }
}
