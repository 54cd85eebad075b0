// The competition screen's league table: a league stage's overall, home or away standings with
// the fate markers and the lines between the promotion, play-off and relegation places, and for a
// small table the stage's fixtures below it. The table is sorted in a copy of the league; the
// league's own rows and table variant stay as they are.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "code/comp/comp.h"
#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/comp/round_codes.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/comp/progress_graph.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int COLUMNS = 11;
constexpr uint8_t NATIONAL_COLUMNS[COLUMNS] = {4, 2, 16, 0, 4, 4, 4, 4, 4, 4, 4};
constexpr uint8_t INTERNATIONAL_COLUMNS[COLUMNS] = {4, 2, 12, 4, 4, 4, 4, 4, 4, 4, 4};
enum : int32_t { POSITION, FATE, CLUB_NAME, NATION, PLAYED, WON, DRAWN, LOST, GOALS_FOR, GOALS_AGAINST, POINTS };
constexpr uint8_t FIXTURE_COLUMNS[6] = {3, 8, 2, 8, 8, 3};
constexpr int COMPACT_MOST_TEAMS = 8;
constexpr int16_t FIXTURE_FONT = 2;

const char* const VARIANT_TEXTS[3] = {" Overall", " Home Record", " Away Record"};

uint16_t highlight_colour() { return colour_yellow; }
uint16_t line_colour() { return colour_grey; }
uint16_t points_colour() { return colour_light_cyan; }

const char* fate_template(uint8_t fate) {
  switch (fate) {
    case FATE_PROMOTED: return "P<%s - COMMENT - promoted>";
    case FATE_PROMOTION_PLAY_OFF:
    case FATE_RELEGATION_PLAY_OFF: return "Pl<%s - COMMENT - playoffs>";
    case FATE_RELEGATED: return "R<%s - COMMENT - relegated>";
    case FATE_CHAMPIONS: return "C<%s - COMMENT - league champions>";
    case FATE_QUALIFIED_B:
    case FATE_QUALIFIED_A:
    case 8: return "Q<%s - COMMENT - qualified>";
    default: return nullptr;
  }
}

const char* third_heading(const LEAGUE& league) {
  if (league.rule_flags & FIXTURE_RULE_LONG_SHOOT_OUT) return "SOW";
  if (league.rule_flags & FIXTURE_RULE_PENALTIES) return "Pen";
  return "Drn";
}

bool is_mls(const COMP* comp) { return comp->comp_id() == named_index::AMERICAN_MAJOR_LEAGUE; }

void add_line(int16_t area, int32_t row, int32_t right, uint16_t colour) {
  sm().display().add_object(guio_plain_text, 112, 0, right, 0, 0, row, 0x1000000, colour, colour, 0, 1, colour, "", 0,
                            0, 0, area);
}

void add_cell(int16_t area, int32_t column, int32_t row, const char* text, uint16_t colour = 0) {
  sm().add_area_text(area, column, row, 0, 0, 0xC, COMP_PAGE_FONT, colour ? colour : colour_light_grey, text);
}

void add_club_row(int16_t area, int32_t row, int index, const LEAGUE_TABLE_ROW& r, const LEAGUE& league, int variant,
                  int played_extra) {
  char text[40];
  const char* place = utils_ordinal_text(static_cast<uint32_t>(index + 1), 255);
  if (league.meetings != 0)
    sm().add_area_button(area, POSITION, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey, place, COMP_CODE_TABLE_ROW,
                         reinterpret_cast<intptr_t>(r.club));
  else
    add_cell(area, POSITION, row, place);
  if (const char* fate = fate_template(r.fate)) add_cell(area, FATE, row, lang_format(text, fate, ""));
  if (!r.club) return;
  comp_add_club_name(area, CLUB_NAME, row, r.club, true, nullptr);
  if (league.scope == COMP_SCOPE_INTERNATIONAL && r.club->nation)
    sm().add_area_button(area, NATION, row, 0, 0, 0xC, COMP_PAGE_FONT, colour_light_grey, r.club->nation->abbreviation,
                         2005, reinterpret_cast<intptr_t>(nation_national_side(r.club->nation)));
  const TABLE_BLOCK& b = league_block(r, variant);
  const int figures[6] = {b.played + played_extra, b.won, b.drawn, b.lost, b.goals_for, b.goals_against};
  for (int c = 0; c < 6; ++c) add_cell(area, PLAYED + c, row, lang_format(text, "%d", figures[c]));
  add_cell(area, POINTS, row, lang_format(text, "%d", static_cast<int>(b.points)), points_colour());
}

