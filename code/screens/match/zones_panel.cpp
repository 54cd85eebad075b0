// The Action Zones tab of the live match and played-fixture screens: a pitch in thirds with the
// share of the play in each third, each side's share of every third, the time the ball was in play
// and the possession, for the first half, second half, extra time, the whole match or (live only)
// the last five minutes.
#include <cstdio>

#include "code/comp/fixture.h"
#include "code/match_stats/match_record.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "code/screens/tactics/pitch.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t SMALL_FONT = 2, LARGE_FONT = 6;
constexpr int32_t CENTRED = 0xC, BOXED = 0x1061, FILLED = 0x10;
constexpr int LAST_FIVE = 4;
// Objects after the first: the view's name, the three percentages, the ball-in-play time, then a
// bar (frame, bar frame, home part, away part, divider) for each third and one for possession.
constexpr int VIEW_NAME = 0, PERCENT = 1, BALL_IN_PLAY = 4, BARS = 5, BAR_OBJECTS = 5;
constexpr int32_t POSSESSION_LEFT = 212, POSSESSION_RIGHT = 678;
// The view list's order: Last 5 Mins first.
constexpr int CHOICE_ORDER[5] = {4, 0, 1, 2, 3};

const char* view_template(int view) {
  static const char* const names[5] = {"First Half", "Second Half", "Extra Time", "Overall", "Last 5 Mins"};
  return names[view >= 0 && view < 5 ? view : 3];
}

int view_of_cell() {
  const intptr_t v = sm().get_value(LIVE_ZONE_VIEW);
  return v >= 0 && v < 5 ? static_cast<int>(v) : 3;
}

uint16_t pitch_line_colour() {
  static const uint16_t colour = graphics_rgb(230, 230, 230);  // fixed on first use
  return colour;
}

// The home side's share of a third, or of the possession (third 3), 50 when either side has none.
int home_share(const MATCH_RECORD& r, int third, int view) {
  const MATCH_RECORD_TEAM& h = r.teams[0];
  const MATCH_RECORD_TEAM& a = r.teams[1];
  int home = 0, away = 0;
  switch (third) {
    case 0: home = h.defence_share[view], away = a.attack_share[view]; break;
    case 1: home = h.middle_share[view], away = a.middle_share[view]; break;
    case 2: home = h.attack_share[view], away = a.defence_share[view]; break;
    default: home = h.possession[view], away = a.possession[view]; break;
  }
  return home == 0 || away == 0 ? 50 : home;
}

// A bar's objects: frame, bar frame, home part, away part, divider (sized by the update).
void add_bar(int32_t x1, int32_t x2, int32_t y1, int32_t y2, uint16_t home, uint16_t away) {
  sm().add_text(x1, y1, x2, y2, BOXED, 0, CENTRED, SMALL_FONT, colour_white, "");
  sm().add_text(x1 + 4, y1 + 4, x2 - 4, y2 - 4, BOXED, colour_black, CENTRED, SMALL_FONT, colour_white, "");
  sm().add_text(x1 + 6, y1 + 6, x1 + 6, y2 - 6, FILLED, home, CENTRED, SMALL_FONT, colour_white, "");
  sm().add_text(x2 - 6, y1 + 6, x2 - 6, y2 - 6, FILLED, away, CENTRED, SMALL_FONT, colour_white, "");
  sm().add_text(x1 + 6, y1 + 4, x1 + 6, y2 - 4, FILLED, home, CENTRED, SMALL_FONT, colour_white, "");
}

