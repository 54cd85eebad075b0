// Screen parts built alike on the current display: text panels, pop-up and choice lists, the Back
// and Next buttons, and the page control.
#include "framework/gui_utils.h"

#include <cstdarg>
#include <cstring>
#include <vector>

#include "framework/comp_text.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/graphics.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
void report(int line) { error_report("gui_utils.cpp", line); }

DISPLAY& display() { return screen_manager.display(); }

// The panel's text centred on its middle row when it fits one line, else from row 0.
void draw_panel_text(COMP_TEXT& text, int16_t area, int32_t x1, int32_t x2, int32_t rows,
                     int16_t font, uint16_t colour) {
  if (!text.text()) return;
  int32_t row = 0;
  if (font_text_width(font, text.text()) <= x2 - x1 - 9 && !std::strchr(text.text(), '\n')) {
    row = (rows - 1) / 2;
    text.draw(area, x1 + 5, x2 - 5, &row, font, colour, COMP_TEXT_CENTRED, 0);
  } else {
    text.draw(area, x1 + 5, x2 - 5, &row, font, colour, 0, rows);
  }
}

int16_t panel_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t flags, uint16_t colour,
                   int32_t rows) {
  return display().add_area(x1, y1, x2, y2, 1, nullptr, rows, nullptr, flags, colour, -1);
}

bool bit_set(uint32_t mask, int32_t index) { return (mask >> (index % 32)) & 1u; }

void exchange_bits(uint32_t& mask, int32_t i, int32_t j) {
  bool a = bit_set(mask, i), b = bit_set(mask, j);
  if (a == b) return;
  mask ^= (1u << (i % 32)) | (1u << (j % 32));
}

void add_page_button(int32_t x1, int32_t y, int32_t x2, const char* bitmap_label, char symbol,
                     int32_t code) {
  bool bitmaps = fonts_use_bitmaps();
  char label[4] = {symbol, 0};
  screen_manager.add_button(x1, y, x2, y + 20, 0x30, colour_navy, 0xC, bitmaps ? 1 : 0,
                            colour_light_grey, bitmaps ? bitmap_label : label, code, 0);
}
}  // namespace

int gui_text_panel(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t area_flags,
                   uint16_t area_colour, int32_t rows, int16_t font, uint16_t colour,
                   const char* text, ...) {
  int16_t area = panel_area(x1, y1, x2, y2, area_flags, area_colour, rows);
  if (!text) return 1;
  COMP_TEXT composite(text);
  va_list links;
  va_start(links, text);
  while (const char* link_text = va_arg(links, const char*)) {
    int32_t number = va_arg(links, int32_t);
    void* pointer = va_arg(links, void*);
    composite.add_link(link_text, number, pointer);
  }
  va_end(links);
  draw_panel_text(composite, area, x1, x2, rows, font, colour);
  return 1;
}

int gui_text_panel_plain(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t area_flags,
                         uint16_t area_colour, int32_t rows, int16_t font, uint16_t colour,
                         COMP_TEXT* text) {
  int16_t area = panel_area(x1, y1, x2, y2, area_flags, area_colour, rows);
  if (text) draw_panel_text(*text, area, x1, x2, rows, font, colour);
  return 1;
}

int gui_popup_list(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t columns, int32_t rows,
                   int16_t default_font, int32_t count, const GUI_ITEM* items,
                   uint32_t selected_mask, int sort) {
  if (count <= 0 || !items || columns <= 0) {
    report(__LINE__);
    return 0;
  }
  std::vector<GUI_ITEM> copy(items, items + count);
  if (sort) {
    for (int32_t i = 0; i < count; ++i)
      for (int32_t j = i + 1; j < count; ++j)
        if (std::strcmp(copy[i].text, copy[j].text) > 0) {
          std::swap(copy[i], copy[j]);
          exchange_bits(selected_mask, i, j);
        }
  }
  int16_t area = display().add_area(x1, y1, x2, y2, columns, nullptr, rows, nullptr, 1, 0, -1);
  const int32_t last_row = (count - 1) / columns;
  const int32_t in_last_row = count - last_row * columns;
  const int32_t width = (x2 - 2 * columns - x1 + 3) / columns;
  for (int32_t k = 0; k < count; ++k) {
    const GUI_ITEM& item = copy[k];
    int32_t column = k % columns, row = k / columns, left = 0, right = 0;
    if (row == last_row && in_last_row < columns) {
      left = x1 + (x2 - (width + 2) * in_last_row - x1 + 3) / 2 + column * (width + 2);
      right = left + width - 1;
    }
    bool selected = bit_set(selected_mask, k);
    uint16_t text_colour = item.text_colour ? item.text_colour : selected ? colour_yellow : colour_light_grey;
    display().add_object(guio_clickable, left, 0, right, 0, column, row, selected ? 0x822 : 0x22,
                         colour_navy, colour_navy, 0xC, item.font == -1 ? default_font : item.font,
                         text_colour, item.text, 0, item.code, item.data, area);
  }
  return 1;
}

