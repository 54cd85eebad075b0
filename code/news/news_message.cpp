// The send-message dialog: a manager types a message to one other human manager or to all of
// them, and it arrives in their news as an item of type 5000.
#include <cstdint>

#include "code/screens/background.h"
#include "code/database/db_tables.h"
#include "code/database/people_names.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_managers.h"
#include "code/news/news_screen.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
// Parameter cells.
enum MESSAGE_CELL : int { cell_recipient = 0, cell_text = 1, cell_reply = 2 };
// Command codes.
enum MESSAGE_COMMAND : int32_t { command_typed = 6, command_cancel = 7, command_send = 8 };

constexpr int32_t NEWS_MESSAGE = 5000;
constexpr int MESSAGE_LENGTH = 100;

SCREEN_MANAGER& sm() { return screen_manager; }
STAFF* recipient() { return reinterpret_cast<STAFF*>(sm().get_value(cell_recipient)); }
char* typed_text() { return reinterpret_cast<char*>(sm().get_value(cell_text)); }

void free_text() { sm().set_value(cell_text, 0); }

// The message goes to its recipient, or to every other active manager, from the last staff record
// down; every copy carries the same id. The words are the manager's own: stored as typed, never
// read as a template.
void send(const char* text) {
  STAFF* sender = news_current_manager();
  if (!news_store || !sender) return;
  NEWS_ITEM item(NEWS_MESSAGE, 0);
  item.parameters[0] = sender->id;
  item.parameters[1] = recipient() ? 1 : 0;
  item.parameters[2] = static_cast<int32_t>(sm().get_value(cell_reply));
  item.set_text_parameter(3, text);
  if (recipient()) {
    news_store->add(&item, recipient());
    return;
  }
  for (int h = NEWS_MANAGERS - 1; h >= 0; --h) {
    STAFF* manager = news_manager(h);
    if (manager != sender && news_manager_active(manager)) news_store->add(&item, manager);
  }
}

void add_buttons(bool can_send) {
  int16_t area = sm().display().add_area(100, 555, 790, 590, 2, nullptr, 1, nullptr, 1, 0, -1);
  char text[50];
  sm().add_area_button(area, 0, 0, 0x30, colour_grey, 12, 3, colour_light_grey, lang_format(text, "Cancel"),
                       command_cancel, 0);
  lang_format(text, "Send");
  if (can_send) {
    sm().add_area_button(area, 1, 0, 0x30, colour_grey, 12, 3, colour_light_grey, text, command_send, 0);
  } else {
    sm().add_area_text(area, 1, 0, 0x30, colour_grey, 44, 3, colour_light_grey, text);
  }
}
}  // namespace

int send_message_open(STAFF* to, int32_t reply_id) {
  if (to && news_manager_index(to) < 0) return 0;
  if (!sm().add_screen(send_message_draw, send_message_event, 1)) return 0;
  sm().set_value(cell_recipient, reinterpret_cast<intptr_t>(to));
  sm().set_buffer(cell_text, MESSAGE_LENGTH + 1);
  sm().set_value(cell_reply, reply_id);
  return 1;
}

void send_message_draw() {
  STAFF* to = recipient();
  background_for_staff(to, 0, 0);
  background_picture();
  menubar_build(4, 0);
  sm().add_title(game_hooks.setup_text_colour(0), game_hooks.setup_text_colour(1), game_hooks.game_title_text());
  char subtitle[400];
  if (to) {
    char name[200] = "";
    staff_name(to, name, sizeof name, 1);
    lang_format(subtitle, "Send Message To <%s - manager name>", name);
  } else {
    lang_format(subtitle, "Send Message To All");
  }
  sm().add_subtitle(subtitle);
  char* text = typed_text();
  if (text) {
    constexpr int32_t flags = guio_edit | guio_edit_active | guio_edit_question | guio_edit_path_chars |
                              guio_edit_stays;
    // Left-aligned from the top and wrapped: the hundred characters take several lines.
    sm().display().add_object(flags, 150, 310, 740, 370, 0, 0, 0x30, colour_black, colour_black, 0x103, 2,
                              colour_light_cyan, text, MESSAGE_LENGTH, command_typed, 0, -1);
  }
  add_buttons(text && text[0]);
}

int32_t send_message_event(int16_t event) {
  switch (sm().object_command(event)) {
    case command_typed:
      return screen_redraw_again;
    case command_cancel:
      free_text();
      return screen_close_dialog;
    case command_send:
      if (typed_text() && typed_text()[0]) send(typed_text());
      free_text();
      return screen_close_dialog;
    default:
      break;
  }
  if (int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}

void news_reply_action(STAFF* reader, int32_t item_id) {
  NEWS_ITEM message;
  // A message that has gone from the reader's news has no sender to answer.
  if (!news_store || !news_store->find_item(reader, item_id, &message)) return;
  STAFF* sender = nullptr;
  if (message.parameters[1] != 0) {
    int h = news_manager_index_of_id(message.parameters[0]);
    sender = news_manager(h);
    if (!sender) return;
  }
  send_message_open(sender, message.id);
}
