// The competition screen's frame: its openers and cells, the title, the view bar, the competition
// chooser, Back and Next, the choice of the page drawn in the content rectangle, the events common
// to every view, and closing.
#include "code/screens/comp/comp_screen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/cup.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/comp/league.h"
#include "code/database/club_names.h"
#include "code/database/db_names.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "code/screens/background.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/official_stats.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t DEFAULT_PLAYER_STAT = 17;
constexpr int32_t DEFAULT_TEAM_STAT = 3;
// The view bar's entries: views, the award and the history.
constexpr int32_t ENTRY_VIEW = COMP_CODE_VIEW;
constexpr int32_t ENTRY_AWARD = COMP_CODE_AWARDS;
constexpr int32_t ENTRY_HISTORY = COMP_CODE_HISTORY;
constexpr int MOST_ENTRIES = 11;

// The cells of a new screen; the view and statistic types as given.
void set_initial_cells(CLUB_COMP* record, intptr_t view, int stage, int round, intptr_t player_stat,
                       intptr_t team_stat) {
  SCREEN_MANAGER& s = sm();
  for (int cell = 0; cell < screen_cell_count; ++cell) s.set_value(cell, 0);
  s.set_value(COMP_CELL_RECORD, reinterpret_cast<intptr_t>(record));
  s.set_value(COMP_CELL_VIEW, view);
  s.set_value(COMP_CELL_STAGE, stage);
  s.set_value(COMP_CELL_ROUND, round);
  s.set_value(COMP_CELL_PLAYER_STAT, player_stat);
  s.set_value(COMP_CELL_TEAM_STAT, team_stat);
  s.set_value(COMP_CELL_AVERAGE_STAGE, -1);
  s.set_value(OFFICIAL_STATS_CELL_SORT, 1);
  s.set_value(COMP_CELL_DRAW_TIE, -1);
  s.set_value(COMP_CELL_PLAYER_FILTER, -1);
}

bool push(CLUB_COMP* comp) {
  if (!comp || !comp_table_of(comp)) return false;
  return sm().add_screen(comp_screens_draw_competition, comp_screens_handle_competition, 0, nullptr,
                         comp_screens_close_competition) != 0;
}

// ---- The view bar ----

struct STAGE_COUNTS {
  int leagues = 0;  // league stages
  int rounds = 0;   // over the cup stages, max(arranged rounds, 1)
};

STAGE_COUNTS count_stages(COMP* comp) {
  STAGE_COUNTS n;
  for (int e = -1; e <= comp->last_stage; ++e) {
    if (!comp->has_stage(e)) continue;
    COMP* stage = comp->get_stage(e);
    if (stage->kind == COMP_KIND_LEAGUE) ++n.leagues;
    if (CUP* cup = stage->kind == COMP_KIND_CUP ? cup_cast(stage) : nullptr)
      n.rounds += std::max(comp_cup_arranged_rounds(*cup), 1);
    else if (stage->kind == COMP_KIND_CUP)
      n.rounds += 1;
  }
  return n;
}

const char* first_entry_template(const STAGE_COUNTS& n) {
  if (n.leagues > 0 && n.rounds > 0) return "Stages";
  if (n.leagues > 1 && n.rounds == 0) return "Tables";
  if (n.leagues == 1 && n.rounds == 0) return "Table";
  if (n.leagues == 0 && n.rounds > 1) return "Rounds";
  return "Draw";
}

struct VIEW_BAR {
  GUI_ITEM items[MOST_ENTRIES];
  int count = 0;
  bool offers(intptr_t view) const {
    for (int i = 0; i < count; ++i)
      if (items[i].code == ENTRY_VIEW && items[i].data == view) return true;
    return false;
  }
  void add(const char* text, int32_t kind, intptr_t value) {
    if (count >= MOST_ENTRIES) return;
    GUI_ITEM& item = items[count++];
    lang_format(item.text, sizeof item.text, text, "");
    item.code = kind;
    item.data = value;
  }
};

VIEW_BAR build_view_bar(COMP* comp, CLUB_COMP* record, const STAGE_COUNTS& n) {
  VIEW_BAR bar;
  bar.add(first_entry_template(n), ENTRY_VIEW, COMP_VIEW_TABLE);
  bar.add("Results", ENTRY_VIEW, COMP_VIEW_RESULTS);
  bar.add("Fixtures", ENTRY_VIEW, COMP_VIEW_FIXTURES);
  bar.add("Schedule<%s - COMMENT - competition schedule>", ENTRY_VIEW, COMP_VIEW_SCHEDULE);
  if (comp_offers_qualifiers(comp)) bar.add("Qualifiers", ENTRY_VIEW, COMP_VIEW_QUALIFIERS);
  if (comp_offers_seedings(comp)) bar.add("Seedings", ENTRY_VIEW, COMP_VIEW_SEEDINGS);
  if (comp_offers_average_points(comp)) bar.add("Average Points", ENTRY_VIEW, COMP_VIEW_AVERAGE_POINTS);
  if (comp_offers_stats(comp)) {
    bar.add("Team Stats", ENTRY_VIEW, COMP_VIEW_TEAM_STATS);
    bar.add("Player Stats", ENTRY_VIEW, COMP_VIEW_PLAYER_STATS);
  }
  if (comp_is_club_division(record->id)) bar.add("Referee Stats", ENTRY_VIEW, COMP_VIEW_REFEREE_STATS);
  if (void* award = game_hooks.award_find_comp_award(record)) bar.add("Awards", ENTRY_AWARD, reinterpret_cast<intptr_t>(award));
  if (!FRIENDLY::is_friendly_comp(record) && record->id != named_index::INTER_TOTO_CUP)
    bar.add("History<%s - COMMENT - competition history screen>", ENTRY_HISTORY, 0);
  return bar;
}

