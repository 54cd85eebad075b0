// The past meetings screen: its per-manager cache of the meetings and their table, the View and
// Filter menus, the table of the two clubs and the list of meetings.
#include "code/screens/club/past_meetings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "code/comp/comp_club_side.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/friendly.h"
#include "code/comp/sub_league.h"
#include "code/comp/tableless.h"
#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/game.h"
#include "code/screens/background.h"
#include "code/screens/club/parts.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

PAST_MEETINGS_ENTRY::PAST_MEETINGS_ENTRY() = default;
PAST_MEETINGS_ENTRY::~PAST_MEETINGS_ENTRY() = default;

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

enum CELL : int { CLUB_C = 0, OPPONENT = 1, VIEW = 2, ENTRY = 3, FIRST_ROW = 4, LIST_AREA = 5, SIDE = 6 };
enum CODE : int32_t { VIEW_ITEM = 1, MEETING_DATE = 2 };
constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int32_t CENTRED = 0x8;
constexpr int16_t LIST_FONT = 2;

PAST_MEETINGS_ENTRY cache[PAST_MEETINGS_MANAGERS];

// The first day of the period of the view.
DATE period_start(intptr_t view) {
  const int years = (view & 2) ? 3 : (view & 4) ? 5 : (view & 8) ? 10 : (view & 16) ? 25 : 0;
  if (!years) return game_start_date;
  return DATE::from_day_of_year(current_date.day, current_date.year - years);
}

bool counts(const FIXTURE& f, const CLUB* club, const CLUB* opponent, intptr_t view) {
  if (f.home_goals == FIXTURE_NOT_PLAYED || f.home_goals == FIXTURE_POSTPONED || f.home_goals == FIXTURE_ABANDONED)
    return false;
  if (f.home != opponent && f.away != opponent) return false;
  const int side = comp_club_side(club, &f);
  if ((view & PAST_AT_CLUB) && side != SIDE_HOME) return false;
  if ((view & PAST_AT_OPPONENT) && side != SIDE_AWAY) return false;
  if ((view & PAST_NEUTRAL) && side != SIDE_NEUTRAL) return false;
  return !((view & PAST_IGNORE_FRIENDLIES) && FRIENDLY::is_friendly_comp(f.comp));
}

void rebuild(PAST_MEETINGS_ENTRY& e, const CLUB* club, const CLUB* opponent, int side, intptr_t view) {
  e.built = current_date;
  e.club = club;
  e.opponent = opponent;
  e.side = side;
  e.view = view;
  e.meetings.clear();
  BYTE_LIST kept;
  if (fixture_calendar) {
    BYTE_LIST list;
    fixture_calendar->collect_fixtures(period_start(view), current_date, club->id, &list, FIX_ANY, FIX_ANY_STAGE,
                                       side ? 0 : 1);
    for (const BYTE_LIST_NODE* n = list.head; n; n = n->next) {
      if (n->length != static_cast<int16_t>(sizeof(FIXTURE))) continue;
      FIXTURE f;
      std::memcpy(&f, n->data, sizeof f);
      if (!counts(f, club, opponent, view)) continue;
      e.meetings.push_back(f);
      kept.append(&f, sizeof f);
    }
  }
  std::stable_sort(e.meetings.begin(), e.meetings.end(),
                   [](const FIXTURE& a, const FIXTURE& b) { return fixture_date(a) < fixture_date(b); });
  const int32_t ids[2] = {club->id, opponent->id};
  SUB_LEAGUE_FIXTURES source;
  source.list = &kept;
  const uint8_t tie_breaks[4] = {1, 2, 3, 0};
  e.table = std::make_unique<SUB_LEAGUE>(2, ids, source, 3, 1, tie_breaks);
}

// ---- Drawing ----

PAST_MEETINGS_ENTRY* entry() { return reinterpret_cast<PAST_MEETINGS_ENTRY*>(sm().get_value(ENTRY)); }
CLUB* club() { return reinterpret_cast<CLUB*>(sm().get_value(CLUB_C)); }
CLUB* opponent() { return reinterpret_cast<CLUB*>(sm().get_value(OPPONENT)); }

void item(int16_t menu, const char* text, intptr_t bit, intptr_t view) {
  setup_menu_item(menu, text, VIEW_ITEM, bit, (view & bit) != 0, false);
}

void ground_text(char* text, int size, const CLUB* c) {
  if (c->stadium)
    lang_format(text, static_cast<size_t>(size), " At {}<%s - stadium>{}", c->stadium->name_gender, c->stadium->name_gender,
                c->stadium->name);
  else
    lang_format(text, static_cast<size_t>(size), " At {}<%s - club>{}", c->short_name_gender, c->short_name_gender,
                c->short_name);
}