// The games a split league's second stage carries over from its first.
int carried_games(const COMP* comp, const LEAGUE& stage, int variant) {
  if (comp->comp_id() != named_index::POLISH_FIRST_DIVISION || stage.stage_index != 1) return 0;
  return variant == 0 ? 14 : 7;
}

// The stage's fixtures from a week before its first match day to three weeks after its last.
void keep_stage_fixtures(COMP* comp, LEAGUE& stage) {
  if (!fixture_calendar || !stage.schedule || stage.match_days <= 0) return;
  BYTE_LIST list;
  const DATE first = stage.schedule_date(0).subtract_days(7);
  const DATE last = stage.schedule_date(stage.match_days - 1).add_days(21);
  fixture_calendar->collect_fixtures(first, last, FIX_ANY, &list, comp->comp_id(), stage.stage_index, FIX_ANY);
  comp_store_fixtures(COMP_CELL_TABLE_LIST, list);
}

void add_fixture_line(int16_t area, int32_t row, const FIXTURE& f) {
  SCREEN_MANAGER& s = sm();
  char text[80];
  fixture_date(f).format_numeric(text, sizeof text, 255);
  s.add_area_button(area, 0, row, 0, 0, 0x9, FIXTURE_FONT, colour_light_cyan, text, COMP_CODE_TABLE_FIXTURE,
                    reinterpret_cast<intptr_t>(&f));
  comp_add_club_name(area, 1, row, f.home, f.home_first_team != 0, nullptr);
  if (fixture_unplayed(f)) {
    auto* data = const_cast<FIXTURE*>(&f);
    const bool watched = comp_is_watched(f);
    s.add_area_button(area, 2, row, 0, 0, 0xC, FIXTURE_FONT, watched ? highlight_colour() : colour_light_grey,
                      watched ? "view" : "v", 2002, reinterpret_cast<intptr_t>(data));
  } else {
    const bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
    lang_format(text, "<%d - home score>:<%d - away score>", static_cast<int>(extra ? f.home_extra_time : f.home_goals),
                static_cast<int>(extra ? f.away_extra_time : f.away_goals));
    if (comp_stored_match_confirmed(f))
      s.add_area_button(area, 2, row, 0, 0, 0xC, FIXTURE_FONT, colour_light_grey, text, 2003, f.match_number);
    else
      s.add_area_text(area, 2, row, 0, 0, 0xC, FIXTURE_FONT, colour_light_grey, text);
  }
  comp_add_club_name(area, 3, row, f.away, f.away_first_team != 0, nullptr);
  const bool national = f.comp && f.comp->nation;
  char unknown[40], venue[80];
  if (national)
    lang_format(venue, "  %s", f.stadium ? f.stadium->name : lang_format(unknown, "Unknown Stadium"));
  else
    lang_format(venue, "  %s", f.stadium && f.stadium->city ? f.stadium->city->name : lang_format(unknown, "Unknown City"));
  s.add_area_text(area, 4, row, 0, 0, 0x9, FIXTURE_FONT, colour_light_grey, venue);
  s.add_area_text(area, 5, row, 0, 0, 0xC, FIXTURE_FONT, colour_light_grey, "-----");
}

