// Screen operations: screens never draw, play or print by themselves. Each operation is encoded as a
// screen message in the send buffer and delivered to the current player's PC: applied at once to
// the local display, or sent to a joined PC.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/area.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/network.h"
#include "framework/screen_message_kinds.h"
#include "framework/sound.h"
#include "framework/scrman.h"
#include "platform/system.h"

extern int16_t screen_host_id;

namespace {
void report(int line) { error_report("scrman.cpp", line); }

// A message that did not reach a joined PC: the session drops that PC and reports it lost at its
// next poll, so only a message without any session is an error here.
void report_unsent(bool sent, int line) {
  if (!sent && !screen_manager.network) report(line);
}

// Pending sound requests of joined PCs beyond this many drop the oldest, so that a PC that never
// answers cannot make the table grow.
constexpr size_t max_sound_requests = 64;

void window_scroll_key(int code, int count) { screen_manager.scroll_key(code, count); }
// The window was uncovered: this PC's display is drawn again in full, for the screen of slot 0.
void window_redraw_local_display() {
  int16_t saved = screen_manager.current_player;
  screen_manager.current_player = 0;
  screen_manager.slots[0][0].display->redraw();
  screen_manager.current_player = saved;
}

// A progress panel darkens the current player's screen behind it.
void dim_for_progress() { screen_manager.display().dim(); }
}  // namespace

void screen_manager_install_window_callbacks() {
  window_callbacks.scroll_key = window_scroll_key;
  window_callbacks.redraw_local_display = window_redraw_local_display;
  graphics_set_progress_dim(dim_for_progress);
}

// ---- delivery ----

void SCREEN_MANAGER::deliver_to_slot(int16_t slot) {
  if (slot < 0 || slot >= screen_player_slots || entry_counts[slot] == 0) return;
  int16_t network_id = slots[slot][0].network_id;
  if (network_id == 0) {
    local_display->dispatch_message(network, 0, send_buffer);
    return;
  }
  report_unsent(send_to(network_id), __LINE__);
}

void SCREEN_MANAGER::deliver_to_current() { deliver_to_slot(current_player); }

void SCREEN_MANAGER::object_update_begin(int16_t object, uint8_t operation) {
  send_buffer.clear();
  send_buffer.put_byte(message_object_update);
  send_buffer.put_int16(object);
  send_buffer.put_byte(operation);
}

// An update made while a joined PC's screen is being built belongs to the recorded screen: it is
// applied to the mirror display instead of being sent ahead of the screen.
void SCREEN_MANAGER::deliver_object_update() {
  MANAGER_ENTRY& e = entry();
  if (e.network_id != 0 && e.display->building) {
    e.display->dispatch_message(network, 0, send_buffer);
    return;
  }
  deliver_to_current();
}

void SCREEN_MANAGER::update_object_word(int16_t object, uint8_t operation, int32_t value) {
  if (object == -1) return;
  object_update_begin(object, operation);
  send_buffer.put_int32(value);
  deliver_object_update();
}

void SCREEN_MANAGER::update_object_half(int16_t object, uint8_t operation, int16_t value) {
  if (object == -1) return;
  object_update_begin(object, operation);
  send_buffer.put_int16(value);
  deliver_object_update();
}

void SCREEN_MANAGER::set_object_behaviour(int16_t object, int32_t flags) {
  update_object_word(object, update_flags, flags);
}

void SCREEN_MANAGER::set_object_rect(int16_t object, int16_t x1, int16_t y1, int16_t x2,
                                     int16_t y2) {
  if (object == -1) return;
  object_update_begin(object, update_rect);
  for (int16_t value : {x1, y1, x2, y2}) send_buffer.put_int16(value);
  deliver_object_update();
}

void SCREEN_MANAGER::set_object_box_style(int16_t object, int32_t style) {
  update_object_word(object, update_box_style, style);
}

void SCREEN_MANAGER::set_object_background(int16_t object, uint16_t colour) {
  update_object_half(object, update_back_colour, static_cast<int16_t>(colour));
}

void SCREEN_MANAGER::set_object_text_format(int16_t object, int32_t format) {
  update_object_word(object, update_text_format, format);
}

void SCREEN_MANAGER::set_object_font(int16_t object, uint8_t font) {
  if (object == -1) return;
  object_update_begin(object, update_font);
  send_buffer.put_byte(font);
  deliver_object_update();
}

void SCREEN_MANAGER::set_object_text_colour(int16_t object, uint16_t colour) {
  update_object_half(object, update_text_colour, static_cast<int16_t>(colour));
}

void SCREEN_MANAGER::set_object_text(int16_t object, const char* text) {
  if (object == -1) return;
  object_update_begin(object, update_text);
  send_buffer.put_text(text);
  deliver_object_update();
}