// Sizes a bar's parts at the home share h between left and right; the parts read their shares
// when `label` is set.
void set_bar(int16_t frame, int32_t left, int32_t right, int h, bool label, const FIXTURE& f, const MATCH_RECORD& r) {
  DISPLAY& d = sm().display();
  const GUIO& home = d.object_table[frame + 2];
  const auto y1 = static_cast<int16_t>(home.y1), y2 = static_cast<int16_t>(home.y2);
  const int32_t split = left + (right - left) * h / 100;
  sm().set_object_rect(static_cast<int16_t>(frame + 2), static_cast<int16_t>(left), y1, static_cast<int16_t>(split), y2);
  sm().set_object_rect(static_cast<int16_t>(frame + 3), static_cast<int16_t>(split), y1, static_cast<int16_t>(right), y2);
  sm().set_object_rect(static_cast<int16_t>(frame + 4), static_cast<int16_t>(split), static_cast<int16_t>(y1 - 2),
                       static_cast<int16_t>(split + 1), static_cast<int16_t>(y2 + 2));
  sm().set_object_background(static_cast<int16_t>(frame + 4), match_screens_kit_colour(f, r, h >= 50 ? 0 : 1));
  if (!label) return;
  char text[20];
  std::snprintf(text, sizeof text, "%d%%", h);
  sm().set_object_text(static_cast<int16_t>(frame + 2), text);
  std::snprintf(text, sizeof text, "%d%%", 100 - h);
  sm().set_object_text(static_cast<int16_t>(frame + 3), text);
}

struct THIRDS {
  int32_t left[3], right[3];
};
THIRDS thirds() {
  const auto l = static_cast<int32_t>(sm().get_value(LIVE_PITCH_LEFT));
  const auto r = static_cast<int32_t>(sm().get_value(LIVE_PITCH_LEFT + 2));
  THIRDS t{};
  for (int k = 0; k < 3; ++k) {
    t.left[k] = l + (r - l) * k / 3;
    t.right[k] = l + (r - l) * (k + 1) / 3;
  }
  return t;
}

bool tick_counts_differ(const MATCH_RECORD& a, const MATCH_RECORD* b, int view) {
  if (!b) return true;
  for (int k = 0; k < 3; ++k)
    if (a.territory[k][view] != b->territory[k][view]) return true;
  return false;
}

}  // namespace

void match_screens_zone_percentages(const MATCH_RECORD& r, int view, int out[3]) {
  const int a = r.territory[0][view], b = r.territory[1][view], c = r.territory[2][view];
  const int total = a + b + c;
  if (total <= 0) {
    out[0] = out[1] = out[2] = 0;
    return;
  }
  out[0] = a * 100 / total;
  out[2] = c * 100 / total;
  out[1] = 100 - out[0] - out[2];
}

const char* match_screens_ball_in_play_text(const MATCH_RECORD& r, int view, char* text, size_t size) {
  if (view == LAST_FIVE) {
    text[0] = '\0';
    return text;
  }
  const int seconds = r.territory[3][view] * 60 / 11;
  return lang_format(text, size, "Ball in play : <%d - minutes>' <%d - seconds>", seconds / 60, seconds % 60);
}

bool match_screens_zone_view_has_data(const MATCH_RECORD& r, int view, bool live) {
  if (view < 0 || view > LAST_FIVE || (view == LAST_FIVE && !live)) return false;
  return r.teams[0].possession[view] + r.teams[1].possession[view] > 0;
}

