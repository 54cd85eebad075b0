// The league progress graph: a copy of the league's table sorted by the overall standings, the
// plotted clubs' positions game by game, and the list of the table's clubs to choose them from.
#include "code/screens/comp/progress_graph.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/comp/league.h"
#include "code/comp/round_codes.h"
#include "code/comp/tableless.h"
#include "code/database/club_names.h"
#include "code/database/db_world_records.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/plot.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t LIST_FONT = 2;
const uint8_t LIST_WIDTHS[2] = {3, 10};

LEAGUE* shown_stage() { return reinterpret_cast<LEAGUE*>(sm().get_value(PROGRESS_CELL_STAGE)); }
const CLUB* plotted(int cell) { return reinterpret_cast<const CLUB*>(sm().get_value(cell)); }

// The league's table as a copy sorted by the overall standings; the league itself is not touched.
struct SORTED_COPY {
  struct FREE {
    void operator()(LEAGUE* l) const { delete l; }
  };
  std::unique_ptr<LEAGUE, FREE> league;
  explicit SORTED_COPY(const LEAGUE& source) : league(LEAGUE::copy(source)) {
    if (!league || !league->table) return;
    league->table_selector = 0;
    league->sort_table();
  }
  int count() const { return league && league->table ? league->team_count : 0; }
  LEAGUE_TABLE_ROW& row(int i) const { return league->table[i]; }
};

uint16_t series_colour(int series) { return series == 0 ? colour_yellow : colour_light_cyan; }

void draw_frame(LEAGUE& stage) {
  CLUB_COMP* comp = stage.comp_record;
  uint16_t fore = 0, back = 0;
  comp_colours(comp, &fore, &back);
  background_for_comp(comp, 0, 0);
  background_picture();
  menubar_build(4, 0);
  sm().add_title(back, fore, comp ? comp->name : "");
  char text[200], name[200];
  if (stage.stage_code) {
    comp_round_name(name, sizeof name, stage.stage_code, 0);
    lang_format(text, "<%s - table name> Progress", name);
  } else {
    lang_format(text, "League Progress");
  }
  sm().add_subtitle(text);
}

void draw_graph(const SORTED_COPY& sorted, int32_t rounds) {
  sm().display().add_area(110, 145, 615, 535, 1, nullptr, 1, nullptr, 0x20, colour_dark_grey, -1);
  const int32_t teams = std::max(sorted.count(), 1);
  PLOT plot(1, teams, std::max<int32_t>(rounds, 1), 1, 2);
  int series = 0;
  for (int cell : {PROGRESS_CELL_FIRST, PROGRESS_CELL_SECOND}) {
    const CLUB* club = plotted(cell);
    const LEAGUE_TABLE_ROW* row = club ? sorted.league->find_row(club) : nullptr;
    if (!row) continue;
    const int played = std::clamp<int>(row->total.played, 0, std::max<int32_t>(rounds, 0));
    plot.add_series(played, series_colour(cell == PROGRESS_CELL_FIRST ? 0 : 1), club->short_name);
    for (int g = 0; g < played && row->position_history; ++g) plot.add_point(series, g + 1, row->position_history[g] + 1);
    ++series;
  }
  char played[100], position[100];
  plot.draw(115, 150, 605, 530, lang_format(played, "Played<%s - COMMENT - games played>", ""),
            lang_format(position, "Position<%s - COMMENT - league position>", ""));
}

void draw_list(const SORTED_COPY& sorted) {
  SCREEN_MANAGER& s = sm();
  const int rows = 380 / std::max(1, font_line_height(LIST_FONT));
  const int16_t area = s.display().add_area(620, 145, 780, 535, 2, LIST_WIDTHS, rows, nullptr, 1, 0, -1);
  if (area < 0) return;
  for (int i = 0; i < sorted.count(); ++i) {
    const LEAGUE_TABLE_ROW& r = sorted.row(i);
    if (!r.club) continue;
    const uint16_t colour = r.club == plotted(PROGRESS_CELL_FIRST)    ? series_colour(0)
                            : r.club == plotted(PROGRESS_CELL_SECOND) ? series_colour(1)
                                                                       : colour_light_grey;
    char name[100];
    std::snprintf(name, sizeof name, "  %s", r.club->short_name);
    const auto data = reinterpret_cast<intptr_t>(r.club);
    s.add_area_button(area, 0, i, 0, 0, 0x1, LIST_FONT, colour, utils_ordinal_text(static_cast<uint32_t>(i + 1), 3),
                      PROGRESS_GRAPH_PICK, data);
    s.add_area_button(area, 1, i, 0, 0, 0x1, LIST_FONT, colour, name, PROGRESS_GRAPH_PICK, data);
  }
  s.set_area_scroll(area, static_cast<int32_t>(s.get_value(PROGRESS_CELL_LIST_ROW)));
  s.set_value(PROGRESS_CELL_LIST_AREA, area);
}

