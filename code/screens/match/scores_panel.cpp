// The Latest Scores panel, on the live match's tab and on the latest-scores screen: the other
// matches of a competition group with their scorers, dismissals and injuries and their state,
// revealed only up to the minute of the watched match, paged by itself every five seconds.
#include <cstdio>
#include <cstring>
#include <vector>

#include "code/comp/comp_names.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/comp/tableless.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t ROW_FONT = 3, SMALL_FONT = 2;
constexpr int32_t CENTRED = 0xC, LEFT_ALIGNED = 0x9;
constexpr int ROW_OBJECTS = 6;  // home name, home score, ":", away score, away name, state
constexpr uint32_t PAGE_TURN_MS = 5000;

// One row of a page as it is written into the row objects.
struct ROW_CELL {
  char text[200] = {};  // a round's name needs 200
  int32_t code = 0;
  intptr_t data = 0;
  uint16_t colour = 0;
  int16_t font = ROW_FONT;
  bool rule = false;  // drawn as the rule under a round's heading
};
struct PAGE_ROW {
  ROW_CELL cells[ROW_OBJECTS];
};

bool live_screen() { return match_screens_fixture(sm().get_value(LIVE_FIXTURE)) != nullptr; }

// The watched match the other scores follow: this screen's own, else the day's leading one.
const MATCH_DAY_FIXTURE* reference() {
  if (const MATCH_DAY_FIXTURE* own = match_screens_fixture(sm().get_value(LIVE_FIXTURE))) return own;
  return match_day_data ? match_day_data->leading_viewed() : nullptr;
}

bool started(const MATCH_DAY_FIXTURE* f) { return f && f->record && f->status != MATCH_DAY_NOT_STARTED; }

// The minute up to which events are revealed; -1 before the reference match starts.
int reference_minute(const MATCH_DAY_FIXTURE* ref) { return started(ref) ? ref->record->length_minutes : -1; }


bool is_goal(uint8_t kind) { return kind == KEY_EVENT_GOAL || kind == KEY_EVENT_PENALTY_SCORED; }

bool linkable(const CLUB_COMP* comp) { return comp && !FRIENDLY::is_friendly_comp(comp) && !comp_is_tableless(comp); }

const char* state_text(const MATCH_DAY_FIXTURE& f, const MATCH_DAY_FIXTURE* ref, char* text, size_t size) {
  if (!started(ref) || !started(&f)) return std::snprintf(text, size, "-"), text;
  const MATCH_DAY_FIXTURE& behind =
      match_day_phase_order(f.record->period_end, f.status == PLAY_GOES_ON) <=
              match_day_phase_order(ref->record->period_end, ref->status == PLAY_GOES_ON)
          ? f
          : *ref;
  const int16_t end = behind.record->period_end;
  const struct {
    uint8_t status;
    int16_t end;
    const char* text;
  } states[] = {{PLAY_GOES_ON, 495, "1ST"}, {PLAY_BREAK, 990, "H/T"},     {PLAY_GOES_ON, 990, "2ND"},
                {PLAY_OVER, 0, "F/T"},      {PLAY_GOES_ON, 1155, "ET 1ST"}, {PLAY_BREAK, 1320, "ET H/T"},
                {PLAY_GOES_ON, 1320, "ET 2ND"}, {PLAY_OVER, 1, "ET F/T"}};
  for (const auto& s : states)
    if (s.status == behind.status && s.end == end) return lang_format(text, size, s.text);
  return lang_format(text, size, "L/S");
}

// A player's name cell: a profile link while the staff record still is that player.
void name_cell(const MATCH_RECORD& r, const MATCH_RECORD_KEY_EVENT& e, const char* form, int minute, ROW_CELL& c) {
  char name[NAME_BUFFER_MINIMUM] = {};
  match_events_player_name(&r, e.player, e.side & 1, name, sizeof name, false, 0, 1);
  lang_format(c.text, form, name, minute);
  c.font = SMALL_FONT;
  c.colour = colour_light_grey;
  if (STAFF* person = match_screens_linked_person(r.teams[e.side & 1].players[e.player])) {
    c.code = match_screens_person_link(r, e.side & 1);
    c.data = reinterpret_cast<intptr_t>(person);
  }
}

