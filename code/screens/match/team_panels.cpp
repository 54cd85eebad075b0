// The team statistics tabs (one a side, 20 player rows on two column pages) and the Player Ratings
// tab of the live match and played-fixture screens: shirt numbers, card boxes, names with the
// captain's mark, substitutions, figures, ratings and goals, rewritten in place as minutes pass.
#include <cstdio>
#include <cstring>

#include "code/comp/fixture.h"
#include "code/database/people_names.h"
#include "code/match_stats/match_record.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t FONT = 2;
constexpr int32_t CENTRED = 0xC, LEFT_ALIGNED = 0x9, BOXED = 0x1061, FILLED = 0x10;
constexpr int FIGURE_COLUMNS = 12;
constexpr int STATS_CELLS = 5 + FIGURE_COLUMNS + 3;  // shirt, two cards, name, substitution ... rating, goals
constexpr int RATING_CELLS = 7;                       // shirt, two cards, name, substitution, rating, goals

// What one cell shows.
struct CELL {
  char text[120] = {};
  uint16_t colour = 0;
  int32_t box = 0;
  uint16_t back = 0;
  int32_t code = 0;
  intptr_t data = 0;
  bool operator==(const CELL& o) const {
    return std::strcmp(text, o.text) == 0 && colour == o.colour && box == o.box && back == o.back;
  }
};

uint16_t substitute_blue() { return graphics_rgb(0, 0, 64); }

bool empty_entry(const MATCH_RECORD_PLAYER& p) { return p.staff_id == -1; }
bool unused_substitute(const MATCH_RECORD_PLAYER& p, int entry) {
  return entry >= MATCH_RECORD_STARTERS && p.came_on_minute == MATCH_RECORD_NO_MINUTE;
}
bool went_off(const MATCH_RECORD_PLAYER& p) {
  return p.injured_minute != MATCH_RECORD_NO_MINUTE || p.sent_off_minute != MATCH_RECORD_NO_MINUTE ||
         p.substituted_minute != MATCH_RECORD_NO_MINUTE;
}

void shirt_cell(const MATCH_RECORD_PLAYER& p, int entry, CELL& c) {
  const int shirt = p.shirt;
  std::snprintf(c.text, sizeof c.text, "%d", shirt < 1 ? entry + 1 : shirt);
  c.box = FILLED;
  c.back = entry >= MATCH_RECORD_STARTERS ? substitute_blue() : colour_navy;
  c.colour = colour_white;
}

void card_cells(const MATCH_RECORD_PLAYER& p, CELL& first, CELL& second) {
  const int boxes = match_screens_card_boxes(p);
  const uint16_t colours[3] = {0, colour_yellow, colour_red};
  for (int k = 0; k < 2; ++k) {
    CELL& c = k == 0 ? first : second;
    const int kind = (boxes >> (4 * k)) & 0xF;
    c.box = kind ? FILLED : 0;
    c.back = colours[kind < 3 ? kind : 0];
  }
}

// The name with the captain's mark, a link while the staff record still is the player; the player
// of the match highlighted, those who went off and unused substitutes grey.
void name_cell(const MATCH_RECORD& r, int side, int entry, CELL& c) {
  const MATCH_RECORD_PLAYER p = r.teams[side].players[entry];
  char name[NAME_BUFFER_MINIMUM] = {};
  name_from_indexes(p.first_name_id, p.second_name_id, p.common_name_id, name, sizeof name, 5, p.staff_id);
  if (r.teams[side].captain == entry) {
    lang_format(c.text, "<%s - player> (c)", name);
  } else {
    std::snprintf(c.text, sizeof c.text, "%s", name);
  }
  c.colour = colour_white;
  if (p.player_id != -1 && p.player_id == r.player_of_the_match) c.colour = colour_yellow;
  else if (went_off(p) || unused_substitute(p, entry)) c.colour = colour_grey;
  if (STAFF* person = match_screens_linked_person(p)) {
    c.code = match_screens_person_link(r, side);
    c.data = reinterpret_cast<intptr_t>(person);
  }
}

