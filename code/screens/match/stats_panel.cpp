// The Match Stats tab of the live match and played-fixture screens: thirteen team figures of both
// sides side by side, each value rewritten during a live match only when its figures change.
#include <cstdio>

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

constexpr int ROWS = 13;
constexpr int PASSES = 8, TACKLES = 9, HEADERS = 10, YELLOW = 11, RED = 12;
constexpr int16_t VALUE_FONT = 3, LABEL_FONT = 5;
constexpr int32_t CENTRED = 0xC, BOXED = 0x1061;

const char* const LABELS[ROWS] = {"Shots On Goal", "On Target", "Off Target",       "Corners",     "Free Kicks",
                                  "Throw-Ins",     "Fouls",     "Offsides",         "Passes Completed",
                                  "Tackles Won",   "Headers Won", "Yellow Cards",   "Red Cards"};

// The figures a value is made of: a count, or a part and its whole for a percentage.
struct FIGURES {
  int part = 0, whole = 0;
  bool operator==(const FIGURES&) const = default;
};

FIGURES figures(const MATCH_RECORD& r, int row, int side) {
  const MATCH_RECORD_TEAM& t = r.teams[side];
  switch (row) {
    case 0: return {t.shots, 0};
    case 1: return {t.shots_on_target, 0};
    case 2: return {t.shots - t.shots_on_target, 0};
    case 3: return {t.corners, 0};
    case 4: return {t.free_kicks, 0};
    case 5: return {t.throw_ins, 0};
    case 6: return {t.fouls, 0};
    case 7: return {t.offsides, 0};
    case PASSES: return {t.passes_completed, t.passes_attempted};
    case TACKLES: return {t.tackles_won, t.tackles};
    // Both sides' values come from the home side's headers: together they make 100.
    case HEADERS: return {r.teams[0].headers_won, r.teams[0].headers};
    case YELLOW: return {t.yellow_cards, 0};
    default: return {t.red_cards, 0};
  }
}

}  // namespace

const char* match_screens_stats_value(const MATCH_RECORD& r, int row, int side, char* text, size_t size) {
  const FIGURES f = figures(r, row, side);
  if (row < PASSES || row > HEADERS) {
    std::snprintf(text, size, "%d", f.part);
  } else if (f.whole == 0) {
    std::snprintf(text, size, "-");
  } else {
    const int percent = f.part * 100 / f.whole;
    std::snprintf(text, size, "%d%%", row == HEADERS && side == 1 ? 100 - percent : percent);
  }
  return text;
}

void match_screens_add_stats_panel(int32_t top, int32_t bottom) {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  if (!s.record) {
    ERROR_REPORT();
    return;
  }
  static constexpr uint8_t weights[3] = {1, 5, 1};
  const int16_t area = sm().display().add_area(110, top, 780, bottom, 3, weights, ROWS, nullptr, 0, 0, -1);
  char text[100];
  for (int row = 0; row < ROWS; ++row) {
    const uint16_t colour = row == YELLOW ? colour_yellow : row == RED ? colour_red : colour_white;
    const int16_t home = sm().add_area_text(area, 0, row, BOXED, colour_navy, CENTRED, VALUE_FONT, colour_white, "");
    if (row == 0) sm().set_value(LIVE_STATS, home);
    sm().add_area_text(area, 1, row, 0, 0, CENTRED, LABEL_FONT, colour, lang_format(text, LABELS[row]));
    sm().add_area_text(area, 2, row, BOXED, colour_navy, CENTRED, VALUE_FONT, colour_white, "");
  }
  match_screens_update_stats_panel();
}

void match_screens_update_stats_panel() {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  const auto first = static_cast<int16_t>(sm().get_value(LIVE_STATS));
  if (!s.record || first < 0) return;
  const MATCH_RECORD* before = match_screens_snapshot();
  char text[40];
  for (int row = 0; row < ROWS; ++row) {
    for (int side = 0; side < 2; ++side) {
      if (before && figures(*s.record, row, side) == figures(*before, row, side)) continue;
      sm().set_object_text(static_cast<int16_t>(first + 3 * row + 2 * side),
                           match_screens_stats_value(*s.record, row, side, text, sizeof text));
    }
  }
  match_screens_keep_snapshot(*s.record);
}