// A club picked from the list: it leaves the graph when plotted first; else it becomes the first
// club while that place is empty; else it takes the second place, or leaves it when it held it.
void pick(const CLUB* club) {
  SCREEN_MANAGER& s = sm();
  const auto value = reinterpret_cast<intptr_t>(club);
  if (club == plotted(PROGRESS_CELL_FIRST)) {
    s.set_value(PROGRESS_CELL_FIRST, 0);
  } else if (!plotted(PROGRESS_CELL_FIRST) && club != plotted(PROGRESS_CELL_SECOND)) {
    s.set_value(PROGRESS_CELL_FIRST, value);
  } else {
    s.set_value(PROGRESS_CELL_SECOND, club == plotted(PROGRESS_CELL_SECOND) ? 0 : value);
  }
}

}  // namespace

int comp_screens_find_progress_rows(const FIXTURE* fixture, LEAGUE** stage, LEAGUE_TABLE_ROW** home,
                                    LEAGUE_TABLE_ROW** away) {
  if (!fixture || !stage || !home || !away) {
    ERROR_REPORT();
    return 0;
  }
  *stage = nullptr;
  *home = *away = nullptr;
  COMP* comp = comp_table_get(fixture->comp_id);
  const int index = static_cast<int8_t>(fixture->stage_index);
  if (!comp || !comp->has_stage(index < 0 ? -1 : index)) return 0;
  LEAGUE* league = league_cast(comp->get_stage(index < 0 ? -1 : index));
  if (!league) return 0;
  *stage = league;
  *home = league->find_row(fixture->home);
  *away = league->find_row(fixture->away);
  return !comp_is_tableless(fixture->comp) && *home && *away ? 1 : 0;
}

void comp_screens_open_progress_graph(const FIXTURE* fixture) {
  LEAGUE* stage = nullptr;
  LEAGUE_TABLE_ROW *home = nullptr, *away = nullptr;
  if (!fixture) {
    ERROR_REPORT();
    return;
  }
  const int found = comp_screens_find_progress_rows(fixture, &stage, &home, &away);
  if (!stage || (!found && !home && !away)) {
    ERROR_REPORT();
    return;
  }
  SCREEN_MANAGER& s = sm();
  if (!s.add_screen(comp_screens_draw_progress_graph, comp_screens_handle_progress_graph, 0)) return;
  // The cells keep the clubs, not their rows: the rows move whenever the league sorts its table.
  s.set_value(PROGRESS_CELL_STAGE, reinterpret_cast<intptr_t>(stage));
  s.set_value(PROGRESS_CELL_FIRST, home ? reinterpret_cast<intptr_t>(home->club) : 0);
  s.set_value(PROGRESS_CELL_SECOND, away ? reinterpret_cast<intptr_t>(away->club) : 0);
}

void comp_screens_draw_progress_graph() {
  SCREEN_MANAGER& s = sm();
  LEAGUE* stage = shown_stage();
  if (!stage) {
    ERROR_REPORT();
    background_picture();
    menubar_build(4, 0);
    gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
    return;
  }
  draw_frame(*stage);
  const SORTED_COPY sorted(*stage);
  if (sorted.count() > 0) {
    draw_graph(sorted, stage->rounds);
    draw_list(sorted);
  }
  gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
}

int32_t comp_screens_handle_progress_graph(int16_t event) {
  SCREEN_MANAGER& s = sm();
  if (event >= 0) {
    const auto area = static_cast<int16_t>(s.get_value(PROGRESS_CELL_LIST_AREA));
    if (area > 0) s.set_value(PROGRESS_CELL_LIST_ROW, s.area_selection(area));
    if (s.object_command(event) == PROGRESS_GRAPH_PICK) {
      pick(reinterpret_cast<const CLUB*>(s.display().object_data(event)));
      return screen_redraw_again;
    }
  }
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
