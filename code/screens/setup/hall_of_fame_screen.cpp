// The Hall of Fame screen: one table's rows, the View menu of tables, and the File menu's text
// export and merge through the file screen.
#include "code/screens/setup/hall_of_fame_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/game/modules.h"
#include "code/managers/hall_of_fame.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils_text.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

enum : int32_t { VIEW_GROUP = 46, SAVE_AS_TEXT = 47, MERGE_IN = 48 };
enum : int { CELL_GROUP = 0, CELL_FIRST_ROW = 1, CELL_AREA = 2 };
constexpr int LIST_ROWS = 18;
// Rows shown while the table's places are empty.
constexpr int EMPTY_ROWS_SHOWN = 20;
constexpr int GROUPS_PER_SUBMENU = 13;

int shown_group() { return static_cast<int>(sm().get_value(CELL_GROUP)); }

void draw_view_menu() {
  char text[60];
  int16_t menu = setup_menu(110, 145, 235, 165, lang_format(text, "View"));
  int groups[HALL_OF_FAME_GROUPS];
  hall_of_fame->sorted_groups(groups);
  char first[60], second[60];
  lang_format(first, " Nations 1");  // the buffers keep the leading blank
  lang_format(second, " Nations 2");
  int16_t parts[2] = {setup_submenu(menu, first), setup_submenu(menu, second)};
  for (int i = 0; i < HALL_OF_FAME_GROUPS; ++i) {
    char name[60], item[70];
    hall_of_fame->group_name(groups[i], name, sizeof name);
    std::snprintf(item, sizeof item, " %s", name);
    const int16_t target = i == 0 ? menu : parts[(i - 1) / GROUPS_PER_SUBMENU];
    setup_menu_item(target, item, VIEW_GROUP, groups[i], groups[i] == shown_group(), false);
  }
}

void draw_file_menu() {
  char text[60], save[60], merge[60];
  int16_t menu = setup_menu(655, 145, 780, 165, lang_format(text, "File"));
  setup_menu_item(menu, lang_format(save, "Save As Text"), SAVE_AS_TEXT, 0, false, false);
  setup_menu_item(menu, lang_format(merge, "Merge In"), MERGE_IN, 0, false, game_running != 0);
}

void draw_row(int16_t area, int position) {
  SCREEN_MANAGER& s = sm();
  const HALL_OF_FAME_ENTRY* e = hall_of_fame->entry(shown_group(), position);
  char place[100], date[40] = "", points[40];
  std::snprintf(place, sizeof place, "%s  %s", utils_ordinal_text(static_cast<uint32_t>(position + 1), 0), e ? e->name : "");
  if (e) {
    const DATE made = DATE::from_day_of_year(e->day, e->year);
    std::snprintf(date, sizeof date, "%d/%d/%d", made.day_of_month(), made.month() + 1, made.year);
    lang_format(points, "%ld", static_cast<long>(e->points));
  } else {
    std::snprintf(points, sizeof points, "------");
  }
  const char* texts[4] = {place, e ? e->second_text : "", date, points};
  for (int column = 0; column < 4; ++column)
    s.add_area_text(area, column, position, 0, 0, column == 3 ? 0xA : 0x8, 3, colour_light_grey, texts[column]);
}

// The table's rows: every place with an entry, and at least the first 20.
int rows_shown() {
  int rows = 0;
  while (rows < HALL_OF_FAME_ENTRIES && hall_of_fame->entry(shown_group(), rows)) ++rows;
  return rows < EMPTY_ROWS_SHOWN ? EMPTY_ROWS_SHOWN : rows;
}

void report_failure() { error_report("Setup.cpp", __LINE__); }

// A file name the file screen returned.
int32_t file_returned() {
  SCREEN_MANAGER& s = sm();
  const int32_t purpose = s.dialog_purpose;
  auto* path = reinterpret_cast<char*>(s.dialog_answer);
  if ((purpose != SAVE_AS_TEXT && purpose != MERGE_IN) || !path) return 0;
  s.dialog_purpose = 0;
  s.dialog_answer = 0;
  const std::string chosen = path;
  std::free(path);
  if (purpose == SAVE_AS_TEXT) {
    if (!hall_of_fame->export_text(chosen.c_str())) report_failure();
  } else {
    if (!hall_of_fame->merge(chosen.c_str())) report_failure();
    hall_of_fame->save(hall_of_fame_path());
  }
  return screen_redraw_again;
}

void open_file(const char* title_template, const char* extension, const char* name, int32_t purpose, int save) {
  char title[100];
  const char* folder = current_game_config ? current_game_config->save_folder : "";
  game_hooks.file_screens_open_file(lang_format(title, title_template), folder, extension, name, colour_navy,
                                    colour_white, purpose, save);
}
}  // namespace

void open_hall_of_fame() {
  SCREEN_MANAGER& s = sm();
  hall_of_fame_create();
  if (!s.add_screen(hall_of_fame_draw, hall_of_fame_events, 0)) return;
  for (int cell : {CELL_GROUP, CELL_FIRST_ROW, CELL_AREA}) s.set_value(cell, 0);
}

void hall_of_fame_draw() {
  SCREEN_MANAGER& s = sm();
  hall_of_fame_create();
  char title[60], subtitle[60];
  hall_of_fame->group_name(shown_group(), subtitle, sizeof subtitle);
  setup_frame(subtitle, lang_format(title, "Hall of Fame"));
  draw_view_menu();
  draw_file_menu();
  static const uint8_t weights[4] = {5, 5, 2, 2};
  int16_t area = s.display().add_area(110, 170, 780, 535, 4, weights, LIST_ROWS, nullptr, 1, 0, -1);
  s.set_value(CELL_AREA, area);
  if (area >= 0) {
    s.set_area_scroll(area, static_cast<int32_t>(s.get_value(CELL_FIRST_ROW)));
    const int rows = rows_shown();
    for (int position = 0; position < rows; ++position) draw_row(area, position);
  }
  gui_back_next_buttons(!s.is_first_screen(1), !s.is_last_screen());
}

int32_t hall_of_fame_events(int16_t event) {
  if (!hall_of_fame) return 0;
  if (int32_t result = file_returned()) return result;
  setup_keep_first_row(CELL_AREA, CELL_FIRST_ROW);
  const int32_t code = setup_event_code(event);
  switch (code) {
    case VIEW_GROUP: {
      const intptr_t group = setup_event_data(event);
      if (group == shown_group()) return 0;
      sm().set_value(CELL_GROUP, group);
      sm().set_value(CELL_FIRST_ROW, 0);
      return screen_redraw_again;
    }
    case SAVE_AS_TEXT: open_file("Save Hall Of Fame", ".txt", "hall_of_fame.txt", SAVE_AS_TEXT, 1); return screen_redraw;
    case MERGE_IN: open_file("Merge Hall Of Fame", ".bin", "", MERGE_IN, 0); return screen_redraw;
    default: return setup_pass_on(event);
  }
}