const char* event_form(uint8_t kind) {
  switch (kind) {
    case KEY_EVENT_GOAL: return "  <%s - player name> <%d - minute>";
    case KEY_EVENT_PENALTY_SCORED: return "  <%s - player name> pen <%d - minute>";
    case KEY_EVENT_OWN_GOAL: return "  <%s - player name> og <%d - minute>";
    case KEY_EVENT_PENALTY_MISSED: return "  <%s - player name> m/pen <%d - minute>";
    case KEY_EVENT_SENT_OFF: return "  <%s - player name> sent off <%d - minute>";
    case KEY_EVENT_INJURED: return "  <%s - player name> injured <%d - minute>";
    default: return nullptr;
  }
}

// The fixture's block: heading (when asked), score line, event rows of each side and the
// aggregate, and the gap after it (a block takes at least four rows).
struct BLOCK {
  std::vector<PAGE_ROW> rows;
};

void add_heading(const MATCH_DAY_FIXTURE& f, BLOCK& b) {
  PAGE_ROW heading, rule;
  ROW_CELL& c = heading.cells[0];
  comp_stage_round_name(f.copy.stage_code, f.copy.round_code, c.text, sizeof c.text, 0);
  c.colour = colour_yellow;
  if (linkable(f.copy.comp)) {
    c.code = FIXTURE_LINK_STAGE_ROUND;
    c.data = static_cast<intptr_t>(fixture_row_stage_link(f.copy.comp_id, f.copy.stage_code, f.copy.round_code));
  }
  rule.cells[0].rule = true;
  b.rows.push_back(heading);
  b.rows.push_back(rule);
}

void club_cell(const CLUB* club, uint8_t first_team, ROW_CELL& c) {
  if (!club) return;
  std::snprintf(c.text, sizeof c.text, "  %s", club->short_name);
  c.code = first_team ? FIXTURE_LINK_CLUB : FIXTURE_LINK_RESERVE_SIDE;
  c.data = reinterpret_cast<intptr_t>(club);
  c.colour = human_controls_club(club, 0, first_team) ? colour_yellow : colour_white;
}

BLOCK make_block(const MATCH_DAY_FIXTURE& f, const MATCH_DAY_FIXTURE* ref, bool heading) {
  BLOCK b;
  if (heading) add_heading(f, b);
  PAGE_ROW line;
  club_cell(f.copy.home, f.copy.home_first_team, line.cells[0]);
  club_cell(f.copy.away, f.copy.away_first_team, line.cells[4]);
  std::snprintf(line.cells[2].text, sizeof line.cells[2].text, ":");
  int goals[2] = {0, 0};
  const int minute = reference_minute(ref);
  std::vector<PAGE_ROW> events[2];
  const MATCH_RECORD* r = f.record;
  const int n = r && minute >= 0 ? match_screens_key_event_count(*r) : 0;
  bool merged[MATCH_RECORD_KEY_EVENTS] = {};
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_KEY_EVENT e = r->key_events[i];
    const int side = e.side & 1;
    if (e.minute > minute || merged[i] || e.player >= MATCH_RECORD_PLAYERS || !event_form(e.kind)) continue;
    const int column = e.kind == KEY_EVENT_OWN_GOAL ? 1 - side : side;
    PAGE_ROW row;
    ROW_CELL& c = row.cells[column == 0 ? 0 : 4];
    name_cell(*r, e, event_form(e.kind), e.minute + 1, c);
    const int32_t staff = r->teams[side].players[e.player].staff_id;
    for (int j = i + 1; j < n && staff != -1; ++j) {
      const MATCH_RECORD_KEY_EVENT later = r->key_events[j];
      if (later.minute > minute || (later.side & 1) != side || later.player >= MATCH_RECORD_PLAYERS) continue;
      if (r->teams[side].players[later.player].staff_id != staff) continue;
      if (!(later.kind == e.kind || (is_goal(later.kind) && is_goal(e.kind)))) continue;
      merged[j] = true;
      char more[40];
      if (later.kind == KEY_EVENT_PENALTY_SCORED) lang_format(more, ", pen <%d - minute>", later.minute + 1);
      else std::snprintf(more, sizeof more, ", %d", later.minute + 1);
      std::strncat(c.text, more, sizeof c.text - std::strlen(c.text) - 1);
    }
    events[column].push_back(row);
  }
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_KEY_EVENT e = r->key_events[i];
    if (e.minute > minute) continue;
    if (is_goal(e.kind)) ++goals[e.side & 1];
    else if (e.kind == KEY_EVENT_OWN_GOAL) ++goals[1 - (e.side & 1)];
  }
  if (f.copy.home_goals == FIXTURE_POSTPONED) {
    lang_format(line.cells[1].text, "P    <%s - COMMENT - postponed>", "");
    lang_format(line.cells[3].text, "    P<%s - COMMENT - postponed>", "");
  } else if (f.status == PLAY_ABANDONED && r && r->length_minutes <= minute) {
    lang_format(line.cells[1].text, "A    <%s - COMMENT - abandoned>", "");
    lang_format(line.cells[3].text, "    A<%s - COMMENT - abandoned>", "");
  } else {
    std::snprintf(line.cells[1].text, sizeof line.cells[1].text, "%d    ", goals[0]);
    std::snprintf(line.cells[3].text, sizeof line.cells[3].text, "    %d", goals[1]);
  }
  state_text(f, ref, line.cells[5].text, sizeof line.cells[5].text);
  b.rows.push_back(line);
  // The two columns' events side by side below the score line, the aggregate under the shorter.
  size_t rows = events[0].size() > events[1].size() ? events[0].size() : events[1].size();
  const bool aggregate = static_cast<int8_t>(f.copy.home_aggregate) >= 0;
  const int shorter = events[1].size() < events[0].size() ? 1 : 0;
  if (aggregate && events[shorter].size() == rows) ++rows;
  for (size_t k = 0; k < rows; ++k) {
    PAGE_ROW row;
    for (int column = 0; column < 2; ++column)
      if (k < events[column].size()) row.cells[column * 4] = events[column][k].cells[column * 4];
    if (aggregate && k == events[shorter].size()) {
      ROW_CELL& c = row.cells[shorter * 4];
      lang_format(c.text, "   AGG <%d - score1>-<%d - score2> ", f.copy.home_aggregate + goals[0], f.copy.away_aggregate + goals[1]);
      c.font = SMALL_FONT;
      c.colour = colour_light_cyan;
    }
    b.rows.push_back(row);
  }
  const int gap = 3 - static_cast<int>(rows) > 1 ? 3 - static_cast<int>(rows) : 1;
  for (int k = 0; k < gap; ++k) b.rows.push_back(PAGE_ROW{});
  return b;
}

