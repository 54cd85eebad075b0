#pragma once
// What the start and manager screens share: the common frame (background, bar, title, subtitle),
// the message they open and recognise when it closes, handing an event on to the bar, list areas
// that remember their first visible row, and the drop-down menus at the top of a screen.
#include <cstdint>

// The result a message opened by these screens leaves when it closes.
constexpr int32_t SETUP_MESSAGE_CLOSED = 59;
// The font of these screens' buttons, labels and fields.
constexpr int16_t SETUP_FONT = 3;

// The background picture (or the given one), the bar, the game's title and the subtitle.
void setup_frame(const char* subtitle, const char* title = nullptr);
// A message with "Ok" under the game's title; its closing reports SETUP_MESSAGE_CLOSED.
void setup_message(const char* subtitle, const char* text);
// True (and the result cleared) when a message these screens opened has just been closed.
bool setup_message_closed();
// The bar's handlers, then the common links.
int32_t setup_pass_on(int16_t event);
// The command code and the data word of the clicked object (0 for -1).
int32_t setup_event_code(int16_t event);
intptr_t setup_event_data(int16_t event);

// A scrolling list area; it starts at the first visible row kept in the cell.
int16_t setup_list_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns, int rows, int row_cell);
// Keeps the area's first visible row (the area's index is in area_cell) in row_cell.
void setup_keep_first_row(int area_cell, int row_cell);
// A button at the rectangle that opens a drop-down; returns the drop-down's area.
int16_t setup_menu(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text);
// A drop-down item: marked (highlighted, no code) or disabled (greyed, no code) when asked.
void setup_menu_item(int16_t menu, const char* text, int32_t code, intptr_t data, bool marked, bool disabled);
int16_t setup_submenu(int16_t menu, const char* text);
// A text button (disabled: greyed and without code) and a plain text.
int16_t setup_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, int32_t code,
                     bool enabled = true, intptr_t data = 0);
int16_t setup_text(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, uint16_t colour = 0);
// An edit field bound to the buffer (limit characters); masked fields show stars.
int16_t setup_edit(int32_t x1, int32_t y1, int32_t x2, int32_t y2, char* buffer, int32_t limit, int32_t code,
                   bool focused, bool masked);
// Wipes the buffer and every copy that an edit field of this PC's displays holds of it.
void setup_wipe_field(char* buffer, int length);
