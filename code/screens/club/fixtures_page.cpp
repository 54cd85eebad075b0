// The club screen's Fixtures page: one season of the club's fixtures, a row a match day, with the
// friendlies, tours and tournaments its manager arranged on free days; for his own club the
// Arrange menu and cancel mode with its four confirmations.
#include <cstdio>
#include <cstring>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/screens/club/club_matches.h"
#include "code/screens/club/club_screen.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/parts.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t CENTRED = 0xC;

// The cached fixtures of the shown season (cell 13): a count, then the copies.
struct FIXTURE_CACHE {
  int32_t count;
  int32_t pad[3];
  FIXTURE* fixtures() { return reinterpret_cast<FIXTURE*>(this + 1); }
};

int season_start_day(const CLUB* club) {
  if (club_is_national_side(club)) return -1;
  const int group = key_nation_season_group(club);
  if (group < 0 || group >= KEY_NATION_COUNT) return -1;
  const KEY_NATION& g = key_nation_table[group];
  return g.season_end.year > g.season_start.year ? g.season_start.day : -1;
}

FIXTURE_CACHE* fixtures_of(const CLUB* club, const CLUB_FIXTURES_SEASON& s, bool reserve) {
  if (auto* cache = reinterpret_cast<FIXTURE_CACHE*>(club_cell(CLUB_CELL_FIXTURES_LIST))) return cache;
  BYTE_LIST list;
  if (fixture_calendar)
    fixture_calendar->collect_fixtures(s.first, s.end.subtract_days(1), club->id, &list, FIX_ANY, FIX_ANY_STAGE,
                                       reserve ? 0 : 1);
  int32_t count = 0;
  for (const BYTE_LIST_NODE* n = list.head; n; n = n->next)
    if (n->length == static_cast<int16_t>(sizeof(FIXTURE))) ++count;
  auto* cache = reinterpret_cast<FIXTURE_CACHE*>(
      sm().set_buffer(CLUB_CELL_FIXTURES_LIST, sizeof(FIXTURE_CACHE) + static_cast<size_t>(count) * sizeof(FIXTURE)));
  if (!cache) return nullptr;
  for (const BYTE_LIST_NODE* n = list.head; n; n = n->next)
    if (n->length == static_cast<int16_t>(sizeof(FIXTURE))) std::memcpy(&cache->fixtures()[cache->count++], n->data, sizeof(FIXTURE));
  return cache;
}

// The top row: season buttons, the season's name, and for the manager's own first side the
// Arrange menu and the Cancel button.
void add_header(CLUB* club, int32_t top, const CLUB_FIXTURES_SEASON& s, bool arranging) {
  const bool national = club_is_national_side(club);
  club_season_buttons(top, s.back, s.on, CLUB_FIXTURES_SEASON_BACK, CLUB_FIXTURES_SEASON_ON, national);
  char season[KEY_NATION_SEASON_TEXT_MINIMUM + 10] = "", text[100];
  key_nation_season_text(s.year, club, season, sizeof season);
  if (national) std::snprintf(text, sizeof text, "%s", season);
  else lang_format(text, "Season <%s - season e.g. 1998/9>", season);
  sm().add_text(370, top, 560, top + 20, 0, 0, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text);
  if (!arranging) return;
  char label[60];
  const int16_t menu = setup_menu(580, top, 670, top + 20, lang_format(label, "Arrange"));
  const struct {
    const char* text;
    intptr_t kind;
  } kinds[] = {{"Home Friendly", FRIENDLY_AT_HOME},
               {"Away Friendly", FRIENDLY_AWAY},
               {"Tour", FRIENDLY_TOUR_TYPE},
               {"Tournament", FRIENDLY_ARRANGE_TOURNAMENT}};
  for (const auto& k : kinds) setup_menu_item(menu, lang_format(label, k.text), CLUB_FIXTURES_ARRANGE, k.kind, false, false);
  const bool cancel_mode = club_cell(CLUB_CELL_FIXTURES_STATE) != 0;
  sm().add_button(680, top, 780, top + 20, cancel_mode ? 0x31 : 0x30, cancel_mode ? colour_dark_grey : colour_grey, CENTRED,
                  CLUB_PAGE_FONT, colour_light_grey, lang_format(label, "Cancel"), CLUB_FIXTURES_CANCEL, 0);
}

// The click a free day's friendly row takes, and its record.
int32_t day_code(const CLUB* club, const CLUB_FRIENDLY_DAY& day, bool cancel_mode) {
  switch (day.state) {
    case DATE_HAS_FRIENDLY: return cancel_mode ? CLUB_FIXTURES_CANCEL_PROPOSED : 0;
    case DATE_ON_TOUR:
      if (!club_screen_runs(club) || !day.tour) return 0;
      return !cancel_mode || !day.tour->choosing ? CLUB_FIXTURES_TOUR : 0;
    case DATE_IN_OPEN_TOURNAMENT:
      if (!day.tournament || day.tournament->competition) return 0;
      return !cancel_mode || !day.tournament->choosing ? CLUB_FIXTURES_TOURNAMENT : 0;
    default: return 0;
  }
}

}  // namespace

