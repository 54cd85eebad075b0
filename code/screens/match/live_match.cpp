// The live match screen: both teams in their kit colours with the score, the minute and the
// commentary, its own column of controls (kick off, pause, restart, continue, the two tactics
// buttons and the commentary speed) and the match's panels on tabs. Each idle turn of the screen
// loop asks the match day to move the watched match on and shows what it reports.
#include <cstdio>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_services.h"
#include "code/comp/comp_table.h"
#include "code/database/named_indexes.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_view.h"
#include "code/match_stats/match_record.h"
#include "code/screens/background.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/screens/menubar/menubar.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/sound.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t CENTRED = 0xC, LEFT_ALIGNED = 0x9;
constexpr int32_t BUTTON = 0x1021, PRESSED = 0x1061;
constexpr int16_t COLUMN_FONT = 1, LINE_FONT = 3, TITLE_FONT = 6, SCORE_FONT = 7;
constexpr int32_t LEFT_WHILE_AWAY = -911;  // the paused mark of a viewer who followed a link
constexpr int32_t PANEL_TOP = 80, PANEL_BOTTOM = 545;
constexpr uint8_t SOUND_REQUESTED = 254;  // a channel asked of a joined PC, not answered yet

enum LIVE_MATCH_STATE : int32_t { WAITING = 1, BEFORE_KICK_OFF = 2, AT_BREAK = 3, PLAYING = 4, FINISHED = 5 };
enum LIVE_TAB_NUMBER : int32_t {
  TAB_OVERVIEW = 1,
  TAB_STATS = 2,
  TAB_ZONES = 3,
  TAB_REPORT = 4,
  TAB_HOME_STATS = 6,
  TAB_RATINGS = 7,
  TAB_SCORES = 8,
  TAB_AWAY_STATS = 9,
  TAB_TABLE = 10
};

MATCH_DAY_FIXTURE* viewed() { return match_screens_fixture(sm().get_value(LIVE_FIXTURE)); }
int32_t state() { return static_cast<int32_t>(sm().get_value(LIVE_STATE)); }
int pc() { return sm().current_player; }
bool pc_in_view(int p) { return p >= 0 && p < VIEW_PCS; }

MATCH_EVENT_HANDLER* handler_of(const MATCH_DAY_FIXTURE& f) { return f.engine ? f.engine->get_event_handler() : nullptr; }

// This PC's pause in the view: set with 1 (or the mark of a viewer gone elsewhere) or cleared,
// the count following.
void set_paused(MATCH_VIEW& v, int32_t value) {
  const int p = pc();
  if (!pc_in_view(p) || (v.paused[p] != 0) == (value != 0)) return;
  v.paused[p] = value;
  v.paused_count = static_cast<uint8_t>(value ? v.paused_count + 1 : v.paused_count - 1);
}

// Whether a human manager who plays on this PC runs the club's side in the fixture.
bool human_here(const CLUB* club, uint8_t first_team) {
  STAFF* manager = club_manager(club);
  if (!manager || !human_controls_club(club, 0, first_team, manager)) return false;
  return sm().find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager)) == pc();
}

uint8_t first_team_of(const FIXTURE& f, const CLUB* club) { return club == f.home ? f.home_first_team : f.away_first_team; }

// ---- drawing ----

// "  Rovers", "  Tarvello 'B'" for a nation's second side, "  Rovers Res." for a reserve side.
const char* side_name(const CLUB* club, uint8_t first_team, char* text, size_t size) {
  if (first_team) {
    std::snprintf(text, size, "  %s", club->short_name);
  } else if (club_is_national_side(club)) {
    lang_format(text, size, "  {}<%s - nation name>{} 'B'", club->name_gender, club->name_gender, club->name);
  } else {
    lang_format(text, size, "  {}<%s - Club Name(e.g.Falkirk)>{} Res.", club->short_name_gender,
                club->short_name_gender, club->short_name);
  }
  return text;
}

