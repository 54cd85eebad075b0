#pragma once
// A display holds everything one screen of one player consists of: its areas and GUI objects, the
// background picture, the draw order, the input state of menus and drags, and what is needed to copy
// the screen to a joined PC. The screen manager owns two: the local display of this PC and the
// mirror display on which the screens of joined PCs are built before they are sent.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/area.h"
#include "framework/guio.h"

class NETWORK;
struct NETWORK_MESSAGE;
struct MESSAGE_READER;
struct DISPLAY_CACHE_ENTRY;
struct PICTURE;

constexpr int display_max_areas = 250;    // at most 249 are used
constexpr int display_max_objects = 1200; // at most 1199 are used

// Lines collected by the print messages for printing on this PC; a null line starts a new page.
// The array grows by doubling; a job keeps at most print_job_max_lines lines and
// print_job_max_bytes bytes of text (lines beyond are dropped).
struct PRINT_JOB {
  char** lines = nullptr;
  int32_t line_count = 0;
  int32_t line_capacity = 0;
  int64_t text_bytes = 0;
  int16_t characters_per_line = 0;
};
constexpr int32_t print_job_max_lines = 100000;
constexpr int64_t print_job_max_bytes = 8 << 20;

// Input modes of a display.
enum DISPLAY_INPUT_MODE : int32_t {
  input_normal = 0,
  input_menus = 1,        // pop-up menus are open
  input_thumb_drag = 2,   // a scroll thumb is dragged
  input_object_drag = 3   // an object is dragged
};

class DISPLAY {
 public:
  explicit DISPLAY(int mirror);
  ~DISPLAY();
  DISPLAY(const DISPLAY&) = delete;
  DISPLAY& operator=(const DISPLAY&) = delete;

  int32_t input_mode = input_normal;
  std::unique_ptr<AREA[]> area_table;
  std::unique_ptr<GUIO[]> object_table;
  int16_t area_count = 0;
  int16_t object_count = 0;
  int16_t area_draw_list[display_max_areas] = {};
  int16_t object_draw_list[display_max_objects] = {};
  int16_t area_draw_count = 0;
  int16_t object_draw_count = 0;
  int32_t dimmed = 0;
  uint8_t hot_key = 0;
  int16_t hot_key_object = -1;
  int16_t left_click_object = -1;
  int16_t right_click_object = -1;
  int32_t drag_mouse_x = 0, drag_mouse_y = 0;
  int32_t drag_x1 = 0, drag_y1 = 0, drag_x2 = 0, drag_y2 = 0;
  PICTURE* drag_background = nullptr;
  PICTURE* background = nullptr;
  PRINT_JOB* print_job = nullptr;
  int16_t open_popup = -1;
  int16_t scroll_drag_area = -1;
  int16_t drag_object = -1;
  int16_t edit_focus = -1;
  int32_t fade_in = 0;
  int16_t expected_objects = 0;
  int16_t expected_areas = 0;
  int32_t building = 0;
  int32_t mirror = 0;
  int32_t drawn = 0;
  int32_t screen_ready = 0;
  int32_t ignore_screen = 0;
  int32_t objects_received = 0;  // the screen's objects message has come (joined PC)
  // A joined PC's pop-up areas that came before their parent objects: the parent each names, set
  // once that object is there (-1 none).
  int16_t pending_parents[display_max_areas] = {};
  int32_t sender_is_565 = 1;
  char background_name[260] = {};

