// The Match Report tab of the live match and played-fixture screens: the report lines of every
// event of the periods already completed, under the minute each happened in. A played fixture
// reads its events back from the event logs into a handler the screen keeps.
#include <cstdio>
#include <new>

#include "code/comp/fixture.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr int16_t REPORT_FONT = 3;
constexpr int32_t LEFT_ALIGNED = 0x9;
constexpr int REPORT_MIN_ROWS = 20;
constexpr int FRENCH = 2;

uint16_t line_colour(int id) {
  id &= 0x7FFF;
  if (id == 8022 || id == 8023 || id == 8142 || id == 8200) return graphics_rgb(0, 192, 0);
  if (id == 8140 || id == 8143 || id == 8192 || (id >= 8211 && id <= 8219) || id == 8468) return graphics_rgb(0, 150, 255);
  if (id == 8141) return colour_orange;
  if (id >= 8181 && id <= 8184) return colour_red;
  if (id == 8185) return colour_yellow;
  return colour_white;
}

const char* minute_heading(int minute, char* text, size_t size) {
  if (current_language() == FRENCH)
    return lang_format(text, size, "%s min", utils_ordinal_text(static_cast<uint32_t>(minute + 1), 2));
  return lang_format(text, size, "<%d - minutes> min", minute + 1);
}

// The played fixture's handler, filled from the event logs once; null when the logs no longer
// hold the match.
MATCH_EVENT_HANDLER* stored_handler(const MATCH_RECORD& record) {
  if (auto* kept = reinterpret_cast<MATCH_EVENT_HANDLER*>(sm().get_value(LIVE_REPORT_HANDLER))) return kept;
  auto* handler = new (std::nothrow) MATCH_EVENT_HANDLER(0);
  if (!handler) {
    ERROR_REPORT();
    return nullptr;
  }
  const EVENT_LOG_REF reference = record.event_log;
  if (!handler->read_event_log(&reference)) {
    delete handler;
    return nullptr;
  }
  sm().set_value(LIVE_REPORT_HANDLER, reinterpret_cast<intptr_t>(handler));
  return handler;
}

}  // namespace

bool match_screens_report_shows(int16_t period_end, int minute) {
  switch (period_end) {
    case 495: return false;
    case 990: return minute < 45;
    case 1155: return minute < 90;
    case 1320: return minute < 105;
    default: return true;
  }
}

void match_screens_free_report_handler() {
  delete reinterpret_cast<MATCH_EVENT_HANDLER*>(sm().get_value(LIVE_REPORT_HANDLER));
  sm().set_value(LIVE_REPORT_HANDLER, 0);
}

void match_screens_add_report_panel(int32_t top, int32_t bottom) {
  const MATCH_PANEL_SOURCE s = match_screens_panel_source();
  char text[200];
  if (!s.record) {
    ERROR_REPORT();
    return;
  }
  MATCH_EVENT_HANDLER* handler = nullptr;
  if (s.live) {
    handler = s.live->engine ? s.live->engine->get_event_handler() : nullptr;
  } else if (s.record->mode == 0) {
    handler = stored_handler(*s.record);
  }
  const int32_t comp = s.fixture->comp_id;
  const int16_t period_end = s.record->period_end;
  int16_t area = -1;
  int32_t row = 0;
  int heading = -1;
  const int count = handler ? handler->list_count : 0;
  for (int i = 0; i < count && i < MATCH_EVENT_LIST; ++i) {
    MATCH_EVENT& e = handler->list[i];
    if (!match_screens_report_shows(period_end, e.minute)) continue;
    for (int part = 0;; ++part) {
      const char* line = MATCH_EVENT_HANDLER::report_text(&e, s.record, comp, part);
      if (!line) break;
      if (area < 0) {
        static constexpr uint8_t weights[2] = {1, 5};
        const int rows = (bottom - top) / (font_line_height(REPORT_FONT) + 2);
        area = sm().display().add_area(110, top, 780, bottom, 2, weights, rows > 0 ? rows : 1, nullptr, 0, 0, -1);
      }
      if (part == 0 && e.minute != heading) {
        heading = e.minute;
        sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, REPORT_FONT, colour_yellow,
                           minute_heading(e.minute, text, sizeof text));
      } else {
        sm().add_area_text(area, 0, row, 0, 0, LEFT_ALIGNED, REPORT_FONT, colour_white, "");
      }
      std::snprintf(text, sizeof text, " %s", line);
      sm().add_area_text(area, 1, row++, 0, 0, LEFT_ALIGNED, REPORT_FONT, line_colour(e.id), text);
    }
  }
  if (area < 0) {
    match_screens_no_data(top, bottom, lang_format(text, "There is no match report available."));
    return;
  }
  for (; row < REPORT_MIN_ROWS; ++row) sm().add_area_text(area, 1, row, 0, 0, LEFT_ALIGNED, REPORT_FONT, colour_white, "");
}
