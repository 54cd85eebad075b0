// The live match's Match Overview tab: the period, the possession of the last five minutes, the
// commentary box, the date and competition with the period scores, the scorers, dismissals and
// injuries with their minutes, the shoot-out, and the referee, attendance and weather.
#include <cstdio>
#include <cstring>

#include "code/comp/comp_names.h"
#include "code/comp/friendly.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_view.h"
#include "code/match_stats/match_record.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/weather/weather.h"
#include "framework/date.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int32_t LEFT = 110, RIGHT = 780;
constexpr int32_t CENTRED = 0xC, LEFT_ALIGNED = 0x9, RIGHT_ALIGNED = 0xA;
constexpr int16_t SMALL_FONT = 2, LARGE_FONT = 5;
constexpr int32_t MINUTES_MERGE_LIMIT = 11;  // merged minutes stay shorter than this
constexpr int32_t BAR_LEFT = 277, BAR_RIGHT = 713;
constexpr int NAME_GENDER = 0;  // the grammar form of a player's name after it

bool is_goal(uint8_t kind) { return kind == KEY_EVENT_GOAL || kind == KEY_EVENT_PENALTY_SCORED; }
bool is_kick(uint8_t kind) { return kind == KEY_EVENT_SHOOT_OUT_A || kind == KEY_EVENT_SHOOT_OUT_B; }

// Whether two key events of one player merge into one row.
bool merges(uint8_t first, uint8_t later) { return first == later || (is_goal(first) && is_goal(later)); }

void minute_text(char* out, size_t size, uint8_t kind, int minute) {
  if (kind == KEY_EVENT_PENALTY_SCORED) {
    lang_format(out, size, "pen <%d - minute>", minute);
  } else {
    std::snprintf(out, size, "%d", minute);
  }
}

void append_minute(char* out, size_t size, const char* so_far, uint8_t kind, int minute) {
  if (kind == KEY_EVENT_PENALTY_SCORED) {
    lang_format(out, size, "<%s - string>, pen <%d - minute>", so_far, minute);
  } else {
    std::snprintf(out, size, "%s, %d", so_far, minute);
  }
}


int32_t staff_of(const MATCH_RECORD& r, const MATCH_RECORD_KEY_EVENT& e) {
  const int side = e.side & 1;
  if (e.player >= MATCH_RECORD_PLAYERS) return -1;
  return r.teams[side].players[e.player].staff_id;
}

// The home side's share of the possession of the last five minutes (50 until both have some).
int possession_share(const MATCH_RECORD& r) {
  const int c = r.teams[0].possession[4];
  return c == 0 || r.teams[1].possession[4] == 0 ? 50 : c;
}

uint16_t kit_back(const FIXTURE& f, const MATCH_RECORD& r, int side) { return match_screens_kit_colour(f, r, side); }

// ---- the pieces of the panel ----

// The period or state line of a live match, the venue of a played one; the top moves down 40.
void add_period_line(const MATCH_PANEL_SOURCE& s, int32_t& top) {
  char text[200];
  const char* line = s.live ? match_screens_period_text(s.state, s.record->period_end, text, sizeof text)
                            : match_screens_stadium_line(*s.fixture, text, sizeof text);
  if (line) sm().add_text(LEFT, top, RIGHT, top + 35, 0, 0, CENTRED, LARGE_FONT, colour_yellow, text);
  top += 40;
}

// The Last 5 Mins bar in the bottom of the usable space: frame, label, bar frame, the two parts and
// the divider, sized by the update.
void add_possession_bar(const MATCH_PANEL_SOURCE& s, int32_t b) {
  char text[60];
  const int16_t frame = sm().add_text(150, b - 45, 740, b - 10, 0x1061, 0, CENTRED, SMALL_FONT, colour_white, "");
  sm().add_text(175, b - 45, 250, b - 10, 0, 0, LEFT_ALIGNED, SMALL_FONT, colour_white,
                lang_format(text, "Last 5 Mins"));
  sm().add_text(275, b - 37, 715, b - 18, 0x1061, colour_black, CENTRED, SMALL_FONT, colour_white, "");
  const uint16_t home = kit_back(*s.fixture, *s.record, 0), away = kit_back(*s.fixture, *s.record, 1);
  sm().add_text(BAR_LEFT, b - 35, BAR_LEFT, b - 20, 0x10, home, CENTRED, SMALL_FONT, colour_white, "");
  sm().add_text(BAR_RIGHT, b - 35, BAR_RIGHT, b - 20, 0x10, away, CENTRED, SMALL_FONT, colour_white, "");
  sm().add_text(BAR_LEFT, b - 37, BAR_LEFT, b - 18, 0x10, home, CENTRED, SMALL_FONT, colour_white, "");
  sm().set_value(LIVE_BAR, frame);
  sm().set_value(LIVE_BAR_BOTTOM, b);
}

