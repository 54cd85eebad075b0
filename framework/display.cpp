// A display's own bodies: adding areas and objects, its background picture, drawing and redrawing
// its contents, dimming, and the object cache of the joined PCs' screens.
#include "framework/display.h"

#include "framework/display_cache.h"

#include <cstring>
#include <new>

#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/network_message.h"
#include "framework/picture.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "framework/utils.h"

NETWORK_MESSAGE display_send_buffer(50000);
NETWORK_MESSAGE area_recording(3072);

namespace {
void report(int line) { error_report("display.cpp", line); }

// A plain pointer, never destroyed by itself: the screen manager, a static object of another file,
// frees the cache from its own destructor at exit, whichever of the two static destructors runs
// first.
DISPLAY_CACHE_ENTRY* object_cache = nullptr;
int object_cache_players = 0;

void free_print_job(PRINT_JOB*& job) {
  if (!job) return;
  for (int32_t i = 0; i < job->line_count; ++i) delete[] job->lines[i];
  delete[] job->lines;
  delete job;
  job = nullptr;
}

// Whether the areas added since the last reset outgrew the recording (reported once).
bool area_recording_full = false;

void record_weights(const uint8_t* weights, int count) {
  area_recording.put_byte(weights ? 1 : 0);
  if (weights) area_recording.put_bytes(weights, count);
}

// The bytes of an area's record: corners, columns and rows with their weights, flags, colour and
// parent.
int32_t area_record_bytes(int columns, const uint8_t* column_weights, int rows, const uint8_t* row_weights) {
  const auto weights_bytes = [](const uint8_t* weights, int count) { return 1 + (weights ? 2 + count : 0); };
  return 8 + 1 + weights_bytes(column_weights, columns) + 1 + weights_bytes(row_weights, rows) + 4 + 2 + 2;
}
}  // namespace

DISPLAY::DISPLAY(int is_mirror)
    : area_table(new AREA[display_max_areas]), object_table(new GUIO[display_max_objects]) {
  mirror = is_mirror;
  // Matches no screen name, so that the first redraw loads a background.
  background_name[0] = 1;
}

DISPLAY::~DISPLAY() {
  free_print_job(print_job);
  free_contents_pictures();
  picture_free(drag_background);
  picture_free(background);
  picture_cache_release_unused();
}

void DISPLAY::free_contents_pictures() {
  for (int i = 0; i < area_count; ++i) area_free_pictures(area_table[i]);
  for (int i = 0; i < object_count; ++i) guio_free_pictures(object_table[i]);
}

void DISPLAY::reset(int free_contents) {
  hot_key_object = -1;
  hot_key = 0;
  if (free_contents && !ignore_screen) free_contents_pictures();
  display_send_buffer.clear();
  area_recording.clear();
  area_recording.put_byte(message_areas);
  area_recording_full = false;
  input_mode = input_normal;
  area_count = object_count = 0;
  area_draw_count = object_draw_count = 0;
  open_popup = scroll_drag_area = drag_object = edit_focus = -1;
  drag_mouse_x = drag_mouse_y = 0;
  drag_x1 = drag_y1 = drag_x2 = drag_y2 = 0;
  drawn = screen_ready = ignore_screen = dimmed = objects_received = 0;
  picture_free(drag_background);
  drag_background = nullptr;
}

int16_t DISPLAY::add_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns,
                          const uint8_t* column_weights, int rows, const uint8_t* row_weights,
                          int32_t flags, uint16_t colour, int16_t parent) {
  if (area_count >= display_max_areas - 1) return -1;
  record_area(x1, y1, x2, y2, columns, column_weights, rows, row_weights, flags, colour, parent);
  return place_area(x1, y1, x2, y2, columns, column_weights, rows, row_weights, flags, colour, parent);
}

void DISPLAY::record_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns,
                          const uint8_t* column_weights, int rows, const uint8_t* row_weights,
                          int32_t flags, uint16_t colour, int16_t parent) {
  if (area_recording_full) return;
  if (area_recording.length + area_record_bytes(columns, column_weights, rows, row_weights) >
      area_recording.capacity) {
    area_recording_full = true;
    report(__LINE__);
    return;
  }
  area_recording.put_int16(static_cast<int16_t>(x1));
  area_recording.put_int16(static_cast<int16_t>(y1));
  area_recording.put_int16(static_cast<int16_t>(x2));
  area_recording.put_int16(static_cast<int16_t>(y2));
  area_recording.put_byte(static_cast<uint8_t>(columns));
  record_weights(column_weights, columns);
  area_recording.put_byte(static_cast<uint8_t>(rows));
  record_weights(row_weights, rows);
  area_recording.put_int32(flags);
  area_recording.put_int16(static_cast<int16_t>(colour));
  area_recording.put_int16(parent);
}

int16_t DISPLAY::place_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns,
                            const uint8_t* column_weights, int rows, const uint8_t* row_weights,
                            int32_t flags, uint16_t colour, int16_t parent) {
  if (area_count >= display_max_areas - 1) return -1;
  // A parent that names no possible object is no parent.
  if (parent < -1 || parent >= display_max_objects - 1) parent = -1;
  int16_t index = area_count++;
  AREA& a = area_table[index];
  area_free_pictures(a);
  a = AREA{};
  area_setup(a, area_table.get(), object_table.get(), index, x1, y1, x2, y2, columns,
             column_weights, rows, row_weights, flags, colour, parent);
  if (area_draw_count >= display_max_areas)
    report(__LINE__);
  else
    area_draw_list[area_draw_count++] = index;
  return index;
}

