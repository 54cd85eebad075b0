// The news screen of one human manager.
#include "code/news/news_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "code/screens/background.h"
#include "code/database/club_names.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/game/config.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_managers.h"
#include "code/news/news_stand_in.h"
#include "code/news/news_text.h"
#include "code/search/search_text.h"
#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/game_entry.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

static_assert(std::is_trivially_copyable_v<NEWS_ITEM>, "the list cell holds item copies as bytes");

namespace {
// Parameter cells.
enum NEWS_CELL : int {
  cell_stop = 0,      // 1 when opened by the game's stop, cleared by the first draw
  cell_tab = 1,       // the current tab: a category, 0 all
  cell_list = 2,      // the items of the tab, newest first (an owned block of item copies)
  cell_count = 3,     // items in the list
  cell_rebuild = 4,   // 1: the next draw fetches the list again
  cell_selected = 5,  // the selected item in the list, set by the draw
  cell_unread = 6,    // the manager's unread count at the last draw
  cell_all_tab = 7,   // set when the screen returns to the All tab
  cell_filter = 8,    // the filter text (an owned buffer)
};
constexpr int TABS = NEWS_CATEGORIES + 1;
constexpr int FILTER_LENGTH = 25;
// Per tab t: the selected item's id (0 none, -1 nothing passes the filter), the first visible row
// of the list and the list area's index.
int cell_selection(int tab) { return 9 + 3 * tab; }
int cell_first_row(int tab) { return 10 + 3 * tab; }
int cell_area(int tab) { return 11 + 3 * tab; }

// Command codes.
enum NEWS_COMMAND : int32_t {
  command_tab = 1,
  command_item = 2,
  command_action = 3,
  command_next_unread = 5,
  command_filter = 6,
  command_clear = 9,
};

constexpr int16_t list_font = 2;
constexpr int16_t text_font = 3;
constexpr int32_t left_text = 1;
constexpr int32_t centred = 12;
constexpr int32_t greyed = 44;

SCREEN_MANAGER& sm() { return screen_manager; }
intptr_t cell(int n) { return sm().get_value(n); }
int current_tab() { return std::clamp(static_cast<int>(cell(cell_tab)), 0, NEWS_CATEGORIES); }

int unread(STAFF* manager, int category) { return news_store ? news_store->unread_count(manager, category) : 0; }
int news_to_show(STAFF* manager, int flag) { return news_store ? news_store->has_news_to_show(manager, flag) : 0; }
bool manager_plays(STAFF* manager) {
  return sm().find_player_of_manager(reinterpret_cast<MANAGER_KEY>(manager)) >= 0;
}

// ---- the list ----
NEWS_ITEM* list_items() { return reinterpret_cast<NEWS_ITEM*>(cell(cell_list)); }
int list_count() { return list_items() ? static_cast<int>(cell(cell_count)) : 0; }

void free_list() {
  sm().set_value(cell_list, 0);
  sm().set_value(cell_count, 0);
}

void fetch_list(STAFF* manager) {
  std::vector<NEWS_ITEM> items;
  if (news_store) news_store->list_items(manager, current_tab(), items);
  if (items.empty()) return;
  char* block = sm().set_buffer(cell_list, items.size() * sizeof(NEWS_ITEM));
  if (!block) return;
  std::memcpy(block, items.data(), items.size() * sizeof(NEWS_ITEM));
  sm().set_value(cell_count, static_cast<intptr_t>(items.size()));
}

// The filter's text buffer, made on the first draw.
char* filter_text() {
  auto* text = reinterpret_cast<char*>(cell(cell_filter));
  return text ? text : sm().set_buffer(cell_filter, FILTER_LENGTH + 1);
}

// ---- what one draw shows, worked out before any object is added ----
struct NEWS_PAGE {
  std::vector<COMP_TEXT> headlines;  // of every list item
  std::vector<int> rows;             // the list positions shown, in list order
  int selected = -1;                 // the selected list position
  int selected_row = -1;
  int visible_rows = 1;
  int first_row = 0;
  NEWS_ACTION_ROUTINE routine = nullptr;
  uint8_t weight = NEWS_NO_ACTION;
  char label[NEWS_ACTION_LABEL_SIZE + 50] = "";
};

// An item passes a filter that its headline or, failing that, its full text contains.
bool passes(const NEWS_ITEM& item, const COMP_TEXT& headline, STAFF* manager, const char* filter) {
  if (!filter[0]) return true;
  if (headline.text() && search_text_contains(headline.text(), filter)) return true;
  COMP_TEXT body;
  news_text(&item, manager, &body, 1, 1);
  return body.text() && search_text_contains(body.text(), filter);
}

void make_rows(NEWS_PAGE& page, STAFF* manager) {
  const NEWS_ITEM* items = list_items();
  const char* filter = filter_text() ? filter_text() : "";
  int count = list_count();
  page.headlines.resize(count);
  for (int i = 0; i < count; ++i) {
    news_text(&items[i], manager, &page.headlines[i], 0, 0);
    if (passes(items[i], page.headlines[i], manager, filter)) page.rows.push_back(i);
  }
}

// With nothing selected in the tab: the oldest item that is unread or needs an answer, else the
// newest item shown; -1 when the filter lets none through.
void select_automatically(const NEWS_PAGE& page, STAFF* manager) {
  const NEWS_ITEM* items = list_items();
  int tab = current_tab();
  if (cell(cell_selection(tab)) != 0 || list_count() == 0) return;
  int candidate = -1;
  for (int i : page.rows) {
    if (items[i].read == 0 || news_action_weight(items[i], manager) == NEWS_ANSWER_REQUIRED) candidate = i;
  }
  if (candidate < 0 && !page.rows.empty()) candidate = page.rows.front();
  sm().set_value(cell_selection(tab), candidate < 0 ? -1 : items[candidate].id);
}

// The selected item: read now (the list is fetched again with its new flag), and its row shown.
void take_selection(NEWS_PAGE& page, STAFF* manager) {
  NEWS_ITEM* items = list_items();
  int tab = current_tab();
  int32_t id = static_cast<int32_t>(cell(cell_selection(tab)));
  sm().set_value(cell_selected, 0);
  for (size_t j = 0; j < page.rows.size() && id > 0; ++j) {
    if (items[page.rows[j]].id != id) continue;
    page.selected = page.rows[j];
    page.selected_row = static_cast<int>(j);
    break;
  }
  page.visible_rows = std::max(1, 90 / std::max(1, font_line_height(list_font)));
  page.first_row = static_cast<int>(cell(cell_first_row(tab)));
  if (page.selected < 0) return;
  NEWS_ITEM& item = items[page.selected];
  if (item.read == 0 && news_store) {
    news_store->mark_read(manager, item.id, 1);
    sm().set_value(cell_rebuild, 1);
  }
  sm().set_value(cell_selected, reinterpret_cast<intptr_t>(&item));
  int j = page.selected_row;
  page.first_row = std::max(j - page.visible_rows + 1, std::min(page.first_row, j));
  sm().set_value(cell_first_row(tab), page.first_row);
  page.weight = news_actions(&item, manager, page.label, sizeof page.label, &page.routine);
}

// ---- drawing ----
void title_colours(const STAFF* manager, uint16_t& fore, uint16_t& back) {
  for (const CLUB* side : {manager->club, manager->national_side}) {
    if (side && club_kit_colours(side, 1, &fore, &back)) return;
  }
  fore = game_hooks.setup_text_colour(1);
  back = game_hooks.setup_text_colour(0);
}

bool starts_with_vowel(const char* text) { return text[0] && std::strchr("AEIOUYaeiouy", text[0]); }

// "<name> News", the name a link to the manager's profile. French elides "de" before a vowel,
// which a translation of the template cannot do.
void add_title(STAFF* manager) {
  char name[400] = "", text[500];
  staff_name(manager, name, sizeof name, 1);
  if (current_language() == LANGUAGE_FRENCH) {
    std::snprintf(text, sizeof text, starts_with_vowel(name) ? "Infos d'%s" : "Infos de %s", name);
  } else {
    lang_format(text, "<%s - Manager Name(e.g. \x85)> News", name);  // the ellipsis
  }
  COMP_TEXT title(text);
  if (name[0]) title.add_link(name, 2007, manager);
  uint16_t fore, back;
  title_colours(manager, fore, back);
  sm().add_text(100, 10, 790, 70, 0x30, back, centred, 7, fore, "");
  int16_t area = sm().display().add_area(100, 25, 790, 55, 1, nullptr, 1, nullptr, area_no_margins, 0, -1);
  int32_t row = 0;
  title.draw(area, 100, 790, &row, 7, fore, COMP_TEXT_CENTRED, 0);
}

// The tabs; the top of the space below them.
int32_t add_tabs(int32_t& bottom) {
  static const char* const names[TABS] = {"All<%s - COMMENT - all news categories>", "Messages", "Competitions",
                                          "Injuries and Bans", "Contracts and Media", "Transfers", "Jobs",
                                          "Records"};
  GUI_ITEM tabs[TABS];
  for (int t = 0; t < TABS; ++t) {
    lang_format(tabs[t].text, names[t], "");
    tabs[t].code = command_tab;
    tabs[t].data = t;
  }
  int32_t top = 80;
  bottom = 545;
  gui_choice_list(tabs, TABS, current_tab(), &top, &bottom, 0);
  return top;
}

void date_text(const NEWS_ITEM& item, char* out, int size) {
  if (item.date.year == current_date.year) {
    item.date.format_short_weekday_day_month(out, static_cast<uint16_t>(size), item.time_of_day);
  } else {
    item.date.format_numeric(out, static_cast<uint16_t>(size), 255);
  }
}

void add_list(const NEWS_PAGE& page, int32_t y) {
  static const uint8_t weights[2] = {2, 5};
  const NEWS_ITEM* items = list_items();
  int tab = current_tab();
  int16_t area = sm().display().add_area(110, y, 780, y + 90, 2, weights, page.visible_rows, nullptr, 1,
                                         colour_black, -1);
  int row_count = std::max(static_cast<int>(page.rows.size()), page.visible_rows);
  for (int j = 0; j < row_count; ++j) {
    if (j >= static_cast<int>(page.rows.size())) {
      sm().add_area_text(area, 0, j, 1, colour_black, left_text, list_font, colour_light_grey, "");
      continue;
    }
    int i = page.rows[j];
    char date[60], headline[COMP_TEXT_MAX_LINE];
    date_text(items[i], date, sizeof date);
    const char* words = page.headlines[i].text();
    std::snprintf(headline, sizeof headline, "   %s", words ? words : "");
    uint16_t colour = items[i].read ? colour_light_grey : colour_yellow;
    sm().add_area_text(area, 0, j, 1, colour_black, left_text, list_font, colour, date);
    if (i == page.selected) {
      sm().add_area_text(area, 1, j, 1, colour_black, left_text, list_font, colour_white, headline);
    } else {
      sm().add_area_button(area, 1, j, 1, colour_black, left_text, list_font, colour, headline, command_item,
                           items[i].id);
    }
  }
  if (AREA* list = sm().display().area(area)) area_set_first_row(*list, page.first_row);
  sm().set_value(cell_area(tab), area);
}

void add_action(const NEWS_PAGE& page, int32_t y) {
  if (page.weight == NEWS_NO_ACTION) return;
  bool restricted = sm().entry().must_see_count > 0;
  if (page.weight == NEWS_ANSWER_REQUIRED && restricted) {
    sm().add_text(110, y, 235, y + 20, 0x30, colour_navy, centred, text_font, colour_light_grey, page.label);
    return;
  }
  bool flashing = page.weight == NEWS_ANSWER_REQUIRED && current_game_config &&
                  (current_game_config->flags & 0x20000);
  sm().display().add_object(flashing ? guio_clickable | guio_flashing : guio_clickable, 110, y, 235, y + 20, 0,
                            0, 0x30, colour_navy, colour_navy, centred, text_font, colour_light_grey, page.label, 0,
                            command_action, reinterpret_cast<intptr_t>(page.routine), -1);
}

void add_controls(const NEWS_PAGE& page, STAFF* manager, int32_t y) {
  add_action(page, y);
  char text[100];
  // On a dark box of its own, like its field: the label must read on any background picture.
  sm().add_text(405, y, 470, y + 20, 0x10, colour_black, left_text, text_font, colour_light_grey,
                lang_format(text, "Filter :"));
  if (char* filter = filter_text()) {
    sm().display().add_object(guio_edit | guio_edit_stays, 470, y, 655, y + 20, 0, 0, 0x30, colour_black,
                              colour_black, left_text, text_font, colour_light_cyan, filter, FILTER_LENGTH,
                              command_filter, 0, -1);
  }
  lang_format(text, "Next Unread");
  if (unread(manager, NEWS_ALL) > 0) {
    sm().add_button(655, y, 780, y + 20, 0x30, colour_navy, centred, text_font, colour_light_grey, text,
                    command_next_unread, 0);
  } else {
    sm().add_text(655, y, 780, y + 20, 0x30, colour_navy, greyed, text_font, colour_light_grey, text);
  }
}

// The selected item's headline and full text, word-wrapped in their areas.
void add_item_text(const NEWS_PAGE& page, STAFF* manager, int32_t y, int32_t bottom) {
  int line = std::max(1, font_line_height(text_font));
  DISPLAY& d = sm().display();
  int headline_rows = std::max(1, 35 / line);
  int16_t headline_area = d.add_area(110, y, 780, y + 35, 1, nullptr, headline_rows, nullptr, 1, colour_black, -1);
  int body_rows = std::clamp((bottom - (y + 40) - 16) / line, 1, 30);
  int16_t body_area = d.add_area(110, y + 40, 780, bottom, 1, nullptr, body_rows, nullptr, 1, colour_black, -1);
  if (page.selected < 0) return;
  const NEWS_ITEM& item = list_items()[page.selected];
  COMP_TEXT headline = page.headlines[page.selected], body;
  int32_t row = 0;
  headline.draw(headline_area, 120, 770, &row, text_font, colour_white, 0, headline_rows);
  news_text(&item, manager, &body, 1, 0);
  row = 0;
  body.draw(body_area, 120, 770, &row, text_font, colour_light_grey, 0, body_rows);
}

void draw_page(NEWS_PAGE& page, STAFF* manager) {
  background_picture();
  menubar_build(4, page.weight == NEWS_ANSWER_REQUIRED ? 1 : 0);
  add_title(manager);
  int32_t bottom = 545;
  int32_t y = add_tabs(bottom);
  add_list(page, y);
  int32_t y2 = y + 95;
  add_controls(page, manager, y2);
  add_item_text(page, manager, y2 + 25, bottom);
  gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
}

// ---- events ----
int32_t to_all_tab() {
  sm().set_value(cell_tab, NEWS_ALL);
  sm().set_value(cell_selection(NEWS_ALL), 0);
  sm().set_value(cell_all_tab, 1);
  sm().set_value(cell_rebuild, 1);
  return screen_redraw_again;
}

int32_t redraw_with(int n, intptr_t value) {
  sm().set_value(n, value);
  return screen_redraw_again;
}

int32_t next_unread(STAFF* manager) {
  int tab = current_tab();
  if (unread(manager, tab) <= 0) return to_all_tab();
  sm().set_value(cell_selection(tab), 0);
  return redraw_with(cell_rebuild, 1);
}

int32_t call_action(STAFF* manager, int16_t event) {
  auto routine = reinterpret_cast<NEWS_ACTION_ROUTINE>(sm().display().object_data(event));
  auto* item = reinterpret_cast<const NEWS_ITEM*>(cell(cell_selected));
  if (routine && item) routine(manager, item->id);
  return screen_redraw;
}

int32_t command(STAFF* manager, int16_t event, int32_t code) {
  int tab = current_tab();
  intptr_t data = event == -1 ? 0 : sm().display().object_data(event);
  switch (code) {
    case command_tab:
      if (data == tab || data < 0 || data > NEWS_CATEGORIES) break;
      sm().set_value(cell_tab, data);
      return redraw_with(cell_rebuild, 1);
    case command_item:
      return redraw_with(cell_selection(tab), data);
    case command_clear:
    case command_filter:  // the filter changed: select afresh among the items it lets through
      return redraw_with(cell_selection(tab), 0);
    case command_next_unread:
      return next_unread(manager);
    case menubar_continue:
      if (!news_to_show(manager, 0)) break;
      return to_all_tab();
    case menubar_news:
      return to_all_tab();
    case command_action:
      return call_action(manager, event);
    default:
      break;
  }
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
}  // namespace

int news_screen_open(STAFF* manager, int stop_flag) {
  auto key = reinterpret_cast<MANAGER_KEY>(manager);
  if (!manager || !sm().add_screen_to_all(key, news_screen_draw, news_screen_event, 0, nullptr, news_screen_close)) {
    return 0;
  }
  sm().set_value_all(key, cell_stop, stop_flag);
  for (int n = cell_tab; n < cell_area(NEWS_CATEGORIES) + 1; ++n) sm().set_value_all(key, n, 0);
  return 1;
}

void news_screen_draw() {
  STAFF* manager = news_current_manager();
  if (!manager) return;
  if (cell(cell_stop)) {
    if (!news_to_show(manager, 1) && !manager_plays(manager)) {
      background_set_default(":");
      return;
    }
    sm().set_value(cell_stop, 0);
  }
  if (cell(cell_rebuild)) {
    free_list();
    sm().set_value(cell_rebuild, 0);
  }
  if (!list_items()) fetch_list(manager);
  NEWS_PAGE page;
  make_rows(page, manager);
  select_automatically(page, manager);
  take_selection(page, manager);
  draw_page(page, manager);
  sm().set_value(cell_unread, unread(manager, NEWS_ALL));
}

int32_t news_screen_event(int16_t event) {
  STAFF* manager = news_current_manager();
  if (!manager) return 0;
  if (cell(cell_stop) && !manager_plays(manager)) return screen_finish;
  int tab = current_tab();
  if (event != -1) sm().set_value(cell_first_row(tab), sm().area_selection(static_cast<int16_t>(cell(cell_area(tab)))));
  if (sm().returning && news_stand_in_answered(manager, sm().dialog_purpose, sm().dialog_answer)) {
    sm().dialog_purpose = 0;
    sm().dialog_answer = 0;
    return redraw_with(cell_rebuild, 1);
  }
  if (unread(manager, NEWS_ALL) != cell(cell_unread)) return redraw_with(cell_rebuild, 1);
  return command(manager, event, sm().object_command(event));
}

void news_screen_close() { free_list(); }

void news_screens_install_hooks() {
  game_hooks.news_unread_count = unread;
  game_hooks.news_has_news_to_show = news_to_show;
  game_hooks.news_screen_open = [](STAFF* manager, int mode) { news_screen_open(manager, mode); };
  game_hooks.news_screens_open_send_message = [](STAFF* recipient) { send_message_open(recipient, 0); };
}
