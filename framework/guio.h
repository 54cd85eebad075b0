#pragma once
// GUI objects: one element of a player's screen (a text, a button, a link, a picture, an edit
// field, a draggable token, or an item of a list area or pop-up menu). Every object lives in the
// object table of one display and is either free (on the display's draw list) or an item of one
// area.
#include <cstddef>
#include <cstdint>

struct AREA;
struct PICTURE;

// Behaviour flags of an object.
enum GUIO_FLAGS : int32_t {
  guio_plain_text = 0x1,
  guio_clickable = 0x2,
  guio_no_pressed_look = 0x4,
  guio_edit = 0x8,
  guio_edit_active = 0x10,
  guio_edit_stays = 0x20,          // Tab or Return does not move editing on
  guio_draggable = 0x40,
  guio_no_popup_arrow = 0x80,
  guio_right_button = 0x100,
  guio_not_drop_target = 0x200,
  guio_picture = 0x400,
  guio_alternating = 0x800,        // two texts separated by byte 1, swapped every second
  guio_flashing = 0x1000,          // back and text colour swapped every 100 ms
  guio_tick = 0x2000,
  guio_outline_triangle = 0x4000,
  guio_edit_path_chars = 0x8000,   // edit fields also take ':' and '\'
  guio_edit_question = 0x10000,    // edit fields also take '?'
  guio_up_arrow = 0x20000,
  guio_down_arrow = 0x40000,
  guio_carried = 0x80000,
  guio_edit_masked = 0x100000      // an edit field shows a star for each character
};

// What a screen asks for when it adds an object (the arguments of DISPLAY::add_object) and what
// guio_get_attributes gives back.
struct GUIO_ATTRIBUTES {
  int32_t flags = 0;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t column = 0, row = 0;
  int32_t box_style = 0;
  uint16_t back_colour = 0, press_colour = 0;
  int32_t text_format = 0;
  int16_t font = 0;
  uint16_t text_colour = 0;
  // The text (or picture file name); for an edit field the caller's buffer that receives every
  // change. May be null.
  const char* text = nullptr;
  int32_t edit_max = 0;
  int32_t code = 0;
  intptr_t data = 0;
  int16_t area = -1;
  // Only given back by guio_get_attributes: the edit target.
  char* edit_target = nullptr;
};

struct GUIO {
  AREA* areas = nullptr;     // the owning display's area table
  GUIO* objects = nullptr;   // the owning display's object table
  int32_t code = 0;          // command code the screen handler receives for a click (0: none)
  int32_t flags = 0;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // drawn rectangle, corners included
  int32_t column = 0;
  int32_t row = 0;
  // The fixed rectangle: fixed_x1 0 means the area grid gives the horizontal extent, fixed_y1 0
  // the vertical one.
  int32_t fixed_x1 = 0, fixed_x2 = 0, fixed_y1 = 0, fixed_y2 = 0;
  int32_t box_style = 0;
  int32_t text_format = 0;
  int32_t edit_max = 0;      // negative: the first key empties the field
  int32_t edit_cursor = -1;  // caret while editing, -1 when not editing
  intptr_t data = 0;         // the caller's data word (a record pointer, an index or a number)
  PICTURE* saved_background = nullptr;
  int32_t time = 0;          // pump_time at set-up and at the last press or release
  char* edit_target = nullptr;      // the caller's buffer that always holds the current text
  size_t edit_target_size = 0;      // bytes that buffer can take (text and NUL)
  int32_t remote_edit_target = 0;   // on a joined PC: the host's handle of the edit target
  PICTURE* picture = nullptr;
  int32_t drop_x1 = 0, drop_y1 = 0, drop_x2 = 0, drop_y2 = 0;
  int16_t index = 0;
  uint16_t back_colour = 0;
  uint16_t press_colour = 0;
  int16_t font = 0;
  uint16_t text_colour = 0;
  int16_t area = -1;
  int16_t popup_area = -1;
  int16_t drop_target = -1;
  char text[256] = {};
  int32_t changed = 0;
  int32_t stripe = 0;
  int32_t pressed = 0;
};

// The blanks that start the text of every pop-up menu item.
constexpr int guio_popup_prefix = 5;

void guio_setup(GUIO& object, AREA* areas, GUIO* objects, int16_t index,
                const GUIO_ATTRIBUTES& attributes);
GUIO_ATTRIBUTES guio_get_attributes(const GUIO& object);
void guio_draw(GUIO& object, bool refresh);
void guio_press(GUIO& object);
void guio_release(GUIO& object);
void guio_set_text(GUIO& object, const char* text, bool redraw);
void guio_set_rect(GUIO& object, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void guio_set_fixed_rect(GUIO& object, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void guio_sync_edit_target(GUIO& object);
// which: 1 back_colour, 2 press_colour, 4 text_colour.
void guio_convert_colours(GUIO& object, bool sender_is_565, int which);
void guio_free_pictures(GUIO& object);
// True when the point lies inside the drawn rectangle, edges included.
bool guio_contains(const GUIO& object, int32_t x, int32_t y);

// The small triangles of the scroll bar's buttons (masks for graphics_draw_mask).
const uint8_t* guio_up_triangle_mask();
const uint8_t* guio_down_triangle_mask();

// Converts one pixel from the sender's format (RGB565 or RGB555) to the screen's.
uint16_t convert_sender_colour(uint16_t pixel, bool sender_is_565);

// The one-entry picture cache shared by every object that shows the same file.
struct PICTURE_CACHE {
  char name[260] = {};
  PICTURE* picture = nullptr;
  int16_t use_count = 0;
};
extern PICTURE_CACHE picture_cache;
// Frees the cached picture when nothing uses it (a display being freed).
void picture_cache_release_unused();