// The commentary box, showing the event on display.
void add_commentary_box(const MATCH_PANEL_SOURCE& s, int32_t m) {
  const int16_t box = sm().add_text(140, m, 750, m + 70, 0, 0, CENTRED | 0x100, LARGE_FONT, colour_white, "");
  sm().set_value(LIVE_COMMENTARY, box);
  MATCH_EVENT_HANDLER* handler = s.live->engine ? s.live->engine->get_event_handler() : nullptr;
  const MATCH_VIEW* view = s.live->view;
  if (sm().get_value(LIVE_EVENT_SHOWN) && handler && view && view->current_event)
    handler->show_event(view->current_event, s.record, s.fixture->comp_id, box, 610, 1, LARGE_FONT, 0);
}

// Appends a text whose template starts with a blank (lang_format returns the text after its
// leading blanks; the buffer holds them).
void append(char* text, size_t size, const char* part) { std::strncat(text, part, size - std::strlen(text) - 1); }

// " / HT 1-0 FT 1-1 ET 2-1 Pens 4-3" after the competition's name.
void add_scores(const MATCH_PANEL_SOURCE& s, char* text, size_t size) {
  const FIXTURE& f = *s.fixture;
  char part[120];
  if (static_cast<int8_t>(f.home_half_time) < 0) return;
  lang_format(part, " / HT <%d - score1>-<%d - score2>", f.home_half_time, f.away_half_time);
  append(text, size, part);
  if (static_cast<int8_t>(f.home_extra_time) >= 0) {
    lang_format(part, " FT <%d - score1>-<%d - score2> ET <%d - score3>-<%d - score4>", f.home_goals, f.away_goals,
                f.home_extra_time, f.away_extra_time);
    append(text, size, part);
  }
  const bool yards = (f.rules & FIXTURE_RULE_LONG_SHOOT_OUT) != 0;
  const char* form = yards ? " 35yd <%d - score1>-<%d - score2>" : " Pens <%d - score1>-<%d - score2>";
  if (s.record->shoot_out) {
    lang_format(part, form, s.record->teams[0].shootout_goals, s.record->teams[1].shootout_goals);
    append(text, size, part);
  } else if (static_cast<int8_t>(f.home_penalties) >= 0) {
    lang_format(part, form, f.home_penalties, f.away_penalties);
    append(text, size, part);
  }
}

// The date at the left and the competition with the period scores at the right (a link to the
// competition at its stage and round, unless it has no view of its own).
void add_date_line(const MATCH_PANEL_SOURCE& s, int32_t top) {
  const FIXTURE& f = *s.fixture;
  char date[100] = {}, name[300] = {};
  fixture_date(f).format_long_with_weekday(date, sizeof date, 255);
  sm().add_text(LEFT, top, 440, top + 20, 0, 0, LEFT_ALIGNED, SMALL_FONT, colour_white, date);
  comp_fixture_full_name(&f, 3, name, sizeof name);
  add_scores(s, name, sizeof name);
  const int32_t width = font_text_width(SMALL_FONT, name) + 10;
  const int32_t x1 = RIGHT - (width < 125 ? 125 : width);
  const bool linked = f.comp && !FRIENDLY::is_friendly_comp(f.comp) && !game_hooks.comp_is_tableless(f.comp);
  if (!linked) {
    sm().add_text(x1, top, RIGHT, top + 20, 0, 0, RIGHT_ALIGNED, SMALL_FONT, colour_white, name);
    return;
  }
  // Competition index, stage and round packed without sign: the index fills the top ten bits.
  const uint32_t packed = (static_cast<uint32_t>(f.comp_id) << 22) |
                          ((static_cast<uint32_t>(f.stage_code) & 0x7FF) << 11) |
                          (static_cast<uint32_t>(f.round_code) & 0x7FF);
  sm().add_button(x1, top, RIGHT, top + 20, 0, 0, RIGHT_ALIGNED, SMALL_FONT, colour_white, name, 2021,
                  static_cast<intptr_t>(packed));
}

