#pragma once
// The screen manager: the one object through which every screen of the game is opened,
// parameterised, drawn and closed, on this PC and for the PCs that joined a network game. It keeps
// one player slot per PC (slot 0 is this PC), up to 16 manager entries per slot for human managers
// who share a PC in turn, one screen stack per entry, the two displays, the network session and the
// buffer every screen message is built in.
//
// A screen is a record of callbacks (draw, handle, leave, close) and 60 parameter cells. Every
// operation works on the current player: entry 0 of slot `current_player`.
#include <cstdint>
#include <map>
#include <memory>

#include "framework/display.h"
#include "framework/network_message.h"

class NETWORK;

using SCREEN_CALLBACK = void (*)();
// The event handler: the clicked object's index, or -1 for keys and idle calls; returns a result code.
using SCREEN_HANDLER = int32_t (*)(int16_t event);
// A human manager's staff record, used as a key; 0 = none.
using MANAGER_KEY = intptr_t;

// Result codes of a screen's handler (0 or more: nothing to do).
enum SCREEN_RESULT : int32_t {
  screen_home = -1,
  screen_back = -2,
  screen_forward = -3,
  screen_redraw = -4,
  screen_finish = -5,
  screen_finish_for_good = -6,
  screen_leave_loop = -7,
  screen_finish_pc = -8,
  screen_close_dialog = -9,
  screen_close_dialog_chain = -10,
  screen_redraw_again = -11,
  screen_end_client = -12,
  screen_finish_checked = -13
};

constexpr int screen_cell_count = 60;
constexpr int screen_player_slots = 16;
constexpr int screen_slot_entries = 16;
constexpr int screen_list_limit = 100;  // a list holds at most 101 screens
constexpr int screen_send_buffer_size = 50000;

struct SCREEN_CELL {
  intptr_t value = 0;  // a number, a pointer, or a text the cell owns
  int32_t owned = 0;
};

struct SCREEN {
  SCREEN_CALLBACK draw = nullptr;
  SCREEN_CALLBACK leave = nullptr;
  SCREEN_HANDLER handle = nullptr;
  SCREEN_CALLBACK close = nullptr;
  int32_t must_see = 0;
  SCREEN_CELL cells[screen_cell_count];
  SCREEN* earlier = nullptr;
  SCREEN* later = nullptr;
  char name[260] = {};  // the background picture name
};

struct MANAGER_ENTRY {
  int16_t network_id = 0;   // 0 = this PC
  MANAGER_KEY manager = 0;  // 0 = none (start menus, a PC that has just joined)
  SCREEN* first = nullptr;
  SCREEN* last = nullptr;
  SCREEN* current = nullptr;
  int16_t must_see_count = 0;
  int16_t screen_count = 0;
  int32_t dirty = 0;
  int32_t inactive = 0;
  int32_t done = 0;
  int16_t reported_area = -1;
  int32_t reported_first_row = 0;
  DISPLAY* display = nullptr;
  int32_t time_stamp = -1;  // start of the Continue countdown, -1 none
};

struct DEFAULT_SCREEN {
  SCREEN_CALLBACK draw = nullptr;
  SCREEN_HANDLER handle = nullptr;
  int32_t must_see = 0;
  SCREEN_CALLBACK leave = nullptr;
  SCREEN_CALLBACK close = nullptr;
  intptr_t values[screen_cell_count] = {};
  int16_t count = 0;
};

using LOCAL_COMMAND_CALLBACK = void (*)(int joined);
using PLAYER_CALLBACK = void (*)(int16_t network_id);

class SCREEN_MANAGER {
 public:
  SCREEN_MANAGER();
  ~SCREEN_MANAGER();
  SCREEN_MANAGER(const SCREEN_MANAGER&) = delete;
  SCREEN_MANAGER& operator=(const SCREEN_MANAGER&) = delete;

  // Back to the state right after construction: every list freed without callbacks, the session
  // ended, both displays emptied. (A restart of the start menus, and the test harness.)
  void reset_all();

