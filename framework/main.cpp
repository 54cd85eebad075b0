// The process entry: the single-instance lock, the installation folder, the message pump that turns
// window events into the input state, and restarting and leaving the program.
#include "framework/main.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/input.h"
#include "platform/lock_file.h"
#include "platform/settings.h"
#include "platform/system.h"

int32_t program_initialised = 0;
int32_t mouse_x = 0;
int32_t mouse_y = 0;
int32_t mouse_buttons[2] = {0, 0};
int32_t click_latches[2] = {0, 0};
int32_t last_key = 0;
unsigned char last_char = 0;
int32_t input_lock = 0;
int32_t pump_time = 0;
WINDOW_CALLBACKS window_callbacks;

namespace {
platform::LockFile instance_lock;
FATAL_EXIT_HANDLER fatal_exit_handler = nullptr;
// Wheel movement smaller than a notch, kept until it adds up to whole notches.
int wheel_remainder = 0;
// A press not yet seen by the local input, and a release that came before it was seen: a quick
// click (press and release within one pump pass) still holds the button for one poll.
int32_t unseen_press[2] = {0, 0};
int32_t held_release[2] = {0, 0};

// The command line as one text: the arguments after the program's name, joined by blanks.
std::string joined_arguments(int argc, char** argv, bool windowed) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (!text.empty()) text += ' ';
    text += argv[i];
  }
  if (windowed) text += text.empty() ? "-windowed" : " -windowed";
  return text;
}

// The installation folder: the settings file's Location value, else the program's own folder.
// A folder that cannot be entered leaves the current folder as it is, silently.
void enter_installation_folder() {
  std::string location = platform::settings_get("Location", platform::program_folder());
  if (!location.empty()) platform::change_folder(location);
}

void scroll(int code, int count) {
  if (window_callbacks.scroll_key) window_callbacks.scroll_key(code, count);
}

void handle_key_down(const platform::InputEvent& event) {
  last_key = event.virtual_key;
  if (event.character) last_char = static_cast<unsigned char>(event.character);
  switch (event.virtual_key) {
    case platform::vk_prior: scroll(3, 1); break;
    case platform::vk_next: scroll(2, 1); break;
    case platform::vk_end: scroll(4, 1); break;
    case platform::vk_home: scroll(5, 1); break;
    case platform::vk_up: scroll(1, 1); break;
    case platform::vk_down: scroll(0, 1); break;
    default: break;
  }
}

// A wheel turn scrolls by whole notches of 120; finer movement adds up until it makes a notch.
void handle_wheel(int delta) {
  wheel_remainder += delta;
  int notches = wheel_remainder / 120;
  wheel_remainder -= notches * 120;
  if (notches > 0) scroll(1, notches);
  if (notches < 0) scroll(0, -notches);
}

void redraw_after_activation() {
  if (window_callbacks.restore_surfaces) window_callbacks.restore_surfaces();
  if (window_callbacks.redraw_local_display) window_callbacks.redraw_local_display();
  mouse_buttons[0] = mouse_buttons[1] = 0;
}

void handle_mouse(const platform::InputEvent& event) {
  switch (event.kind) {
    case platform::InputKind::mouse_move:
      mouse_x = event.x;
      mouse_y = event.y;
      if (window_callbacks.apply_cursor) window_callbacks.apply_cursor();
      break;
    case platform::InputKind::button_down:
      mouse_buttons[event.button] = 1;
      click_latches[event.button] = 1;
      unseen_press[event.button] = 1;
      held_release[event.button] = 0;
      break;
    case platform::InputKind::button_up:
      if (unseen_press[event.button]) held_release[event.button] = 1;
      else mouse_buttons[event.button] = 0;
      break;
    case platform::InputKind::wheel:
      handle_wheel(event.wheel_delta);
      break;
    default:
      break;
  }
}

// A template in the chosen language; the result lasts until the next call.
const char* translated(const char* text) {
  static char buffer[300];
  return lang_format(buffer, text);
}
}  // namespace