// The entry's figure under each column of a page (0 passes ... 11 on target, page 2 from key
// tackles to fouled).
int figure(const MATCH_RECORD_PLAYER& p, int page, int column) {
  const int all[] = {p.passes_attempted, p.passes_completed, p.key_passes, p.challenges, p.tackles,
                     p.key_tackles,      p.aerial_duels,     p.aerial_won, p.key_aerials, p.assists,
                     p.shots,            p.shots_on_target,  p.interceptions, p.dribbles, p.offsides,
                     p.fouls_committed,  p.fouls_suffered};
  return all[(page == 2 ? 5 : 0) + column];
}

const char* const HEADINGS[2][FIGURE_COLUMNS] = {
    {"Pas", "Cmp", "Key", "Tck", "Won", "Key", "Hea", "Won", "Key", "Ast", "Sho", "On"},
    {"Key", "Hea", "Won", "Key", "Ast", "Sho", "On", "Int", "Run", "Off", "Fou", "Fld"}};

void number_cell(int value, bool shown, CELL& c) {
  if (shown) std::snprintf(c.text, sizeof c.text, "%d", value);
  c.colour = colour_white;
}

// The cells of one statistics row: shirt, cards, name, substitution, the page's figures, "Con",
// rating and goals; all empty for an empty entry.
void stats_row(const MATCH_RECORD& r, int side, int entry, int page, CELL (&cells)[STATS_CELLS]) {
  for (CELL& c : cells) c = CELL{};
  const MATCH_RECORD_PLAYER p = r.teams[side].players[entry];
  if (empty_entry(p)) return;
  shirt_cell(p, entry, cells[0]);
  card_cells(p, cells[1], cells[2]);
  name_cell(r, side, entry, cells[3]);
  match_screens_substitution_text(p, entry, cells[4].text, sizeof cells[4].text);
  cells[4].colour = colour_light_grey;
  const bool played = !unused_substitute(p, entry);
  for (int k = 0; k < FIGURE_COLUMNS; ++k) number_cell(figure(p, page, k), played, cells[5 + k]);
  number_cell(p.condition, played, cells[17]);
  number_cell(p.rating, played, cells[18]);
  number_cell(p.goals, played && p.goals != 0, cells[19]);
}

// The cells of one side's ratings row.
void rating_row(const MATCH_RECORD& r, int side, int entry, int substitutes, CELL (&cells)[RATING_CELLS]) {
  for (CELL& c : cells) c = CELL{};
  const MATCH_RECORD_PLAYER p = r.teams[side].players[entry];
  if (entry > 10 + substitutes) {
    cells[0].box = FILLED;  // beyond the named squad: an empty dark-blue box
    cells[0].back = substitute_blue();
  } else if (!empty_entry(p)) {
    shirt_cell(p, entry, cells[0]);
  }
  if (empty_entry(p)) return;
  card_cells(p, cells[1], cells[2]);
  name_cell(r, side, entry, cells[3]);
  match_screens_substitution_text(p, entry, cells[4].text, sizeof cells[4].text);
  cells[4].colour = p.came_on_minute != MATCH_RECORD_NO_MINUTE && !went_off(p) ? colour_light_cyan : colour_orange;
  const bool played = !unused_substitute(p, entry);
  number_cell(p.rating, played, cells[5]);
  number_cell(p.goals, p.goals != 0, cells[6]);
}

int16_t add_cell(int16_t area, int column, int row, const CELL& c, int32_t format) {
  if (c.code)
    return sm().add_area_button(area, column, row, c.box, c.back, format, FONT, c.colour, c.text, c.code, c.data);
  return sm().add_area_text(area, column, row, c.box, c.back, format, FONT, c.colour ? c.colour : colour_white, c.text);
}

void rewrite(int16_t object, const CELL& c, const CELL* before) {
  if (before && c == *before) return;
  sm().set_object_text(object, c.text);
  sm().set_object_box_style(object, c.box);
  sm().set_object_background(object, c.back);
  if (c.colour) sm().set_object_text_colour(object, c.colour);
}

