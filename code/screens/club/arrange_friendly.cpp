// The arrange-friendly date list: twenty pages of the club's days from today, each its fixture or
// whether it is free for the friendly being arranged; the manager selects a day (a tour up to ten)
// and Next creates the friendly, which then waits for him to invite an opponent from its club
// screen.
#include <algorithm>
#include <cstring>
#include <new>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/screens/background.h"
#include "code/screens/club/club_matches.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/parts.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int32_t CENTRED = 0xC;
constexpr int PAGES = 20;
constexpr int LIST_TOP = 145;
constexpr int TOURNAMENT_LIST_TOP = 170;
// The fixtures shown on the page (cell 6): one copy a row, an empty club for a row without one.
constexpr int ARRANGE_ROW_FIXTURES = 6;
constexpr int MAX_ROWS = 40;

intptr_t cell(int c) { return sm().get_value(c); }
CLUB* club() { return reinterpret_cast<CLUB*>(cell(ARRANGE_CLUB)); }
int kind() { return static_cast<int>(cell(ARRANGE_KIND)); }
DATE* dates() { return reinterpret_cast<DATE*>(cell(ARRANGE_DATES)); }
int date_count() { return static_cast<int>(cell(ARRANGE_DATE_COUNT)); }
int rows_per_page() { return std::max(1, static_cast<int>(cell(ARRANGE_ROWS))); }
int page() { return static_cast<int>(cell(ARRANGE_PAGE)); }

TOURNAMENT_CONFIG* config() { return reinterpret_cast<TOURNAMENT_CONFIG*>(cell(ARRANGE_CONFIG)); }

int check_type() {
  switch (kind()) {
    case FRIENDLY_TOUR_TYPE: return FRIENDLY_TOUR_TYPE;
    case FRIENDLY_ARRANGE_TOURNAMENT: return config() && config()->type == FRIENDLY_CUP ? FRIENDLY_CUP : FRIENDLY_LEAGUE;
    default: return FRIENDLY_COMPUTER;
  }
}

DATE day_of_row(int row) {
  return current_date.add_days(static_cast<int16_t>(rows_per_page() * (page() - 1) + row));
}

void add_title(const CLUB* c) {
  char text[200];
  const NATION* n = reinterpret_cast<const NATION*>(cell(ARRANGE_NATION));
  switch (kind()) {
    case FRIENDLY_AT_HOME: lang_format(text, "Arrange Friendly At Home"); break;
    case FRIENDLY_AWAY: lang_format(text, "Arrange Friendly Away"); break;
    case FRIENDLY_TOUR_TYPE:
      lang_format(text, "Arrange Tour Of {}<%s - nation>{}", n ? n->short_name_gender : 0, n ? n->short_name_gender : 0,
                  n ? n->short_name : "");
      break;
    default: lang_format(text, check_type() == FRIENDLY_CUP ? "Arrange Friendly Cup" : "Arrange Friendly League"); break;
  }
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(c, 1, &fore, &back);
  sm().add_title(back, fore, text);
  lang_format(text, kind() == FRIENDLY_AT_HOME || kind() == FRIENDLY_AWAY ? "Select Date" : "Select Dates");
  sm().add_subtitle(text);
}

void day_text(int16_t area, int32_t row, const DATE& day, const char* format_template, int32_t code, uint16_t colour) {
  char text[80];
  day.format_short_weekday_day_month(text, sizeof text, 255);
  sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
  lang_format(text, format_template);
  if (code) sm().add_area_button(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour, text, code, row);
  else sm().add_area_text(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour, text);
}

void add_row(CLUB* c, int16_t area, int32_t row, FIXTURE* shown) {
  const DATE day = day_of_row(row);
  BYTE_LIST list;
  if (fixture_calendar) fixture_calendar->collect_fixtures(day, day, c->id, &list, FIX_ANY, FIX_ANY_STAGE, FIX_ANY);
  if (list.tail && list.tail->length == static_cast<int16_t>(sizeof(FIXTURE))) {
    std::memcpy(shown, list.tail->data, sizeof(FIXTURE));
    club_fixture_list_rows(c, shown, area, row, ARRANGE_OPEN_FIXTURE);
    return;
  }
  if (!friendly_comps) return;
  CLUB_FRIENDLY_DAY d;
  d.state = friendly_comps->check_date(c, day, &d.tournament, &d.match, &d.tour, dates(), date_count(), check_type(), 1);
  switch (d.state) {
    case DATE_USABLE: return day_text(area, row, day, "  Date Available", ARRANGE_SELECT, colour_light_grey);
    case DATE_BUSY: return day_text(area, row, day, "  Date Unavailable", 0, colour_grey);
    case DATE_CHOSEN: return day_text(area, row, day, "  Date Selected", ARRANGE_UNSELECT, colour_yellow);
    default: club_friendly_day_row(c, day, d, area, row, 0); return;
  }
}

