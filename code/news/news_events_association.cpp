// The association's discipline fine (6028) and the association meeting dialog.
//   6028  0 the club, 1-4 its manager, 5 its nation, 6 the fine level (0 the first of a run),
//         7 the amount (base currency)
#include <cstdio>

#include "code/club/cash.h"
#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/screens/manager_title.h"
#include "code/screens/menubar/menubar.h"
#include "code/text/nation_adjectives.h"
#include "code/news/association_meeting.h"
#include "code/news/news.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_events.h"
#include "code/news/news_item.h"
#include "code/news/news_services.h"
#include "code/news/news_text.h"
#include "code/news/news_text_parts.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

using namespace news_event;

namespace {

constexpr int32_t ASSOCIATION_FINE = 6028;
constexpr int NATION_NEWS_REPUTATION = 4750;
constexpr int NATIONALITY_FORM = 9;
constexpr int NATIONALITY_SIZE = 120;

int fine_text(const NEWS_ITEM& item, const STAFF*, int full, COMP_TEXT& out) {
  news_words::ITEM_RECORDS records(item);
  CLUB* record = records.club(0);
  NATION* nation = records.nation(5);
  if (!records.valid()) return 0;
  TEXT_NAME club = club_text_name(record, true), club_short = club_text_name(record, false);
  const int n = nation->name_gender;
  char text[TEXT_SIZE];
  if (!full) {
    lang_format(text, "{}<%s - Nation Nationality (eg. English)>{} FA impose fine on {}<%s - Club Name (eg. Brighton)>{}",
                n, n, club_short.grammar, club_short.grammar, nation->nationality, club_short.text);
    set_text(out, text, {&club_short}, {}, 0);
    return 1;
  }
  char nationality[NATIONALITY_SIZE] = "";
  nation_adjective(nation, nationality, sizeof nationality, NATIONALITY_FORM);
  char amount[CASH_TEXT_MINIMUM + 25];
  cash_format(amount, sizeof amount, cash_convert(item.parameters[7], CASH_FLAGS), CASH_FLAGS);
  const int c = club.grammar, s = club_short.grammar;
  if (item.parameters[6] == 0) {
    lang_format(text,
                "The {}<%s - Nationality (eg. English)>{} Football Association have fined {}<%s - Club Name 1 (eg. "
                "Brighton)>{} <%s - Fine Amount (eg. \xA3" "120,000)> because of their poor disciplinary record this "
                "season.\n\nThey hope that this fine will encourage {}<%s - Club Name 2 (eg. Brighton)>{} to rectify "
                "this problem.",
                n, n, c, c, s, s, nationality, club.text, amount, club_short.text);  // £ pound sign
  } else {
    lang_format(text,
                "{}<%s - Club Name 1 (eg. Brighton)>{} have been fined <%s - Fine Amount (eg. \xA3" "120,000)> by the "
                "{}<%s - Nationality (eg. English)>{} Football Association because of their continuing disciplinary "
                "problems.\n\nThey hope that this fine will encourage {}<%s - Club Name 2 (eg. Brighton)>{} to "
                "rectify this problem.",
                c, c, n, n, s, s, club.text, amount, nationality, club_short.text);  // £ pound sign
  }
  set_text(out, text, {&club_short, &club}, {}, 0);
  return 1;
}

// ---- The meeting dialog ----
enum MEETING_CELL : int { cell_club = 0, cell_request = 1, cell_first_request = 2 };
enum MEETING_CODE : int32_t { code_cancel = 4, code_confirm = 5, code_request = 100 };
constexpr int MEETING_FONT = 3;
uint16_t request_colour(bool chosen) { return chosen ? colour_yellow : colour_grey; }

SCREEN_MANAGER& sm() { return screen_manager; }

CLUB* meeting_club() {
  const intptr_t id = sm().get_value(cell_club);
  return id >= 0 && id < db_club_count ? &db_clubs[id] : nullptr;
}

void draw_requests() {
  const int line = font_line_height(MEETING_FONT) > 0 ? font_line_height(MEETING_FONT) : 1;
  const int rows = 405 / line > 4 ? 405 / line : 4;
  DISPLAY& d = sm().display();
  const int16_t area = d.add_area(110, 140, 780, 545, 1, nullptr, rows, nullptr, 1, colour_black, -1);
  char text[200];
  lang_format(text, "  Specify the details of requests from the Football Association:");
  COMP_TEXT intro(text);  // the buffer keeps the indent
  int32_t row = 0;
  intro.draw(area, 120, 770, &row, MEETING_FONT, colour_light_grey, 0, rows);
  row += 2;
  const intptr_t chosen = sm().get_value(cell_request);
  for (int request = ASSOCIATION_REFEREE_COMPLAINT; request <= ASSOCIATION_POSTPONEMENT; ++request) {
    association_request_name(request, text, sizeof text);
    const uint16_t colour = request_colour(chosen == request);
    const int16_t object = sm().add_area_button(area, 0, row++, 1, colour_black, 0, MEETING_FONT, colour, text,
                                                code_request, request);
    if (request == ASSOCIATION_REFEREE_COMPLAINT) sm().set_value(cell_first_request, object);
  }
}

void draw_buttons() {
  const int16_t area = sm().display().add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, 1, 0, -1);
  char text[50];
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Cancel"),
                       code_cancel, 0);
  sm().add_area_button(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Confirm"),
                       code_confirm, 0);
}

