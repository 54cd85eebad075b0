// The seasons of the competition groups: the season year and its text, the dates of the season
// around today, and the names of the lower divisions the league selection offers.
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

// The group of a club for its season, or null for no club or a national side.
const KEY_NATION* club_group(const CLUB* club) {
  const int entry = key_nation_season_group(club);
  return entry >= 0 ? &key_nation_table[entry] : nullptr;
}

// The group of a competition for its season: null for the national-team groups, for no
// competition and for a nation without a group of its own.
const KEY_NATION* comp_group(const CLUB_COMP* comp) {
  if (!comp) return nullptr;
  int entry = comp->nation ? key_nation_find_entry(comp->nation) : key_nation_of_comp(comp);
  if (entry < 0 || entry == KEY_NATION_WORLD_CUP || entry == KEY_NATION_INTERNATIONAL) return nullptr;
  return &key_nation_table[entry];
}

// "2001/2" for a season across the new year, else "2001"; year 0 is the current season.
int season_text(int year, const KEY_NATION* group, char* text, int length) {
  if (!text || length < KEY_NATION_SEASON_TEXT_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  auto size = static_cast<size_t>(length);
  if (group && group->two_year_season) {
    if (year == 0) year = current_date.year - (current_date.day < group->turn_day ? 1 : 0);
    lang_format(text, size, "%d/%d", year, (year + 1) % 10);
  } else {
    lang_format(text, size, "%d", year ? year : current_date.year);
  }
  return 1;
}

}  // namespace

int key_nation_season_year(const CLUB* club) {
  int year = current_date.year;
  const KEY_NATION* group = club_group(club);
  if (!group) return year;
  bool turns_late = group->two_year_season || group->turn_day < 60;
  return turns_late && current_date.day < group->turn_day ? year - 1 : year;
}

int key_nation_season_text(int year, const CLUB* club, char* text, int length) {
  return season_text(year, club_group(club), text, length);
}

int key_nation_comp_season_text(int year, const CLUB_COMP* comp, char* text, int length) {
  return season_text(year, comp_group(comp), text, length);
}

// With S and E the days of the season's start and end and T today in year Y:
//   S after E (across the new year): T after S gives S of Y to E of Y + 1, T before E gives S of
//   Y - 1 to E of Y (both 1); in between, S and E of Y (0).
//   S not after E: before S, S and E of Y (0); from S to E (1); after E, those of Y + 1 (1).
int key_nation_club_dates(const CLUB* club, DATE* start, DATE* end) {
  int entry = club && club->nation ? key_nation_find_entry(club->nation) : -1;
  const KEY_NATION& group = key_nation_table[entry >= 0 ? entry : KEY_NATION_EUROPE];
  int16_t s = group.season_start.day, e = group.season_end.day, t = current_date.day;
  int y = current_date.year;
  int start_year = y, end_year = y, running = 1;
  if (s > e) {
    if (t > s) {
      end_year = y + 1;
    } else if (t < e) {
      start_year = y - 1;
    } else {
      running = 0;
    }
  } else if (t < s) {
    running = 0;
  } else if (t > e) {
    start_year = end_year = y + 1;
  }
  if (start) *start = DATE::from_day_of_year(s, start_year);
  if (end) *end = DATE::from_day_of_year(e, end_year);
  return running;
}

int key_nation_lower_divisions_text(const NATION* nation, char* text, int length) {
  if (text && length < KEY_NATION_TITLE_MINIMUM) {
    ERROR_REPORT();
    return 0;
  }
  if (!nation) return 0;
  using namespace named_index;
  const char* name = nullptr;
  if (nation->id == ENGLAND) name = "Conference Division<%s - COMMENT - English Conference>";
  if (nation->id == GERMANY) name = "Regional Divisions";
  if (nation->id == ITALY) name = "Serie C2 A, B, C";
  if (nation->id == PORTUGAL || nation->id == SPAIN) name = "Second Division B";
  if (nation->id == SWEDEN) name = "Second Division";
  if (!name) return 0;
  if (text) lang_format(text, static_cast<size_t>(length), name, "");
  return 1;
}