void add_buttons() {
  char text[40];
  if (kind() == FRIENDLY_TOUR_TYPE)
    sm().add_button(110, 550, 230, 575, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                    lang_format(text, "Back"), screen_back, 0);
  else
    sm().add_button(110, 550, 230, 575, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                    lang_format(text, "Cancel"), ARRANGE_CANCEL, 0);
  if (date_count() > 0)
    sm().add_button(660, 550, 780, 575, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                    lang_format(text, "Next"), ARRANGE_NEXT, 0);
  else
    sm().add_text(660, 550, 780, 575, 0x30, colour_dark_grey, CENTRED, CLUB_PAGE_FONT, colour_grey, lang_format(text, "Next"));
}

void arrange_draw() {
  CLUB* c = club();
  if (!c) return;
  if (!dates()) sm().set_buffer(ARRANGE_DATES, sizeof(DATE) * FRIENDLY_TOUR_DATES);
  background_for_club(c, 0, 0);
  background_picture();
  add_title(c);
  menubar_build(4, 0);
  gui_page_control(780, 115, page(), static_cast<int32_t>(cell(ARRANGE_PAGES)), ARRANGE_BACK_TEN, ARRANGE_BACK_ONE,
                   ARRANGE_ON_ONE, ARRANGE_ON_TEN);
  const bool tournament = kind() == FRIENDLY_ARRANGE_TOURNAMENT;
  if (tournament) {
    char text[40];
    sm().add_button(CLUB_PAGE_LEFT, 140, 230, 162, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                    lang_format(text, "Configure"), ARRANGE_CONFIGURE, 0);
  }
  const int top = tournament ? TOURNAMENT_LIST_TOP : LIST_TOP;
  const int rows = std::clamp((519 - top) / std::max(1, font_line_height(CLUB_PAGE_FONT)), 1, MAX_ROWS);
  sm().set_value(ARRANGE_ROWS, rows);
  auto* shown = reinterpret_cast<FIXTURE*>(sm().set_buffer(ARRANGE_ROW_FIXTURES, sizeof(FIXTURE) * MAX_ROWS));
  const int16_t area =
      sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, 535, CLUB_FIXTURE_COLUMNS, club_fixture_widths, rows,
                              nullptr, 1, 0, -1);
  if (shown)
    for (int row = 0; row < rows; ++row) add_row(c, area, row, &shown[row]);
  add_buttons();
  // Until the configuration has been shown, the first click anywhere opens it.
  if (cell(ARRANGE_FIRST_SHOW)) sm().display().add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, 0, 0, -1);
}

void set_page(int value) { sm().set_value(ARRANGE_PAGE, std::clamp(value, 1, static_cast<int>(cell(ARRANGE_PAGES)))); }

void select(const DATE& day) {
  DATE* d = dates();
  if (!d) return;
  int count = date_count();
  if (kind() == FRIENDLY_TOUR_TYPE) {
    if (count >= FRIENDLY_TOUR_DATES) return;
    d[count++] = day;
    std::sort(d, d + count, [](const DATE& a, const DATE& b) { return a.is_before(b); });
  } else if (kind() == FRIENDLY_ARRANGE_TOURNAMENT) {
    // Every day of the tournament must be free, not only its first.
    const int days = std::min(FRIENDLY::match_length(check_type()), FRIENDLY_TOUR_DATES);
    for (int i = 0; i < days; ++i)
      if (!friendly_comps || friendly_comps->check_date(club(), day.add_days(static_cast<int16_t>(i)), nullptr, nullptr,
                                                        nullptr, nullptr, 0, FRIENDLY_COMPUTER, 1) != DATE_USABLE)
        return;
    count = days;
    for (int i = 0; i < count; ++i) d[i] = day.add_days(static_cast<int16_t>(i));
  } else {
    d[0] = day;
    count = 1;
  }
  sm().set_value(ARRANGE_DATE_COUNT, count);
}

void unselect(const DATE& day) {
  DATE* d = dates();
  int count = date_count();
  if (!d || kind() != FRIENDLY_TOUR_TYPE) {
    sm().set_value(ARRANGE_DATE_COUNT, 0);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (d[i] != day) continue;
    d[i] = d[--count];
    break;
  }
  std::sort(d, d + count, [](const DATE& a, const DATE& b) { return a.is_before(b); });
  sm().set_value(ARRANGE_DATE_COUNT, count);
}

int32_t next_tournament(CLUB* c) {
  const TOURNAMENT_CONFIG* t = config();
  if (!t) return 0;
  CLUB* const clubs[FRIENDLY_PLACES] = {c, nullptr, nullptr, nullptr};
  FRIENDLY_TOURNAMENT* made = friendly_comps->create_entry(c, t->type, dates()[0], t->win_points, t->separator, t->extra_time,
                                                           t->decider, t->teams, clubs, t->name);
  if (!made) {
    ERROR_REPORT();
    return 0;
  }
  sm().set_value(ARRANGE_CONFIG, 0);
  sm().dialog_purpose = CLUB_QUESTION_TOURNAMENT_MADE;
  sm().dialog_answer = reinterpret_cast<intptr_t>(made);
  return screen_close_dialog_chain;
}

