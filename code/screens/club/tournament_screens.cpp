// A friendly tournament's screens: the configuration dialog of one being arranged (name, Cup or
// League, points, separator, extra time, decider, teams) and the invitations screen of one
// arranged, from which its host's manager invites further clubs.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "code/comp/comp_table.h"
#include "code/comp/friendly.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/game/hooks.h"
#include "code/screens/background.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/parts.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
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

// ---- The configuration dialog ----

enum CONFIG_CELL : int { CF_CONFIG = 0, CF_FIRST = 1, CF_COPY = 2 };
enum CONFIG_CODE : int32_t {
  CF_CANCEL = 1,
  CF_OK = 2,
  CF_TYPE = 3,
  CF_POINTS = 4,
  CF_SEPARATOR = 5,
  CF_EXTRA_TIME = 6,
  CF_DECIDER = 7,
  CF_TEAMS = 8,
  CF_NAME = 15
};

TOURNAMENT_CONFIG* copy() { return reinterpret_cast<TOURNAMENT_CONFIG*>(sm().get_value(CF_COPY)); }

struct OPTION {
  const char* text;
  int value;
  bool cup_grey;
};
struct OPTION_ROW {
  const char* label;
  int32_t code;
  OPTION options[3];
  int count;
};
const OPTION_ROW ROWS[] = {
    {" Type<%s - COMMENT - competition type>", CF_TYPE, {{"League", FRIENDLY_LEAGUE, false}, {"Cup", FRIENDLY_CUP, false}}, 2},
    {" Points For Win",
     CF_POINTS,
     {{"Three<%s - COMMENT - points for a win>", 3, true}, {"Two<%s - COMMENT - points for a win>", 2, true}},
     2},
    {" Separator", CF_SEPARATOR, {{"Goal Diff.", 1, true}, {"Goals For", 2, true}, {"Games Won", 3, true}}, 3},
    {" Extra Time",
     CF_EXTRA_TIME,
     {{"None<%s - COMMENT - no extra time>", 0, false}, {"30 Mins", 2, false}, {"Golden Goal", 128, false}},
     3},
    {" Decider", CF_DECIDER, {{"None<%s - COMMENT - no decider>", 0, true}, {"Pens", 1, false}}, 2},
    {" Teams",
     CF_TEAMS,
     {{"Four<%s - COMMENT - number of teams>", 4, false}, {"Three<%s - COMMENT - number of teams>", 3, true}},
     2},
};

int value_of(const TOURNAMENT_CONFIG& c, int32_t code) {
  switch (code) {
    case CF_TYPE: return c.type;
    case CF_POINTS: return c.win_points;
    case CF_SEPARATOR: return c.separator;
    case CF_EXTRA_TIME: return c.extra_time;
    case CF_DECIDER: return c.decider;
    default: return c.teams;
  }
}

void set_value(TOURNAMENT_CONFIG& c, int32_t code, int value) {
  switch (code) {
    case CF_TYPE: c.type = static_cast<uint8_t>(value == FRIENDLY_CUP ? FRIENDLY_CUP : FRIENDLY_LEAGUE); break;
    case CF_POINTS: c.win_points = static_cast<uint8_t>(value == 2 ? 2 : 3); break;
    case CF_SEPARATOR: c.separator = static_cast<uint8_t>(std::clamp(value, 1, 3)); break;
    case CF_EXTRA_TIME: c.extra_time = static_cast<int16_t>(value == 2 || value == 128 ? value : 0); break;
    case CF_DECIDER: c.decider = static_cast<int16_t>(value ? 1 : 0); break;
    default: c.teams = static_cast<int16_t>(value == 3 ? 3 : 4); break;
  }
}

