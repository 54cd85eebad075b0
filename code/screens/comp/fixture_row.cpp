// One fixture as a row of a fixture list: labels, marks, clubs, result letters, the score or the
// watch switch, and the venue line.
#include "code/screens/comp/fixture_row.h"

#include <cstdio>

#include "code/comp/comp.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/comp/tableless.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/managers/human_manager.h"
#include "code/match_stats/match_stats.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

const uint8_t fixture_row_widths[FIXTURE_ROW_COLUMNS] = {3, 2, 18, 1, 4, 1, 18, 2, 3};

uint32_t fixture_row_stage_link(int32_t comp_id, int16_t stage_code, int16_t round_code) {
  return (static_cast<uint32_t>(comp_id) << 22) | ((static_cast<uint32_t>(stage_code) & 0x7FF) << 11) |
         (static_cast<uint32_t>(round_code) & 0x7FF);
}

bool fixture_row_match_stored(const FIXTURE& f) {
  return f.match_number >= 0 && match_stats_data &&
         match_stats_data->match_is_fixture(f.match_number, f.home_id, f.away_id, f.day, f.year);
}

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

enum COLUMN : int {
  HOME_LABEL = 0,
  HOME_MARK = 1,
  HOME_CLUB = 2,
  HOME_LETTER = 3,
  SCORE = 4,
  AWAY_LETTER = 5,
  AWAY_CLUB = 6,
  AWAY_MARK = 7,
  AWAY_LABEL = 8
};

constexpr int32_t CENTRED = 0x8;
constexpr int32_t VENUE_LEFT = 180;

// What one cell shows: a text, and a link when the code is set.
struct CELL {
  char text[200] = {};
  int32_t code = 0;
  intptr_t data = 0;
  uint16_t colour = 0;
};

void put(int16_t area, int column, int32_t row, const CELL& cell) {
  const uint16_t colour = cell.colour ? cell.colour : colour_light_grey;
  if (!cell.text[0]) return;
  if (cell.code) {
    sm().add_area_button(area, column, row, 0, 0, CENTRED, FIXTURE_ROW_FONT, colour, cell.text, cell.code, cell.data);
  } else {
    sm().add_area_text(area, column, row, 0, 0, CENTRED, FIXTURE_ROW_FONT, colour, cell.text);
  }
}

// The running division of a club competition record, or null.
COMP* running(const CLUB_COMP* record) { return record ? comp_table_get(record->id) : nullptr; }

// The club's division abbreviation, a link to the division while it runs (else nothing).
void division_label(const CLUB* club, CELL& cell) {
  if (!club->division || !running(club->division)) return;
  std::snprintf(cell.text, sizeof cell.text, "%s", club->division->abbreviation);
  cell.code = FIXTURE_LINK_COMPETITION;
  cell.data = reinterpret_cast<intptr_t>(club->division);
}

// The abbreviation of the club's nation, a link to the nation's main national side.
void nation_label(const CLUB* club, CELL& cell) {
  const NATION* nation = club->nation;
  if (!nation) return;
  std::snprintf(cell.text, sizeof cell.text, "%s", nation->abbreviation);
  const int32_t side = db_main_national_side_id(nation->id);
  if (side >= 0 && side < db_club_count) {
    cell.code = FIXTURE_LINK_CLUB;
    cell.data = reinterpret_cast<intptr_t>(&db_clubs[side]);
  }
}

// The club's place in the table of the fixture's stage when that stage is a league.
bool league_label(const FIXTURE& f, const CLUB* club, int32_t label_code, CELL& cell) {
  COMP* comp = comp_table_get(f.comp_id);
  const int stage = static_cast<int8_t>(f.stage_index);
  if (!comp || !comp->has_stage(stage)) return false;
  LEAGUE* league = league_cast(comp->get_stage(stage));
  if (!league || f.comp_id == named_index::AMERICAN_MAJOR_LEAGUE || comp_is_tableless(f.comp)) return false;
  if (const LEAGUE_TABLE_ROW* r = league->find_row(club)) {
    std::snprintf(cell.text, sizeof cell.text, "%s", utils_ordinal_text(static_cast<uint32_t>(r->position + 1), 255));
    cell.code = label_code;
    cell.data = reinterpret_cast<intptr_t>(&f);
  }
  return true;
}

