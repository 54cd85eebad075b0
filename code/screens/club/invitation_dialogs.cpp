// The two dialogs in which a manager answers an invitation from the news: to a friendly match
// (news 6) and to a friendly tournament (news 9). Each answer is written into the item, told to
// the inviting club (news 7 and 10) and handed to the friendlies, which settle the match.
#include <algorithm>
#include <cstdio>

#include "code/comp/friendly.h"
#include "code/database/club_names.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_rule_helpers.h"
#include "code/screens/background.h"
#include "code/screens/club/friendly_screens.h"
#include "code/screens/club/parts.h"
#include "code/screens/setup/setup_screens.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

enum CELL : int { MANAGER = 0, ITEM = 1, RECORD = 2, INVITED = 3 };
enum CODE : int32_t { BACK = 1, NO = 2, YES = 3 };
constexpr int32_t CENTRED = 0xC;

STAFF* manager() { return reinterpret_cast<STAFF*>(sm().get_value(MANAGER)); }
int32_t item_id() { return static_cast<int32_t>(sm().get_value(ITEM)); }

bool manager_side(const STAFF* m, const CLUB* club) {
  return m && club && (m->club == club || m->national_side == club);
}

// The news item, when it is still there.
bool find(NEWS_ITEM* item) { return news_store && news_store->find_item(manager(), item_id(), item); }

void frame(CLUB* club, const char* title, const char* text) {
  char subtitle[60], label[20];
  uint16_t fore = colour_light_grey, back = colour_navy;
  club_kit_colours(club, 1, &fore, &back);
  background_for_club(club, 0, 0);
  background_picture();
  sm().add_title(back, fore, title);
  sm().add_subtitle(lang_format(subtitle, "Invitation"));
  gui_text_panel(160, 220, 640, 380, 0x30, back, 6, CLUB_PAGE_FONT, fore, text, nullptr);
  sm().add_button(160, 400, 300, 425, 0x30, back, CENTRED, CLUB_PAGE_FONT, fore, lang_format(label, "Back"), BACK, 0);
  sm().add_button(350, 400, 450, 425, 0x30, back, CENTRED, CLUB_PAGE_FONT, fore, lang_format(label, "No"), NO, 0);
  sm().add_button(500, 400, 640, 425, 0x30, back, CENTRED, CLUB_PAGE_FONT, fore, lang_format(label, "Yes"), YES, 0);
}

// ---- A friendly ----

FRIENDLY_MATCH* live_match(const NEWS_ITEM& item) {
  if (!friendly_comps) return nullptr;
  const DATE date = news_rule::date_at(item, 3, 4);
  FRIENDLY_MATCH* m = friendly_comps->next_in_list(&date, news_rule::club_at(item.parameters[2]));
  const auto& all = friendly_comps->matches;
  const bool kept = std::any_of(all.begin(), all.end(), [m](const auto& p) { return p.get() == m; });
  return kept && m == reinterpret_cast<FRIENDLY_MATCH*>(sm().get_value(RECORD)) ? m : nullptr;
}

void friendly_draw() {
  auto* m = reinterpret_cast<FRIENDLY_MATCH*>(sm().get_value(RECORD));
  CLUB* invited = m ? m->invited() : nullptr;
  CLUB* asker = m ? m->asker : nullptr;
  if (!invited || !asker) return;
  char title[60], date[80], text[300];
  m->date.format_long_with_weekday(date, sizeof date, 255);
  lang_format(text, "Accept the invitation to a friendly match with {}<%s - club>{} on {}<%s - date> ?",
              asker->short_name_gender, asker->short_name_gender, 0, asker->short_name, date);
  frame(invited, lang_format(title, "Friendly Match"), text);
}

int32_t friendly_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  if (code == BACK) return screen_close_dialog;
  if (code != NO && code != YES) return setup_pass_on(event);
  NEWS_ITEM item;
  // Checked again: the item must still be unanswered, the match on and the club his.
  if (!find(&item) || news_rule::byte_at(item, 5) == FRIENDLY_ACCEPTED || news_rule::byte_at(item, 5) == FRIENDLY_REFUSED)
    return screen_close_dialog;
  FRIENDLY_MATCH* m = live_match(item);
  if (!m || !m->asker || !manager_side(manager(), m->invited())) return screen_close_dialog;
  const int8_t answer = code == YES ? FRIENDLY_ACCEPTED : FRIENDLY_REFUSED;
  m->state = answer;
  news_store->set_item_parameter(manager(), item_id(), 5, answer);
  news_store->set_item_parameter(manager(), item_id(), 6, 0);
  NEWS_ITEM told(7);
  told.set_parameter(0, m->home ? m->home->id : -1);
  told.set_parameter(1, m->away ? m->away->id : -1);
  told.set_parameter(2, m->asker->id);
  told.set_parameter(3, m->date.day);
  told.set_parameter(4, m->date.year);
  told.set_parameter(5, answer);
  news_store->post_to_club(&told, m->asker);
  friendly_comps->decide_invitation(m, 0);
  return screen_close_dialog;
}