  // ---- data ----
  // 16 player slots (slot 0 is this PC), each with up to 16 manager entries; entry 0 is the
  // slot's current manager, the others wait for their turn on the same PC.
  MANAGER_ENTRY slots[screen_player_slots][screen_slot_entries];
  int16_t entry_counts[screen_player_slots] = {};
  // Pushed in place of a requested screen for an entry without manager or screens.
  DEFAULT_SCREEN default_screen;
  // The screen a joined PC opens for itself (Game Settings): the opener, its command code and the
  // code the host receives in its place.
  LOCAL_COMMAND_CALLBACK local_command = nullptr;
  int32_t local_command_code = 0;
  int32_t local_command_replacement = 0;
  // A manager to make current after the next finish (0 none).
  MANAGER_KEY pending_manager = 0;
  // Every screen message is built here; network messages are read into it.
  NETWORK_MESSAGE send_buffer{screen_send_buffer_size};
  int16_t current_player = 0;
  int16_t joined_slot = -1;  // a slot just added, served first; -1 none
  int16_t sender = 0;        // the network id of the last message read
  int32_t network_game_active = 0;
  // Set only while a handler is called with -1 because the screens above it were popped.
  int32_t returning = 0;
  int32_t waiting_for_host = 0;
  int32_t running = 0;  // SCREEN_MANAGER::monitor runs
  NETWORK* network = nullptr;  // owned; null without a network game
  std::unique_ptr<DISPLAY> local_display;
  std::unique_ptr<DISPLAY> mirror_display;  // the screens of every joined PC are built here
  SCREEN_CALLBACK after_turn = nullptr;     // called after every turn of the loop
  int32_t remote_sound_flags[screen_player_slots][10] = {};
  int32_t background_off = 0;  // every named screen shows the default picture
  // A command a handler treats as if its object had been clicked (read by object_command).
  int16_t pending_command = 0;
  // What a dialog leaves for the screen below it: the purpose it was opened with and its answer.
  int32_t dialog_purpose = 0;
  // The answer: 1 No, 2 Yes, 3 Ok, 0 none; a file-name dialog leaves a path it allocated (malloc)
  // for the handler below to free, or 0 when cancelled.
  intptr_t dialog_answer = 0;
  // Called with a PC's network id when a player is added to a slot (pushes the first screen) and
  // when a manager entry is removed.
  PLAYER_CALLBACK join_callback = nullptr;
  PLAYER_CALLBACK leave_callback = nullptr;
  // Waits for input when a turn of the loop found nothing to do; the default waits a few
  // milliseconds for a window event. Never called by single turns (monitor_turn).
  void (*idle_wait)() = nullptr;

  // ---- screen stacks (current player) ----
  int add_screen(SCREEN_CALLBACK draw, SCREEN_HANDLER handle, int must_see,
                 SCREEN_CALLBACK leave = nullptr, SCREEN_CALLBACK close = nullptr);
  int add_screen_to_all(MANAGER_KEY manager, SCREEN_CALLBACK draw, SCREEN_HANDLER handle,
                        int must_see, SCREEN_CALLBACK leave = nullptr,
                        SCREEN_CALLBACK close = nullptr);
  void set_default_screen(SCREEN_CALLBACK draw, SCREEN_HANDLER handle, int must_see,
                          SCREEN_CALLBACK leave, SCREEN_CALLBACK close, const intptr_t* values,
                          int16_t count);
  // Pushes the default screen with its cell values on the current player; 0 when there is none.
  int add_default_screen();
  void close_screens();
  int close_player_screens();
  bool is_first_screen(int override_must_see);
  bool is_last_screen();
  int is_must_see_screen();
  bool has_close_callback();
  const char* screen_name();
  void set_screen_name(const char* name);
  int count_must_see();
  // The current player's entry 0 and its current screen (null when none).
  MANAGER_ENTRY& entry() { return slots[current_player][0]; }
  SCREEN* current_screen() { return entry().current; }
  DISPLAY& display() { return *entry().display; }

  // ---- parameter cells of the current screen ----
  intptr_t get_value(int cell);
  void set_value(int cell, intptr_t value, int is_text = 0);
  // A text cell's text ("" when the cell holds no text).
  const char* get_text(int cell);
  void set_value_all(MANAGER_KEY manager, int cell, intptr_t value, int is_text = 0);
  // Gives the cell an owned, zero-filled block of `size` bytes (an edit field's text, a list of
  // records), freed as a text cell is; returns it, or null (reported) when it cannot be had.
  char* set_buffer(int cell, size_t size);

  // ---- player slots and managers ----
  void add_manager(PLAYER_CALLBACK join, PLAYER_CALLBACK leave, MANAGER_KEY manager);
  void remove_manager(MANAGER_KEY manager, int16_t slot);
  // Every entry's manager key set back to none, the PCs and their screens kept: the game whose
  // people the keys named has been freed.
  void forget_managers();
  int swap_managers(MANAGER_KEY a, MANAGER_KEY b);
  void select_manager(MANAGER_KEY manager);
  void get_managers(MANAGER_KEY* out, int16_t& count, int16_t slot);
  int16_t find_player_of_manager(MANAGER_KEY manager);
  int is_manager_inactive(MANAGER_KEY manager);
  int is_manager_done(MANAGER_KEY manager);
  void set_manager_done(MANAGER_KEY manager, int32_t value);
  int is_pc_done(int16_t network_id);
  int count_waiting_managers();
  int count_inactive_players();
  int count_managers();

