// The Profile page's scout report: the watched matches of the person, oldest first, each with its
// date, score against the opponent (links to the club and to the stored match), one of four sets
// of statistics and the minutes he played.
#include <algorithm>
#include <cstdio>
#include <string>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/record_utils.h"
#include "code/match_stats/match_stats.h"
#include "code/scouts/scout_manager.h"
#include "code/screens/staff/profile_screen.h"
#include "code/screens/staff/profile_texts.h"
#include "code/search/player_search.h"
#include "code/search/watched_player.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int FONT = 2;
constexpr int COLUMNS = 14;
constexpr int FIRST_STAT_COLUMN = 7;
constexpr int MINUTES_COLUMN = 13;
constexpr int STATS_SHOWN = 6;
constexpr int32_t LEFT = 0x9, CENTRED = 0xC;
constexpr int32_t LINK_CLUB = 2005, LINK_MATCH = 2003;
constexpr int32_t MATCH_TEXT_LEFT = 189, MATCH_TEXT_RIGHT = 348;
constexpr int INSET = 4;
constexpr int PENALTIES = 38, PENALTIES_SCORED = 39;

struct STAT_SET {
  const char* headings[STATS_SHOWN];
  int offsets[STATS_SHOWN];  // the entry's bytes; PENALTIES shows "scored (taken)"
};

constexpr STAT_SET SETS[4] = {
    {{"Gls", "Asts", "Con<%s - COMMENT - player goals conceded>", "Yel", "Red", "Av R"}, {16, 17, 18, 19, 20, 21}},
    {{"Pas", "Cmp", "Key<%s - COMMENT - key passes>", "Sho<%s - COMMENT - shots>", "On<%s - COMMENT - shots on target>",
      "Gls"},
     {22, 23, 24, 33, 34, 16}},
    {{"Tck", "Won<%s - COMMENT - tackles won>", "Key<%s - COMMENT - key tackles>", "Hea",
      "Won<%s - COMMENT - headers won>", "Key<%s - COMMENT - key headers>"},
     {25, 26, 27, 28, 29, 30}},
    {{"Pens", "Run", "Fou", "Fld", "Off<%s - COMMENT - offsides>", "Int<%s - COMMENT - interceptions>"},
     {PENALTIES, 32, 35, 36, 37, 31}},
};

const STAT_SET& chosen_set() {
  const int64_t set = sm().get_value(PROFILE_CELL_REPORT_SET);
  return SETS[set >= 0 && set < 4 ? set : 0];
}

std::string stat_text(const WATCHED_MATCH& m, int offset) {
  char text[40];
  if (offset == PENALTIES)
    m.stat(PENALTIES) ? std::snprintf(text, sizeof text, "%d (%d)", m.stat(PENALTIES), m.stat(PENALTIES_SCORED))
                      : std::snprintf(text, sizeof text, "0");
  else
    std::snprintf(text, sizeof text, "%d", m.stat(offset));
  return text;
}

void header_line(int16_t area) {
  char text[120];
  for (int column : {0, 1, 2}) sm().add_area_text(area, column, 0, 0, 0, LEFT, FONT, colour_light_grey, "");
  profile_set_button(area, 4, PROFILE_REPORT_PREVIOUS, "<<", 42);
  profile_set_button(area, 5, PROFILE_REPORT_NEXT, ">>", 43);
  const STAT_SET& set = chosen_set();
  for (int i = 0; i < STATS_SHOWN; ++i)
    sm().add_area_text(area, FIRST_STAT_COLUMN + i, 0, 0, 0, CENTRED, FONT, colour_white,
                       profile_text(text, sizeof text, set.headings[i]));
  sm().add_area_text(area, MINUTES_COLUMN, 0, 0, 0, CENTRED, FONT, colour_white,
                     profile_text(text, sizeof text, "Min<%s - COMMENT - Minutes>"));
}