void add_team_panels(const MATCH_DAY_FIXTURE& f) {
  const FIXTURE& c = f.copy;
  const MATCH_RECORD* r = f.record;
  const bool abandoned = r && r->teams[0].goals == FIXTURE_ABANDONED;
  for (int side = 0; side < 2; ++side) {
    CLUB* club = side == 0 ? c.home : c.away;
    const int32_t x = side == 0 ? 100 : 446;
    uint16_t fore = colour_white, back = colour_navy;
    club_kit_colours(club, r ? r->teams[side].kit : side + 1, &fore, &back);
    char text[120];
    side_name(club, side == 0 ? c.home_first_team : c.away_first_team, text, sizeof text);
    sm().add_text(x, 10, x + 344, 70, 0x10, back, LEFT_ALIGNED, TITLE_FONT, fore, text);
    if (abandoned) {
      std::snprintf(text, sizeof text, "A");
    } else {
      std::snprintf(text, sizeof text, "%d", r ? r->teams[side].goals : 0);
    }
    sm().add_text(x + 299, 15, x + 339, 65, 0, back, CENTRED, SCORE_FONT, fore, text);
    sm().add_button(x, 10, x + 344, 70, 0, 0, 0, 0, 0, "", LIVE_MATCH_TACTICS, reinterpret_cast<intptr_t>(club));
  }
  if (static_cast<int8_t>(c.home_aggregate) < 0) return;
  int home = c.home_aggregate, away = c.away_aggregate;
  if (f.status != PLAY_OVER && r && !abandoned) {
    home += r->teams[0].goals;
    away += r->teams[1].goals;
  }
  uint16_t fore = colour_white, back = colour_navy;
  club_kit_colours(c.home, r ? r->teams[0].kit : 1, &fore, &back);
  char text[60];
  sm().add_text(451, 55, 740, 65, 0, 0, LEFT_ALIGNED, 1, fore,
                lang_format(text, "Agg <%d - score1>-<%d - score2> ", home, away));
}

// Whether the current PC's manager runs a side of the match, or no human runs either.
bool may_choose_speed(const FIXTURE& c) {
  if (slot_manager_controls_club(c.home, 0, c.home_first_team) || slot_manager_controls_club(c.away, 0, c.away_first_team))
    return true;
  return !human_controls_club(c.home, 0, c.home_first_team, nullptr) &&
         !human_controls_club(c.away, 0, c.away_first_team, nullptr);
}

void add_speed_choice(int16_t column, MATCH_DAY_FIXTURE& f) {
  char text[60];
  sm().add_area_text(column, 0, 5, 0, 0, CENTRED, COLUMN_FONT, colour_yellow, lang_format(text, "Commentary\nSpeed"));
  STAFF* manager = match_screens_manager();
  const int16_t setting = human_manager_table ? human_manager_table->get_match_view_setting(manager) : 0;
  static const char* const names[5] = {"  Very Fast", "  Fast", "  Medium<%s - COMMENTARY - medium commentary speed>",
                                       "  Slow", "  Very Slow"};
  for (int k = 0; k < 5; ++k) {
    const bool chosen = setting == LIVE_MATCH_SPEEDS[k];
    lang_format(text, names[k], "");  // the buffer keeps the leading blanks
    sm().add_area_button(column, 0, 6 + k, chosen ? PRESSED : BUTTON, 0, LEFT_ALIGNED, COLUMN_FONT,
                         chosen ? colour_yellow : colour_light_grey, text, LIVE_MATCH_SPEED, LIVE_MATCH_SPEEDS[k]);
  }
  MATCH_EVENT_HANDLER* handler = handler_of(f);
  if (handler && setting > 0 && setting <= 255) handler->delay_percent = static_cast<uint8_t>(setting);
}

int16_t add_state_button(int16_t column, const MATCH_VIEW& view, int16_t object = -1) {
  char text[100];
  int32_t attribute = BUTTON;
  if (!match_screens_state_button_text(static_cast<uint8_t>(state()), &view, text, sizeof text, &attribute)) return -1;
  if (object >= 0) {
    sm().set_object_text(object, text);
    sm().set_object_box_style(object, attribute);
    return object;
  }
  return sm().add_area_button(column, 0, 2, attribute, 0, CENTRED, COLUMN_FONT, colour_light_grey, text,
                              LIVE_MATCH_STATE_BUTTON, 0);
}

