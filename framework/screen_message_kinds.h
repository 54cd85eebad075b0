#pragma once
// The kinds of screen messages: a kind byte followed by the kind's fields.
#include <cstdint>

enum SCREEN_MESSAGE_KIND : uint8_t {
  message_screen_header = 0,
  message_objects = 1,
  message_areas = 2,
  message_redraw_all = 3,
  message_finish = 4,
  message_part_request = 5,
  message_click_report = 6,
  message_progress = 7,
  message_object_update = 8,
  message_redraw_when_complete = 9,
  message_play_sound = 10,
  message_stop_sound = 11,
  message_sound_volume = 12,
  message_sound_started = 13,
  message_sound_ended = 14,
  message_scroll_report = 15,
  message_first_row = 16,
  message_clear_left_click = 17,
  message_clear_right_click = 18,
  message_left_click_object = 19,
  message_right_click_object = 20,
  message_print_dialog = 21,
  message_print_document = 22,
  message_print_begin = 23,
  message_print_end = 24,
  message_print_line = 25,
  message_page_break = 26
};

// Operations of the object update message.
enum OBJECT_UPDATE_OPERATION : uint8_t {
  update_flags = 0,
  update_rect = 1,
  update_box_style = 2,
  update_back_colour = 3,
  update_press_colour = 4,
  update_text_format = 5,
  update_font = 6,
  update_text_colour = 7,
  update_text = 8,
  update_code = 9,
  update_data = 10
};