// The bar across the top (and, with six entries or more, a second row at the foot); the content
// rectangle's top and bottom follow it.
void draw_view_bar(const VIEW_BAR& bar, int32_t* top, int32_t* bottom) {
  *top = 80;
  *bottom = 545;
  gui_choice_list(bar.items, bar.count, comp_cell(COMP_CELL_VIEW), top, bottom, bar.count < 8);
}

// ---- The pages ----

void draw_table_or_draw(COMP* comp, int32_t top, int32_t bottom) {
  if (comp_cell(COMP_CELL_STAGE) == -2) comp_set_cell(COMP_CELL_STAGE, comp->current_stage());
  const int index = static_cast<int>(comp_cell(COMP_CELL_STAGE));
  if (!comp->has_stage(index)) {
    ERROR_REPORT();
    return;
  }
  COMP* stage = comp->get_stage(index);
  if (CUP* cup = stage->kind == COMP_KIND_CUP ? cup_cast(stage) : nullptr) {
    comp_draw_cup(comp, *cup, top, bottom);
  } else if (LEAGUE* league = stage->kind == COMP_KIND_LEAGUE ? league_cast(stage) : nullptr) {
    comp_draw_league_table(comp, *league, top, bottom);
  } else {
    char text[100];
    comp_text_panel(top, bottom, lang_format(text, "The competition has not been scheduled yet."));
  }
}

void draw_view(COMP* comp, CLUB_COMP* record, int32_t top, int32_t bottom) {
  switch (comp_cell(COMP_CELL_VIEW)) {
    case COMP_VIEW_RESULTS: return comp_draw_results(comp, top, bottom);
    case COMP_VIEW_FIXTURES: return comp_draw_fixtures(comp, top, bottom);
    case COMP_VIEW_SCHEDULE: return comp_draw_schedule(comp, top, bottom);
    case COMP_VIEW_QUALIFIERS: return comp_draw_qualifiers(comp, top, bottom);
    case COMP_VIEW_SEEDINGS: return comp_draw_seedings(comp, top, bottom);
    case COMP_VIEW_AVERAGE_POINTS: return comp_draw_average_points(comp, top, bottom);
    case COMP_VIEW_TEAM_STATS: return comp_draw_team_stats(comp, top, bottom);
    case COMP_VIEW_PLAYER_STATS: return comp_draw_player_stats(comp, top, bottom);
    case COMP_VIEW_REFEREE_STATS: return official_stats_draw(record, top, bottom);
    default: return draw_table_or_draw(comp, top, bottom);
  }
}

// The row-keeping cells of the view's list, before any click acts.
void keep_first_row() {
  switch (comp_cell(COMP_CELL_VIEW)) {
    case COMP_VIEW_TABLE: return comp_keep_first_row(COMP_CELL_TABLE_AREA, COMP_CELL_TABLE_ROW);
    case COMP_VIEW_RESULTS: return comp_keep_first_row(COMP_CELL_RESULTS_AREA, COMP_CELL_RESULTS_ROW);
    case COMP_VIEW_FIXTURES: return comp_keep_first_row(COMP_CELL_FIXTURES_AREA, COMP_CELL_FIXTURES_ROW);
    case COMP_VIEW_SCHEDULE: return comp_keep_first_row(COMP_CELL_SCHEDULE_AREA, COMP_CELL_SCHEDULE_ROW);
    default: return comp_keep_stats_row();
  }
}

// The frame's own codes; true when the event was one of them.
bool handle_frame(CLUB_COMP* record, int32_t code, intptr_t data, int32_t* result) {
  switch (code) {
    case COMP_CODE_CHOOSER:
      comp_screens_open_competition_stage(reinterpret_cast<CLUB_COMP*>(data), -2, -2, true);
      *result = screen_redraw;
      return true;
    case COMP_CODE_VIEW:
      *result = 0;
      if (data == comp_cell(COMP_CELL_VIEW)) return true;
      comp_set_cell(COMP_CELL_VIEW, data);
      *result = screen_redraw;
      return true;
    case COMP_CODE_AWARDS:
      game_hooks.award_screens_open_award(reinterpret_cast<void*>(data));
      *result = screen_redraw;
      return true;
    case COMP_CODE_HISTORY:
      game_hooks.comp_screens_open_history(record);
      *result = screen_redraw;
      return true;
    case COMP_CODE_WRITTEN_HISTORY:
      game_hooks.history_open_screen(comp_display_name(record));
      *result = screen_redraw;
      return true;
    default:
      return comp_handle_print(code, data, result);
  }
}