void add_column(MATCH_DAY_FIXTURE& f) {
  const FIXTURE& c = f.copy;
  char text[100];
  const int16_t column = menubar_add_column("match.mbr");
  std::snprintf(text, sizeof text, "%d", f.record ? int{f.record->length_minutes} : 0);
  sm().set_value(LIVE_MINUTE, sm().add_area_text(column, 0, 0, PRESSED, 0, CENTRED, COLUMN_FONT, colour_yellow, text));
  menubar_add_arrows(1);
  sm().set_value(LIVE_BUTTON, add_state_button(column, *f.view));
  const auto requested = reinterpret_cast<CLUB*>(sm().get_value(LIVE_TACTICS_CLUB));
  for (int side = 0; side < 2; ++side) {
    CLUB* club = side == 0 ? c.home : c.away;
    lang_format(text, "{}<%s - team>{}\nTactics", club->short_name_gender, club->short_name_gender, club->short_name);
    sm().set_value(LIVE_HOME_TACTICS + side,
                   sm().add_area_button(column, 0, 3 + side, club == requested ? PRESSED : BUTTON, 0, CENTRED,
                                        COLUMN_FONT, colour_light_grey, text, LIVE_MATCH_TACTICS,
                                        reinterpret_cast<intptr_t>(club)));
  }
  if (may_choose_speed(c)) add_speed_choice(column, f);
}

// The stage whose table the League Table tab shows: the fixture's own, or in the US major league
// (only in its first two stages) the conference of the club this PC's manager runs, else of the
// home club. -2 for none.
int table_stage(const FIXTURE& c) {
  const int stage = c.stage_index == 255 ? -1 : static_cast<int8_t>(c.stage_index);
  if (named_index::AMERICAN_MAJOR_LEAGUE < 0 || c.comp_id != named_index::AMERICAN_MAJOR_LEAGUE) return stage;
  if (stage != 0 && stage != 1) return -2;
  const CLUB* club = club_manager(c.away) == match_screens_manager() ? c.away : c.home;
  const int16_t conference = comp_services.usa_mls_conference_of_club ? comp_services.usa_mls_conference_of_club(club) : 0;
  return conference == 1044 ? 1 : conference == 1147 ? 0 : -1;
}

// The stage of the League Table tab: a league stage with an ordinary table; null for none.
COMP* league_table_stage(const FIXTURE& c) {
  COMP* comp = comp_table_get(c.comp_id);
  const int stage = table_stage(c);
  if (stage == -2) return nullptr;
  if (comp && stage >= 0) comp = comp->get_stage(stage);
  const bool offered = comp && comp->kind == COMP_KIND_LEAGUE && comp->comp_record && game_hooks.comp_is_tableless &&
                       !game_hooks.comp_is_tableless(comp->comp_record);
  return offered ? comp : nullptr;
}

void add_tab_bar(const FIXTURE& c, int32_t& top, int32_t& bottom) {
  GUI_ITEM items[9];
  int count = 0;
  auto add = [&](int32_t tab, const char* text) {
    std::snprintf(items[count].text, sizeof items[count].text, "%s", text);
    items[count].code = LIVE_MATCH_TAB;
    items[count++].data = tab;
  };
  char text[100];
  add(1, lang_format(text, "Match Overview"));
  add(2, lang_format(text, "Match Stats"));
  add(3, lang_format(text, "Action Zones"));
  add(4, lang_format(text, "Match Report"));
  add(TAB_HOME_STATS, lang_format(text, "{}<%s - team>{} Stats", c.home->short_name_gender, c.home->short_name_gender,
                                  c.home->short_name));
  add(7, lang_format(text, "Player Ratings"));
  add(8, lang_format(text, "Latest Scores<%s - COMMENT - single line>", ""));
  if (league_table_stage(c)) add(TAB_TABLE, lang_format(text, "League Table"));
  add(TAB_AWAY_STATS, lang_format(text, "{}<%s - team>{} Stats", c.away->short_name_gender, c.away->short_name_gender,
                                  c.away->short_name));
  gui_choice_list(items, count, sm().get_value(LIVE_TAB), &top, &bottom, 0);
}

