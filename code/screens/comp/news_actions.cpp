// The Intertoto application dialog and the View Draw action of the competition news. An
// application made when the 30 places are taken is refused: the manager is told, and the
// invitation is answered No.
#include "code/screens/comp/news_actions.h"

#include "code/comp/comp_table.h"
#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "code/international/rankings.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/screens/background.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/comp_text.h"
#include "framework/gui_utils.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// Parameters of the invitation: answered, the club, the season year, the answer.
constexpr int ANSWERED = 0;
constexpr int CLUB_ID = 1;
constexpr int ANSWER = 3;
// Parameters of a draw item: the competition, the stage and the round.
constexpr int DRAW_COMP = 0;
constexpr int DRAW_STAGE = 4;
constexpr int DRAW_ROUND = 5;

CLUB_COMP* intertoto_cup() {
  const int32_t id = named_index::INTER_TOTO_CUP;
  return id >= 0 && id < db_comp_count ? &db_club_comps[id] : nullptr;
}

STAFF* dialog_manager() { return reinterpret_cast<STAFF*>(sm().get_value(INTERTOTO_CELL_MANAGER)); }
auto dialog_item() { return static_cast<int32_t>(sm().get_value(INTERTOTO_CELL_ITEM)); }

void answer(STAFF* manager, int32_t id, int32_t yes) {
  news_store->set_item_parameter(manager, id, ANSWERED, 1);
  news_store->set_item_parameter(manager, id, ANSWER, yes);
}

// Yes: the club applies; when the places are taken the manager is told and the answer is No.
void apply(STAFF* manager, int32_t id) {
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(manager, id, &item)) {
    ERROR_REPORT();
    return;
  }
  const int32_t club_id = item.parameters[CLUB_ID];
  CLUB* club = club_id >= 0 && club_id < db_club_count ? &db_clubs[club_id] : nullptr;
  UEFA_SEEDING* seeding = uefa_seeding();
  if (seeding && seeding->apply_intertoto(club)) return answer(manager, id, 1);
  CLUB_COMP* cup = intertoto_cup();
  const int8_t gender = cup ? cup->short_name_gender : 0;
  char caption[100], text[300];
  gui_message_box(lang_format(caption, "Please Confirm"),
                  lang_format(text, "All the {}<%s - competition>{} places have been taken.", gender, gender,
                              cup ? cup->short_name : ""));
  answer(manager, id, 0);
}

}  // namespace

void comp_screens_open_intertoto_dialog(STAFF* manager, int32_t item_id) {
  if (!sm().add_screen(comp_screens_draw_intertoto_dialog, comp_screens_handle_intertoto_dialog, 1, nullptr, nullptr))
    return;
  sm().set_value(INTERTOTO_CELL_MANAGER, reinterpret_cast<intptr_t>(manager));
  sm().set_value(INTERTOTO_CELL_ITEM, item_id);
}

void comp_screens_draw_intertoto_dialog() {
  CLUB_COMP* cup = intertoto_cup();
  uint16_t colour1 = colour_light_grey, colour2 = colour_navy;
  if (cup) {
    background_for_comp(cup, 0, 0);
    comp_colours(cup, &colour1, &colour2);
  }
  background_picture();
  menubar_build(4, 0);
  sm().add_title(colour2, colour1, cup ? cup->name : "");
  char text[300];
  sm().add_subtitle(lang_format(text, "Please Confirm"));
  const int8_t gender = cup ? cup->short_name_gender : 0;
  COMP_TEXT question(lang_format(text, "Apply for the one English {}<%s - competition>{} place ?", gender, gender,
                                 cup ? cup->short_name : ""));
  if (cup) question.add_link(cup->short_name, LINK_COMPETITION, cup);
  gui_text_panel_plain(110, 145, 780, 535, 0, 0, 5, 3, colour_light_grey, &question);
  static constexpr uint8_t WIDTHS[2] = {1, 1};
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, WIDTHS, 1, nullptr, 1, 0, -1);
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(text, "No"),
                       INTERTOTO_CODE_NO, 0);
  sm().add_area_button(area, 1, 0, 0x30, colour_grey, 0xC, 3, colour_light_grey, lang_format(text, "Yes"),
                       INTERTOTO_CODE_YES, 0);
}

int32_t comp_screens_handle_intertoto_dialog(int16_t event) {
  const int32_t code = event >= 0 ? setup_event_code(event) : 0;
  if (code == INTERTOTO_CODE_YES) {
    apply(dialog_manager(), dialog_item());
    return screen_close_dialog;
  }
  if (code == INTERTOTO_CODE_NO) {
    if (news_store) answer(dialog_manager(), dialog_item(), 0);
    return screen_close_dialog;
  }
  return setup_pass_on(event);
}

void comp_screens_view_draw(STAFF* manager, int32_t item_id) {
  NEWS_ITEM item;
  if (!news_store || !news_store->find_item(manager, item_id, &item)) return;
  const int32_t comp = item.parameters[DRAW_COMP];
  if (comp < 0 || comp >= db_comp_count) return;
  game_hooks.comp_screens_open_competition_stage(&db_club_comps[comp], static_cast<int8_t>(item.parameters[DRAW_STAGE]),
                                                 static_cast<int16_t>(item.parameters[DRAW_ROUND]));
}

void comp_screens_install_news_actions() {
  news_services.intertoto_application_action = comp_screens_open_intertoto_dialog;
  news_services.cup_draw_action = comp_screens_view_draw;
  news_services.european_season_first_year = [] {
    const UEFA_SEEDING* seeding = uefa_seeding();
    return seeding ? static_cast<int>(seeding->year) : -1;
  };
}

void comp_screens_remove_news_actions() {
  news_services.intertoto_application_action = nullptr;
  news_services.cup_draw_action = nullptr;
  news_services.european_season_first_year = nullptr;
}