// One name cell: the player's name in the event's form, a link to his profile when it can be.
void add_name(int16_t area, int column, int32_t row, const MATCH_RECORD& r, int side, int player, uint8_t kind) {
  char name[NAME_BUFFER_MINIMUM] = {}, text[160];
  match_events_player_name(&r, player, side, name, sizeof name, false, 0, 1);
  // The text and colour of each kind; a goal is the name alone. The forms whose name is followed
  // by a word take its grammar form first.
  struct FORM {
    uint8_t kind;
    const char* text;
    bool gendered;
    uint16_t colour;
  };
  const uint16_t green = graphics_rgb(0, 192, 0);
  const FORM forms[] = {{KEY_EVENT_OWN_GOAL, "  <%s - player name>{} og", true, colour_orange},
                        {KEY_EVENT_PENALTY_MISSED, "  <%s - player name>{} m/pen", true, green},
                        {KEY_EVENT_SENT_OFF, "  <%s - player name>{} sent off", true, colour_red},
                        {KEY_EVENT_INJURED, "  <%s - player name>{} injured", true, green},
                        {KEY_EVENT_SHOOT_OUT_A, "  <%s - player name> scored", false, colour_yellow},
                        {KEY_EVENT_SHOOT_OUT_B, "  <%s - player name> missed", false, green}};
  uint16_t colour = colour_white;
  std::snprintf(text, sizeof text, "  %s", name);
  for (const FORM& form : forms) {
    if (form.kind != kind) continue;
    if (form.gendered) {
      lang_format(text, form.text, NAME_GENDER, name);
    } else {
      lang_format(text, form.text, name);
    }
    colour = form.colour;
  }
  STAFF* person = match_screens_linked_person(r.teams[side].players[player]);
  if (!person) {
    sm().add_area_text(area, column, row, 0, 0, LEFT_ALIGNED, SMALL_FONT, colour, text);
    return;
  }
  sm().add_area_button(area, column, row, 0, 0, LEFT_ALIGNED, SMALL_FONT, colour, text,
                       match_screens_person_link(r, side),
                       reinterpret_cast<intptr_t>(person));
}

// The scorers table, then the shoot-out's kicks below the longer list.
void add_scorers(const MATCH_PANEL_SOURCE& s, int32_t top, int32_t bottom) {
  const MATCH_RECORD& r = *s.record;
  const int32_t line = font_line_height(SMALL_FONT) + 2;
  const int rows = (bottom - top) / (line > 0 ? line : 16);
  if (rows <= 0) return;
  static constexpr uint8_t weights[4] = {2, 1, 2, 1};
  const int16_t area = sm().display().add_area(LEFT, top, RIGHT, bottom, 4, weights, rows, nullptr, 0, 0, -1);
  static OVERVIEW_ROWS table;  // large: kept out of the stack
  match_screens_overview_rows(r, &table);
  for (int column = 0; column < 2; ++column) {
    for (int i = 0; i < table.count[column] && i < rows; ++i) {
      const OVERVIEW_ROW& row = table.rows[column][i];
      if (row.side >= 0) add_name(area, column * 2, i, r, row.side, row.player, row.kind);
      sm().add_area_text(area, column * 2 + 1, i, 0, 0, LEFT_ALIGNED, SMALL_FONT, colour_white, row.minutes);
    }
  }
  if (!r.shoot_out) return;
  char text[100];
  int32_t next = (table.count[0] > table.count[1] ? table.count[0] : table.count[1]) + 1;
  if (next + 2 >= rows) return;
  const bool yards = (s.fixture->rules & FIXTURE_RULE_LONG_SHOOT_OUT) != 0;
  lang_format(text, yards ? "35 Yard Shootout" : "Penalty Shoot-out");
  int32_t width = font_text_width(SMALL_FONT, text) + 6;
  const int32_t y = top + next * (bottom - top) / rows;
  sm().add_text(115, y, 115 + (width > 753 - 115 ? 753 - 115 : width), y + line, 0, 0, LEFT_ALIGNED, SMALL_FONT,
                colour_yellow, text);
  sm().add_text(115, y + line + 2, 753, y + line + 3, 0x10, colour_yellow, 0, SMALL_FONT, colour_yellow, "");
  int32_t counter[2] = {next + 2, next + 2};
  const int n = match_screens_key_event_count(r);
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_KEY_EVENT e = r.key_events[i];
    const int side = e.side & 1;
    if (!is_kick(e.kind) || counter[side] >= rows || e.player >= MATCH_RECORD_PLAYERS) continue;
    add_name(area, side * 2, counter[side]++, r, side, e.player, e.kind);
  }
}

