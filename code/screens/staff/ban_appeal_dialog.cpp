// The ban appeal's confirmation: "Please Confirm" in the reader's club's colours with the question
// for a match, a time or a plain ban, and No / Yes. Yes passes the ban to the board's decision,
// never for a player whom the reader's club neither has nor lends out, and marks the item.
#include "code/screens/staff/ban_appeal_dialog.h"

#include <cstdio>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/club_questions.h"
#include "code/database/people_names.h"
#include "code/fitness/ban_record.h"
#include "code/fitness/fitness_services.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/screens/manager_title.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

// The cells, filled from the item.
enum CELL : int {
  cell_appealed = 0, cell_first_name, cell_second_name, cell_common_name, cell_player, cell_matches, cell_days,
  cell_reader = 7, cell_start_day, cell_start_year, cell_bodies, cell_reason = 14, cell_count, cell_global, cell_item,
  cell_not_appealable, cell_further, cell_official,
};
enum CODE : int32_t { code_no = 1, code_yes = 2 };
constexpr int TEXT_SIZE = 400;

SCREEN_MANAGER& sm() { return screen_manager; }

STAFF* staff_cell(int cell) {
  const intptr_t id = sm().get_value(cell);
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}
int cell(int k) { return static_cast<int>(sm().get_value(k)); }

void question(char* text, size_t size) {
  char name[120] = "?";
  name_from_indexes(cell(cell_first_name), cell(cell_second_name), cell(cell_common_name), name, sizeof name, 1,
                    cell(cell_player));
  const int matches = cell(cell_matches), days = cell(cell_days);
  char count[16];
  if (matches >= 1 && matches != TIME_BAN) {
    if (current_language() == LANGUAGE_SWEDISH && matches == 1) {
      lang_format(text, size, "\xD6verklaga %s dom p\xE5 1 match avst\xE4ngning", name);  // Överklaga ... på ... avstängning
      return;
    }
    std::snprintf(count, sizeof count, "%d", matches);
    lang_format(text, size, "Appeal against the <%s - number (ie. 3)>{} game ban that has been placed on <%s - Player Name>", 100,
                count, name);
  } else if (days > 0) {
    std::snprintf(count, sizeof count, "%d", days);
    lang_format(text, size, "Appeal against the <%s - number (ie. 80)>{} day ban that has been placed on <%s - Player Name>", 100,
                count, name);
  } else {
    lang_format(text, size, "Appeal against the ban that has been placed on <%s - Player Name>", name);
  }
}

void dialog_draw() {
  STAFF* reader = staff_cell(cell_reader);
  if (!reader) return;
  manager_dialog_title(reader->club, reader, "Please Confirm");
  char text[TEXT_SIZE];
  question(text, sizeof text);
  manager_dialog_question(text, code_no, code_yes);
}

void appeal() {
  STAFF* reader = staff_cell(cell_reader);
  STAFF* player = staff_cell(cell_player);
  if (!reader || !player || !club_has_or_lends(reader->club, player)) return;
  int8_t bodies[BODY_SLOTS];
  for (int k = 0; k < BODY_SLOTS; ++k) {
    const int b = cell(cell_bodies + k);
    bodies[k] = static_cast<int8_t>(b >= 0 && b < RULING_BODY_COUNT ? b : -1);
  }
  if (fitness_services.ban_appeal)
    fitness_services.ban_appeal(player, reader->club, cell(cell_not_appealable), bodies, cell(cell_further), cell(cell_matches),
                                cell(cell_days), cell(cell_reason), cell(cell_official));
  if (news_store) news_store->set_item_parameter(reader, static_cast<int32_t>(sm().get_value(cell_item)), 0, 1);
}

int32_t dialog_event(int16_t object) {
  const int32_t code = sm().object_command(object);
  if (object != -1 && (code == code_no || code == code_yes)) {
    if (code == code_yes) appeal();
    return screen_close_dialog;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

}  // namespace

void ban_appeal_open(STAFF* reader, int32_t item_id) {
  NEWS_ITEM item;
  if (!reader || !news_store || !news_store->find_item(reader, item_id, &item)) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(dialog_draw, dialog_event, 1)) return;
  // The item's parameters: 0 appealed, 1 official, 2 matches, 3 days, 4-5 first day, 6-9 bodies,
  // 10 reason, 11 count, 12 global, 13 not appealable, 14 further, 17-22 the player.
  const int32_t values[][2] = {
      {cell_appealed, item.parameters[0]},   {cell_first_name, item.parameters[17]}, {cell_second_name, item.parameters[18]}, {cell_common_name, item.parameters[19]},
      {cell_player, item.parameters[20]},    {cell_matches, item.parameters[2]},     {cell_days, item.parameters[3]},         {cell_reader, reader->id},
      {cell_start_day, item.parameters[4]},  {cell_start_year, item.parameters[5]},  {cell_bodies, item.parameters[6]},       {cell_bodies + 1, item.parameters[7]},
      {cell_bodies + 2, item.parameters[8]}, {cell_bodies + 3, item.parameters[9]},  {cell_reason, item.parameters[10]},      {cell_count, item.parameters[11]},
      {cell_global, item.parameters[12]},    {cell_item, item_id},     {cell_not_appealable, item.parameters[13]}, {cell_further, item.parameters[14]},
      {cell_official, item.parameters[1]},
  };
  for (const auto& v : values) sm().set_value(v[0], v[1]);
}
