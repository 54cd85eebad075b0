// The profile screen's frame: title, the vote button, tabs, the born line with nationality and
// caps, the profile-choice drop-down, the bottom line, the tab's page and Back/Next. Drawing
// changes no record: what it adjusts (a non-player's squad field) it adjusts in a copy.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "code/comp/squad_manager.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/database/positions.h"
#include "code/game/hooks.h"
#include "code/people/people.h"
#include "code/screens/background.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/menubar/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/staff/profile_actions.h"
#include "code/screens/staff/profile_history.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/text/nation_adjectives.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LINK_CLUB = 2005;
constexpr int32_t CENTRED = 12;
constexpr int32_t LEFT = 0x9;
constexpr int HEADER_FONT = 2;

int cell(int n) { return static_cast<int>(sm().get_value(n)); }

// The title's text, its link and its colours; false for a person without a nation.
bool build_title(const STAFF& p, int context, COMP_TEXT& text, uint16_t* fore, uint16_t* back) {
  char name[NAME_BUFFER_MINIMUM] = "", line[400];
  staff_name(&p, name, sizeof name, 1);
  const CLUB* side = nullptr;
  const bool reserves = (p.squad_flags & SQUAD_RESERVES) && p.club && human_controls_club(p.club, 0, 0);
  if (context == PROFILE_AS_CLUB && p.club) {
    side = p.club;
    club_kit_colours(side, 1, fore, back);
    const int number = squad_uses_numbers(side, nullptr) ? std::abs(squad_player_number(&p, side)) : 0;
    const int g = side->short_name_gender;
    if (number)
      lang_format(line, reserves ? "<%d - squad number>. <%s - player> ({}<%s - club>{} Reserves)"
                                 : "<%d - squad number>. <%s - player> ({}<%s - club>{})",
                  g, g, number, name, side->short_name);
    else
      lang_format(line, reserves ? "<%s - player> ({}<%s - club>{} Reserves)" : "<%s - player> ({}<%s - club>{})", g, g,
                  name, side->short_name);
  } else if ((p.national_job == JOB_MANAGER && p.club_job != JOB_MANAGER) || context == PROFILE_AS_NATIONAL) {
    const bool manages_side = p.national_job == JOB_MANAGER && p.club_job != JOB_MANAGER;
    club_kit_colours(p.national_side, 1, fore, back);
    side = manages_side || !p.club ? p.national_side : p.club;
    lang_format(line, "<%s - player> ({}<%s - club>{})", side->short_name_gender, side->short_name_gender, name,
                side->short_name);
  } else {
    if (!p.nation) return false;
    club_kit_colours(nation_national_side(p.nation), 1, fore, back);
    if (p.player && staff_retirement_state(&p) == 2)
      lang_format(line, "<%s - player> (Retired)", name);
    else
      std::snprintf(line, sizeof line, "%s", name);
  }
  text.set_text(line);
  if (side) text.add_link(side->short_name, LINK_CLUB, const_cast<CLUB*>(side));
  return true;
}

bool draw_title(const STAFF& p, int context) {
  COMP_TEXT text;
  uint16_t fore = colour_white, back = colour_navy;
  if (!build_title(p, context, text, &fore, &back)) return false;
  sm().set_value(PROFILE_CELL_TITLE_FORE, fore);
  sm().set_value(PROFILE_CELL_TITLE_BACK, back);
  // The band is an area, drawn before the text's area (free objects are drawn over every area).
  sm().display().add_area(100, 10, 790, 70, 1, nullptr, 1, nullptr, 0x30, back, -1);
  const int font = font_text_width(7, text.text()) >= 690 ? 6 : 7;
  const int16_t area = sm().display().add_area(100, 25, 790, 55, 1, nullptr, 1, nullptr, 1, 0, -1);
  int32_t row = 0;
  text.draw(area, 100, 790, &row, static_cast<int16_t>(font), fore, COMP_TEXT_CENTRED, 0);
  return true;
}

// The vote button; whether it stands.
bool draw_vote_button(STAFF* p) {
  auto* manager = reinterpret_cast<STAFF*>(sm().entry().manager);
  void* award = game_hooks.award_vote_invitation(manager, p);
  if (!award || game_hooks.award_get_vote(award, manager) != -1) return false;
  char text[60];
  sm().add_button(660, 4, 785, 24, 0x30, colour_navy, CENTRED, 1, colour_white, profile_text(text, sizeof text, "Vote For Award"),
                  PROFILE_VOTE, reinterpret_cast<intptr_t>(award));
  return true;
}