  // ---- network game (the session itself is the network game's) ----
  int connect(PLAYER_CALLBACK join, PLAYER_CALLBACK leave);
  void disconnect();
  int get_local_addresses(char* out);
  void on_player_joined(int16_t network_id);
  void on_player_left(int16_t network_id);
  // The slot in which the PC with that network id plays; -1 when none (0 for this PC).
  int16_t slot_of_pc(int16_t network_id) const;
  void shutdown_network();

  // ---- the joined PC's loop ----
  // Turns this PC into a terminal of the host: applies the host's screens to the mirror display and
  // sends back clicks, until the host ends this PC's game or cannot be reached.
  void client_loop();

  // ---- the screen loop ----
  // Runs until every player PC has finished or a handler asks to leave; true when the last result
  // code was -5.
  bool monitor();
  // The same loop in single steps: monitor_begin, then monitor_turn until it returns true, then
  // monitor_end. monitor() adds the idle wait between turns.
  void monitor_begin();
  bool monitor_turn();
  bool monitor_end();
  // The loop's wait when it has nothing to do (idle_wait, or a brief wait for a window event); the
  // intro waits the same way between its frames and holds.
  void wait_idle();
  // The last turn's result code and event (for the idle wait and tests).
  int32_t last_code() const { return run_last_code; }
  int16_t last_event() const { return run_event; }