// A fixture without stage and round codes has no round heading.
bool has_round(const FIXTURE& f) { return f.stage_code != 0 || f.round_code != 0; }
bool new_round(const FIXTURE& a, const FIXTURE& b) { return a.stage_code != b.stage_code || a.round_code != b.round_code; }

void write_row(int16_t first, int32_t row, const PAGE_ROW& r) {
  for (int k = 0; k < ROW_OBJECTS; ++k) {
    const auto object = static_cast<int16_t>(first + row * ROW_OBJECTS + k);
    const ROW_CELL& c = r.cells[k];
    sm().set_object_text(object, c.text);
    sm().set_object_code(object, c.code);
    sm().set_object_data_word(object, c.data);
    sm().set_object_font(object, static_cast<uint8_t>(c.font));
    sm().set_object_text_colour(object, c.colour ? c.colour : colour_white);
    sm().set_object_box_style(object, c.rule ? 0x4400 : 0);
    if (c.rule) sm().set_object_background(object, colour_light_grey);
  }
}

void set_page_controls(int16_t first, int32_t page, int32_t pages, bool hold) {
  const auto controls = static_cast<int16_t>(first - 3);
  char text[60] = {};
  const bool shown = pages > 1;
  if (shown)
    lang_format(text, hold ? "Hold <%d - page>/<%d - max page>" : "Page <%d - page>/<%d - max page>", page, pages);
  const char* texts[3] = {shown ? "<<" : "", text, shown ? ">>" : ""};
  for (int k = 0; k < 3; ++k) {
    sm().set_object_text(static_cast<int16_t>(controls + k), texts[k]);
    sm().set_object_code(static_cast<int16_t>(controls + k), shown ? LIVE_MATCH_SCORES_PREVIOUS + k : 0);
  }
}