// The chosen tab's panel between the tab bar and the bottom line.
void add_panel(const FIXTURE& c, int32_t tab, int32_t top, int32_t bottom) {
  switch (tab) {
    case TAB_SCORES: match_screens_add_scores_panel(top, bottom); break;
    case TAB_TABLE: match_screens_add_live_table_panel(league_table_stage(c), top, bottom); break;
    case TAB_OVERVIEW: match_screens_add_overview_panel(top, bottom); break;
    case TAB_STATS: match_screens_add_stats_panel(top, bottom); break;
    case TAB_ZONES: match_screens_add_zones_panel(top, bottom); break;
    case TAB_REPORT: match_screens_add_report_panel(top, bottom); break;
    case TAB_HOME_STATS: match_screens_add_team_stats_panel(0, top, bottom); break;
    case TAB_AWAY_STATS: match_screens_add_team_stats_panel(1, top, bottom); break;
    case TAB_RATINGS: match_screens_add_ratings_panel(top, bottom); break;
    default: break;
  }
}

// The commentary line along the bottom, unless the panel has a box of its own.
void add_commentary_line(MATCH_DAY_FIXTURE& f) {
  if (sm().get_value(LIVE_COMMENTARY) != -1) return;
  const int16_t line = sm().add_text(100, 555, 790, 590, 0, 0, CENTRED, LINE_FONT, colour_white, "");
  sm().set_value(LIVE_COMMENTARY, line);
  MATCH_EVENT_HANDLER* handler = handler_of(f);
  if (sm().get_value(LIVE_EVENT_SHOWN) && handler && f.view->current_event)
    handler->show_event(f.view->current_event, f.record, f.copy.comp_id, line, 690, 0, LINE_FONT, 0);
}

// ---- handling ----

// Shows the event in the commentary object: the overview's box, or the line along the bottom.
void show_current_event(MATCH_DAY_FIXTURE& f) {
  MATCH_EVENT_HANDLER* handler = handler_of(f);
  const auto object = static_cast<int16_t>(sm().get_value(LIVE_COMMENTARY));
  if (!handler || !f.view->current_event || object < 0) return;
  if (sm().get_value(LIVE_TAB) == TAB_OVERVIEW && !f.record->shoot_out) {
    handler->show_event(f.view->current_event, f.record, f.copy.comp_id, object, 610, 1, 5, 0);
  } else {
    handler->show_event(f.view->current_event, f.record, f.copy.comp_id, object, 690, 0, LINE_FONT, 0);
  }
}

// A card, a dismissal or an injury of a human side on this PC asks for its tactics.
void request_for_event(const MATCH_DAY_FIXTURE& f) {
  const MATCH_EVENT* e = f.view->current_event;
  if (!e) return;
  const int id = e->id & 0x7FFF;
  if (!(id >= 8181 && id <= 8184) && id != 8022) return;
  if (e->side != 0 && e->side != 1) return;
  CLUB* club = e->side == 0 ? f.copy.home : f.copy.away;
  if (human_here(club, first_team_of(f.copy, club))) sm().set_value(LIVE_TACTICS_CLUB, reinterpret_cast<intptr_t>(club));
}

struct STEP {
  bool ticked = false, full = false, changed = false;
  uint8_t flags = 0;
};

// Kick off or restart: play goes on for this PC.
void play_on(MATCH_DAY_FIXTURE& f, STEP& step) {
  sm().set_value(LIVE_STATE, PLAYING);
  set_paused(*f.view, 0);
  f.status = PLAY_GOES_ON;
  step.full = true;
}

