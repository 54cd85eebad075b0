// The profile's statistics strip under a player's page: the six scopes of his current statistics,
// or of the career spell chosen on the History tab's Playing Career, in one of two column sets
// (goalkeepers count goals conceded where others count goals).
#include <algorithm>
#include <cstdio>

#include "code/careers/player_stats.h"
#include "code/careers/records.h"
#include "code/database/db_world_records.h"
#include "code/screens/staff/profile_history.h"
#include "code/transfers/lookups.h"
#include "framework/comp_text.h"
#include "code/comp/key_nation.h"
#include "code/database/db_people_records.h"
#include "code/screens/staff/profile_screen.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int FONT = 2;
constexpr int ROWS = 7;
constexpr int COLUMNS = 12;
constexpr int SCOPES = 6;
constexpr int32_t LEFT = 0x9, CENTRED = 0xC;
constexpr uint8_t END = 255;
constexpr int AVERAGE_RATING = 17;

constexpr uint8_t OUTFIELD_FIRST[] = {1, 2, 5, 12, 13, 14, 15, 16, 17, END};
constexpr uint8_t OUTFIELD_SECOND[] = {3, 4, 10, 11, 8, 9, 6, 7, 17, END};
constexpr uint8_t KEEPER_FIRST[] = {1, 3, 5, 12, 13, 14, 15, 16, 17, END};
constexpr uint8_t KEEPER_SECOND[] = {2, 4, 10, 11, 8, 9, 6, 7, 17, END};

// The chosen spell of the career table while the History tab shows the Playing Career; null
// otherwise.
const HISTORY_ROW* chosen_spell() {
  const int section = static_cast<int>(sm().get_value(PROFILE_CELL_SECTION));
  if (sm().get_value(PROFILE_CELL_TAB) != PROFILE_TAB_HISTORY || !(section & PROFILE_SECTION_PLAYING_CAREER)) return nullptr;
  int rows = 0;
  const HISTORY_ROW* table = profile_career_rows(&rows);
  const int first = static_cast<int>(sm().get_value(PROFILE_CELL_CAREER_ROW));
  if (!table || first < 0 || first + SCOPES > rows) return nullptr;
  return table + first;
}

// Row 0's first cell: the chosen spell's season and club, the club a link.
void spell_title(int16_t area, const HISTORY_ROW* spell) {
  if (!spell) {
    sm().add_area_text(area, 0, 0, 0, 0, LEFT, FONT, colour_light_grey, "");
    return;
  }
  char season[40] = "", text[120];
  const CLUB* club = spell->club_id >= 0 ? market::club_of(spell->club_id) : nullptr;
  key_nation_season_text(spell->season, club, season, sizeof season);
  if (!club) {
    std::snprintf(text, sizeof text, "  %s", season);
    sm().add_area_text(area, 0, 0, 0, 0, LEFT, FONT, colour_light_grey, text);
    return;
  }
  std::snprintf(text, sizeof text, "  %s %s", season, club->short_name);
  sm().add_area_button(area, 0, 0, 0, 0, LEFT, FONT, colour_light_grey, text, LINK_CLUB,
                       reinterpret_cast<intptr_t>(const_cast<CLUB*>(club)));
}
}  // namespace

void profile_set_button(int16_t area, int column, int32_t code, const char* text_label, char symbol) {
  const bool bitmaps = fonts_use_bitmaps();
  const char label[2] = {symbol, 0};
  sm().add_area_button(area, column, 0, 0x30, colour_navy, CENTRED, bitmaps ? 1 : 0, colour_light_grey,
                       bitmaps ? text_label : label, code, 0);
}

const uint8_t* profile_strip_columns(const PLAYER* player, int first_set) {
  const bool keeper = player->goalkeeper == 20;
  if (first_set) return keeper ? KEEPER_FIRST : OUTFIELD_FIRST;
  return keeper ? KEEPER_SECOND : OUTFIELD_SECOND;
}

int32_t staff_screens_draw_statistics_strip(const STAFF* p, int32_t bottom) {
  const int32_t height = ROWS * font_line_height(FONT);
  static const uint8_t widths[COLUMNS] = {6, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  const int16_t area = sm().display().add_area(110, bottom - height, 780, bottom, COLUMNS, widths, ROWS, nullptr, 1, 0, -1);
  const uint8_t* kinds = profile_strip_columns(p->player, static_cast<int>(sm().get_value(PROFILE_CELL_STRIP_SET)));
  char text[120];
  const HISTORY_ROW* spell = chosen_spell();
  spell_title(area, spell);
  profile_set_button(area, 1, PROFILE_STRIP_FIRST, "<<", 42);
  profile_set_button(area, 2, PROFILE_STRIP_SECOND, ">>", 43);
  for (int i = 0; kinds[i] != END && 3 + i < COLUMNS; ++i) {
    PLAYER_STATS::stat_heading(kinds[i], text, sizeof text);
    sm().add_area_text(area, 3 + i, 0, 0x30, colour_navy, CENTRED, FONT, colour_white, text);
  }
  for (int scope = 1; scope <= SCOPES; ++scope) {
    const uint16_t back = scope % 2 ? colour_dark_grey : colour_grey;
    char name[120] = "";
    PLAYER_STATS::scope_name(scope, name, sizeof name);
    std::snprintf(text, sizeof text, "  %s", name);
    sm().add_area_text(area, 0, scope, 0x30, back, LEFT, FONT, colour_light_grey, text);
    for (int i = 0; kinds[i] != END && 3 + i < COLUMNS; ++i) {
      text[0] = 0;
      if (spell)
        profile_career_stat_text(spell[scope - 1], kinds[i], text, sizeof text);
      else if (player_stats_data)
        player_stats_data->stat_text(p->player, scope, kinds[i], text, sizeof text, true, false, true);
      const uint16_t colour = kinds[i] == AVERAGE_RATING ? colour_light_yellow : colour_white;
      sm().add_area_text(area, 3 + i, scope, 0x30, back, CENTRED, FONT, colour, text);
    }
    sm().add_area_text(area, 1, scope, 0x30, back, LEFT, FONT, colour_light_grey, "");
    sm().add_area_text(area, 2, scope, 0x30, back, LEFT, FONT, colour_light_grey, "");
  }
  return height;
}