int32_t format_of(int k, int name_column) { return k == name_column ? LEFT_ALIGNED : CENTRED; }

int substitutes_allowed(const FIXTURE& f) { return f.match_word & 0xF; }

bool quick_record(const MATCH_PANEL_SOURCE& s) { return !s.live && s.record->mode != 0; }

}  // namespace

const char* match_screens_substitution_text(const MATCH_RECORD_PLAYER& p, int entry, char* text, size_t size) {
  text[0] = '\0';
  if (size == 0 || empty_entry(p) || unused_substitute(p, entry)) return text;
  const struct {
    uint8_t minute;
    const char* form;
  } forms[] = {{p.injured_minute, "inj <%d - minute>"},
               {p.sent_off_minute, "off <%d - minute>"},
               {p.substituted_minute, "sub <%d - minute>"},
               {p.came_on_minute, "on <%d - minute>"}};
  for (const auto& f : forms) {
    if (f.minute == MATCH_RECORD_NO_MINUTE) continue;
    return lang_format(text, size, f.form, f.minute + 1);
  }
  return text;
}

int match_screens_card_boxes(const MATCH_RECORD_PLAYER& p) {
  const bool booked = p.yellow_cards != 0, sent_off = p.red_cards != 0;
  if (booked && sent_off) return 1 | (2 << 4);
  if (booked) return 1;
  return sent_off ? 2 : 0;
}

void match_screens_add_team_stats_panel(int side, int32_t top, int32_t bottom) {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  if (!s.record || side < 0 || side > 1) {
    ERROR_REPORT();
    return;
  }
  if (quick_record(s)) {
    char text[100];
    match_screens_no_data(top, bottom, lang_format(text, "There are no team stats available."));
    return;
  }
  sm().set_value(LIVE_TEAM_SIDE, side);
  int page = static_cast<int>(sm().get_value(LIVE_TEAM_PAGE));
  if (page != 2) page = 1;
  // Headings: the page buttons over the name column, then the page's figure headings.
  static constexpr uint8_t heading_weights[] = {14, 5, 5, 30, 30, 21, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 8, 7};
  static constexpr uint8_t row_weights[] = {14, 5, 5, 60, 21, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 8, 7};
  const int32_t line = (bottom - top) / 21;
  const int16_t heading = sm().display().add_area(110, top, 780, top + line, 21, heading_weights, 1, nullptr, 0, 0, -1);
  char text[40];
  // A page button that leads nowhere is greyed and answers nothing.
  const struct {
    const char* text;
    int32_t code;
    bool enabled;
  } buttons[2] = {{"<<", LIVE_MATCH_TEAM_PREVIOUS, page == 2}, {">>", LIVE_MATCH_TEAM_NEXT, page == 1}};
  for (int k = 0; k < 2; ++k) {
    if (buttons[k].enabled)
      sm().add_area_button(heading, 3 + k, 0, BOXED, 0, CENTRED, FONT, colour_white, buttons[k].text, buttons[k].code, 0);
    else
      sm().add_area_text(heading, 3 + k, 0, BOXED, 0, CENTRED, FONT, colour_grey, buttons[k].text);
  }
  for (int k = 0; k < FIGURE_COLUMNS; ++k)
    sm().add_area_text(heading, 6 + k, 0, 0, 0, CENTRED, FONT, colour_yellow, lang_format(text, HEADINGS[page - 1][k]));
  sm().add_area_text(heading, 18, 0, 0, 0, CENTRED, FONT, colour_yellow, lang_format(text, "Con"));
  const int16_t rows = sm().display().add_area(110, top + line, 780, bottom, 20, row_weights, 20, nullptr, 0, 0, -1);
  match_screens_fill_team_stats_rows(1, rows);
}

