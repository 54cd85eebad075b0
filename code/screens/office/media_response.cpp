// The Select Media Response dialog: the manager's name in his club's colours, what the press said,
// the three answers with the chosen one highlighted, and Cancel and Ok; Ok stores the answer in
// the item and the press's story and plays out its consequences.
#include "code/screens/office/media_response.h"

#include <algorithm>
#include <cstring>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/media/media_manager.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_item.h"
#include "code/screens/manager_title.h"
#include "code/screens/menubar/menubar.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

enum CELL : int {
  cell_item = 0,
  cell_club = 1,
  cell_code = 2,
  cell_answer = 3,
  cell_person = 4,
  cell_first_name = 5,
  cell_second_name = 6,
  cell_common_name = 7,
  cell_first_button = 8,
  cell_other_club = 9,
  cell_manager = 10,
};
enum CODE : int32_t { code_ok = 4251, code_cancel = 4252, code_answer = 5253 };
constexpr int32_t LINK_CLUB = 2005;
constexpr int32_t LINK_PERSON = 2007;
constexpr int TEXT_SIZE = 1000;
constexpr int NAME_SIZE = 120;
constexpr int PLAIN_GRAMMAR = 100;
constexpr int NO_PERSON = -1;

// What each press type holds where: the club asked, the story's code, the person, the other club
// and the answer.
struct TYPE_CELLS {
  int32_t type;
  int club_k;
  int code_k;   // -1: the code is fixed
  int fixed_code;
  int person_k;
  int other_club_k;  // -1 none
  int answer_k;
};
// The temper and wants-games stories are stored with their own codes (130, 131).
constexpr TYPE_CELLS TYPES[] = {
    {3037, 4, 5, 0, 0, -1, 13},    {3039, 4, 9, 0, 15, -1, 10},    {3046, 9, -1, 130, 0, 10, 20},
    {3048, 8, -1, 131, 0, -1, 18}, {4028, 4, -1, 31, 0, 16, 7},
};
constexpr TYPE_CELLS OTHER_TYPE = {0, 4, 9, 0, 0, -1, 10};  // 3024, 3033

const TYPE_CELLS& cells_of(int32_t type) {
  for (const TYPE_CELLS& t : TYPES)
    if (t.type == type) return t;
  return OTHER_TYPE;
}

SCREEN_MANAGER& sm() { return screen_manager; }
int cell(int k) { return static_cast<int>(sm().get_value(k)); }

STAFF* staff_at(intptr_t id) { return db_staff && id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }
CLUB* club_at(intptr_t id) { return db_clubs && id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr; }

// The person of cells 4-7: his name as the item stored it, and his record while it still names him.
struct NAMED {
  char text[NAME_SIZE] = "";
  STAFF* record = nullptr;
};
NAMED person_named() {
  NAMED n;
  const int id = cell(cell_person);
  if (id < 0) return n;
  const int first = cell(cell_first_name), second = cell(cell_second_name), common = cell(cell_common_name);
  name_from_indexes(first, second, common, n.text, sizeof n.text, 1, id);
  STAFF* record = staff_at(id);
  if (record && staff_name_matches(record, first, second, common, nullptr)) n.record = record;
  return n;
}

// The place a club story names: the national side's short name or its nation's continent.
struct PLACE {
  const char* text = "";
  int grammar = PLAIN_GRAMMAR;
};
PLACE place_of(const CLUB* club, MEDIA_RESPONSE_SUBJECT subject) {
  PLACE p;
  if (subject == MEDIA_SUBJECT_NATION) {
    p.text = club->short_name;
    p.grammar = club->short_name_gender;
  } else if (subject == MEDIA_SUBJECT_CONTINENT && club->nation && club->nation->continent) {
    p.text = club->nation->continent->name;
    p.grammar = club->nation->continent->name_gender;
  }
  return p;
}

// The dialog's text: the name first (the player or the pundit), then the place; one grammar
// value for each directive of the template.
void story_text(const CLUB* club, const NAMED& person, char* out, size_t size, COMP_TEXT& text) {
  const int code = cell(cell_code);
  const MEDIA_RESPONSE_TEXT t = media_response_story_text(code, cell(cell_person) >= 0);
  const PLACE place = place_of(club, t.subject);
  const bool placed = t.subject == MEDIA_SUBJECT_NATION || t.subject == MEDIA_SUBJECT_CONTINENT;
  if (placed && t.names_person) {
    lang_format(out, size, t.text, place.grammar, place.grammar, person.text, place.text);
  } else if (placed) {
    lang_format(out, size, t.text, place.grammar, place.grammar, place.text);
  } else if (t.names_person && std::strchr(t.text, '{')) {
    lang_format(out, size, t.text, PLAIN_GRAMMAR, person.text);
  } else if (t.names_person) {
    lang_format(out, size, t.text, person.text);
  } else {
    lang_format(out, size, t.text);
  }
  text = COMP_TEXT(out);
  if (t.names_person && person.record) text.add_link(person.text, LINK_PERSON, person.record);
  if (t.subject == MEDIA_SUBJECT_NATION) text.add_link(place.text, LINK_CLUB, const_cast<CLUB*>(club));
}

}  // namespace