void SCREEN_MANAGER::set_object_code(int16_t object, int32_t code) {
  update_object_word(object, update_code, code);
}

void SCREEN_MANAGER::set_object_data_word(int16_t object, intptr_t data) {
  update_object_word(object, update_data, static_cast<int32_t>(data));
  // The message carries 32 bits; a display of this PC keeps the whole word (a record pointer).
  MANAGER_ENTRY& e = entry();
  if (e.network_id == 0 || e.display->building)
    if (GUIO* o = e.display->object(object)) o->data = data;
}

// ---- refresh and progress ----

void SCREEN_MANAGER::redraw(int all, int remote_only) {
  if (display().building) return;
  send_buffer.clear();
  send_buffer.put_byte(message_redraw_when_complete);
  if (!all) {
    if (!(remote_only && entry().network_id == 0)) deliver_to_current();
    return;
  }
  for (int s = 0; s < screen_player_slots; ++s) {
    if (entry_counts[s] == 0) continue;
    if (remote_only && slots[s][0].network_id == 0) continue;
    deliver_to_slot(static_cast<int16_t>(s));
  }
}

void SCREEN_MANAGER::show_progress(const char* text, int32_t count, int32_t total,
                                   int16_t player) {
  send_buffer.clear();
  send_buffer.put_byte(message_progress);
  send_buffer.put_int32(count);
  send_buffer.put_int32(total);
  send_buffer.put_text(text);
  if (player != -1) {
    deliver_to_slot(player);
    return;
  }
  for (int s = 0; s < screen_player_slots; ++s) deliver_to_slot(static_cast<int16_t>(s));
}

// ---- clicks ----

void SCREEN_MANAGER::clear_click_latch() {
  send_buffer.clear();
  send_buffer.put_byte(message_clear_left_click);
  deliver_to_current();
}

void SCREEN_MANAGER::set_any_click_object(int16_t object) {
  send_buffer.clear();
  send_buffer.put_byte(message_left_click_object);
  send_buffer.put_int16(object);
  deliver_to_current();
}

int16_t SCREEN_MANAGER::object_command(int16_t object) {
  int32_t code = object == -1 ? 0 : display().object_code(object);
  if (code == 0) code = pending_command;
  return static_cast<int16_t>(code);
}

intptr_t SCREEN_MANAGER::object_data(int16_t object) { return object == -1 ? 0 : display().object_data(object); }

int16_t SCREEN_MANAGER::object_drop_target(int16_t object) {
  if (object == -1) return -1;
  const GUIO* o = display().object(object);
  return o ? o->drop_target : -1;
}

int16_t SCREEN_MANAGER::add_drop_down(int16_t object, intptr_t value) {
  constexpr int32_t drop_down_flags = 304;
  return display().add_area(0, 0, 0, 0, 1, nullptr, 0, nullptr, drop_down_flags, static_cast<uint16_t>(value), object);
}

int16_t SCREEN_MANAGER::add_area_link(int16_t area, const char* text, int32_t code, intptr_t data) {
  return display().add_object(guio_clickable, 0, 0, 0, 0, 0, 0, 16, colour_green, colour_yellow, 1, 1, colour_black,
                              text, 0, code, data, area);
}

int16_t SCREEN_MANAGER::add_area_link_marked(int16_t area, const char* text, int32_t row, int32_t column, int32_t code,
                                             intptr_t data) {
  return display().add_object(guio_clickable | guio_tick, 0, 0, 0, 0, column, row, 0, 0, 0, 0x9, 3, colour_yellow,
                              text, 0, code, data, area);
}

void SCREEN_MANAGER::area_set_first_row(int16_t area, int32_t row) {
  if (area == -1) return;
  if (AREA* a = display().area(area)) ::area_set_first_row(*a, row);
  set_area_scroll(area, row);
}

// ---- sound ----

void SCREEN_MANAGER::play_sound(uint8_t* result, uint8_t pan, const char* file_name, uint8_t loop) {
  if (!result) return;
  *result = 255;
  MANAGER_ENTRY& e = entry();
  if (e.network_id == 0) {
    if (!sound_manager) return;
    *result = sound_manager->play(pan, file_name, loop != 0);
    if (*result != SOUND_NO_SLOT) sound_manager->set_volume(*result, 100);
    return;
  }
  if (sound_requests.size() >= max_sound_requests) sound_requests.erase(sound_requests.begin());
  int32_t token = new_sound_token();
  sound_requests[token] = SOUND_REQUEST{result, current_player};
  send_buffer.clear();
  send_buffer.put_byte(message_play_sound);
  send_buffer.put_int32(token);
  send_buffer.put_byte(pan);
  send_buffer.put_byte(loop);
  send_buffer.put_text(file_name);
  report_unsent(send_to(e.network_id), __LINE__);
}

