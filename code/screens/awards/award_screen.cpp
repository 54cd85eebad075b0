// The award screen: the frame (background, title, the set's competition drop-down, the View list
// of the competition's awards, the Nominations button) and the month list; the year and team
// award pages are in their own file. Also the drop-down list area that many screens hang under a
// button.
#include <cstring>

#include "code/awards/awards.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/screens/awards/award_screens.h"
#include "code/screens/awards/parts.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "code/text/nation_adjectives.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t PAGE_TOP = 145;
constexpr int32_t PAGE_BOTTOM = 535;
constexpr int32_t VIEW_LIST_STYLE = 304;
constexpr int32_t DROPDOWN_STYLE = 48;
constexpr int INTERNATIONAL_SET = 1;

AWARD* shown_award() { return reinterpret_cast<AWARD*>(sm().get_value(AWARD_CELL_ENTRY)); }

CLUB_COMP* world_cup() {
  const int32_t id = named_index::FIFA_WORLD_CUP;
  return id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
}

bool nation_set(const NATION_AWARDS* set) { return set && set->scope == 1 && set->nation; }

void add_title(const AWARD& award) {
  const NATION_AWARDS* set = award_set_of(award);
  char title[200];
  if (award.comp) {
    lang_format(title, "{}<%s - competition>{} Awards", award.comp->short_name_gender, award.comp->short_name_gender,
                award.comp->short_name);
  } else if (nation_set(set)) {
    char adjective[100] = "";
    nation_adjective(set->nation, adjective, sizeof adjective, 16);
    lang_format(title, "{}<%s - nationality>{} Awards", 0, 0, adjective);
  } else {
    lang_format(title, "International Awards");
  }
  uint16_t fore = colour_light_grey, back = colour_navy;
  award_title_colours(award, &fore, &back);
  sm().add_title(back, fore, title);
}

// The set's runs of consecutive entries of one competition: one row each in the drop-down, its
// entry the one at A's offset inside its own run (the run's first when the run is shorter).
void add_competition_dropdown(const AWARD& award, const NATION_AWARDS& set) {
  const std::vector<AWARD>& entries = set.entries;
  int runs = 0, offset = 0;
  for (size_t e = 0; e < entries.size(); ++e) {
    if (e == 0 || entries[e].comp != entries[e - 1].comp) ++runs;
  }
  if (runs < 2) return;
  for (int e = award.entry_index - 1; e >= 0 && entries[static_cast<size_t>(e)].comp == award.comp; --e) ++offset;
  uint16_t fore = colour_light_grey, back = colour_navy;
  award_title_colours(award, &fore, &back);
  const int16_t button = sm().add_button(105, 15, 120, 35, 0x30, back, AWARD_CENTRED, 1, fore, "", 0, 0);
  const int16_t list = award_screens_add_dropdown_area(button);
  char overall[60];
  lang_format(overall, "Overall");
  for (size_t start = 0; start < entries.size();) {
    size_t end = start;
    while (end < entries.size() && entries[end].comp == entries[start].comp) ++end;
    const size_t pick = start + static_cast<size_t>(offset) < end ? start + static_cast<size_t>(offset) : start;
    const AWARD& run = entries[pick];
    sm().add_area_link(list, run.comp ? run.comp->short_name : overall, AWARD_CODE_OTHER_COMPETITION,
                       reinterpret_cast<intptr_t>(&run));
    start = end;
  }
}

// The View list of the competition's awards (two or more); true when it was made.
bool add_view_list(const AWARD& award, const NATION_AWARDS& set, int32_t y) {
  int same = 0;
  for (const AWARD& e : set.entries) same += e.comp == award.comp;
  if (same < 2) return false;
  char label[30];
  const int16_t button = sm().add_button(110, y, 235, y + 20, 0x30, colour_grey, AWARD_CENTRED, 1, colour_light_grey,
                                         lang_format(label, "View"), 0, 0);
  const int16_t list = sm().display().add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, VIEW_LIST_STYLE, colour_green, button);
  for (const AWARD& e : set.entries) {
    if (e.comp != award.comp || !e.record) continue;
    const char* name = award.set_index == INTERNATIONAL_SET ? e.record->name : e.record->short_name;
    if (&e == &award)
      sm().add_area_link_marked(list, name, 0, 0, 0);
    else
      sm().add_area_link(list, name, AWARD_CODE_SAME_COMPETITION, reinterpret_cast<intptr_t>(&e));
  }
  return true;
}

void draw_month_list(const AWARD& award, int32_t top, int32_t bottom) {
  char text[NAME_BUFFER_MINIMUM + 4];
  if (award.month_count < 1 || award.months[0].staff_id < 0) {
    gui_text_panel(110, top, 780, bottom, 0, 0, 5, AWARD_FONT, award_label_colour(),
                   lang_format(text, "No awards have been made."), nullptr);
    return;
  }
  static constexpr uint8_t WIDTHS[3] = {5, 12, 10};
  const int rows = std::max(1, (bottom - top - 16) / font_line_height(AWARD_FONT));
  const int16_t area = sm().display().add_area(110, top, 780, bottom, 3, WIDTHS, rows, nullptr, 1, 0, -1);
  for (int m = 0; area >= 0 && m < award.month_count && m < 12; ++m) {
    const AWARD_MONTH& month = award.months[m];
    sm().add_area_text(area, 0, m, 0, 0, AWARD_LEFT, AWARD_FONT, award_label_colour(),
                       lang_format(text, date_month_name(month.month % 12)));
    CLUB* club = award_club(month.club_id);
    if (STAFF* winner = award_staff(month.staff_id)) {
      char name[NAME_BUFFER_MINIMUM] = "";
      staff_name(winner, name, sizeof name, 1);
      lang_format(text, "  %s", name);
      sm().add_area_button(area, 1, m, 0, 0, AWARD_LEFT, AWARD_FONT, award_person_colour(winner, club), text, 2007,
                           reinterpret_cast<intptr_t>(winner));
    }
    if (club)
      sm().add_area_button(area, 2, m, 0, 0, AWARD_LEFT, AWARD_FONT, award_value_colour(), club->short_name, 2005,
                           reinterpret_cast<intptr_t>(club));
  }
}

