// The award screen's year award page (the latest placings, then the older winners) and team
// award page (the team of a period listed and on the pitch, paged through the award's history).
// Past winners are named from their name indexes, so a winner who has left keeps his name; he is
// a link only while his staff record still carries that name.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/awards/awards.h"
#include "code/database/club_names.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/people_names.h"
#include "code/screens/awards/award_screens.h"
#include "code/screens/awards/parts.h"
#include "code/screens/tactics/pitch.h"
#include "code/tactics/formation.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t LIST_FONT = 2;

void no_awards(int32_t top, int32_t bottom) {
  char text[100];
  gui_text_panel(110, top, 780, bottom, 0, 0, 5, AWARD_FONT, award_label_colour(),
                 lang_format(text, "No awards have been made."), nullptr);
}

// A past winner: his name from its indexes, and his staff record while it still carries it.
struct NAMED {
  char name[NAME_BUFFER_MINIMUM] = "";
  STAFF* person = nullptr;
};

NAMED named(int32_t first, int32_t second, int32_t common, int32_t staff_id, int style) {
  NAMED n;
  name_from_indexes(first, second, common, n.name, sizeof n.name, style, staff_id);
  STAFF* person = award_staff(staff_id);
  if (person && staff_name_matches(person, first, second, common, nullptr)) n.person = person;
  return n;
}

void add_name(int16_t area, int32_t column, int32_t row, int16_t font, const NAMED& n, uint16_t colour) {
  char text[NAME_BUFFER_MINIMUM + 4];
  lang_format(text, "  %s", n.name);
  if (n.person)
    sm().add_area_button(area, column, row, 0, 0, AWARD_LEFT, font, colour, text, 2007, reinterpret_cast<intptr_t>(n.person));
  else
    sm().add_area_text(area, column, row, 0, 0, AWARD_LEFT, font, colour, text);
}

void add_club(int16_t area, int32_t column, int32_t row, int16_t font, int32_t club_id) {
  if (CLUB* club = award_club(club_id))
    sm().add_area_button(area, column, row, 0, 0, AWARD_LEFT, font, award_value_colour(), club->short_name, 2005,
                         reinterpret_cast<intptr_t>(club));
}

void add_text(int16_t area, int32_t column, int32_t row, int16_t font, const char* text) {
  sm().add_area_text(area, column, row, 0, 0, AWARD_LEFT, font, award_label_colour(), text);
}

// "2000/01" for a season (the season byte back from the year), else the year.
void period_text(int year, uint8_t season, char* out, size_t size) {
  if (season)
    std::snprintf(out, size, "%d/%02d", year - season, year % 100);
  else
    std::snprintf(out, size, "%d", year);
}

// One placing of a year record: the winner, his club and the value (when the award shows it).
void add_placing(int16_t area, int32_t row, int16_t font, const AWARD_PLACING& p, bool values, int32_t first_column) {
  if (p.first_name < 0) return;
  const NAMED n = named(p.first_name, p.second_name, p.common_name, p.staff_id, 1);
  add_name(area, first_column, row, font, n, award_person_colour(n.person, award_club(p.club_id)));
  add_club(area, first_column + 1, row, font, p.club_id);
  char text[20] = "";
  if (values) lang_format(text, "%d", p.value);
  add_text(area, first_column + 2, row, font, text);
}

// ---- Team awards ----

bool whole_period(const TEAM_AWARD_RECORD& r) {
  const DATE first = r.first;
  return first.day == -1;
}

void team_period_text(const AWARD& award, const TEAM_AWARD_RECORD& r, char* out, size_t size) {
  const DATE first = r.first, last = r.last;
  if (whole_period(r)) {
    if (award.season)
      std::snprintf(out, size, "%d/%02d", static_cast<int>(first.year), last.year % 100);
    else
      std::snprintf(out, size, "%d", static_cast<int>(first.year));
    return;
  }
  if (first.day == last.day && first.year == last.year) {
    first.format_long_with_weekday(out, static_cast<uint16_t>(size), 255);
    return;
  }
  char from[40] = "", to[40] = "";
  first.format_numeric(from, sizeof from, 255);
  last.format_numeric(to, sizeof to, 255);
  std::snprintf(out, size, "%s - %s", from, to);
}