void add_menus(const CLUB* c, const CLUB* o, intptr_t view) {
  char text[120];
  const int16_t periods = setup_menu(110, 145, 235, 165, lang_format(text, "View"));
  const struct {
    const char* text;
    intptr_t bit;
  } period_items[] = {{" All Time", 1}, {" Last 3 Years", 2}, {" Last 5 Years", 4}, {" Last 10 Years", 8}, {" Last 25 Years", 16}};
  for (const auto& p : period_items) item(periods, lang_format(text, p.text), p.bit, view);
  const int16_t filter = setup_menu(655, 145, 780, 165, lang_format(text, "Filter"));
  item(filter, lang_format(text, " Anywhere"), PAST_ANYWHERE, view);
  ground_text(text, sizeof text, c);
  item(filter, text, PAST_AT_CLUB, view);
  ground_text(text, sizeof text, o);
  item(filter, text, PAST_AT_OPPONENT, view);
  item(filter, lang_format(text, " On Neutral Ground"), PAST_NEUTRAL, view);
  menubar_add_separator(filter);
  lang_format(text, " Ignore Friendlies");
  if (view & PAST_IGNORE_FRIENDLIES)
    // On: drawn selected and still clickable, to turn it off.
    sm().display().add_object(guio_clickable, 0, 0, 0, 0, 0, 0, 16, colour_yellow, colour_yellow, 1, 1, colour_black, text,
                              0, VIEW_ITEM, PAST_WITH_FRIENDLIES, filter);
  else
    setup_menu_item(filter, text, VIEW_ITEM, PAST_IGNORE_FRIENDLIES, false, false);
}

uint16_t club_colour(const CLUB* c) { return human_controls_club(c, 0, 1) ? colour_yellow : colour_light_grey; }

void add_table(const PAST_MEETINGS_ENTRY& e) {
  static constexpr uint8_t WEIGHTS[11] = {2, 8, 1, 1, 2, 2, 2, 2, 2, 2, 2};
  const int line = font_line_height(CLUB_PAGE_FONT);
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, 170, CLUB_PAGE_RIGHT, 186 + 3 * line, 11, WEIGHTS, 3, nullptr,
                                               1, 0, -1);
  const char* headers[] = {"Pld", "Won<%s - COMMENT - games won>", "Drn", "Lst<%s - COMMENT - games lost>", "For", "Ag", "Pts"};
  char text[60];
  for (int c = 0; c < 7; ++c)
    sm().add_area_text(area, 4 + c, 0, 0, 0, CENTRED, CLUB_PAGE_FONT, colour_grey, lang_format(text, headers[c], ""));
  if (!e.table || !e.table->table) return;
  for (int r = 0; r < 2; ++r) {
    const LEAGUE_TABLE_ROW* row = e.table->table_row(r);
    if (!row || !row->club) continue;
    sm().add_area_text(area, 0, r + 1, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey,
                       utils_ordinal_text(static_cast<uint32_t>(r + 1), 255));
    sm().add_area_button(area, 1, r + 1, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, club_colour(row->club), row->club->short_name,
                         FIXTURE_LINK_CLUB, reinterpret_cast<intptr_t>(row->club));
    const TABLE_BLOCK& t = row->total;
    const int values[7] = {t.played, t.won, t.drawn, t.lost, t.goals_for, t.goals_against, t.points};
    for (int c = 0; c < 7; ++c) {
      std::snprintf(text, sizeof text, "%d", values[c]);
      sm().add_area_text(area, 4 + c, r + 1, 0, 0, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text);
    }
  }
}

bool linked(const FIXTURE& f) {
  return f.comp && comp_table_get(f.comp_id) && !comp_is_tableless(f.comp) && !FRIENDLY::is_self(f.comp) &&
         FRIENDLY::date_in_tournament(f.comp, fixture_date(f));
}

void add_meeting(int16_t area, int32_t row, const FIXTURE& f, const CLUB* c) {
  char text[200];
  fixture_date(f).format_numeric(text, sizeof text, 255);
  if (linked(f)) sm().add_area_button(area, 0, row, 0, 0, LEFT_ALIGNED, LIST_FONT, colour_light_grey, text, MEETING_DATE,
                                      reinterpret_cast<intptr_t>(&f));
  else sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, LIST_FONT, colour_light_grey, text);
  for (const auto& [column, side] : {std::pair{1, f.home}, std::pair{3, f.away}}) {
    if (!side) continue;
    std::snprintf(text, sizeof text, "  %s", side->short_name);
    sm().add_area_button(area, column, row, 0, 0, LEFT_ALIGNED, LIST_FONT, club_colour(side), text, FIXTURE_LINK_CLUB,
                         reinterpret_cast<intptr_t>(side));
  }
  const bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
  lang_format(text, "<%d - home score>:<%d - away score>", extra ? f.home_extra_time : f.home_goals,
              extra ? f.away_extra_time : f.away_goals);
  if (fixture_row_match_stored(f))
    sm().add_area_button(area, 2, row, 0, 0, CENTRED, LIST_FONT, colour_light_grey, text, FIXTURE_LINK_PLAYED, f.match_number);
  else sm().add_area_text(area, 2, row, 0, 0, CENTRED, LIST_FONT, colour_light_grey, text);
  const int side = comp_club_side(c, &f);
  lang_format(text, side == SIDE_HOME   ? "H<%s - COMMENT - home>"
                    : side == SIDE_AWAY ? "A<%s - COMMENT - away>"
                                        : "N<%s - COMMENT - neutral>",
              "");
  sm().add_area_text(area, 4, row, 0, 0, CENTRED, LIST_FONT, colour_light_grey, text);
  char name[COMP_FULL_NAME_MINIMUM + 20] = "";
  if (f.comp) comp_fixture_full_name(&f, COMP_NAME_ABBREVIATED, name, sizeof name);
  std::snprintf(text, sizeof text, "  %s", name);
  if (linked(f)) sm().add_area_button(area, 5, row, 0, 0, LEFT_ALIGNED, LIST_FONT, colour_light_grey, text,
                                      FIXTURE_LINK_COMPETITION, reinterpret_cast<intptr_t>(f.comp));
  else sm().add_area_text(area, 5, row, 0, 0, LEFT_ALIGNED, LIST_FONT, colour_light_grey, text);
}