void config_draw() {
  TOURNAMENT_CONFIG* c = copy();
  if (!c) return;
  const bool cup = c->type == FRIENDLY_CUP;
  // A cup needs a decider and four teams.
  if (cup && c->decider == 0) c->decider = 1;
  if (cup && c->teams == 3) c->teams = 4;
  if (!sm().get_value(CF_FIRST)) sm().display().add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, 0, 0, -1);
  char text[100];
  sm().add_text(150, 120, 650, 150, 0x30, colour_navy, CENTRED, CLUB_PAGE_FONT, colour_white,
                lang_format(text, "Configure Tournament"));
  sm().add_text(160, 170, 330, 190, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, lang_format(text, " Name"));
  setup_edit(340, 170, 640, 190, c->name, FRIENDLY_NAME_SIZE - 1, CF_NAME, false, false);
  int32_t y = 200;
  for (const OPTION_ROW& row : ROWS) {
    sm().add_text(160, y, 330, y + 20, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, lang_format(text, row.label, ""));
    for (int i = 0; i < row.count; ++i) {
      const OPTION& o = row.options[i];
      const int32_t x = 340 + i * 100;
      lang_format(text, o.text, "");
      if (value_of(*c, row.code) == o.value)
        sm().add_text(x, y, x + 95, y + 20, 0x30, colour_yellow, CENTRED, CLUB_PAGE_FONT, colour_black, text);
      else if (cup && o.cup_grey)
        sm().add_text(x, y, x + 95, y + 20, 0x30, colour_dark_grey, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
      else
        sm().add_button(x, y, x + 95, y + 20, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text, row.code,
                        o.value);
    }
    y += 30;
  }
  sm().add_button(160, y + 10, 300, y + 35, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                  lang_format(text, "Cancel"), CF_CANCEL, 0);
  sm().add_button(500, y + 10, 640, y + 35, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                  lang_format(text, "Ok"), CF_OK, 0);
}

int32_t config_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  const intptr_t data = sm().object_data(event);
  auto* config = reinterpret_cast<TOURNAMENT_CONFIG*>(sm().get_value(CF_CONFIG));
  TOURNAMENT_CONFIG* c = copy();
  if (!c || !config) return 0;
  switch (code) {
    case CF_CANCEL:
      if (sm().get_value(CF_FIRST)) {
        // The whole arrangement is abandoned: the date list below is closed with its configuration.
        return screen_close_dialog_chain;
      }
      return screen_close_dialog;
    case CF_OK:
      club_screens_tournament_config_ok(c);
      std::memcpy(config, c, sizeof *c);
      return screen_close_dialog;
    case CF_TYPE:
    case CF_POINTS:
    case CF_SEPARATOR:
    case CF_EXTRA_TIME:
    case CF_DECIDER:
    case CF_TEAMS: set_value(*c, code, static_cast<int>(data)); return screen_redraw_again;
    default: return 0;
  }
}

// ---- The invitations screen ----

enum INVITATIONS_CELL : int { IN_TOURNAMENT = 0, IN_HOST_MANAGER = 1 };
enum INVITATIONS_CODE : int32_t { IN_INVITE = 1, IN_BACK = 2 };

FRIENDLY_TOURNAMENT* shown() { return reinterpret_cast<FRIENDLY_TOURNAMENT*>(sm().get_value(IN_TOURNAMENT)); }

int filled(const FRIENDLY_TOURNAMENT& t) {
  int n = 0;
  for (CLUB* c : t.clubs) n += c ? 1 : 0;
  return n;
}

void invitation_row(int16_t area, int32_t row, const FRIENDLY_TOURNAMENT& t, int place) {
  const CLUB* c = t.clubs[place];
  char text[60];
  sm().add_area_button(area, 0, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT,
                       human_controls_club(c, 0, 1) ? colour_yellow : colour_light_grey, c->short_name, FIXTURE_LINK_CLUB,
                       reinterpret_cast<intptr_t>(c));
  if (club_is_national_side(c)) {
    if (c->nation && c->nation->continent)
      sm().add_area_text(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, c->nation->continent->name);
  } else if (c->nation) {
    const int32_t side = db_main_national_side_id(c->nation->id);
    if (side >= 0 && side < db_club_count)
      sm().add_area_button(area, 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, c->nation->short_name,
                           FIXTURE_LINK_CLUB, reinterpret_cast<intptr_t>(&db_clubs[side]));
    if (c->division) {
      if (comp_table_get(c->division->id))
        sm().add_area_button(area, 2, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, c->division->short_name,
                             FIXTURE_LINK_COMPETITION, reinterpret_cast<intptr_t>(c->division));
      else sm().add_area_text(area, 2, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, c->division->short_name);
    }
  }
  lang_format(text, place == 0 ? "Hosts" : t.answers[place] == PLACE_ACCEPTED ? "Accepted Invitation" : "Waiting For Reply");
  sm().add_area_text(area, 3, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, text);
}