void match_screens_fill_team_stats_rows(int build, int16_t area) {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  if (!s.record) return;
  const int side = static_cast<int>(sm().get_value(LIVE_TEAM_SIDE)) == 1 ? 1 : 0;
  const int page = sm().get_value(LIVE_TEAM_PAGE) == 2 ? 2 : 1;
  const MATCH_RECORD* before = build ? nullptr : match_screens_snapshot();
  auto first = static_cast<int16_t>(sm().get_value(LIVE_TEAM_ROWS));
  if (!build && first < 0) return;
  CELL cells[STATS_CELLS], old[STATS_CELLS];
  for (int entry = 0; entry < MATCH_RECORD_PLAYERS; ++entry) {
    stats_row(*s.record, side, entry, page, cells);
    if (before) stats_row(*before, side, entry, page, old);
    for (int k = 0; k < STATS_CELLS; ++k) {
      if (build) {
        const int16_t object = add_cell(area, k, entry, cells[k], format_of(k, 3));
        if (entry == 0 && k == 0) first = object;
      } else {
        rewrite(static_cast<int16_t>(first + entry * STATS_CELLS + k), cells[k], before ? &old[k] : nullptr);
      }
    }
  }
  if (build) sm().set_value(LIVE_TEAM_ROWS, first);
  match_screens_keep_snapshot(*s.record);
}

int32_t match_screens_handle_team_stats_panel(int16_t event) {
  if (event < 0) return 0;
  const int16_t code = sm().object_command(event);
  const intptr_t page = sm().get_value(LIVE_TEAM_PAGE) == 2 ? 2 : 1;
  if (code == LIVE_MATCH_TEAM_PREVIOUS && page == 2) {
    sm().set_value(LIVE_TEAM_PAGE, 1);
    return screen_redraw_again;
  }
  if (code == LIVE_MATCH_TEAM_NEXT && page == 1) {
    sm().set_value(LIVE_TEAM_PAGE, 2);
    return screen_redraw_again;
  }
  return 0;
}

void match_screens_add_ratings_panel(int32_t top, int32_t bottom) {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  if (!s.record) {
    ERROR_REPORT();
    return;
  }
  static constexpr uint8_t weights[] = {14, 1, 4, 4, 70, 21, 7, 7, 14, 1, 4, 4, 70, 21, 7, 7};
  // The two sides' cells side by side: entry columns 0, 2, 3, 4, 5, 6, 7 of each half.
  const int16_t area = sm().display().add_area(110, top, 780, bottom, 16, weights, 20, nullptr, 0, 0, -1);
  static constexpr int columns[RATING_CELLS] = {0, 2, 3, 4, 5, 6, 7};
  const int substitutes = substitutes_allowed(*s.fixture);
  CELL cells[RATING_CELLS];
  int16_t first = -1;
  for (int entry = 0; entry < MATCH_RECORD_PLAYERS; ++entry) {
    for (int side = 0; side < 2; ++side) {
      rating_row(*s.record, side, entry, substitutes, cells);
      for (int k = 0; k < RATING_CELLS; ++k) {
        const int16_t object = add_cell(area, side * 8 + columns[k], entry, cells[k], format_of(k, 3));
        if (first < 0) first = object;
      }
    }
  }
  sm().set_value(LIVE_RATINGS, first);
  match_screens_keep_snapshot(*s.record);
}

void match_screens_update_ratings_panel() {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  const auto first = static_cast<int16_t>(sm().get_value(LIVE_RATINGS));
  if (!s.record || first < 0) return;
  const MATCH_RECORD* before = match_screens_snapshot();
  const int substitutes = substitutes_allowed(*s.fixture);
  CELL cells[RATING_CELLS], old[RATING_CELLS];
  for (int entry = 0; entry < MATCH_RECORD_PLAYERS; ++entry) {
    for (int side = 0; side < 2; ++side) {
      rating_row(*s.record, side, entry, substitutes, cells);
      if (before) rating_row(*before, side, entry, substitutes, old);
      for (int k = 0; k < RATING_CELLS; ++k)
        rewrite(static_cast<int16_t>(first + (entry * 2 + side) * RATING_CELLS + k), cells[k], before ? &old[k] : nullptr);
    }
  }
  match_screens_keep_snapshot(*s.record);
}