void main_window_handle_event(const platform::InputEvent& event) {
  using platform::InputKind;
  switch (event.kind) {
    case InputKind::activate:
      if (program_initialised) redraw_after_activation();
      if (window_callbacks.set_full_screen_active) window_callbacks.set_full_screen_active(true);
      break;
    case InputKind::deactivate:
      if (window_callbacks.set_full_screen_active) window_callbacks.set_full_screen_active(false);
      break;
    case InputKind::paint:
      if (window_callbacks.redraw_local_display) window_callbacks.redraw_local_display();
      mouse_buttons[0] = mouse_buttons[1] = 0;
      break;
    case InputKind::close: {
      // Closing the window never ends the game: only the menu bar's exit and restart do.
      std::string message = translated("Please use the 'Exit Game' option on the menubar");
      gui_message_box(translated("Exit"), message.c_str());
      break;
    }
    case InputKind::key_down:
      handle_key_down(event);
      break;
    case InputKind::text:
      last_char = static_cast<unsigned char>(event.text.back());
      break;
    case InputKind::mouse_move:
    case InputKind::button_down:
    case InputKind::button_up:
    case InputKind::wheel:
      if (input_lock == 0) handle_mouse(event);
      break;
    default:
      break;
  }
}

int32_t pump_messages() {
  if (input_lock != 0 && --input_lock == 0) mouse_buttons[0] = 0;
  platform::InputEvent event;
  while (platform::poll_input(event)) {
    if (event.kind == platform::InputKind::quit) {
      error_report("main.cpp", 207);
      mouse_buttons[0] = 0;
      game_shutdown();
      exit_program(0);
    }
    main_window_handle_event(event);
  }
  pump_time = static_cast<int32_t>(utils_clock());
  return pump_time;
}

void mouse_buttons_seen() {
  for (int b = 0; b < 2; ++b) {
    unseen_press[b] = 0;
    if (held_release[b]) mouse_buttons[b] = 0;
    held_release[b] = 0;
  }
}

void reset_input_state() {
  unseen_press[0] = unseen_press[1] = held_release[0] = held_release[1] = 0;
  mouse_x = mouse_y = 0;
  mouse_buttons[0] = mouse_buttons[1] = 0;
  click_latches[0] = click_latches[1] = 0;
  last_key = 0;
  last_char = 0;
  input_lock = 0;
  wheel_remainder = 0;
}

void release_instance_lock() { instance_lock.release(); }

void restart_program() {
  game_shutdown();
  release_instance_lock();
  utils_remove_working_folder();
  platform::restart_process();
  // The new run could not be started: end as the exit command does.
  std::exit(0);
}

void set_fatal_exit_handler(FATAL_EXIT_HANDLER handler) { fatal_exit_handler = handler; }

void fatal_exit() {
  // A box held by the operation under way tells why the program ends.
  message_box_show_held();
  if (fatal_exit_handler) fatal_exit_handler();
  game_shutdown();
  exit_program(-1);
}

void exit_program(int code) {
  release_instance_lock();
  utils_remove_leftovers();
  std::exit(code);
}

int win_main(int argc, char** argv, bool windowed) {
  // A terminating signal (a desktop shutting down, Ctrl+C) ends the program at once, whatever box
  // is open: it is reported on standard error and the working folder (and a save being written)
  // goes with it.
  platform::end_on_terminate_signals(utils_remove_leftovers);
  platform::remember_command_line(argc, argv);
  if (!instance_lock.acquire(platform::default_lock_path())) {
    gui_message_box("Already Running", "Tarvello 2001/02 is already running on this machine.");
    std::exit(-1);
  }
  // Working folders of earlier runs that were killed go at the start of the next.
  utils_remove_orphaned_working_folders();
  enter_installation_folder();
  std::string arguments = joined_arguments(argc, argv, windowed);
  if (!game_init(arguments.c_str())) {
    error_report("main.cpp", 145);
    mouse_buttons[0] = 0;
    release_instance_lock();
    utils_remove_working_folder();
    return -1;
  }
  while (game_run() != 0) pump_messages();
  game_shutdown();
  release_instance_lock();
  utils_remove_working_folder();
  return 0;
}