// Referee, attendance (from the second half on) and weather along the bottom.
void add_information(const MATCH_PANEL_SOURCE& s, int32_t bottom) {
  const MATCH_RECORD& r = *s.record;
  const FIXTURE& f = *s.fixture;
  char name[NAME_BUFFER_MINIMUM] = {}, text[200];
  const int16_t area = sm().display().add_area(LEFT, bottom - 35, RIGHT, bottom, 3, nullptr, 1, nullptr, 0, 0, -1);
  if (f.referee >= 0 && f.referee < db_official_count && official_name(&db_officials[f.referee], name, sizeof name, 1)) {
    lang_format(text, "Referee - <%s - referee>", name);
  } else {
    lang_format(text, "Referee - Unknown");
  }
  sm().add_area_text(area, 0, 0, 0, 0, LEFT_ALIGNED, SMALL_FONT, colour_white, text);
  if (match_screens_attendance_shown(r)) {
    lang_format(text, "Attendance - <%ld - attendance>", static_cast<long>(r.attendance));
    sm().add_area_text(area, 1, 0, 0, 0, CENTRED, SMALL_FONT, colour_white, text);
  }
  weather_describe(name, sizeof name, r.conditions);
  lang_format(text, "Weather - <%s - weather condition>", name);
  sm().add_area_text(area, 2, 0, 0, 0, RIGHT_ALIGNED, SMALL_FONT, colour_white, text);
}

}  // namespace

const char* match_screens_period_text(int32_t state, int16_t period_end, char* text, size_t size) {
  const bool playing = state == 4;
  switch (period_end) {
    case 0:
    case 1:
      return lang_format(text, size, "Full Time<%s - COMMENT - end of match>", "");
    case 495:
      return lang_format(text, size, playing ? "First Half" : "Kick Off");
    case 990:
      return lang_format(text, size, playing ? "Second Half" : "Half Time");
    case 1155:
      return lang_format(text, size, playing ? "First Half Extra Time" : "End of 90 Minutes");
    case 1320:
      return lang_format(text, size, playing ? "Second Half Extra Time" : "Half Time Extra Time");
    default:
      ERROR_REPORT();
      return nullptr;
  }
}

bool match_screens_attendance_shown(const MATCH_RECORD& r) {
  const int16_t end = r.period_end;
  return r.attendance != 0 && (end == 0 || end == 1 || end > 989);
}

void match_screens_overview_rows(const MATCH_RECORD& r, OVERVIEW_ROWS* out) {
  if (!out) return;
  out->count[0] = out->count[1] = 0;
  bool merged[MATCH_RECORD_KEY_EVENTS] = {};
  const int n = match_screens_key_event_count(r);
  auto add_row = [out](int column) -> OVERVIEW_ROW* {
    if (out->count[column] >= OVERVIEW_ROWS_MAX) return nullptr;
    OVERVIEW_ROW* row = &out->rows[column][out->count[column]++];
    *row = OVERVIEW_ROW{};
    return row;
  };
  for (int i = 0; i < n; ++i) {
    const MATCH_RECORD_KEY_EVENT e = r.key_events[i];
    if (merged[i] || is_kick(e.kind) || e.player >= MATCH_RECORD_PLAYERS) continue;
    const int side = e.side & 1;
    const int column = e.kind == KEY_EVENT_OWN_GOAL ? 1 - side : side;
    OVERVIEW_ROW* row = add_row(column);
    if (!row) continue;
    row->side = static_cast<int8_t>(side);
    row->player = static_cast<int8_t>(e.player);
    row->kind = e.kind;
    char minutes[24], longer[40];  // merged minutes stay under 11 characters
    minute_text(minutes, sizeof minutes, e.kind, e.minute + 1);
    const int32_t staff = staff_of(r, e);
    for (int j = i + 1; j < n && staff != -1; ++j) {
      const MATCH_RECORD_KEY_EVENT later = r.key_events[j];
      if (merged[j] || (later.side & 1) != side || staff_of(r, later) != staff || !merges(e.kind, later.kind)) continue;
      merged[j] = true;
      append_minute(longer, sizeof longer, minutes, later.kind, later.minute + 1);
      if (static_cast<int32_t>(std::strlen(longer)) < MINUTES_MERGE_LIMIT) {
        std::memcpy(minutes, longer, std::strlen(longer) + 1);
        continue;
      }
      // Too long: the minutes so far end the row with a comma, and a row of their own goes on.
      std::snprintf(row->minutes, sizeof row->minutes, "%s,", minutes);
      OVERVIEW_ROW* next = add_row(column);
      if (!next) break;
      row = next;
      minute_text(minutes, sizeof minutes, later.kind, later.minute + 1);
    }
    std::snprintf(row->minutes, sizeof row->minutes, "%s", minutes);
  }
}

