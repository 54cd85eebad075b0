// The ultimatum confirmation: the manager's name in the club's colours, "Please Confirm", the
// question for the demand and No / Yes; Yes carries the ultimatum out and marks the news answered.
#include "code/screens/office/ultimatum_dialog.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/jobs/job_market.h"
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

enum CELL : int { cell_manager = 0, cell_kind = 1, cell_club = 2, cell_item = 3 };
enum CODE : int32_t { code_no = 2, code_yes = 3 };
constexpr int TEXT_SIZE = 600;
constexpr int32_t ANSWERED = 5;

SCREEN_MANAGER& sm() { return screen_manager; }

CLUB* cell_club_record() {
  const intptr_t id = sm().get_value(cell_club);
  return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}
STAFF* cell_manager_record() {
  const intptr_t id = sm().get_value(cell_manager);
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}

const char* question(intptr_t kind) {
  switch (kind) {
    case 1:
      return "Are you sure that you wish to issue an ultimatum to the {}<%s - Club Name Short (eg. Everton)>{} board "
             "?\n\nThis would be a short statement indicating that either they agree to expand the club's stadium or "
             "you will resign from your job.";
    case 2:
      return "Are you sure that you wish to issue an ultimatum to the {}<%s - Club Name Short (eg. Everton)>{} board "
             "?\n\nThis would be a short statement indicating that either they agree to improve the club's training "
             "facilities or you will resign from your job.";
    case 3:
      return "Are you sure that you wish to issue an ultimatum to the {}<%s - Club Name Short (eg. Everton)>{} board "
             "?\n\nThis would be a short statement indicating that either they agree to make more transfer funds "
             "available or you will resign from your job.";
    default:
      return "Are you sure that you wish to issue an ultimatum to the {}<%s - Club Name Short (eg. Everton)>{} board "
             "?\n\nThis would be a short statement indicating that either they agree to increase the wage budget or "
             "you will resign from your job.";
  }
}

void dialog_draw() {
  CLUB* club = cell_club_record();
  STAFF* manager = cell_manager_record();
  if (!club || !manager) return;
  manager_dialog_title(club, manager, "Please Confirm");
  char text[TEXT_SIZE];
  const int g = club->short_name_gender;
  lang_format(text, sizeof text, question(sm().get_value(cell_kind)), g, g, club->short_name);
  gui_text_panel(110, 145, 780, 535, 0x30, colour_navy, 5, 3, colour_light_grey, text, nullptr);
  static constexpr uint8_t WEIGHTS[] = {3, 1};
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, WEIGHTS, 1, nullptr, 1, 0, -1);
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "No"), code_no, 0);
  sm().add_area_button(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Yes"), code_yes, 0);
}

int32_t dialog_event(int16_t object) {
  const int32_t code = sm().object_command(object);
  if (object != -1 && (code == code_no || code == code_yes)) {
    STAFF* manager = cell_manager_record();
    if (code == code_yes && manager) {
      if (current_manager_manager && manager->club)
        current_manager_manager->manager_ultimatum(manager, manager->club, static_cast<int>(sm().get_value(cell_kind)));
      if (news_store)
        news_store->set_item_parameter(manager, static_cast<int32_t>(sm().get_value(cell_item)), ANSWERED, 1);
    }
    return screen_close_dialog;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

}  // namespace

void ultimatum_news_action(STAFF* manager, int32_t item_id) {
  if (!manager || !manager->club) return;
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(manager, item_id, &item)) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(dialog_draw, dialog_event, 1)) return;
  sm().set_value(cell_manager, manager->id);
  sm().set_value(cell_kind, item.parameters[1]);
  sm().set_value(cell_club, manager->club->id);
  sm().set_value(cell_item, item_id);
}
