// The History tab's playing career table: one line per spell of the player at a club with its
// season, club and fee, nine statistics of his senior club games in one of two sets, and a line of
// totals; a click on a season chooses that spell for the statistics strip.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "code/careers/player_stats.h"
#include "code/careers/records.h"
#include "code/club/cash.h"
#include "code/comp/key_nation.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/screens/staff/profile_history.h"
#include "code/screens/staff/profile_rows.h"
#include "code/screens/staff/profile_screen.h"
#include "code/transfers/lookups.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int FONT = 2;
constexpr int32_t LEFT = 0x9, CENTRED = 0xC;
constexpr int HEADER_COLUMNS = 12, LIST_COLUMNS = 14, FIRST_STAT = 5;
constexpr int MONEY_FLAGS = 5;
constexpr uint8_t END = 255;

int cell(int n) { return static_cast<int>(sm().get_value(n)); }
uint16_t fee_colour() { return colour_light_cyan; }
uint16_t rating_colour() { return colour_light_yellow; }

const HISTORY_ROW& senior_row(const HISTORY_ROW* rows, int spell) {
  return rows[spell * STAT_SCOPES + SCOPE_SENIOR_CLUB - 1];
}

void text(int16_t area, int column, int row, uint16_t colour, const char* t, int32_t format = LEFT) {
  sm().add_area_text(area, column, row, 0, 0, format, FONT, colour, t);
}

void draw_header(const uint8_t* kinds, int32_t top, int32_t bottom, int32_t right) {
  static const uint8_t widths[HEADER_COLUMNS] = {51, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  const int16_t area = sm().display().add_area(110, top, right, bottom, HEADER_COLUMNS, widths, 1, nullptr, 1, 0, -1);
  text(area, 0, 0, colour_white, "");
  profile_set_button(area, 1, PROFILE_CAREER_FIRST, "<<", 42);
  profile_set_button(area, 2, PROFILE_CAREER_SECOND, ">>", 43);
  char heading[60];
  for (int i = 0; kinds[i] != END && 3 + i < HEADER_COLUMNS; ++i) {
    PLAYER_STATS::stat_heading(kinds[i], heading, sizeof heading);
    sm().add_area_text(area, 3 + i, 0, 0x30, colour_navy, CENTRED, FONT, colour_white, heading);
  }
}

void season_cell(int16_t area, int row, const HISTORY_ROW& r, int first_row, bool detailed) {
  char season[40] = "";
  key_nation_season_text(r.season, market::club_of(r.club_id), season, sizeof season);
  if (!detailed || first_row == cell(PROFILE_CELL_CAREER_ROW))
    text(area, 0, row, profile_value_colour(), season);
  else
    sm().add_area_button(area, 0, row, 0, 0, LEFT, FONT, profile_value_colour(), season, PROFILE_CAREER_ROW_CODE, first_row);
}

void club_cell(int16_t area, int row, int32_t club_id) {
  char name[60] = "";
  const CLUB* club = club_id >= 0 ? market::club_of(club_id) : nullptr;
  if (club) {
    std::snprintf(name, sizeof name, "  %s", club->short_name);
    sm().add_area_button(area, 1, row, 0, 0, LEFT, FONT, profile_value_colour(), name, LINK_CLUB,
                         reinterpret_cast<intptr_t>(const_cast<CLUB*>(club)));
    return;
  }
  if (club_id == -2) lang_format(name, "  Unknown Club");
  text(area, 1, row, profile_value_colour(), name);
}

void spell_line(int16_t area, int row, const HISTORY_ROW& r, int first_row, const uint8_t* kinds) {
  const bool detailed = profile_career_detailed(r);
  season_cell(area, row, r, first_row, detailed);
  club_cell(area, row, r.club_id);
  char t[80];
  profile_career_fee_text(r, t, sizeof t);
  text(area, 2, row, fee_colour(), t, CENTRED);
  text(area, 3, row, profile_value_colour(), "");
  text(area, 4, row, profile_value_colour(), "");
  for (int i = 0; kinds[i] != END && FIRST_STAT + i < LIST_COLUMNS; ++i) {
    t[0] = 0;
    if (detailed || i < 2) profile_career_stat_text(r, kinds[i], t, sizeof t);
    text(area, FIRST_STAT + i, row, kinds[i] == KIND_AVERAGE_RATING ? rating_colour() : profile_value_colour(), t, CENTRED);
  }
}

void totals_line(int16_t area, int row, const CAREER_TOTALS& totals, int undetailed, const uint8_t* kinds) {
  char t[80];
  for (int c : {0, 2, 3, 4}) text(area, c, row, fee_colour(), "");
  lang_format(t, "  Total");
  text(area, 1, row, fee_colour(), t);
  for (int i = 0; kinds[i] != END && FIRST_STAT + i < LIST_COLUMNS; ++i) {
    profile_career_total_text(totals, undetailed, kinds[i], t, sizeof t);
    text(area, FIRST_STAT + i, row, fee_colour(), t, CENTRED);
  }
}
}  // namespace