MATCH_RECORD_TEAM* match_screens_copy_record_team(MATCH_RECORD_TEAM* to, const MATCH_RECORD_TEAM* from) {
  if (to && from) std::memcpy(to, from, sizeof *to);
  return to;
}

MATCH_RECORD_PLAYER* match_screens_copy_record_player(MATCH_RECORD_PLAYER* to, const MATCH_RECORD_PLAYER* from) {
  if (to && from) std::memcpy(to, from, sizeof *to);
  return to;
}

void match_screens_add_overview_panel(int32_t top, int32_t bottom) {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  if (!s.record) {
    ERROR_REPORT();
    return;
  }
  int32_t usable = bottom - 40;
  add_period_line(s, top);
  if (s.live && !s.record->shoot_out) {
    add_possession_bar(s, usable);
    usable -= 55;
    add_commentary_box(s, top + (usable - top - 125) / 2);
  }
  add_date_line(s, top);
  add_scorers(s, top + 25, usable);
  add_information(s, bottom);
  if (static_cast<uint8_t>(s.record->teams[0].goals) == FIXTURE_ABANDONED) {
    char text[60];
    const int32_t m = top + (bottom - top - 70) / 2;
    sm().add_text(140, m, 750, m + 70, 0, 0, CENTRED, LARGE_FONT, colour_red, lang_format(text, "Match Abandoned"));
  }
  match_screens_update_overview_panel();
}

void match_screens_update_overview_panel() {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  if (!s.record || !s.live) return;
  const MATCH_RECORD& r = *s.record;
  const MATCH_RECORD* snapshot = match_screens_snapshot();
  const int16_t frame = static_cast<int16_t>(sm().get_value(LIVE_BAR));
  if (!r.shoot_out && frame >= 0) {
    const int c = possession_share(r);
    if (!snapshot || c != possession_share(*snapshot)) {
      char text[20];
      const int32_t split = BAR_LEFT + c * (BAR_RIGHT - BAR_LEFT) / 100;
      const int32_t b = static_cast<int32_t>(sm().get_value(LIVE_BAR_BOTTOM));
      const auto home = static_cast<int16_t>(frame + 3), away = static_cast<int16_t>(frame + 4),
                 divider = static_cast<int16_t>(frame + 5);
      sm().set_object_rect(home, BAR_LEFT, static_cast<int16_t>(b - 35), static_cast<int16_t>(split),
                           static_cast<int16_t>(b - 20));
      std::snprintf(text, sizeof text, "%d%%", c);
      sm().set_object_text(home, text);
      sm().set_object_rect(away, static_cast<int16_t>(split), static_cast<int16_t>(b - 35), BAR_RIGHT,
                           static_cast<int16_t>(b - 20));
      std::snprintf(text, sizeof text, "%d%%", 100 - c);
      sm().set_object_text(away, text);
      sm().set_object_rect(divider, static_cast<int16_t>(split), static_cast<int16_t>(b - 37),
                           static_cast<int16_t>(split + 1), static_cast<int16_t>(b - 18));
      sm().set_object_background(divider, kit_back(*s.fixture, r, c >= 50 ? 0 : 1));
    }
  }
  match_screens_keep_snapshot(r);
}