void invitations_draw() {
  FRIENDLY_TOURNAMENT* t = shown();
  if (!t || !t->host) return;
  const bool host_manager = sm().get_value(IN_HOST_MANAGER) != 0;
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(t->host, 1, &fore, &back);
  background_for_club(t->host, 0, 0);
  background_picture();
  char text[60];
  // The name is the host's typed text: a title, never a template.
  sm().add_title(back, fore, t->name);
  sm().add_subtitle(lang_format(text, club_is_national_side(t->host) ? "Invited Nations" : "Invited Clubs"));
  menubar_build(4, 0);
  int32_t top = 145;
  if (host_manager) {
    lang_format(text, "Invite Another");
    if (filled(*t) < t->team_count)
      sm().add_button(660, 120, 780, 140, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text, IN_INVITE, 0);
    else sm().add_text(660, 120, 780, 140, 0x30, colour_dark_grey, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
    top = 170;
  }
  static constexpr uint8_t WEIGHTS[4] = {5, 3, 3, 3};
  const int rows = std::max(1, (519 - top) / std::max(1, font_line_height(CLUB_PAGE_FONT)));
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, CLUB_PAGE_RIGHT, 535, 4, WEIGHTS, rows, nullptr, 1, 0, -1);
  int32_t row = 0;
  for (int place = 0; place < FRIENDLY_PLACES; ++place)
    if (t->clubs[place]) invitation_row(area, row++, *t, place);
  if (host_manager) {
    sm().add_button(110, 550, 230, 575, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey,
                    lang_format(text, "Back"), IN_BACK, 0);
    const bool later = !sm().is_last_screen();
    lang_format(text, "Next");
    if (later)
      sm().add_button(660, 550, 780, 575, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text, screen_forward, 0);
    else sm().add_text(660, 550, 780, 575, 0x30, colour_dark_grey, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
  } else {
    gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
  }
}

int32_t invitations_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  FRIENDLY_TOURNAMENT* t = shown();
  const bool host_manager = sm().get_value(IN_HOST_MANAGER) != 0;
  if (!host_manager || !t) return setup_pass_on(event);
  switch (code) {
    case IN_BACK:
      t->choosing = 0;
      t->reserved = 0;
      return screen_close_dialog;
    case IN_INVITE: {
      if (!t->host || filled(*t) >= t->team_count) return 0;
      const SCREEN* before = sm().current_screen();
      const bool national = club_is_national_side(t->host);
      NATION* nation = t->host->nation;
      if (game_hooks.find_screens_open_team_chooser)
        game_hooks.find_screens_open_team_chooser(national ? 1 : 3, nation ? nation->continent : nullptr, nation);
      if (sm().current_screen() != before) return screen_redraw;
      // While no team chooser opens, the manager goes to the club's screen himself, where
      // "Invite Club" waits; the invitations stay open for him (choosing).
      t->reserved = 0;
      return screen_close_dialog;
    }
    default: return setup_pass_on(event);
  }
}

}  // namespace

void club_screens_tournament_config_ok(TOURNAMENT_CONFIG* c) {
  c->name[sizeof c->name - 1] = '\0';
  // The entry keeps 25 characters of the name.
  c->name[FRIENDLY_NAME_SIZE - 1] = '\0';
  if (!c->name[0]) std::snprintf(c->name, sizeof c->name, "%s", "KZ Cup");
}

void club_screens_open_tournament_config(TOURNAMENT_CONFIG* config, int first) {
  if (!config) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(config_draw, config_events, 1)) return;
  sm().set_value(CF_CONFIG, reinterpret_cast<intptr_t>(config));
  sm().set_value(CF_FIRST, first);
  if (char* working = sm().set_buffer(CF_COPY, sizeof(TOURNAMENT_CONFIG))) std::memcpy(working, config, sizeof *config);
}

void club_screens_open_invitations(FRIENDLY_TOURNAMENT* t, int waiting) {
  if (!t || !t->host) {
    ERROR_REPORT();
    return;
  }
  const STAFF* manager = club_screen_manager();
  const bool host_manager = manager && (manager->club == t->host || manager->national_side == t->host);
  if (!sm().add_screen(invitations_draw, invitations_events, host_manager ? 1 : 0)) return;
  sm().set_value(IN_TOURNAMENT, reinterpret_cast<intptr_t>(t));
  sm().set_value(IN_HOST_MANAGER, host_manager ? 1 : 0);
  if (host_manager) {
    t->choosing = 1;
    t->reserved = waiting;
  }
}
