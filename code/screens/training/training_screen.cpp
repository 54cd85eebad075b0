// Opening the training screen, its event handling and the end of its edit copy: Ok and any other
// removal of the screen hand the edits to the game, Cancel drops them after a question when
// something changed.
#include <new>

#include "code/database/db_people_records.h"
#include "code/game/hooks.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/training/parts.h"
#include "code/screens/training/training_screens.h"
#include "code/training/training_edit_session.h"
#include "code/training/training_view.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
SCREEN_MANAGER& sm() { return screen_manager; }

constexpr intptr_t ANSWER_YES = 2;

void free_session() {
  delete training_screens_session();
  sm().set_value(TRAINING_CELL_SESSION, 0);
}

int32_t close_without_applying() {
  free_session();
  return screen_close_dialog;
}

void write_view(TRAINING_EDIT_SESSION& s, const TRAINING_VIEW& v) { v.write(s.current()); }

// The list's first shown row goes into the schedule's settings before anything else happens.
void keep_scroll_row(TRAINING_EDIT_SESSION& s) {
  const auto area = static_cast<int16_t>(sm().get_value(TRAINING_CELL_LIST_AREA));
  if (area < 0) return;
  TRAINING_VIEW v = TRAINING_VIEW::of(s.current());
  v.scroll_row = sm().area_selection(area);
  write_view(s, v);
}

bool in_squad(const TRAINING_EDIT_SESSION& s, const STAFF* player) {
  if (!player) return false;
  for (int i = 0; i < TRAINING_ASSIGNMENTS; ++i)
    if (s.entries()[i].player == player) return true;
  return false;
}

// A player's name released on another object: a schedule tab other than the Overview and Unused
// takes him, his own name opens his profile, anything else does nothing.
int32_t player_dropped(TRAINING_EDIT_SESSION& s, int16_t event, intptr_t data) {
  auto* player = reinterpret_cast<STAFF*>(data);
  const int16_t target = sm().object_drop_target(event);
  if (target < 0 || !in_squad(s, player)) return 0;
  if (target == event) {
    game_hooks.staff_screens_open_profile(player, 1, 1, 0);
    return screen_redraw;
  }
  const int32_t code = sm().display().object_code(target);
  const intptr_t n = sm().display().object_data(target);
  if (code != TRAINING_TAB || n <= 0 || n >= TRAINING_MANAGER_SCHEDULES) return 0;
  if (s.schedule(static_cast<int>(n)).type == TRAINING_TYPE_UNUSED) return 0;
  s.set_player_schedule(player, static_cast<int>(n));
  return screen_redraw_again;
}

// Whether the value is one bit of the mask.
bool single_bit_of(int32_t bit, int32_t mask) { return bit > 0 && !(bit & (bit - 1)) && (bit & mask) == bit; }

// A view, group or sort choice; a sort key chosen again reverses the list, a third time restores it.
int32_t choose_view(TRAINING_EDIT_SESSION& s, intptr_t data) {
  TRAINING_VIEW v = TRAINING_VIEW::of(s.current());
  const auto bit = static_cast<int32_t>(data);
  if (single_bit_of(bit, TRAINING_VIEW_KINDS)) {
    v.view = (v.view & ~TRAINING_VIEW_KINDS) | bit;
  } else if (single_bit_of(bit, TRAINING_GROUPS)) {
    v.view = (v.view & ~TRAINING_GROUPS) | bit;
  } else if (training_screens_compare_of(bit) && bit != TRAINING_SORT_ATTRIBUTE) {
    v.descending = v.sort_key() == bit && !v.descending ? 1 : 0;
    v.view = (v.view & ~TRAINING_SORT_KEYS) | bit;
  } else {
    return 0;
  }
  write_view(s, v);
  return screen_redraw_again;
}

int32_t sort_by_attribute(TRAINING_EDIT_SESSION& s, intptr_t code) {
  if (code < 1 || code > 31) return 0;
  TRAINING_VIEW v = TRAINING_VIEW::of(s.current());
  v.descending = v.sort_key() == TRAINING_SORT_ATTRIBUTE && v.sort_attribute == code && !v.descending ? 1 : 0;
  v.view = (v.view & ~TRAINING_SORT_KEYS) | TRAINING_SORT_ATTRIBUTE;
  v.sort_attribute = static_cast<uint8_t>(code);
  write_view(s, v);
  return screen_redraw_again;
}

int32_t choose_filter(TRAINING_EDIT_SESSION& s, intptr_t bit) {
  TRAINING_VIEW v = TRAINING_VIEW::of(s.current());
  intptr_t filter = v.filter;
  if ((bit & ~static_cast<intptr_t>(TRAINING_FILTER_POSITIONS | TRAINING_FILTER_SIDES)) ||
      !squad_filter_choose(filter, bit))
    return 0;
  v.filter = static_cast<int32_t>(filter);
  write_view(s, v);
  return screen_redraw_again;
}

int32_t cancel(TRAINING_EDIT_SESSION& s) {
  if (!s.changed()) return close_without_applying();
  char title[100], subtitle[100], text[200];
  training_screens_message(lang_format(title, "Training"), lang_format(subtitle, "Changes Made"),
                           lang_format(text, "Changes have been made to the training. Cancel all changes ?"), 1,
                           TRAINING_ASK_CANCEL);
  return screen_redraw;
}

