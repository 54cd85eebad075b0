// The competition screen's Qualifiers view: the clubs the competition's entrant list holds, in
// two columns of name and reason (host nation, previous winner).
#include <algorithm>

#include "code/comp/comp.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/screens/comp/comp_pages.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr uint8_t REASON_HOST = 1;
constexpr uint8_t REASON_PREVIOUS_WINNER = 2;

bool filled(const COMP_CLUB_ENTRY& entry) { return entry.data[0] != 0; }

const char* reason_template(uint8_t reason) {
  if (reason == REASON_HOST) return "Host nation";
  if (reason == REASON_PREVIOUS_WINNER) return "Previous winner";
  return nullptr;
}

void add_entrant(int16_t area, int32_t column, int32_t row, const COMP_CLUB_ENTRY& entry) {
  char text[60];
  if (CLUB* club = entry.club) {
    lang_format(text, "  %s", club->short_name);
    const uint16_t colour = human_controls_club(club, 1, 1) ? colour_yellow : colour_light_grey;
    sm().add_area_button(area, column, row, 0, 0, 0x9, COMP_PAGE_FONT, colour, text, 2005,
                         reinterpret_cast<intptr_t>(club));
  }
  if (const char* reason = reason_template(entry.data[1]))
    sm().add_area_text(area, column + 1, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_grey, lang_format(text, reason));
}

}  // namespace

bool comp_offers_qualifiers(const COMP* comp) {
  return comp && comp->entrants_qualify && comp->club_entries && comp->club_entry_count > 0;
}

void comp_draw_qualifiers(COMP* comp, int32_t top, int32_t bottom) {
  if (!comp_offers_qualifiers(comp)) return;
  const int16_t total = comp->club_entry_count;
  const auto n = static_cast<int>(std::count_if(comp->club_entries, comp->club_entries + total, filled));
  const int fitting = std::max(1, static_cast<int>((bottom - top) / font_line_height(COMP_PAGE_FONT)));
  int rows = fitting;
  if (2 * rows < n) rows = (n + 1) / 2;
  const int16_t area =
      sm().display().add_area(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, bottom, 4, nullptr, fitting, nullptr, 1, 0, -1);
  if (area < 0) return;
  int next = 0;
  for (int k = 0; k < 2 * rows; ++k) {
    while (next < total && !filled(comp->club_entries[next])) ++next;
    if (next >= total) break;
    add_entrant(area, k < rows ? 0 : 2, k < rows ? k : k - rows, comp->club_entries[next++]);
  }
}
