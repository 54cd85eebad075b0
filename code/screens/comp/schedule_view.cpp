// The competition screen's Schedule view: every match date of the competition with its stage and
// round, each date leading to that day's results or fixtures and each stage or round to its page.
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_names.h"
#include "code/comp/comp_queries.h"
#include "code/comp/comp_util.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "code/screens/comp/dated_view.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

constexpr uint8_t SCHEDULE_COLUMNS[2] = {1, 4};
constexpr uint8_t MORNING = 0;
constexpr uint8_t EVENING = 2;

bool any_stage_scheduled(COMP* comp) {
  for (int e = -1; e <= comp->last_stage; ++e)
    if (comp->has_stage(e) && comp_is_scheduled(comp->get_stage(e))) return true;
  return false;
}

// The match dates, kept in an owned block of cell 26 (their count in cell 27).
void keep_match_dates(COMP* comp) {
  int32_t count = 0;
  COMP_MATCH_DATE* dates = comp_match_dates(comp, &count);
  comp_set_cell(COMP_CELL_SCHEDULE_COUNT, 0);
  if (dates && count > 0) {
    char* block = sm().set_buffer(COMP_CELL_SCHEDULE_DATES, sizeof(COMP_MATCH_DATE) * static_cast<size_t>(count));
    if (block) {
      std::memcpy(block, dates, sizeof(COMP_MATCH_DATE) * static_cast<size_t>(count));
      comp_set_cell(COMP_CELL_SCHEDULE_COUNT, count);
    }
  }
  std::free(dates);
}

// The entry's stage code, or its group's code when it has one.
int16_t shown_stage_code(const COMP_MATCH_DATE& entry) {
  const int16_t group = comp_round_group(entry.stage_code);
  return group != -1 ? group : entry.stage_code;
}

void add_entry(COMP* comp, int16_t area, int32_t row, const COMP_MATCH_DATE& entry) {
  char date_text[60], name[COMP_STAGE_ROUND_MINIMUM], text[COMP_STAGE_ROUND_MINIMUM + 10];
  DATE::from_day_of_year(entry.day, entry.year).format_short_with_weekday(date_text, sizeof date_text, 255);
  sm().add_area_button(area, 0, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_cyan, date_text, COMP_CODE_SCHEDULE_DATE,
                       reinterpret_cast<intptr_t>(&entry));
  const int16_t stage_code = shown_stage_code(entry);
  if (stage_code || entry.round_code) {
    comp_stage_round_name(stage_code, entry.round_code, name, sizeof name, 0);
  } else if (comp_is_club_division(comp->comp_id())) {
    lang_format(name, "Game <%d - game number>", entry.match_day + 1);
  } else {
    std::snprintf(name, sizeof name, "%s", comp->comp_record ? comp->comp_record->short_name : "");
  }
  lang_format(text, "  %s", name);
  const int stage = static_cast<int>(entry.stage_index);
  if (comp_stage_has_page(comp, stage, entry.match_day))
    sm().add_area_button(area, 1, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_cyan, text, COMP_CODE_SCHEDULE_STAGE,
                         comp_stage_round_data(comp->group_first_stage(stage), entry.match_day));
  else
    sm().add_area_text(area, 1, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_grey, text);
}

// A date of the schedule: that day's results, else that day's fixtures; false when it has neither.
bool show_day(COMP* comp, const DATE& date) {
  for (bool played : {true, false}) {
    BYTE_LIST found;
    DATE day;
    if (comp_search_fixtures(comp, played, date, played ? EVENING : MORNING, played ? 0 : 1, &found, &day) && day == date) {
      comp_show_date(played, date);
      return true;
    }
  }
  return false;
}

}  // namespace

void comp_draw_schedule(COMP* comp, int32_t top, int32_t bottom) {
  char text[100];
  if (!any_stage_scheduled(comp)) {
    comp_text_panel(top, bottom, lang_format(text, "The competition has not been scheduled yet."));
    return;
  }
  if (!comp_cell(COMP_CELL_SCHEDULE_DATES)) keep_match_dates(comp);
  const int rows = (bottom - top - 16) / font_line_height(COMP_PAGE_FONT);
  const int16_t area = sm().display().add_area(COMP_PAGE_LEFT, top, COMP_PAGE_RIGHT, bottom, 2, SCHEDULE_COLUMNS,
                                               rows > 0 ? rows : 1, nullptr, 1, 0, -1);
  if (area < 0) return;
  const auto* dates = reinterpret_cast<const COMP_MATCH_DATE*>(comp_cell(COMP_CELL_SCHEDULE_DATES));
  const auto count = static_cast<int32_t>(comp_cell(COMP_CELL_SCHEDULE_COUNT));
  int32_t row = 0;
  const COMP_MATCH_DATE* shown = nullptr;
  for (int32_t i = 0; dates && i < count; ++i) {
    const COMP_MATCH_DATE& entry = dates[i];
    if (shown && shown->day == entry.day && shown->year == entry.year && shown_stage_code(*shown) == shown_stage_code(entry) &&
        shown->round_code == entry.round_code)
      continue;
    add_entry(comp, area, row++, entry);
    shown = &entry;
  }
  for (; row < rows; ++row) sm().add_area_text(area, 0, row, 0, 0, 0x9, COMP_PAGE_FONT, colour_light_grey, "");
  sm().set_area_scroll(area, static_cast<int32_t>(comp_cell(COMP_CELL_SCHEDULE_ROW)));
  comp_set_cell(COMP_CELL_SCHEDULE_AREA, area);
}

bool comp_handle_schedule(COMP* comp, int32_t code, intptr_t data, int32_t* result) {
  if (code == COMP_CODE_SCHEDULE_STAGE) {
    comp_show_stage_round(data);
    *result = screen_redraw;
    return true;
  }
  if (code != COMP_CODE_SCHEDULE_DATE || !data) return false;
  const auto& entry = *reinterpret_cast<const COMP_MATCH_DATE*>(data);
  *result = show_day(comp, DATE::from_day_of_year(entry.day, entry.year)) ? screen_redraw : 0;
  return true;
}
