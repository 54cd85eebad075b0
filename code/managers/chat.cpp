// The managers' chat logs kept on the host, one per human manager: posting a line, the unread
// marks, and the chat screen's drawing and handling.
#include "code/managers/chat.h"

#include <cstdio>
#include <cstring>

#include "code/screens/background.h"
#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/gui_utils.h"
#include "framework/lang_format.h"
#include "framework/scrman.h"

namespace {
CHAT_LINE logs[16][chat_lines];
int16_t line_counts[16];
int32_t unread[16];
int32_t started = 0;
// The text being typed by each manager (the input line's edit target).
char typing[17][256];

// The least a manager may type, however long his names are (the line is cut to its buffer).
constexpr int minimum_input = 10;

SCREEN_MANAGER& sm() { return screen_manager; }

int manager_index(const STAFF* manager) {
  if (!manager) return -1;
  int index = manager->id - db_staff_count + 16;
  return index >= 0 && index < 16 ? index : -1;
}

STAFF* current_manager() { return reinterpret_cast<STAFF*>(sm().entry().manager); }

const char* name_part(const NAME_ENTRY* name) { return name ? name->text : ""; }

void start_logs() {
  for (int m = 0; m < 16; ++m) {
    for (CHAT_LINE& line : logs[m]) line = CHAT_LINE{{}, -1};
    lang_format(logs[m][0].text, sizeof(logs[m][0].text), "  Welcome to manager chat");
    line_counts[m] = 1;
    unread[m] = 0;
  }
  started = 1;
}

uint16_t author_colour(int16_t author, int reader) {
  if (author == -1) return colour_light_cyan;
  return author == reader ? colour_yellow : colour_light_grey;
}
}  // namespace

bool manager_chat_unread(const STAFF* manager) {
  int index = manager_index(manager);
  return index >= 0 && unread[index];
}

const CHAT_LINE* manager_chat_log(int index, int16_t* count) {
  if (index < 0 || index >= 16) return nullptr;
  if (count) *count = line_counts[index];
  return logs[index];
}

void manager_chat_reset() {
  std::memset(logs, 0, sizeof(logs));
  std::memset(line_counts, 0, sizeof(line_counts));
  std::memset(unread, 0, sizeof(unread));
  std::memset(typing, 0, sizeof(typing));
  started = 0;
}

void manager_chat_post(const STAFF* poster, const char* text) {
  if (!started) start_logs();
  CHAT_LINE line{{}, static_cast<int16_t>(manager_index(poster))};
  const char* first = poster ? name_part(poster->first_name) : "";
  const char* second = poster ? name_part(poster->second_name) : "";
  // A long line is cut to the log's width.
  if (std::snprintf(line.text, sizeof(line.text), "  %s %s: %s", first, second,
                    text ? text : "") < 0)
    line.text[0] = '\0';
  for (int m = 0; m < 16; ++m) {
    if (line_counts[m] < chat_lines) {
      logs[m][line_counts[m]++] = line;
    } else {
      // Lines 1-18 move up one place: the oldest (the welcome line first) goes.
      std::memmove(&logs[m][0], &logs[m][1], sizeof(CHAT_LINE) * (chat_lines - 1));
      logs[m][chat_lines - 1] = line;
    }
    unread[m] = 1;
  }
}

void manager_chat_draw() {
  if (!started) start_logs();
  STAFF* manager = current_manager();
  int reader = manager_index(manager);
  if (reader >= 0) unread[reader] = 0;
  background_picture();
  menubar_build(4, 0);
  char text[100];
  sm().add_title(game_hooks.setup_text_colour(0), game_hooks.setup_text_colour(1), game_hooks.game_title_text());
  sm().add_subtitle(lang_format(text, "Manager Chat"));
  DISPLAY& d = sm().display();
  int16_t area = d.add_area(110, 145, 780, 505, 1, nullptr, chat_lines, nullptr, 1, colour_black, -1);
  sm().add_text(110, 515, 145, 535, 1, colour_black, 1, 2, colour_light_cyan, lang_format(text, "Say: "));
  int typed_names = manager ? static_cast<int>(std::strlen(name_part(manager->first_name)) +
                                               std::strlen(name_part(manager->second_name)))
                            : 0;
  int maximum = 96 - typed_names;
  if (maximum < minimum_input) maximum = minimum_input;
  char* input = typing[reader >= 0 ? reader : 16];
  input[0] = 0;
  d.add_object(guio_edit | guio_edit_active | guio_edit_question, 145, 515, 780, 535, 0, 0, 2, colour_black,
               colour_black, 1, 2, colour_light_cyan, input, maximum, 1, 0, -1);
  const CHAT_LINE* log = logs[reader >= 0 ? reader : 0];
  for (int i = 0; i < chat_lines; ++i) {
    int16_t object = sm().add_area_text(area, 0, i, 1, colour_black, 1, 2,
                                        author_colour(log[i].author, reader), log[i].text);
    if (i == 0) sm().set_value(0, object);
  }
  gui_back_next_buttons(!sm().is_first_screen(0), !sm().is_last_screen());
}

int32_t manager_chat_handle(int16_t event) {
  int16_t code = sm().object_command(event);
  if (code == menubar_chat) return 0;
  STAFF* manager = current_manager();
  int reader = manager_index(manager);
  if (reader >= 0 && unread[reader]) {
    int16_t first = static_cast<int16_t>(sm().get_value(0));
    for (int i = 0; i < chat_lines; ++i) {
      GUIO* row = sm().display().object(static_cast<int16_t>(first + i));
      const CHAT_LINE& line = logs[reader][i];
      if (!row || std::strcmp(row->text, line.text) == 0) continue;
      sm().set_object_text(static_cast<int16_t>(first + i), line.text);
      sm().set_object_text_colour(static_cast<int16_t>(first + i), author_colour(line.author, reader));
    }
    sm().redraw(0, 0);
    unread[reader] = 0;
  }
  if (int32_t result = menubar_handle(event)) return result;
  if (int32_t result = menubar_handle_common(event)) return result;
  if (code != 1 || event == -1) return 0;
  GUIO* input = sm().display().object(event);
  manager_chat_post(manager, input ? input->text : "");
  return screen_redraw_again;
}