int32_t ok(TRAINING_EDIT_SESSION& s) {
  s.commit();
  free_session();
  return screen_close_dialog;
}

// What a message or file screen left on closing; true when it was this screen's.
bool take_answer(TRAINING_EDIT_SESSION& s, int32_t* result) {
  const int32_t request = sm().dialog_purpose;
  const intptr_t answer = sm().dialog_answer;
  if (request < TRAINING_ASK_LOAD || request > TRAINING_ASK_CANCEL) return false;
  sm().dialog_purpose = 0;
  sm().dialog_answer = 0;
  *result = screen_redraw;
  if (request == TRAINING_ASK_CANCEL) {
    if (answer == ANSWER_YES) *result = close_without_applying();
    return true;
  }
  training_screens_file_answer(s, request, answer);
  return true;
}

int32_t handle_command(TRAINING_EDIT_SESSION& s, int16_t event, int32_t command, intptr_t data) {
  const TRAINING_SCHEDULE& current = s.current();
  switch (command) {
    case TRAINING_TAB:
      if (data < 0 || data >= TRAINING_MANAGER_SCHEDULES) return 0;
      if (data != s.current_schedule()) s.select_schedule(static_cast<int>(data));
      return screen_redraw_again;
    case TRAINING_PLAYER: return player_dropped(s, event, data);
    case TRAINING_FILTER: return choose_filter(s, data);
    case TRAINING_ATTRIBUTE_HEADING: return sort_by_attribute(s, data);
    case TRAINING_VIEW_CHOICE: return choose_view(s, data);
    case TRAINING_COACHES:
      if (current.type != TRAINING_TYPE_OVERVIEW) return 0;
      training_screens_open_coaches(&s);
      return screen_redraw;
    case TRAINING_EDIT:
      if (current.type == TRAINING_TYPE_NO_TRAINING || current.type == TRAINING_TYPE_OVERVIEW) return 0;
      training_screens_open_schedule_editor(&s);
      return screen_redraw;
    case TRAINING_CANCEL: return cancel(s);
    case TRAINING_OK: return ok(s);
    default: break;
  }
  if (const int32_t result = training_screens_file_command(s, command, data)) return result;
  if (const int32_t result = menubar_handle(event)) return result;
  return menubar_handle_common(event);
}
}  // namespace

TRAINING_EDIT_SESSION* training_screens_session() {
  if (!sm().current_screen()) return nullptr;
  return reinterpret_cast<TRAINING_EDIT_SESSION*>(sm().get_value(TRAINING_CELL_SESSION));
}

void training_screens_message(const char* title, const char* subtitle, const char* text, int mode, int32_t request) {
  game_hooks.file_screens_open_message(title, subtitle, text, mode, colour_white, colour_navy, request);
}

void training_screens_ok_cancel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cancel, int32_t ok,
                                bool ok_enabled) {
  const int16_t bar = sm().display().add_area(x1, y1, x2, y2, 2, nullptr, 1, nullptr, 0, 0, -1);
  char text[40];
  sm().add_area_button(bar, 0, 0, 0x30, colour_light_grey, 12, 1, colour_black, lang_format(text, "Cancel"), cancel, 0);
  if (ok_enabled)
    sm().add_area_button(bar, 1, 0, 0x30, colour_light_grey, 12, 1, colour_black, lang_format(text, "Ok"), ok, 0);
  else
    sm().add_area_text(bar, 1, 0, 0x30, colour_grey, 0x2C, 1, colour_light_grey, lang_format(text, "Ok"));
}

void training_screens_open_training(CLUB* club) {
  if (!club) {
    ERROR_REPORT();
    return;
  }
  auto* session = new (std::nothrow) TRAINING_EDIT_SESSION(club);
  if (!session) {
    ERROR_REPORT();
    return;
  }
  if (!sm().add_screen(training_screens_draw_training, training_screens_training_events, 1, nullptr,
                       training_screens_close_training)) {
    delete session;
    return;
  }
  const intptr_t cells[] = {reinterpret_cast<intptr_t>(session), 0, 0, 0, 1, -1};
  for (int cell = TRAINING_CELL_SESSION; cell <= TRAINING_CELL_LIST_AREA; ++cell) sm().set_value(cell, cells[cell]);
}

int32_t training_screens_training_events(int16_t event) {
  TRAINING_EDIT_SESSION* s = training_screens_session();
  if (!s) {
    ERROR_REPORT();
    return 0;
  }
  if (event != -1) keep_scroll_row(*s);
  int32_t result = 0;
  if (sm().returning && take_answer(*s, &result)) return result;
  const int32_t command = sm().object_command(event);
  const intptr_t data = event >= 0 ? sm().display().object_data(event) : 0;
  return handle_command(*s, event, command, data);
}

void training_screens_close_training() {
  if (TRAINING_EDIT_SESSION* s = training_screens_session()) s->commit();
  free_session();
}

void training_screens_fill_game_hooks(GAME_HOOKS& hooks) { hooks.training_screens_open = training_screens_open_training; }
