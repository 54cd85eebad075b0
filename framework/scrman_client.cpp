// The joined PC's loop: on a PC that joined a network game no game runs. It applies the screens
// the host sends to the mirror display, reports clicks and finished sounds back, asks for a screen
// again when its transfer stalls, and runs one screen of its own, the game settings, so that each
// PC sets its own options. It ends when the host ends this PC's game or cannot be reached.
#include <cstring>
#include <deque>
#include <vector>

#include "framework/display.h"
#include "framework/display_cache.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/network.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "framework/sound.h"
#include "framework/utils.h"

namespace {
void report(int line) { error_report("scrman.cpp", line); }

// A screen transfer with no message for this long is asked for again.
constexpr uint32_t stall_ms = 30000;
// Messages that arrive while the settings screen runs wait here, within these bounds: a count, and
// bytes in which each message also costs the bookkeeping that keeps it.
constexpr size_t kept_bytes_limit = 8u << 20;
constexpr size_t kept_count_limit = 25000;
constexpr size_t kept_entry_cost = 64;
size_t kept_cost(size_t length) { return length + kept_entry_cost; }
constexpr int idle_wait_ms = 10;
}  // namespace

struct SCREEN_MANAGER::CLIENT_STATE {
  int16_t previous_event = -1;
  uint32_t last_message_time = 0;
  bool screen_incomplete = false;
  // Messages read from the host but not yet applied: {sender, bytes}.
  std::deque<std::pair<int16_t, std::vector<uint8_t>>> kept;
  size_t kept_bytes = 0;
};

void SCREEN_MANAGER::client_loop() {
  if (!network) {
    report(__LINE__);
    return;
  }
  display_cache_create(1);
  current_player = 0;
  slots[0][0].display = mirror_display.get();
  CLIENT_STATE state;
  state.last_message_time = utils_clock();
  while (client_pass(state)) {
  }
  // Clicks waiting for the next press anywhere go with the game.
  for (uint8_t kind : {message_left_click_object, message_right_click_object}) {
    send_buffer.clear();
    send_buffer.put_byte(kind);
    send_buffer.put_int16(-1);
    mirror_display->dispatch_message(network, 0, send_buffer);
  }
  slots[0][0].display = local_display.get();
}

bool SCREEN_MANAGER::client_pass(CLIENT_STATE& state) {
  DISPLAY& mirror = *mirror_display;
  report_finished_sound();
  int16_t from = 0;
  bool received = client_take_message(state, from);
  if (received) {
    sender = from;
    if (send_buffer.length > 0 && send_buffer.data[0] == message_screen_header) state.screen_incomplete = true;
    if (mirror.dispatch_message(network, from, send_buffer) == -2) {
      network->drop_player(from);
      return false;
    }
    state.last_message_time = utils_clock();
  } else if (!network->is_running()) {
    return false;  // the host has gone
  }
  pump_messages();
  bool clicked = false;
  if (mirror.screen_ready) {
    state.screen_incomplete = false;
    int16_t event = mirror.get_input();
    // A button held down is reported once.
    clicked = event != -1 && event != state.previous_event;
    if (clicked && !client_send_event(state, event)) return false;
    state.previous_event = event;
  }
  uint32_t now = utils_clock();
  if (!mirror.screen_ready && state.screen_incomplete &&
      (now - state.last_message_time > stall_ms || now < state.last_message_time)) {
    mirror.request_screen_again(network);
    state.last_message_time = now;
  }
  if (!received && !clicked) {
    if (idle_wait)
      idle_wait();
    else
      network->wait(idle_wait_ms);
  }
  return true;
}

void SCREEN_MANAGER::report_finished_sound() {
  if (!sound_manager) return;
  uint8_t buffer = sound_manager->first_finished();
  if (buffer == SOUND_NO_SLOT) return;
  sound_manager->stop(buffer);
  display_send_buffer.clear();
  display_send_buffer.put_byte(message_sound_ended);
  display_send_buffer.put_byte(buffer);
  if (!network->send(display_send_buffer.data, display_send_buffer.length, screen_host_id)) report(__LINE__);
}

bool SCREEN_MANAGER::client_take_message(CLIENT_STATE& state, int16_t& from) {
  if (state.kept.empty()) return network->poll(send_buffer, from);
  auto& message = state.kept.front();
  from = message.first;
  std::memcpy(send_buffer.data, message.second.data(), message.second.size());
  send_buffer.length = static_cast<int32_t>(message.second.size());
  state.kept_bytes -= kept_cost(message.second.size());
  state.kept.pop_front();
  return true;
}

void SCREEN_MANAGER::client_keep_messages(CLIENT_STATE& state) {
  // Reading on keeps the host from waiting on this PC while its own screen is open.
  int16_t from = 0;
  while (state.kept.size() < kept_count_limit && state.kept_bytes < kept_bytes_limit &&
         network->poll(send_buffer, from)) {
    state.kept.emplace_back(from, std::vector<uint8_t>(send_buffer.data, send_buffer.data + send_buffer.length));
    state.kept_bytes += kept_cost(static_cast<size_t>(send_buffer.length));
  }
}

bool SCREEN_MANAGER::client_send_event(CLIENT_STATE& state, int16_t event) {
  DISPLAY& mirror = *mirror_display;
  GUIO* object = mirror.object(event);
  if (!object) return true;
  GUIO clicked = *object;
  if (local_command && object_command(event) == static_cast<int16_t>(local_command_code)) {
    SCREEN* before = slots[0][0].last;
    local_command(1);
    if (slots[0][0].last != before) client_run_local_screen(state);
    // The host learns that this PC's own settings were shown, not that it should open them.
    clicked.code = local_command_replacement;
  }
  if (waiting_for_host) {
    char text[100];
    graphics_fill_rect(10, 550, 80, 590, 0, colour_black);
    font_draw_text_in_rect(10, 550, 80, 590, 12, 1, colour_yellow, lang_format(text, "Contacting\\nServer..."), -1);
    graphics_update_rect(10, 550, 80, 590);
  }
  return mirror.send_click_state(network, event, clicked) != 0;
}

void SCREEN_MANAGER::client_draw_local_screen() {
  DISPLAY& d = *slots[0][0].display;
  d.reset(1);
  d.building = 1;
  current_screen()->draw();
  d.building = 0;
  d.dimmed = 0;
  d.redraw();
}

void SCREEN_MANAGER::client_run_local_screen(CLIENT_STATE& state) {
  MANAGER_ENTRY& e = slots[0][0];
  client_draw_local_screen();
  for (;;) {
    pump_messages();
    client_keep_messages(state);
    int16_t event = e.display->get_input();
    int32_t code = e.current->handle(event);
    if (code == screen_redraw_again) client_draw_local_screen();
    if (code == screen_close_dialog) break;
    if (event == -1) {
      if (idle_wait)
        idle_wait();
      else
        network->wait(idle_wait_ms);
    }
  }
  // The settings screen goes; the screen below it is current again.
  SCREEN* top = e.last;
  if (top->must_see) --e.must_see_count;
  e.last = e.current = top->earlier;
  if (e.last) e.last->later = nullptr;
  if (e.first == top) e.first = nullptr;
  --e.screen_count;
  free_screen(top);
}
