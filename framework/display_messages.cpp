// Applying screen messages to a display. The screen manager builds the same message for a player at
// this PC as for one at a joined PC, and this is where it takes effect on the local display. The
// screen transfer itself (header, areas, objects, click reports, part requests, sounds played on
// a joined PC) lives in display_transfer.cpp.
#include <algorithm>
#include <cstring>
#include <new>

#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/network.h"
#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/printer.h"
#include "framework/sound.h"
#include "framework/scrman.h"

int16_t screen_host_id = 0;

void display_free_print_job(PRINT_JOB*& job);

namespace {
bool valid_index(int16_t index, int16_t count) { return index >= 0 && index < count; }

void apply_object_update(DISPLAY& d, MESSAGE_READER& in) {
  int16_t index = -1;
  uint8_t operation = 0;
  if (!in.get_int16(index) || !in.get_byte(operation)) return;
  GUIO* o = d.object(index);
  if (!o) return;
  int32_t word = 0;
  int16_t half = 0;
  uint8_t byte = 0;
  switch (operation) {
    case update_flags:
      if (in.get_int32(word)) o->flags = word;
      break;
    case update_rect: {
      int16_t r[4] = {};
      for (int16_t& v : r)
        if (!in.get_int16(v)) return;
      guio_set_rect(*o, r[0], r[1], r[2], r[3]);
      guio_set_fixed_rect(*o, r[0], r[1], r[2], r[3]);
      break;
    }
    case update_box_style:
      if (in.get_int32(word)) o->box_style = word;
      break;
    case update_back_colour:
      if (in.get_int16(half)) o->back_colour = convert_sender_colour(half, d.sender_is_565);
      break;
    case update_press_colour:
      if (in.get_int16(half)) o->press_colour = convert_sender_colour(half, d.sender_is_565);
      break;
    case update_text_format:
      if (in.get_int32(word)) o->text_format = word;
      break;
    case update_font:
      if (in.get_byte(byte)) o->font = byte;
      break;
    case update_text_colour:
      if (in.get_int16(half)) o->text_colour = convert_sender_colour(half, d.sender_is_565);
      break;
    case update_text: {
      char text[256];
      if (in.get_text(text, sizeof(text))) guio_set_text(*o, text, false);
      break;
    }
    case update_code:
      if (in.get_int32(word)) o->code = word;
      break;
    case update_data:
      if (in.get_int32(word)) o->data = word;
      break;
    default:
      break;
  }
}

// Room for one more line: the array doubles when full, so that adding lines takes constant time.
bool make_room_for_line(PRINT_JOB& job) {
  if (job.line_count < job.line_capacity) return true;
  int32_t capacity = job.line_capacity ? std::min(job.line_capacity * 2, print_job_max_lines) : 64;
  char** lines = new (std::nothrow) char*[capacity];
  if (!lines) return false;
  if (job.line_count) std::memcpy(lines, job.lines, sizeof(char*) * job.line_count);
  delete[] job.lines;
  job.lines = lines;
  job.line_capacity = capacity;
  return true;
}

// A line (null: a page break) joins the job; beyond the job's bounds lines are dropped.
void add_print_line(PRINT_JOB* job, const char* line) {
  if (!job || job->line_count >= print_job_max_lines) return;
  size_t length = line ? std::strlen(line) + 1 : 0;
  if (job->text_bytes + static_cast<int64_t>(length) > print_job_max_bytes) return;
  if (!make_room_for_line(*job)) return;
  char* copy = nullptr;
  if (line) {
    copy = new (std::nothrow) char[length];
    if (!copy) return;
    std::memcpy(copy, line, length);
  }
  job->lines[job->line_count++] = copy;
  job->text_bytes += static_cast<int64_t>(length);
}
}  // namespace

int16_t DISPLAY::dispatch_message(NETWORK* network, int16_t sender, const NETWORK_MESSAGE& message) {
  MESSAGE_READER in(message);
  in.quiet = sender != 0;
  uint8_t kind = 0;
  int16_t result = -1;
  if (!in.get_byte(kind) || !accepts_message(network, sender, kind))
    in.failed = true;
  else
    result = apply_message(network, sender, kind, in);
  if (in.failed && sender != 0 && network) network->note_malformed(sender);
  return result;
}

