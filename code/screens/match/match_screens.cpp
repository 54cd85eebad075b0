// The match day's screens as far as they live here: the latest scores while the watched matches
// run, opened on every PC of the manager; the openers the match day calls and what the other
// match screens' files share.
#include "code/screens/match/match_screens.h"

#include <cstddef>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_view.h"
#include "code/match_stats/match_record.h"
#include "code/screens/background.h"
#include "code/screens/match/parts.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"

MATCH_DAY_SCREENS match_day_screens{match_screens_open_fixtures,     match_screens_open_team_screen,
                                    match_screens_open_waiting,      match_screens_open_live_match,
                                    match_screens_open_latest_scores, match_screens_run_loop};

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t PANEL_TOP = 80, PANEL_BOTTOM = 535;

// A manager on holiday follows the scores while the leading watched match goes on: his activity
// clock keeps up, so the menu bar does not finish his turn meanwhile.
void keep_holiday_clock() {
  STAFF* manager = match_screens_manager();
  const MATCH_DAY_FIXTURE* lead = match_day_data ? match_day_data->leading_viewed() : nullptr;
  if (!manager || !lead || lead->status == PLAY_OVER || lead->status == PLAY_ABANDONED) return;
  if (game_hooks.human_is_on_holiday && game_hooks.human_is_on_holiday(manager) && game_hooks.human_set_activity_clock)
    game_hooks.human_set_activity_clock(static_cast<int32_t>(utils_clock()), manager);
}

// Clicks go to the bar, and so does the return from a dialog the bar opened (Exit Game's
// question): its answer is taken there.
bool for_the_bar(int16_t event) { return event >= 0 || sm().returning; }

}  // namespace

MATCH_DAY_FIXTURE* match_screens_fixture(intptr_t index) {
  MATCH_DAY* day = match_day_data;
  return day && index >= 0 && index < day->fixture_count() ? &day->fixture(static_cast<int32_t>(index)) : nullptr;
}

const MATCH_DAY_GROUP* match_screens_group(intptr_t index) {
  MATCH_DAY* day = match_day_data;
  return day && index >= 0 && index < static_cast<intptr_t>(day->groups().size())
             ? &day->groups()[static_cast<size_t>(index)]
             : nullptr;
}

int32_t match_screens_fixture_index(const MATCH_DAY_FIXTURE* fixture) {
  MATCH_DAY* day = match_day_data;
  if (!day || !fixture || day->fixture_count() == 0) return -1;
  const MATCH_DAY_FIXTURE* first = &day->fixture(0);
  const ptrdiff_t index = fixture - first;
  return index >= 0 && index < day->fixture_count() ? static_cast<int32_t>(index) : -1;
}

STAFF* match_screens_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }

// The page of the group on the PCs of every playing human manager.
int match_screens_open_fixtures(int32_t group) {
  int opened = 0;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    STAFF* m = human_manager_record(h);
    if (m && m->record_state != 0 && match_screens_open_day_fixtures(m, group)) opened = 1;
  }
  return opened;
}

// Before his watched match a manager with a side sees his club screen, from which Continue Game
// leads through the team-selection check to the match.
int match_screens_open_team_screen(STAFF* manager, int32_t) {
  if (!manager) return -1;
  SCREEN_MANAGER& s = sm();
  const int16_t pc = s.find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager));
  if (pc < 0) return -1;
  const int16_t current = s.current_player;
  s.current_player = pc;
  game_hooks.club_screens_open_club_for_manager(manager, 0);
  s.current_player = current;
  return pc;
}

void match_screens_open_latest_scores(STAFF* manager, int32_t group) {
  const int16_t pc = manager ? sm().find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager)) : -1;
  if (!manager || !match_screens_group(group)) {
    ERROR_REPORT();
    return;
  }
  if (pc < 0) return;
  const auto key = reinterpret_cast<MANAGER_KEY>(manager);
  const int16_t current = sm().current_player;
  sm().add_screen_to_all(key, match_screens_draw_latest_scores, match_screens_handle_latest_scores, 0);
  const intptr_t cells[][2] = {{LIVE_FIXTURE, -1},    {LIVE_GROUP, group},    {LIVE_SCORES_ROWS, 0},
                               {LIVE_SCORES_FIRST, -1}, {LIVE_SCORES_PAGE, 1}, {LIVE_SCORES_HOLD, 0},
                               {LIVE_SCORES_PAGES, 1},  {LIVE_SCORES_CLOCK, 0}};
  for (const auto& cell : cells) sm().set_value_all(key, static_cast<int>(cell[0]), cell[1]);
  sm().current_player = current;
}

void match_screens_draw_latest_scores() {
  const MATCH_DAY_GROUP* group = match_screens_group(sm().get_value(LIVE_GROUP));
  const MATCH_DAY_FIXTURE* first = group ? match_screens_fixture(group->first_fixture) : nullptr;
  if (!first || !background_for_comp(first->copy.comp, 0, 1)) background_set_default(":");
  background_picture();
  menubar_build(4, 0);
  char text[100];
  sm().add_title(game_hooks.setup_text_colour(0), game_hooks.setup_text_colour(1),
                 lang_format(text, "Latest Scores<%s - COMMENT - single line>", ""));
  if (group) match_screens_add_scores_panel(PANEL_TOP, PANEL_BOTTOM);
  gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
}

// The background matches move on while the watched ones wait; the scores follow the leading match
// and the pages turn by themselves.
int32_t match_screens_handle_latest_scores(int16_t event) {
  keep_holiday_clock();
  if (event >= 0 && !sm().returning) {
    if (const int32_t result = match_screens_handle_scores_panel(event)) return result;
  }
  MATCH_DAY* day = match_day_data;
  if (for_the_bar(event)) return setup_pass_on(event);
  if (!day) return 0;
  if (!day->watching()) return screen_leave_loop;
  day->tick_viewed_match(nullptr);
  return match_screens_handle_scores_panel(-1);
}

void match_screens_run_loop() { sm().monitor(); }

void match_screens_fill_game_hooks(GAME_HOOKS& hooks) {
  hooks.match_screens_open_result = match_screens_open_result;
  hooks.match_screens_open_latest_scores = match_screens_open_latest_scores;
}