void draw_tabs(const STAFF& p, int32_t* top, int32_t* bottom) {
  static const char* const names[] = {"Profile", "Injuries & Bans", "Contract", "Transfer", "History"};
  GUI_ITEM items[5];
  int count = 0;
  for (int tab = PROFILE_TAB_PROFILE; tab <= PROFILE_TAB_HISTORY; ++tab) {
    if (!profile_tab_shown(&p, tab)) continue;
    GUI_ITEM& item = items[count++];
    lang_format(item.text, sizeof item.text, names[tab - 1]);
    const bool available = profile_tab_available(&p, tab);
    item.code = available ? PROFILE_TAB_CODE : 0;
    item.data = tab;
    if (!available) item.text_colour = colour_dark_grey;
  }
  *top = 80;
  *bottom = 545;
  gui_choice_list(items, count, cell(PROFILE_CELL_TAB), top, bottom, 0);
}

// The nationality: the adjective, with the second one after a slash where it is shown; each a
// link to its national side.
void add_nationality(const STAFF& p, COMP_TEXT& links, char* out, size_t size) {
  char first[60] = "", second[60] = "";
  nation_adjective(p.nation, first, sizeof first, 0);
  first[0] = static_cast<char>(utils_upper_char(static_cast<unsigned char>(first[0])));
  if (first[0]) links.add_link(first, LINK_CLUB, nation_national_side(p.nation));
  if (profile_shows_second_nation(&p)) {
    nation_adjective(p.second_nation, second, sizeof second, 0);
    second[0] = static_cast<char>(utils_upper_char(static_cast<unsigned char>(second[0])));
    if (second[0]) links.add_link(second, LINK_CLUB, nation_national_side(p.second_nation));
  }
  if (second[0])
    std::snprintf(out, size, "%s/%s", first, second);
  else
    std::snprintf(out, size, "%s", first);
}

void draw_choice_menu(const STAFF& p, int32_t top) {
  if (p.club_job == JOB_MANAGING_DIRECTOR || staff_is_human_manager(&p)) return;
  const bool report = profile_scout_report(&p) != nullptr;
  if (!(p.player && p.non_player) && !report) return;
  const int16_t menu = setup_menu(115, top + 5, 130, top + 25, "");
  const int choice = cell(PROFILE_CELL_CHOICE);
  char text[100];
  if (p.non_player)
    setup_menu_item(menu, profile_text(text, sizeof text, " Non-Playing"), PROFILE_CHOICE_CODE, PROFILE_NON_PLAYING,
                    choice == PROFILE_NON_PLAYING, false);
  if (p.player)
    setup_menu_item(menu, profile_text(text, sizeof text, " Playing<%s - COMMENT - playing profile>"), PROFILE_CHOICE_CODE,
                    PROFILE_PLAYING, choice == PROFILE_PLAYING, false);
  if (!report) return;
  menubar_add_separator(menu);
  setup_menu_item(menu, profile_text(text, sizeof text, " Scout Report"), PROFILE_CHOICE_CODE, PROFILE_SCOUT_REPORT,
                  choice == PROFILE_SCOUT_REPORT, false);
}

void draw_header(const STAFF& p, int tab, int32_t* top) {
  if (tab == PROFILE_TAB_HISTORY) return;
  char date[40] = "", born[120], nationality[130] = "", caps[80], line[400];
  p.birth_date.format_numeric(date, sizeof date, 255);
  lang_format(born, "Born {}<%s - date> (Age <%d - age>)", 0, date, static_cast<int>(staff_age(&p, current_date)));
  COMP_TEXT text;
  add_nationality(p, text, nationality, sizeof nationality);
  profile_caps_text(&p, caps, sizeof caps);
  if (caps[0])
    std::snprintf(line, sizeof line, "%s. %s %s.", born, nationality, caps);
  else
    std::snprintf(line, sizeof line, "%s. %s.", born, nationality);
  COMP_TEXT header(line);
  for (const COMP_TEXT_LINK& link : text.links()) header.add_link(link.text, link.number, link.pointer);
  const int16_t area = sm().display().add_area(110, *top, 780, *top + 30, 1, nullptr, 1, nullptr, 1, 0, -1);
  int32_t row = 0;
  header.draw(area, 110, 780, &row, HEADER_FONT, colour_light_yellow, COMP_TEXT_CENTRED, 0);
  if (tab == PROFILE_TAB_PROFILE) draw_choice_menu(p, *top);
  *top += 35;
}

