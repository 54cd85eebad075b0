// The played-fixture screen: a match kept in the store of played matches with both teams and the
// final score, and on tabs the overview, statistics, action zones, report, both teams' player
// statistics and the player ratings, read from the stored record. A team's panel opens the tactics
// that team used in the match.
#include <cstdio>

#include "code/comp/fixture.h"
#include "code/database/club_names.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/screens/background.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/screens/menubar/menubar.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

enum RESULT_TAB : int32_t { OVERVIEW = 1, STATS, ZONES, REPORT, HOME_STATS, RATINGS, AWAY_STATS };
constexpr int32_t CHOOSE_TAB = 1, TEAM_PANEL = 2;
constexpr int RESULT_FAILED = 36;  // the stored match could not be read (reported once)
constexpr int32_t PANEL_TOP = 80, PANEL_BOTTOM = 545;
constexpr int16_t TITLE_FONT = 6, SCORE_FONT = 7;

const FIXTURE* kept_fixture() { return reinterpret_cast<const FIXTURE*>(sm().get_value(RESULT_FIXTURE)); }
const MATCH_RECORD* kept_record() { return reinterpret_cast<const MATCH_RECORD*>(sm().get_value(RESULT_RECORD)); }

// The stored fixture and record, read once into the screen's cells; false when the store no
// longer holds the match.
bool read_stored_match() {
  const auto index = static_cast<int32_t>(sm().get_value(RESULT_INDEX));
  if (!kept_fixture()) {
    auto* fixture = reinterpret_cast<FIXTURE*>(sm().set_buffer(RESULT_FIXTURE, sizeof(FIXTURE)));
    if (!fixture || !match_stats_data || !match_stats_data->get_fixture(index, fixture)) {
      sm().set_value(RESULT_FIXTURE, 0);
      return false;
    }
  }
  if (!kept_record()) {
    auto* record = reinterpret_cast<MATCH_RECORD*>(sm().set_buffer(RESULT_RECORD, sizeof(MATCH_RECORD)));
    const FIXTURE& f = *kept_fixture();
    if (!record || !match_stats_data->match_is_fixture(index, f.home_id, f.away_id, f.day, f.year) ||
        !match_stats_data->read_match(index, record)) {
      sm().set_value(RESULT_RECORD, 0);
      return false;
    }
  }
  return true;
}

void add_team_panels(const FIXTURE& f, const MATCH_RECORD& r) {
  const bool abandoned = r.teams[0].goals == FIXTURE_ABANDONED;
  for (int side = 0; side < 2; ++side) {
    CLUB* club = side == 0 ? f.home : f.away;
    if (!club) continue;
    const int32_t x = side == 0 ? 100 : 446;
    uint16_t fore = colour_white, back = colour_navy;
    club_kit_colours(club, r.teams[side].kit, &fore, &back);
    char text[120];
    std::snprintf(text, sizeof text, "  %s", club->short_name);
    sm().add_text(x, 10, x + 344, 70, 0x10, back, 0x9, TITLE_FONT, fore, text);
    if (abandoned) lang_format(text, "A<%s - COMMENT - Match Abandoned>", "");
    else std::snprintf(text, sizeof text, "%d", r.teams[side].goals);
    sm().add_text(x + 299, 15, x + 339, 65, 0, back, 0xC, SCORE_FONT, fore, text);
    sm().add_button(x, 10, x + 344, 70, 0, 0, 0, 0, 0, "", TEAM_PANEL, reinterpret_cast<intptr_t>(club));
  }
  if (static_cast<int8_t>(f.home_aggregate) < 0) return;
  uint16_t fore = colour_white, back = colour_navy;
  club_kit_colours(f.home, r.teams[0].kit, &fore, &back);
  char text[60];
  sm().add_text(451, 55, 740, 65, 0, 0, 0x9, 1, fore,
                lang_format(text, "Agg <%d - score1>-<%d - score2> ", f.home_aggregate, f.away_aggregate));
}

void add_tab_bar(const FIXTURE& f, int32_t& top, int32_t& bottom) {
  GUI_ITEM items[7];
  auto team = [](const CLUB* club, char* text, size_t size) {
    return club ? lang_format(text, size, "{}<%s - team>{} Stats", club->short_name_gender, club->short_name_gender,
                              club->short_name)
                : text;
  };
  for (int k = 0; k < 7; ++k) {
    items[k].code = CHOOSE_TAB;
    items[k].data = k + 1;
  }
  lang_format(items[0].text, "Match Overview");
  lang_format(items[1].text, "Match Stats");
  lang_format(items[2].text, "Action Zones");
  lang_format(items[3].text, "Match Report");
  team(f.home, items[4].text, sizeof items[4].text);
  lang_format(items[5].text, "Player Ratings");
  team(f.away, items[6].text, sizeof items[6].text);
  gui_choice_list(items, 7, sm().get_value(LIVE_TAB), &top, &bottom, 0);
}