// One step of the watched match and what it shows.
void tick(MATCH_DAY& day, MATCH_DAY_FIXTURE& f, STEP& step) {
  if (!day.tick_viewed_match(&f)) return;
  MATCH_VIEW& v = *f.view;
  const uint8_t flags = v.display_state;
  step.flags = flags;
  step.ticked = true;
  if (flags & (VIEW_HOME_GOAL | VIEW_AWAY_GOAL)) step.full = true;
  if ((flags & VIEW_NEW_MINUTE) && !step.full) {
    char text[20];
    std::snprintf(text, sizeof text, "%d", int{f.record->length_minutes});
    sm().set_object_text(static_cast<int16_t>(sm().get_value(LIVE_MINUTE)), text);
    step.changed = true;
  }
  if (flags & VIEW_EVENT) {
    if (!step.full) show_current_event(f);
    sm().set_value(LIVE_EVENT_SHOWN, 1);
    request_for_event(f);
    step.changed = true;
  } else if (sm().get_value(LIVE_EVENT_SHOWN)) {
    if (!step.full) sm().set_object_text(static_cast<int16_t>(sm().get_value(LIVE_COMMENTARY)), "");
    sm().set_value(LIVE_EVENT_SHOWN, 0);
    step.changed = true;
  }
  if (flags & VIEW_BREAK) {
    sm().set_value(LIVE_STATE, AT_BREAK);
    set_paused(v, 1);
    step.full = true;
  }
  if (flags & VIEW_OVER) {
    sm().set_value(LIVE_STATE, FINISHED);
    step.full = true;
  }
}

// The state button shows "Paused" while another viewer pauses and this one does not.
void follow_other_pauses(const MATCH_DAY_FIXTURE& f, STEP& step) {
  const MATCH_VIEW& v = *f.view;
  const int p = pc();
  const bool mine = pc_in_view(p) && v.paused[p] != 0;
  const bool shown = sm().get_value(LIVE_OTHERS_PAUSED) != 0;
  const bool others = !mine && v.paused_count > 0;
  if (others == shown) return;
  add_state_button(-1, v, static_cast<int16_t>(sm().get_value(LIVE_BUTTON)));
  sm().set_value(LIVE_OTHERS_PAUSED, others ? 1 : 0);
  step.changed = true;
}

// In a shoot-out each human side on this PC is asked once for its penalty takers.
void request_takers(const MATCH_DAY_FIXTURE& f) {
  if (sm().get_value(LIVE_TACTICS_CLUB) || !f.engine) return;
  const int8_t shoot_out = f.engine->shootout_state;
  if (shoot_out != SHOOT_OUT_LONG_DUE && shoot_out != SHOOT_OUT_PENALTIES_DUE) return;
  for (int side = 0; side < 2 && !sm().get_value(LIVE_TACTICS_CLUB); ++side) {
    CLUB* club = side == 0 ? f.copy.home : f.copy.away;
    if (!sm().get_value(LIVE_HOME_TAKERS + side) && human_here(club, first_team_of(f.copy, club)))
      sm().set_value(LIVE_TACTICS_CLUB, reinterpret_cast<intptr_t>(club));
  }
}

void recolour_tactics_buttons(const MATCH_DAY_FIXTURE& f, const CLUB* requested) {
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = side == 0 ? f.copy.home : f.copy.away;
    sm().set_object_box_style(static_cast<int16_t>(sm().get_value(LIVE_HOME_TACTICS + side)),
                              club == requested ? PRESSED : BUTTON);
  }
}