int32_t next(CLUB* c) {
  if (!friendly_comps || date_count() < 1) return 0;
  if (kind() == FRIENDLY_ARRANGE_TOURNAMENT) return next_tournament(c);
  if (kind() == FRIENDLY_TOUR_TYPE) {
    auto* nation = reinterpret_cast<NATION*>(cell(ARRANGE_NATION));
    if (!friendly_comps->create_tour(c, nation, date_count(), dates())) {
      ERROR_REPORT();
      return 0;
    }
    return screen_close_dialog_chain;
  }
  if (kind() != FRIENDLY_AT_HOME && kind() != FRIENDLY_AWAY) return 0;
  // The date is checked again: the calendar may have changed since the list was drawn.
  const DATE day = dates()[0];
  if (friendly_comps->check_date(c, day, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_COMPUTER, 1) != DATE_USABLE) {
    ERROR_REPORT();
    return 0;
  }
  FRIENDLY_MATCH* m = friendly_comps->add_entry(c, day, nullptr, kind() == FRIENDLY_AT_HOME);
  if (!m) {
    ERROR_REPORT();
    return 0;
  }
  m->choosing = 1;
  const SCREEN* before = sm().current_screen();
  if (game_hooks.find_screens_open_team_chooser)
    game_hooks.find_screens_open_team_chooser(club_is_national_side(c) ? 1 : 4, c, c->nation);
  // While no team chooser opens, the manager finds the opponent himself: back to the club screen.
  return sm().current_screen() != before ? screen_redraw : screen_close_dialog_chain;
}

int32_t arrange_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  const intptr_t data = sm().object_data(event);
  CLUB* c = club();
  if (!c) return setup_pass_on(event);
  if (cell(ARRANGE_FIRST_SHOW) && event >= 0) {
    sm().set_value(ARRANGE_FIRST_SHOW, 0);
    club_screens_open_tournament_config(config(), 1);
    return screen_redraw;
  }
  switch (code) {
    case ARRANGE_CONFIGURE:
      club_screens_open_tournament_config(config(), 0);
      return screen_redraw;
    case ARRANGE_BACK_TEN: set_page(page() <= 11 ? 1 : page() - 10); return screen_redraw_again;
    case ARRANGE_BACK_ONE: set_page(page() - 1); return screen_redraw_again;
    case ARRANGE_ON_ONE: set_page(page() + 1); return screen_redraw_again;
    case ARRANGE_ON_TEN: set_page(page() + 10); return screen_redraw_again;
    case ARRANGE_OPEN_FIXTURE: {
      const auto* f = reinterpret_cast<const FIXTURE*>(data);
      if (!f || !f->comp) return 0;
      comp_screens_open_competition(f->comp, f->day, f->year, !fixture_unplayed(*f));
      return screen_redraw;
    }
    case ARRANGE_UNSELECT: unselect(day_of_row(static_cast<int>(data))); return screen_redraw_again;
    case ARRANGE_SELECT: select(day_of_row(static_cast<int>(data))); return screen_redraw_again;
    case ARRANGE_CANCEL:
      if (friendly_comps)
        if (FRIENDLY_MATCH* m = friendly_comps->current_entry(c)) m->choosing = 0;
      return screen_close_dialog;
    case ARRANGE_NEXT: return next(c);
    default: return setup_pass_on(event);
  }
}

void arrange_close() {
  sm().set_value(ARRANGE_CONFIG, 0);
  sm().set_value(ARRANGE_DATES, 0);
  sm().set_value(ARRANGE_DATE_COUNT, 0);
  sm().set_value(ARRANGE_ROW_FIXTURES, 0);
}

}  // namespace

void club_screens_open_arrange_friendly(CLUB* c, int arrange_kind, NATION* nation) {
  const bool known = arrange_kind == FRIENDLY_AT_HOME || arrange_kind == FRIENDLY_AWAY ||
                     arrange_kind == FRIENDLY_ARRANGE_TOURNAMENT || arrange_kind == FRIENDLY_TOUR_TYPE;
  if (!c || !known || (arrange_kind == FRIENDLY_TOUR_TYPE && !nation)) {
    ERROR_REPORT();
    return;
  }
  const int must_see = arrange_kind == FRIENDLY_TOUR_TYPE ? 0 : 1;
  if (!sm().add_screen(arrange_draw, arrange_events, must_see, nullptr, arrange_close)) return;
  sm().set_value(ARRANGE_CLUB, reinterpret_cast<intptr_t>(c));
  sm().set_value(ARRANGE_PAGE, 1);
  sm().set_value(ARRANGE_DATE_COUNT, 0);
  sm().set_value(ARRANGE_KIND, arrange_kind);
  sm().set_value(ARRANGE_PAGES, PAGES);
  sm().set_value(ARRANGE_NATION, reinterpret_cast<intptr_t>(nation));
  if (arrange_kind != FRIENDLY_ARRANGE_TOURNAMENT) return;
  if (char* block = sm().set_buffer(ARRANGE_CONFIG, sizeof(TOURNAMENT_CONFIG))) {
    new (block) TOURNAMENT_CONFIG();
    sm().set_value(ARRANGE_FIRST_SHOW, reinterpret_cast<intptr_t>(block));
  }
}
