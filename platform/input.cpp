// SDL's window and input events turned into the game's terms (virtual keys, Windows-1252
// characters, wheel deltas), with events a test may push in front of them.
#include "platform/input.h"

#include <SDL.h>

#include <cmath>
#include <deque>

#include "platform/text_encoding.h"

namespace platform {

namespace {
std::deque<InputEvent> pushed_events;

int virtual_key_of(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk_f1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE: return vk_back;
    case SDLK_TAB: return vk_tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return vk_return;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return vk_shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return vk_control;
    case SDLK_LALT: case SDLK_RALT: return vk_menu;
    case SDLK_ESCAPE: return vk_escape;
    case SDLK_SPACE: return vk_space;
    case SDLK_PAGEUP: return vk_prior;
    case SDLK_PAGEDOWN: return vk_next;
    case SDLK_END: return vk_end;
    case SDLK_HOME: return vk_home;
    case SDLK_LEFT: return vk_left;
    case SDLK_UP: return vk_up;
    case SDLK_RIGHT: return vk_right;
    case SDLK_DOWN: return vk_down;
    case SDLK_INSERT: return vk_insert;
    case SDLK_DELETE: return vk_delete;
    // Punctuation keys have codes of their own, apart from the arrows, Delete and the page keys
    // whose codes equal some of these characters.
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    default:
      if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1);
      if (key == SDLK_KP_0) return 0x60;
      // Other keys (symbols of other layouts and the like) have no code the screens compare with.
      return 0;
  }
}

// Keys whose press also types a control character (as Windows programs receive it).
char control_character_of(int virtual_key) {
  switch (virtual_key) {
    case vk_back: return 8;
    case vk_tab: return 9;
    case vk_return: return 13;
    case vk_escape: return 27;
    default: return 0;
  }
}

bool translate_window_event(const SDL_WindowEvent& window, InputEvent& event) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: event.kind = InputKind::activate; return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: event.kind = InputKind::deactivate; return true;
    case SDL_WINDOWEVENT_EXPOSED: event.kind = InputKind::paint; return true;
    case SDL_WINDOWEVENT_CLOSE: event.kind = InputKind::close; return true;
    default: return false;
  }
}

bool translate(const SDL_Event& sdl, InputEvent& event) {
  event = InputEvent{};
  switch (sdl.type) {
    case SDL_QUIT: event.kind = InputKind::quit; return true;
    case SDL_WINDOWEVENT: return translate_window_event(sdl.window, event);
    case SDL_MOUSEMOTION:
      event.kind = InputKind::mouse_move;
      event.x = sdl.motion.x;
      event.y = sdl.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (sdl.button.button != SDL_BUTTON_LEFT && sdl.button.button != SDL_BUTTON_RIGHT) return false;
      event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? InputKind::button_down : InputKind::button_up;
      event.button = sdl.button.button == SDL_BUTTON_LEFT ? 0 : 1;
      event.x = sdl.button.x;
      event.y = sdl.button.y;
      return true;
    case SDL_MOUSEWHEEL: {
      event.kind = InputKind::wheel;
      float notches = sdl.wheel.preciseY;
      if (sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      event.wheel_delta = static_cast<int>(std::lround(notches * 120.0f));
      return event.wheel_delta != 0;
    }
    case SDL_KEYDOWN:
      event.kind = InputKind::key_down;
      event.virtual_key = virtual_key_of(sdl.key.keysym.sym);
      event.character = control_character_of(event.virtual_key);
      return true;
    case SDL_TEXTINPUT:
      event.kind = InputKind::text;
      event.text = utf8_to_cp1252(sdl.text.text);
      return !event.text.empty();
    default:
      return false;
  }
}
}  // namespace

bool poll_input(InputEvent& event) {
  if (!pushed_events.empty()) {
    event = pushed_events.front();
    pushed_events.pop_front();
    // A pushed event of kind none ends one pump pass: the events after it wait for the next.
    return event.kind != InputKind::none;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    if (translate(sdl, event)) return true;
  }
  return false;
}

bool wait_input(int timeout_ms) {
  if (!pushed_events.empty()) return true;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_WaitEventTimeout(nullptr, timeout_ms) == 1;
}

void push_input(const InputEvent& event) { pushed_events.push_back(event); }

}  // namespace platform