void club_season_buttons(int32_t top, bool back, bool on, int32_t back_code, int32_t on_code, bool years) {
  char text[60];
  const int16_t area = sm().display().add_area(CLUB_PAGE_LEFT, top, 360, top + 20, 2, nullptr, 1, nullptr, 0, 0, -1);
  lang_format(text, years ? "<%s - ignore> Year" : "<%s - ignore> Season", "<<");
  if (back) sm().add_area_button(area, 0, 0, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text, back_code, 0);
  else sm().add_area_text(area, 0, 0, 0, 0, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
  lang_format(text, years ? "Year <%s - ignore>" : "Season <%s - ignore>", ">>");
  if (on) sm().add_area_button(area, 1, 0, 0x30, colour_grey, CENTRED, CLUB_PAGE_FONT, colour_light_grey, text, on_code, 0);
  else sm().add_area_text(area, 1, 0, 0, 0, CENTRED, CLUB_PAGE_FONT, colour_grey, text);
}

CLUB_FIXTURES_SEASON club_fixtures_season(int shown_year, int start_day, const DATE& today, int first_year,
                                          int last_year) {
  CLUB_FIXTURES_SEASON s;
  s.year = shown_year;
  s.last_year = last_year > today.year ? last_year : today.year;
  if (start_day >= 0) {
    if (today.day < start_day && shown_year != 2001) {
      --s.year;
      --s.last_year;
    } else if (s.last_year != today.year) {
      --s.last_year;
    }
  }
  const int day = start_day >= 0 ? start_day : 0;
  s.first = DATE::from_day_of_year(static_cast<int16_t>(s.year == 2001 ? 0 : day), s.year);
  s.end = DATE::from_day_of_year(static_cast<int16_t>(day), s.year + 1);
  s.back = first_year < s.year || today.year < s.year;
  s.on = s.year < s.last_year;
  return s;
}

void club_fixtures_page_draw(int32_t top, int32_t bottom) {
  CLUB* club = club_screen_club();
  if (!club) return;
  const bool reserve = club_cell(CLUB_CELL_RESERVE) != 0;
  const bool arranging = !reserve && !club_is_national_side(club) && club_screen_runs(club) && friendly_comps;
  if (!arranging) club_set_cell(CLUB_CELL_FIXTURES_STATE, 0);
  const bool cancel_mode = club_cell(CLUB_CELL_FIXTURES_STATE) != 0;
  const CLUB_FIXTURES_SEASON s = club_fixtures_season(static_cast<int>(club_cell(CLUB_CELL_FIXTURES_YEAR)),
                                                      season_start_day(club), current_date,
                                                      static_cast<uint16_t>(game_start_date.year), current_date.year);
  add_header(club, top, s, arranging);
  const int rows = std::max(1, (bottom - top - 40) / std::max(1, font_line_height(CLUB_PAGE_FONT)));
  const int16_t area =
      sm().display().add_area(CLUB_PAGE_LEFT, top + 30, CLUB_PAGE_RIGHT, bottom, CLUB_FIXTURE_COLUMNS, club_fixture_widths,
                              rows, nullptr, 1, 0, -1);
  club_set_cell(CLUB_CELL_FIXTURES_STATE4, area);
  FIXTURE_CACHE* cache = fixtures_of(club, s, reserve);
  const int32_t count = cache ? cache->count : 0;
  int32_t cursor = 0, row = 0, latest = -1;
  for (DATE d = s.first; d < s.end; d = d.add_days(1)) {
    while (cursor < count && fixture_date(cache->fixtures()[cursor]) < d) ++cursor;
    if (cursor < count && fixture_date(cache->fixtures()[cursor]) == d) {
      const FIXTURE& f = cache->fixtures()[cursor];
      // A friendly tournament's matches are friendlies too: cancelling one cancels the tournament.
      const bool cancellable = cancel_mode && FRIENDLY::is_friendly_comp(f.comp) && fixture_unplayed(f) && current_date < d;
      if (club_fixture_list_rows(club, &f, area, row, CLUB_FIXTURES_DATE, cancellable ? CLUB_FIXTURES_CANCEL_FIXTURE : 0))
        latest = row;
      ++row;
      continue;
    }
    // What was arranged has been played or dropped once its day has gone.
    if (reserve || !friendly_comps || d < current_date) continue;
    CLUB_FRIENDLY_DAY day;
    day.state = friendly_comps->check_date(club, d, &day.tournament, &day.match, &day.tour, nullptr, 0,
                                           FRIENDLY_COMPUTER, 0);
    if (club_friendly_day_row(club, d, day, area, row, day_code(club, day, cancel_mode))) ++row;
  }
  if (club_cell(CLUB_CELL_FIXTURES_STATE2)) {
    sm().area_set_first_row(area, latest - 7 > 0 ? latest - 7 : 0);
    club_set_cell(CLUB_CELL_FIXTURES_STATE2, 0);
  } else {
    sm().area_set_first_row(area, static_cast<int32_t>(club_cell(CLUB_CELL_FIXTURES_STATE3)));
  }
}