void add_panel(int32_t tab, int32_t top, int32_t bottom) {
  switch (tab) {
    case OVERVIEW: match_screens_add_overview_panel(top, bottom); break;
    case STATS: match_screens_add_stats_panel(top, bottom); break;
    case ZONES: match_screens_add_zones_panel(top, bottom); break;
    case REPORT: match_screens_add_report_panel(top, bottom); break;
    case HOME_STATS: match_screens_add_team_stats_panel(0, top, bottom); break;
    case AWAY_STATS: match_screens_add_team_stats_panel(1, top, bottom); break;
    default: match_screens_add_ratings_panel(top, bottom); break;
  }
}

// The tactics the side used in the match, read only.
int32_t open_tactics(CLUB* club) {
  const FIXTURE* f = kept_fixture();
  if (!club || !f || !game_hooks.tactics_screens_open) return 0;
  const uint8_t first_team = club == f->home ? f->home_first_team : f->away_first_team;
  const auto index = static_cast<int32_t>(sm().get_value(RESULT_INDEX));
  return game_hooks.tactics_screens_open(club, first_team == 0 ? 1 : 0, nullptr, 0, index, 0) ? screen_redraw : 0;
}

}  // namespace

void match_screens_open_result(int32_t index) {
  if (!sm().add_screen(match_screens_draw_result, match_screens_handle_result, 0, nullptr, match_screens_close_result))
    return;
  const intptr_t cells[][2] = {{LIVE_FIXTURE, -1}, {LIVE_TAB, RATINGS}, {LIVE_STATS, -1},     {LIVE_ZONE_VIEW, 3},
                               {LIVE_ZONES, -1},   {LIVE_RATINGS, -1},  {LIVE_TEAM_ROWS, -1}, {LIVE_TEAM_PAGE, 1},
                               {RESULT_INDEX, index}, {LIVE_BAR, -1},   {LIVE_ZONE_CHOICES, -1}};
  for (const auto& cell : cells) sm().set_value(static_cast<int>(cell[0]), cell[1]);
}

void match_screens_draw_result() {
  sm().set_value(LIVE_SNAPSHOT, 0);
  if (sm().get_value(RESULT_FAILED) || !read_stored_match()) {
    // Reported once; the screen then only says so.
    if (!sm().get_value(RESULT_FAILED)) ERROR_REPORT();
    sm().set_value(RESULT_FAILED, 1);
    background_set_default(":");
    background_picture();
    menubar_build(4, 0);
    char text[80];
    match_screens_no_data(PANEL_TOP, PANEL_BOTTOM, lang_format(text, "This match is no longer stored."));
    gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
    return;
  }
  const FIXTURE& f = *kept_fixture();
  const MATCH_RECORD& r = *kept_record();
  match_screens_choose_background(f);
  add_team_panels(f, r);
  menubar_build(4, 0);
  int32_t top = PANEL_TOP, bottom = PANEL_BOTTOM;
  add_tab_bar(f, top, bottom);
  add_panel(static_cast<int32_t>(sm().get_value(LIVE_TAB)), top, bottom);
  gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
}

int32_t match_screens_handle_result(int16_t event) {
  const int16_t code = event >= 0 ? sm().object_command(event) : 0;
  const intptr_t data = event >= 0 ? sm().display().object_data(event) : 0;
  if (code == CHOOSE_TAB) {
    if (data == sm().get_value(LIVE_TAB) || data < OVERVIEW || data > AWAY_STATS) return 0;
    sm().set_value(LIVE_TAB, data);
    return screen_redraw_again;
  }
  if (code == TEAM_PANEL) return open_tactics(reinterpret_cast<CLUB*>(data));
  const intptr_t tab = sm().get_value(LIVE_TAB);
  if (tab == ZONES) {
    if (const int32_t result = match_screens_handle_zones_panel(event)) return result;
  } else if (tab == HOME_STATS || tab == AWAY_STATS) {
    if (const int32_t result = match_screens_handle_team_stats_panel(event)) return result;
  }
  if (const int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}

void match_screens_close_result() {
  match_screens_free_report_handler();
  sm().set_value(LIVE_SNAPSHOT, 0);
  sm().set_value(RESULT_FIXTURE, 0);
  sm().set_value(RESULT_RECORD, 0);
}