int32_t SCREEN_MANAGER::new_sound_token() {
  uint32_t token = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    if (!platform::random_bytes(&token, sizeof(token))) break;
    token &= 0x7FFFFFFF;
    if (token != 0 && !sound_requests.count(static_cast<int32_t>(token))) return static_cast<int32_t>(token);
  }
  // Without the system's randomness: the first free number (the answering slot is checked anyway).
  int32_t next = 1;
  while (sound_requests.count(next)) ++next;
  return next;
}

void SCREEN_MANAGER::set_sound_playing(uint8_t buffer, int32_t token, int16_t answering_slot) {
  auto found = sound_requests.find(token);
  if (found == sound_requests.end() || found->second.slot != answering_slot) return;
  *found->second.cell = buffer;
  sound_requests.erase(found);
  if (buffer < 10) remote_sound_flags[answering_slot][buffer] = 1;
}

void SCREEN_MANAGER::forget_sound_requests(int16_t slot) {
  for (auto it = sound_requests.begin(); it != sound_requests.end();)
    it = (slot == -1 || it->second.slot == slot) ? sound_requests.erase(it) : std::next(it);
}

bool SCREEN_MANAGER::is_sound_playing(int buffer) {
  if (buffer < 0 || buffer > 9) return false;
  if (entry().network_id == 0) return sound_manager && sound_manager->is_playing(buffer);
  return remote_sound_flags[current_player][buffer] != 0;
}

void SCREEN_MANAGER::stop_sound(int buffer) {
  MANAGER_ENTRY& e = entry();
  if (e.network_id == 0) {
    if (sound_manager && buffer == -1)
      sound_manager->stop_all();
    else if (sound_manager)
      sound_manager->stop(buffer);
  } else {
    send_buffer.clear();
    send_buffer.put_byte(message_stop_sound);
    send_buffer.put_byte(buffer == -1 ? 255 : static_cast<uint8_t>(buffer));
    report_unsent(send_to(e.network_id), __LINE__);
  }
  for (int b = 0; b < 10; ++b)
    if (buffer == -1 || buffer == b) remote_sound_flags[current_player][b] = 0;
}

void SCREEN_MANAGER::clear_sound_playing(uint8_t buffer) {
  if (buffer < 10) remote_sound_flags[current_player][buffer] = 0;
}

void SCREEN_MANAGER::release_finished_sound() {
  if (!sound_manager) return;
  uint8_t buffer = sound_manager->first_finished();
  if (buffer != SOUND_NO_SLOT) sound_manager->stop(buffer);
}

// ---- printing on the player's own PC ----

namespace {
void begin_message(NETWORK_MESSAGE& buffer, uint8_t kind) {
  buffer.clear();
  buffer.put_byte(kind);
}
}  // namespace

void SCREEN_MANAGER::print_begin(int16_t characters_per_line) {
  begin_message(send_buffer, message_print_begin);
  send_buffer.put_int16(characters_per_line);
  deliver_to_current();
}

void SCREEN_MANAGER::print_line(const char* text) {
  begin_message(send_buffer, message_print_line);
  send_buffer.put_text(text ? text : "");
  deliver_to_current();
}

void SCREEN_MANAGER::print_page_break() {
  begin_message(send_buffer, message_page_break);
  deliver_to_current();
}

void SCREEN_MANAGER::print_document() {
  begin_message(send_buffer, message_print_document);
  deliver_to_current();
}

void SCREEN_MANAGER::print_end() {
  begin_message(send_buffer, message_print_end);
  deliver_to_current();
}

void SCREEN_MANAGER::print_dialog() {
  begin_message(send_buffer, message_print_dialog);
  deliver_to_current();
}

// ---- areas and scrolling ----

void SCREEN_MANAGER::set_area_scroll(int16_t area, int32_t first_row) {
  // Only a joined PC's loop (slot 0 on the mirror display) tells the host where its lists stand.
  if (!network || slots[0][0].display != mirror_display.get()) return;
  begin_message(display_send_buffer, message_scroll_report);
  display_send_buffer.put_int16(area);
  display_send_buffer.put_int32(first_row);
  if (!network->send(display_send_buffer.data, display_send_buffer.length, screen_host_id))
    report(__LINE__);
}

int32_t SCREEN_MANAGER::area_selection(int16_t area) {
  if (area == -1) return 0;
  MANAGER_ENTRY& e = entry();
  if (e.network_id == 0) {
    AREA* a = e.display->area(area);
    return a ? area_first_shown_row(*a) : 0;
  }
  return e.reported_area == area ? e.reported_first_row : 0;
}