const char* group_title(const MATCH_DAY_GROUP& g, bool live, char* text, size_t size) {
  const MATCH_DAY_FIXTURE* f = match_screens_fixture(g.first_fixture);
  const CLUB_COMP* comp = f ? f->copy.comp : nullptr;
  const bool several = g.last_fixture > g.first_fixture;
  if (several && FRIENDLY::is_friendly_comp(comp))
    return live ? lang_format(text, size, "Friendlies Latest<%s - COMMENT - plural latest scores title>", "")
                : lang_format(text, size, "Friendlies");
  if (several && comp && comp->id == named_index::RESERVE)
    return live ? lang_format(text, size, "Reserves Latest<%s - COMMENT - plural latest scores title>", "")
                : lang_format(text, size, "Reserves");
  if (!comp) return text[0] = '\0', text;
  if (!live) return std::snprintf(text, size, "%s", comp->short_name), text;
  return lang_format(text, size, "{}<%s - competition name>{} Latest", comp->short_name_gender, comp->short_name_gender,
                     comp->short_name);
}

bool of_interest(const MATCH_DAY_GROUP& g) { return g.interest || g.watched; }

// The groups of the day that hold fixtures of a human manager's interest, under their categories'
// headings when more than one category holds such groups.
void add_chooser(int32_t x, int32_t top) {
  if (!match_day_data) return;
  const auto& groups = match_day_data->groups();
  int count = 0, headings = 0;
  for (const MATCH_DAY_CATEGORY& c : match_day_data->categories()) {
    int here = 0;
    for (int32_t g = c.first_group; g >= 0 && g <= c.last_group && g < static_cast<int32_t>(groups.size()); ++g)
      here += of_interest(groups[static_cast<size_t>(g)]);
    count += here;
    headings += here > 0;
  }
  if (count < 2) return;
  const int16_t menu = setup_menu(x - 20, top + 5, x - 2, top + 25, "");
  char text[200];
  for (const MATCH_DAY_CATEGORY& c : match_day_data->categories()) {
    int16_t list = menu;
    bool headed = headings < 2;
    for (int32_t g = c.first_group; g >= 0 && g <= c.last_group && g < static_cast<int32_t>(groups.size()); ++g) {
      const MATCH_DAY_GROUP& group = groups[static_cast<size_t>(g)];
      if (!of_interest(group)) continue;
      if (!headed) {
        list = setup_submenu(menu, match_screens_category_name(c, text, sizeof text));
        headed = true;
      }
      setup_menu_item(list, group_title(group, false, text, sizeof text), LIVE_MATCH_SCORES_GROUP, g, false, false);
    }
  }
}

}  // namespace

void match_screens_add_scores_panel(int32_t top, int32_t bottom) {
  const MATCH_DAY_GROUP* group = match_screens_group(sm().get_value(LIVE_GROUP));
  if (!group) {
    ERROR_REPORT();
    return;
  }
  const bool live = live_screen();
  const int32_t left = live ? 110 : 100, right = live ? 780 : 790;
  char text[200];
  group_title(*group, live, text, sizeof text);
  sm().add_text(left, top, right, top + (live ? 35 : 45), 0, 0, CENTRED, live ? 5 : 6, colour_yellow, text);
  const MATCH_DAY_FIXTURE* first = match_screens_fixture(group->first_fixture);
  if (first && linkable(first->copy.comp) && first->copy.comp_id != named_index::FRIENDLY)
    sm().display().add_object(guio_clickable | guio_no_pressed_look, left + 150, top, right - 150, top + 35, 0, 0, 0, 0,
                              0, 0, 1, 0, "", 0, FIXTURE_LINK_COMPETITION, reinterpret_cast<intptr_t>(first->copy.comp), -1);
  add_chooser(left + 22, top);
  // Page controls at the title's right end, then the rows.
  sm().add_button(right - 124, top + 5, right - 104, top + 25, 0, 0, CENTRED, ROW_FONT, colour_white, "", 0, 0);
  sm().add_button(right - 102, top + 5, right - 27, top + 25, 0, 0, CENTRED, ROW_FONT, colour_white, "", 0, 0);
  sm().add_button(right - 25, top + 5, right - 5, top + 25, 0, 0, CENTRED, ROW_FONT, colour_white, "", 0, 0);
  const int32_t rows_top = top + (live ? 40 : 65);
  const int line = font_line_height(ROW_FONT) + 2;
  const int rows = (bottom - rows_top - 16) / (line > 0 ? line : 18);
  sm().set_value(LIVE_SCORES_ROWS, rows > 0 ? rows : 1);
  static constexpr uint8_t weights[4] = {22, 4, 22, 4};
  const int16_t area =
      sm().display().add_area(110, rows_top, 780, bottom, 4, weights, rows > 0 ? rows : 1, nullptr, 0, 0, -1);
  const int columns[ROW_OBJECTS] = {0, 1, 1, 1, 2, 3};
  const int32_t formats[ROW_OBJECTS] = {LEFT_ALIGNED, CENTRED, CENTRED, CENTRED, LEFT_ALIGNED, CENTRED};
  for (int r = 0; r < (rows > 0 ? rows : 1); ++r) {
    for (int k = 0; k < ROW_OBJECTS; ++k) {
      const int16_t object = sm().display().add_object(guio_clickable | guio_no_pressed_look, 0, 0, 0, 0, columns[k], r,
                                                       0, 0, 0, formats[k], ROW_FONT, colour_white, "", 0, 0, 0, area);
      if (r == 0 && k == 0) sm().set_value(LIVE_SCORES_FIRST, object);
    }
  }
  match_screens_fill_scores_page();
}