  // ---- screen operations (messages to the current player's PC) ----
  void set_object_behaviour(int16_t object, int32_t flags);
  void set_object_rect(int16_t object, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void set_object_box_style(int16_t object, int32_t style);
  void set_object_background(int16_t object, uint16_t colour);
  void set_object_text_format(int16_t object, int32_t format);
  void set_object_font(int16_t object, uint8_t font);
  void set_object_text_colour(int16_t object, uint16_t colour);
  void set_object_text(int16_t object, const char* text);
  void set_object_code(int16_t object, int32_t code);
  // The data word; the message carries 32 bits, the displays of this PC keep the whole value.
  void set_object_data_word(int16_t object, intptr_t data);
  void redraw(int all, int remote_only);
  void show_progress(const char* text, int32_t count, int32_t total, int16_t player);
  void clear_click_latch();
  void set_any_click_object(int16_t object);
  void play_sound(uint8_t* result, uint8_t pan, const char* file_name, uint8_t loop);
  // A PC's answer to a play request: taken only from the slot the request went to.
  void set_sound_playing(uint8_t buffer, int32_t token, int16_t answering_slot);
  bool is_sound_playing(int buffer);
  void stop_sound(int buffer);
  void clear_sound_playing(uint8_t buffer);
  void print_begin(int16_t characters_per_line);
  void print_line(const char* text);
  void print_page_break();
  void print_document();
  void print_end();
  void print_dialog();
  void set_area_scroll(int16_t area, int32_t first_row);
  int32_t area_selection(int16_t area);
  void scroll_key(int type, int count);
  // The command code of object n on the current player's display, or the pending command code when
  // n is -1 or the object has none (16 bits).
  int16_t object_command(int16_t object);
  // The data word of object n on the current player's display (0 for -1), and the object it was
  // dragged and dropped onto (-1 when none, or for -1).
  intptr_t object_data(int16_t object);
  int16_t object_drop_target(int16_t object);
  // The drop-down menu area that opens from object n (flags 304, no rectangle of its own).
  int16_t add_drop_down(int16_t object, intptr_t value);
  // A link row appended to a drop-down or list area (the area lays its rows out in the order they
  // were added): the text in the value colour on the list background, the highlight under the
  // pointer; a click sends the code and data word. The new object's index, -1 when the display
  // holds no more objects.
  int16_t add_area_link(int16_t area, const char* text, int32_t code, intptr_t data);
  // A clickable text at a row and column of an area, drawn marked (the chosen entry of a menu).
  int16_t add_area_link_marked(int16_t area, const char* text, int32_t row, int32_t column, int32_t code,
                               intptr_t data = 0);
  // Scrolls the area of the current display so that the row is the first shown; -1 does nothing.
  void area_set_first_row(int16_t area, int32_t row);

  // ---- building the common objects on the current player's display ----
  int16_t add_title(uint16_t back_colour, uint16_t text_colour, const char* text);
  int16_t add_subtitle(const char* text);
  int16_t add_text(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t box_style,
                   uint16_t back_colour, int32_t text_format, int16_t font, uint16_t text_colour,
                   const char* text);
  int16_t add_button(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t box_style,
                     uint16_t back_colour, int32_t text_format, int16_t font,
                     uint16_t text_colour, const char* text, int32_t code, intptr_t data);
  int16_t add_area_button(int16_t area, int32_t column, int32_t row, int32_t box_style,
                          uint16_t back_colour, int32_t text_format, int16_t font,
                          uint16_t text_colour, const char* text, int32_t code, intptr_t data);
  int16_t add_area_text(int16_t area, int32_t column, int32_t row, int32_t box_style,
                        uint16_t back_colour, int32_t text_format, int16_t font,
                        uint16_t text_colour, const char* text);
  int16_t add_area_text_at(int16_t area, int32_t column, const int32_t* row, int32_t box_style,
                           uint16_t back_colour, int32_t text_format, int16_t font,
                           uint16_t text_colour, const char* text);
  // A text in a column of an area wrapped at `width` pixels, one text object a line from *row on,
  // each continuation line starting with `continuation`; *row advances to the last line's row. The
  // first line's object, -1 when the display holds no more objects.
  int16_t add_area_wrapped_text(int16_t area, int32_t column, int32_t* row, int32_t box_style,
                                uint16_t back_colour, int32_t text_format, int16_t font,
                                uint16_t text_colour, const char* text, int32_t width,
                                const char* continuation);

 private:
  // The joined PC's loop (scrman_client.cpp).
  struct CLIENT_STATE;
  bool client_pass(CLIENT_STATE& state);
  void report_finished_sound();
  bool client_take_message(CLIENT_STATE& state, int16_t& from);
  void client_keep_messages(CLIENT_STATE& state);
  bool client_send_event(CLIENT_STATE& state, int16_t event);
  void client_draw_local_screen();
  void client_run_local_screen(CLIENT_STATE& state);

  void construct_state();
  void destroy_state();
  // Screen list helpers.
  void free_screen(SCREEN* screen);
  void close_dropped(MANAGER_ENTRY& e, SCREEN* screen);
  void free_after(MANAGER_ENTRY& entry, SCREEN* screen);
  void drop_oldest(MANAGER_ENTRY& entry);
  void run_leave(MANAGER_ENTRY& entry);
  // The close callback of every screen of the entry's list, each screen current while its own runs.
  void run_closes(MANAGER_ENTRY& entry);
  // Frees every list of every entry (each brought to the front first) without calling its screens.
  void free_all_lists();
  void close_entry_for_end(MANAGER_ENTRY& entry);
  template <typename F>
  void for_each_matching_entry(MANAGER_KEY manager, F&& operation);
  // Slot helpers.
  void exchange_entries(int slot, int a, int b);
  void set_up_entry(MANAGER_ENTRY& entry, int16_t network_id);
  MANAGER_ENTRY* find_entry(MANAGER_KEY manager);
  // Loop helpers.
  void start_run_entries();
  void redraw_pass();
  bool take_event(int16_t& slot, int16_t& event, bool& restart);
  bool recover_empty_slot();
  int32_t call_handler(int16_t event);
  int32_t act_on_code(int16_t slot, int16_t event, int32_t code);
  int32_t finish(int32_t code);
  void select_pending_manager();
  int32_t pop_dialog(int32_t code);
  bool all_done() const;
  void release_finished_sound();
  // Message delivery.
  void deliver_to_current();
  void deliver_to_slot(int16_t slot);
  void object_update_begin(int16_t object, uint8_t operation);
  void deliver_object_update();
  void update_object_word(int16_t object, uint8_t operation, int32_t value);
  void update_object_half(int16_t object, uint8_t operation, int16_t value);
  bool send_to(int16_t network_id);
  // Drops the pending sound requests of a slot (-1: all).
  void forget_sound_requests(int16_t slot);
  // A token for a play request that no PC can guess and that no pending request holds.
  int32_t new_sound_token();
  // Tells a joined PC that its game is over (from a buffer of its own, so that a message being
  // built or broadcast in the send buffer is never touched).
  void send_finish(int16_t network_id);

  // One run of the loop.
  int64_t run_start_time = 0;
  bool run_all_done = false;
  int32_t run_last_code = 0;
  int16_t run_event = -1;
  int16_t run_rotating_slot = 0;
  bool run_message_read = false;
  // Remote sound requests: token -> the caller's result cell and the asking slot. The caller's
  // cell must stay valid while its request is pending; requests end with their slot's PC.
  struct SOUND_REQUEST {
    uint8_t* cell;
    int16_t slot;
  };
  std::map<int32_t, SOUND_REQUEST> sound_requests;
};

// The one screen manager, built before the game starts and destroyed at exit.
extern SCREEN_MANAGER screen_manager;

// Routes the window's scroll keys and full redraws, and the progress panel's dimming, to the
// screen manager (done when it is built and when it is reset).
void screen_manager_install_window_callbacks();