// A tactics request is served at a stoppage with no event on display; else it waits, its button
// pressed in. A loop code, or 1 when nothing was opened.
int32_t serve_tactics(MATCH_DAY_FIXTURE& f, CLUB* club, STEP& step) {
  if (!club) return 1;
  const bool stoppage = f.engine && f.engine->restart_pending() && !sm().get_value(LIVE_EVENT_SHOWN);
  if (!stoppage) {
    if (reinterpret_cast<CLUB*>(sm().get_value(LIVE_TACTICS_CLUB)) != club) {
      recolour_tactics_buttons(f, club);
      sm().set_value(LIVE_TACTICS_CLUB, reinterpret_cast<intptr_t>(club));
      step.changed = true;
    }
    return 1;
  }
  STAFF* manager = club_manager(club);
  const bool human = manager && human_controls_club(club, 0, first_team_of(f.copy, club), manager);
  if (human && match_screens_manager() != manager)
    sm().swap_managers(sm().entry().manager, reinterpret_cast<MANAGER_KEY>(manager));
  const int second_team = first_team_of(f.copy, club) == 0 ? 1 : 0;
  sm().set_value(LIVE_TACTICS_CLUB, 0);
  const int8_t shoot_out = f.engine->shootout_state;
  const bool takers = (shoot_out == SHOOT_OUT_LONG_DUE || shoot_out == SHOOT_OUT_PENALTIES_DUE) && human_here(club, first_team_of(f.copy, club));
  if (!game_hooks.tactics_screens_open) {
    // No tactics screen yet: the request is answered as if the manager kept his tactics.
    recolour_tactics_buttons(f, nullptr);
    if (takers) sm().set_value(club == f.copy.home ? LIVE_HOME_TAKERS : LIVE_AWAY_TAKERS, 1);
    step.changed = true;
    return 1;
  }
  set_paused(*f.view, 1);
  if (MENUBAR_STATE* bar = menubar_state(nullptr)) bar->live_view_open = 0;
  if (takers) {
    sm().set_value(club == f.copy.home ? LIVE_HOME_TAKERS : LIVE_AWAY_TAKERS, 1);
    game_hooks.tactics_screens_open(club, second_team, f.engine, 0, -1, 1);
  } else {
    const bool allowed = f.status == PLAY_GOES_ON || f.status == PLAY_BREAK || f.status == MATCH_DAY_NOT_STARTED;
    game_hooks.tactics_screens_open(club, second_team, f.engine, allowed ? 1 : 0, -1, 0);
  }
  return screen_redraw;
}

// Leaving the match: this PC's commentary sound and crowd loop stop.
void stop_sounds(const MATCH_DAY_FIXTURE& f) {
  MATCH_EVENT_HANDLER* handler = handler_of(f);
  const int p = pc();
  if (!handler || !pc_in_view(p)) return;
  for (uint8_t* channel : {&handler->event_channel[p], &handler->crowd_channel[p]}) {
    if (*channel == SOUND_NO_SLOT || *channel == SOUND_REQUESTED) continue;
    sm().stop_sound(*channel);
    *channel = SOUND_NO_SLOT;
  }
}

// The state button: kick off, restart, pause and resume, continue.
int32_t press_state_button(MATCH_DAY_FIXTURE& f, STEP& step) {
  switch (state()) {
    case BEFORE_KICK_OFF:
    case AT_BREAK:
      play_on(f, step);
      return 1;
    case PLAYING: {
      const int p = pc();
      set_paused(*f.view, pc_in_view(p) && f.view->paused[p] ? 0 : 1);
      step.full = true;
      return 1;
    }
    case FINISHED:
      stop_sounds(f);
      return screen_close_dialog;
    default:
      return 1;
  }
}

// The panel's refresh after a new minute, none for the tabs rebuilt at their own moments.
void refresh_panel(int32_t tab, const MATCH_DAY_FIXTURE& f) {
  switch (tab) {
    case TAB_OVERVIEW:
      if (!f.record->shoot_out) match_screens_update_overview_panel();
      break;
    case TAB_STATS: match_screens_update_stats_panel(); break;
    case TAB_ZONES: match_screens_update_zones_panel(); break;
    case TAB_HOME_STATS:
    case TAB_AWAY_STATS: match_screens_fill_team_stats_rows(0, -1); break;
    case TAB_RATINGS: match_screens_update_ratings_panel(); break;
    default: break;
  }
}

// The chosen tab's work after a step: the overview is rebuilt after a break or a major event,
// the report after a break (it shows the completed periods); the others refresh their figures.
void tab_work(const MATCH_DAY_FIXTURE& f, STEP& step) {
  if (!step.ticked) return;
  const int32_t tab = static_cast<int32_t>(sm().get_value(LIVE_TAB));
  if (tab == TAB_OVERVIEW && (step.flags & (VIEW_BREAK | VIEW_KEY_EVENT))) step.full = true;
  if (tab == TAB_REPORT && (step.flags & VIEW_BREAK)) step.full = true;
  if (tab == TAB_TABLE) {
    // The table is worked out anew each minute, its scroll position kept.
    sm().set_value(LIVE_TABLE_ROW, sm().area_selection(static_cast<int16_t>(sm().get_value(LIVE_TABLE_AREA))));
    if ((step.flags & VIEW_NEW_MINUTE) && state() != FINISHED) step.full = true;
  }
  if (!(step.flags & VIEW_NEW_MINUTE) || step.full || tab == TAB_REPORT) return;
  refresh_panel(tab, f);
  step.changed = true;
}

