// The resignation and job-offer confirmations: the manager's name in the club's colours, the
// question, and No / Yes, where Yes takes him out of his post or into the offered one.
#include "code/screens/office/job_dialogs.h"

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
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

enum DIALOG_CELL : int { cell_kind = 0, cell_club = 1, cell_item = 2, cell_manager = 3 };
enum DIALOG_KIND : intptr_t { kind_resign = 1, kind_accept = 2 };
enum DIALOG_CODE : int32_t { code_no = 1, code_yes = 2 };
constexpr int TEXT_SIZE = 400;
constexpr int32_t OFFER_ANSWER = 1;
constexpr int32_t OFFER_ACCEPTED = 1;
constexpr int32_t OFFER_DECLINED = 2;

SCREEN_MANAGER& sm() { return screen_manager; }

CLUB* cell_record_club() {
  const intptr_t id = sm().get_value(cell_club);
  return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}
STAFF* cell_record_manager() {
  const intptr_t id = sm().get_value(cell_manager);
  return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr;
}

void draw_question(CLUB* club, bool accept) {
  char text[TEXT_SIZE];
  const int g = club->name_gender;
  lang_format(text, sizeof text,
              accept ? "Accept the position as manager of {}<%s - club>{} ?" : "Resign as manager of {}<%s - club>{} ?",
              g, g, club->name);
  manager_dialog_question(text, code_no, code_yes);
}

void dialog_draw() {
  CLUB* club = cell_record_club();
  STAFF* manager = cell_record_manager();
  if (!club || !manager) return;
  manager_dialog_title(club, manager, "Please Confirm");
  draw_question(club, sm().get_value(cell_kind) == kind_accept);
}

// He leaves the side (a resignation), the match day notes who still plays for a human, and the
// side looks for someone else.
void resign(CLUB* side, STAFF* manager) {
  MANAGER_MANAGER* market = current_manager_manager;
  if (!market || side->manager != manager) return;
  market->remove_manager(side, REMOVAL_RESIGNED, 0, false);
  game_hooks.match_day_mark_human_interest();
  market->add_job_vacancy(side, manager);
}

// The answer goes into the item; a yes makes him the club's manager, a no lets the club look for
// someone else. An offer the club has meanwhile given to another manager has lapsed: it is
// declined, never taken over the new manager's head.
void answer_offer(CLUB* club, STAFF* manager, bool accepted) {
  MANAGER_MANAGER* market = current_manager_manager;
  const int32_t id = static_cast<int32_t>(sm().get_value(cell_item));
  if (!market || !news_store) return;
  const bool open = !club->manager || club->manager == manager;
  news_store->set_item_parameter(manager, id, OFFER_ANSWER, accepted && open ? OFFER_ACCEPTED : OFFER_DECLINED);
  if (!open) return;
  if (accepted)
    market->appoint_manager(club, manager);
  else
    market->add_job_vacancy(club, manager);
}

int32_t dialog_event(int16_t object) {
  const int32_t code = sm().object_command(object);
  if (object != -1 && (code == code_no || code == code_yes)) {
    CLUB* club = cell_record_club();
    STAFF* manager = cell_record_manager();
    const bool yes = code == code_yes;
    if (club && manager) {
      if (sm().get_value(cell_kind) == kind_accept)
        answer_offer(club, manager, yes);
      else if (yes)
        resign(club, manager);
    }
    return screen_close_dialog;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

void open(DIALOG_KIND kind, CLUB* club, STAFF* manager, int32_t item) {
  if (!sm().add_screen(dialog_draw, dialog_event, 1)) return;
  sm().set_value(cell_kind, kind);
  sm().set_value(cell_club, club->id);
  sm().set_value(cell_item, item);
  sm().set_value(cell_manager, manager->id);
}

}  // namespace

void job_dialog_open_resign(CLUB* side) {
  STAFF* manager = reinterpret_cast<STAFF*>(sm().entry().manager);
  if (!side || !manager) {
    ERROR_REPORT();
    return;
  }
  open(kind_resign, side, manager, 0);
}

void job_dialog_respond_offer(STAFF* manager, int32_t item_id) {
  NEWS_ITEM item;
  CLUB* club = nullptr;
  if (manager && news_store && news_store->find_item(manager, item_id, &item) && item.parameters[0] >= 0 &&
      item.parameters[0] < db_club_count)
    club = &db_clubs[item.parameters[0]];
  if (!club) {
    ERROR_REPORT();
    return;
  }
  open(kind_accept, club, manager, item_id);
}
