#pragma once
// Process entry, the message pump and the input state the window's events leave for the screens.
#include <cstdint>

// Set by game_init and cleared by game_shutdown.
extern int32_t program_initialised;
// Frame coordinates of the last mouse move.
extern int32_t mouse_x;
extern int32_t mouse_y;
// 1 while the button is held: [0] left, [1] right.
extern int32_t mouse_buttons[2];
// Set to 1 when a button goes down; only the local input clears them.
extern int32_t click_latches[2];
// Virtual-key code of the last key press, and the character of the last typed character.
extern int32_t last_key;
extern unsigned char last_char;
// Pump passes during which mouse events are ignored (a simulated scroll-bar press runs).
extern int32_t input_lock;
// Milliseconds since start, taken at the end of every pump pass.
extern int32_t pump_time;

// The local input has looked at the buttons: a release that came with its press now takes effect.
void mouse_buttons_seen();

// Forgets every input the window's events left: mouse, buttons, latches, keys, the scroll lock and
// the part of a wheel notch not yet scrolled.
void reset_input_state();

// The program's entry: single-instance guard, installation folder, then the game's start-up, run
// and shutdown. Returns the exit code (0 after a normal end, -1 when start-up fails); a second
// instance ends the process with -1. `windowed` adds the windowed switch (the windowed program).
int win_main(int argc, char** argv, bool windowed);

// Handles every waiting window event and returns the new pump_time. A quit request from the
// system shuts the game down and ends the process.
int32_t pump_messages();

// Ends the game and runs the program again with its own command line; never returns.
[[noreturn]] void restart_program();

// Shuts the game down and ends the process with exit code -1 (the fatal failures).
[[noreturn]] void fatal_exit();

// A handler that fatal_exit runs before anything else. The fuzz targets throw from it, so that a
// fatal end is counted for one input instead of ending the whole run; a handler that returns lets
// the process end as usual. Null (the programs) runs none.
using FATAL_EXIT_HANDLER = void (*)();
void set_fatal_exit_handler(FATAL_EXIT_HANDLER handler);

// Ends the process after the game was shut down: the single-instance lock released, the working
// folder removed. The menu bar's exit uses it with 0.
[[noreturn]] void exit_program(int code);

// Releases the single-instance lock (before the process is replaced or ends).
void release_instance_lock();

// What the window's events call in the parts above: the graphics and the screen manager install
// these when they are set up; until then the events only update the input state.
struct WINDOW_CALLBACKS {
  void (*restore_surfaces)() = nullptr;           // the window was activated
  void (*redraw_local_display)() = nullptr;       // redraw player slot 0's display in full
  void (*apply_cursor)() = nullptr;               // set the chosen cursor shape again
  void (*set_full_screen_active)(bool active) = nullptr;  // switch the display mode on focus change
  void (*scroll_key)(int code, int count) = nullptr;      // 0 down, 1 up, 2 page down, 3 page up, 4 end, 5 home
};
extern WINDOW_CALLBACKS window_callbacks;

namespace platform {
struct InputEvent;
}
// Applies one window event to the input state (the window procedure).
void main_window_handle_event(const platform::InputEvent& event);