void conference_label(const FIXTURE& f, const CLUB* club, CELL& cell) {
  if (!comp_services.usa_mls_conference_of_club) return;  // no league knows its conferences yet
  const int16_t code = comp_services.usa_mls_conference_of_club(club);
  int16_t stage = MLS_WESTERN;
  if (code == MLS_EASTERN) {
    lang_format(cell.text, "E<%s - COMMENT, Eastern Conference of the MLS>", "");
    stage = MLS_EASTERN;
  } else if (code == MLS_CENTRAL) {
    lang_format(cell.text, "C<%s - COMMENT, Central Conference of the MLS>", "");
    stage = MLS_CENTRAL;
  } else {
    lang_format(cell.text, "W<%s - COMMENT, Western Conference of the MLS>", "");
  }
  cell.code = FIXTURE_LINK_STAGE_ROUND;
  cell.data = static_cast<intptr_t>(fixture_row_stage_link(f.comp_id, stage, 0));
}

CELL label(const FIXTURE& f, const CLUB* club, uint8_t first_team, int32_t label_code) {
  CELL cell;
  if (f.comp_id < 0 || !f.comp || !club) return cell;
  if (league_label(f, club, label_code, cell)) return cell;
  if (f.comp_id == named_index::AMERICAN_MAJOR_LEAGUE) {
    conference_label(f, club, cell);
  } else if (f.comp_id == named_index::FRIENDLY) {
    const CLUB* other = club == f.home ? f.away : f.home;
    if (other && club->nation == other->nation && club->division) division_label(club, cell);
    else if (!club_is_national_side(club)) nation_label(club, cell);
  } else {
    COMP* comp = comp_table_get(f.comp_id);
    const uint8_t scope = comp ? comp->scope : 0;
    if (scope == COMP_SCOPE_NATIONAL && club->division && first_team) division_label(club, cell);
    else if (scope == COMP_SCOPE_INTERNATIONAL) nation_label(club, cell);
  }
  return cell;
}

CELL club_cell(const CLUB* club, uint8_t first_team) {
  CELL cell;
  if (!club) return cell;
  std::snprintf(cell.text, sizeof cell.text, "%s", club->short_name);
  cell.code = first_team ? FIXTURE_LINK_CLUB : FIXTURE_LINK_RESERVE_SIDE;
  cell.data = reinterpret_cast<intptr_t>(club);
  cell.colour = human_controls_club(club, 0, first_team) ? colour_yellow : colour_light_grey;
  return cell;
}

// A side's pre-match mark: "w", "ww", or the number of a negative mark.
CELL mark_cell(uint8_t mark) {
  CELL cell;
  const auto value = static_cast<int8_t>(mark);
  if (value == 1) std::snprintf(cell.text, sizeof cell.text, "w");
  else if (value == 2) std::snprintf(cell.text, sizeof cell.text, "ww");
  else if (value < 0) std::snprintf(cell.text, sizeof cell.text, "%d", -value);
  return cell;
}

CELL aggregate_cell(uint8_t goals) {
  CELL cell;
  std::snprintf(cell.text, sizeof cell.text, "%d", static_cast<int>(goals));
  return cell;
}

// The letter of how a side's tie was decided (extra time, penalties, shoot-out, away goals, walk-over).
CELL letter_cell(uint8_t mark) {
  CELL cell;
  const char* letters[] = {nullptr, nullptr, nullptr, "e", "p", "s", "a", nullptr, "w"};
  if (mark < 9 && letters[mark]) std::snprintf(cell.text, sizeof cell.text, "%s", letters[mark]);
  return cell;
}

