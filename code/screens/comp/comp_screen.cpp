// The competition screen: the competition's name, its row of tabs, and the referees' panel for a
// club division.
#include "code/screens/comp/comp_screen.h"

#include "code/comp/comp_util.h"
#include "code/database/db_world_records.h"
#include "code/screens/comp/official_stats.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// The screen's cells: the competition record, the stage and round asked for, and the tab shown.
enum : int { CELL_COMP = 0, CELL_STAGE = 1, CELL_ROUND = 2, CELL_TAB = 3 };
enum : intptr_t { TAB_NONE = 0, TAB_REFEREE_STATS = 1 };

constexpr int32_t PANEL_TOP = 200;
constexpr int32_t PANEL_BOTTOM = 535;

const CLUB_COMP* shown_comp() { return reinterpret_cast<const CLUB_COMP*>(sm().get_value(CELL_COMP)); }

bool offers_referee_stats(const CLUB_COMP* comp) { return comp && comp_is_club_division(comp->id); }

void draw_tabs(const CLUB_COMP* comp) {
  if (!offers_referee_stats(comp)) return;
  char text[60];
  const bool chosen = sm().get_value(CELL_TAB) == TAB_REFEREE_STATS;
  lang_format(text, "Referee Stats");
  sm().add_button(110, 165, 260, 190, 0x30, chosen ? colour_navy : colour_grey, 0xC, 1, colour_white, text,
                  COMP_SCREEN_REFEREE_STATS, 0);
}

// The screen's own events: the tabs, then the menu bar's.
int32_t own_events(int16_t event) {
  if (setup_event_code(event) == COMP_SCREEN_REFEREE_STATS) {
    if (sm().get_value(CELL_TAB) == TAB_REFEREE_STATS) return 0;
    sm().set_value(CELL_TAB, TAB_REFEREE_STATS);
    return screen_redraw_again;
  }
  return setup_pass_on(event);
}

}  // namespace

void comp_screen_open(CLUB_COMP* comp, int stage, int round) {
  SCREEN_MANAGER& s = sm();
  if (!comp || !s.add_screen(comp_screen_draw, comp_screen_events, 0)) return;
  s.set_value(CELL_COMP, reinterpret_cast<intptr_t>(comp));
  s.set_value(CELL_STAGE, stage);
  s.set_value(CELL_ROUND, round);
  s.set_value(CELL_TAB, TAB_NONE);
}

void comp_screen_draw() {
  const CLUB_COMP* comp = shown_comp();
  setup_frame(comp ? comp->name : "");
  draw_tabs(comp);
  if (sm().get_value(CELL_TAB) == TAB_REFEREE_STATS && offers_referee_stats(comp)) {
    official_stats_draw(comp, PANEL_TOP, PANEL_BOTTOM);
  } else {
    gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
  }
}

int32_t comp_screen_events(int16_t event) {
  if (sm().get_value(CELL_TAB) == TAB_REFEREE_STATS) return official_stats_click(event, own_events);
  return own_events(event);
}
