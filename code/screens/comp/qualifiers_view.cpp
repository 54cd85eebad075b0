// The competition screen's Qualifiers and Seedings views: the clubs the competition's entrant list
// holds, in two column pairs of name and reason (host nation or previous winner for qualifiers;
// the seeding, the pool or the competition a seed came through for seeds).
#include <algorithm>

#include "code/comp/comp.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/screens/comp/comp_pages.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// A reason's text and, for a seed that came through a competition, the competition it links to.
struct REASON {
  uint8_t code;
  const char* text;
  int32_t* comp;
};
int32_t* const NO_LINK = nullptr;
const REASON QUALIFIER_REASONS[] = {{1, "Host nation", NO_LINK}, {2, "Previous winner", NO_LINK}};
const REASON SEED_REASONS[] = {
    {3, "Seeded", NO_LINK},
    {4, "Intertoto", &named_index::INTER_TOTO_CUP},
    {5, "European Cup", &named_index::EUROPEAN_CHAMPIONS_CUP},
    {7, "First seeds", NO_LINK},
    {8, "Second seeds", NO_LINK},
    {10, "Pool 1", NO_LINK},
    {11, "Pool 2", NO_LINK},
    {12, "Pool 3", NO_LINK},
};

template <size_t N>
const REASON* find_reason(const REASON (&reasons)[N], uint8_t code) {
  for (const REASON& r : reasons)
    if (r.code == code) return &r;
  return nullptr;
}

bool filled(const COMP_CLUB_ENTRY& entry) { return entry.data[0] != 0; }

CLUB_COMP* linked_comp(const REASON& reason) {
  if (!reason.comp) return nullptr;
  const int32_t id = *reason.comp;
  return id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
}

void add_entrant(int16_t area, int32_t column, int32_t row, const COMP_CLUB_ENTRY& entry, const REASON* reason) {
  char text[60];
  if (CLUB* club = entry.club) {
    lang_format(text, "  %s", club->short_name);
    const uint16_t colour = human_controls_club(club, 1, 1) ? colour_yellow : colour_light_grey;
    sm().add_area_button(area, column, row, 0, 0, 0x9, COMP_PAGE_FONT, colour, text, 2005,
                         reinterpret_cast<intptr_t>(club));
  }
  if (!reason) return;
  lang_format(text, reason->text);
  if (CLUB_COMP* comp = linked_comp(*reason))
    sm().add_area_button(area, column + 1, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_cyan, text, 2000,
                         reinterpret_cast<intptr_t>(comp));
  else
    sm().add_area_text(area, column + 1, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_grey, text);
}

// The filled entries in two column pairs: r rows that fit, or (n + 1) / 2 when two columns of r
// cannot hold them (the area then scrolls).
template <size_t N>
void draw_entrants(COMP* comp, int32_t top, int32_t bottom, const REASON (&reasons)[N]) {
  const int16_t total = comp->club_entry_count;
  const auto n = static_cast<int>(std::count_if(comp->club_entries, comp->club_entries + total, filled));
  const int fitting = std::max(1, static_cast<int>((bottom - top) / font_line_height(COMP_PAGE_FONT)));
  const int rows = comp_entrant_rows(n, fitting);
  const int16_t area =
      sm().display().add_area(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, bottom, 4, nullptr, fitting, nullptr, 1, 0, -1);
  if (area < 0) return;
  int next = 0;
  for (int k = 0; k < 2 * rows; ++k) {
    while (next < total && !filled(comp->club_entries[next])) ++next;
    if (next >= total) break;
    const COMP_CLUB_ENTRY& entry = comp->club_entries[next++];
    add_entrant(area, k < rows ? 0 : 2, k < rows ? k : k - rows, entry, find_reason(reasons, entry.data[1]));
  }
}

bool has_entrants(const COMP* comp) { return comp && comp->club_entries && comp->club_entry_count > 0; }

}  // namespace

int comp_entrant_rows(int filled_entries, int fitting_rows) {
  return 2 * fitting_rows < filled_entries ? (filled_entries + 1) / 2 : fitting_rows;
}

bool comp_offers_qualifiers(const COMP* comp) { return has_entrants(comp) && comp->entrants_qualify; }
bool comp_offers_seedings(const COMP* comp) { return has_entrants(comp) && !comp->entrants_qualify; }

void comp_draw_qualifiers(COMP* comp, int32_t top, int32_t bottom) {
  if (comp_offers_qualifiers(comp)) draw_entrants(comp, top, bottom, QUALIFIER_REASONS);
}

void comp_draw_seedings(COMP* comp, int32_t top, int32_t bottom) {
  if (comp_offers_seedings(comp)) draw_entrants(comp, top, bottom, SEED_REASONS);
}