void past_meetings_draw() {
  CLUB* c = club();
  CLUB* o = opponent();
  PAST_MEETINGS_ENTRY* e = entry();
  if (!c || !o || !e) return;
  const intptr_t view = sm().get_value(VIEW);
  const int side = static_cast<int>(sm().get_value(SIDE));
  past_meetings_refresh(*e, c, o, side, view);
  background_for_club(c, 0, 0);
  background_picture();
  char title[CLUB_NAME_BUFFER_MINIMUM + 10], text[200];
  club_name(c, side != 0, title, sizeof title, 3, true);
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(c, 1, &fore, &back);
  sm().add_title(back, fore, title);
  sm().add_subtitle(lang_format(text, "Past Meetings With {}<%s - opposition club>{}", o->short_name_gender,
                                o->short_name_gender, o->short_name));
  menubar_build(4, 0);
  add_menus(c, o, view);
  add_table(*e);
  const int line = std::max(1, font_line_height(LIST_FONT));
  const int32_t top = 186 + 3 * font_line_height(CLUB_PAGE_FONT) + 5;
  const int rows = std::max(1, (535 - top) / line);
  static constexpr uint8_t WEIGHTS[7] = {3, 7, 2, 7, 1, 10, 3};
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, 535, 7, WEIGHTS,
                                               std::max(rows, static_cast<int>(e->meetings.size())), nullptr, 1, 0, -1);
  for (size_t i = 0; i < e->meetings.size(); ++i) add_meeting(area, static_cast<int32_t>(i), e->meetings[i], c);
  sm().area_set_first_row(area, static_cast<int32_t>(sm().get_value(FIRST_ROW)));
  sm().set_value(LIST_AREA, area);
  gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
}

int32_t past_meetings_events(int16_t event) {
  if (event >= 0) setup_keep_first_row(LIST_AREA, FIRST_ROW);
  const int32_t code = sm().object_command(event);
  const intptr_t data = sm().object_data(event);
  PAST_MEETINGS_ENTRY* e = entry();
  switch (code) {
    case VIEW_ITEM: {
      if (e) e->view = 0;
      const intptr_t groups[3] = {PAST_PERIODS, PAST_VENUES, PAST_FRIENDLIES};
      for (intptr_t group : groups)
        if (data & group) sm().set_value(VIEW, (sm().get_value(VIEW) & ~group) | (data & group));
      return screen_redraw_again;
    }
    case MEETING_DATE: {
      const auto* f = reinterpret_cast<const FIXTURE*>(data);
      if (!f || !f->comp) return 0;
      comp_screens_open_competition(f->comp, f->day, f->year, true);
      return screen_redraw;
    }
    default: return setup_pass_on(event);
  }
}

}  // namespace

PAST_MEETINGS_ENTRY& past_meetings_entry(const STAFF* manager) {
  int index = manager ? manager->id - (db_staff_count - PAST_MEETINGS_MANAGERS) : 0;
  if (index < 0 || index >= PAST_MEETINGS_MANAGERS) index = 0;
  return cache[index];
}

bool past_meetings_refresh(PAST_MEETINGS_ENTRY& e, const CLUB* c, const CLUB* o, int side, intptr_t view) {
  if (e.view && e.view == view && e.built == current_date && e.club == c && e.opponent == o && e.side == side) return false;
  rebuild(e, c, o, side, view);
  return true;
}

void past_meetings_clear() {
  for (PAST_MEETINGS_ENTRY& e : cache) {
    e.meetings.clear();
    e.table.reset();
    e.view = 0;
    e.club = e.opponent = nullptr;
  }
}

void past_meetings_open(CLUB* c, CLUB* o, int side) {
  if (!c || !o) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(past_meetings_draw, past_meetings_events, 0)) return;
  sm().set_value(CLUB_C, reinterpret_cast<intptr_t>(c));
  sm().set_value(OPPONENT, reinterpret_cast<intptr_t>(o));
  sm().set_value(VIEW, PAST_DEFAULT_VIEW);
  sm().set_value(ENTRY, reinterpret_cast<intptr_t>(&past_meetings_entry(club_screen_manager())));
  sm().set_value(SIDE, side ? 1 : 0);
}