// The score links to the stored match only when it is still the match of his club against that
// opponent on that date (a reserve match, stored with a negative opponent, never is).
bool match_linked(const WATCHED_MATCH& m, const STAFF* person) {
  return person->club && m.opponent >= 0 && match_stats_data &&
         match_stats_data->match_is_fixture(m.match_number, person->club->id, m.opponent, m.day, m.year);
}

void match_text(int16_t area, int32_t row, const WATCHED_MATCH& m, const STAFF* person) {
  const int32_t opponent_id = m.opponent < 0 ? -m.opponent : m.opponent;
  CLUB* opponent = opponent_id < db_club_count ? &db_clubs[opponent_id] : nullptr;
  char score[40], venue[20] = "", line[300];
  lang_format(score, "<%d - home score>:<%d - away score>", static_cast<int>(m.club_goals),
              static_cast<int>(m.opponent_goals));
  venue_letter(m.venue, venue, sizeof venue);
  lang_format(line, "  <%s - score> v {}<%s - opposition team>{} (<%s - venue e.g. H>)", 0, 0, score,
              opponent ? opponent->short_name : "", venue);
  COMP_TEXT text(line);
  if (opponent) text.add_link(opponent->short_name, LINK_CLUB, opponent);
  if (match_linked(m, person))
    text.add_link(score, LINK_MATCH, reinterpret_cast<void*>(static_cast<intptr_t>(m.match_number)));
  int32_t r = row;
  text.draw(area, MATCH_TEXT_LEFT, MATCH_TEXT_RIGHT, &r, FONT, m.opponent < 0 ? colour_light_yellow : colour_light_grey,
            COMP_TEXT_FIRST_LINE, 0);
}

void match_row(int16_t area, int32_t row, const WATCHED_MATCH& m, const STAFF* person) {
  char text[40];
  DATE::from_day_of_year(m.day, m.year).format_numeric(text, sizeof text, 255);
  sm().add_area_text(area, 0, row, 0, 0, LEFT, FONT, colour_light_grey, text);
  match_text(area, row, m, person);
  const STAT_SET& set = chosen_set();
  for (int i = 0; i < STATS_SHOWN; ++i)
    sm().add_area_text(area, FIRST_STAT_COLUMN + i, row, 0, 0, CENTRED, FONT, colour_white,
                       stat_text(m, set.offsets[i]).c_str());
  std::snprintf(text, sizeof text, "%d", m.minutes);
  sm().add_area_text(area, MINUTES_COLUMN, row, 0, 0, CENTRED, FONT, colour_white, text);
}
}  // namespace

const WATCHED_PLAYER* profile_scout_report(const STAFF* person) {
  return current_scout_manager ? current_scout_manager->get_search_result(person) : nullptr;
}

void staff_screens_draw_scout_report(const WATCHED_PLAYER* report, const STAFF* person, int32_t top, int32_t bottom) {
  static const uint8_t header_widths[COLUMNS] = {7, 14, 4, 1, 2, 2, 1, 4, 4, 4, 4, 4, 4, 4};
  static const uint8_t row_widths[COLUMNS] = {7, 14, 4, 6, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4};
  const int lines = 1 + WATCHED_MATCHES;
  const int32_t height = lines * font_line_height(FONT) + 2 * INSET;
  const int32_t frame_bottom = std::min(bottom, top + height);
  DISPLAY& d = sm().display();
  d.add_area(110, top, 780, frame_bottom, COLUMNS, nullptr, 1, nullptr, 0x30, colour_navy, -1);
  const int16_t header = d.add_area(110, top + INSET, 780, frame_bottom - INSET, COLUMNS, header_widths, lines, nullptr,
                                    1, 0, -1);
  header_line(header);
  const int16_t rows = d.add_area(110, top + INSET, 780, frame_bottom - INSET, COLUMNS, row_widths, lines, nullptr, 1,
                                  0, -1);
  for (int k = 0; k < WATCHED_MATCHES; ++k)
    if (const WATCHED_MATCH* m = PLAYER_SEARCH::report_match(report, k)) match_row(rows, 1 + k, *m, person);
}