// A click that belongs to the chosen tab's panel: a loop code, 0 when it was not the panel's.
int32_t panel_events(int16_t event) {
  switch (sm().get_value(LIVE_TAB)) {
    case TAB_ZONES: return match_screens_handle_zones_panel(event);
    case TAB_SCORES: return match_screens_handle_scores_panel(event);
    case TAB_HOME_STATS:
    case TAB_AWAY_STATS: return match_screens_handle_team_stats_panel(event);
    default: return 0;
  }
}

}  // namespace

int match_screens_open_live_match(STAFF* manager, int32_t fixture) {
  MATCH_DAY_FIXTURE* f = match_screens_fixture(fixture);
  if (!manager || !f || !f->view) {
    ERROR_REPORT();
    return -1;
  }
  const auto key = reinterpret_cast<MANAGER_KEY>(manager);
  const int16_t first = sm().find_player_of_manager(key);
  if (first < 0) return -1;
  const int16_t current = sm().current_player;
  if (!sm().add_screen_to_all(key, match_screens_draw_live_match, match_screens_handle_live_match, 1,
                              match_screens_close_live_match)) {
    sm().current_player = current;
    return -1;
  }
  const intptr_t cells[][2] = {{LIVE_FIXTURE, fixture}, {LIVE_STATE, WAITING}, {LIVE_TAB, TAB_OVERVIEW},
                               {LIVE_MINUTE, -1}, {LIVE_BUTTON, -1}, {LIVE_HOME_TACTICS, -1}, {LIVE_AWAY_TACTICS, -1},
                               {LIVE_EVENT_SHOWN, 0}, {LIVE_COMMENTARY, -1}, {9, -1}, {10, 3}, {11, -1}, {13, -1},
                               {LIVE_GROUP, f->group}, {16, -1}, {17, 1}, {19, 1}, {26, -1}, {28, 1}, {LIVE_BAR, -1}, {LIVE_TABLE_AREA, -1},
                               {35, -1}};
  for (const auto& cell : cells) sm().set_value_all(key, static_cast<int>(cell[0]), cell[1]);
  // The viewer starts paused on the PC the screen opened on, and is ready there.
  sm().current_player = first;
  MATCH_VIEW& v = *f->view;
  if (pc_in_view(first) && v.paused[first] == 0) {
    v.paused[first] = 1;
    ++v.paused_count;
  }
  if (!f->engine && match_day_data && match_day_data->start_viewed_match(f)) sm().set_value(LIVE_STATE, BEFORE_KICK_OFF);
  sm().current_player = current;
  return first;
}

void match_screens_draw_live_match() {
  if (MENUBAR_STATE* bar = menubar_state(nullptr)) bar->live_view_open = 1;
  sm().set_value(LIVE_SNAPSHOT, 0);
  MATCH_DAY_FIXTURE* f = viewed();
  if (!f || !f->view || !f->copy.home || !f->copy.away || state() == WAITING || !f->record) {
    background_set_default(":");
    background_picture();
    return;
  }
  MATCH_VIEW& v = *f->view;
  const int p = pc();
  if (pc_in_view(p) && v.paused[p] == LEFT_WHILE_AWAY) set_paused(v, 0);
  match_screens_choose_background(f->copy);
  add_team_panels(*f);
  add_column(*f);
  int32_t top = PANEL_TOP, bottom = PANEL_BOTTOM;
  add_tab_bar(f->copy, top, bottom);
  sm().set_value(LIVE_COMMENTARY, -1);
  add_panel(f->copy, static_cast<int32_t>(sm().get_value(LIVE_TAB)), top, bottom);
  char text[200];
  match_screens_stadium_line(f->copy, text, sizeof text);
  if (sm().get_value(LIVE_COMMENTARY) != -1) {
    sm().add_text(100, 555, 790, 590, 0, 0, CENTRED, LINE_FONT, colour_white, text);
  } else {
    sm().add_text(100, 545, 790, 560, 0, 0, CENTRED, 1, colour_light_grey, text);
    add_commentary_line(*f);
  }
}