int16_t draw_stage_fixtures(COMP* comp, LEAGUE& stage, int32_t top, int32_t bottom) {
  if (!comp_cell(COMP_CELL_TABLE_LIST)) keep_stage_fixtures(comp, stage);
  const int rows = std::max(1, static_cast<int>((bottom - top) / font_line_height(FIXTURE_FONT)));
  const int16_t area =
      sm().display().add_area(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, bottom, 6, FIXTURE_COLUMNS, rows, nullptr, 1, 0, -1);
  if (area < 0) return area;
  int count = 0;
  const FIXTURE* fixtures = comp_fixtures(COMP_CELL_TABLE_LIST, &count);
  int32_t row = 0;
  for (int i = 0; i < count; ++i) {
    const FIXTURE& f = fixtures[i];
    if (f.home_goals == FIXTURE_POSTPONED || f.home_goals == FIXTURE_ABANDONED) continue;
    add_fixture_line(area, row++, f);
  }
  for (; row < rows; ++row) sm().add_area_text(area, 0, row, 0, 0, 0x9, FIXTURE_FONT, colour_light_grey, "");
  return area;
}

void draw_heading(const LEAGUE& stage, int variant, int32_t top) {
  char name[200], text[260], type[40];
  if (stage.stage_code)
    comp_round_name(name, sizeof name, stage.stage_code, ROUND_NAME_LONG);
  else
    lang_format(name, "League Table");
  if (variant == 1 || variant == 2)
    lang_format(text, "<%s - stage and round name> (<%s - table type>)", name, lang_format(type, VARIANT_TEXTS[variant]));
  else
    std::snprintf(text, sizeof text, "%s", name);
  sm().add_text(COMP_PAGE_LEFT, top + 25, COMP_PAGE_RIGHT, top + 60, 0, 0, 0xC, 2, colour_white, text);
}

void draw_variant_menu(int variant, int32_t top) {
  char text[40];
  int16_t menu = setup_menu(COMP_PAGE_LEFT, top, 235, top + 20, lang_format(text, "View"));
  for (int v = 0; v < 3; ++v)
    setup_menu_item(menu, lang_format(text, VARIANT_TEXTS[v]), COMP_CODE_TABLE_VARIANT, v, v == variant, false);
}

// The league progress graph of the stage shown with the club plotted.
bool open_progress_graph(CLUB* club) {
  COMP* comp = comp_screen_comp();
  const auto index = static_cast<int>(comp_cell(COMP_CELL_STAGE));
  COMP* stage = comp && comp->has_stage(index) ? comp->get_stage(index) : nullptr;
  LEAGUE* league = stage && stage->kind == COMP_KIND_LEAGUE ? league_cast(stage) : nullptr;
  if (!club || !league || !league->find_row(club)) return false;
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(comp_screens_draw_progress_graph, comp_screens_handle_progress_graph, 0)) return false;
  s.set_value(PROGRESS_CELL_STAGE, reinterpret_cast<intptr_t>(league));
  s.set_value(PROGRESS_CELL_FIRST, reinterpret_cast<intptr_t>(club));
  return true;
}

}  // namespace

int comp_league_line_count(const LEAGUE& l) {
  return (l.promoted_places > 0 || (l.league_flags & LEAGUE_CHAMPION)) + (l.playoff_up_places > 0) +
         (l.playoff_down_places > 0) + (l.relegated_places > 0);
}

bool comp_league_line_before(const LEAGUE& l, int i, int n, uint16_t* colour) {
  const int p = l.promoted_places, q = l.playoff_up_places, r = l.playoff_down_places, d = l.relegated_places;
  if ((p == 0 && (l.league_flags & LEAGUE_CHAMPION) && i == 1) || (p > 0 && i == p)) {
    *colour = highlight_colour();
    return true;
  }
  if ((q > 0 && i == p + q) || (r > 0 && i == n - r - d)) {
    *colour = line_colour();
    return true;
  }
  if (d > 0 && i == n - d) {
    *colour = highlight_colour();
    return true;
  }
  return false;
}