bool has_candidates(const AWARD& award) { return award.shortlist && !award.shortlist->candidates.empty(); }

}  // namespace

// ---- Shared parts ----

NATION_AWARDS* award_set_of(const AWARD& award) {
  AWARD_MANAGER* m = award_manager();
  return m && award.set_index >= 0 && award.set_index < AWARD_SETS ? m->sets[award.set_index] : nullptr;
}

void award_background(const AWARD& award) {
  if (award.record && background_for_award_screen(award.record, 0, 1))
    background_for_award_screen(award.record, 0, 0);
  else if (award.comp)
    background_for_comp(award.comp, 0, 0);
  background_picture();
}

void award_title_colours(const AWARD& award, uint16_t* fore, uint16_t* back) {
  const NATION_AWARDS* set = award_set_of(award);
  if (award.comp) {
    comp_colours(award.comp, fore, back);
  } else if (nation_set(set)) {
    club_kit_colours(nation_national_side(set->nation), 1, fore, back);
  } else if (CLUB_COMP* cup = world_cup()) {
    comp_colours(cup, fore, back);
  }
}

STAFF* award_viewer() { return reinterpret_cast<STAFF*>(sm().entry().manager); }

uint16_t award_label_colour() { return colour_light_grey; }
uint16_t award_value_colour() { return colour_white; }

uint16_t award_person_colour(const STAFF* person, const CLUB* club) {
  if (award_manager_index(person) >= 0) return award_value_colour();
  if ((club && human_controls_club(club, 1, 1)) ||
      (person && person->national_side && human_controls_club(person->national_side, 1, 1)))
    return award_value_colour();
  return award_label_colour();
}

CLUB* award_club(int32_t id) { return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }
STAFF* award_staff(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }

int16_t award_screens_add_dropdown_area(int16_t button) {
  return sm().display().add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, DROPDOWN_STYLE, colour_green, button);
}

// ---- The award screen ----

void award_screens_open(STAFF_COMP* record) {
  if (!record) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(award_screens_draw, award_screens_handle, 0)) return;
  AWARD_MANAGER* m = award_manager();
  sm().set_value(AWARD_CELL_ENTRY, reinterpret_cast<intptr_t>(m ? m->find_award(record) : nullptr));
  sm().set_value(AWARD_CELL_RECORD, 0);
}

void award_screens_draw() {
  AWARD* award = shown_award();
  NATION_AWARDS* set = award ? award_set_of(*award) : nullptr;
  if (!award || !set) {
    ERROR_REPORT();
    return;
  }
  award_background(*award);
  add_title(*award);
  add_competition_dropdown(*award, *set);
  menubar_build(4, 0);
  sm().add_subtitle(award->record ? award->record->name : "");
  int32_t y = PAGE_TOP;
  const bool view = add_view_list(*award, *set, y);
  if (view) y += 25;
  if (award->kind == AWARD_KIND_YEAR && has_candidates(*award)) {
    if (view) y -= 25;
    char label[40];
    sm().add_button(655, y, 780, y + 20, 0x30, colour_grey, AWARD_CENTRED, 1, colour_light_grey,
                    lang_format(label, "Nominations"), AWARD_CODE_NOMINATIONS, 0);
    y += 25;
  }
  set->prepare_award(*award);
  if (award->kind == AWARD_KIND_YEAR)
    award_screens_draw_year_award(*award, &y, PAGE_BOTTOM);
  else if (award->kind == AWARD_KIND_MONTH)
    draw_month_list(*award, y, PAGE_BOTTOM);
  else
    award_screens_draw_team_award(*award, y, PAGE_BOTTOM);
  gui_back_next_buttons(!sm().is_first_screen(1), !sm().is_last_screen());
}

int32_t award_screens_handle(int16_t event) {
  const int32_t code = event >= 0 ? setup_event_code(event) : 0;
  const intptr_t data = setup_event_data(event);
  AWARD* award = shown_award();
  switch (code) {
    case AWARD_CODE_OTHER_COMPETITION: {
      const AWARD* other = reinterpret_cast<const AWARD*>(data);
      if (other && other->record)
        award_screens_open(other->record);
      else
        ERROR_REPORT();
      return screen_redraw;
    }
    case AWARD_CODE_SAME_COMPETITION:
      sm().set_value(AWARD_CELL_ENTRY, data);
      return screen_redraw_again;
    case AWARD_CODE_NOMINATIONS:
      award_screens_open_nominations(award);
      return screen_redraw;
    default:
      break;
  }
  if (award && award->kind == AWARD_KIND_TEAM && (code == AWARD_CODE_OLDER || code == AWARD_CODE_NEWER)) {
    sm().set_value(AWARD_CELL_RECORD, sm().get_value(AWARD_CELL_RECORD) + (code == AWARD_CODE_OLDER ? 1 : -1));
    return screen_redraw_again;
  }
  return setup_pass_on(event);
}