  // Prepares the display for the next screen; with free_contents the pictures of every area and
  // object in use are freed.
  void reset(int free_contents);
  // The new area's index, or -1 when the table is full. The area is also recorded for the areas
  // part of the screen a joined PC gets (what does not fit the recording is reported once).
  int16_t add_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns,
                   const uint8_t* column_weights, int rows, const uint8_t* row_weights,
                   int32_t flags, uint16_t colour, int16_t parent);
  // The new object's index, or -1 when the table is full.
  int16_t add_object(int32_t flags, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t column,
                     int32_t row, int32_t box_style, uint16_t back_colour, uint16_t press_colour,
                     int32_t text_format, int16_t font, uint16_t text_colour, const char* text,
                     int32_t edit_max, int32_t code, intptr_t data, int16_t area);
  int16_t add_object(const GUIO_ATTRIBUTES& attributes);
  // The command code and data word of object n; 0 for -1 or an index not in use.
  int32_t object_code(int16_t object) const;
  intptr_t object_data(int16_t object) const;
  // Object n, or null for an index not in use.
  GUIO* object(int16_t index);
  AREA* area(int16_t index);

  // Paints the whole display and copies the rectangle to the screen (-1 anywhere: the whole
  // screen). Returns 1.
  int redraw(int32_t x1 = -1, int32_t y1 = -1, int32_t x2 = -1, int32_t y2 = -1);
  // Darkens the whole screen once.
  void dim();

  // Local input: one poll, the index of the object clicked, chosen, edited or dropped, or -1.
  int16_t get_input();
  // Scroll keys and the wheel: kind 0 down, 1 up, 2 page down, 3 page up; others only release.
  void scroll_key(int kind, int count);
  int16_t hit_test();
  int16_t menu_input();
  int16_t thumb_drag();
  int16_t object_drag();
  int edit_step(int16_t object);
  int scroll_bar_click(int16_t area);
  void animate();

  // Applies one received or locally built screen message; the clicked object's index for a click
  // report, -2 for the finish message, -1 otherwise. A message from another PC that is cut or of a
  // kind that PC may not send is taken as far as it is whole and counted against that PC
  // (NETWORK::note_malformed), without an error report of its own.
  int16_t dispatch_message(NETWORK* network, int16_t sender, const NETWORK_MESSAGE& message);
  // ---- the screen transfer of the network game ----
  // Sends the whole screen to one joined PC: the header, the areas, the objects, the first rows and
  // the redraw. Nothing without a running session.
  void send_screen(NETWORK* network, int16_t player);
  // Sends one part (0 header, 1 objects, 2 areas, 3 first rows and redraw): the bytes sent, 0 when
  // sending failed (on a joined PC the "Network Error" box has been shown; on the host the PC is
  // dropped). What goes to a joined PC from the mirror display is kept as that PC's screen, from
  // which the host answers the PC's part requests (part 0: the whole screen) and clicks.
  int send_screen_part(NETWORK* network, int16_t player, int part);
  // A joined PC's click on object n, sent to the host of the screen: 1 when sent.
  int send_click(NETWORK* network, int16_t object);
  // The same with the state of the clicked object given (the joined PC's loop sends a click made
  // before its own settings screen replaced the display's objects).
  int send_click_state(NETWORK* network, int16_t index, const GUIO& clicked);
  int request_screen_part(NETWORK* network, int16_t id, int part);
  // A joined PC whose screen stalled asks for it again; parts are ignored until the next header.
  void request_screen_again(NETWORK* network);

 private:
  void free_contents_pictures();
  void record_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns, const uint8_t* column_weights,
                   int rows, const uint8_t* row_weights, int32_t flags, uint16_t colour, int16_t parent);
  // The area in the tables only (a joined PC places what its host sent without recording it).
  int16_t place_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int columns, const uint8_t* column_weights,
                     int rows, const uint8_t* row_weights, int32_t flags, uint16_t colour, int16_t parent);
  void layout_areas();
  void draw_areas(bool popups);
  void draw_free_objects();
  void load_background();
  bool hit_object(int16_t index, int pass, int16_t& result);
  void hand_on_editing(int16_t index, bool pass_one);
  void type_character(GUIO& object, char* copy, int length);
  void light_menu_item(AREA& menu, GUIO& item);
  void redraw_scroll_bar(AREA& area);
  int16_t drop_target_under_mouse();
  void erase_drag_box();
  // The screen transfer (display_transfer.cpp).
  bool accepts_message(const NETWORK* network, int16_t sender, uint8_t kind) const;
  int send_message(NETWORK* network, int16_t player, const NETWORK_MESSAGE& message);
  int send_objects(NETWORK* network, int16_t player);
  // Applies a message whose kind byte was read and accepted (display_messages.cpp).
  int16_t apply_message(NETWORK* network, int16_t sender, uint8_t kind, MESSAGE_READER& in);
  // Sends a part of the screen last sent to the player, as recorded (the objects whole).
  int resend_screen_part(NETWORK* network, int16_t player, const DISPLAY_CACHE_ENTRY& sent, int part);
  int send_first_rows(NETWORK* network, int16_t player, const std::vector<std::pair<int16_t, int32_t>>& rows);
  void receive_scroll_report(int16_t sender, MESSAGE_READER& in);
  void receive_header(int16_t sender, MESSAGE_READER& in);
  void receive_areas(int16_t sender, MESSAGE_READER& in);
  static bool read_weights(MESSAGE_READER& in, uint8_t* weights, int cells);
  // Gives each pop-up area that came before the objects its parent, when that object is held.
  void settle_parents();
  void receive_objects(NETWORK* network, int16_t sender, MESSAGE_READER& in);
  void receive_part_request(NETWORK* network, int16_t sender, MESSAGE_READER& in);
  int16_t receive_click(int16_t sender, MESSAGE_READER& in);
  void restore_sent_objects(const DISPLAY_CACHE_ENTRY& sent);
  void receive_play_sound(NETWORK* network, int16_t sender, MESSAGE_READER& in);
};

// The network id of the PC from which the last screen came; a joined PC's answers go to it.
extern int16_t screen_host_id;

// Rewrites a picture or sound file name received from the host into this PC's folder of pictures,
// sounds or data (the name after the last "pictures", "sounds" or "data" of the host's path).
// Anything but a plain relative name there (an absolute path, "..") becomes empty.
void localise_path(char* path, bool is_picture);

// Whether an edit field with these flags refuses the character.
bool display_edit_refuses(unsigned char c, int32_t flags);

// Program-wide message buffers: every message a display sends, and the areas part of the screen
// (kind byte 2 and one record per area added since the last reset of any display).
extern NETWORK_MESSAGE display_send_buffer;
extern NETWORK_MESSAGE area_recording;

// Cursor type chosen during a poll: 0 arrow, 2 hand.
extern int32_t cursor_choice;
// Clock values of the last once-a-second and once-a-tenth animation steps.
extern int32_t animate_second_time;
extern int32_t animate_tenth_time;