void match_screens_add_zones_panel(int32_t top, int32_t bottom) {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  char text[100];
  if (!s.record) {
    ERROR_REPORT();
    return;
  }
  if (!s.live && s.record->mode != 0) {
    match_screens_no_data(top, bottom, lang_format(text, "There are no action zones available."));
    return;
  }
  const int16_t menu = setup_menu(110, top, 235, top + 20, lang_format(text, "View"));
  for (int k = 0; k < 5; ++k) {
    const int16_t entry = sm().display().add_object(guio_clickable, 0, 0, 0, 0, 0, 0, 16, colour_green, colour_yellow,
                                                    33, 1, colour_black, lang_format(text, view_template(CHOICE_ORDER[k])),
                                                    0, 0, CHOICE_ORDER[k], menu);
    if (k == 0) sm().set_value(LIVE_ZONE_CHOICES, entry);
  }
  int l = 0, t = 0, r = 0, b = 0;
  tactics_screens_draw_pitch(185, top + 35, 705, bottom - 55, &l, &t, &r, &b, 1, -1, 4.0f);
  const intptr_t area[4] = {l, t, r, b};
  for (int k = 0; k < 4; ++k) sm().set_value(LIVE_PITCH_LEFT + k, area[k]);
  const THIRDS third = thirds();
  for (int k = 1; k < 3; ++k)
    sm().add_text(third.left[k], t, third.left[k] + 1, b, FILLED, pitch_line_colour(), 0, SMALL_FONT, colour_white, "");
  const int16_t first =
      sm().add_text(third.left[1], t + 4, third.right[1], t + 24, 0, 0, CENTRED, SMALL_FONT, colour_white, "");
  sm().set_value(LIVE_ZONES, first);
  const int32_t middle = (t + b) / 2;
  for (int k = 0; k < 3; ++k)
    sm().add_text(third.left[k], middle - 30, third.right[k], middle + 10, 0, 0, CENTRED, LARGE_FONT, colour_white, "");
  sm().add_text(third.left[2], t + 4, third.right[2] - 4, t + 24, 0, 0, CENTRED, SMALL_FONT, colour_white, "");
  const uint16_t home = match_screens_kit_colour(*s.fixture, *s.record, 0);
  const uint16_t away = match_screens_kit_colour(*s.fixture, *s.record, 1);
  for (int k = 0; k < 3; ++k) add_bar(third.left[k] + 6, third.right[k] - 6, b - 40, b - 8, home, away);
  add_bar(POSSESSION_LEFT - 27, POSSESSION_RIGHT + 27, bottom - 45, bottom - 10, home, away);
  sm().set_value(LIVE_ZONES_BOTTOM, bottom);
  match_screens_update_zones_panel();
}

void match_screens_update_zones_panel() {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  const auto first = static_cast<int16_t>(sm().get_value(LIVE_ZONES));
  if (!s.record || first < 0) return;
  const MATCH_RECORD& r = *s.record;
  const MATCH_RECORD* before = match_screens_snapshot();
  const int view = view_of_cell();
  char text[100];
  if (!before) sm().set_object_text(static_cast<int16_t>(first + VIEW_NAME), lang_format(text, view_template(view)));
  if (tick_counts_differ(r, before, view)) {
    int percent[3];
    match_screens_zone_percentages(r, view, percent);
    for (int k = 0; k < 3; ++k) {
      std::snprintf(text, sizeof text, "%d%%", percent[k]);
      sm().set_object_text(static_cast<int16_t>(first + PERCENT + k), text);
    }
  }
  if (!before || before->territory[3][view] != r.territory[3][view])
    sm().set_object_text(static_cast<int16_t>(first + BALL_IN_PLAY), match_screens_ball_in_play_text(r, view, text, sizeof text));
  const THIRDS third = thirds();
  for (int k = 0; k < 4; ++k) {
    const int h = home_share(r, k, view);
    if (before && home_share(*before, k, view) == h) continue;
    const auto frame = static_cast<int16_t>(first + BARS + BAR_OBJECTS * k);
    if (k < 3) set_bar(frame, third.left[k] + 12, third.right[k] - 12, h, false, *s.fixture, r);
    else set_bar(frame, POSSESSION_LEFT, POSSESSION_RIGHT, h, true, *s.fixture, r);
  }
  const auto choices = static_cast<int16_t>(sm().get_value(LIVE_ZONE_CHOICES));
  for (int k = 0; k < 5 && choices >= 0; ++k) {
    if (!match_screens_zone_view_has_data(r, CHOICE_ORDER[k], s.live != nullptr)) continue;
    sm().set_object_code(static_cast<int16_t>(choices + k), LIVE_MATCH_ZONE_VIEW);
    sm().set_object_text_format(static_cast<int16_t>(choices + k), 1);
  }
  match_screens_keep_snapshot(r);
}

int32_t match_screens_handle_zones_panel(int16_t event) {
  if (event < 0 || sm().object_command(event) != LIVE_MATCH_ZONE_VIEW) return 0;
  const intptr_t view = sm().display().object_data(event);
  if (view == sm().get_value(LIVE_ZONE_VIEW) || view < 0 || view > LAST_FIVE) return 0;
  sm().set_value(LIVE_ZONE_VIEW, view);
  return screen_redraw_again;
}
