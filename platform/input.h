#pragma once
// Window and input events of the platform layer, already turned into the terms the game uses:
// Windows virtual-key codes, Windows-1252 characters, wheel deltas of 120 per notch.
#include <string>

namespace platform {

// Virtual-key codes the game's screens compare with.
enum VirtualKey : int {
  vk_back = 0x08, vk_tab = 0x09, vk_return = 0x0D, vk_shift = 0x10, vk_control = 0x11,
  vk_menu = 0x12, vk_escape = 0x1B, vk_space = 0x20, vk_prior = 0x21, vk_next = 0x22,
  vk_end = 0x23, vk_home = 0x24, vk_left = 0x25, vk_up = 0x26, vk_right = 0x27, vk_down = 0x28,
  vk_insert = 0x2D, vk_delete = 0x2E, vk_f1 = 0x70, vk_f12 = 0x7B
};

enum class InputKind {
  none,
  mouse_move,   // x, y in frame coordinates
  button_down,  // button 0 left, 1 right
  button_up,
  wheel,        // wheel_delta: +120 per notch away from the user (up)
  key_down,     // virtual_key; character set for keys that type a control character
  text,         // text: typed characters in Windows-1252
  activate,     // the window gained the input focus
  deactivate,   // the window lost it
  paint,        // the window's contents must be shown again
  close,        // the user asked to close the window
  quit          // the system asks the program to end
};

struct InputEvent {
  InputKind kind = InputKind::none;
  int x = 0;
  int y = 0;
  int button = 0;
  int wheel_delta = 0;
  int virtual_key = 0;
  char character = 0;
  std::string text;
};

// Takes the next waiting event; false when none waits (or no window exists yet).
bool poll_input(InputEvent& event);
// Waits up to the given milliseconds for an event to arrive; true when one waits.
bool wait_input(int timeout_ms);
// Pushes an event for poll_input to return, in order (tests and the scripted input harness). An
// event of kind none ends a pump pass: poll_input takes it and reports no event, so the events
// pushed after it arrive in the next pass, as if time had passed.
void push_input(const InputEvent& event);

}  // namespace platform