int32_t match_screens_handle_live_match(int16_t event) {
  MATCH_DAY* day = match_day_data;
  MATCH_DAY_FIXTURE* f = viewed();
  if (!day || !f || !f->view) return screen_close_dialog;
  MATCH_VIEW& v = *f->view;
  if (v.played_unwatched) return screen_close_dialog;
  if (state() == WAITING) {
    if (!f->engine) day->start_viewed_match(f);
    if (!f->engine) return v.played_unwatched ? screen_close_dialog : 0;
    sm().set_value(LIVE_STATE, BEFORE_KICK_OFF);
    return screen_redraw_again;
  }
  const int16_t code = sm().object_command(event);
  if (code == LIVE_MATCH_SPEED && event >= 0) {
    MATCH_EVENT_HANDLER* handler = handler_of(*f);
    const auto chosen = static_cast<int16_t>(sm().display().object_data(event));
    if (handler) handler->delay_percent = static_cast<uint8_t>(chosen);
    // The chooser's own setting only: the other viewers keep theirs.
    if (human_manager_table && human_manager_table->get_match_view_setting(match_screens_manager()) != chosen) {
      human_manager_table->set_match_view_setting(chosen, match_screens_manager());
      return screen_redraw_again;
    }
    return 0;
  }
  STEP step;
  CLUB* requested = nullptr;
  // The state button may also come as the pending command of an idle call.
  if (event == -1 && code == 0) {
    STAFF* manager = match_screens_manager();
    if (manager && human_manager_table && human_manager_table->is_on_holiday(manager)) {
      if (state() == BEFORE_KICK_OFF || state() == AT_BREAK) play_on(*f, step);
      // Once he has finished he waits for the others like anyone who pressed Continue.
      if (state() == FINISHED) {
        if (sm().entry().done) return 0;
        stop_sounds(*f);
        return screen_close_dialog;
      }
    }
    if (state() == PLAYING) tick(*day, *f, step);
    follow_other_pauses(*f, step);
    request_takers(*f);
    requested = reinterpret_cast<CLUB*>(sm().get_value(LIVE_TACTICS_CLUB));
  } else if (code == LIVE_MATCH_TACTICS) {
    requested = reinterpret_cast<CLUB*>(sm().display().object_data(event));
  }
  if (requested) {
    const int32_t result = serve_tactics(*f, requested, step);
    if (result != 1) return result;
  } else if (code == LIVE_MATCH_STATE_BUTTON) {
    const int32_t result = press_state_button(*f, step);
    if (result != 1) return result;
  } else if (code == LIVE_MATCH_TAB && event >= 0) {
    const intptr_t tab = sm().display().object_data(event);
    if (tab != sm().get_value(LIVE_TAB)) {
      sm().set_value(LIVE_TAB, tab);
      step.full = true;
    }
  } else if (const int32_t panel = panel_events(event)) {
    return panel;
  } else if (event >= 0) {
    const int32_t result = menubar_handle_common(event);
    if (result == screen_redraw) {
      // The viewer looks elsewhere: the match waits for him until he is back.
      const int p = pc();
      if (pc_in_view(p) && v.paused[p] == 0) set_paused(v, LEFT_WHILE_AWAY);
      if (MENUBAR_STATE* bar = menubar_state(nullptr)) bar->live_view_open = 0;
      return screen_redraw;
    }
    if (result) return result;
  }
  tab_work(*f, step);
  if (step.full) return screen_redraw_again;
  if (step.changed) sm().redraw(0, 0);
  return 0;
}

void match_screens_close_live_match() {
  sm().set_value(LIVE_SNAPSHOT, 0);
  match_screens_free_report_handler();
}