void comp_add_table_headings(int16_t area, const LEAGUE& league) {
  const char* headings[] = {"Pld", "Won<%s - COMMENT - games won>", third_heading(league),
                            "Lst<%s - COMMENT - games lost>", "For", "Ag", "Pts"};
  char text[40];
  for (int c = 0; c < 7; ++c) add_cell(area, PLAYED + c, 0, lang_format(text, headings[c], ""), colour_white);
}

void comp_draw_league_table(COMP* comp, LEAGUE& stage, int32_t top, int32_t bottom) {
  char text[100];
  if (!comp_is_scheduled(&stage)) {
    comp_text_panel(top, bottom, lang_format(text, "The competition has not been scheduled yet."));
    return;
  }
  const int variant = std::clamp(static_cast<int>(comp_cell(COMP_CELL_TABLE_VARIANT)), 0, 2);
  if (stage.meetings != 0) draw_variant_menu(variant, top);
  comp_screens_add_stage_chooser(comp, static_cast<int>(comp_cell(COMP_CELL_STAGE)), top);
  draw_heading(stage, variant, top);
  std::unique_ptr<LEAGUE> sorted(LEAGUE::copy(stage));
  sorted->table_selector = variant;
  sorted->sort_table();
  const int n = sorted->team_count;
  const int line_height = font_line_height(COMP_PAGE_FONT);
  const bool compact = n <= COMPACT_MOST_TEAMS && stage.meetings >= 1 && !is_mls(comp);
  const int table_rows = n + 1 + comp_league_line_count(stage);
  const int32_t table_top = top + 65;
  const int32_t table_bottom = compact ? table_top + table_rows * line_height + 16 : bottom;
  const int visible = compact ? table_rows : std::max(1, static_cast<int>((bottom - top - 81) / line_height));
  const uint8_t* weights = stage.scope == COMP_SCOPE_INTERNATIONAL ? INTERNATIONAL_COLUMNS : NATIONAL_COLUMNS;
  const int16_t table = sm().display().add_area(COMP_PAGE_LEFT, table_top, COMP_PAGE_RIGHT, table_bottom, COLUMNS,
                                                weights, visible, nullptr, 1, 0, -1);
  if (table < 0) return;
  comp_add_table_headings(table, stage);
  const int32_t right = table_rows > visible ? 756 : 778;
  const int extra = carried_games(comp, stage, variant);
  int32_t row = 1;
  for (int i = 0; i < n; ++i) {
    uint16_t colour = 0;
    if (comp_league_line_before(stage, i, n, &colour)) add_line(table, row++, right, colour);
    if (const LEAGUE_TABLE_ROW* r = sorted->table_row(i)) add_club_row(table, row++, i, *r, stage, variant, extra);
  }
  int16_t scrolled = table;
  if (compact) scrolled = draw_stage_fixtures(comp, stage, table_bottom + 5, bottom);
  if (scrolled < 0) return;
  sm().set_area_scroll(scrolled, static_cast<int32_t>(comp_cell(COMP_CELL_TABLE_ROW)));
  comp_set_cell(COMP_CELL_TABLE_AREA, scrolled);
}

bool comp_handle_league_table(int32_t code, intptr_t data, int32_t* result) {
  switch (code) {
    case COMP_CODE_STAGE_ITEM:
      comp_show_stage_round(data);
      *result = screen_redraw;
      return true;
    case COMP_CODE_TABLE_VARIANT:
      *result = 0;
      if (data == comp_cell(COMP_CELL_TABLE_VARIANT)) return true;
      comp_set_cell(COMP_CELL_TABLE_VARIANT, data);
      *result = screen_redraw;
      return true;
    case COMP_CODE_TABLE_ROW:
      *result = open_progress_graph(reinterpret_cast<CLUB*>(data)) ? screen_redraw : 0;
      return true;
    case COMP_CODE_TABLE_FIXTURE: {
      if (!data) return false;
      const auto& f = *reinterpret_cast<const FIXTURE*>(data);
      comp_show_date(!fixture_unplayed(f), fixture_date(f));
      *result = screen_redraw;
      return true;
    }
    default:
      return false;
  }
}
