#pragma once
// Pieces that many screens build alike out of areas and GUI objects on the current player's
// display: a text panel with clickable links, a grid of selectable buttons, two rows of choice
// buttons, the Back and Next buttons at the foot of a screen, and a page control.
#include <cstdint>

class COMP_TEXT;

// An item of the button grid and the choice list.
struct GUI_ITEM {
  int16_t font = -1;         // font 0-7; -1 the default
  uint16_t text_colour = 0;  // 0 the default
  char text[200] = {};
  int32_t code = 0;          // the command code a click reports
  intptr_t data = 0;         // the caller's data word
};

// An area with the text in it: centred on the middle row when it fits on one line, else laid out
// from row 0 with a scroll bar when it needs one. After the text come link triples (const char*
// link text, int32_t number, void* pointer), ended by a null link text. 1.
int gui_text_panel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t area_flags,
                   uint16_t area_colour, int32_t rows, int16_t font, uint16_t colour,
                   const char* text, ...);
int gui_text_panel_plain(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t area_flags,
                         uint16_t area_colour, int32_t rows, int16_t font, uint16_t colour,
                         COMP_TEXT* text);
// A grid of buttons, the selected ones (bit item index mod 32 of the mask) highlighted; with
// `sort` the items are ordered by label and the marks follow them. 1, or 0 after an error report.
int gui_popup_list(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t columns, int32_t rows,
                   int16_t default_font, int32_t count, const GUI_ITEM* items,
                   uint32_t selected_mask, int sort);
// At most 12 choices in two rows, one at *top (moved down) and one at *bottom (moved up); the item
// whose data is selected_data is highlighted. 1, or 0 after an error report.
int gui_choice_list(const GUI_ITEM* items, int32_t count, intptr_t selected_data, int32_t* top,
                    int32_t* bottom, int odd_first);
// "Back" (code -2) and "Next" (code -3) at the foot of the screen; a disabled one is engraved. 1.
int gui_back_next_buttons(int back_enabled, int next_enabled);
// First, previous, "Pg n/m", next and last page buttons, built leftwards from x; a button whose
// page does not exist carries code 0 (a first or last code of 0 leaves that button out). Returns
// the control's left edge.
int32_t gui_page_control(int32_t x, int32_t y, int32_t page, int32_t last_page, int32_t first_code,
                         int32_t previous_code, int32_t next_code, int32_t last_code);