void add_score(const FIXTURE& f, int16_t area, int32_t row) {
  CELL home, separator, away;
  if (fixture_unplayed(f)) {
    const bool watched = human_manager_table && sm().entry().manager && human_manager_table->is_watched_fixture(f);
    lang_format(home.text, watched ? "view" : "v");
    home.code = FIXTURE_LINK_WATCH;
    home.data = reinterpret_cast<intptr_t>(&f);
    home.colour = watched ? colour_yellow : colour_light_grey;
    put(area, SCORE, row, home);
    return;
  }
  std::snprintf(separator.text, sizeof separator.text, ":");
  if (f.home_goals == FIXTURE_POSTPONED) {
    lang_format(home.text, "P    <%s - COMMENT - postponed>", "");
    lang_format(away.text, "    P<%s - COMMENT - postponed>", "");
  } else if (f.home_goals == FIXTURE_ABANDONED) {
    lang_format(home.text, "A    <%s - COMMENT - abandoned>", "");
    lang_format(away.text, "    A<%s - COMMENT - abandoned>", "");
    if (f.match_number >= 0) {
      home.code = FIXTURE_LINK_PLAYED;
      home.data = f.match_number;
    }
  } else {
    const bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
    const int h = extra ? f.home_extra_time : f.home_goals;
    const int a = extra ? f.away_extra_time : f.away_goals;
    std::snprintf(home.text, sizeof home.text, "%d    ", h);
    std::snprintf(away.text, sizeof away.text, "    %d", a);
    if (fixture_row_match_stored(f)) {
      separator.code = FIXTURE_LINK_PLAYED;
      separator.data = f.match_number;
    }
  }
  put(area, SCORE, row, home);
  put(area, SCORE, row, separator);
  put(area, SCORE, row, away);
}

void add_venue(const FIXTURE& f, int16_t area, int32_t row) {
  const STADIUM* s = f.stadium;
  char text[200];
  if (s->city) {
    lang_format(text, "{}<%s - stadium>{}, {}<%s - city>{}", s->name_gender, s->name_gender, s->city->name_gender,
                s->city->name_gender, s->name, s->city->name);
  } else {
    std::snprintf(text, sizeof text, "%s", s->name);
  }
  constexpr int16_t VENUE_FONT = 2;
  const int32_t right = VENUE_LEFT + font_text_width(VENUE_FONT, text);
  sm().display().add_object(guio_plain_text, VENUE_LEFT, 0, right, 0, 0, row, 0, 0, 0, 0x1, VENUE_FONT,
                            colour_light_grey, text, 0, 0, 0, area);
}

}  // namespace

int comp_screens_add_fixture_row(const FIXTURE* fixture, int16_t area, int32_t* row, int32_t label_code) {
  if (!fixture || !row) {
    ERROR_REPORT();
    return 0;
  }
  const FIXTURE& f = *fixture;
  const int32_t r = *row;
  put(area, HOME_LABEL, r, label(f, f.home, f.home_first_team, label_code));
  put(area, AWAY_LABEL, r, label(f, f.away, f.away_first_team, label_code));
  put(area, HOME_CLUB, r, club_cell(f.home, f.home_first_team));
  put(area, AWAY_CLUB, r, club_cell(f.away, f.away_first_team));
  if (f.home_aggregate != FIXTURE_NOT_PLAYED) {
    put(area, HOME_MARK, r, aggregate_cell(f.home_aggregate));
    put(area, AWAY_MARK, r, aggregate_cell(f.away_aggregate));
  } else {
    put(area, HOME_MARK, r, mark_cell(f.home_outcome));
    put(area, AWAY_MARK, r, mark_cell(f.away_outcome));
  }
  if (!fixture_unplayed(f)) {
    put(area, HOME_LETTER, r, letter_cell(f.home_outcome));
    put(area, AWAY_LETTER, r, letter_cell(f.away_outcome));
  }
  add_score(f, area, r);
  ++*row;
  if (f.reserved && f.stadium) {
    add_venue(f, area, *row);
    ++*row;
  }
  return 1;
}