void draw_bottom_line(const STAFF& p, int tab, int32_t* bottom) {
  char text[200] = "";
  const bool non_playing_view = tab == PROFILE_TAB_PROFILE && cell(PROFILE_CELL_CHOICE) == PROFILE_NON_PLAYING;
  if (p.player && !non_playing_view) {
    position_name(p.player, text, sizeof text, POSITION_TEXT_FULL);
  } else if (const char* job = job_name(p.club_job, false, true, nullptr); job && p.club_job != JOB_NONE) {
    std::snprintf(text, sizeof text, "%s", job);
  } else if (const char* national = job_name(p.national_job, false, true, nullptr); national && p.national_job != JOB_NONE) {
    std::snprintf(text, sizeof text, "%s", national);
  } else {
    lang_format(text, "Unemployed");
  }
  sm().add_text(110, *bottom - 30, 780, *bottom, 0x30, colour_navy, CENTRED, 3, colour_white, text);
  *bottom -= 35;
}

// The squad drop-down: the squad of his club or national side as the club screens list it (by
// value, the first ones again by name), each a link to his profile, and the written history when
// there is one.
void add_squad_menu(const STAFF& p, int context) {
  char key[320], name[NAME_BUFFER_MINIMUM];
  staff_screens_history_key(&p, key, sizeof key);
  const bool history = game_hooks.history_exists(key);
  CLUB* side = context == PROFILE_AS_NATIONAL ? p.national_side : p.club;
  int16_t menu = -1;
  int entries = 0;
  const int most = history ? 26 : 28;
  std::vector<STAFF*> squad;
  if (p.player && side) club_screens_squad_list_by_value(side, &squad, most);
  for (STAFF* member : squad) {
    if (!member || entries >= most || !staff_name(member, name, sizeof name, 4)) continue;
    if (menu < 0) menu = setup_menu(105, 15, 120, 35, "");
    setup_menu_item(menu, name, PROFILE_OPEN_PERSON, reinterpret_cast<intptr_t>(member), false, false);
    ++entries;
  }
  if (!history) return;
  if (menu < 0) menu = setup_menu(105, 15, 120, 35, "");
  else menubar_add_separator(menu);
  char text[100];
  setup_menu_item(menu, profile_text(text, sizeof text, "History<%s - COMMENT - written history screen>"), PROFILE_WRITTEN_HISTORY,
                  0, false, false);
}

void draw_page(int tab, int32_t top, int32_t bottom) {
  switch (tab) {
    case PROFILE_TAB_PROFILE: staff_screens_draw_profile_page(top, bottom); break;
    case PROFILE_TAB_INJURIES: staff_screens_draw_injuries_page(top, bottom); break;
    case PROFILE_TAB_CONTRACT: staff_screens_draw_contract_page(top, bottom); break;
    case PROFILE_TAB_TRANSFER: staff_screens_draw_transfer_details(top, bottom); break;
    case PROFILE_TAB_HISTORY: staff_screens_draw_history_page(top, bottom); break;
    default: ERROR_REPORT(); break;
  }
}
}  // namespace

void staff_screens_draw_profile() {
  auto* person = reinterpret_cast<STAFF*>(sm().get_value(PROFILE_CELL_PERSON));
  if (!person) {
    ERROR_REPORT();
    return;
  }
  // What is shown of the person; his own record stays as it is.
  STAFF shown = *person;
  if (!shown.player && (shown.squad_flags & SQUAD_RESERVES))
    shown.squad_flags = static_cast<uint8_t>((shown.squad_flags & ~3) | SQUAD_FIRST_TEAM);
  int context = cell(PROFILE_CELL_CONTEXT);
  if (context == PROFILE_AS_NATIONAL && !shown.national_side) context = PROFILE_AS_CLUB;
  const int tab = cell(PROFILE_CELL_TAB);
  staff_screens_prepare_profile_lists(person, tab);
  background_for_staff(person, 0, 0);
  if (!draw_title(shown, context)) {
    ERROR_REPORT();
    return;
  }
  const bool vote_shown = draw_vote_button(person);
  menubar_build(4, 0);
  int32_t top = 80, bottom = 545;
  draw_tabs(shown, &top, &bottom);
  draw_header(shown, tab, &top);
  draw_bottom_line(shown, tab, &bottom);
  if (shown.player && shown.id >= 0 && shown.id < db_staff_count)
    bottom -= staff_screens_draw_statistics_strip(&shown, bottom) + 5;
  draw_page(tab, top, bottom);
  add_squad_menu(shown, context);
  staff_screens_add_action_menu(person, vote_shown);
  gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
}