int16_t DISPLAY::add_object(int32_t flags, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                            int32_t column, int32_t row, int32_t box_style, uint16_t back_colour,
                            uint16_t press_colour, int32_t text_format, int16_t font,
                            uint16_t text_colour, const char* text, int32_t edit_max,
                            int32_t code, intptr_t data, int16_t area) {
  GUIO_ATTRIBUTES a;
  a.flags = flags;
  a.x1 = x1;
  a.y1 = y1;
  a.x2 = x2;
  a.y2 = y2;
  a.column = column;
  a.row = row;
  a.box_style = box_style;
  a.back_colour = back_colour;
  a.press_colour = press_colour;
  a.text_format = text_format;
  a.font = font;
  a.text_colour = text_colour;
  a.text = text;
  a.edit_max = edit_max;
  a.code = code;
  a.data = data;
  a.area = area;
  return add_object(a);
}

int16_t DISPLAY::add_object(const GUIO_ATTRIBUTES& attributes) {
  if (object_count >= display_max_objects - 1) return -1;
  GUIO_ATTRIBUTES a = attributes;
  // An area that does not exist on this screen makes a free object.
  if (a.area < 0 || a.area >= area_count) a.area = -1;
  int16_t index = object_count++;
  GUIO& o = object_table[index];
  guio_free_pictures(o);
  o = GUIO{};
  guio_setup(o, area_table.get(), object_table.get(), index, a);
  if (a.area != -1) {
    area_add_item(area_table[a.area], index);
  } else if (object_draw_count >= display_max_objects) {
    report(__LINE__);
  } else {
    object_draw_list[object_draw_count++] = index;
  }
  return index;
}

GUIO* DISPLAY::object(int16_t index) {
  return index >= 0 && index < object_count ? &object_table[index] : nullptr;
}

AREA* DISPLAY::area(int16_t index) {
  return index >= 0 && index < area_count ? &area_table[index] : nullptr;
}

int32_t DISPLAY::object_code(int16_t index) const {
  return index >= 0 && index < object_count ? object_table[index].code : 0;
}

intptr_t DISPLAY::object_data(int16_t index) const {
  return index >= 0 && index < object_count ? object_table[index].data : 0;
}

void DISPLAY::load_background() {
  const char* name = screen_manager.screen_name();
  if (screen_manager.background_off && name[0]) name = "\\";
  if (utils_equal_ignoring_case(name, background_name)) return;
  if (name[0] == 0) {
    // A screen without a background is drawn over what the screen before it left.
    PICTURE* grabbed = picture_grab(0, 0, 799, 599, background);
    if (grabbed && grabbed != background) {
      picture_free(background);
      background = grabbed;
    }
    background_name[0] = 0;
    return;
  }
  std::snprintf(background_name, sizeof(background_name), "%s", name);
  PICTURE* loaded = picture_load(name, background);
  if (!loaded) loaded = picture_load(utils_make_path("VQ_DATA", "DEFAULT_PIC.RGN"), background);
  if (loaded && loaded != background) {
    picture_free(background);
    background = loaded;
  }
}

void DISPLAY::layout_areas() {
  for (int i = 0; i < area_draw_count; ++i) area_layout(area_table[area_draw_list[i]]);
}

void DISPLAY::draw_areas(bool popups) {
  for (int i = 0; i < area_draw_count; ++i) {
    AREA& a = area_table[area_draw_list[i]];
    if (a.shown && area_is_popup(a) == popups) area_draw(a, true);
  }
}

void DISPLAY::draw_free_objects() {
  for (int i = 0; i < object_draw_count; ++i) guio_draw(object_table[object_draw_list[i]], true);
}

int DISPLAY::redraw(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (building) return 1;
  last_char = 0;
  load_background();
  if (background) picture_put(0, 0, background);
  if (!drawn) layout_areas();
  draw_areas(false);
  draw_free_objects();
  draw_areas(true);
  if (dimmed && screen_manager.running) graphics_darken_rect(0, 0, 799, 599);
  if (fade_in) {
    fade_in = 0;
    graphics_fade_rect(0, 0, 799, 599, 20);
  }
  if (x1 == -1 || y1 == -1 || x2 == -1 || y2 == -1)
    graphics_update_rect(0, 0, 799, 599);
  else
    graphics_update_rect(x1, y1, x2, y2);
  drawn = 1;
  return 1;
}

void DISPLAY::dim() {
  if (dimmed) return;
  dimmed = 1;
  graphics_darken_rect(0, 0, 799, 599);
  graphics_update_rect(0, 0, 799, 599);
}

// ---- the object cache of the network game ----

void display_cache_create(int players) {
  if (object_cache) return;
  DISPLAY_CACHE_ENTRY* entries = new (std::nothrow) DISPLAY_CACHE_ENTRY[players];
  bool ok = entries != nullptr;
  for (int i = 0; ok && i < players; ++i) {
    entries[i].objects.reset(new (std::nothrow) GUIO[display_max_objects]);
    ok = entries[i].objects != nullptr;
  }
  if (!ok) {
    delete[] entries;
    report(__LINE__);
    fatal_exit();
  }
  object_cache = entries;
  object_cache_players = players;
}

void display_cache_free() {
  delete[] object_cache;
  object_cache = nullptr;
  object_cache_players = 0;
}

void display_cache_forget(int player) {
  if (!object_cache || player < 0 || player >= object_cache_players) return;
  DISPLAY_CACHE_ENTRY& entry = object_cache[player];
  entry.count = 0;
  entry.header.clear();
  entry.areas.clear();
  entry.area_count = 0;
  entry.first_rows.clear();
}

DISPLAY_CACHE_ENTRY* display_cache_entries() { return object_cache; }

int display_cache_players() { return object_cache_players; }

// Print jobs are freed here for the print messages too.
void display_free_print_job(PRINT_JOB*& job) { free_print_job(job); }