void choose_request(int16_t object) {
  const intptr_t request = sm().display().object_data(object);
  if (request != ASSOCIATION_REFEREE_COMPLAINT && request != ASSOCIATION_POSTPONEMENT) return;
  const auto first = static_cast<int16_t>(sm().get_value(cell_first_request));
  const bool first_chosen = request == ASSOCIATION_REFEREE_COMPLAINT;
  sm().set_object_text_colour(first, request_colour(first_chosen));
  sm().set_object_text_colour(static_cast<int16_t>(first + 1), request_colour(!first_chosen));
  sm().set_value(cell_request, request);
  sm().redraw(0, 0);
}

// The request is put only for a club that the screen's own manager manages.
void hold_meeting() {
  CLUB* club = meeting_club();
  const intptr_t request = sm().get_value(cell_request);
  const auto* manager = reinterpret_cast<const STAFF*>(sm().entry().manager);
  if (!club || request == 0 || !manager || club->manager != manager) return;
  if (news_services.meet_association) news_services.meet_association(club, static_cast<int>(request));
}

}  // namespace

int news_association_fine(CLUB* club, int level, int32_t amount) {
  if (!club || !club->nation || !club->manager || !news_store) return 0;
  NEWS_ITEM item(ASSOCIATION_FINE);
  item.parameters[0] = club->id;
  put_person(item, 1, club->manager);
  item.parameters[5] = club->nation->id;
  item.parameters[6] = level;
  item.parameters[7] = amount;
  if (level != 0 && club->reputation > NATION_NEWS_REPUTATION) return news_store->post_to_nation(&item, club->nation);
  return post_to_club(item, club);
}

void news_register_association_texts() { news_set_text_builder(ASSOCIATION_FINE, fine_text); }

int association_request_name(int request, char* out, int size) {
  if (!out || size < 15) return 0;
  if (request == ASSOCIATION_REFEREE_COMPLAINT) lang_format(out, static_cast<size_t>(size), "Complain about a referee");
  if (request == ASSOCIATION_POSTPONEMENT) lang_format(out, static_cast<size_t>(size), "Request match postponement");
  return 1;
}

void association_meeting_open(CLUB* club) {
  if (!club || !sm().add_screen(association_meeting_draw, association_meeting_event, 1)) return;
  sm().set_value(cell_club, club->id);
  sm().set_value(cell_request, 0);
  sm().set_value(cell_first_request, 0);
}

void association_meeting_draw() {
  CLUB* club = meeting_club();
  STAFF* manager = club ? club->manager : nullptr;
  if (!manager) return;
  manager_dialog_title(club, manager, "Meet with the Football Association");
  draw_requests();
  draw_buttons();
}

int32_t association_meeting_event(int16_t object) {
  switch (sm().object_command(object)) {
    case code_request:
      choose_request(object);
      return 0;
    case code_confirm:
      hold_meeting();
      return screen_close_dialog;
    case code_cancel:
      return screen_close_dialog;
    default:
      break;
  }
  if (int32_t result = menubar_handle(object)) return result;
  return menubar_handle_common(object);
}