void add_paging(const TEAM_AWARD_RECORD& r, int32_t period_top, int shown, int count) {
  static constexpr uint8_t WIDTHS[2] = {1, 1};
  const int16_t area = sm().display().add_area(530, period_top - 25, 780, period_top - 5, 2, WIDTHS, 1, nullptr, 1, 0, -1);
  if (area < 0) return;
  char unit[20], text[40];
  lang_format(unit, whole_period(r) ? "Year" : "Date");
  // Layouts that only join the translated word: formatted without translation.
  std::snprintf(text, sizeof text, "<< %s", unit);
  if (shown < count - 1)
    sm().add_area_button(area, 0, 0, 0, 0, AWARD_CENTRED, LIST_FONT, award_value_colour(), text, AWARD_CODE_OLDER, 0);
  else
    sm().add_area_text(area, 0, 0, 0, 0, AWARD_CENTRED, LIST_FONT, colour_grey, text);
  std::snprintf(text, sizeof text, "%s >>", unit);
  if (shown > 0)
    sm().add_area_button(area, 1, 0, 0, 0, AWARD_CENTRED, LIST_FONT, award_value_colour(), text, AWARD_CODE_NEWER, 0);
  else
    sm().add_area_text(area, 1, 0, 0, 0, AWARD_CENTRED, LIST_FONT, colour_grey, text);
}

int listed_entries(const AWARD& award) {
  return std::clamp(AWARD_TEAM_ELEVEN + award.substitutes, 0, AWARD_TEAM_ENTRIES);
}

void add_team_list(const AWARD& award, const TEAM_AWARD_RECORD& r, int32_t top, int32_t bottom) {
  static constexpr uint8_t WIDTHS[4] = {14, 7, 60, 45};
  const int rows = std::max(1, (bottom - top - 16) / font_line_height(LIST_FONT));
  const int16_t area = sm().display().add_area(110, top, 470, bottom, 4, WIDTHS, rows, nullptr, 1, 0, -1);
  const uint16_t substitute_blue = graphics_rgb(0, 0, 64);
  for (int i = 0; area >= 0 && i < listed_entries(award); ++i) {
    TEAM_AWARD_ENTRY e;
    std::memcpy(&e, &r.entries[i], sizeof e);
    const bool substitute = i >= AWARD_TEAM_ELEVEN;
    char number[12];
    lang_format(number, "%d", e.shirt ? e.shirt : i + 1);
    sm().add_area_text(area, 0, i, 0, 0, AWARD_CENTRED, LIST_FONT, substitute ? substitute_blue : award_label_colour(),
                       number);
    if (e.first_name < 0 && e.staff_id < 0) continue;
    const NAMED n = named(e.first_name, e.second_name, e.common_name, e.staff_id, 1);
    CLUB* club = award_club(e.club_id);
    uint16_t colour = substitute ? colour_sky_blue : award_label_colour();
    if (club && human_controls_club(club, 1, 1)) colour = award_value_colour();
    add_name(area, 2, i, LIST_FONT, n, colour);
    add_club(area, 3, i, LIST_FONT, e.club_id);
  }
}