int16_t DISPLAY::apply_message(NETWORK* network, int16_t sender, uint8_t kind, MESSAGE_READER& in) {
  bool complete = expected_areas == 0 ||
                  (area_count == expected_areas && object_count == expected_objects);
  switch (kind) {
    case message_screen_header:
      receive_header(sender, in);
      break;
    case message_objects:
      receive_objects(network, sender, in);
      break;
    case message_areas:
      receive_areas(sender, in);
      break;
    case message_part_request:
      receive_part_request(network, sender, in);
      break;
    case message_click_report:
      return receive_click(sender, in);
    case message_play_sound:
      receive_play_sound(network, sender, in);
      break;
    case message_redraw_all:
      if (!ignore_screen) {
        screen_ready = 1;
        redraw();
      }
      break;
    case message_finish:
      return -2;
    case message_progress: {
      int32_t count = 0, total = 0;
      char text[256] = {};
      in.get_int32(count);
      in.get_int32(total);
      in.get_text(text, sizeof(text));
      screen_ready = 0;
      graphics_show_progress(text, count, total);
      if (screen_manager.running) graphics_set_cursor_type(1);
      break;
    }
    case message_object_update:
      if (complete) apply_object_update(*this, in);
      break;
    case message_redraw_when_complete:
      if (complete) {
        screen_ready = 1;
        dimmed = 0;
        if (drawn) redraw();
      }
      break;
    case message_stop_sound: {
      uint8_t buffer = 0;
      if (!in.get_byte(buffer) || !sound_manager) break;
      if (buffer == 255)
        sound_manager->stop_all();
      else
        sound_manager->stop(buffer);
      break;
    }
    case message_sound_volume: {
      uint8_t buffer = 0;
      int16_t volume = 0;
      if (in.get_byte(buffer) && in.get_int16(volume) && sound_manager)
        sound_manager->set_volume(buffer, volume);
      break;
    }
    case message_sound_started: {
      int32_t token = 0;
      uint8_t buffer = 255;
      if (in.get_int32(token) && in.get_byte(buffer))
        screen_manager.set_sound_playing(buffer, token, screen_manager.slot_of_pc(sender));
      break;
    }
    case message_sound_ended: {
      uint8_t buffer = 0;
      if (in.get_byte(buffer)) screen_manager.clear_sound_playing(buffer);
      break;
    }
    case message_scroll_report:
      receive_scroll_report(sender, in);
      break;
    case message_first_row: {
      int16_t area_index = -1;
      int32_t row = 0;
      if (in.get_int16(area_index) && in.get_int32(row) && valid_index(area_index, area_count))
        area_set_first_row(area_table[area_index], row);
      break;
    }
    case message_clear_left_click:
    case message_clear_right_click:
      click_latches[kind == message_clear_left_click ? 0 : 1] = 0;
      break;
    case message_left_click_object:
    case message_right_click_object: {
      int16_t object_index = -1;
      if (!in.get_int16(object_index)) break;
      if (object_index != -1 && !valid_index(object_index, object_count)) break;
      (kind == message_left_click_object ? left_click_object : right_click_object) = object_index;
      break;
    }
    case message_print_dialog:
      // There is no print dialog here: a printout with no lines prints nothing.
      print_text(nullptr, 0, 0);
      break;
    case message_print_document:
      if (print_job)
        print_text(print_job->lines, print_job->line_count, print_job->characters_per_line);
      break;
    case message_print_begin: {
      int16_t width = 0;
      in.get_int16(width);
      display_free_print_job(print_job);
      print_job = new (std::nothrow) PRINT_JOB{};
      if (print_job) print_job->characters_per_line = width;
      break;
    }
    case message_print_end:
      display_free_print_job(print_job);
      break;
    case message_print_line: {
      char line[1024];
      if (in.get_text(line, sizeof(line))) add_print_line(print_job, line);
      break;
    }
    case message_page_break:
      add_print_line(print_job, nullptr);
      break;
    default:
      break;
  }
  return -1;
}