void match_screens_fill_scores_page() {
  const MATCH_DAY_GROUP* group = match_screens_group(sm().get_value(LIVE_GROUP));
  const auto first = static_cast<int16_t>(sm().get_value(LIVE_SCORES_FIRST));
  if (!group || first < 0) return;
  const MATCH_DAY_FIXTURE* ref = reference();
  const auto rows = static_cast<int32_t>(sm().get_value(LIVE_SCORES_ROWS));
  for (int32_t r = 0; r < rows; ++r) write_row(first, r, PAGE_ROW{});
  const auto page = static_cast<int32_t>(sm().get_value(LIVE_SCORES_PAGE));
  int32_t pages = 1, used = 0;
  const FIXTURE* previous = nullptr;
  for (int32_t i = group->first_fixture; i <= group->last_fixture; ++i) {
    const MATCH_DAY_FIXTURE* f = match_screens_fixture(i);
    if (!f || !f->copy.home || !f->copy.away) continue;
    const bool heading = has_round(f->copy) && (used == 0 || (previous && new_round(*previous, f->copy)));
    BLOCK b = make_block(*f, ref, heading);
    if (used > 0 && used + static_cast<int32_t>(b.rows.size()) > rows) {
      ++pages;
      used = 0;
      if (!heading && has_round(f->copy)) b = make_block(*f, ref, true);
    }
    if (pages == page)
      for (size_t k = 0; k < b.rows.size() && used + static_cast<int32_t>(k) < rows; ++k)
        write_row(first, used + static_cast<int32_t>(k), b.rows[k]);
    used += static_cast<int32_t>(b.rows.size());
    previous = &f->copy;
  }
  sm().set_value(LIVE_SCORES_PAGES, pages);
  set_page_controls(first, page, pages, sm().get_value(LIVE_SCORES_HOLD) != 0);
  sm().set_value(LIVE_SCORES_CLOCK, static_cast<intptr_t>(match_day_clock()));
}

int32_t match_screens_handle_scores_panel(int16_t event) {
  const auto pages = static_cast<int32_t>(sm().get_value(LIVE_SCORES_PAGES));
  auto page = static_cast<int32_t>(sm().get_value(LIVE_SCORES_PAGE));
  const int16_t code = event >= 0 ? sm().object_command(event) : 0;
  if (code == LIVE_MATCH_SCORES_GROUP) {
    sm().set_value(LIVE_GROUP, sm().display().object_data(event));
    sm().set_value(LIVE_SCORES_PAGE, 1);
    return screen_redraw_again;
  }
  if (code == LIVE_MATCH_SCORES_PREVIOUS || code == LIVE_MATCH_SCORES_NEXT) {
    if (code == LIVE_MATCH_SCORES_PREVIOUS) page = page <= 1 ? pages : page - 1;
    else page = page >= pages ? 1 : page + 1;
    sm().set_value(LIVE_SCORES_PAGE, page);
    return screen_redraw_again;
  }
  if (code == LIVE_MATCH_SCORES_HOLD) {
    sm().set_value(LIVE_SCORES_HOLD, sm().get_value(LIVE_SCORES_HOLD) ? 0 : 1);
    return screen_redraw_again;
  }
  const auto last = static_cast<uint32_t>(sm().get_value(LIVE_SCORES_CLOCK));
  if (match_day_clock() - last < PAGE_TURN_MS) return 0;
  if (pages > 1 && !sm().get_value(LIVE_SCORES_HOLD)) sm().set_value(LIVE_SCORES_PAGE, page >= pages ? 1 : page + 1);
  match_screens_fill_scores_page();
  sm().redraw(0, 0);
  return 0;
}
