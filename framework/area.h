#pragma once
// Areas: a rectangle of a player's screen that arranges GUI objects in a grid of weighted columns
// and rows and scrolls them when there are more rows than fit. The same record serves as a pop-up
// menu (an area with a parent object) and as a plain grid of lines that holds no items.
#include <cstdint>

struct GUIO;
struct PICTURE;

constexpr int area_max_cells = 30;
constexpr int area_max_items = 1200;

// Layout and placement flags of an area (the same word is the area's box style).
enum AREA_FLAGS : int32_t {
  area_no_margins = 0x1,
  area_small_margin = 0x10,
  area_popup_below = 0x100,          // opens below its parent; for the parent's area: no cascading
  area_grid_lines = 0x80000,
  area_popup_left = 0x100000,
  area_popup_right = 0x200000,
  area_popup_align_bottom = 0x400000,
  area_popup_align_top = 0x800000
};

struct SCROLL_BAR {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the bar, 20 pixels wide
  int32_t track_top = 0, track_bottom = 0;  // between the two 20-pixel buttons
  int32_t range = 0;     // the highest position
  int32_t position = 0;  // the first row shown
  int32_t thumb_length = 0, thumb_top = 0, thumb_bottom = 0;
  PICTURE* saved_background = nullptr;
  uint8_t pressed_part = 0;  // 0 none, 1 up button, 2 down button
};

struct AREA {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t lowest_row = 2147483647, highest_row = 0;
  int32_t flags = 0;
  int32_t column_left[area_max_cells] = {};
  int32_t row_top[area_max_cells] = {};
  int32_t column_right[area_max_cells] = {};
  int32_t row_bottom[area_max_cells] = {};
  int32_t requested_first_row = -1;
  PICTURE* saved_background = nullptr;
  AREA* areas = nullptr;
  GUIO* objects = nullptr;
  uint16_t colour = 0;
  int16_t parent = -1;        // the object that opens this area as a pop-up menu
  int16_t pressed_item = -1;
  int16_t items[area_max_items] = {};  // object indexes sorted by row (stable)
  int16_t index = 0;
  int16_t item_count = 0;
  int16_t first_shown = -1;   // position in items of the first item shown
  int16_t cursor = 0;         // position in items while the hit test walks the shown items
  SCROLL_BAR scroll_bar;
  uint8_t columns = 0;
  uint8_t rows = 0;
  uint8_t column_weights[area_max_cells] = {};
  uint8_t row_weights[area_max_cells] = {};
  int32_t shown = 0;
  int32_t has_scroll_bar = 0;
};

// The scroll bar made last; the scroll keys and the wheel act on it.
extern SCROLL_BAR* current_scroll_bar;

void area_setup(AREA& area, AREA* areas, GUIO* objects, int16_t index, int32_t x1, int32_t y1,
                int32_t x2, int32_t y2, int columns, const uint8_t* column_weights, int rows,
                const uint8_t* row_weights, int32_t flags, uint16_t colour, int16_t parent);
void area_add_item(AREA& area, int16_t object);
void area_layout(AREA& area);
void area_draw(AREA& area, bool refresh);
void area_show(AREA& area);
void area_hide(AREA& area);
// false (after the error report) for an area without a parent object.
bool area_popup_position(const AREA& area, int32_t& x, int32_t& y);
void area_move_to(AREA& area, int32_t x, int32_t y);
void area_set_first_row(AREA& area, int32_t row);
int32_t area_first_shown_row(const AREA& area);
void area_add_scroll_bar(AREA& area, int32_t margin_x, int32_t margin_y);
void area_draw_scroll_bar(AREA& area);
void area_scroll_by(AREA& area, int32_t rows);
void area_convert_colour(AREA& area, bool sender_is_565);
void area_free_pictures(AREA& area);

// Whether the item at position `position` of `items` is shown: from first_shown on, while its row
// lies less than `rows` below the first shown item's row and its cell lies inside the grid.
bool area_item_is_shown(const AREA& area, int position);
// Gives the item at `position` its cell's rectangle (or its fixed one).
void area_place_item(AREA& area, int position);
// Whether the area is a pop-up menu.
inline bool area_is_popup(const AREA& area) { return area.parent != -1; }
