// The two choosers of a tour: the nation a club may tour (by its friendly level), before its dates
// are picked, and the clubs of the toured nation, whose screens invite them to the tour's days.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/friendly.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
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
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int32_t CENTRED = 0xC;

bool by_name(const char* a, const char* b) { return utils_compare_text(a, b, 1, 0) < 0; }

void frame(const CLUB* club, const char* title_template, const char* subtitle_template, const NATION* nation) {
  char title[120], subtitle[60];
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(club, 1, &fore, &back);
  background_for_club(const_cast<CLUB*>(club), 0, 0);
  background_picture();
  if (nation) lang_format(title, title_template, nation->short_name_gender, nation->short_name_gender, nation->short_name);
  else lang_format(title, title_template);
  sm().add_title(back, fore, title);
  sm().add_subtitle(lang_format(subtitle, subtitle_template));
  menubar_build(4, 0);
}

void foot_button(int32_t x1, int32_t x2, const char* text_template, int32_t code, bool live) {
  char text[40];
  lang_format(text, text_template);
  if (live)
    sm().add_button(x1, 550, x2, 575, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text, code, 0);
  else sm().add_text(x1, 550, x2, 575, 0x30, colour_dark_grey, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
}

// ---- The nation chooser ----

enum NATION_CELL : int { N_CLUB = 0, N_CHOSEN = 1, N_ROW = 2, N_AREA = 3, N_FILTER = 4 };
enum NATION_CODE : int32_t { N_FILTER_ITEM = 1, N_PICK = 2, N_CANCEL = 3, N_NEXT = 4 };

std::vector<NATION*> candidates(const CLUB* club) {
  std::vector<NATION*> out;
  for (int32_t i = 0; i < db_nation_count; ++i) {
    NATION* n = &db_nations[i];
    if (n->continent && n->field_132 <= 2 && n->field_134 != 0 && n != club->nation) out.push_back(n);
  }
  std::stable_sort(out.begin(), out.end(), [](const NATION* a, const NATION* b) { return by_name(a->short_name, b->short_name); });
  return out;
}

void nation_draw() {
  const CLUB* club = reinterpret_cast<const CLUB*>(sm().get_value(N_CLUB));
  if (!club || !club->nation) return;
  const auto* chosen = reinterpret_cast<const NATION*>(sm().get_value(N_CHOSEN));
  const bool available_only = sm().get_value(N_FILTER) != 0;
  frame(club, "Arrange Friendly Tour", "Select Nation", nullptr);
  char text[100];
  const int16_t filter = setup_menu(655, 120, 780, 140, lang_format(text, "Filter"));
  setup_menu_item(filter, lang_format(text, " Available Only"), N_FILTER_ITEM, 1, available_only, false);
  setup_menu_item(filter, lang_format(text, " All Nations"), N_FILTER_ITEM, 0, !available_only, false);
  std::vector<NATION*> nations = candidates(club);
  if (available_only)
    std::erase_if(nations, [club](const NATION* n) { return !club_screens_may_tour(club, n); });
  static constexpr uint8_t WEIGHTS[4] = {6, 1, 6, 1};
  const int rows = std::max(1, 349 / std::max(1, font_line_height(CLUB_PAGE_FONT)));
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, 145, CLUB_PAGE_RIGHT, 535, 4, WEIGHTS,
                                               std::max<int>(rows, static_cast<int>(nations.size() + 1) / 2), nullptr, 1, 0, -1);
  for (size_t i = 0; i < nations.size(); ++i) {
    const NATION* n = nations[i];
    const auto row = static_cast<int32_t>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    if (!club_screens_may_tour(club, n))
      sm().add_area_text(area, column, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, n->short_name);
    else if (n == chosen) sm().add_area_link_marked(area, n->short_name, row, column, N_PICK, reinterpret_cast<intptr_t>(n));
    else
      sm().add_area_button(area, column, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_light_grey, n->short_name, N_PICK,
                           reinterpret_cast<intptr_t>(n));
    sm().add_area_text(area, column + 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, n->continent->name);
  }
  sm().area_set_first_row(area, static_cast<int32_t>(sm().get_value(N_ROW)));
  sm().set_value(N_AREA, area);
  foot_button(110, 230, "Cancel", N_CANCEL, true);
  foot_button(660, 780, "Next", N_NEXT, chosen != nullptr);
}