void media_response_draw() {
  CLUB* club = club_at(sm().get_value(cell_club));
  STAFF* manager = staff_at(sm().get_value(cell_manager));
  if (!club || !manager) return;
  manager_dialog_title(club, manager, "Select Media Response");
  char text[TEXT_SIZE];
  COMP_TEXT panel;
  story_text(club, person_named(), text, sizeof text, panel);
  const int rows = std::max(1, 240 / std::max(1, font_line_height(3)));
  gui_text_panel_plain(110, 140, 780, 380, 0x30, colour_navy, rows, 3, colour_light_grey, &panel);
  const int chosen = cell(cell_answer);
  for (int answer = 1; answer <= 3; ++answer) {
    media_response_option_text(cell(cell_code), answer, text, sizeof text);
    const bool on = answer == chosen;
    const int16_t button = sm().add_button(110, 355 + 45 * answer, 780, 390 + 45 * answer, 0x30,
                                           on ? colour_navy : colour_grey, 12, 3, on ? colour_white : colour_light_grey,
                                           text, code_answer, answer);
    if (answer == 1) sm().set_value(cell_first_button, button);
  }
  static constexpr uint8_t WEIGHTS[] = {3, 1};
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, WEIGHTS, 1, nullptr, 1, 0, -1);
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Cancel"),
                       code_cancel, 0);
  const bool ready = chosen != 0;
  sm().add_area_button(area, 1, 0, 0x30, ready ? colour_grey : colour_navy, 12, 3,
                       ready ? colour_light_grey : colour_grey, lang_format(text, "Ok"), code_ok, 0);
}

namespace {

// Ok: the answer is taken only while the item is still the manager's open question.
void confirm() {
  STAFF* manager = staff_at(sm().get_value(cell_manager));
  const int32_t id = cell(cell_item);
  NEWS_ITEM item;
  if (!manager || !news_store || !news_store->find_item(manager, id, &item)) return;
  if (news_action_weight(item, manager) == NEWS_NO_ACTION) return;
  CLUB* club = club_at(sm().get_value(cell_club));
  if (!club) return;
  const TYPE_CELLS& t = cells_of(item.type_id);
  const int code = cell(cell_code), answer = cell(cell_answer), person_id = cell(cell_person);
  STAFF* person = staff_at(person_id);
  CLUB* other = club_at(sm().get_value(cell_other_club));
  if (media_store) {
    if (person_id >= 0) media_store->set_story_response(person_id, club->id, item.type_id, code, answer);
    if (code == 31 && other && person) media_store->squad_rumour_reaction(person, other, club, answer);
    switch (item.type_id) {
      case 3039: media_store->club_story_consequences(club, code, answer, person); break;
      case 3046: media_store->temper_consequences(person, club, other, answer); break;
      case 3048: media_store->wants_games_consequences(person, club, answer); break;
      default: media_store->story_consequences(person, club, code, answer); break;
    }
  }
  news_store->set_item_parameter(manager, id, t.answer_k, answer);
}

}  // namespace

int32_t media_response_event(int16_t object) {
  // Back from a box opened above: the dialog goes with it.
  if (object == -1 && sm().returning) return screen_close_dialog;
  const int32_t code = object == -1 ? 0 : sm().object_command(object);
  if (code == code_answer) {
    const intptr_t answer = sm().object_data(object);
    if (answer >= 1 && answer <= 3) sm().set_value(cell_answer, answer);
    return screen_redraw_again;
  }
  if (code == code_ok) {
    if (cell(cell_answer) != 0) confirm();
    return screen_close_dialog;
  }
  if (code == code_cancel) return screen_close_dialog;
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}

void media_response_open(STAFF* manager, int32_t item_id) {
  NEWS_ITEM item;
  if (!manager || !news_store || !news_store->find_item(manager, item_id, &item)) {
    ERROR_REPORT();
    return;
  }
  const TYPE_CELLS& t = cells_of(item.type_id);
  // Copies: the item's packed parameters need not be aligned.
  const auto at = [&item](int k) { return static_cast<int32_t>(item.parameters[k]); };
  int32_t other = -1;
  if (t.other_club_k >= 0) {
    const bool listed = item.type_id != 4028 || at(15) != 0;
    if (listed && club_at(at(t.other_club_k))) other = at(t.other_club_k);
  }
  int32_t person = at(t.person_k);
  if (person < 0 || !staff_at(person)) person = NO_PERSON;
  if (!sm().add_screen(media_response_draw, media_response_event, 1)) return;
  sm().set_value(cell_item, item_id);
  sm().set_value(cell_club, at(t.club_k));
  sm().set_value(cell_code, t.code_k >= 0 ? at(t.code_k) : t.fixed_code);
  sm().set_value(cell_answer, 3);
  sm().set_value(cell_person, person);
  for (int i = 0; i < 3; ++i) sm().set_value(cell_first_name + i, person == NO_PERSON ? -1 : at(t.person_k + 1 + i));
  sm().set_value(cell_first_button, 0);
  sm().set_value(cell_other_club, other);
  sm().set_value(cell_manager, manager->id);
}
