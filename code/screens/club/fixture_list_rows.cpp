// One row of a club's fixture list, seen from the club: a fixture (date, opponent, nation, venue,
// fixture name, result) or what its friendlies hold on a free day (a friendly, a tour day or a
// friendly tournament).
#include <cstdio>

#include "code/comp/comp_club_side.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/tableless.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/managers/human_manager.h"
#include "code/screens/club/club_matches.h"
#include "code/screens/club/parts.h"
#include "code/screens/comp/fixture_row.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

const uint8_t club_fixture_widths[CLUB_FIXTURE_COLUMNS] = {5, 10, 2, 1, 12, 3};

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int32_t CENTRED = 0x8;
const uint16_t FRIENDLY_COLOUR = colour_light_cyan;

enum COLUMN : int { DATE_COLUMN, OPPONENT, NATION_CODE, VENUE, NAME, RESULT };

void cell(int16_t area, int column, int32_t row, const char* text, int32_t code, intptr_t data,
          uint16_t colour = colour_light_grey, int32_t format = LEFT_ALIGNED) {
  if (!text[0]) return;
  if (code) sm().add_area_button(area, column, row, 0, 0, format, CLUB_PAGE_FONT, colour, text, code, data);
  else sm().add_area_text(area, column, row, 0, 0, format, CLUB_PAGE_FONT, colour, text);
}

bool running(const CLUB_COMP* record) { return record && comp_table_get(record->id); }

uint16_t club_colour(const CLUB* club) {
  return human_controls_club(club, 0, 1) ? colour_yellow : colour_light_grey;
}

void date_cell(int16_t area, int32_t row, const DATE& date, int32_t code, intptr_t data) {
  char text[60];
  date.format_short_weekday_day_month(text, sizeof text, 255);
  cell(area, DATE_COLUMN, row, text, code, data);
}

void opponent_cell(int16_t area, int32_t row, const CLUB* other, const char* format_template) {
  char text[100];
  std::snprintf(text, sizeof text, format_template, other->short_name);
  cell(area, OPPONENT, row, text, FIXTURE_LINK_CLUB, reinterpret_cast<intptr_t>(other), club_colour(other));
}

// The nation's code, a link to its national side.
void nation_cell(int16_t area, int32_t row, const NATION* nation) {
  if (!nation) return;
  const int32_t side = db_main_national_side_id(nation->id);
  const bool linked = side >= 0 && side < db_club_count;
  cell(area, NATION_CODE, row, nation->abbreviation, linked ? FIXTURE_LINK_CLUB : 0,
       linked ? reinterpret_cast<intptr_t>(&db_clubs[side]) : 0);
}

// The opponent's nation, for a club meeting a club of another nation.
void other_nation_cell(int16_t area, int32_t row, const CLUB* club, const CLUB* other) {
  if (club_is_national_side(club) || club_is_national_side(other) || other->nation == club->nation) return;
  nation_cell(area, row, other->nation);
}

void venue_cell(int16_t area, int32_t row, int side) {
  char text[40];
  if (side == SIDE_HOME) lang_format(text, "H<%s - COMMENT - home>", "");
  else if (side == SIDE_AWAY) lang_format(text, "A<%s - COMMENT - away>", "");
  else lang_format(text, "N<%s - COMMENT - neutral>", "");
  cell(area, VENUE, row, text, 0, 0, colour_light_grey, CENTRED);
}

// The result seen from the club (its goals first), or the watch switch of an unplayed match.
bool result_cell(const CLUB* club, const FIXTURE& f, int16_t area, int32_t row) {
  char text[40];
  if (f.home_goals == FIXTURE_POSTPONED) {
    cell(area, RESULT, row, "P:P", 0, 0, colour_light_grey, CENTRED);
    return true;
  }
  if (fixture_unplayed(f)) {
    const bool watched = human_manager_table && sm().entry().manager && human_manager_table->is_watched_fixture(f);
    lang_format(text, watched ? "view" : "---");
    cell(area, RESULT, row, text, FIXTURE_LINK_WATCH, reinterpret_cast<intptr_t>(&f),
         watched ? colour_yellow : colour_light_grey, CENTRED);
    return false;
  }
  if (f.home_goals == FIXTURE_ABANDONED) {
    std::snprintf(text, sizeof text, "A:A");
  } else {
    const bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
    const int home = extra ? f.home_extra_time : f.home_goals;
    const int away = extra ? f.away_extra_time : f.away_goals;
    const bool at_home = f.home == club;
    lang_format(text, "<%d - home score>:<%d - away score>", at_home ? home : away, at_home ? away : home);
  }
  const bool linked = fixture_row_match_stored(f);
  cell(area, RESULT, row, text, linked ? FIXTURE_LINK_PLAYED : 0, linked ? f.match_number : 0, colour_light_grey,
       CENTRED);
  return true;
}