const HISTORY_ROW* profile_career_rows(int* rows) {
  *rows = static_cast<int>(sm().get_value(PROFILE_CELL_CAREER_ROWS));
  const auto* table = reinterpret_cast<const HISTORY_ROW*>(sm().get_value(PROFILE_CELL_CAREER));
  if (!table) *rows = 0;
  return table;
}

bool profile_career_detailed(const HISTORY_ROW& row) {
  const STAT_ROW s = row.stats;
  // A season taken from the database's past seasons holds games and goals alone: games without a
  // minute played.
  return s.rating_sum >= 0 && !(s.appearances > 0 && s.minutes == 0);
}

void profile_career_fee_text(const HISTORY_ROW& row, char* out, size_t size) {
  const int32_t fee = row.fee;
  const int kind = history_move_kind(row);
  out[0] = 0;
  if (fee > 0) {
    char money[60];
    cash_format(money, sizeof money, cash_convert(fee, MONEY_FLAGS), MONEY_FLAGS);
    if (kind == MOVE_EXCHANGE)
      lang_format(out, size, "<%s - cash> p/x", money);
    else
      std::snprintf(out, size, "%s", money);
  } else if (fee == 0) {
    lang_format(out, size, kind == MOVE_EXCHANGE ? "Exch" : kind == MOVE_OUT_OF_CONTRACT ? "Bos" : "Free");
  } else if (kind == MOVE_FREE_OR_LOAN) {
    lang_format(out, size, "Loan");
  }
}

void profile_career_add(CAREER_TOTALS& totals, const HISTORY_ROW& row) {
  const STAT_ROW s = row.stats;
  totals.counts[0] += s.appearances;
  totals.counts[2] += s.goals;
  if (!profile_career_detailed(row)) return;
  uint8_t counts[STAT_ROW_COUNTS];
  std::memcpy(counts, &s, sizeof counts);
  for (int k = 0; k < STAT_ROW_COUNTS; ++k)
    if (k != 0 && k != 2) totals.counts[k] += counts[k];
  totals.rating_sum += s.rating_sum;
  const int16_t figures[6] = {s.passes_attempted, s.passes_completed, s.tackles, s.dribbles, s.shots, s.shots_on_target};
  for (int k = 0; k < 6; ++k) totals.totals[k] = static_cast<int16_t>(totals.totals[k] + figures[k]);
  totals.minutes += s.minutes;
}

void profile_career_stat_text(const HISTORY_ROW& row, int kind, char* out, int size) {
  const STAT_ROW s = row.stats;
  PLAYER_STATS::stat_row_text(&s, kind, out, size, true, false, true);
}

void profile_career_total_text(const CAREER_TOTALS& totals, int undetailed, int kind, char* out, int size) {
  CAREER_TOTALS shown = totals;
  if (kind == KIND_AVERAGE_RATING) shown.counts[0] -= undetailed;
  PLAYER_STATS::career_total_text(shown, kind, out, size, false, false, false);
}

int16_t staff_screens_draw_playing_career(const STAFF* person, int32_t page_top, int32_t top, int32_t bottom) {
  int rows = 0;
  const HISTORY_ROW* table = profile_career_rows(&rows);
  const int spells = table ? rows / STAT_SCOPES : 0;
  const int lines = std::max(2, static_cast<int>((bottom - top) / font_line_height(FONT)));
  const int32_t header_bottom = top + (bottom - top) / lines;
  const uint8_t* kinds = profile_strip_columns(person->player, static_cast<int>(sm().get_value(PROFILE_CELL_CAREER_SET)));
  // A career too long for one list is paged as the achievements are.
  const PROFILE_LIST_PAGE page = profile_history_page(spells, PROFILE_CAREER_PAGE_SPELLS, cell(PROFILE_CELL_HISTORY_PAGE),
                                                      PROFILE_CAREER_PAGE_SPELLS);
  const int first = page.first, last = page.last;
  sm().set_value(PROFILE_CELL_HISTORY_PAGES, page.pages);
  if (page.paged) gui_page_control(780, page_top, page.page, page.pages, 0, PROFILE_HISTORY_PREVIOUS, PROFILE_HISTORY_NEXT, 0);
  draw_header(kinds, top, header_bottom, last - first > lines - 1 ? 760 : 780);
  static const uint8_t widths[LIST_COLUMNS] = {13, 26, 12, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8, 8};
  const int16_t area =
      sm().display().add_area(110, header_bottom, 780, bottom, LIST_COLUMNS, widths, lines - 1, nullptr, 1, 0, -1);
  CAREER_TOTALS totals;
  int undetailed = 0, row = 0;
  for (int spell = 0; spell < spells; ++spell) {
    const HISTORY_ROW& r = senior_row(table, spell);
    profile_career_add(totals, r);
    if (!profile_career_detailed(r)) undetailed += r.stats.appearances;
    if (spell >= first && spell < last) spell_line(area, row++, r, spell * STAT_SCOPES, kinds);
  }
  totals_line(area, row++, totals, undetailed, kinds);
  for (; row < lines - 1; ++row)
    for (int c = 0; c < LIST_COLUMNS; ++c) text(area, c, row, profile_value_colour(), "");
  return area;
}