void add_team_on_pitch(const AWARD& award, const TEAM_AWARD_RECORD& r, int32_t top, int32_t bottom) {
  int left = 0, play_top = 0, right = 0, play_bottom = 0;
  tactics_screens_draw_pitch(480, top, 780, bottom, &left, &play_top, &right, &play_bottom, 0, -1, 4.0F);
  FORMATION formation;
  team_award_set_formation(award, formation);
  for (int i = 0; i < AWARD_TEAM_ELEVEN; ++i) {
    TEAM_AWARD_ENTRY e;
    std::memcpy(&e, &r.entries[i], sizeof e);
    if (e.first_name < 0 && e.staff_id < 0) continue;
    const POSITION_FLAGS flags = formation.get_position(i, false);
    bool found = false;
    const int centre = formation.find_slot_by_position(flags, nullptr, &found) != 255 ? 1 : 0;
    int x = 0, y = 0;
    if (!tactics_screens_position_point(static_cast<int32_t>(flags), left, play_top, right, play_bottom, &x, &y, centre))
      continue;
    uint16_t fore = award_label_colour(), back = colour_navy;
    if (CLUB* club = award_club(e.club_id)) club_kit_colours(club, 1, &fore, &back);
    char number[12];
    lang_format(number, "%d", e.shirt ? e.shirt : i + 1);
    sm().add_text(x - 13, y - 18, x + 13, y + 8, 0x30, back, AWARD_CENTRED, LIST_FONT, fore, number);
    const NAMED n = named(e.first_name, e.second_name, e.common_name, e.staff_id, 5);
    if (n.person)
      sm().add_button(x - 30, y + 6, x + 30, y + 16, 0, 0, AWARD_CENTRED, 1, award_value_colour(), n.name, 2007,
                      reinterpret_cast<intptr_t>(n.person));
    else
      sm().add_text(x - 30, y + 6, x + 30, y + 16, 0, 0, AWARD_CENTRED, 1, award_label_colour(), n.name);
  }
}

}  // namespace

void award_screens_draw_year_award(const AWARD& award, int32_t* top, int32_t bottom) {
  const std::vector<YEAR_AWARD_RECORD> history = year_award_history(award);
  if (history.empty()) return no_awards(*top, bottom);
  const YEAR_AWARD_RECORD& latest = history.back();
  char text[40];
  period_text(latest.year, award.season, text, sizeof text);
  sm().add_text(110, *top, 780, *top + 35, 0, 0, AWARD_CENTRED, 2, colour_white, text);
  *top += 40;
  static constexpr uint8_t LATEST_WIDTHS[4] = {2, 12, 10, 3};
  const int32_t latest_bottom = *top + 3 * font_line_height(AWARD_FONT) + 16;
  const int16_t area = sm().display().add_area(110, *top, 780, latest_bottom, 4, LATEST_WIDTHS, 3, nullptr, 1, 0, -1);
  for (int p = 0; area >= 0 && p < 3; ++p) {
    const AWARD_PLACING placing = latest.placings[p];
    add_text(area, 0, p, AWARD_FONT, placing.first_name < 0 ? "" : utils_ordinal_text(static_cast<uint32_t>(p + 1), 0));
    add_placing(area, p, AWARD_FONT, placing, award.values != 0, 1);
  }
  *top = latest_bottom + 5;
  static constexpr uint8_t OLDER_WIDTHS[4] = {3, 11, 10, 3};
  const int rows = std::max(1, (bottom - *top) / font_line_height(LIST_FONT));
  const int16_t older = sm().display().add_area(110, *top, 780, bottom, 4, OLDER_WIDTHS, rows, nullptr, 1, 0, -1);
  int32_t row = 0;
  for (size_t i = history.size() - 1; older >= 0 && i-- > 0; ++row) {
    const YEAR_AWARD_RECORD& r = history[i];
    period_text(r.year, award.season, text, sizeof text);
    add_text(older, 0, row, LIST_FONT, text);
    add_placing(older, row, LIST_FONT, r.placings[0], award.values != 0, 1);
  }
}

void award_screens_draw_team_award(const AWARD& award, int32_t top, int32_t bottom) {
  const std::vector<TEAM_AWARD_RECORD> history = team_award_history(award);
  if (history.empty()) return no_awards(top, bottom);
  const int count = static_cast<int>(history.size());
  if (sm().get_value(AWARD_CELL_RECORD) < 0 || sm().get_value(AWARD_CELL_RECORD) >= count)
    sm().set_value(AWARD_CELL_RECORD, 0);
  const auto shown = static_cast<int>(sm().get_value(AWARD_CELL_RECORD));
  const TEAM_AWARD_RECORD& r = history[static_cast<size_t>(count - 1 - shown)];
  char text[100];
  team_period_text(award, r, text, sizeof text);
  sm().add_text(110, top, 470, top + 35, 0, 0, AWARD_CENTRED, 2, colour_white, text);
  if (count > 1) add_paging(r, top, shown, count);
  top += 40;
  add_team_list(award, r, top, bottom);
  add_team_on_pitch(award, r, top, bottom);
}