void SCREEN_MANAGER::scroll_key(int type, int count) {
  slots[0][0].display->scroll_key(type, count);
}

// ---- building the common objects ----

int16_t SCREEN_MANAGER::add_title(uint16_t back_colour, uint16_t text_colour, const char* text) {
  return display().add_object(guio_plain_text, 100, 10, 790, 70, 0, 0, 0x30, back_colour, 0, 12, 7,
                              text_colour, text, 0, 0, 0, -1);
}

int16_t SCREEN_MANAGER::add_subtitle(const char* text) {
  return display().add_object(guio_plain_text, 100, 80, 790, 125, 0, 0, 2, 0, 0, 12, 6,
                              colour_yellow, text, 0, 0, 0, -1);
}

int16_t SCREEN_MANAGER::add_text(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t box_style, uint16_t back_colour, int32_t text_format,
                                 int16_t font, uint16_t text_colour, const char* text) {
  return display().add_object(guio_plain_text, x1, y1, x2, y2, 0, 0, box_style, back_colour, 0,
                              text_format, font, text_colour, text, 0, 0, 0, -1);
}

int16_t SCREEN_MANAGER::add_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                   int32_t box_style, uint16_t back_colour, int32_t text_format,
                                   int16_t font, uint16_t text_colour, const char* text,
                                   int32_t code, intptr_t data) {
  return display().add_object(guio_clickable, x1, y1, x2, y2, 0, 0, box_style, back_colour,
                              back_colour, text_format, font, text_colour, text, 0, code, data, -1);
}

int16_t SCREEN_MANAGER::add_area_button(int16_t area, int32_t column, int32_t row,
                                        int32_t box_style, uint16_t back_colour,
                                        int32_t text_format, int16_t font, uint16_t text_colour,
                                        const char* text, int32_t code, intptr_t data) {
  return display().add_object(guio_clickable, 0, 0, 0, 0, column, row, box_style, back_colour,
                              back_colour, text_format, font, text_colour, text, 0, code, data,
                              area);
}

int16_t SCREEN_MANAGER::add_area_text(int16_t area, int32_t column, int32_t row, int32_t box_style,
                                      uint16_t back_colour, int32_t text_format, int16_t font,
                                      uint16_t text_colour, const char* text) {
  return display().add_object(guio_plain_text, 0, 0, 0, 0, column, row, box_style, back_colour, 0,
                              text_format, font, text_colour, text, 0, 0, 0, area);
}

namespace {
// The lines of a text wrapped at a width: words go on a line while it fits (a word longer than the
// width stands alone), the first line keeps the text's leading blanks and each further line starts
// with the continuation text.
std::vector<std::string> wrapped_lines(const char* text, int16_t font, int32_t width, const char* continuation) {
  const std::string s = text ? text : "";
  const size_t lead = s.find_first_not_of(' ');
  if (lead == std::string::npos) return {s};
  std::vector<std::string> lines;
  std::string line = s.substr(0, lead);
  bool line_empty = true;
  for (size_t pos = lead; pos < s.size();) {
    const size_t end = std::min(s.find(' ', pos), s.size());
    const std::string word = s.substr(pos, end - pos);
    pos = std::min(s.find_first_not_of(' ', end), s.size());
    const std::string candidate = line_empty ? line + word : line + " " + word;
    if (!line_empty && font_text_width(font, candidate.c_str()) > width) {
      lines.push_back(line);
      line = std::string(continuation ? continuation : "") + word;
    } else {
      line = candidate;
    }
    line_empty = false;
  }
  lines.push_back(line);
  return lines;
}
}  // namespace

int16_t SCREEN_MANAGER::add_area_wrapped_text(int16_t area, int32_t column, int32_t* row, int32_t box_style,
                                              uint16_t back_colour, int32_t text_format, int16_t font,
                                              uint16_t text_colour, const char* text, int32_t width,
                                              const char* continuation) {
  int32_t line_row = row ? *row : 0;
  int16_t first = -1;
  const std::vector<std::string> lines = wrapped_lines(text, font, width, continuation);
  for (size_t i = 0; i < lines.size(); ++i, ++line_row) {
    const int16_t object =
        add_area_text(area, column, line_row, box_style, back_colour, text_format, font, text_colour, lines[i].c_str());
    if (i == 0) first = object;
  }
  if (row) *row = line_row - 1;
  return first;
}

int16_t SCREEN_MANAGER::add_area_text_at(int16_t area, int32_t column, const int32_t* row,
                                         int32_t box_style, uint16_t back_colour,
                                         int32_t text_format, int16_t font, uint16_t text_colour,
                                         const char* text) {
  return add_area_text(area, column, row ? *row : 0, box_style, back_colour, text_format, font,
                       text_colour, text);
}