void name_cell(const FIXTURE& f, int16_t area, int32_t row, int32_t name_code) {
  char name[COMP_FULL_NAME_MINIMUM + 20] = "";
  char text[sizeof name + 4];
  if (f.comp) comp_fixture_full_name(&f, COMP_NAME_ABBREVIATED, name, sizeof name);
  std::snprintf(text, sizeof text, "  %s", name);
  const bool division = comp_is_club_division(f.comp_id);
  const bool friendly = FRIENDLY::is_friendly_comp(f.comp);
  const uint16_t colour = division ? colour_yellow : friendly ? FRIENDLY_COLOUR : colour_light_grey;
  bool linked = running(f.comp) && !FRIENDLY::is_self(f.comp) && FRIENDLY::date_in_tournament(f.comp, fixture_date(f));
  if (!division && f.comp_id == named_index::RESERVE) linked = false;
  const intptr_t data = static_cast<intptr_t>(fixture_row_stage_link(f.comp_id, f.stage_code, f.round_code));
  if (name_code) cell(area, NAME, row, text, name_code, reinterpret_cast<intptr_t>(&f), colour);
  else cell(area, NAME, row, text, linked ? FIXTURE_LINK_STAGE_ROUND : 0, linked ? data : 0, colour);
}

void none_cell(int16_t area, int column, int32_t row, const char* format_template) {
  char text[40];
  lang_format(text, format_template, "");
  cell(area, column, row, text, 0, 0, colour_light_grey, column == RESULT ? CENTRED : LEFT_ALIGNED);
}

}  // namespace

bool club_fixture_list_rows(const CLUB* club, const FIXTURE* fixture, int16_t area, int32_t row, int32_t date_code,
                            int32_t name_code) {
  if (!club || !fixture) {
    ERROR_REPORT();
    return false;
  }
  const FIXTURE& f = *fixture;
  const bool date_link = date_code > 0 && running(f.comp) && !FRIENDLY::is_self(f.comp) && !comp_is_tableless(f.comp);
  date_cell(area, row, fixture_date(f), date_link ? date_code : 0, reinterpret_cast<intptr_t>(fixture));
  const bool shows_result = result_cell(club, f, area, row);
  const CLUB* other = f.home == club ? f.away : f.home;
  if (other) {
    opponent_cell(area, row, other, "  %s");
    if (!club_is_national_side(club) && other->nation != club->nation) nation_cell(area, row, other->nation);
  }
  venue_cell(area, row, comp_club_side(club, &f));
  name_cell(f, area, row, name_code);
  return shows_result;
}

bool club_friendly_day_row(const CLUB* club, const DATE& date, const CLUB_FRIENDLY_DAY& day, int16_t area,
                           int32_t row, int32_t click_code) {
  char text[200];
  switch (day.state) {
    case DATE_HAS_FRIENDLY: {
      const FRIENDLY_MATCH* m = day.match;
      const CLUB* other = m ? (m->home == club ? m->away : m->home) : nullptr;
      if (!other) return false;
      date_cell(area, row, date, 0, 0);
      opponent_cell(area, row, other, "  %s ?");
      other_nation_cell(area, row, club, other);
      venue_cell(area, row, m->home == club ? SIDE_HOME : SIDE_AWAY);
      lang_format(text, "  Friendly");
      cell(area, NAME, row, text, click_code, reinterpret_cast<intptr_t>(day.match), FRIENDLY_COLOUR);
      none_cell(area, RESULT, row, "---");
      return true;
    }
    case DATE_ON_TOUR: {
      const NATION* nation = day.tour ? day.tour->nation : nullptr;
      date_cell(area, row, date, 0, 0);
      none_cell(area, OPPONENT, row, "  Tba");
      nation_cell(area, row, nation);
      venue_cell(area, row, SIDE_AWAY);
      if (nation) lang_format(text, "  Tour Of {}<%s - nation>{}", nation->short_name_gender, nation->short_name_gender,
                              nation->short_name);
      else lang_format(text, "  Tour Of {}<%s - nation>{}", 0, 0, "");
      cell(area, NAME, row, text, click_code, reinterpret_cast<intptr_t>(day.tour), FRIENDLY_COLOUR);
      none_cell(area, RESULT, row, "---");
      return true;
    }
    case DATE_IN_OPEN_TOURNAMENT: {
      const FRIENDLY_TOURNAMENT* t = day.tournament;
      if (!t) return false;
      date_cell(area, row, date, 0, 0);
      none_cell(area, OPPONENT, row, "  Tba");
      venue_cell(area, row, t->host == club ? SIDE_HOME : SIDE_AWAY);
      // The name typed by a user is data: only ever an argument.
      std::snprintf(text, sizeof text, "  %s", t->name);
      if (click_code) cell(area, NAME, row, text, click_code, reinterpret_cast<intptr_t>(t), FRIENDLY_COLOUR);
      else if (t->competition && t->competition->comp_record)
        cell(area, NAME, row, text, FIXTURE_LINK_COMPETITION, reinterpret_cast<intptr_t>(t->competition->comp_record),
             FRIENDLY_COLOUR);
      else cell(area, NAME, row, text, 0, 0, FRIENDLY_COLOUR);
      none_cell(area, RESULT, row, "---");
      return true;
    }
    default: return false;
  }
}