int gui_choice_list(const GUI_ITEM* items, int32_t count, intptr_t selected_data, int32_t* top,
                    int32_t* bottom, int odd_first) {
  if (!items || count <= 0 || count > 12 || !top || !bottom) {
    report(__LINE__);
    return 0;
  }
  int32_t selected = -1;
  for (int32_t k = 0; k < count && selected < 0; ++k)
    if (items[k].data == selected_data) selected = k;
  const bool has_selected_code = selected >= 0;
  const int32_t selected_code = has_selected_code ? items[selected].code : 0;
  const int32_t first_group = count < 6 ? count : odd_first ? (count + 1) / 2 : count / 2;
  const uint16_t back = graphics_rgb(32, 0, 96);
  int16_t area = -1;
  for (int32_t k = 0; k < count; ++k) {
    if (k == 0 || k == first_group) {
      int32_t group_size = k == 0 ? first_group : count - first_group;
      int32_t y1 = k == 0 ? *top : *bottom - 35;
      int32_t y2 = y1 + 35;
      display().add_area(100, y1, 790, y2, 1, nullptr, 1, nullptr, 2, 0, -1);
      area = display().add_area(100, y1, 790, y2, group_size, nullptr, 1, nullptr, 1, 0, -1);
      if (k == 0)
        *top += 45;
      else
        *bottom -= 45;
    }
    const GUI_ITEM& item = items[k];
    bool is_selected = k == selected;
    bool same_code = has_selected_code && item.code == selected_code;
    uint16_t text_colour = item.text_colour      ? item.text_colour
                           : is_selected         ? colour_yellow
                           : same_code           ? colour_light_grey
                                                 : colour_light_cyan;
    int32_t flags = item.code != 0 && !same_code ? guio_clickable | guio_outline_triangle : guio_clickable;
    display().add_object(flags, 0, 0, 0, 0, k < first_group ? k : k - first_group, 0,
                         is_selected ? 0x830 : 0x30, back, back, 0xC, item.font == -1 ? 1 : item.font,
                         text_colour, item.text, 0, item.code, item.data, area);
  }
  return 1;
}

int gui_back_next_buttons(int back_enabled, int next_enabled) {
  static const uint8_t weights[2] = {3, 1};
  int16_t area = display().add_area(100, 555, 790, 590, 2, weights, 1, nullptr, 1, 0, -1);
  const char* templates[2] = {"Back", "Next"};
  const int enabled[2] = {back_enabled, next_enabled};
  for (int column = 0; column < 2; ++column) {
    char label[50];
    lang_format(label, templates[column]);
    if (enabled[column])
      screen_manager.add_area_button(area, column, 0, 0x30, colour_grey, 0xC, 3, colour_light_grey,
                                     label, column == 0 ? screen_back : screen_forward, 0);
    else
      screen_manager.add_area_text(area, column, 0, 0x30, colour_grey, 0x2C, 3, colour_light_grey,
                                   label);
  }
  return 1;
}

int32_t gui_page_control(int32_t x, int32_t y, int32_t page, int32_t last_page, int32_t first_code,
                         int32_t previous_code, int32_t next_code, int32_t last_code) {
  const bool more = page < last_page, fewer = page > 1;
  if (last_code != 0) {
    add_page_button(x - 20, y, x, ">>", '/', more ? last_code : 0);
    x -= 22;
  }
  add_page_button(x - 20, y, x, ">", '+', more ? next_code : 0);
  x -= 22;
  char text[100];
  lang_format(text, "Pg <%d - page>/<%d - maximum page>", last_page, last_page);
  int32_t w = font_text_width(2, text) + 10;
  lang_format(text, "Pg <%d - page>/<%d - maximum page>", page, last_page);
  screen_manager.add_text(x - w, y, x, y + 20, 2, 0, 0xC, 2, colour_yellow, text);
  add_page_button(x - w - 22, y, x - w - 2, "<", '*', fewer ? previous_code : 0);
  if (first_code != 0) add_page_button(x - w - 44, y, x - w - 24, "<<", '.', fewer ? first_code : 0);
  return x - w - 44;
}
