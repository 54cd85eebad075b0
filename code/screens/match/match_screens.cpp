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
#include "code/screens/match/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

MATCH_DAY_SCREENS match_day_screens{match_screens_open_fixtures,     match_screens_open_team_screen,
                                    match_screens_open_waiting,      match_screens_open_live_match,
                                    match_screens_open_latest_scores, match_screens_run_loop};

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// Cell 0 of each screen: the group (fixtures, latest scores) or the fixture (live match) shown.
constexpr int CELL_SHOWN = 0;
constexpr int LINE_HEIGHT = 24;
constexpr int LIST_TOP = 170;
constexpr int LIST_BOTTOM = 520;

// The score as it stands: the live record's while the match is watched, else the fixture's.
bool score_of(const MATCH_DAY_FIXTURE& f, int& home, int& away) {
  if (f.engine && f.record) {
    home = f.record->teams[0].goals;
    away = f.record->teams[1].goals;
    return true;
  }
  const FIXTURE& c = f.copy;
  if (static_cast<int8_t>(c.home_goals) < 0) return false;
  const bool extra = c.home_extra_time != FIXTURE_NOT_PLAYED;
  home = extra ? c.home_extra_time : c.home_goals;
  away = extra ? c.away_extra_time : c.away_goals;
  return true;
}

const char* fixture_line(const MATCH_DAY_FIXTURE& f, char* text, size_t size) {
  const CLUB* h = f.copy.home;
  const CLUB* a = f.copy.away;
  int home = 0, away = 0;
  if (score_of(f, home, away)) {
    return lang_format(text, size, "{}<%s - home team>{} <%d - home score> - <%d - away score> {}<%s - away team>{}",
                       h->short_name_gender, h->short_name_gender, a->short_name_gender, a->short_name_gender,
                       h->short_name, home, away, a->short_name);
  }
  return lang_format(text, size, "{}<%s - home team>{} v {}<%s - away team>{}", h->short_name_gender,
                     h->short_name_gender, a->short_name_gender, a->short_name_gender, h->short_name, a->short_name);
}

// The group's fixtures one a line, under its competition's name.
void draw_group(const char* subtitle) {
  char text[200];
  const MATCH_DAY_GROUP* group = match_screens_group(sm().get_value(CELL_SHOWN));
  setup_frame(lang_format(text, subtitle));
  if (!group) return;
  int y = LIST_TOP;
  for (int32_t i = group->first_fixture; i <= group->last_fixture && y + LINE_HEIGHT <= LIST_BOTTOM; ++i) {
    const MATCH_DAY_FIXTURE* f = match_screens_fixture(i);
    if (!f || !f->copy.home || !f->copy.away) continue;
    sm().add_text(110, y, 780, y + LINE_HEIGHT, 0, colour_black, 0xC, 1, colour_white, fixture_line(*f, text, sizeof text));
    y += LINE_HEIGHT;
  }
}

// Clicks go to the bar, and so does the return from a dialog the bar opened (Exit Game's
// question): its answer is taken there.
bool for_the_bar(int16_t event) { return event >= 0 || sm().returning; }

// ---- Latest scores ----

void latest_scores_draw() { draw_group("Latest Scores"); }

// The background matches move on while the watched ones wait; the scores follow the leading match.
int32_t latest_scores_events(int16_t event) {
  MATCH_DAY* day = match_day_data;
  if (for_the_bar(event)) return setup_pass_on(event);
  if (!day) return 0;
  if (!day->watching()) return screen_leave_loop;
  const int32_t finished = day->finished_count();
  day->tick_viewed_match(nullptr);
  return day->finished_count() != finished ? screen_redraw : 0;
}

// The screen on every PC of the manager; the first player PC it opened on, -1 for none.
int open_on_pcs(STAFF* manager, SCREEN_CALLBACK draw, SCREEN_HANDLER handle, intptr_t shown) {
  if (!manager) return -1;
  const auto key = reinterpret_cast<MANAGER_KEY>(manager);
  const int16_t pc = sm().find_player_of_manager(key);
  if (pc < 0) return -1;
  const int16_t current = sm().current_player;
  sm().add_screen_to_all(key, draw, handle, 0);
  sm().set_value_all(key, CELL_SHOWN, shown);
  sm().current_player = current;
  return pc;
}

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
  open_on_pcs(manager, latest_scores_draw, latest_scores_events, group);
}

void match_screens_run_loop() { sm().monitor(); }

void match_screens_fill_game_hooks(GAME_HOOKS& hooks) { hooks.match_screens_open_result = match_screens_open_result; }