int32_t nation_events(int16_t event) {
  if (event >= 0) setup_keep_first_row(N_AREA, N_ROW);
  const int32_t code = sm().object_command(event);
  const intptr_t data = sm().object_data(event);
  switch (code) {
    case N_FILTER_ITEM: sm().set_value(N_FILTER, data ? 1 : 0); return screen_redraw_again;
    case N_PICK: sm().set_value(N_CHOSEN, data); return screen_redraw_again;
    case N_CANCEL: return screen_close_dialog;
    case N_NEXT: {
      auto* nation = reinterpret_cast<NATION*>(sm().get_value(N_CHOSEN));
      auto* club = reinterpret_cast<CLUB*>(sm().get_value(N_CLUB));
      if (!nation) return 0;
      club_screens_open_arrange_friendly(club, FRIENDLY_TOUR_TYPE, nation);
      return screen_redraw;
    }
    default: return setup_pass_on(event);
  }
}

// ---- The club chooser ----

enum CLUBS_CELL : int { C_TOUR = 0, C_ROW = 1, C_AREA = 2 };
enum CLUBS_CODE : int32_t { C_CANCEL = 1 };

FRIENDLY_TOUR* shown_tour() { return reinterpret_cast<FRIENDLY_TOUR*>(sm().get_value(C_TOUR)); }

void clubs_draw() {
  FRIENDLY_TOUR* tour = shown_tour();
  if (!tour || !tour->club || !tour->nation) return;
  frame(tour->club, "Arrange Tour Of {}<%s - nation>{}", "Select Club", tour->nation);
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].nation == tour->nation && !club_is_national_side(&db_clubs[i])) clubs.push_back(&db_clubs[i]);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return by_name(a->short_name, b->short_name); });
  static constexpr uint8_t WEIGHTS[6] = {5, 1, 1, 5, 1, 1};
  const int rows = std::max(1, 374 / std::max(1, font_line_height(CLUB_PAGE_FONT)));
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, 145, CLUB_PAGE_RIGHT, 535, 6, WEIGHTS,
                                               std::max<int>(rows, static_cast<int>(clubs.size() + 1) / 2), nullptr, 1, 0, -1);
  const int32_t side = db_main_national_side_id(tour->nation->id);
  for (size_t i = 0; i < clubs.size(); ++i) {
    const CLUB* c = clubs[i];
    const auto row = static_cast<int32_t>(i / 2);
    const int column = static_cast<int>(i % 2) * 3;
    sm().add_area_button(area, column, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT,
                         human_controls_club(c, 0, 1) ? colour_yellow : colour_light_grey, c->short_name, FIXTURE_LINK_CLUB,
                         reinterpret_cast<intptr_t>(c));
    if (side >= 0 && side < db_club_count)
      sm().add_area_button(area, column + 1, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, tour->nation->abbreviation,
                           FIXTURE_LINK_CLUB, reinterpret_cast<intptr_t>(&db_clubs[side]));
    if (c->division) {
      const bool runs = comp_table_get(c->division->id) != nullptr;
      if (runs)
        sm().add_area_button(area, column + 2, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, c->division->abbreviation,
                             FIXTURE_LINK_COMPETITION, reinterpret_cast<intptr_t>(c->division));
      else
        sm().add_area_text(area, column + 2, row, 0, 0, LEFT_ALIGNED, CLUB_PAGE_FONT, colour_grey, c->division->abbreviation);
    }
  }
  sm().area_set_first_row(area, static_cast<int32_t>(sm().get_value(C_ROW)));
  sm().set_value(C_AREA, area);
  foot_button(110, 230, "Cancel", C_CANCEL, true);
  foot_button(660, 780, "Next", screen_forward, !sm().is_last_screen());
}

int32_t clubs_events(int16_t event) {
  if (event >= 0) setup_keep_first_row(C_AREA, C_ROW);
  if (sm().object_command(event) == C_CANCEL) {
    if (FRIENDLY_TOUR* tour = shown_tour()) tour->choosing = 0;
    return screen_close_dialog;
  }
  return setup_pass_on(event);
}

}  // namespace

bool club_screens_may_tour(const CLUB* club, const NATION* nation) {
  if (!club || !club->nation || !nation) return false;
  const int level = FRIENDLY::reputation_band(club);
  if (level < 4 && nation->national_character != club->nation->national_character) return false;
  return !(level < 5 && nation->continent != club->nation->continent);
}

void club_screens_open_tour_nation_chooser(CLUB* club) {
  if (!club) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(nation_draw, nation_events, 1)) return;
  sm().set_value(N_CLUB, reinterpret_cast<intptr_t>(club));
  sm().set_value(N_FILTER, 1);
}

void club_screens_open_tour_clubs(FRIENDLY_TOUR* tour) {
  if (!tour) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(clubs_draw, clubs_events, 1)) return;
  sm().set_value(C_TOUR, reinterpret_cast<intptr_t>(tour));
  tour->choosing = 1;
}