bool handle_view(COMP* comp, int16_t event, int32_t code, intptr_t data, int32_t* result) {
  switch (comp_cell(COMP_CELL_VIEW)) {
    case COMP_VIEW_RESULTS: return comp_handle_results(code, data, result);
    case COMP_VIEW_FIXTURES: return comp_handle_fixtures(code, data, result);
    case COMP_VIEW_SCHEDULE: return comp_handle_schedule(comp, code, data, result);
    case COMP_VIEW_TABLE:
      return comp_handle_cup(comp, event, code, data, result) || comp_handle_league_table(code, data, result);
    default: return comp_handle_stats(code, data, result) || comp_handle_average_points(code, data, result);
  }
}

}  // namespace

// ---- Openers ----

void comp_screens_open_competition_stage(CLUB_COMP* comp, int stage, int round, bool keep) {
  SCREEN_MANAGER& s = sm();
  intptr_t view = COMP_VIEW_TABLE, player = DEFAULT_PLAYER_STAT, team = DEFAULT_TEAM_STAT;
  if (keep && s.current_screen()) {
    view = s.get_value(COMP_CELL_VIEW);
    player = s.get_value(COMP_CELL_PLAYER_STAT);
    team = s.get_value(COMP_CELL_TEAM_STAT);
  }
  if (!push(comp)) return;
  set_initial_cells(comp, view, stage, round, player, team);
}

void comp_screens_open_competition(CLUB_COMP* comp, int day, int year, bool played) {
  if (!push(comp)) return;
  set_initial_cells(comp, played ? COMP_VIEW_RESULTS : COMP_VIEW_FIXTURES, -2, -2, DEFAULT_PLAYER_STAT,
                    DEFAULT_TEAM_STAT);
  comp_set_cell(played ? COMP_CELL_RESULTS_DAY : COMP_CELL_FIXTURES_DAY, day);
  comp_set_cell(played ? COMP_CELL_RESULTS_YEAR : COMP_CELL_FIXTURES_YEAR, year);
}

// ---- Drawing ----

void comp_screens_draw_competition() {
  SCREEN_MANAGER& s = sm();
  comp_set_cell(COMP_CELL_DRAW_OPEN, 0);
  CLUB_COMP* record = comp_screen_record();
  if (!record) {
    ERROR_REPORT();
    return;
  }
  background_for_comp(record, 0, 0);
  background_picture();
  menubar_build(4, 0);
  uint16_t colour1 = colour_light_grey, colour2 = colour_navy;
  comp_colours(record, &colour1, &colour2);
  s.add_title(colour2, colour1, record->name);
  COMP* comp = comp_screen_comp();
  if (comp) {
    const STAGE_COUNTS counts = count_stages(comp);
    const VIEW_BAR bar = build_view_bar(comp, record, counts);
    const intptr_t view = comp_cell(COMP_CELL_VIEW);
    if (!bar.offers(view)) comp_set_cell(COMP_CELL_VIEW, COMP_VIEW_TABLE);
    comp_add_print_menu(comp, counts.leagues);
    int32_t top = 0, bottom = 0;
    draw_view_bar(bar, &top, &bottom);
    draw_view(comp, record, top, bottom);
    comp_screens_add_comp_menu(record, COMP_CODE_CHOOSER, COMP_CODE_WRITTEN_HISTORY);
  }
  // The referees' panel brings its own Back and Next.
  if (!comp || comp_cell(COMP_CELL_VIEW) != COMP_VIEW_REFEREE_STATS)
    gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
}

// ---- Events ----

int32_t comp_screens_handle_competition(int16_t event) {
  SCREEN_MANAGER& s = sm();
  int32_t result = 0;
  if (event == -1 && comp_answer_print(&result)) return result;
  CLUB_COMP* record = comp_screen_record();
  COMP* comp = comp_screen_comp();
  const int32_t code = event < 0 ? 0 : s.object_command(event);
  const intptr_t data = setup_event_data(event);
  if (event >= 0) keep_first_row();
  if (record && comp && event >= 0 && handle_frame(record, code, data, &result)) return result;
  if (record && comp && handle_view(comp, event, code, data, &result)) return result;
  if (comp && comp_cell(COMP_CELL_VIEW) == COMP_VIEW_REFEREE_STATS) return official_stats_click(event, setup_pass_on);
  return setup_pass_on(event);
}

void comp_screens_close_competition() {
  // Every list lives in an owned block of the screen's cells, which the screen manager frees with
  // the screen; the automatic draw runs only from this screen's own idle calls.
}