// ---- A tournament ----

FRIENDLY_TOURNAMENT* tournament() { return reinterpret_cast<FRIENDLY_TOURNAMENT*>(sm().get_value(RECORD)); }
CLUB* invited_club() { return reinterpret_cast<CLUB*>(sm().get_value(INVITED)); }

void tournament_draw() {
  FRIENDLY_TOURNAMENT* t = tournament();
  CLUB* invited = invited_club();
  if (!invited) return;
  if (!t || !t->host) {
    // Cancelled while the dialog was open: only the background, and the next event closes it.
    background_for_club(invited, 0, 0);
    background_picture();
    return;
  }
  char date[80], text[300];
  t->start.format_long_with_weekday(date, sizeof date, 255);
  // The name is the host's typed text: only ever an argument.
  lang_format(text, "Accept the invitation to the <%s - competition> tournament starting on {}<%s - date> ?", 0, t->name,
              date);
  frame(invited, t->name, text);
}

int32_t tournament_events(int16_t event) {
  const int32_t code = sm().object_command(event);
  FRIENDLY_TOURNAMENT* t = tournament();
  CLUB* invited = invited_club();
  if (!t || !t->host || !friendly_comps) return screen_close_dialog;
  if (code == BACK) return screen_close_dialog;
  if (code != NO && code != YES) return setup_pass_on(event);
  NEWS_ITEM item;
  if (!find(&item) || news_rule::byte_at(item, 3) == 3 || news_rule::byte_at(item, 3) == 4 ||
      !manager_side(manager(), invited))
    return screen_close_dialog;
  const int answer = code == YES ? 3 : 4;
  for (int p = 1; p < FRIENDLY_PLACES; ++p) {
    if (t->clubs[p] != invited) continue;
    if (answer == 3) {
      t->answers[p] = PLACE_ACCEPTED;
    } else {
      t->answers[p] = PLACE_EMPTY;
      t->clubs[p] = nullptr;
    }
  }
  news_store->set_item_parameter(manager(), item_id(), 3, answer);
  NEWS_ITEM told(10);
  told.set_parameter(0, t->host->id);
  told.set_parameter(1, invited->id);
  told.set_parameter(2, t->start.day);
  told.set_parameter(3, t->start.year);
  told.set_parameter(4, answer);
  told.set_parameter(5, t->index);
  news_store->post_to_club(&told, t->host);
  friendly_comps->create_tournament(t, 0, nullptr);
  return screen_close_dialog;
}

bool push(SCREEN_CALLBACK draw, SCREEN_HANDLER handle, STAFF* m, int32_t id, intptr_t record) {
  if (!sm().add_screen(draw, handle, 1)) return false;
  sm().set_value(MANAGER, reinterpret_cast<intptr_t>(m));
  sm().set_value(ITEM, id);
  sm().set_value(RECORD, record);
  return true;
}

}  // namespace

void club_screens_open_friendly_invitation(STAFF* m, int32_t id) {
  NEWS_ITEM item;
  FRIENDLY_MATCH* match = nullptr;
  if (news_store && friendly_comps && news_store->find_item(m, id, &item)) {
    const DATE date = news_rule::date_at(item, 3, 4);
    match = friendly_comps->next_in_list(&date, news_rule::club_at(item.parameters[2]));
  }
  if (!match) {
    ERROR_REPORT();
    return;
  }
  push(friendly_draw, friendly_events, m, id, reinterpret_cast<intptr_t>(match));
}

void club_screens_open_tournament_invitation(STAFF* m, int32_t id) {
  NEWS_ITEM item;
  FRIENDLY_TOURNAMENT* t = nullptr;
  CLUB* invited = nullptr;
  if (news_store && friendly_comps && news_store->find_item(m, id, &item)) {
    t = friendly_comps->tournament_entry(news_rule::byte_at(item, 2), nullptr);
    invited = news_rule::club_at(item.parameters[1]);
  }
  if (!t || !invited) {
    ERROR_REPORT();
    return;
  }
  if (push(tournament_draw, tournament_events, m, id, reinterpret_cast<intptr_t>(t)))
    sm().set_value(INVITED, reinterpret_cast<intptr_t>(invited));
}
